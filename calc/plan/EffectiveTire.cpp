/*
 * Finds a tire's circumference from a logged speed and RPM, and compares it with a nominal one.
 */
#include "calc/plan/EffectiveTire.h"

#include "calc/FloatError.h"
#include "calc/plan/Rollout.h"

namespace calc::plan {

Length EffectiveCircumference(std::int32_t engineTeeth, std::int32_t axleTeeth, long double rpm,
                              Speed speed)
{
    const long double inchesPerMinute =
        speed.in(SpeedUnit::MilePerHour)*kInchesPerMinutePerMph * axleTeeth;
    return Length{Divide(inchesPerMinute, rpm * engineTeeth), LengthUnit::Inch};
}

long double TireGrowthPercent(Length effective, Length nominal)
{
    // Converting the nominal length first lets an effective value in inches be set against a
    // nominal one in millimetres.
    const long double base = nominal.in(effective.unit());
    return Divide(effective.value() - base, base) * 100.0L;
}

}  // namespace calc::plan
