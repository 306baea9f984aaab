#pragma once
// Which sprocket pair to fit: every pair of 9 to 19 engine teeth and 53 to 100 axle teeth (528 in
// all), ranked by how near its ratio comes to a required ratio r*.
//
// The required ratio is kept as a quotient, so that pairs an equal distance from it tie exactly
// and the tie rule decides, not the last bit of a rounding:
//   after a session:  r* = (AG / EG) x R2 / R1, the ratio that makes the engine reach R2 where it
//                     reached R1 (a higher ratio pulls more RPM)
//     RequiredRatioForRpm(15, 60, 6000, 6300)       -> 378000 / 90000 = 4.2
//   under a speed cap: r* = R x C_in / (V_mph x 1056), the ratio that gives V at R; only pairs
//                     whose speed at R is at most V qualify
//     RequiredRatioForSpeedCap(6000, 33 in, 45 mph) -> 198000 / 47520 = 4.1666...
//
// Pairs are ranked by |ratio - r*|; ties go to fewer engine teeth, then fewer axle teeth.
//   RankSprocketPairs(4.2, 6300 RPM, 33 in, no cap, 3) ->
//     {15, 63, 4.2,        error  0 %,          46.875 mph}   (63 / 15 = 4.2 exactly)
//     {19, 80, 4.2105...,  error +0.25062656 %}                (|80/19 - 4.2| = 0.01053)
//     {16, 67, 4.1875,     error -0.29761905 %}                (|67/16 - 4.2| = 0.0125)
// The error is (ratio - r*) / r* in percent, signed; the speed is RoadSpeed at the given RPM.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "calc/InputRanges.h"
#include "calc/Units.h"

namespace calc::plan {

inline constexpr InputRange kSolverEngineTeeth = kEngineTeeth;
inline constexpr InputRange kSolverAxleTeeth = kAxleTeeth;
inline constexpr std::size_t kSprocketPairs =
    (kSolverEngineTeeth.highest - kSolverEngineTeeth.lowest + 1)
    * (kSolverAxleTeeth.highest - kSolverAxleTeeth.lowest + 1);
static_assert(kSprocketPairs == 528);

// numerator / denominator, the denominator more than 0.
struct RequiredRatio {
    long double numerator = 4.0L;
    long double denominator = 1.0L;

    long double value() const { return numerator / denominator; }
};

RequiredRatio RequiredRatioForRpm(std::int32_t engineTeeth, std::int32_t axleTeeth,
                                  long double loggedRpm, long double targetRpm);

RequiredRatio RequiredRatioForSpeedCap(long double rpm, Length circumference, Speed cap);

struct RankedPair {
    std::int32_t engine = 0;
    std::int32_t axle = 0;
    long double ratio = 0.0L;
    long double errorPercent = 0.0L;
    Speed speed{0.0L, SpeedUnit::MilePerHour};  // at the RPM the ranking was asked for
};

// The first count pairs of the ranking (all that qualify when fewer do); with a cap, only pairs
// whose road speed at rpm on circumference is at most the cap take part. An empty list when none
// qualifies.
std::vector<RankedPair> RankSprocketPairs(RequiredRatio required, long double rpm,
                                          Length circumference, std::optional<Speed> cap,
                                          std::size_t count);

}  // namespace calc::plan
