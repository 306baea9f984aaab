// ParseReal on arbitrary bytes. The first byte picks the decimal mark and the caller's
// floating-point settings (CallerSettings.h); the rest is the text.
//
// ParseReal must return a finite value or throw ConversionError with the exact message, and nothing
// else; hand the caller's settings back untouched; and give the same answer whatever the caller's
// rounding mode. A small reader of the same grammar says which texts are numbers, and the C
// library's correctly rounded strtold says what they are worth: the value must be exactly
// strtold's where the reading is exact (at most 19 mantissa digits, scaled by at most 10^27), and
// close to it elsewhere.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calc/NumberText.h"
#include "fuzz/CallerSettings.h"

namespace {

using fuzz::Escaped;
using fuzz::Fail;

constexpr std::size_t kCharactersRead = 63;

struct RealText {
    bool wellFormed = false;
    bool negative = false;
    std::string digits;  // every mantissa digit in order, leading zeros included
    int fractionDigits = 0;
    int exponent = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

RealText ReadRealText(std::string_view text, char mark)
{
    RealText read;
    text = text.substr(0, std::min(text.size(), kCharactersRead));
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ')
        ++i;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        read.negative = text[i++] == '-';
    bool mantissa = false;
    for (; i < end && IsDigit(text[i]); ++i, mantissa = true)
        read.digits += text[i];
    if (i < end && text[i] == mark) {
        mantissa = true;
        for (++i; i < end && IsDigit(text[i]); ++i, ++read.fractionDigits)
            read.digits += text[i];
    }
    if (!mantissa)
        return read;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        int exponent = 0;
        // Reading stops once the exponent reaches 500, so a further digit is left over.
        for (; i < end && IsDigit(text[i]) && exponent < 500; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        read.exponent = negativeExponent ? -exponent : exponent;
    }
    while (i < end && text[i] == ' ')
        ++i;
    read.wellFormed = i == end;
    return read;
}

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

std::string Bits(long double value)
{
    unsigned char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    std::string hex;
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int i = 9; i >= 0; --i) {
        hex += kHex[bytes[i] >> 4];
        hex += kHex[bytes[i] & 15];
    }
    return hex;
}

struct Outcome {
    std::optional<long double> value;  // empty: ConversionError
};

Outcome Parse(std::string_view text, const fuzz::CallerSettings& settings)
{
    Outcome outcome;
    fuzz::CallerEnvironment environment(settings);
    try {
        outcome.value = calc::ParseReal(text, settings.mark);
    } catch (const calc::ConversionError& error) {
        environment.checkHandedBack("ParseReal", text);
        fuzz::CheckMessage(error.what(), text, "floating point");
        return outcome;
    } catch (const std::exception& error) {
        Fail("ParseReal('%s') threw something else: %s", Escaped(text).c_str(), error.what());
    } catch (...) {
        Fail("ParseReal('%s') threw something that is not an exception", Escaped(text).c_str());
    }
    environment.checkHandedBack("ParseReal", text);
    return outcome;
}

void CheckClose(std::string_view text, long double value, long double reference)
{
    // Beyond the exact range the mantissa is accumulated digit by digit and the powers of ten
    // are products of rounded constants: a few dozen roundings of 2^-64 each, far inside 1e-15.
    const long double tolerance =
        std::fabs(reference) * 1e-15L + 2 * std::numeric_limits<long double>::denorm_min();
    if (std::fabs(value - reference) <= tolerance)
        return;
    // An underflowing text may read as zero.
    if (value == 0 && std::fabs(reference) < std::numeric_limits<long double>::min())
        return;
    Fail("ParseReal('%s') is %.21Lg (%s), strtold says %.21Lg (%s)", Escaped(text).c_str(), value,
         Bits(value).c_str(), reference, Bits(reference).c_str());
}

void CheckValue(std::string_view text, const RealText& read, const Outcome& outcome)
{
    std::size_t firstSignificant = read.digits.find_first_not_of('0');
    const std::string significant = firstSignificant == std::string::npos
                                        ? std::string()
                                        : read.digits.substr(firstSignificant);
    const long scale = static_cast<long>(read.exponent) - read.fractionDigits;
    const std::string reference = (read.negative ? "-" : "")
                                  + (significant.empty() ? std::string("0") : significant) + "e"
                                  + std::to_string(scale);
    const long double expected = std::strtold(reference.c_str(), nullptr);

    const bool exact = read.digits.size() <= 19 && std::labs(scale) <= 27;
    if (significant.empty() || exact) {
        if (!outcome.value)
            Fail("ParseReal rejects '%s', which is %s", Escaped(text).c_str(), reference.c_str());
        if (!SameBits(*outcome.value, expected))
            Fail("ParseReal('%s') is %.21Lg (%s), the nearest 80-bit value is %.21Lg (%s)",
                 Escaped(text).c_str(), *outcome.value, Bits(*outcome.value).c_str(), expected,
                 Bits(expected).c_str());
        return;
    }

    // 10^(decimalExponent - 1) <= |value| < 10^decimalExponent; the largest value is 1.19e4932.
    const long decimalExponent = static_cast<long>(significant.size()) + scale;
    if (decimalExponent >= 4934) {
        if (outcome.value)
            Fail("ParseReal('%s') is %.21Lg, but %s overflows", Escaped(text).c_str(),
                 *outcome.value, reference.c_str());
        return;
    }
    const long double kSafelyBelowLargest = std::numeric_limits<long double>::max() * (1 - 1e-15L);
    if (decimalExponent == 4933 && !(std::fabs(expected) <= kSafelyBelowLargest))
        return;
    if (!outcome.value)
        Fail("ParseReal rejects '%s', which is %s", Escaped(text).c_str(), reference.c_str());
    CheckClose(text, *outcome.value, expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const fuzz::CallerSettings settings = fuzz::SettingsFromByte(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const Outcome outcome = Parse(text, settings);
    if (outcome.value && !std::isfinite(*outcome.value))
        Fail("ParseReal('%s') returned a value that is not finite: %s", Escaped(text).c_str(),
             Bits(*outcome.value).c_str());

    if (!settings.isDefault()) {
        const Outcome plain = Parse(text, fuzz::CallerSettings{settings.mark});
        if (outcome.value.has_value() != plain.value.has_value()
            || (outcome.value && !SameBits(*outcome.value, *plain.value)))
            Fail("ParseReal('%s') depends on the caller's rounding or traps: %s against %s",
                 Escaped(text).c_str(), outcome.value ? Bits(*outcome.value).c_str() : "error",
                 plain.value ? Bits(*plain.value).c_str() : "error");
    }

    const RealText read = ReadRealText(text, settings.mark);
    if (!read.wellFormed) {
        if (outcome.value)
            Fail("ParseReal accepts '%s' as %.21Lg, but it is not a number text",
                 Escaped(text).c_str(), *outcome.value);
        return 0;
    }
    CheckValue(text, read, outcome);
    return 0;
}
