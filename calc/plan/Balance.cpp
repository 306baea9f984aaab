/*
 * Computes weight shares, ballast placement and cross weight changes from four corner weights.
 * Masses are brought to the left front corner's unit before they are added, and resulting masses
 * carry that unit. The share and placement functions start from SumsOf and divide through Divide,
 * which throws on a zero divisor instead of letting an infinity through.
 */
#include "calc/plan/Balance.h"

#include <cmath>

#include "calc/FloatError.h"

namespace calc::plan {
namespace {

constexpr long double kPercent = 100.0L;

long double InUnitOf(Mass mass, const CornerWeights& corners)
{
    return mass.in(corners.leftFront.unit());
}

struct Sums {
    long double front = 0.0L;
    long double rear = 0.0L;
    long double left = 0.0L;
    long double right = 0.0L;
    long double cross = 0.0L;
    long double otherDiagonal = 0.0L;
    long double total = 0.0L;
};

Sums SumsOf(const CornerWeights& corners)
{
    const long double lf = corners.leftFront.value();
    const long double rf = InUnitOf(corners.rightFront, corners);
    const long double lr = InUnitOf(corners.leftRear, corners);
    const long double rr = InUnitOf(corners.rightRear, corners);
    return {lf + rf, lr + rr, lf + lr, rf + rr, rf + lr, lf + rr, lf + rf + lr + rr};
}

}  // namespace

// With the part S and the total T in whole thousandths, tenths = floor((2000 S + T) / (2 T))
// exactly.
long double ShareToATenth(long double part, long double total)
{
    // Whole thousandths keep noise in the last bits from tipping a tie. Adding T before dividing
    // by 2T adds one half, so floor rounds halves up: 1 of 16 is 6.25 %, (2000000 + 16000) / 32000
    // = 63, shown as 6.3.
    const long double s = std::round(part * 1000.0L);
    const long double t = std::round(total * 1000.0L);
    return std::floor(Divide(2000.0L * s + t, 2.0L * t)) / 10.0L;
}

Shares ExactShares(const CornerWeights& corners)
{
    const Sums sums = SumsOf(corners);
    const auto share = [&](long double part) { return Divide(part, sums.total) * kPercent; };
    return {share(sums.front), share(sums.rear),  share(sums.left),
            share(sums.right), share(sums.cross), share(sums.otherDiagonal)};
}

Shares ShownShares(const CornerWeights& corners)
{
    // Rear and right are derived from the rounded front and left, so each shown pair adds up to
    // 100; the two diagonals are rounded independently.
    const Sums sums = SumsOf(corners);
    const long double front = ShareToATenth(sums.front, sums.total);
    const long double left = ShareToATenth(sums.left, sums.total);
    // 100 - front in tenths, so that 100.0 - 6.3 is 93.7 and not 93.69999...
    const auto rest = [](long double shown) {
        return (1000.0L - std::round(shown * 10.0L)) / 10.0L;
    };
    return {front,
            rest(front),
            left,
            rest(left),
            ShareToATenth(sums.cross, sums.total),
            ShareToATenth(sums.otherDiagonal, sums.total)};
}

Mass BallastNeeded(const CornerWeights& corners, Mass minimum, Mass fuelAllowance)
{
    const MassUnit unit = corners.leftFront.unit();
    const long double needed = minimum.in(unit) + fuelAllowance.in(unit)-corners.total().value();
    // Corners already at or above the required weight need no ballast, not a negative amount.
    return Mass{needed > 0.0L ? needed : 0.0L, unit};
}

BallastPlacement PlaceBallast(const CornerWeights& corners, Mass ballast,
                              const ShareTargets& targets)
{
    const Sums sums = SumsOf(corners);
    const long double b = InUnitOf(ballast, corners);
    // The quotient is dropped; the call makes zero ballast throw even when neither target is set
    // and nothing later divides by b.
    Divide(1.0L, b);
    const long double withBallast = sums.total + b;
    const auto fraction = [&](std::optional<long double> percent, long double sum) {
        // Without a target the ballast is split like the present weight, which leaves the share as
        // it is.
        if (!percent)
            return Divide(sum, sums.total);
        // Solves (sum + x * b) / (total + b) = percent / 100 for x. With front 120 of 300, ballast
        // 100 and a 45 % target: 0.45 * 400 - 120 = 60, so x = 0.6.
        return Divide(*percent / kPercent * withBallast - sum, b);
    };
    // From none of the ballast on this side to all of it: 120 of 300 with 100 added can reach 30 %
    // to 55 %.
    const auto range = [&](long double sum) {
        return ShareRange{Divide(sum, withBallast) * kPercent,
                          Divide(sum + b, withBallast) * kPercent};
    };

    BallastPlacement placement;
    placement.ballast = Mass{b, corners.leftFront.unit()};
    placement.frontFraction = fraction(targets.frontPercent, sums.front);
    placement.leftFraction = fraction(targets.leftPercent, sums.left);
    const auto within = [](long double f) { return f >= 0.0L && f <= 1.0L; };
    // A fraction outside 0 to 1 is not clamped; the placement is still filled in, so callers must
    // check this flag before using it.
    placement.reachable = within(placement.frontFraction) && within(placement.leftFraction);
    placement.frontRange = range(sums.front);
    placement.leftRange = range(sums.left);

    const long double f = placement.frontFraction;
    const long double l = placement.leftFraction;
    const MassUnit unit = corners.leftFront.unit();
    // The four factors add up to 1, so exactly b is distributed: f = 0.6, l = 0.5 and b = 100 add
    // 30, 30, 20 and 20.
    placement.withBallast = {
        Mass{corners.leftFront.value() + f * l * b, unit},
        Mass{InUnitOf(corners.rightFront, corners) + f * (1.0L - l) * b, unit},
        Mass{InUnitOf(corners.leftRear, corners) + (1.0L - f) * l * b, unit},
        Mass{InUnitOf(corners.rightRear, corners) + (1.0L - f) * (1.0L - l) * b, unit},
    };
    return placement;
}

BallastPosition PositionOf(const BallastPlacement& placement, long double wheelbase,
                           long double track)
{
    // By the lever rule these are distances from the rear axle and from the right wheels.
    return {placement.frontFraction * wheelbase, placement.leftFraction * track};
}

Mass CrossChange(const CornerWeights& corners, long double crossPercent)
{
    const Sums sums = SumsOf(corners);
    // Called only to throw on a zero total, since the formula below does not divide by it.
    Divide(1.0L, sums.total);
    // Positive when the cross diagonal must gain weight at an unchanged total: 150 of 300 with a
    // 52 % target gives 156 - 150 = 6.
    return Mass{crossPercent / kPercent * sums.total - sums.cross, corners.leftFront.unit()};
}

}  // namespace calc::plan
