/*
 * Turns typed text into lengths, speeds, masses and plain numbers, giving nullopt for text that
 * does not fit. The readers for measures with a unit share ReadWithUnit, which splits off the
 * suffix and leaves the number to ReadDecimal. Tires and chain pitches try their special spellings
 * first and fall back on ReadLength.
 */
#include "calc/plan/Measures.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "calc/Tire.h"

namespace calc::plan {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename Unit, std::size_t N>
std::optional<Quantity<Unit>> ReadWithUnit(std::string_view text, char mark,
                                           const std::pair<std::string_view, Unit> (&units)[N])
{
    // The longest suffix first, so that "km/h" is not read as a number ending in "h".
    for (const auto& [suffix, unit] : units) {
        if (text.size() > suffix.size() && text.ends_with(suffix)) {
            const std::optional<long double> number =
                ReadDecimal(text.substr(0, text.size() - suffix.size()), mark);
            if (number)
                return Quantity<Unit>{*number, unit};
            // The first suffix that matches decides, with no second try. That is why "mm" and "cm"
            // stand before "m" in the table: taken as metres, "838mm" would leave "838m", which is
            // no number.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

constexpr std::pair<std::string_view, LengthUnit> kLengthUnits[] = {
    {"mm", LengthUnit::Millimetre},
    {"cm", LengthUnit::Centimetre},
    {"in", LengthUnit::Inch},
    {"m", LengthUnit::Metre},
};

constexpr std::pair<std::string_view, SpeedUnit> kSpeedUnits[] = {
    {"km/h", SpeedUnit::KilometrePerHour},
    {"kmh", SpeedUnit::KilometrePerHour},
    {"mph", SpeedUnit::MilePerHour},
};

constexpr std::pair<std::string_view, MassUnit> kMassUnits[] = {
    {"kg", MassUnit::Kilogram},
    {"lb", MassUnit::Pound},
};

// Inches written without a unit must be whole sixteenths, as the tire field steps them: a sixteenth
// is 0.0625, so at most four decimals, and the ten-thousandths a multiple of 625.
std::optional<Length> ReadSixteenths(std::string_view text, char mark)
{
    // Once this passes, the text holds only digits and at most one point, which the splitting
    // below relies on.
    if (!ReadDecimal(text, mark))
        return std::nullopt;
    const std::size_t point = text.find_first_of(std::string{'.', mark});
    std::string_view decimals = point == std::string_view::npos ? "" : text.substr(point + 1);
    // Trailing zeros do not count towards the four decimals. When nothing but zeros is left, or
    // nothing at all, find_last_not_of gives npos, and adding 1 wraps it to 0, so the decimals
    // become empty.
    decimals = decimals.substr(0, decimals.find_last_not_of('0') + 1);
    if (decimals.size() > 4)
        return std::nullopt;
    std::string tenThousandths(decimals);
    // Padding on the right gives ten-thousandths: "5" becomes 5000, which is 8 x 625 and passes;
    // "1" becomes 1000, which leaves 375 and fails.
    tenThousandths.resize(4, '0');
    int fraction = 0;
    std::from_chars(tenThousandths.data(), tenThousandths.data() + 4, fraction);
    if (fraction % 625 != 0)
        return std::nullopt;
    return Length{*ReadDecimal(text, mark), LengthUnit::Inch};
}

}  // namespace

std::optional<long double> ReadDecimal(std::string_view text, char mark)
{
    std::string plain;
    int points = 0;
    int digits = 0;
    for (const char c : text) {
        if (IsDigit(c)) {
            ++digits;
            plain += c;
        } else if (c == '.' || c == mark) {
            ++points;
            // Either mark is stored as a point, since from_chars reads no other decimal mark,
            // whatever the locale.
            plain += '.';
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    if (plain.front() == '.')
        plain.insert(plain.begin(), '0');
    long double value = 0.0L;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Digits alone can still fail here, when the number is out of range for a long double.
    if (error != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

std::optional<long double> ReadWholeNumber(std::string_view text)
{
    // The test for empty text is needed because all_of is true for an empty range.
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit))
        return std::nullopt;
    return ReadDecimal(text, '.');
}

std::optional<Length> ReadLength(std::string_view text, char mark)
{
    return ReadWithUnit(text, mark, kLengthUnits);
}

std::optional<Speed> ReadSpeed(std::string_view text, char mark)
{
    return ReadWithUnit(text, mark, kSpeedUnits);
}

std::optional<Mass> ReadMass(std::string_view text, char mark)
{
    return ReadWithUnit(text, mark, kMassUnits);
}

std::optional<Length> ReadTire(std::string_view text, char mark)
{
    if (const std::optional<TireInches> field = ReadTireText(text)) {
        return Length{static_cast<long double>(field->whole)
                          + static_cast<long double>(field->sixteenths) / kSixteenthsPerInch,
                      LengthUnit::Inch};
    }
    if (const std::optional<Length> inches = ReadSixteenths(text, mark))
        return inches;
    // A plain number that is not in whole sixteenths, such as "33.1", also gets here and is turned
    // down for having no unit.
    return ReadLength(text, mark);
}

std::optional<Length> ReadChainPitch(std::string_view text, char mark)
{
    // The size names give the pitch in eighths of an inch, save 219, a metric pitch of 7.774 mm.
    if (text == "219")
        return Length{7.774L, LengthUnit::Millimetre};
    if (text == "35")
        return Length{0.375L, LengthUnit::Inch};
    if (text == "420")
        return Length{0.5L, LengthUnit::Inch};
    // The size names match only as the whole text, so "35mm" is read here as 35 millimetres.
    return ReadLength(text, mark);
}

}  // namespace calc::plan
