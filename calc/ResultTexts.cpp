/*
 * Each result text is one FormatFixed call with its own fixed pair of significant digits and
 * decimals, so callers choose only the number and the decimal mark.
 */
#include "calc/ResultTexts.h"

#include "calc/NumberText.h"

namespace calc {

std::string RatioText(long double ratio, char mark) { return FormatFixed(ratio, 5, 3, mark); }

std::string ChartRatioText(long double ratio, char mark) { return FormatFixed(ratio, 3, 2, mark); }

std::string SpeedText(long double speed, char mark) { return FormatFixed(speed, 7, 3, mark); }

std::string InchesText(long double inches, char mark) { return FormatFixed(inches, 5, 3, mark); }

std::string WholeText(long double value, char mark) { return FormatFixed(value, 7, 0, mark); }

}  // namespace calc
