/*
 * Reads a real number in two stages. The scan collects the digits without their decimal mark,
 * counts those after it and reads the exponent, all in integer work. The digits are then
 * accumulated and scaled once by a power of ten inside a rounding scope, whose flags decide
 * whether the result is accepted.
 */
#include "calc/NumberText.h"

#include "calc/detail/FloatEnvironment.h"
#include "calc/detail/Parsing.h"
#include "calc/detail/PowersOfTen.h"

namespace calc {
namespace {

using detail::IsDigit;

constexpr std::size_t kParsedLength = 63;
constexpr int kExponentStop = 500;

// A text the real reader rejects: like every return from the real conversions, no flag is left
// set, the caller's included.
[[noreturn]] void ThrowInvalidReal(std::string_view text)
{
    detail::ClearExceptionFlags();
    detail::ThrowConversionError(text, "floating point value");
}

// v := v * 10 + digit as two rounded operations, then the scaling shared with FormatFixed.
PITWISE_FP_BARRIER long double AccumulateAndScale(const char* digits, int count, int scale,
                                                  bool negative)
{
    long double v = 0;
    for (int i = 0; i < count; ++i) {
        v = v * 10;
        v = v + (digits[i] - '0');
    }
    v = detail::ScaleByPowerOfTen(v, scale);
    return negative ? -v : v;
}

}  // namespace

long double ParseReal(std::string_view text, char mark)
{
    // Characters past the 63rd are ignored, whatever they are, though an error still quotes the
    // whole text. The cut also bounds the digits buffer.
    const std::string_view part = text.substr(0, kParsedLength);
    const std::size_t end = part.size();
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < end && part[i] == ' ')
            ++i;
    };

    skipBlanks();
    bool negative = false;
    if (i < end && (part[i] == '+' || part[i] == '-'))
        negative = part[i++] == '-';

    char digits[kParsedLength];
    int count = 0;
    int fractionDigits = 0;
    bool sawMantissa = false;
    while (i < end && IsDigit(part[i])) {
        digits[count++] = part[i++];
        sawMantissa = true;
    }
    if (i < end && part[i] == mark) {
        ++i;
        // The mark alone is enough: "." leaves count at 0 and reads as zero.
        sawMantissa = true;
        while (i < end && IsDigit(part[i])) {
            digits[count++] = part[i++];
            ++fractionDigits;
        }
    }
    if (!sawMantissa)
        ThrowInvalidReal(text);

    int exponent = 0;
    if (i < end && (part[i] == 'E' || part[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (part[i] == '+' || part[i] == '-'))
            negativeExponent = part[i++] == '-';
        // Stops once the exponent reaches 500, so it never exceeds 4999. In "1E5000" the last 0
        // stays unread and the end check below rejects the text.
        while (i < end && IsDigit(part[i]) && exponent < kExponentStop) {
            exponent = exponent * 10 + (part[i++] - '0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    skipBlanks();
    if (i != end)
        ThrowInvalidReal(text);

    long double value;
    bool failed;
    {
        detail::NearestRoundingScope scope(detail::Watch::OverflowAndInvalid);
        // "2.79" arrives as digits 279 with scale -2; "2.79E3" has scale 1.
        value = AccumulateAndScale(digits, count, exponent - fractionDigits, negative);
        // Must be read while the scope is alive, before the caller's environment returns.
        failed = scope.overflowedOrInvalid();
    }
    if (failed)
        detail::ThrowConversionError(text, "floating point value");
    return value;
}

}  // namespace calc
