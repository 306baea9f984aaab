#include "calc/Chart.h"

#include <algorithm>
#include <cmath>

#include "calc/FloatError.h"
#include "calc/NumberText.h"
#include "calc/ResultTexts.h"

namespace calc {
namespace {

constexpr int kFirstEngineTeeth = 9;  // column 1
constexpr int kFirstAxleTeeth = 53;   // row 1
constexpr int kLastRow = GearChart::kRows - 1;
constexpr int kLastColumn = GearChart::kColumns - 1;

// The search compares against what the user sees, so it reads the rounded texts back.
long double Shown(const GearChart& chart, int column, int row)
{
    return ParseReal(chart.cell(column, row), chart.decimalMark());
}

}  // namespace

GearChart BuildGearChart(char mark)
{
    GearChart chart;
    chart.setDecimalMark(mark);
    for (int row = 1; row <= kLastRow; ++row) {
        chart.setCell(0, row, "     " + FormatInteger(kFirstAxleTeeth - 1 + row));
    }
    for (int column = 1; column <= kLastColumn; ++column) {
        const std::int32_t engineTeeth = kFirstEngineTeeth - 1 + column;
        chart.setCell(column, 0, "      " + FormatInteger(engineTeeth));
        for (int row = 1; row <= kLastRow; ++row) {
            const std::int32_t axleTeeth = kFirstAxleTeeth - 1 + row;
            const long double ratio = Divide(axleTeeth, engineTeeth);
            chart.setCell(column, row, "   " + ChartRatioText(ratio, mark));
        }
    }
    return chart;
}

ChartCell FindNearestRatio(const GearChart& chart, long double target, std::int32_t engineTeeth)
{
    // Outside 9 to 19 teeth there is no such column; the column walk below finds the right one
    // from any column inside the table, so an out-of-range count starts from the nearest edge.
    int column = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{engineTeeth} - (kFirstEngineTeeth - 1), 1, kLastColumn));

    if (target < Shown(chart, kLastColumn, 1))
        return {kLastColumn, 1};
    if (target > Shown(chart, 1, kLastRow))
        return {1, kLastRow};

    while (target > Shown(chart, column, kLastRow))
        --column;
    while (target < Shown(chart, column, 1))
        ++column;

    // best is deliberately a float while d is extended: of two rows at the same shown distance,
    // the later one wins only when rounding that distance to a float made best larger.
    float best = static_cast<float>(std::fabs(Shown(chart, column, 1) - target));
    int row = 1;
    for (int r = 2; r <= kLastRow; ++r) {
        const long double d = std::fabs(Shown(chart, column, r) - target);
        if (d <= best) {
            best = static_cast<float>(d);
            row = r;
        }
    }
    return {column, row};
}

}  // namespace calc
