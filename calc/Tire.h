#pragma once
// A tire circumference in whole inches and sixteenths, as its field shows and keeps it: the text
// (two-digit whole part, a blank, a fraction text) and the sixteenths index (1 to 15 sixteenths;
// 0 and 16 both mean no fraction).
//   {"33  ", 0}  --StepUp-->    {"33 1/16", 1}
//   {"33  ", 0}  --StepDown-->  {"32 15/16", 15}
//   {"33 1/16", 1} --StepWholeUp--> {"34 1/16", 1}
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The tire fields hold 10 to 99 whole inches: two characters hold no more.
inline constexpr std::int32_t kLowestTireInches = 10;
inline constexpr std::int32_t kHighestTireInches = 99;
inline constexpr std::int32_t kSixteenthsPerInch = 16;

struct TireCircumference {
    std::string text = "33  ";
    std::int32_t index = 0;

    friend bool operator==(const TireCircumference&, const TireCircumference&) = default;
};

// The circumference in inches. Throws ConversionError when the first two characters are not an
// integer.
float TireValue(const TireCircumference& tire);

// One sixteenth up or down; never below 10 1/16, never above 99 15/16. The whole part is read from
// the first two characters, so a step that would need three digits gives its argument back
// unchanged, text and index alike:
//   {"99 15/16", 15} --StepUp-->   {"99 15/16", 15}
//   {"10 1/16", 1}   --StepDown--> {"10 1/16", 1}
//   {"10  ", 16}     --StepDown--> {"10 1/16", 1}
// Each throws ConversionError when it needs the whole part and that is not an integer.
TireCircumference StepUp(const TireCircumference& tire);
TireCircumference StepDown(const TireCircumference& tire);
// One inch up or down with the fraction and index unchanged; the whole part stays from 10 to 99,
// and at either end the text stays as it is:
//   {"99 1/2", 8} --StepWholeUp--> {"99 1/2", 8}
//   {"10 7/8", 14} --StepWholeDown--> {"10 7/8", 14}
TireCircumference StepWholeUp(const TireCircumference& tire);
TireCircumference StepWholeDown(const TireCircumference& tire);

// A circumference of whole inches and sixteenths, as the tire field holds it when stepped there:
// the index is the sixteenths, 0 for whole inches (as the field starts), never 16.
//   MakeTire(33, 1)  -> {"33 1/16", 1}     MakeTire(33, 8)  -> {"33 1/2", 8}
//   MakeTire(10, 0)  -> {"10  ", 0}        MakeTire(99, 15) -> {"99 15/16", 15}
// Throws std::out_of_range for whole inches outside 10 to 99 or sixteenths outside 0 to 15.
TireCircumference MakeTire(std::int32_t wholeInches, std::int32_t sixteenths);

struct TireInches {
    std::int32_t whole = 0;
    std::int32_t sixteenths = 0;

    friend bool operator==(const TireInches&, const TireInches&) = default;
};

// Reads a text that MakeTire writes back into its whole inches and sixteenths; any other text,
// even one of the same value, gives nothing.
//   "33 1/16" -> {33, 1}    "33  " -> {33, 0}    "99 15/16" -> {99, 15}
//   "33 2/16", "33", "33 ", " 33  ", "09 1/2", "33 1/16 " -> nullopt
std::optional<TireInches> ReadTireText(std::string_view text);

// The sixteenths of a fraction text as the tire field writes it after its blank:
//   " " -> 0    "1/16" -> 1    "1/2" -> 8    "15/16" -> 15
//   "2/16", "", "  ", "1/16 " -> nullopt
std::optional<std::int32_t> ReadTireFraction(std::string_view fraction);

}  // namespace calc
