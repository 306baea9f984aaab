/*
 * Writes the sign, then the digits of the unsigned magnitude, into a stack buffer that holds the
 * longest result.
 */
#include "calc/NumberText.h"

#include "calc/detail/DecimalDigits.h"

namespace calc {

std::string FormatInteger(std::int32_t value)
{
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    const bool negative = value < 0;
    // Unsigned negation wraps, so -2147483648 gives 2147483648 without signed overflow.
    if (negative)
        magnitude = 0u - magnitude;

    char text[11];  // "-2147483648"
    char* out = text;
    if (negative)
        *out++ = '-';
    const int length = detail::UnsignedLength(magnitude);
    detail::WriteDigits(magnitude, length, out);
    return std::string(text, out + length);
}

}  // namespace calc
