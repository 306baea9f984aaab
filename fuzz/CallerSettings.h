#pragma once
// What the fuzz targets share: the caller's settings picked by an input's first byte, and a way to
// stop with a readable report.
//
// The real conversions promise to compute with round to nearest and every floating-point exception
// masked, whatever the caller has set, and to hand the caller's settings back with the exception
// flags clear. So the caller's settings are part of every input:
//   bit 0     decimal mark: 0 '.', 1 ','
//   bits 1-2  rounding mode: to nearest, downward, upward, toward zero
//   bit 3     unmask the invalid-operation, division-by-zero and overflow exceptions, so that a
//             conversion that forgot to mask them dies of SIGFPE
// The other bits are ignored. Readable seed bytes: '0' is '.' with the defaults, '1' is ',' with
// the defaults, '2' '4' '6' the three directed roundings, '8' and '9' '.' and ',' with traps on.
#include <algorithm>
#include <cfenv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzz {

struct CallerSettings {
    char mark = '.';
    int rounding = FE_TONEAREST;
    bool traps = false;

    bool isDefault() const { return rounding == FE_TONEAREST && !traps; }
};

inline CallerSettings SettingsFromByte(unsigned char byte)
{
    static constexpr int kRoundings[] = {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO};
    CallerSettings settings;
    settings.mark = (byte & 1) ? ',' : '.';
    settings.rounding = kRoundings[(byte >> 1) & 3];
    settings.traps = (byte & 8) != 0;
    return settings;
}

inline constexpr int kTrapped = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Printable form of a text with control and 8-bit bytes escaped, for reports.
inline std::string Escaped(std::string_view text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

[[noreturn]] inline void Fail(const char* format, ...)
{
    // The report must not trip over a trap the conversion left unmasked.
    fedisableexcept(FE_ALL_EXCEPT);
    feclearexcept(FE_ALL_EXCEPT);
    std::va_list args;
    va_start(args, format);
    std::fputs("PROPERTY FAILED: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
    std::abort();
}

// Puts the caller's rounding mode and traps in force for its lifetime, with clear flags, and the
// defaults back at the end, so that the fuzzer's own arithmetic always runs on the defaults.
class CallerEnvironment {
public:
    explicit CallerEnvironment(const CallerSettings& settings) : settings_(settings)
    {
        feclearexcept(FE_ALL_EXCEPT);
        std::fesetround(settings.rounding);
        if (settings.traps)
            feenableexcept(kTrapped);
    }
    CallerEnvironment(const CallerEnvironment&) = delete;
    CallerEnvironment& operator=(const CallerEnvironment&) = delete;
    ~CallerEnvironment()
    {
        fedisableexcept(FE_ALL_EXCEPT);
        std::fesetround(FE_TONEAREST);
        feclearexcept(FE_ALL_EXCEPT);
    }

    // Call straight after the conversion returned or threw, before any arithmetic of our own.
    // The flags are read first: with a trap unmasked, a pending x87 exception would fire at the
    // next floating-point instruction. checkFlags is false for an argument outside the
    // conversion's domain (a NaN, an infinity), where clear flags are not promised.
    void checkHandedBack(const char* conversion, std::string_view input,
                         bool checkFlags = true) const
    {
        const int flags = std::fetestexcept(FE_ALL_EXCEPT);
        const int trapped = fegetexcept();
        const int rounding = std::fegetround();
        if (checkFlags && flags != 0)
            Fail("%s('%s') left exception flags 0x%X set", conversion, Escaped(input).c_str(),
                 flags);
        if (trapped != (settings_.traps ? kTrapped : 0))
            Fail("%s('%s') left the unmasked exceptions 0x%X, the caller had 0x%X", conversion,
                 Escaped(input).c_str(), trapped, settings_.traps ? kTrapped : 0);
        if (rounding != settings_.rounding)
            Fail("%s('%s') left rounding mode 0x%X, the caller had 0x%X", conversion,
                 Escaped(input).c_str(), rounding, settings_.rounding);
    }

private:
    CallerSettings settings_;
};

// The message both parsers carry, as what() can show it: cut to 255 characters, and ending at
// the first NUL of the text because what() is a C string.
inline std::string ExpectedMessage(std::string_view text, const char* kind)
{
    std::string message = "'" + std::string(text) + "' is not a valid " + kind + " value";
    message.resize(std::min<std::size_t>(message.size(), 255));
    return message.substr(0, message.find('\0'));
}

inline void CheckMessage(const char* what, std::string_view text, const char* kind)
{
    const std::string expected = ExpectedMessage(text, kind);
    if (expected != what)
        Fail("message for '%s' is \"%s\", expected \"%s\"", Escaped(text).c_str(),
             Escaped(what).c_str(), Escaped(expected).c_str());
}

}  // namespace fuzz
