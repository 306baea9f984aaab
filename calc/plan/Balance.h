#pragma once
// Corner weights, the shares they make, and ballast: how much a class minimum needs and where to
// bolt it for a wanted front and left share. All four corners are in one unit; every Mass here is
// in the unit of the left front corner.
//
// Shares, in percent of the total: front LF + RF, rear LR + RR, left LF + LR, right RF + RR, cross
// RF + LR and the other diagonal LF + RR.
//   LF 55, RF 65, LR 85, RR 95 (total 300):
//     ExactShares -> front 40, rear 60, left 46.666..., right 53.333..., cross 50, LF+RR 50
//     ShownShares -> front 40.0, rear 60.0, left 46.7, right 53.3, cross 50.0, LF+RR 50.0
// The shown shares are to a tenth, each rounded half up from the exact share (the corners counted
// to a thousandth of their unit, so that a half is judged exactly), save rear and right, which are
// 100 minus the shown front and left so that each of those pairs adds to 100.0:
//   LF 1, RF 0, LR 7, RR 8 (total 16): front 6.25 -> 6.3, rear 93.7, cross 43.75 -> 43.8,
//     LF+RR 56.25 -> 56.3
//
// Ballast b = minimum + fuel allowance - total, where that is more than 0:
//   BallastNeeded(LF 55 .. RR 95, minimum 320, fuel 0)  -> 20
// Placing b so that the kart with ballast has front share P_f and left share P_l (W the total):
//   f = (P_f / 100 x (W + b) - (LF + RF)) / b, the fraction of b on the front axle
//   l = (P_l / 100 x (W + b) - (LF + LR)) / b, the fraction of b on the left
//   PlaceBallast(LF 55 .. RR 95, b 20, front 42, left 49) -> f 0.72, l 0.84, reachable
//     LF + 12.096, RF + 2.304, LR + 4.704, RR + 0.896   (f l b, f (1 - l) b, (1 - f) l b, ...)
//   PlaceBallast(LF 55 .. RR 95, b 20, front 45)         -> f 1.2, not reachable; the front share
//     can be 37.5 % (all of b on the rear axle) to 43.75 % (all on the front)
// A share not asked for stays as it is: its fraction is the kart's own share (f = front / W).
// Where: f x wheelbase forward of the rear axle, l x track from the right-side wheels:
//   PositionOf(f 0.72, l 0.84, wheelbase 1050, track 1100) -> 756 forward, 924 from the right
// The cross change is the weight to bring onto the RF-LR diagonal, after the ballast, for a cross
// share P_c: P_c / 100 x (W + b) - (RF' + LR'):
//   CrossChange(the corners with ballast above, 50)      -> 160 - 157.008 = 2.992
// Throws FloatingPointError for a total of 0, and PlaceBallast for no ballast.
#include <cstdint>
#include <optional>

#include "calc/Units.h"

namespace calc::plan {

// The command line's limit on a corner, in the corner's unit: four digits and a tenth.
inline constexpr long double kHighestCornerWeight = 9999.9L;

struct CornerWeights {
    Mass leftFront{0.0L, MassUnit::Pound};
    Mass rightFront{0.0L, MassUnit::Pound};
    Mass leftRear{0.0L, MassUnit::Pound};
    Mass rightRear{0.0L, MassUnit::Pound};

    Mass total() const { return leftFront + rightFront + leftRear + rightRear; }
};

// A part's share of the total in percent to a tenth, rounded half up, with both counted to a
// thousandth of their unit so that a half is judged exactly; the shown shares here and beside each
// corner are made by it. Throws FloatingPointError for a total of 0.
//   ShareToATenth(1, 16) -> 6.3 (6.25)     ShareToATenth(140, 300) -> 46.7 (46.666...)
//   ShareToATenth(0.5, 16) -> 3.1 (3.125)
long double ShareToATenth(long double part, long double total);

// Percentages of the total.
struct Shares {
    long double front = 0.0L;
    long double rear = 0.0L;
    long double left = 0.0L;
    long double right = 0.0L;
    long double cross = 0.0L;               // RF + LR
    long double leftFrontRightRear = 0.0L;  // the other diagonal
};

Shares ExactShares(const CornerWeights& corners);
Shares ShownShares(const CornerWeights& corners);

// Never less than 0.
Mass BallastNeeded(const CornerWeights& corners, Mass minimum, Mass fuelAllowance);

struct ShareTargets {
    std::optional<long double> frontPercent;
    std::optional<long double> leftPercent;
};

// Percent from lowest to highest.
struct ShareRange {
    long double lowest = 0.0L;
    long double highest = 0.0L;
};

struct BallastPlacement {
    Mass ballast{0.0L, MassUnit::Pound};
    long double frontFraction = 0.0L;
    long double leftFraction = 0.0L;
    bool reachable = true;      // both fractions from 0 to 1
    ShareRange frontRange;      // the front shares b can give
    ShareRange leftRange;       // the left shares b can give
    CornerWeights withBallast;  // b as a point load at f, l on a rigid frame
};

BallastPlacement PlaceBallast(const CornerWeights& corners, Mass ballast,
                              const ShareTargets& targets);

// Plain numbers in whatever length unit the wheelbase and track are given.
struct BallastPosition {
    long double forwardOfRearAxle = 0.0L;
    long double fromRightWheels = 0.0L;
};

BallastPosition PositionOf(const BallastPlacement& placement, long double wheelbase,
                           long double track);

// Positive: weight to bring onto RF and LR; negative: to take off them.
Mass CrossChange(const CornerWeights& corners, long double crossPercent);

}  // namespace calc::plan
