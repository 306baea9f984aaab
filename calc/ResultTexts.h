#pragma once
// What each result is called and how it is shown, in one place: the window's fields and their
// accessible names, the command line and the exports all read them here, so a result keeps one
// name and one precision everywhere.
//
// The texts: FormatFixed at the precision and decimals each result is shown with, in the decimal
// mark given (SpeedText(42.96875L, ',') -> "42,969").
//   RatioText(4.0L)            -> "4.000"     (5 significant digits, 3 decimals)
//   ChartRatioText(53.0L / 19) -> "2.79"      (3 significant digits, 2 decimals)
//   SpeedText(42.96875L)       -> "42.969"    (7 significant digits, 3 decimals)
//   InchesText(33.0625L)       -> "33.063"    (5 significant digits, 3 decimals)
//   WholeText(50.5L)           -> "51"        (7 significant digits, no decimals: weights, %)
//
// The names: a result shown with no unit beside its field carries the unit in its name.
#include <string>
#include <string_view>

#include "calc/NumberText.h"

namespace calc {

std::string RatioText(long double ratio, char mark = kDefaultDecimalMark);
std::string ChartRatioText(long double ratio, char mark = kDefaultDecimalMark);
std::string SpeedText(long double speed, char mark = kDefaultDecimalMark);
std::string InchesText(long double inches, char mark = kDefaultDecimalMark);
std::string WholeText(long double value, char mark = kDefaultDecimalMark);

// The units the results are given in.
inline constexpr std::string_view kMilesPerHour = "mph";
inline constexpr std::string_view kKilometresPerHour = "km/h";
inline constexpr std::string_view kInches = "inches";
inline constexpr std::string_view kPercentSign = "%";

// The gear page's inputs and results.
inline constexpr std::string_view kEngineGearName = "Engine Gear";
inline constexpr std::string_view kAxleGearName = "Axle Gear";
inline constexpr std::string_view kRpmName = "RPMs";
inline constexpr std::string_view kRatioName = "Ratio";
inline constexpr std::string_view kSpeedName = "Speed in mph";
inline constexpr std::string_view kTireName = "Tire Cir.";
inline constexpr std::string_view kTireInchesName = "Tire Cir. in inches";
inline constexpr std::string_view kNewTireName = "New Tire Cir.";
inline constexpr std::string_view kNewTireInchesName = "New Tire Cir. in inches";
inline constexpr std::string_view kNewRatioName = "New Ratio";

// The chart's tables.
inline constexpr std::string_view kChartRatioName = "Gear ratio";
inline constexpr std::string_view kChartSpeedName = "Speed in mph";
inline constexpr std::string_view kChartSpeedKmhName = "Speed in km/h";

// The weight page's results.
inline constexpr std::string_view kTotalWeightName = "Total Weight";
inline constexpr std::string_view kFrontName = "Front %";
inline constexpr std::string_view kLeftName = "Left %";
inline constexpr std::string_view kCrossName = "Cross %";
inline constexpr std::string_view kRearName = "Rear %";

}  // namespace calc
