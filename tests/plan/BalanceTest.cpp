/*
 * Checks the corner-weight arithmetic of calc::plan in long double: shares of the total, the
 * ballast still needed, where it goes and how far the cross weight is off its target. Tables of
 * cases worked out by hand feed the parameterized tests, while single tests cover errors, unit
 * conversion and targets out of reach. Many of them use corners of 55, 65, 85 and 95, whose total
 * of 300 keeps the sums easy to follow. A computed placement is passed on to the position, cross
 * and share calculations, so a wrong placement can fail those checks too. The tests share no state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Near.h"
#include "calc/FloatError.h"
#include "calc/plan/Balance.h"

namespace {

using calc::Mass;
using calc::MassUnit;
using calc::plan::BallastPlacement;
using calc::plan::CornerWeights;
using calc::plan::Shares;
using testing_plan::Near;

// The order is left front, right front, left rear, right rear. All four are plain numbers, so a
// swapped pair compiles and shows only as wrong shares.
CornerWeights Pounds(long double lf, long double rf, long double lr, long double rr)
{
    return {Mass{lf, MassUnit::Pound}, Mass{rf, MassUnit::Pound}, Mass{lr, MassUnit::Pound},
            Mass{rr, MassUnit::Pound}};
}

Mass Lb(long double value) { return Mass{value, MassUnit::Pound}; }

// Expected values carry the L suffix where binary cannot hold them exactly: 6.3 written as a
// double differs from 6.3L wherever long double is the wider type, and Near would be given that
// error as well.
struct ShareToATenthCase {
    const char* name;
    long double part;
    long double total;
    long double shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type. Without it a failure would print the bytes of the struct instead of the name.
void PrintTo(const ShareToATenthCase& c, std::ostream* out) { *out << c.name; }

class ShareToATenthTest : public testing::TestWithParam<ShareToATenthCase> {};

TEST_P(ShareToATenthTest, RoundsHalfUpToATenth)
{
    const ShareToATenthCase& c = GetParam();
    EXPECT_TRUE(Near(calc::plan::ShareToATenth(c.part, c.total), c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ShareToATenthTest,
    testing::Values(ShareToATenthCase{"1_of_16", 1, 16, 6.3L},           // 6.25
                    ShareToATenthCase{"0.5_of_16", 0.5L, 16, 3.1L},      // 3.125
                    ShareToATenthCase{"140_of_300", 140, 300, 46.7L},    // 46.666...
                    ShareToATenthCase{"933_of_2000", 933, 2000, 46.7L},  // 46.65, a half exactly
                    ShareToATenthCase{"1_of_2000", 1, 2000, 0.1L}),      // 0.05, a half exactly
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so
        // 0.5_of_16 has to become 0_5_of_16 before it is returned.
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == '.')
                c = '_';
        }
        return name;
    });

// Both sets of shares are percentages in the order front, rear, left, right, cross, LF+RR. The
// first is unrounded, the second is rounded to a tenth.
struct SharesCase {
    const char* name;
    CornerWeights corners;
    Shares exact;
    Shares shown;
};

void PrintTo(const SharesCase& c, std::ostream* out) { *out << c.name; }

class SharesTest : public testing::TestWithParam<SharesCase> {};

// The checks do not stop at the first failure, so one run reports each share that is off. The
// label is needed because a failure is reported at a line in this helper, not in the calling test.
void ExpectShares(const Shares& actual, const Shares& expected)
{
    EXPECT_TRUE(Near(actual.front, expected.front)) << "front";
    EXPECT_TRUE(Near(actual.rear, expected.rear)) << "rear";
    EXPECT_TRUE(Near(actual.left, expected.left)) << "left";
    EXPECT_TRUE(Near(actual.right, expected.right)) << "right";
    EXPECT_TRUE(Near(actual.cross, expected.cross)) << "cross";
    EXPECT_TRUE(Near(actual.leftFrontRightRear, expected.leftFrontRightRear)) << "LF+RR";
}

TEST_P(SharesTest, GivesTheExactAndTheShownShares)
{
    const SharesCase& c = GetParam();
    ExpectShares(calc::plan::ExactShares(c.corners), c.exact);
    ExpectShares(calc::plan::ShownShares(c.corners), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, SharesTest,
    testing::Values(
        // total 300: front 120, rear 180, left 140, right 160, cross 150, LF+RR 150
        SharesCase{"LF55_RF65_LR85_RR95",
                   Pounds(55, 65, 85, 95),
                   {40, 60, 46.6666666666666666667L, 53.3333333333333333333L, 50, 50},
                   {40, 60, 46.7L, 53.3L, 50, 50}},
        // total 16: front 1/16 = 6.25 % and cross 7/16 = 43.75 %, halves that go up; rear is
        // 100 - 6.3, not 93.75 rounded
        SharesCase{"LF1_RF0_LR7_RR8_halves",
                   Pounds(1, 0, 7, 8),
                   {6.25L, 93.75L, 50, 50, 43.75L, 56.25L},
                   {6.3L, 93.7L, 50, 50, 43.8L, 56.3L}},
        // total 302.6: front 120.4 / 302.6 = 39.78849...; left 140.5 / 302.6 = 46.43093...;
        // cross 150.3 / 302.6 = 49.66953...; LF+RR 152.3 / 302.6 = 50.33046...
        SharesCase{"LF55_3_RF65_1_LR85_2_RR97_decimals",
                   Pounds(55.3L, 65.1L, 85.2L, 97.0L),
                   {39.7884996695307336418L, 60.2115003304692663582L, 46.4309319233311302049L,
                    53.5690680766688697951L, 49.6695307336417713153L, 50.3304692663582286847L},
                   {39.8L, 60.2L, 46.4L, 53.6L, 49.7L, 50.3L}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no weight on any corner each share would be 0 / 0. Both functions have to throw rather than
// hand back a NaN.
TEST(Shares, ANoughtTotalIsAnError)
{
    EXPECT_THROW(calc::plan::ExactShares(Pounds(0, 0, 0, 0)), calc::FloatingPointError);
    EXPECT_THROW(calc::plan::ShownShares(Pounds(0, 0, 0, 0)), calc::FloatingPointError);
}

TEST(Ballast, IsWhatTheMinimumAndFuelNeedAboveTheTotal)
{
    // 320 less the 300 of the corners.
    EXPECT_TRUE(
        Near(calc::plan::BallastNeeded(Pounds(55, 65, 85, 95), Lb(320), Lb(0)).value(), 20));
    // Fuel raises what is needed: 320 + 2.5 - 300 = 22.5.
    EXPECT_TRUE(
        Near(calc::plan::BallastNeeded(Pounds(55, 65, 85, 95), Lb(320), Lb(2.5L)).value(), 22.5L));
    // The kart is already 10 over the minimum of 290, and the answer is nought, not -10. It is
    // compared exactly, as no rounding is involved.
    EXPECT_EQ(calc::plan::BallastNeeded(Pounds(55, 65, 85, 95), Lb(290), Lb(0)).value(), 0.0L);
    // 145 kg = 319.67153... lb (145 / 0.45359237); less 300 lb
    const Mass needed =
        calc::plan::BallastNeeded(Pounds(55, 65, 85, 95), Mass{145, MassUnit::Kilogram}, Lb(0));
    // The minimum was given in kilograms, yet the result comes in the unit of the corners.
    EXPECT_EQ(needed.unit(), MassUnit::Pound);
    EXPECT_TRUE(Near(needed.value(), 19.6702801680724920483L, 1e-15L));
}

// Total 300 (front 120, left 140) and 20 of ballast: f = (0.42 x 320 - 120) / 20 = 0.72,
// l = (0.49 x 320 - 140) / 20 = 0.84.
TEST(Ballast, IsPlacedForTheTargetShares)
{
    // The targets are percentages, front first and then left.
    const BallastPlacement placement =
        calc::plan::PlaceBallast(Pounds(55, 65, 85, 95), Lb(20), {42.0L, 49.0L});
    EXPECT_TRUE(placement.reachable);
    EXPECT_TRUE(Near(placement.frontFraction, 0.72L, 1e-16L));
    EXPECT_TRUE(Near(placement.leftFraction, 0.84L, 1e-16L));
    // f l b = 12.096, f (1 - l) b = 2.304, (1 - f) l b = 4.704, (1 - f)(1 - l) b = 0.896
    EXPECT_TRUE(Near(placement.withBallast.leftFront.value(), 67.096L, 1e-16L));
    // Each corner is its old weight plus its part of the ballast, here 65 + 2.304.
    EXPECT_TRUE(Near(placement.withBallast.rightFront.value(), 67.304L, 1e-16L));
    EXPECT_TRUE(Near(placement.withBallast.leftRear.value(), 89.704L, 1e-16L));
    EXPECT_TRUE(Near(placement.withBallast.rightRear.value(), 95.896L, 1e-16L));

    // The fractions scale the two lengths: 0.72 x 1050 = 756 and 0.84 x 1100 = 924.
    const calc::plan::BallastPosition position = calc::plan::PositionOf(placement, 1050, 1100);
    EXPECT_TRUE(Near(position.forwardOfRearAxle, 756, 1e-16L));
    EXPECT_TRUE(Near(position.fromRightWheels, 924, 1e-16L));

    // cross after: 67.304 + 89.704 = 157.008; 50 % of 320 = 160
    EXPECT_TRUE(Near(calc::plan::CrossChange(placement.withBallast, 50).value(), 2.992L, 1e-15L));
}

struct RoundTripCase {
    const char* name;
    CornerWeights corners;
    Mass ballast;
    long double front;
    long double left;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

class BallastRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

// Put b at f and l, and the kart with ballast has the target shares.
TEST_P(BallastRoundTripTest, TheKartWithBallastHasTheTargetShares)
{
    // The ballast may be in another unit than the corners, so it is converted before it is added
    // to the expected total. The shares are then worked out afresh from the four new corners,
    // without using the fractions.
    const RoundTripCase& c = GetParam();
    const BallastPlacement placement =
        calc::plan::PlaceBallast(c.corners, c.ballast, {c.front, c.left});
    ASSERT_TRUE(placement.reachable);
    EXPECT_TRUE(Near(placement.withBallast.total().value(),
                     c.corners.total().value() + c.ballast.in(c.corners.leftFront.unit()), 1e-17L));
    const Shares after = calc::plan::ExactShares(placement.withBallast);
    EXPECT_TRUE(Near(after.front, c.front, 1e-15L));
    EXPECT_TRUE(Near(after.left, c.left, 1e-15L));
}

// The second case lies on the edge of the reachable range: 37.5 % of 320 is the 120 already in
// front and 43.75 % is the 140 already on the left, so both fractions are 0 and the edge counts as
// reachable.
INSTANTIATE_TEST_SUITE_P(
    Targets, BallastRoundTripTest,
    testing::Values(RoundTripCase{"b20lb_front42_left49", Pounds(55, 65, 85, 95), Lb(20), 42, 49},
                    RoundTripCase{"b20lb_front37_5_left43_75_all_rear_right",
                                  Pounds(55, 65, 85, 95), Lb(20), 37.5L, 43.75L},
                    RoundTripCase{"b9kg_front41_3_left47_2", Pounds(55.3L, 65.1L, 85.2L, 97.0L),
                                  Mass{9, MassUnit::Kilogram}, 41.3L, 47.2L},
                    RoundTripCase{"b1lb_kilograms",
                                  {Mass{25, MassUnit::Kilogram}, Mass{30, MassUnit::Kilogram},
                                   Mass{38, MassUnit::Kilogram}, Mass{42, MassUnit::Kilogram}},
                                  Lb(1),
                                  40.8L,
                                  46.7L}),
    [](const auto& info) { return std::string(info.param.name); });

// With 20 of ballast on 300 (front 120, left 140) the front share can be 120 / 320 = 37.5 % to
// 140 / 320 = 43.75 %, the left 140 / 320 = 43.75 % to 160 / 320 = 50 %.
TEST(Ballast, ATargetBeyondWhatTheBallastCanDoIsUnreachable)
{
    const BallastPlacement tooFarForward =
        calc::plan::PlaceBallast(Pounds(55, 65, 85, 95), Lb(20), {45.0L, std::nullopt});
    EXPECT_FALSE(tooFarForward.reachable);
    // The fraction is reported as computed, not cut to 1, which shows how far the target
    // overshoots.
    EXPECT_TRUE(Near(tooFarForward.frontFraction, 1.2L, 1e-16L));  // (144 - 120) / 20
    EXPECT_TRUE(Near(tooFarForward.frontRange.lowest, 37.5L));
    EXPECT_TRUE(Near(tooFarForward.frontRange.highest, 43.75L));
    // the left share not asked for stays: 140 / 300 of b goes left
    EXPECT_TRUE(Near(tooFarForward.leftFraction, 0.466666666666666666667L));

    const BallastPlacement tooFarRight =
        calc::plan::PlaceBallast(Pounds(55, 65, 85, 95), Lb(20), {std::nullopt, 40.0L});
    EXPECT_FALSE(tooFarRight.reachable);
    // A negative fraction means that weight would have to come off the left side.
    EXPECT_TRUE(Near(tooFarRight.leftFraction, -0.6L, 1e-16L));  // (128 - 140) / 20
    EXPECT_TRUE(Near(tooFarRight.leftRange.lowest, 43.75L));
    EXPECT_TRUE(Near(tooFarRight.leftRange.highest, 50));
}

// The front holds 40 %, so a target of 42 % asks for (126 - 120) / 0, which must throw.
TEST(Ballast, NoneCannotBePlaced)
{
    EXPECT_THROW(calc::plan::PlaceBallast(Pounds(55, 65, 85, 95), Lb(0), {42.0L, std::nullopt}),
                 calc::FloatingPointError);
}

// The sign gives the direction: negative when the diagonal carries more than the target, positive
// when it carries less.
TEST(CrossChange, WithoutBallastIsTheTargetLessTheDiagonal)
{
    // 48 % of 300 = 144, less RF + LR = 150
    EXPECT_TRUE(Near(calc::plan::CrossChange(Pounds(55, 65, 85, 95), 48).value(), -6, 1e-16L));
}

}  // namespace
