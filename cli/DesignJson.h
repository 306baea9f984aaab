#pragma once
// --format json for the window's own commands: the values behind each result as JSON numbers at
// full precision, and under "texts" the very texts the window shows (which the text output
// prints), keyed in snake_case.
//   pitwise gear 15 60 5500 33 34 --format json ->
//     {"engine":15,"axle":60,"rpm":5500,"ratio":4,"speed_mph":42.96875,
//      "speed_kmh":69.151515...,"tire_circumference_in":33,"new_tire_circumference_in":34,
//      "new_ratio":4.1212121...,"texts":{"ratio":"4.000","speed_mph":"42.969",
//      "tire_circumference":"33  ",...,"new_ratio":"4.121"}}
//   pitwise weight 60 60 90 90 --format json ->
//     {"total":300,"front_pct":40,"rear_pct":60,"cross_pct":50,"left_pct":50,
//      "texts":{"total":"300","front_pct":"40",...}}
// The numbers are worked out as the window works out the texts: the new ratio with the tire
// quotient held as a float, the percentages of the sums as they are shown.
#include <cstdint>
#include <map>
#include <string>

#include "calc/GearRatio.h"
#include "calc/Tire.h"
#include "calc/Weight.h"
#include "report/ChartExport.h"

namespace cli {

std::string GearJson(std::int32_t engineTeeth, std::int32_t axleTeeth, std::int32_t rpm,
                     const calc::TireCircumference& tire, const calc::TireCircumference& newTire,
                     const std::map<calc::GearText, std::string>& texts);

std::string WeightJson(std::int32_t leftFront, std::int32_t rightFront, std::int32_t leftRear,
                       std::int32_t rightRear,
                       const std::map<calc::WeightText, std::string>& texts);

// The ratio of every pair by engine teeth (9 to 19) in each row of axle teeth (53 to 100), and,
// with speeds, the speed tables the same way; "texts" holds the report's title, inputs and cells.
std::string ChartJson(const report::ChartReport& chart, const report::ChartInputs& inputs);

}  // namespace cli
