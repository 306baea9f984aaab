// FormatFixed on any 80-bit pattern with any precision and decimals. Input bytes:
//   0       decimal mark and the caller's floating-point settings (CallerSettings.h)
//   1-10    the value, as it lies in memory: 8 bytes of significand, then sign and exponent
//   11-14   precision, 15-18 decimals: 32-bit signed, little-endian, out-of-range ones included
// A shorter input reads as if padded with zero bytes; later bytes are ignored.
//
// For every pattern FormatFixed must neither crash nor throw, hand back the caller's rounding mode
// and traps (and clear flags, for a finite value: a NaN or an infinity is outside its domain), and
// write the same text whatever the caller's settings. A pattern with biased exponent
// 0 (zeros, denormals, pseudo-denormals) must give the zero text. For a normal finite value the
// text must have the fixed or the exponent shape with the right digit counts and sign, must lie
// within half a unit of its last significant place of the value (checked with strtold), exactly
// so with halves away from zero where the value has at most 18 significant digits, must read
// back with ParseReal unless it lies beyond the largest 80-bit value, where ParseReal must reject
// it; and with precision up to 15 the value read back must format to the same text. The negated
// value must give the same digits.
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "calc/NumberText.h"
#include "fuzz/CallerSettings.h"

namespace {

using fuzz::Escaped;
using fuzz::Fail;

constexpr std::size_t kInputSize = 19;
constexpr std::size_t kCharactersRead = 63;

struct Input {
    fuzz::CallerSettings settings;
    long double value = 0;
    unsigned exponentField = 0;
    bool integerBit = false;
    bool finite = false;  // zeros, denormals and normal numbers: not infinities, NaNs, unnormals
    int precision = 0;
    int decimals = 0;
    std::string description;
};

Input ReadInput(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bytes[kInputSize] = {};
    std::memcpy(bytes, data, std::min(size, kInputSize));
    Input input;
    input.settings = fuzz::SettingsFromByte(bytes[0]);
    std::memcpy(&input.value, bytes + 1, 10);
    std::uint16_t signExponent;
    std::memcpy(&signExponent, bytes + 9, 2);
    input.exponentField = signExponent & 0x7FFFu;
    input.integerBit = (bytes[8] & 0x80) != 0;
    input.finite = input.exponentField == 0 || (input.exponentField != 0x7FFF && input.integerBit);
    std::uint32_t precision;
    std::uint32_t decimals;
    std::memcpy(&precision, bytes + 11, 4);
    std::memcpy(&decimals, bytes + 15, 4);
    input.precision = static_cast<std::int32_t>(precision);
    input.decimals = static_cast<std::int32_t>(decimals);

    char text[128];
    std::snprintf(text, sizeof text,
                  "FormatFixed(%04X%02X%02X%02X%02X%02X%02X%02X%02X [%.21Lg], %d, %d) mark '%c'",
                  static_cast<unsigned>(signExponent), bytes[8], bytes[7], bytes[6], bytes[5],
                  bytes[4], bytes[3], bytes[2], bytes[1], input.value, input.precision,
                  input.decimals, input.settings.mark);
    input.description = text;
    return input;
}

std::string Format(const Input& input, long double value, const fuzz::CallerSettings& settings)
{
    std::string text;
    fuzz::CallerEnvironment environment(settings);
    try {
        text = calc::FormatFixed(value, input.precision, input.decimals, settings.mark);
    } catch (const std::exception& error) {
        Fail("%s threw: %s", input.description.c_str(), error.what());
    } catch (...) {
        Fail("%s threw something that is not an exception", input.description.c_str());
    }
    environment.checkHandedBack("FormatFixed", input.description, input.finite);
    return text;
}

std::optional<long double> Parse(const std::string& text, char mark)
{
    try {
        return calc::ParseReal(text, mark);
    } catch (const calc::ConversionError& error) {
        fuzz::CheckMessage(error.what(), text, "floating point");
        return std::nullopt;
    } catch (...) {
        Fail("ParseReal('%s') threw something other than ConversionError", Escaped(text).c_str());
    }
}

bool AllDigits(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string WithoutMinus(const std::string& text)
{
    return !text.empty() && text[0] == '-' ? text.substr(1) : text;
}

// What is wrong with the text's shape; empty when nothing is.
std::string ShapeFault(const std::string& text, char mark, int precision, int decimals,
                       bool negativeValue)
{
    const bool minus = !text.empty() && text[0] == '-';
    const std::string body = minus ? text.substr(1) : text;
    std::string significant;
    const std::size_t e = body.find('E');
    if (e != std::string::npos) {
        const std::string mantissa = body.substr(0, e);
        const std::string exponent = body.substr(e + 1);
        if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9')
            return "the exponent form does not start with a nonzero digit";
        if (mantissa.size() > 1) {
            const std::string fraction = mantissa.substr(2);
            if (mantissa[1] != mark || fraction.empty() || !AllDigits(fraction))
                return "the exponent form's digits are not one digit, the mark and more digits";
            if (fraction.back() == '0')
                return "the exponent form has trailing zeros";
            significant = mantissa.substr(0, 1) + fraction;
        } else {
            significant = mantissa;
        }
        if (exponent.empty() || exponent.size() > 5 || !AllDigits(exponent)
            || (exponent.size() > 1 && exponent[0] == '0'))
            return "the exponent is not plain decimal digits";
        if (std::stol(exponent) + 1 <= precision)
            return "the exponent form is used for no more integer digits than the precision";
    } else {
        const std::size_t point = body.find(mark);
        const std::string integer = body.substr(0, point);
        if (integer.empty() || !AllDigits(integer) || (integer.size() > 1 && integer[0] == '0'))
            return "the integer digits are not \"0\" or digits without a leading zero";
        std::string fraction;
        if (decimals == 0) {
            if (point != std::string::npos)
                return "a separator with 0 decimals";
        } else {
            if (point == std::string::npos)
                return "no separator";
            fraction = body.substr(point + 1);
            if (fraction.size() != static_cast<std::size_t>(decimals) || !AllDigits(fraction))
                return "not exactly the requested number of decimals after the separator";
        }
        if (integer != "0" && integer.size() > static_cast<std::size_t>(precision))
            return "the fixed form with more integer digits than the precision";
        significant = integer + fraction;
        const std::size_t first = significant.find_first_not_of('0');
        significant =
            first == std::string::npos
                ? std::string()
                : significant.substr(first, significant.find_last_not_of('0') - first + 1);
    }
    if (significant.size() > static_cast<std::size_t>(precision))
        return "more significant digits than the precision";
    if (minus != (negativeValue && !significant.empty()))
        return significant.empty() ? "a sign on a zero text" : "the sign does not match the value";
    return {};
}

// Decimal exponent D with 10^(D-1) <= |value| < 10^D; near a power of ten it may come out one
// high, which only loosens the check below.
long DecimalExponent(long double magnitude)
{
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.20Le", magnitude);
    return std::atol(std::strchr(digits, 'e') + 1) + 1;
}

// A decimal number as significant digits without trailing zeros times 10^exponent; zero has no
// digits.
struct Decimal {
    std::string digits;
    long exponent = 0;
    bool operator==(const Decimal&) const = default;
};

Decimal Normalized(std::string digits, long exponent)
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {};
    digits.erase(0, first);
    const std::size_t last = digits.find_last_not_of('0');
    exponent += static_cast<long>(digits.size() - last - 1);
    digits.erase(last + 1);
    return {digits, exponent};
}

// The magnitude a text of the checked shape shows.
Decimal Shown(const std::string& text, char mark)
{
    std::string body = WithoutMinus(text);
    long exponent = 0;
    if (const std::size_t e = body.find('E'); e != std::string::npos) {
        exponent = std::stol(body.substr(e + 1));
        body.erase(e);
    }
    if (const std::size_t point = body.find(mark); point != std::string::npos) {
        exponent -= static_cast<long>(body.size() - point - 1);
        body.erase(point, 1);
    }
    return Normalized(body, exponent);
}

// Where the value's decimal expansion ends within 18 significant digits, the 18-digit expansion
// is the value itself, so the text is fully determined: min(D + decimals, precision) digits,
// halves away from zero. This is where 62.5 must give "63" and 0.125 with precision 2 "0.13".
// Returns nothing for any other value.
std::optional<Decimal> ExactlyRounded(long double magnitude, long decimalExponent, int precision,
                                      int decimals)
{
    // The inexact flag tells whether the scaling rounded; the pragma keeps the product between
    // clearing and testing it.
#pragma STDC FENV_ACCESS ON
    const long n = 18 - decimalExponent;
    if (n < -27 || n > 27)
        return std::nullopt;
    const long double power =
        std::strtold(("1e" + std::to_string(n < 0 ? -n : n)).c_str(), nullptr);
    std::feclearexcept(FE_ALL_EXCEPT);
    const long double scaled = n >= 0 ? magnitude * power : magnitude / power;
    const bool inexact = std::fetestexcept(FE_INEXACT) != 0;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (inexact || scaled != std::floor(scaled) || scaled >= 1e18L)
        return std::nullopt;
    const auto expansion = static_cast<std::uint64_t>(scaled);

    const long k = std::min<long>(decimalExponent + decimals, precision);
    if (k < 0)
        return Decimal{};
    std::uint64_t divisor = 1;
    for (long i = k; i < 18; ++i)
        divisor *= 10;
    std::uint64_t kept = expansion / divisor;
    if (k < 18 && (expansion % divisor) * 2 >= divisor)
        ++kept;
    return Normalized(std::to_string(kept), decimalExponent - k);
}

void CheckNormal(const Input& input, const std::string& text)
{
    const int precision = std::clamp(input.precision, 2, 18);
    const int decimals = std::clamp(input.decimals, 0, 18);
    const char mark = input.settings.mark;
    const bool negative = std::signbit(input.value);

    const std::string fault = ShapeFault(text, mark, precision, decimals, negative);
    if (!fault.empty())
        Fail("%s is '%s': %s", input.description.c_str(), Escaped(text).c_str(), fault.c_str());

    std::string ascii = text;
    std::replace(ascii.begin(), ascii.end(), mark, '.');
    const long double shown = std::strtold(ascii.c_str(), nullptr);
    const bool beyondLargest = std::isinf(shown);
    if (!beyondLargest) {
        // The magnitude is rounded to min(D + decimals, precision) significant digits, that is to
        // a multiple of 10^max(-decimals, D - precision). The slack of ten units in the 18th
        // digit covers a half judged on the 18-digit expansion and the rounded powers of ten.
        const long double magnitude = std::fabs(input.value);
        const long decimalExponent = DecimalExponent(magnitude);
        const long place = std::max<long>(-decimals, decimalExponent - precision);
        const long double unit = std::strtold(("1e" + std::to_string(place)).c_str(), nullptr);
        const long double error = std::fabs(std::fabs(shown) - magnitude);
        if (error > unit / 2 + magnitude * 1e-16L)
            Fail("%s is '%s', %.21Lg away from the value; a unit of its last place is %.3Le",
                 input.description.c_str(), Escaped(text).c_str(), error, unit);
        const std::optional<Decimal> exact =
            ExactlyRounded(magnitude, decimalExponent, precision, decimals);
        if (exact && Shown(text, mark) != *exact)
            Fail("%s is '%s', but the value rounds to %s digits %s times 10^%ld",
                 input.description.c_str(), Escaped(text).c_str(),
                 exact->digits.empty() ? "zero:" : "the", exact->digits.c_str(), exact->exponent);
    }

    const std::string mirrored = Format(input, -input.value, fuzz::CallerSettings{mark});
    if (WithoutMinus(mirrored) != WithoutMinus(text))
        Fail("%s is '%s', but the negated value gives '%s'", input.description.c_str(),
             Escaped(text).c_str(), Escaped(mirrored).c_str());

    // ParseReal looks at the first 63 characters only, so a longer text cannot read back as
    // itself; the shapes above stay far shorter, so this only keeps a fault already reported
    // elsewhere from showing up twice.
    if (text.size() > kCharactersRead)
        return;
    const std::optional<long double> back = Parse(text, input.settings.mark);
    if (beyondLargest) {
        if (back)
            Fail("%s is '%s', beyond the largest 80-bit value, yet ParseReal reads it as %.21Lg",
                 input.description.c_str(), Escaped(text).c_str(), *back);
        return;
    }
    if (!back)
        Fail("%s is '%s', which ParseReal rejects", input.description.c_str(),
             Escaped(text).c_str());
    // Up to 15 significant digits the value read back differs from the text by far less than the
    // 18-digit rounding can see, so it rounds to the same digits; with more it need not.
    if (input.precision > 15)
        return;
    const std::string again = Format(input, *back, fuzz::CallerSettings{mark});
    if (again != text)
        Fail("%s is '%s', which reads back as %.21Lg, which formats as '%s'",
             input.description.c_str(), Escaped(text).c_str(), *back, Escaped(again).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Input input = ReadInput(data, size);

    const std::string text = Format(input, input.value, input.settings);
    if (!input.settings.isDefault()) {
        const std::string plain =
            Format(input, input.value, fuzz::CallerSettings{input.settings.mark});
        if (plain != text)
            Fail("%s is '%s' under the caller's settings but '%s' under the defaults",
                 input.description.c_str(), Escaped(text).c_str(), Escaped(plain).c_str());
    }

    if (input.exponentField == 0) {
        const int decimals = std::clamp(input.decimals, 0, 18);
        const std::string zero =
            decimals == 0 ? "0"
                          : "0" + std::string(1, input.settings.mark) + std::string(decimals, '0');
        if (text != zero)
            Fail("%s is '%s', expected the zero text '%s'", input.description.c_str(),
                 Escaped(text).c_str(), zero.c_str());
        return 0;
    }
    // Infinities, NaNs and unnormals: only the no-crash, no-throw and same-text checks above.
    if (!input.finite)
        return 0;
    CheckNormal(input, text);
    return 0;
}
