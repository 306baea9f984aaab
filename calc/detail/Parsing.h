#pragma once
// What ParseReal and ParseInteger share. Internal to calc.
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/NumberText.h"

namespace calc::detail {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// kind is "floating point value" or "integer value". The whole text goes into the message, not
// only the part the parser looked at; then the message is cut to 255 characters.
[[noreturn]] inline void ThrowConversionError(std::string_view text, std::string_view kind)
{
    constexpr std::size_t kLongestMessage = 255;
    std::string message;
    message.reserve(text.size() + kind.size() + 24);
    message += '\'';
    message += text;
    message += "' is not a valid ";
    message += kind;
    if (message.size() > kLongestMessage)
        message.resize(kLongestMessage);
    throw ConversionError(message);
}

}  // namespace calc::detail
