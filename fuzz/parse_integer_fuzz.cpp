// ParseInteger on arbitrary bytes. The first byte picks the decimal mark (CallerSettings.h), which
// an integer text never uses; the rest is the text.
//
// ParseInteger must return a value or throw ConversionError with the exact message, and nothing
// else. A small reader of the same grammar gives the expected verdict and value. A value read
// must come out of FormatInteger as its plain decimal digits and read back to itself; and the
// input's bytes taken as a 32-bit integer must format that way too.
#include <cstdint>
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

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::int32_t> ReadIntegerText(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i < end && text[i] == '$') {
        ++i;
        const std::size_t first = i;
        std::uint64_t bits = 0;
        for (; i < end && HexDigit(text[i]) >= 0; ++i) {
            bits = bits * 16 + static_cast<std::uint64_t>(HexDigit(text[i]));
            if (bits > 0xFFFFFFFFu)
                return std::nullopt;
        }
        if (i == first || i != end)
            return std::nullopt;
        // The 32 bits are the number, then "-" negates in 32 bits: "-$80000000" stays -2^31.
        std::uint32_t pattern = static_cast<std::uint32_t>(bits);
        if (negative)
            pattern = 0u - pattern;
        return static_cast<std::int32_t>(pattern);
    }
    const std::size_t first = i;
    std::uint64_t magnitude = 0;
    for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (magnitude > 2147483648u)
            return std::nullopt;
    }
    if (i == first || i != end)
        return std::nullopt;
    if (!negative && magnitude > 2147483647u)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

std::optional<std::int32_t> Parse(std::string_view text)
{
    try {
        return calc::ParseInteger(text);
    } catch (const calc::ConversionError& error) {
        fuzz::CheckMessage(error.what(), text, "integer");
        return std::nullopt;
    } catch (const std::exception& error) {
        Fail("ParseInteger('%s') threw something else: %s", Escaped(text).c_str(), error.what());
    } catch (...) {
        Fail("ParseInteger('%s') threw something that is not an exception", Escaped(text).c_str());
    }
}

std::string Format(std::int32_t value)
{
    try {
        return calc::FormatInteger(value);
    } catch (...) {
        Fail("FormatInteger(%d) threw", static_cast<int>(value));
    }
}

void CheckFormat(std::int32_t value)
{
    const std::string text = Format(value);
    if (text != std::to_string(value))
        Fail("FormatInteger(%d) is '%s'", static_cast<int>(value), Escaped(text).c_str());
    const std::optional<std::int32_t> back = Parse(text);
    if (back != value)
        Fail("ParseInteger(FormatInteger(%d)) is %s", static_cast<int>(value),
             back ? std::to_string(*back).c_str() : "an error");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::optional<std::int32_t> value = Parse(text);
    const std::optional<std::int32_t> expected = ReadIntegerText(text);
    if (value != expected)
        Fail("ParseInteger('%s') is %s, expected %s", Escaped(text).c_str(),
             value ? std::to_string(*value).c_str() : "an error",
             expected ? std::to_string(*expected).c_str() : "an error");
    if (value)
        CheckFormat(*value);

    if (text.size() >= 4) {
        std::int32_t raw;
        std::memcpy(&raw, text.data(), sizeof raw);
        CheckFormat(raw);
    }
    return 0;
}
