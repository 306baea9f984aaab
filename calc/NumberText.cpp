#include "calc/NumberText.h"

#include <cfenv>
#include <cmath>
#include <cstring>

#include "calc/PowersOfTen.h"

namespace calc {
namespace {

char g_decimalMark = '.';

// Both real conversions must give the same texts and values whatever rounding mode or trap
// settings the caller left behind, and must not leave flags behind that a later check could
// mistake for the caller's own fault.
class NearestRoundingScope {
public:
    NearestRoundingScope() {
        // Cleared first so that what is restored on the way out has no flags set.
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feholdexcept(&saved_);
        std::fesetround(FE_TONEAREST);
    }
    ~NearestRoundingScope() { std::fesetenv(&saved_); }
    NearestRoundingScope(const NearestRoundingScope&) = delete;
    NearestRoundingScope& operator=(const NearestRoundingScope&) = delete;

    bool overflowedOrInvalid() const { return std::fetestexcept(FE_OVERFLOW | FE_INVALID) != 0; }

private:
    std::fenv_t saved_;
};

struct ExtendedBits {
    std::uint64_t significand;  // with the explicit integer bit
    int biasedExponent;
    bool negative;
};

ExtendedBits BitsOf(long double value) {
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
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr long double kTwoTo63 = 9223372036854775808.0L;

// Rounds a non-negative x below 2^64 to an integer in the current rounding mode (the caller has
// set round to nearest, ties to even). Adding 2^63 leaves no fraction bits in the 64-bit
// significand; from 2^63 up x is already an integer.
long double RoundToInteger(long double x) {
    if (x < kTwoTo63) return (x + kTwoTo63) - kTwoTo63;
    return x;
}

// x is a non-negative integer below 2^64.
std::uint64_t ToUnsigned(long double x) {
    const ExtendedBits bits = BitsOf(x);
    if (bits.biasedExponent < kExponentBias) return 0;
    return bits.significand >> (63 - (bits.biasedExponent - kExponentBias));
}

constexpr int kExpansionDigits = 18;

// The value as 0.d1d2d3... x 10^exponent; no digits for zero.
struct DecimalForm {
    int exponent = 0;
    bool negative = false;
    int count = 0;
    char digits[kExpansionDigits];
};

// Kept out of line so that none of its arithmetic can be moved outside the caller's
// NearestRoundingScope.
[[gnu::noinline]] DecimalForm ToDecimalForm(long double value, int precision, int decimals) {
    DecimalForm form;
    const ExtendedBits bits = BitsOf(value);
    if (bits.biasedExponent == 0) return form;  // zero, negative zero, denormals

    const long double magnitude = std::fabs(value);
    const int binaryExponent = bits.biasedExponent - kExponentBias;
    // 19728 / 65536 is just below log10(2), so the estimate is the digit count or one short;
    // the shift floors for negative exponents too.
    int exponent = ((binaryExponent * 19728) >> 16) + 1;

    long double x = RoundToInteger(detail::ScaleByPowerOfTen(magnitude, kExpansionDigits - exponent));
    if (x >= 1e18L) {
        x = x / 10;
        ++exponent;
    }
    std::uint64_t expansion = ToUnsigned(RoundToInteger(x));

    char digits[kExpansionDigits];
    for (int i = kExpansionDigits - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + expansion % 10);
        expansion /= 10;
    }

    int k = exponent + decimals;
    if (k < 0) return form;
    if (k > precision) k = precision;

    int count = k;
    if (k < kExpansionDigits && digits[k] >= '5') {
        // A half is judged on the 18-digit expansion, not on the exact value, so a value a hair
        // below a half in the 18th digit still rounds away from zero.
        int last = k - 1;
        while (last >= 0 && digits[last] == '9') --last;
        if (last < 0) {
            digits[0] = '1';
            count = 1;
            ++exponent;
        } else {
            ++digits[last];
            count = last + 1;
        }
    }
    while (count > 0 && digits[count - 1] == '0') --count;
    if (count == 0) return form;  // rounded away entirely: no sign either

    form.exponent = exponent;
    form.negative = bits.negative;
    form.count = count;
    std::memcpy(form.digits, digits, static_cast<std::size_t>(count));
    return form;
}

void AppendUnsigned(std::string& text, std::uint32_t value) {
    char buffer[10];
    int length = 0;
    do {
        buffer[length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (length > 0) text += buffer[--length];
}

std::string ToText(const DecimalForm& form, int precision, int decimals) {
    const char mark = g_decimalMark;
    auto digitAt = [&form](int i) { return i < form.count ? form.digits[i] : '0'; };
    std::string text;
    text.reserve(static_cast<std::size_t>(24 + decimals));
    if (form.negative) text += '-';

    const int exponent = form.exponent;
    if (exponent > precision) {
        text += form.digits[0];
        if (form.count > 1) {
            text += mark;
            text.append(form.digits + 1, form.digits + form.count);
        }
        text += 'E';
        AppendUnsigned(text, static_cast<std::uint32_t>(exponent - 1));
        return text;
    }

    int next = 0;
    if (exponent <= 0) {
        text += '0';
    } else {
        for (; next < exponent; ++next) text += digitAt(next);
    }
    if (decimals == 0) return text;
    text += mark;
    int written = 0;
    if (exponent < 0) {
        const int zeros = -exponent < decimals ? -exponent : decimals;
        text.append(static_cast<std::size_t>(zeros), '0');
        written = zeros;
    }
    for (; written < decimals; ++written, ++next) text += digitAt(next);
    return text;
}

[[noreturn]] void ThrowConversionError(std::string_view text, std::string_view kind) {
    constexpr std::size_t kLongestMessage = 255;
    std::string message;
    message.reserve(text.size() + kind.size() + 24);
    message += '\'';
    message += text;
    message += "' is not a valid ";
    message += kind;
    if (message.size() > kLongestMessage) message.resize(kLongestMessage);
    throw ConversionError(message);
}

constexpr std::size_t kParsedLength = 63;
constexpr int kExponentStop = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// v := v * 10 + digit as two rounded operations, then the scaling shared with FormatFixed.
[[gnu::noinline]] long double AccumulateAndScale(const char* digits, int count, int scale,
                                                 bool negative) {
    long double v = 0;
    for (int i = 0; i < count; ++i) {
        v = v * 10;
        v = v + (digits[i] - '0');
    }
    v = detail::ScaleByPowerOfTen(v, scale);
    return negative ? -v : v;
}

}  // namespace

char DecimalMark() { return g_decimalMark; }

void SetDecimalMark(char mark) { g_decimalMark = mark; }

std::string FormatFixed(long double value, int precision, int decimals) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // An unnormal (biased exponent set, integer bit clear) is no number the hardware computes with.
    const ExtendedBits bits = BitsOf(value);
    if (bits.biasedExponent != 0 && (bits.significand & kIntegerBit) == 0) return "NAN";

    precision = precision < 2 ? 2 : (precision > kExpansionDigits ? kExpansionDigits : precision);
    decimals = decimals < 0 ? 0 : (decimals > kExpansionDigits ? kExpansionDigits : decimals);
    DecimalForm form;
    {
        NearestRoundingScope scope;
        form = ToDecimalForm(value, precision, decimals);
    }
    return ToText(form, precision, decimals);
}

long double ParseReal(std::string_view text) {
    const std::string_view part = text.substr(0, kParsedLength);
    const std::size_t end = part.size();
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < end && part[i] == ' ') ++i;
    };

    skipBlanks();
    bool negative = false;
    if (i < end && (part[i] == '+' || part[i] == '-')) negative = part[i++] == '-';

    char digits[kParsedLength];
    int count = 0;
    int fractionDigits = 0;
    bool sawMantissa = false;
    while (i < end && IsDigit(part[i])) {
        digits[count++] = part[i++];
        sawMantissa = true;
    }
    if (i < end && part[i] == g_decimalMark) {
        ++i;
        sawMantissa = true;
        while (i < end && IsDigit(part[i])) {
            digits[count++] = part[i++];
            ++fractionDigits;
        }
    }
    if (!sawMantissa) ThrowConversionError(text, "floating point value");

    int exponent = 0;
    if (i < end && (part[i] == 'E' || part[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (part[i] == '+' || part[i] == '-')) negativeExponent = part[i++] == '-';
        while (i < end && IsDigit(part[i]) && exponent < kExponentStop) {
            exponent = exponent * 10 + (part[i++] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    skipBlanks();
    if (i != end) ThrowConversionError(text, "floating point value");

    long double value;
    bool failed;
    {
        NearestRoundingScope scope;
        value = AccumulateAndScale(digits, count, exponent - fractionDigits, negative);
        failed = scope.overflowedOrInvalid();
    }
    if (failed) ThrowConversionError(text, "floating point value");
    return value;
}

std::int32_t ParseInteger(std::string_view text) {
    const std::size_t end = text.size();
    std::size_t i = 0;
    while (i < end && text[i] == ' ') ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    constexpr std::uint64_t kLargestPattern = 0xFFFFFFFF;
    constexpr std::uint64_t kLargestMagnitude = 2147483648;  // of a negative decimal
    std::uint64_t magnitude = 0;
    int digitCount = 0;
    if (i < end && text[i] == '$') {
        ++i;
        for (; i < end; ++i, ++digitCount) {
            const char c = text[i];
            int digit;
            if (IsDigit(c)) digit = c - '0';
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else break;
            magnitude = magnitude * 16 + static_cast<std::uint64_t>(digit);
            if (magnitude > kLargestPattern) ThrowConversionError(text, "integer value");
        }
        if (digitCount == 0 || i != end) ThrowConversionError(text, "integer value");
        // The 32 bits are the number; a "-" negates within 32 bits, so "-$80000000" stays
        // -2147483648.
        std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
        if (negative) pattern = 0u - pattern;
        return static_cast<std::int32_t>(pattern);
    }

    for (; i < end && IsDigit(text[i]); ++i, ++digitCount) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (magnitude > kLargestMagnitude) ThrowConversionError(text, "integer value");
    }
    if (digitCount == 0 || i != end) ThrowConversionError(text, "integer value");
    if (!negative && magnitude > kLargestMagnitude - 1) ThrowConversionError(text, "integer value");
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
}

std::string FormatInteger(std::int32_t value) {
    std::string text;
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) {
        text += '-';
        magnitude = 0u - magnitude;
    }
    AppendUnsigned(text, magnitude);
    return text;
}

}  // namespace calc
