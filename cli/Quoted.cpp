#include "cli/Quoted.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace cli {
namespace {

// How one character of a bad argument is shown: itself, or an escape when it would act on the
// terminal (control characters, C1 controls, bytes that are not UTF-8) or be taken for one.
std::string ShownCharacter(std::string_view text, std::size_t& i)
{
    static constexpr std::pair<char, const char*> kNamed[] = {
        {'\a', "\\a"}, {'\b', "\\b"}, {'\t', "\\t"},   {'\n', "\\n"},  {'\v', "\\v"},
        {'\f', "\\f"}, {'\r', "\\r"}, {'\x1B', "\\e"}, {'\\', "\\\\"},
    };
    const auto hex = [](unsigned char byte) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        return std::string{'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
    };
    const auto byte = static_cast<unsigned char>(text[i]);
    for (const auto& [c, escape] : kNamed) {
        if (text[i] == c) {
            ++i;
            return escape;
        }
    }
    if (byte < 0x20 || byte == 0x7F) {
        ++i;
        return hex(byte);
    }
    if (byte < 0x80) {
        ++i;
        return std::string(1, text[i - 1]);
    }
    // A well-formed UTF-8 sequence (no overlong form, no surrogate, at most U+10FFFF) is shown as
    // it is, except the C1 controls U+0080 to U+009F, whose bytes are escaped.
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
    bool wellFormed = length != 0 && byte <= 0xF4 && i + length <= text.size();
    std::uint32_t code = wellFormed ? byte & (0x7F >> length) : 0;
    for (std::size_t k = 1; wellFormed && k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        wellFormed = (next & 0xC0) == 0x80;
        code = (code << 6) | (next & 0x3F);
    }
    wellFormed = wellFormed && !(length == 3 && code < 0x800) && !(length == 4 && code < 0x10000)
                 && !(code >= 0xD800 && code <= 0xDFFF) && code <= 0x10FFFF;
    if (!wellFormed) {
        ++i;
        return hex(byte);
    }
    if (code <= 0x9F) {
        i += length;
        return hex(byte) + hex(static_cast<unsigned char>(text[i - 1]));
    }
    i += length;
    return std::string(text.substr(i - length, length));
}

}  // namespace

std::string Quoted(std::string_view text)
{
    // At most this many characters between the quotes, the "..." of a cut included.
    constexpr std::size_t kLongestShown = 60;
    constexpr std::string_view kCut = "...";
    std::vector<std::string> shown;
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size();) {
        shown.push_back(ShownCharacter(text, i));
        length += shown.back().size();
    }
    std::string quoted = "'";
    if (length <= kLongestShown) {
        for (const std::string& piece : shown)
            quoted += piece;
        return quoted + "'";
    }
    // The head gets the odd character; an escape is never split.
    const std::size_t room = kLongestShown - kCut.size();
    std::size_t head = 0;
    std::size_t headLength = 0;
    while (headLength + shown[head].size() <= (room + 1) / 2)
        headLength += shown[head++].size();
    std::size_t tail = shown.size();
    std::size_t tailLength = 0;
    while (tailLength + shown[tail - 1].size() <= room - headLength)
        tailLength += shown[--tail].size();
    for (std::size_t k = 0; k < head; ++k)
        quoted += shown[k];
    quoted += kCut;
    for (std::size_t k = tail; k < shown.size(); ++k)
        quoted += shown[k];
    return quoted + "'";
}

}  // namespace cli
