#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "Near.h"
#include "calc/plan/Solver.h"

namespace {

using calc::Length;
using calc::LengthUnit;
using calc::Speed;
using calc::SpeedUnit;
using calc::plan::RankedPair;
using calc::plan::RequiredRatio;
using testing_plan::Near;

struct Pair {
    std::int64_t engine;
    std::int64_t axle;
};

// The reference order, in whole numbers only: with r* = n / d, pair p comes before pair q when
// |a_p / e_p - n / d| < |a_q / e_q - n / d|, that is |a_p d - n e_p| e_q < |a_q d - n e_q| e_p,
// or on a tie when it has fewer engine teeth, then fewer axle teeth. A pair's place is the number
// of pairs that come before it, counted over all the others.
bool Before(const Pair& p, const Pair& q, std::int64_t n, std::int64_t d)
{
    const std::int64_t distanceP = std::llabs(p.axle * d - n * p.engine) * q.engine;
    const std::int64_t distanceQ = std::llabs(q.axle * d - n * q.engine) * p.engine;
    if (distanceP != distanceQ)
        return distanceP < distanceQ;
    return p.engine != q.engine ? p.engine < q.engine : p.axle < q.axle;
}

// Every pair of 9-19 by 53-100 that qualifies (speed at rpm on tire at most the cap), in order.
std::vector<Pair> BruteForceOrder(std::int64_t n, std::int64_t d,
                                  std::optional<std::int64_t> capInchesPerMinuteTimesAxle = {},
                                  std::int64_t rpmTimesTire = 0)
{
    std::vector<Pair> pairs;
    for (std::int64_t e = 9; e <= 19; ++e) {
        for (std::int64_t a = 53; a <= 100; ++a) {
            if (capInchesPerMinuteTimesAxle && rpmTimesTire * e > *capInchesPerMinuteTimesAxle * a)
                continue;
            pairs.push_back({e, a});
        }
    }
    std::vector<Pair> ordered(pairs.size());
    for (const Pair& p : pairs) {
        std::size_t place = 0;
        for (const Pair& q : pairs) {
            if (&p != &q && Before(q, p, n, d))
                ++place;
        }
        ordered[place] = p;
    }
    return ordered;
}

void ExpectOrder(const std::vector<RankedPair>& ranked, const std::vector<Pair>& expected)
{
    ASSERT_EQ(ranked.size(), expected.size());
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        EXPECT_EQ(ranked[i].engine, expected[i].engine) << "place " << i;
        EXPECT_EQ(ranked[i].axle, expected[i].axle) << "place " << i;
    }
}

struct LoggedRpmCase {
    const char* name;
    int engine;
    int axle;
    std::int64_t loggedRpm;
    std::int64_t targetRpm;
};

void PrintTo(const LoggedRpmCase& c, std::ostream* out) { *out << c.name; }

class SolverOrderTest : public testing::TestWithParam<LoggedRpmCase> {};

TEST_P(SolverOrderTest, RanksAll528PairsAsTheBruteForceOrder)
{
    const LoggedRpmCase& c = GetParam();
    const RequiredRatio required =
        calc::plan::RequiredRatioForRpm(c.engine, c.axle, c.loggedRpm, c.targetRpm);
    const std::vector<RankedPair> ranked = calc::plan::RankSprocketPairs(
        required, c.targetRpm, Length{33, LengthUnit::Inch}, std::nullopt, 528);
    ExpectOrder(ranked, BruteForceOrder(c.axle * c.targetRpm, c.engine * c.loggedRpm));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SolverOrderTest,
    testing::Values(
        // r* = 4.2: 63 / 15 exactly
        LoggedRpmCase{"EG15_AG60_logged6000_target6300", 15, 60, 6000, 6300},
        // r* = 4: six pairs at distance 0, then ties on both sides of 4
        LoggedRpmCase{"EG15_AG60_unchanged", 15, 60, 5500, 5500},
        // r* = 121 / 30, halfway between 60 / 15 and 61 / 15
        LoggedRpmCase{"EG15_AG60_logged6000_target6050", 15, 60, 6000, 6050},
        LoggedRpmCase{"EG12_AG80_logged14000_target13500", 12, 80, 14000, 13500},
        // far beyond every pair on either side: the order is that of the ratios themselves
        LoggedRpmCase{"EG9_AG100_logged1000_target50000", 9, 100, 1000, 50000},
        LoggedRpmCase{"EG19_AG53_logged50000_target1000", 19, 53, 50000, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

// Worked by hand for r* = 4.2: the nearest axle for each engine sprocket is round(4.2 e):
// 63/15 (distance 0), 80/19 (0.01053), 67/16 (0.0125), 59/14 (0.01429), 76/18 (0.0222).
TEST(Solver, GivesTheNearestPairsWithTheirErrorAndSpeed)
{
    const RequiredRatio required = calc::plan::RequiredRatioForRpm(15, 60, 6000, 6300);
    EXPECT_EQ(required.numerator, 378000.0L);
    EXPECT_EQ(required.denominator, 90000.0L);
    EXPECT_TRUE(Near(required.value(), 4.2L));

    const std::vector<RankedPair> ranked = calc::plan::RankSprocketPairs(
        required, 6300, Length{33, LengthUnit::Inch}, std::nullopt, 5);
    ASSERT_EQ(ranked.size(), 5u);
    const Pair expected[] = {{15, 63}, {19, 80}, {16, 67}, {14, 59}, {18, 76}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(ranked[i].engine, expected[i].engine);
        EXPECT_EQ(ranked[i].axle, expected[i].axle);
    }
    EXPECT_EQ(ranked[0].errorPercent, 0.0L);
    // 6300 x 33 x 15 / (63 x 1056) = 46.875
    EXPECT_TRUE(Near(ranked[0].speed.in(SpeedUnit::MilePerHour), 46.875L));
    // (80/19 - 4.2) / 4.2 x 100 = 0.25062656641604010025
    EXPECT_TRUE(Near(ranked[1].ratio, 4.21052631578947368421L));
    EXPECT_TRUE(Near(ranked[1].errorPercent, 0.250626566416040100251L, 1e-15L));
    // (67/16 - 4.2) / 4.2 x 100 = -0.29761904761904761905
    EXPECT_TRUE(Near(ranked[2].errorPercent, -0.297619047619047619048L, 1e-15L));
}

TEST(Solver, CountIsAtMostTheQualifyingPairs)
{
    const RequiredRatio required = calc::plan::RequiredRatioForRpm(15, 60, 6000, 6300);
    EXPECT_EQ(
        calc::plan::RankSprocketPairs(required, 6300, Length{33, LengthUnit::Inch}, std::nullopt, 1)
            .size(),
        1u);
    EXPECT_EQ(calc::plan::RankSprocketPairs(required, 6300, Length{33, LengthUnit::Inch},
                                            std::nullopt, 600)
                  .size(),
              528u);
}

// r* = R x C / (V x 1056); with C 33 in, R 6000 and V 45 mph: 198000 / 47520 = 4.1666...
// A pair qualifies when 6000 x 33 x e <= 45 x 1056 x a; 18 / 75 is exactly at the cap
// (6000 x 33 x 18 = 3564000 = 45 x 1056 x 75) and so qualifies.
TEST(Solver, UnderASpeedCapRanksOnlyThePairsAtOrBelowIt)
{
    const RequiredRatio required = calc::plan::RequiredRatioForSpeedCap(
        6000, Length{33, LengthUnit::Inch}, Speed{45, SpeedUnit::MilePerHour});
    EXPECT_TRUE(Near(required.value(), 4.16666666666666666667L));
    const std::vector<RankedPair> ranked = calc::plan::RankSprocketPairs(
        required, 6000, Length{33, LengthUnit::Inch}, Speed{45, SpeedUnit::MilePerHour}, 528);
    ExpectOrder(ranked, BruteForceOrder(198000, 47520, 45 * 1056, 6000 * 33));
    ASSERT_FALSE(ranked.empty());
    // the nearest qualifying ratio is 4.1667 itself only from above: 75 / 18 = 4.1666... exactly
    EXPECT_EQ(ranked[0].engine, 18);
    EXPECT_EQ(ranked[0].axle, 75);
    for (const RankedPair& pair : ranked)
        EXPECT_LE(pair.speed.in(SpeedUnit::MilePerHour), 45.0L + 1e-15L);
}

TEST(Solver, ACapNoPairMeetsLeavesNothing)
{
    // The slowest pair, 9 / 100 at 6000 on 33 in, makes 6000 x 33 x 9 / (100 x 1056) = 16.875 mph.
    const RequiredRatio required = calc::plan::RequiredRatioForSpeedCap(
        6000, Length{33, LengthUnit::Inch}, Speed{16.8L, SpeedUnit::MilePerHour});
    EXPECT_TRUE(calc::plan::RankSprocketPairs(required, 6000, Length{33, LengthUnit::Inch},
                                              Speed{16.8L, SpeedUnit::MilePerHour}, 10)
                    .empty());
    const std::vector<RankedPair> one = calc::plan::RankSprocketPairs(
        required, 6000, Length{33, LengthUnit::Inch}, Speed{16.875L, SpeedUnit::MilePerHour}, 10);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].engine, 9);
    EXPECT_EQ(one[0].axle, 100);
}

}  // namespace
