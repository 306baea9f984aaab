#pragma once
// The gear chart: the shown ratio of every engine sprocket (9 to 19 teeth, columns 1 to 11) against
// every axle sprocket (53 to 100 teeth, rows 1 to 48), with headings in column 0 and row 0, and the
// search for the cell nearest a wanted ratio. The search reads the shown, rounded texts.
//   cell(1, 0) == "      9"    cell(0, 1) == "     53"    cell(7, 8) == "   4.00"
//   FindNearestRatio(chart, 4.0, 15) -> column 7, row 8
#include <array>
#include <cstdint>
#include <string>

#include "calc/NumberText.h"

namespace calc {

class GearChart {
public:
    static constexpr int kColumns = 12;
    static constexpr int kRows = 49;

    const std::string& cell(int column, int row) const { return cells_[index(column, row)]; }
    void setCell(int column, int row, std::string text)
    {
        cells_[index(column, row)] = std::move(text);
    }

    // The decimal mark the ratio cells are written in, and read back with.
    char decimalMark() const { return decimalMark_; }
    void setDecimalMark(char mark) { decimalMark_ = mark; }

private:
    static constexpr int index(int column, int row) { return row * kColumns + column; }
    std::array<std::string, kColumns * kRows> cells_{};
    char decimalMark_ = kDefaultDecimalMark;
};

struct ChartCell {
    int column = 1;
    int row = 1;

    friend bool operator==(const ChartCell&, const ChartCell&) = default;
};

// Every heading and every shown ratio, written in the decimal mark given; column 0, row 0 is empty.
GearChart BuildGearChart(char mark = kDefaultDecimalMark);

// The cell whose shown ratio is nearest target, searched from the column of engineTeeth.
// Throws ConversionError when a text it reads is not a number.
ChartCell FindNearestRatio(const GearChart& chart, long double target, std::int32_t engineTeeth);

}  // namespace calc
