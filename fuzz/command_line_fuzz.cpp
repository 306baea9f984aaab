// The command line on arbitrary arguments. The first byte picks the regional decimal mark
// (CallerSettings.h, bit 0); the rest is split at NUL bytes into the arguments, as a shell would
// hand them over, at most 16 of them.
//
// Whatever the arguments, cli::Run must return: nothing (the window's) only for no arguments or a
// Qt option of the window first; else 0 with results on out and nothing on err, or 2 with nothing
// on out and one line on err that starts "pitwise: ", holds no control character (C0, DEL or C1),
// is well-formed UTF-8 and stays short however long the arguments. Status 1 cannot happen, since
// out here always takes what it is given.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/NumberText.h"
#include "cli/CommandLine.h"
#include "fuzz/CallerSettings.h"

namespace {

using fuzz::Escaped;
using fuzz::Fail;

// The longest message form (a tire's, about 150 characters) with a 60-character argument, each of
// whose characters may show as up to four ("\xC2" for a byte of a C1 control).
constexpr std::size_t kLongestMessage = 400;
constexpr std::size_t kMostArguments = 16;

std::string Joined(const std::vector<std::string_view>& args)
{
    std::string joined;
    for (const std::string_view arg : args)
        joined += "[" + Escaped(arg) + "]";
    return joined;
}

// Where the line is not well-formed UTF-8 or holds a control character: the offset, or npos.
std::size_t FirstUnsafeByte(std::string_view line)
{
    for (std::size_t i = 0; i < line.size();) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x20 || byte == 0x7F)
            return i;
        if (byte < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
        if (length == 0 || byte > 0xF4 || i + length > line.size())
            return i;
        std::uint32_t code = byte & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(line[i + k]);
            if ((next & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code <= 0x9F || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return i;
        i += length;
    }
    return std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char regional = fuzz::SettingsFromByte(data[0]).mark;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string_view> args;
    for (std::size_t start = 0; start <= rest.size() && args.size() < kMostArguments;) {
        const std::size_t end = std::min(rest.find('\0', start), rest.size());
        args.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    if (rest.empty())
        args.clear();
    // The book command opens files and database servers named in its arguments; the fuzzer must
    // never write a book or reach a host, so it leaves that command to the book's own tests.
    if (std::find(args.begin(), args.end(), "book") != args.end())
        return 0;

    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = cli::Run(args, regional, out, err);
    const std::string outText = out.str();
    const std::string errText = err.str();
    const std::string shown = Joined(args);

    if (!status) {
        const bool windowOption =
            !args.empty() && args[0].size() >= 2 && args[0][0] == '-' && args[0][1] != '-';
        if (!args.empty() && !windowOption)
            Fail("%s was left to the window", shown.c_str());
        if (!outText.empty() || !errText.empty())
            Fail("%s was left to the window after writing", shown.c_str());
        return 0;
    }
    if (*status == 0) {
        if (outText.empty() || !errText.empty())
            Fail("%s: status 0 with out '%s' and err '%s'", shown.c_str(), Escaped(outText).c_str(),
                 Escaped(errText).c_str());
        return 0;
    }
    if (*status != 2)
        Fail("%s: status %d, err '%s'", shown.c_str(), *status, Escaped(errText).c_str());
    if (!outText.empty())
        Fail("%s: a bad argument with results '%s'", shown.c_str(), Escaped(outText).c_str());
    if (!errText.starts_with("pitwise: ") || !errText.ends_with('\n'))
        Fail("%s: message '%s' is not a line of the program's", shown.c_str(),
             Escaped(errText).c_str());
    const std::string_view line(errText.data(), errText.size() - 1);
    if (const std::size_t unsafe = FirstUnsafeByte(line); unsafe != std::string_view::npos)
        Fail("%s: message '%s' holds an unsafe byte at %zu", shown.c_str(), Escaped(line).c_str(),
             unsafe);
    if (line.size() > kLongestMessage)
        Fail("%s: a message of %zu bytes", shown.c_str(), line.size());
    return 0;
}
