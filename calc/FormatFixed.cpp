#include "calc/NumberText.h"

#include <array>
#include <cmath>
#include <cstring>

#include "calc/detail/DecimalDigits.h"
#include "calc/detail/FloatEnvironment.h"
#include "calc/detail/PowersOfTen.h"

namespace calc {
namespace {

using detail::kExpansionDigits;
using detail::kPowersOfTen;
using detail::UnsignedLength;
using detail::WriteDigits;

struct ExtendedBits {
    std::uint64_t significand;  // with the explicit integer bit
    int biasedExponent;
    bool negative;
};

ExtendedBits BitsOf(long double value)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    ExtendedBits bits;
    std::memcpy(&bits.significand, bytes, 8);
    std::uint16_t signExponent;
    std::memcpy(&signExponent, bytes + 8, 2);
    bits.biasedExponent = signExponent & 0x7FFF;
    bits.negative = (signExponent & 0x8000) != 0;
    return bits;
}

constexpr int kExponentBias = 16383;
constexpr int kInfinityExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// The value as 0.d1d2d3... x 10^exponent: at most 18 significant digits, held as an integer of
// count digits that may end in zeros (reading past the digits gives zeros anyway); zero has none.
struct DecimalForm {
    int exponent = 0;
    bool negative = false;
    int count = 0;
    std::uint64_t significand = 0;
};

constexpr int kLargestExactPower = 27;  // 5^27 < 2^63, so 10^27 is an exact 80-bit value

constexpr std::uint64_t kPowersOfFive[kLargestExactPower + 1] = {
    1,
    5,
    25,
    125,
    625,
    3125,
    15625,
    78125,
    390625,
    1953125,
    9765625,
    48828125,
    244140625,
    1220703125,
    6103515625,
    30517578125,
    152587890625,
    762939453125,
    3814697265625,
    19073486328125,
    95367431640625,
    476837158203125,
    2384185791015625,
    11920928955078125,
    59604644775390625,
    298023223876953125,
    1490116119384765625,
    7450580596923828125,
};

// __extension__ keeps -Wpedantic quiet about the compiler's 128-bit integer, which x86-64 has.
__extension__ typedef unsigned __int128 Wide;

// x / 10^j for x below 2^62 as a multiplication and a shift (Granlund and Montgomery): with
// l = ceil(log2 10^j) and m = ceil(2^(62 + l) / 10^j), m * 10^j exceeds 2^(62 + l) by less than
// 2^l, so floor(x * m / 2^(62 + l)) is the quotient. A division by a varying power would cost a
// hardware divide.
struct Reciprocal {
    std::uint64_t multiplier;
    int shift;
};

constexpr auto kReciprocalsOfPowersOfTen = [] {
    std::array<Reciprocal, kExpansionDigits + 1> table{};
    for (int j = 0; j <= kExpansionDigits; ++j) {
        const std::uint64_t divisor = kPowersOfTen[j];
        int l = 0;
        while ((std::uint64_t{1} << l) < divisor)
            ++l;
        const int shift = 62 + l;
        const Wide multiplier = ((Wide{1} << shift) + divisor - 1) / divisor;
        table[static_cast<std::size_t>(j)] = {static_cast<std::uint64_t>(multiplier), shift};
    }
    return table;
}();

constexpr std::uint64_t DivideByPowerOfTen(std::uint64_t x, int j)
{
    if (j == 0)
        return x;
    // From 10^1 on the shift is past 64, so the high half of the product is enough, and one 64-bit
    // shift takes the place of a 128-bit one by a varying count.
    const Reciprocal& r = kReciprocalsOfPowersOfTen[static_cast<std::size_t>(j)];
    return static_cast<std::uint64_t>((Wide{x} * r.multiplier) >> 64) >> (r.shift - 64);
}

static_assert(DivideByPowerOfTen(4611686018427387903, 0) == 4611686018427387903);
static_assert(DivideByPowerOfTen(999999999999999999, 17) == 9);
static_assert(DivideByPowerOfTen(1999999999999999999, 1) == 199999999999999999);
static_assert(DivideByPowerOfTen(4611686018427387903, 1) == 461168601842738790);
static_assert(DivideByPowerOfTen(4611686018427387903, 18) == 4);
static_assert(DivideByPowerOfTen(1000000000000000000, 18) == 1);
static_assert(DivideByPowerOfTen(999999999999999999, 18) == 0);

// Whether dropping bits, given left-aligned, rounds kept up to the next integer, ties to even.
constexpr bool RoundsUp(std::uint64_t dropped, std::uint64_t kept)
{
    return dropped > kIntegerBit || (dropped == kIntegerBit && (kept & 1) != 0);
}

// The 80-bit multiplication magnitude * 10^n rounded to an integer, for 0 <= n <= 27 where 10^n
// is exact: the product is rounded once to a 64-bit significand and then to an integer, both
// ties to even, exactly as the hardware would, but in integers, so that the usual case needs no
// floating-point state at all. False if the product would keep fewer than 2 or more than 63
// fraction bits, which never happens when n is 18 minus the digit estimate; with at least 2 the
// result is at most 2^62.
bool MultiplyByExactPowerOfTen(const ExtendedBits& bits, int n, std::uint64_t& result)
{
    // magnitude * 10^n = significand * 5^n * 2^(binaryExponent - 63 + n)
    const Wide product = Wide{bits.significand} * kPowersOfFive[n];
    const auto high = static_cast<std::uint64_t>(product >> 64);
    auto significand = static_cast<std::uint64_t>(product);
    int fractionBits = kExponentBias + 63 - n - bits.biasedExponent;
    if (high != 0) {
        // The product is below 2^127 (5^27 < 2^63), so 1 to 63 bits go.
        const int excess = 64 - __builtin_clzll(high);
        const std::uint64_t dropped = significand << (64 - excess);
        significand = (high << (64 - excess)) | (significand >> excess);
        significand += RoundsUp(dropped, significand) ? 1 : 0;
        fractionBits -= excess;
        if (significand == 0) {  // rounded up to 2^64
            significand = kIntegerBit;
            --fractionBits;
        }
    }
    if (fractionBits < 2 || fractionBits > 63)
        return false;
    const std::uint64_t whole = significand >> fractionBits;
    result = whole + (RoundsUp(significand << (64 - fractionBits), whole) ? 1 : 0);
    return true;
}

// Far from 1 the factor is no longer exact and the product no longer an easy integer: there the
// hardware does it, under round to nearest with every exception masked.
PITWISE_FP_BARRIER std::uint64_t ScaleOnHardware(const long double& value, int n)
{
    return static_cast<std::uint64_t>(
        detail::RoundToInt64(detail::ScaleByPowerOfTen(std::fabs(value), n)));
}

std::uint64_t ExpansionOnHardware(const long double& value, int n)
{
    detail::NearestRoundingScope scope;
    return ScaleOnHardware(value, n);
}

// bits are those of a finite value.
DecimalForm ToDecimalForm(const long double& value, const ExtendedBits& bits, int precision,
                          int decimals)
{
    DecimalForm form;
    if (bits.biasedExponent == 0)
        return form;  // zero, negative zero, denormals

    const int binaryExponent = bits.biasedExponent - kExponentBias;
    // 19728 / 65536 is just below log10(2), so the estimate is the digit count or one short (one
    // too many only for binary exponents of -681 and below, values that always give the zero
    // form); the shift floors for negative exponents too.
    int exponent = ((binaryExponent * 19728) >> 16) + 1;

    // The 18-digit expansion: magnitude * 10^(18 - exponent) rounded to an integer, below 2.4e18.
    const int n = kExpansionDigits - exponent;
    std::uint64_t expansion;
    if (n < 0 || n > kLargestExactPower || !MultiplyByExactPowerOfTen(bits, n, expansion)) {
        expansion = ExpansionOnHardware(value, n);
    }
    if (expansion >= kPowersOfTen[kExpansionDigits]) {
        // The estimate was one short. In 80 bits expansion / 10 keeps at least six fraction bits,
        // so rounding it to an integer comes to rounding the exact tenth, ties to even.
        const std::uint64_t tenth = expansion / 10;
        const std::uint64_t remainder = expansion % 10;
        expansion = tenth + ((remainder > 5 || (remainder == 5 && (tenth & 1) != 0)) ? 1 : 0);
        ++exponent;
    }

    int k = exponent + decimals;
    if (k < 0)
        return form;
    if (k > precision)
        k = precision;

    // The first k digits as an integer, plus one when digit k is 5 or more: half a unit of digit
    // k - 1 added before the cut. A half is judged on the 18-digit expansion, not on the exact
    // value, so a value a hair below a half in the 18th digit still rounds away from zero. A carry
    // out of the first digit leaves 10^k: the single digit 1, one place further left.
    std::uint64_t kept = expansion;
    if (k < kExpansionDigits) {
        const int cut = kExpansionDigits - k;
        kept = DivideByPowerOfTen(expansion + kPowersOfTen[cut] / 2, cut);
        if (kept == kPowersOfTen[k]) {
            kept = 1;
            ++exponent;
        }
    }
    if (kept == 0)
        return form;  // rounded away entirely: no sign either

    // The expansion has 18 digits, so what is kept has k of them, or the one after a carry.
    const int count = kept == 1 ? 1 : k;
    form.exponent = exponent;
    form.negative = bits.negative;
    form.count = count;
    form.significand = kept;
    return form;
}

// A string of length characters, all to be overwritten. Up to the 15 that a string holds without
// allocating, it starts as a copy of a constant of that fixed size, which takes a few moves, where
// a copy or fill of a varying count is a library call. Writing the text into it in place, rather
// than copying it out of a buffer just written a byte at a time, measured about 5 ns faster.
std::string StringOfLength(std::size_t length)
{
    constexpr std::size_t kInPlace = 15;
    static constexpr char kPlaceholder[kInPlace + 1] = "               ";
    std::string text(kPlaceholder, kInPlace);
    text.resize(length);
    return text;
}

// The fixed form when its digits before and after the mark together fit the 18 of the expansion,
// which every text the program shows does: the value as a whole number of units of the last
// decimal, split at the mark, written straight into the string.
std::string ShortFixedText(const DecimalForm& form, int decimals, char mark)
{
    const std::uint64_t units =
        form.significand * kPowersOfTen[form.exponent + decimals - form.count];
    const std::uint64_t whole = DivideByPowerOfTen(units, decimals);
    const std::uint64_t fraction = units - whole * kPowersOfTen[decimals];
    const int wholeDigits = form.exponent > 0 ? form.exponent : 1;
    const int length = (form.negative ? 1 : 0) + wholeDigits + (decimals > 0 ? 1 + decimals : 0);

    std::string text = StringOfLength(static_cast<std::size_t>(length));
    char* out = text.data();
    if (form.negative)
        *out++ = '-';
    WriteDigits(whole, wholeDigits, out);
    out += wholeDigits;
    if (decimals > 0) {
        *out++ = mark;
        WriteDigits(fraction, decimals, out);
    }
    return text;
}

// The exponent form, and fixed forms of more than 18 digits.
std::string LongText(const DecimalForm& form, int precision, int decimals, char mark)
{
    // The digits and then zeros, so that the copies below can always take 18 characters.
    char digits[2 * kExpansionDigits];
    std::memset(digits, '0', sizeof digits);
    if (form.count > 0)
        WriteDigits(form.significand, form.count, digits);

    // A sign, 18 integer digits, the mark and 18 decimals, with room for the fixed-size copies.
    char text[4 * kExpansionDigits];
    char* out = text;
    if (form.negative)
        *out++ = '-';

    const int exponent = form.exponent;
    if (exponent > precision) {
        int count = form.count;
        while (count > 1 && digits[count - 1] == '0')
            --count;
        *out++ = digits[0];
        if (count > 1) {
            *out++ = mark;
            std::memcpy(out, digits + 1, kExpansionDigits);
            out += count - 1;
        }
        *out++ = 'E';
        const auto power = static_cast<std::uint32_t>(exponent - 1);
        const int length = UnsignedLength(power);
        WriteDigits(power, length, out);
        out += length;
        return std::string(text, out);
    }

    int next = 0;
    if (exponent <= 0) {
        *out++ = '0';
    } else {
        std::memcpy(out, digits, kExpansionDigits);
        out += exponent;
        next = exponent;
    }
    if (decimals == 0)
        return std::string(text, out);
    *out++ = mark;
    int leadingZeros = 0;
    if (exponent < 0) {
        leadingZeros = -exponent < decimals ? -exponent : decimals;
        std::memset(out, '0', kExpansionDigits);
        out += leadingZeros;
    }
    std::memcpy(out, digits + next, kExpansionDigits);
    out += decimals - leadingZeros;
    return std::string(text, out);
}

std::string ToText(const DecimalForm& form, int precision, int decimals, char mark)
{
    if (form.exponent <= precision && form.exponent + decimals <= kExpansionDigits) {
        return ShortFixedText(form, decimals, mark);
    }
    return LongText(form, precision, decimals, mark);
}

}  // namespace

std::string FormatFixed(long double value, int precision, int decimals, char mark)
{
    // No flag may be left set on return, the caller's included, and nothing below raises one
    // outside a scope that clears its own. Right after the caller's x87 arithmetic, clearing
    // costs less before the work than after it.
    detail::ClearExceptionFlags();

    const ExtendedBits bits = BitsOf(value);
    if (bits.biasedExponent == kInfinityExponent) {
        if (bits.significand == kIntegerBit)
            return bits.negative ? "-INF" : "INF";
        return "NAN";
    }
    // An unnormal (biased exponent set, integer bit clear) is no number the hardware computes with.
    if (bits.biasedExponent != 0 && (bits.significand & kIntegerBit) == 0)
        return "NAN";

    precision = precision < 2 ? 2 : (precision > kExpansionDigits ? kExpansionDigits : precision);
    decimals = decimals < 0 ? 0 : (decimals > kExpansionDigits ? kExpansionDigits : decimals);
    const DecimalForm form = ToDecimalForm(value, bits, precision, decimals);
    return ToText(form, precision, decimals, mark);
}

}  // namespace calc
