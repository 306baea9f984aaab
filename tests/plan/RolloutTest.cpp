/*
 * Checks the gearing formulas in both directions against hand-worked values. Tooth counts, RPM and
 * tire circumference give the ratio, rollout and road speed; then a measured speed is turned back
 * into the circumference that must have produced it, and into percent growth over a nominal tire.
 * Inch and metric inputs are mixed to exercise the conversions. Zero divisors must throw
 * calc::FloatingPointError.
 */
#include <gtest/gtest.h>

#include "Near.h"
#include "calc/FloatError.h"
#include "calc/plan/EffectiveTire.h"
#include "calc/plan/Rollout.h"

namespace {

using calc::Length;
using calc::LengthUnit;
using calc::Speed;
using calc::SpeedUnit;
using testing_plan::Near;

// One gearing set-up with its expected results. The tire is a circumference, and its unit decides
// the unit of the rollout.
struct GearingCase {
    const char* name;
    int engine;
    int axle;
    long double rpm;
    Length tire;
    long double ratio;
    // The same rollout is given twice, here in the tire's own unit and below in inches: 838 mm on
    // 17/64 gives 222.59375 mm, and 222.59375 / 25.4 = 8.7635 in.
    long double rolloutInTiresUnit;
    long double rolloutInches;
    long double speedMph;
};

void PrintTo(const GearingCase& c, std::ostream* out) { *out << c.name; }

class GearingTest : public testing::TestWithParam<GearingCase> {};

TEST_P(GearingTest, GivesRatioRolloutAndSpeed)
{
    const GearingCase& c = GetParam();
    // The ratio is axle teeth over engine teeth, so 15 and 60 give 4; swapped arguments would give
    // 0.25.
    EXPECT_TRUE(Near(calc::plan::GearRatio(c.engine, c.axle), c.ratio));
    const Length rollout = calc::plan::Rollout(c.engine, c.axle, c.tire);
    // value() is a bare number, so it means nothing until the unit is known to be the tire's.
    EXPECT_EQ(rollout.unit(), c.tire.unit());
    EXPECT_TRUE(Near(rollout.value(), c.rolloutInTiresUnit));
    EXPECT_TRUE(Near(rollout.in(LengthUnit::Inch), c.rolloutInches));
    const Speed speed = calc::plan::RoadSpeed(c.engine, c.axle, c.rpm, c.tire);
    // Speed comes out in miles per hour even for a tire in millimetres. The 1056 in the worked
    // rows is 63360 inches per mile over 60 minutes per hour.
    EXPECT_EQ(speed.unit(), SpeedUnit::MilePerHour);
    EXPECT_TRUE(Near(speed.value(), c.speedMph));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, GearingTest,
    testing::Values(
        // 60 / 15 = 4; 33 / 4 = 8.25; 5500 x 33 / (4 x 1056) = 181500 / 4224
        GearingCase{"EG15_AG60_RPM5500_33in", 15, 60, 5500, Length{33, LengthUnit::Inch}, 4, 8.25L,
                    8.25L, 42.96875L},
        // 64 / 17 = 3.76470588...; 838 x 17 / 64 = 222.59375 mm = 8.76353346... in;
        // 6000 x (838 / 25.4) x 17 / (64 x 1056) = 49.79280377594846...
        GearingCase{"EG17_AG64_RPM6000_838mm", 17, 64, 6000, Length{838, LengthUnit::Millimetre},
                    3.76470588235294117647L, 222.59375L, 8.76353346456692913386L,
                    49.7928037759484609878L},
        // one axle tooth more and fewer than the pair above
        GearingCase{"EG17_AG65_RPM6000_838mm", 17, 65, 6000, Length{838, LengthUnit::Millimetre},
                    3.82352941176470588235L, 219.16923076923076923L, 8.62870987280436099334L,
                    49.0267606409338692803L},
        GearingCase{"EG17_AG63_RPM6000_838mm", 17, 63, 6000, Length{838, LengthUnit::Millimetre},
                    3.70588235294117647059L, 226.126984126984126984L, 8.90263717035370578677L,
                    50.5831657406460556067L}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CircumferenceOfDiameter, IsPiTimesTheDiameterInItsUnit)
{
    const Length c = calc::plan::CircumferenceOfDiameter(Length{10.5L, LengthUnit::Inch});
    EXPECT_EQ(c.unit(), LengthUnit::Inch);
    EXPECT_TRUE(Near(c.value(), 32.9867228626928290039L));  // pi x 10.5
}

// An unchecked floating-point division by zero would give infinity and carry on. RoadSpeed with no
// engine teeth must throw as well, rather than report 0 mph.
TEST(Gearing, NoTeethIsADivisionByZero)
{
    EXPECT_THROW(calc::plan::GearRatio(0, 60), calc::FloatingPointError);
    EXPECT_THROW(calc::plan::Rollout(15, 0, Length{33, LengthUnit::Inch}),
                 calc::FloatingPointError);
    EXPECT_THROW(calc::plan::RoadSpeed(0, 60, 5500, Length{33, LengthUnit::Inch}),
                 calc::FloatingPointError);
}

struct EffectiveCase {
    const char* name;
    int engine;
    int axle;
    long double rpm;
    Speed speed;
    Length nominal;
    long double circumferenceInches;
    // Signed: negative when the effective circumference is smaller than the nominal one.
    long double growthPercent;
};

void PrintTo(const EffectiveCase& c, std::ostream* out) { *out << c.name; }

class EffectiveTireTest : public testing::TestWithParam<EffectiveCase> {};

// EffectiveCircumference is RoadSpeed solved for the tire: mph x 1056 x ratio / rpm. The third row
// shows the round trip, since 42.96875 mph is what the first gearing row gets from a 33 in tire.
TEST_P(EffectiveTireTest, BacksTheCircumferenceOutOfTheSpeed)
{
    const EffectiveCase& c = GetParam();
    const Length effective = calc::plan::EffectiveCircumference(c.engine, c.axle, c.rpm, c.speed);
    EXPECT_EQ(effective.unit(), LengthUnit::Inch);
    EXPECT_TRUE(Near(effective.value(), c.circumferenceInches));
    // The tolerance is wider than Near's default because the growth comes from subtracting close
    // values: in 31.68 - 31 = 0.68 a relative rounding error grows about 47 times. The nominal
    // tire may be in millimetres while effective is in inches, so the two must be brought to one
    // unit first.
    EXPECT_TRUE(Near(calc::plan::TireGrowthPercent(effective, c.nominal), c.growthPercent, 1e-15L));
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, EffectiveTireTest,
    testing::Values(
        // 45 x 1056 x 4 / 6000 = 31.68; (31.68 - 31) / 31 x 100 = 2.1935483870967...
        EffectiveCase{"mph45_over_31in", 15, 60, 6000, Speed{45, SpeedUnit::MilePerHour},
                      Length{31, LengthUnit::Inch}, 31.68L, 2.19354838709677419355L},
        // 45 mph = 72.42048 km/h; 31 in = 787.4 mm
        EffectiveCase{"kmh72_42048_over_787_4mm", 15, 60, 6000,
                      Speed{72.42048L, SpeedUnit::KilometrePerHour},
                      Length{787.4L, LengthUnit::Millimetre}, 31.68L, 2.19354838709677419355L},
        // shrunk: 42.96875 mph at 5500 on 15/60 is 33 in; against 34 in, (33 - 34) / 34 x 100
        EffectiveCase{"mph42_96875_under_34in", 15, 60, 5500,
                      Speed{42.96875L, SpeedUnit::MilePerHour}, Length{34, LengthUnit::Inch}, 33,
                      -2.94117647058823529412L}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EffectiveTire, NoRpmIsADivisionByZero)
{
    // RPM is the divisor when solving for the tire, so an engine at rest has no answer, whatever
    // the speed.
    EXPECT_THROW(calc::plan::EffectiveCircumference(15, 60, 0, Speed{45, SpeedUnit::MilePerHour}),
                 calc::FloatingPointError);
}

}  // namespace
