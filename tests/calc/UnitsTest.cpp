/*
 * Checks the conversions, arithmetic, comparisons and symbols of lengths, speeds and masses
 * against values worked by hand. Each kind of quantity has its own value-parameterised suite: a
 * ConversionCase goes through in(), for lengths also through as(), and Near compares the result
 * within a relative tolerance. The plain tests after them build on the same conversions, since
 * mixed units can only be added or compared once both sides are in one unit. The PrintTo overloads
 * serve GoogleTest's failure messages and take no part in the checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "calc/Units.h"

namespace calc {
// Stands in namespace calc because GoogleTest finds PrintTo by argument-dependent lookup; in the
// unnamed namespace below it would not be found for a calc type. The cast to double shortens the
// printed value, so two quantities that differ only in their last bits look the same in a message.
template <typename Unit> void PrintTo(const Quantity<Unit>& quantity, std::ostream* out)
{
    *out << static_cast<double>(quantity.value()) << ' ' << Symbol(quantity.unit());
}
}  // namespace calc

namespace {

using calc::Length;
using calc::LengthUnit;
using calc::Mass;
using calc::MassUnit;
using calc::Speed;
using calc::SpeedUnit;

// A conversion is one exact product and one rounded quotient, so it is within a few units of the
// last of the 64 bits; the expected values below are the decimal quotients worked by hand.
constexpr long double kRelativeTolerance = 1e-18L;

// Returns an AssertionResult instead of a bool so that a failing EXPECT_TRUE shows both numbers.
// The numbers are shown as doubles, so a miss just beyond the tolerance can print the same text
// twice.
testing::AssertionResult Near(long double actual, long double expected)
{
    // The allowance grows with the expected value: for 850.9 it is about 8.5e-16. An expected 0
    // would leave no allowance and pass on exact equality alone, and a NaN fails because its
    // comparison is false.
    if (std::fabs(actual - expected) <= std::fabs(expected) * kRelativeTolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << static_cast<double>(actual) << " is not " << static_cast<double>(expected);
}

// The numbers need the L suffix: 850.9 written as a double can be off by a relative 1e-16, about a
// hundred times the tolerance. The name becomes part of the test's name, so it must be unique in
// its suite and hold only letters, digits and underscores; 33.5 is therefore written 33_5.
template <typename Unit> struct ConversionCase {
    const char* name;
    long double value;
    Unit from;
    Unit to;
    long double expected;
};

// Without this overload GoogleTest would show the parameter as a dump of its bytes.
template <typename Unit> void PrintTo(const ConversionCase<Unit>& c, std::ostream* out)
{
    *out << c.name;
}

class LengthConversionTest : public testing::TestWithParam<ConversionCase<LengthUnit>> {};

// Takes each case down both routes: in() gives the bare number, as() gives a quantity that must
// also carry the target unit.
TEST_P(LengthConversionTest, ConvertsAtTwentyFivePointFourMillimetresToTheInch)
{
    const auto& c = GetParam();
    const Length length{c.value, c.from};
    EXPECT_TRUE(Near(length.in(c.to), c.expected));
    EXPECT_EQ(length.as(c.to).unit(), c.to);
    EXPECT_TRUE(Near(length.as(c.to).value(), c.expected));
}

// Covers multiplying by a factor, dividing by one, and a conversion to the same unit, which must
// give 33.5 back. The foot is 12 x 25.4 = 304.8 mm. Quotients that do not end are written to 21
// significant digits, enough to fix a 64-bit significand.
INSTANTIATE_TEST_SUITE_P(
    Lengths, LengthConversionTest,
    testing::Values(
        // 33.5 x 25.4 = 850.9
        ConversionCase<LengthUnit>{"in33_5_to_mm", 33.5L, LengthUnit::Inch, LengthUnit::Millimetre,
                                   850.9L},
        ConversionCase<LengthUnit>{"mm838_to_cm", 838.0L, LengthUnit::Millimetre,
                                   LengthUnit::Centimetre, 83.8L},
        // 838 / 25.4 = 32.99212 59842 51968 50393 7...
        ConversionCase<LengthUnit>{"mm838_to_in", 838.0L, LengthUnit::Millimetre, LengthUnit::Inch,
                                   32.9921259842519685039L},
        // 880 / 25.4 = 34.64566 92913 38582 67716...
        ConversionCase<LengthUnit>{"mm880_to_in", 880.0L, LengthUnit::Millimetre, LengthUnit::Inch,
                                   34.6456692913385826772L},
        // 1000 / 25.4 = 39.37007 87401 57480 31496...
        ConversionCase<LengthUnit>{"m1_to_in", 1.0L, LengthUnit::Metre, LengthUnit::Inch,
                                   39.3700787401574803150L},
        ConversionCase<LengthUnit>{"ft1_to_mm", 1.0L, LengthUnit::Foot, LengthUnit::Millimetre,
                                   304.8L},
        ConversionCase<LengthUnit>{"cm83_8_to_m", 83.8L, LengthUnit::Centimetre, LengthUnit::Metre,
                                   0.838L},
        ConversionCase<LengthUnit>{"in33_5_to_in", 33.5L, LengthUnit::Inch, LengthUnit::Inch,
                                   33.5L}),
    [](const auto& info) { return std::string(info.param.name); });

class SpeedConversionTest : public testing::TestWithParam<ConversionCase<SpeedUnit>> {};

TEST_P(SpeedConversionTest, ConvertsAtOnePointSixZeroNineThreeFourFourKilometresToTheMile)
{
    const auto& c = GetParam();
    EXPECT_TRUE(Near(Speed{c.value, c.from}.in(c.to), c.expected));
}

// One mile per hour gives the factor itself, so a wrong factor shows there directly, while the 35
// and 56 cases test it in both directions.
INSTANTIATE_TEST_SUITE_P(
    Speeds, SpeedConversionTest,
    testing::Values(
        // 35 x 1.609344 = 56.32704
        ConversionCase<SpeedUnit>{"mph35_to_kmh", 35.0L, SpeedUnit::MilePerHour,
                                  SpeedUnit::KilometrePerHour, 56.32704L},
        // 56 / 1.609344 = 34.79678 67652 90702 29858...
        ConversionCase<SpeedUnit>{"kmh56_to_mph", 56.0L, SpeedUnit::KilometrePerHour,
                                  SpeedUnit::MilePerHour, 34.7967867652907022986L},
        ConversionCase<SpeedUnit>{"mph1_to_kmh", 1.0L, SpeedUnit::MilePerHour,
                                  SpeedUnit::KilometrePerHour, 1.609344L}),
    [](const auto& info) { return std::string(info.param.name); });

class MassConversionTest : public testing::TestWithParam<ConversionCase<MassUnit>> {};

TEST_P(MassConversionTest, ConvertsAtZeroPointFourFiveThreeFiveNineTwoThreeSevenKilogramsToThePound)
{
    const auto& c = GetParam();
    EXPECT_TRUE(Near(Mass{c.value, c.from}.in(c.to), c.expected));
}

// The pound is multiplied by the factor and the kilogram divided by it, so both directions rest on
// 0.45359237.
INSTANTIATE_TEST_SUITE_P(Masses, MassConversionTest,
                         testing::Values(
                             // 150 x 0.45359237 = 68.0388555
                             ConversionCase<MassUnit>{"lb150_to_kg", 150.0L, MassUnit::Pound,
                                                      MassUnit::Kilogram, 68.0388555L},
                             // 100 / 0.45359237 = 220.46226 21848 77580 72297...
                             ConversionCase<MassUnit>{"kg100_to_lb", 100.0L, MassUnit::Kilogram,
                                                      MassUnit::Pound, 220.462262184877580723L}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuantityArithmetic, KeepsTheLeftOperandsUnit)
{
    // 25.4 mm becomes 1 inch before it is added, hence 2; adding the bare numbers would give 26.4.
    const Length sum = Length{1.0L, LengthUnit::Inch} + Length{25.4L, LengthUnit::Millimetre};
    EXPECT_EQ(sum.unit(), LengthUnit::Inch);
    EXPECT_TRUE(Near(sum.value(), 2.0L));

    // Here the right operand is the smaller unit, and order matters: the pound is turned into
    // kilograms and taken from the 2.
    const Mass rest = Mass{2.0L, MassUnit::Kilogram} - Mass{1.0L, MassUnit::Pound};
    EXPECT_EQ(rest.unit(), MassUnit::Kilogram);
    EXPECT_TRUE(Near(rest.value(), 1.54640763L));  // 2 - 0.45359237

    const Speed doubled = 2.0L * Speed{35.0L, SpeedUnit::MilePerHour};
    EXPECT_EQ(doubled.unit(), SpeedUnit::MilePerHour);
    // Compared without a tolerance, because 35, 2 and 70 are exact in binary and doubling rounds
    // nothing.
    EXPECT_EQ(doubled.value(), 70.0L);
}

TEST(QuantityComparison, ComparesAcrossUnits)
{
    // The outer parentheses are needed: the preprocessor does not group by braces, so the commas
    // inside them would split the macro's arguments. Equality is exact here, so 1 ft and 12 in
    // must come to the same value without any rounding difference.
    EXPECT_EQ((Length{1.0L, LengthUnit::Foot}), (Length{12.0L, LengthUnit::Inch}));
    // 33 in = 838.2 mm, 32.99 in = 837.946 mm
    EXPECT_GT((Length{33.0L, LengthUnit::Inch}), (Length{838.0L, LengthUnit::Millimetre}));
    // With the line before it this closes in on 838 mm from both sides. 837.946 would round to
    // 838, so a comparison in whole millimetres would fail here.
    EXPECT_LT((Length{32.99L, LengthUnit::Inch}), (Length{838.0L, LengthUnit::Millimetre}));
    // 35 mph is 56.32704 km/h, so the side with the smaller bare number is the greater speed.
    EXPECT_GT((Speed{35.0L, SpeedUnit::MilePerHour}), (Speed{56.0L, SpeedUnit::KilometrePerHour}));
    // The reverse trap: 1 is more than 0.5, but a pound is 0.45359237 kg.
    EXPECT_LT((Mass{1.0L, MassUnit::Pound}), (Mass{0.5L, MassUnit::Kilogram}));
}

TEST(UnitSymbol, IsTheShortFormTextsShow)
{
    // The spelling is fixed letter for letter, and PrintTo above writes the same symbols after its
    // values.
    EXPECT_EQ(calc::Symbol(LengthUnit::Millimetre), "mm");
    EXPECT_EQ(calc::Symbol(LengthUnit::Centimetre), "cm");
    EXPECT_EQ(calc::Symbol(LengthUnit::Metre), "m");
    EXPECT_EQ(calc::Symbol(LengthUnit::Inch), "in");
    EXPECT_EQ(calc::Symbol(LengthUnit::Foot), "ft");
    EXPECT_EQ(calc::Symbol(SpeedUnit::MilePerHour), "mph");
    EXPECT_EQ(calc::Symbol(SpeedUnit::KilometrePerHour), "km/h");
    EXPECT_EQ(calc::Symbol(MassUnit::Kilogram), "kg");
    EXPECT_EQ(calc::Symbol(MassUnit::Pound), "lb");
}

}  // namespace
