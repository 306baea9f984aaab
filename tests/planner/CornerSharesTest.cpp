// Each corner's share of the total, exact and as the top view of the kart shows it, against
// hand-worked values, halves among them.
#include <gtest/gtest.h>

#include "calc/FloatError.h"
#include "calc/plan/CornerShares.h"

namespace {

using calc::Mass;
using calc::MassUnit;
using calc::plan::CornerWeights;

// The order is left front, right front, left rear, right rear. All four are plain numbers, so
// swapped arguments would still compile.
CornerWeights Pounds(long double lf, long double rf, long double lr, long double rr)
{
    return {Mass{lf, MassUnit::Pound}, Mass{rf, MassUnit::Pound}, Mass{lr, MassUnit::Pound},
            Mass{rr, MassUnit::Pound}};
}

struct ShownCase {
    const char* name;
    CornerWeights corners;
    // Expected percentages after rounding, in the same corner order as Pounds.
    long double lf, rf, lr, rr;
};

class ShownCornerSharesTest : public testing::TestWithParam<ShownCase> {};

// Each share is rounded by itself, so the shown values need not add up to 100: the second row
// shows 6.3 + 3.1 + 43.8 + 46.9 = 100.1.
TEST_P(ShownCornerSharesTest, RoundsEachShareToATenthHalfUp)
{
    const ShownCase& row = GetParam();
    const calc::plan::CornerShares shown = calc::plan::ShownCornerShares(row.corners);
    EXPECT_EQ(shown.leftFront, row.lf);
    EXPECT_EQ(shown.rightFront, row.rf);
    EXPECT_EQ(shown.leftRear, row.lr);
    EXPECT_EQ(shown.rightRear, row.rr);
}

// The expected tenths are compared as the same divisions by 10 the rounding makes.
INSTANTIATE_TEST_SUITE_P(
    Corners, ShownCornerSharesTest,
    testing::Values(
        // 55 / 300 = 18.333.., 65 / 300 = 21.666.., 85 / 300 = 28.333.., 95 / 300 = 31.666..
        ShownCase{"LF55_RF65_LR85_RR95", Pounds(55, 65, 85, 95), 183 / 10.0L, 217 / 10.0L,
                  283 / 10.0L, 317 / 10.0L},
        // 1 / 16 = 6.25 (half: up), 0.5 / 16 = 3.125, 7 / 16 = 43.75 (half: up), 7.5 / 16 = 46.875
        ShownCase{"LF1_RF0.5_LR7_RR7.5", Pounds(1, 0.5L, 7, 7.5L), 63 / 10.0L, 31 / 10.0L,
                  438 / 10.0L, 469 / 10.0L},
        // A corner of 0: 0 %; 0.1 / 0.4 = 25 % each of the others.
        ShownCase{"LF0_RF0.1_LR0.1_RR0.2", Pounds(0, 0.1L, 0.1L, 0.2L), 0, 250 / 10.0L, 250 / 10.0L,
                  500 / 10.0L}),
    [](const testing::TestParamInfo<ShownCase>& info) {
        // GoogleTest accepts just letters, digits and underscores in a parameter name, so points
        // are replaced: "LF1_RF0.5_LR7_RR7.5" becomes "LF1_RF0p5_LR7_RR7p5".
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == '.')
                c = 'p';
        }
        return name;
    });

TEST(ExactCornerSharesTest, AreEachCornerOverTheTotalInTheLeftFrontUnit)
{
    // 25 kg + 30 kg + 100 lb (45.359237 kg) + 45 kg = 145.359237 kg.
    const CornerWeights corners{Mass{25, MassUnit::Kilogram}, Mass{30, MassUnit::Kilogram},
                                Mass{100, MassUnit::Pound}, Mass{45, MassUnit::Kilogram}};
    // The pound corner must be converted before summing. Adding its bare 100 would make the total
    // 200 and the left front 12.5 % instead of about 17.2 %.
    const calc::plan::CornerShares exact = calc::plan::ExactCornerShares(corners);
    // EXPECT_NEAR works in double, so the long double shares are narrowed first and compared
    // within a small tolerance.
    EXPECT_NEAR(double(exact.leftFront), 25 / 145.359237 * 100, 1e-12);
    EXPECT_NEAR(double(exact.leftRear), 45.359237 / 145.359237 * 100, 1e-12);
    EXPECT_NEAR(double(exact.leftFront + exact.rightFront + exact.leftRear + exact.rightRear), 100,
                1e-12);
}

TEST(ExactCornerSharesTest, NoWeightAtAllIsADivisionByZero)
{
    // A single empty corner is a valid 0 %, but with all four at zero each share is 0 / 0. Both
    // the exact and the rounded form must throw rather than return NaN.
    EXPECT_THROW(calc::plan::ExactCornerShares(Pounds(0, 0, 0, 0)), calc::FloatingPointError);
    EXPECT_THROW(calc::plan::ShownCornerShares(Pounds(0, 0, 0, 0)), calc::FloatingPointError);
}

}  // namespace
