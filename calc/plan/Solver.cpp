#include "calc/plan/Solver.h"

#include <algorithm>
#include <cmath>

#include "calc/FloatError.h"
#include "calc/plan/Rollout.h"

namespace calc::plan {
namespace {

// |a / e - N / D| x e x D = |a x D - N x e|: with whole RPMs every term is an integer well inside
// the 64 bits of an extended mantissa, so equal distances compare equal.
long double ScaledDistance(const RequiredRatio& required, std::int32_t engine, std::int32_t axle)
{
    return std::fabs(axle * required.denominator - required.numerator * engine);
}

// Compares |a1/e1 - r*| with |a2/e2 - r*| by cross-multiplying out the engine teeth.
bool Nearer(const RequiredRatio& required, const RankedPair& a, const RankedPair& b)
{
    const long double distanceA = ScaledDistance(required, a.engine, a.axle) * b.engine;
    const long double distanceB = ScaledDistance(required, b.engine, b.axle) * a.engine;
    if (distanceA != distanceB)
        return distanceA < distanceB;
    if (a.engine != b.engine)
        return a.engine < b.engine;
    return a.axle < b.axle;
}

}  // namespace

RequiredRatio RequiredRatioForRpm(std::int32_t engineTeeth, std::int32_t axleTeeth,
                                  long double loggedRpm, long double targetRpm)
{
    GearRatio(engineTeeth, axleTeeth);
    Divide(targetRpm, loggedRpm);
    return {axleTeeth * targetRpm, engineTeeth * loggedRpm};
}

RequiredRatio RequiredRatioForSpeedCap(long double rpm, Length circumference, Speed cap)
{
    const long double denominator = cap.in(SpeedUnit::MilePerHour)*kInchesPerMinutePerMph;
    Divide(1.0L, denominator);
    return {rpm * circumference.in(LengthUnit::Inch), denominator};
}

std::vector<RankedPair> RankSprocketPairs(RequiredRatio required, long double rpm,
                                          Length circumference, std::optional<Speed> cap,
                                          std::size_t count)
{
    Divide(1.0L, required.denominator);
    const long double capInchesPerMinute =
        cap ? cap->in(SpeedUnit::MilePerHour)*kInchesPerMinutePerMph : 0.0L;
    const long double tireInches = circumference.in(LengthUnit::Inch);

    // Only the teeth take part in the ranking; the ratio, error and speed, each a checked
    // division, are worked out for the pairs kept.
    std::vector<RankedPair> pairs;
    pairs.reserve(kSprocketPairs);
    for (std::int32_t engine = kSolverEngineTeeth.lowest; engine <= kSolverEngineTeeth.highest;
         ++engine) {
        for (std::int32_t axle = kSolverAxleTeeth.lowest; axle <= kSolverAxleTeeth.highest;
             ++axle) {
            // Speed <= cap as rpm x C x e <= V x 1056 x a, free of the quotient's rounding.
            if (cap && rpm * tireInches * engine > capInchesPerMinute * axle)
                continue;
            RankedPair pair;
            pair.engine = engine;
            pair.axle = axle;
            pairs.push_back(pair);
        }
    }
    const std::size_t kept = std::min(count, pairs.size());
    std::partial_sort(
        pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(kept), pairs.end(),
        [&](const RankedPair& a, const RankedPair& b) { return Nearer(required, a, b); });
    pairs.resize(kept);
    for (RankedPair& pair : pairs) {
        pair.ratio = GearRatio(pair.engine, pair.axle);
        pair.errorPercent =
            Divide((pair.axle * required.denominator - required.numerator * pair.engine) * 100.0L,
                   required.numerator * pair.engine);
        pair.speed = RoadSpeed(pair.engine, pair.axle, rpm, circumference);
    }
    return pairs;
}

}  // namespace calc::plan
