/*
 * Checks the readers that turn typed text into a number or a quantity with a unit, and that they
 * return an empty optional for text they refuse. Rows of ReadCase drive the length, speed, mass
 * and tire readers through the shared CheckRead. Chain pitches have their own check, since a size
 * name carries no unit to compare. The two plain number readers are called directly at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "Near.h"
#include "calc/plan/Measures.h"

namespace {

using calc::Length;
using calc::LengthUnit;
using calc::MassUnit;
using calc::SpeedUnit;
using testing_plan::Near;

// The unit the text names and the number as written; no unit means nothing is read.
template <typename Unit> struct ReadCase {
    // Becomes part of the test's name through NameOf, so it must be unique within its suite and
    // hold just letters, digits and underscores.
    const char* name;
    const char* text;
    // The decimal mark handed to the reader: with ',' the text "0,838m" is 0.838 m, while "83,8cm"
    // is refused when the mark is '.'.
    char mark;
    std::optional<Unit> unit;
    // Not looked at when unit is empty, which is why the refused rows can all carry 0. In the
    // chain pitch rows it is in millimetres.
    long double value;
};

template <typename Unit> void PrintTo(const ReadCase<Unit>& c, std::ostream* out)
{
    *out << c.name;
}

// Read is deduced from the function passed in, so one body serves readers that return different
// quantity types. ReadCase's Unit must match the unit type of the quantity returned.
template <typename Unit, typename Read> void CheckRead(const ReadCase<Unit>& c, Read read)
{
    const auto quantity = read(c.text, c.mark);
    // This has to be an ASSERT: it leaves the function on a mismatch, so the dereferences below
    // can't reach an empty optional. The text is printed because the failed comparison itself
    // shows just two booleans.
    ASSERT_EQ(quantity.has_value(), c.unit.has_value()) << '"' << c.text << '"';
    if (!c.unit)
        return;
    // The quantity must keep the unit as written, not a converted one: "83.8cm" has to come back
    // as 83.8 centimetres, and 838 millimetres would fail although it is the same length.
    EXPECT_EQ(quantity->unit(), *c.unit);
    EXPECT_TRUE(Near(quantity->value(), c.value));
}

template <typename Unit> std::string NameOf(const testing::TestParamInfo<ReadCase<Unit>>& info)
{
    return info.param.name;
}

// Rows are bound to a fixture class, so each reader needs a class of its own. With a shared one,
// every reader would be run on the rows meant for the others.
class ReadLengthTest : public testing::TestWithParam<ReadCase<LengthUnit>> {};

TEST_P(ReadLengthTest, ReadsANumberAndItsUnit) { CheckRead(GetParam(), calc::plan::ReadLength); }

INSTANTIATE_TEST_SUITE_P(
    Lengths, ReadLengthTest,
    testing::Values(
        ReadCase<LengthUnit>{"mm838", "838mm", '.', LengthUnit::Millimetre, 838},
        ReadCase<LengthUnit>{"cm83_8", "83.8cm", '.', LengthUnit::Centimetre, 83.8L},
        ReadCase<LengthUnit>{"in33_5", "33.5in", '.', LengthUnit::Inch, 33.5L},
        ReadCase<LengthUnit>{"m0_838", "0.838m", '.', LengthUnit::Metre, 0.838L},
        ReadCase<LengthUnit>{"m0_838_comma", "0,838m", ',', LengthUnit::Metre, 0.838L},
        ReadCase<LengthUnit>{"mm_point_first", ".5mm", '.', LengthUnit::Millimetre, 0.5L},
        ReadCase<LengthUnit>{"no_unit", "838", '.', std::nullopt, 0},
        ReadCase<LengthUnit>{"unknown_unit", "838yd", '.', std::nullopt, 0},
        ReadCase<LengthUnit>{"unit_alone", "mm", '.', std::nullopt, 0},
        ReadCase<LengthUnit>{"blank_before_unit", "838 mm", '.', std::nullopt, 0},
        ReadCase<LengthUnit>{"negative", "-838mm", '.', std::nullopt, 0},
        ReadCase<LengthUnit>{"exponent", "8e2mm", '.', std::nullopt, 0},
        ReadCase<LengthUnit>{"two_points", "8.3.8cm", '.', std::nullopt, 0},
        ReadCase<LengthUnit>{"comma_without_that_mark", "83,8cm", '.', std::nullopt, 0}),
    NameOf<LengthUnit>);

class ReadSpeedTest : public testing::TestWithParam<ReadCase<SpeedUnit>> {};

// Both "kmh" and "km/h" name the same unit, but the match is case-sensitive: "35MPH" is refused
// where "35mph" reads as 35.
TEST_P(ReadSpeedTest, ReadsANumberAndItsUnit) { CheckRead(GetParam(), calc::plan::ReadSpeed); }

INSTANTIATE_TEST_SUITE_P(
    Speeds, ReadSpeedTest,
    testing::Values(ReadCase<SpeedUnit>{"mph35", "35mph", '.', SpeedUnit::MilePerHour, 35},
                    ReadCase<SpeedUnit>{"kmh56", "56kmh", '.', SpeedUnit::KilometrePerHour, 56},
                    ReadCase<SpeedUnit>{"km_per_h56_5", "56.5km/h", '.',
                                        SpeedUnit::KilometrePerHour, 56.5L},
                    ReadCase<SpeedUnit>{"no_unit", "35", '.', std::nullopt, 0},
                    ReadCase<SpeedUnit>{"length_unit", "35mm", '.', std::nullopt, 0},
                    ReadCase<SpeedUnit>{"capital_unit", "35MPH", '.', std::nullopt, 0}),
    NameOf<SpeedUnit>);

class ReadMassTest : public testing::TestWithParam<ReadCase<MassUnit>> {};

// The text after the number must match a unit in full. "150lbs" begins with a valid "150lb" and is
// still refused.
TEST_P(ReadMassTest, ReadsANumberAndItsUnit) { CheckRead(GetParam(), calc::plan::ReadMass); }

INSTANTIATE_TEST_SUITE_P(
    Masses, ReadMassTest,
    testing::Values(ReadCase<MassUnit>{"lb150", "150lb", '.', MassUnit::Pound, 150},
                    ReadCase<MassUnit>{"kg68_5", "68.5kg", '.', MassUnit::Kilogram, 68.5L},
                    ReadCase<MassUnit>{"no_unit", "150", '.', std::nullopt, 0},
                    ReadCase<MassUnit>{"plural_unit", "150lbs", '.', std::nullopt, 0}),
    NameOf<MassUnit>);

class ReadTireTest : public testing::TestWithParam<ReadCase<LengthUnit>> {};

// A tire without a unit is in inches and must come to whole sixteenths: 33.0625 x 16 = 529 is
// read, while 33.1 x 16 = 529.6 and 33.03125 x 16 = 528.5 are refused. A written unit lifts that
// rule, so "33.1in" is read. Fractions must be in lowest terms, so "33 2/16" is refused.
TEST_P(ReadTireTest, ReadsTheFieldsFormsAndLengthsWithUnits)
{
    CheckRead(GetParam(), calc::plan::ReadTire);
}

INSTANTIATE_TEST_SUITE_P(
    Tires, ReadTireTest,
    testing::Values(
        ReadCase<LengthUnit>{"field_text_33_1_16", "33 1/16", '.', LengthUnit::Inch, 33.0625L},
        ReadCase<LengthUnit>{"field_text_34_5_8", "34 5/8", '.', LengthUnit::Inch, 34.625L},
        ReadCase<LengthUnit>{"field_text_whole", "33  ", '.', LengthUnit::Inch, 33},
        ReadCase<LengthUnit>{"whole_inches", "33", '.', LengthUnit::Inch, 33},
        ReadCase<LengthUnit>{"sixteenths_as_decimal", "33.0625", '.', LengthUnit::Inch, 33.0625L},
        ReadCase<LengthUnit>{"sixteenths_with_the_mark", "33,5", ',', LengthUnit::Inch, 33.5L},
        ReadCase<LengthUnit>{"trailing_zeros", "33.50000", '.', LengthUnit::Inch, 33.5L},
        ReadCase<LengthUnit>{"millimetres", "880mm", '.', LengthUnit::Millimetre, 880},
        ReadCase<LengthUnit>{"inches_any_decimal", "33.1in", '.', LengthUnit::Inch, 33.1L},
        ReadCase<LengthUnit>{"not_sixteenths", "33.1", '.', std::nullopt, 0},
        ReadCase<LengthUnit>{"five_decimals", "33.03125", '.', std::nullopt, 0},
        ReadCase<LengthUnit>{"fraction_not_in_lowest_terms", "33 2/16", '.', std::nullopt, 0},
        ReadCase<LengthUnit>{"words", "big", '.', std::nullopt, 0}),
    NameOf<LengthUnit>);

class ReadChainPitchTest : public testing::TestWithParam<ReadCase<LengthUnit>> {};

// Here the row's unit says just whether the text can be read. The pitch is compared in millimetres
// whatever unit it comes back in, so size 35 may be held as 3/8 in or as 9.525 mm.
TEST_P(ReadChainPitchTest, ReadsASizeNameOrALength)
{
    const ReadCase<LengthUnit>& c = GetParam();
    const std::optional<Length> pitch = calc::plan::ReadChainPitch(c.text, c.mark);
    ASSERT_EQ(pitch.has_value(), c.unit.has_value());
    // After the assertion above, an empty pitch means the row expected a refusal, and there is no
    // value to compare.
    if (pitch) {
        EXPECT_TRUE(Near(pitch->in(LengthUnit::Millimetre), c.value));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pitches, ReadChainPitchTest,
    testing::Values(ReadCase<LengthUnit>{"size219", "219", '.', LengthUnit::Millimetre, 7.774L},
                    // 3/8 in x 25.4 and 1/2 in x 25.4
                    ReadCase<LengthUnit>{"size35", "35", '.', LengthUnit::Millimetre, 9.525L},
                    ReadCase<LengthUnit>{"size420", "420", '.', LengthUnit::Millimetre, 12.7L},
                    ReadCase<LengthUnit>{"length", "8mm", '.', LengthUnit::Millimetre, 8},
                    ReadCase<LengthUnit>{"other_size", "428", '.', std::nullopt, 0}),
    NameOf<LengthUnit>);

TEST(ReadDecimal, TakesDigitsAndOnePoint)
{
    EXPECT_TRUE(Near(*calc::plan::ReadDecimal("9999.9", '.'), 9999.9L));
    // Digits on one side of the point are enough, so "5." is 5, but a lone "." has none and is
    // refused. Signs and leading blanks are refused too.
    EXPECT_TRUE(Near(*calc::plan::ReadDecimal("5.", '.'), 5));
    EXPECT_FALSE(calc::plan::ReadDecimal("", '.'));
    EXPECT_FALSE(calc::plan::ReadDecimal(".", '.'));
    EXPECT_FALSE(calc::plan::ReadDecimal("+5", '.'));
    EXPECT_FALSE(calc::plan::ReadDecimal(" 5", '.'));
}

TEST(ReadWholeNumber, TakesDigitsOnly)
{
    // Exact equality works here because a whole number of this size has no rounding in a long
    // double.
    EXPECT_EQ(*calc::plan::ReadWholeNumber("5500"), 5500.0L);
    // Refused for its form, not its value: the reader is given no decimal mark, so even a fraction
    // of zero is not accepted.
    EXPECT_FALSE(calc::plan::ReadWholeNumber("5500.0"));
    EXPECT_FALSE(calc::plan::ReadWholeNumber(""));
    EXPECT_FALSE(calc::plan::ReadWholeNumber("-1"));
}

}  // namespace
