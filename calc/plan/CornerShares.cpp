/*
 * Turns the four corner weights into percentages of their sum, either exact or rounded to a tenth.
 * Both functions take their numbers from PartsOf, which brings the corners into one unit before
 * adding them.
 */
#include "calc/plan/CornerShares.h"

#include "calc/FloatError.h"

namespace calc::plan {
namespace {

constexpr long double kPercent = 100.0L;

struct Parts {
    long double lf, rf, lr, rr, total;
};

Parts PartsOf(const CornerWeights& corners)
{
    const MassUnit unit = corners.leftFront.unit();
    const long double lf = corners.leftFront.value();
    const long double rf = corners.rightFront.in(unit);
    const long double lr = corners.leftRear.in(unit);
    const long double rr = corners.rightRear.in(unit);
    return {lf, rf, lr, rr, lf + rf + lr + rr};
}

}  // namespace

CornerShares ExactCornerShares(const CornerWeights& corners)
{
    const Parts p = PartsOf(corners);
    const auto share = [&](long double part) { return Divide(part, p.total) * kPercent; };
    return {share(p.lf), share(p.rf), share(p.lr), share(p.rr)};
}

CornerShares ShownCornerShares(const CornerWeights& corners)
{
    const Parts p = PartsOf(corners);
    // Each share is rounded on its own, so the four need not add to 100: weights 1, 1, 1 and 0
    // show 33.3 three times, 99.9 in all.
    return {ShareToATenth(p.lf, p.total), ShareToATenth(p.rf, p.total),
            ShareToATenth(p.lr, p.total), ShareToATenth(p.rr, p.total)};
}

}  // namespace calc::plan
