/*
 * Steps, builds and reads tire circumferences held as a text plus a sixteenths index. Stepping and
 * TireValue take the whole inches from the first two characters and the fraction from the index,
 * not from the fraction text, so text and index must agree. Sixteenth steps and MakeTire write the
 * text anew through Compose, whole-inch steps carry the old fraction characters over, and
 * ReadTireText turns a text back into numbers.
 */
#include "calc/Tire.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "calc/NumberText.h"

namespace calc {
namespace {

// Index 0 and 16 share the one-blank text; .at() turns an index that no step can produce into an
// exception instead of a read past the table.
constexpr std::array<std::string_view, 16> kFractionTexts = {
    " ",   "1/16", "1/8", "3/16",  "1/4", "5/16",  "3/8", "7/16",
    "1/2", "9/16", "5/8", "11/16", "3/4", "13/16", "7/8", "15/16",
};

std::string WholePart(const std::string& text) { return text.substr(0, 2); }

// Characters 3 to 8: the blank and the fraction text, as many of them as there are.
std::string AfterWholePart(const std::string& text)
{
    return text.size() > 2 ? text.substr(2, 6) : std::string();
}

// The index is stored as given, 16 included: 33 1/16 stepped down is {"33  ", 16}, which compares
// unequal to MakeTire(33, 0) although TireValue gives 33 for both.
TireCircumference Compose(std::string whole, std::int32_t index)
{
    std::string text = std::move(whole);
    text += ' ';
    text += kFractionTexts.at(static_cast<std::size_t>(index == 16 ? 0 : index));
    return {std::move(text), index};
}

}  // namespace

float TireValue(const TireCircumference& tire)
{
    const std::int32_t whole = ParseInteger(WholePart(tire.text));
    // At index 16 the text already holds the full whole inches; adding 16/16 would turn 33 into
    // 34.
    if (tire.index == 16)
        return static_cast<float>(whole);
    // The fraction is added in extended precision and only the sum is rounded to a float.
    const long double inches =
        static_cast<long double>(whole) + static_cast<long double>(tire.index) / kSixteenthsPerInch;
    return static_cast<float>(inches);
}

TireCircumference StepUp(const TireCircumference& tire)
{
    std::int32_t k = tire.index;
    std::string whole = WholePart(tire.text);
    k = (k == 0 || k == 16) ? 1 : k + 1;
    // Past 15/16 the fraction carries into the whole inches: {"33 15/16", 15} becomes {"34  ", 0}.
    if (k == 16) {
        const std::int32_t inches = ParseInteger(whole);
        if (inches >= kHighestTireInches)
            return tire;
        whole = FormatInteger(inches + 1);
        k = 0;
    }
    return Compose(std::move(whole), k);
}

TireCircumference StepDown(const TireCircumference& tire)
{
    std::int32_t k = tire.index;
    std::string whole = WholePart(tire.text);
    // 10 and 10 1/16 both step to 10 1/16, so no sixteenth step leaves the two-digit range.
    if (ParseInteger(whole) == kLowestTireInches && (k == 0 || k == 1 || k == 16))
        k = 2;
    // A whole inch counts down from 16, so 15 after the decrement means an inch was borrowed: {"33
    // ", 0} gives 32 15/16. From 1/16 the result 0 is stored as 16 and the whole part stays.
    if (k == 0)
        k = 16;
    k = k - 1;
    if (k == 0) {
        k = 16;
    } else if (k == 15) {
        whole = FormatInteger(ParseInteger(whole) - 1);
    }
    return Compose(std::move(whole), k);
}

TireCircumference StepWholeUp(const TireCircumference& tire)
{
    const std::int32_t inches = ParseInteger(WholePart(tire.text));
    if (inches >= kHighestTireInches)
        return tire;
    return {FormatInteger(inches + 1) + AfterWholePart(tire.text), tire.index};
}

TireCircumference StepWholeDown(const TireCircumference& tire)
{
    const std::int32_t inches = ParseInteger(WholePart(tire.text));
    std::string whole =
        inches > kLowestTireInches ? FormatInteger(inches - 1) : WholePart(tire.text);
    return {std::move(whole) + AfterWholePart(tire.text), tire.index};
}

TireCircumference MakeTire(std::int32_t wholeInches, std::int32_t sixteenths)
{
    if (wholeInches < kLowestTireInches || wholeInches > kHighestTireInches)
        throw std::out_of_range("whole inches outside 10 to 99");
    if (sixteenths < 0 || sixteenths > 15)
        throw std::out_of_range("sixteenths outside 0 to 15");
    return Compose(FormatInteger(wholeInches), sixteenths);
}

std::optional<TireInches> ReadTireText(std::string_view text)
{
    // The shortest valid text, "33  ", has four characters, so this check also keeps the fixed
    // indexes below in range.
    if (text.size() < 4 || text[2] != ' ')
        return std::nullopt;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!digit(text[0]) || !digit(text[1]))
        return std::nullopt;
    const std::int32_t whole = (text[0] - '0') * 10 + (text[1] - '0');
    if (whole < kLowestTireInches)
        return std::nullopt;
    // Skips only the separating blank; for whole inches the second blank remains and matches entry
    // 0.
    const std::optional<std::int32_t> sixteenths = ReadTireFraction(text.substr(3));
    if (!sixteenths)
        return std::nullopt;
    return TireInches{whole, *sixteenths};
}

std::optional<std::int32_t> ReadTireFraction(std::string_view fraction)
{
    for (std::size_t k = 0; k < kFractionTexts.size(); ++k) {
        // The spelling must match exactly, so "2/16" is refused although it equals 1/8.
        if (kFractionTexts[k] == fraction)
            return static_cast<std::int32_t>(k);
    }
    return std::nullopt;
}

}  // namespace calc
