// MakeTire and ReadTireText: a circumference of whole inches and sixteenths as the tire field holds
// it, and the field's text read back. The command line builds its tires this way, so a tire given
// there must be the very value the field would hold after stepping to it.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "calc/Tire.h"

namespace calc {
void PrintTo(const TireCircumference& tire, std::ostream* out)
{
    *out << '"' << tire.text << "\" index " << tire.index;
}
void PrintTo(const TireInches& inches, std::ostream* out)
{
    *out << inches.whole << " and " << inches.sixteenths << "/16";
}
}  // namespace calc

namespace {

using calc::TireCircumference;
using calc::TireInches;

struct TextCase {
    const char* name;
    std::int32_t whole;
    std::int32_t sixteenths;
    TireCircumference tire;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class TireTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(TireTextTest, MakeTireGivesTheFieldsTextAndIndex)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(calc::MakeTire(c.whole, c.sixteenths), c.tire);
}

TEST_P(TireTextTest, ReadTireTextGivesTheInchesBack)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(calc::ReadTireText(c.tire.text), (TireInches{c.whole, c.sixteenths}));
}

// Every fraction text, written out from the field's table, and both ends of the range.
const TextCase kTextCases[] = {
    {"33_whole", 33, 0, {"33  ", 0}},
    {"33_1_16", 33, 1, {"33 1/16", 1}},
    {"33_1_8", 33, 2, {"33 1/8", 2}},
    {"33_3_16", 33, 3, {"33 3/16", 3}},
    {"33_1_4", 33, 4, {"33 1/4", 4}},
    {"33_5_16", 33, 5, {"33 5/16", 5}},
    {"33_3_8", 33, 6, {"33 3/8", 6}},
    {"33_7_16", 33, 7, {"33 7/16", 7}},
    {"33_1_2", 33, 8, {"33 1/2", 8}},
    {"33_9_16", 33, 9, {"33 9/16", 9}},
    {"33_5_8", 33, 10, {"33 5/8", 10}},
    {"33_11_16", 33, 11, {"33 11/16", 11}},
    {"33_3_4", 33, 12, {"33 3/4", 12}},
    {"33_13_16", 33, 13, {"33 13/16", 13}},
    {"33_7_8", 33, 14, {"33 7/8", 14}},
    {"33_15_16", 33, 15, {"33 15/16", 15}},
    {"Lowest_10_whole", 10, 0, {"10  ", 0}},
    {"10_1_16", 10, 1, {"10 1/16", 1}},
    {"Highest_99_15_16", 99, 15, {"99 15/16", 15}},
    {"99_whole", 99, 0, {"99  ", 0}},
};

INSTANTIATE_TEST_SUITE_P(Texts, TireTextTest, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             return std::string(info.param.name);
                         });

// Sixteenth steps up from the lowest field text pass through every value up to the highest; each
// must be the circumference MakeTire builds for it, so that a tire made directly and one stepped
// to compute alike. (A step down that clears the fraction leaves index 16, which MakeTire never
// gives: both mean whole inches.)
TEST(TireTextWalkTest, StepsUpFrom10ReachEveryMadeTire)
{
    TireCircumference stepped = calc::MakeTire(10, 0);
    for (std::int32_t whole = 10; whole <= 99; ++whole) {
        for (std::int32_t sixteenths = (whole == 10 ? 1 : 0); sixteenths <= 15; ++sixteenths) {
            stepped = calc::StepUp(stepped);
            ASSERT_EQ(stepped, calc::MakeTire(whole, sixteenths))
                << whole << " " << sixteenths << "/16";
        }
    }
}

struct OutOfRangeCase {
    const char* name;
    std::int32_t whole;
    std::int32_t sixteenths;
};

void PrintTo(const OutOfRangeCase& c, std::ostream* out) { *out << c.name; }

class MakeTireOutOfRangeTest : public testing::TestWithParam<OutOfRangeCase> {};

TEST_P(MakeTireOutOfRangeTest, Throws)
{
    const OutOfRangeCase& c = GetParam();
    EXPECT_THROW(calc::MakeTire(c.whole, c.sixteenths), std::out_of_range);
}

const OutOfRangeCase kOutOfRangeCases[] = {
    {"Whole_9", 9, 0},          {"Whole_9_15_16", 9, 15},  {"Whole_100", 100, 0},
    {"Whole_negative", -33, 0}, {"Sixteenths_16", 33, 16}, {"Sixteenths_negative", 33, -1},
};

INSTANTIATE_TEST_SUITE_P(Limits, MakeTireOutOfRangeTest, testing::ValuesIn(kOutOfRangeCases),
                         [](const testing::TestParamInfo<OutOfRangeCase>& info) {
                             return std::string(info.param.name);
                         });

struct RejectedCase {
    const char* name;
    const char* text;
};

void PrintTo(const RejectedCase& c, std::ostream* out) { *out << c.name; }

class ReadTireTextRejectsTest : public testing::TestWithParam<RejectedCase> {};

TEST_P(ReadTireTextRejectsTest, GivesNothing)
{
    EXPECT_EQ(calc::ReadTireText(GetParam().text), std::nullopt);
}

// Texts the field never holds, some of them of a value it does hold.
const RejectedCase kRejectedCases[] = {
    {"Empty", ""},
    {"WholePartAlone", "33"},
    {"OneBlankAfterWhole", "33 "},
    {"ThreeBlanksAfterWhole", "33   "},
    {"LeadingBlank", " 33  "},
    {"TrailingBlankAfterFraction", "33 1/16 "},
    {"FractionNotInLowestTerms", "33 2/16"},
    {"SixteenSixteenths", "33 16/16"},
    {"NoBlankBeforeFraction", "331/16"},
    {"TwoBlanksBeforeFraction", "33  1/16"},
    {"OneDigitWhole", "9 1/2"},
    {"LeadingZeroWhole", "09 1/2"},
    {"ThreeDigitWhole", "100  "},
    {"SignedWhole", "+3 1/2"},
    {"Decimal", "33.0625"},
    {"UnknownFraction", "33 1/3"},
};

INSTANTIATE_TEST_SUITE_P(Texts, ReadTireTextRejectsTest, testing::ValuesIn(kRejectedCases),
                         [](const testing::TestParamInfo<RejectedCase>& info) {
                             return std::string(info.param.name);
                         });

// The fraction after the blank, as the tire field writes it, with its sixteenths; the texts of the
// field's table and nothing else.
struct FractionCase {
    const char* name;
    const char* fraction;
    std::optional<std::int32_t> sixteenths;
};

void PrintTo(const FractionCase& c, std::ostream* out) { *out << c.name; }

class ReadTireFractionTest : public testing::TestWithParam<FractionCase> {};

TEST_P(ReadTireFractionTest, GivesTheSixteenths)
{
    EXPECT_EQ(calc::ReadTireFraction(GetParam().fraction), GetParam().sixteenths);
}

const FractionCase kFractionCases[] = {
    {"WholeInches", " ", 0},
    {"OneSixteenth", "1/16", 1},
    {"OneEighth", "1/8", 2},
    {"Half", "1/2", 8},
    {"ElevenSixteenths", "11/16", 11},
    {"FifteenSixteenths", "15/16", 15},
    {"Empty", "", std::nullopt},
    {"TwoBlanks", "  ", std::nullopt},
    {"TrailingBlank", "1/16 ", std::nullopt},
    {"LeadingBlank", " 1/16", std::nullopt},
    {"NotInLowestTerms", "2/16", std::nullopt},
    {"SixteenSixteenths", "16/16", std::nullopt},
    {"Third", "1/3", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Fractions, ReadTireFractionTest, testing::ValuesIn(kFractionCases),
                         [](const testing::TestParamInfo<FractionCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
