#pragma once
// Each corner's own share of the total weight, in percent, as the top view of the kart shows it
// beside each wheel. The shown share is to a tenth, rounded half up from the exact share with the
// corners counted to a thousandth of their unit, as the axle and side shares are.
//   LF 55, RF 65, LR 85, RR 95 (total 300):
//     ExactCornerShares -> 18.333..., 21.666..., 28.333..., 31.666...
//     ShownCornerShares -> 18.3, 21.7, 28.3, 31.7
//   LF 1, RF 0.5, LR 7, RR 7.5 (total 16): 6.25 -> 6.3, 3.125 -> 3.1, 43.75 -> 43.8, 46.875 -> 46.9
// Throws FloatingPointError for a total of 0.
#include "calc/plan/Balance.h"

namespace calc::plan {

struct CornerShares {
    long double leftFront = 0.0L;
    long double rightFront = 0.0L;
    long double leftRear = 0.0L;
    long double rightRear = 0.0L;
};

CornerShares ExactCornerShares(const CornerWeights& corners);
CornerShares ShownCornerShares(const CornerWeights& corners);

}  // namespace calc::plan
