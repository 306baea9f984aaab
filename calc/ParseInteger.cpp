/*
 * Reads a 32-bit integer in one left-to-right pass, with an index that moves past blanks, sign and
 * digits in turn. A "$" selects the hexadecimal branch, which returns on its own; otherwise the
 * decimal loop runs. Both gather the magnitude in 64 bits and apply the sign last.
 */
#include "calc/NumberText.h"

#include "calc/detail/Parsing.h"

namespace calc {

std::int32_t ParseInteger(std::string_view text)
{
    using detail::IsDigit;
    using detail::ThrowConversionError;

    const std::size_t end = text.size();
    std::size_t i = 0;
    while (i < end && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    constexpr std::uint64_t kLargestPattern = 0xFFFFFFFF;
    constexpr std::uint64_t kLargestMagnitude = 2147483648;  // of a negative decimal
    std::uint64_t magnitude = 0;
    int digitCount = 0;
    if (i < end && text[i] == '$') {
        ++i;
        for (; i < end; ++i, ++digitCount) {
            const char c = text[i];
            int digit;
            if (IsDigit(c))
                digit = c - '0';
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else
                break;
            magnitude = magnitude * 16 + static_cast<std::uint64_t>(digit);
            // Checked after each digit, so the 64-bit value cannot wrap however long the text is;
            // leading zeros cost nothing.
            if (magnitude > kLargestPattern)
                ThrowConversionError(text, "integer value");
        }
        // Rejects a bare "$" and anything left over, trailing blanks included.
        if (digitCount == 0 || i != end)
            ThrowConversionError(text, "integer value");
        // The 32 bits are the number; a "-" negates within 32 bits, so "-$80000000" stays
        // -2147483648.
        std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
        if (negative)
            pattern = 0u - pattern;
        return static_cast<std::int32_t>(pattern);
    }

    for (; i < end && IsDigit(text[i]); ++i, ++digitCount) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (magnitude > kLargestMagnitude)
            ThrowConversionError(text, "integer value");
    }
    if (digitCount == 0 || i != end)
        ThrowConversionError(text, "integer value");
    // The loop admits 2147483648 for the sake of "-2147483648"; without a minus the limit is
    // 2147483647.
    if (!negative && magnitude > kLargestMagnitude - 1)
        ThrowConversionError(text, "integer value");
    // Negated in 64 bits because 2147483648 does not fit a signed 32-bit integer.
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
}

}  // namespace calc
