#pragma once
// The gear page's arithmetic: ratio, road speed and the ratio after a tire change. Each operation
// hands its texts to the caller's sink one at a time, in a fixed order, so that an error part-way
// leaves the texts already produced in place. The texts are written with the decimal mark given.
//   EG 15, AG 60, RPM 5500, tires "33  ":  Ratio "4.000", Speed "42.969",
//   TireCircumference "33.000", NewTireCircumference "33.000", NewRatio "4.000"
#include <cstdint>
#include <functional>
#include <string>

#include "calc/ResultTexts.h"
#include "calc/Tire.h"

namespace calc {

enum class GearText { Ratio, Speed, TireCircumference, NewTireCircumference, NewRatio };
using GearSink = std::function<void(GearText field, const std::string& text)>;

// Produces Ratio, Speed, TireCircumference, then the two texts of NewTireRecalculate.
void GearRecalculate(std::int32_t engineTeeth, std::int32_t axleTeeth, std::int32_t rpm,
                     const TireCircumference& tire, const TireCircumference& newTire,
                     const GearSink& sink, char mark = kDefaultDecimalMark);

// Produces NewTireCircumference, then NewRatio.
void NewTireRecalculate(std::int32_t engineTeeth, std::int32_t axleTeeth,
                        const TireCircumference& tire, const TireCircumference& newTire,
                        const GearSink& sink, char mark = kDefaultDecimalMark);

// The road speed in miles per hour, worked out exactly as for the Speed text of GearRecalculate:
// RPM / (AG / EG) x TC / 1056 from the exact quotient, one extended operation at a time.
//   RoadSpeed(15, 60, 5500, 33.0f)  -> 42.96875
// Throws FloatingPointError for no engine teeth or no axle teeth.
long double RoadSpeed(std::int32_t engineTeeth, std::int32_t axleTeeth, std::int32_t rpm,
                      float tireInches);

// A speed in miles per hour as kilometres per hour, at 1.609344 km to the mile, in extended
// precision.
//   KilometresPerHour(42.96875L)  -> 69.1515, to within the rounding of the last bit
long double KilometresPerHour(long double milesPerHour);

}  // namespace calc
