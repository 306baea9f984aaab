/*
 * Computes gear ratio, rollout and road speed from tooth counts, and a circumference from a
 * diameter. Rollout and RoadSpeed call GearRatio only for its checks and drop the result.
 */
#include "calc/plan/Rollout.h"

#include <numbers>

#include "calc/FloatError.h"

namespace calc::plan {

long double GearRatio(std::int32_t engineTeeth, std::int32_t axleTeeth)
{
    // Zero axle teeth would otherwise give a ratio of 0 without an error, so a division by zero is
    // made on purpose to throw.
    if (axleTeeth == 0)
        return Divide(1.0L, 0.0L);
    return Divide(axleTeeth, engineTeeth);
}

Length Rollout(std::int32_t engineTeeth, std::int32_t axleTeeth, Length circumference)
{
    // C x EG / AG rather than C / (AG / EG): one rounding fewer, and exact for whole millimetres.
    GearRatio(engineTeeth, axleTeeth);
    // Without the call above, zero engine teeth would give a rollout of 0 instead of throwing.
    return Length{Divide(circumference.value() * engineTeeth, axleTeeth), circumference.unit()};
}

Speed RoadSpeed(std::int32_t engineTeeth, std::int32_t axleTeeth, long double rpm,
                Length circumference)
{
    GearRatio(engineTeeth, axleTeeth);
    const long double inchesPerMinute = rpm * circumference.in(LengthUnit::Inch)*engineTeeth;
    return Speed{Divide(inchesPerMinute, axleTeeth * kInchesPerMinutePerMph),
                 SpeedUnit::MilePerHour};
}

Length CircumferenceOfDiameter(Length diameter)
{
    return Length{std::numbers::pi_v<long double> * diameter.value(), diameter.unit()};
}

}  // namespace calc::plan
