/*
 * Works out how many links a chain needs to run round two sprockets, and whether the sprockets
 * clear each other. Both functions first bring the centre distance into the pitch's unit, so a
 * centre in inches can go with a pitch in millimetres.
 */
#include "calc/plan/Chain.h"

#include <cmath>
#include <numbers>

#include "calc/FloatError.h"

namespace calc::plan {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

long double PitchRadius(std::int32_t teeth, long double pitch)
{
    return Divide(pitch, 2.0L * std::sin(kPi / teeth));
}

}  // namespace

Chain ChainFor(std::int32_t engineTeeth, std::int32_t axleTeeth, Length centre, Length pitch)
{
    const long double p = pitch.value();
    const long double c = centre.in(pitch.unit());
    const long double wrap = (axleTeeth - engineTeeth) / (2.0L * kPi);
    const long double exact =
        Divide(2.0L * c, p) + (engineTeeth + axleTeeth) / 2.0L + wrap * wrap * Divide(p, c);
    // Rounding up comes first, then the step to even: 96.304 becomes 97 and then 98, while an
    // exact 96 stays 96.
    std::int64_t links = static_cast<std::int64_t>(std::ceil(exact));
    if (links % 2 != 0)
        ++links;
    return {exact, links, Length{static_cast<long double>(links) * p, pitch.unit()}};
}

bool SprocketsFit(std::int32_t engineTeeth, std::int32_t axleTeeth, Length centre, Length pitch)
{
    const long double p = pitch.value();
    return centre.in(pitch.unit()) > PitchRadius(engineTeeth, p) + PitchRadius(axleTeeth, p);
}

}  // namespace calc::plan
