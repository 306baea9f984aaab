#include "calc/ResultTexts.h"

#include "calc/NumberText.h"

namespace calc {

std::string RatioText(long double ratio) { return FormatFixed(ratio, 5, 3); }

std::string ChartRatioText(long double ratio) { return FormatFixed(ratio, 3, 2); }

std::string SpeedText(long double speed) { return FormatFixed(speed, 7, 3); }

std::string InchesText(long double inches) { return FormatFixed(inches, 5, 3); }

std::string WholeText(long double value) { return FormatFixed(value, 7, 0); }

}  // namespace calc
