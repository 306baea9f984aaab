#include "calc/plan/CornerShares.h"

#include <cmath>

#include "calc/FloatError.h"

namespace calc::plan {
namespace {

constexpr long double kPercent = 100.0L;

// With the part S and the total T in whole thousandths, tenths = floor((2000 S + T) / (2 T)),
// which judges a half exactly.
long double TenthHalfUp(long double part, long double total)
{
    const long double s = std::round(part * 1000.0L);
    const long double t = std::round(total * 1000.0L);
    return std::floor(Divide(2000.0L * s + t, 2.0L * t)) / 10.0L;
}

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
    return {TenthHalfUp(p.lf, p.total), TenthHalfUp(p.rf, p.total), TenthHalfUp(p.lr, p.total),
            TenthHalfUp(p.rr, p.total)};
}

}  // namespace calc::plan
