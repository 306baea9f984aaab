#pragma once
// Gearing as the distance the kart covers: the ratio of a sprocket pair, the rollout (distance per
// engine revolution), the road speed at an engine speed, and a circumference from a diameter.
// Throughout, ratio = axle teeth / engine teeth and speed in mph = RPM x C_in / (ratio x 1056),
// 1056 being the inches per minute in one mile per hour.
//   GearRatio(15, 60)                        -> 4
//   GearRatio(17, 64)                        -> 3.76470588235294117647...
//   Rollout(15, 60, 33 in)                   -> 8.25 in           (33 / 4)
//   Rollout(17, 64, 838 mm)                  -> 222.59375 mm      (838 x 17 / 64; 8.76353346... in)
//   RoadSpeed(15, 60, 5500, 33 in)           -> 42.96875 mph      (5500 x 33 / (4 x 1056))
//   RoadSpeed(17, 64, 6000, 838 mm)          -> 49.79280377594846... mph
//   CircumferenceOfDiameter(10.5 in)         -> 32.98672286269282... in   (pi x 10.5)
// Throws FloatingPointError for no engine teeth or no axle teeth.
#include <cstdint>

#include "calc/Units.h"

namespace calc::plan {

inline constexpr long double kInchesPerMinutePerMph = 1056.0L;

long double GearRatio(std::int32_t engineTeeth, std::int32_t axleTeeth);

// The distance per engine revolution, in the circumference's unit.
Length Rollout(std::int32_t engineTeeth, std::int32_t axleTeeth, Length circumference);

// The road speed in mph.
Speed RoadSpeed(std::int32_t engineTeeth, std::int32_t axleTeeth, long double rpm,
                Length circumference);

// pi x diameter, in the diameter's unit.
Length CircumferenceOfDiameter(Length diameter);

}  // namespace calc::plan
