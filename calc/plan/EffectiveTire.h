#pragma once
// The tire's real rolling circumference, backed out of a logged road speed: at speed, a tire grows
// and the kart covers more ground per axle turn than its cold circumference says.
//   C_in = V_mph x 1056 x (AG / EG) / RPM
//   EffectiveCircumference(15, 60, 6000, 45 mph)  -> 31.68 in      (45 x 1056 x 4 / 6000)
//   EffectiveCircumference(15, 60, 5500, 42.96875 mph) -> 33 in
//   TireGrowthPercent(31.68 in, 31 in)            -> 2.19354838709677... (0.68 / 31 x 100)
// Throws FloatingPointError for no engine teeth, no RPM, or a nominal circumference of 0.
#include <cstdint>

#include "calc/Units.h"

namespace calc::plan {

// In inches.
Length EffectiveCircumference(std::int32_t engineTeeth, std::int32_t axleTeeth, long double rpm,
                              Speed speed);

// How much longer the effective circumference is than the nominal one, in percent of the nominal;
// negative when shorter.
long double TireGrowthPercent(Length effective, Length nominal);

}  // namespace calc::plan
