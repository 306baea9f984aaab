/*
 * Checks the gear chart, a grid of texts with axle teeth down column 0, engine teeth along row 0
 * and their quotients between, and the search for the cell nearest a wanted ratio. The search
 * reads the shown texts back as numbers, so its answers depend on the rounding in the cells, and a
 * malformed cell raises an error. All fixtures build on ChartTest, which makes a new chart for
 * each test, so a test may overwrite cells. Tables of named cases drive the parameterised tests;
 * two plain tests sweep the whole grid and try a comma as decimal mark.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc/Chart.h"
#include "calc/NumberText.h"

namespace calc {
// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand in calc
// beside ChartCell.
void PrintTo(const ChartCell& cell, std::ostream* out)
{
    *out << "column " << cell.column << ", row " << cell.row;
}
}  // namespace calc

namespace {

using calc::ChartCell;
using calc::GearChart;

class ChartTest : public testing::Test {
protected:
    // Built once the mark is pinned.
    void SetUp() override { chart = calc::BuildGearChart(); }

    GearChart chart;
};

// Column is engine teeth less 8 and row is axle teeth less 52, so 60 over 15 is column 7, row 8.
struct CellCase {
    const char* name;
    int column;
    int row;
    const char* text;
};

void PrintTo(const CellCase& c, std::ostream* out) { *out << c.name; }

// ChartTest is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ChartCellTest : public ChartTest, public testing::WithParamInterface<CellCase> {};

TEST_P(ChartCellTest, HoldsItsText)
{
    const CellCase& c = GetParam();
    EXPECT_EQ(chart.cell(c.column, c.row), c.text);
}

// Headings: five blanks before the axle teeth, six before the engine teeth; ratios: three blanks,
// then the quotient to three significant digits.
const CellCase kCellCases[] = {
    {"Corner_empty", 0, 0, ""},
    {"RowHeading_53", 0, 1, "     53"},
    {"RowHeading_60", 0, 8, "     60"},
    {"RowHeading_100", 0, 48, "     100"},
    {"ColumnHeading_9", 1, 0, "      9"},
    {"ColumnHeading_15", 7, 0, "      15"},
    {"ColumnHeading_19", 11, 0, "      19"},
    {"Smallest_53_over_19", 11, 1, "   2.79"},
    {"Largest_100_over_9", 1, 48, "   11.10"},
    {"Exact_60_over_15", 7, 8, "   4.00"},
    {"RoundsUp_61_over_15", 7, 9, "   4.07"},
    {"Exact_54_over_9", 1, 2, "   6.00"},
    {"RoundsUp_53_over_9", 1, 1, "   5.89"},
    {"RoundsUp_60_over_9", 1, 8, "   6.67"},
    {"TenOrMore_95_over_9", 1, 43, "   10.60"},
    {"TenOrMore_exact_100_over_10", 2, 48, "   10.00"},
    {"RoundsDown_53_over_16", 8, 1, "   3.31"},
    {"HalfAwayFromZero_58_over_16", 8, 6, "   3.63"},
    {"Exact_95_over_19", 11, 43, "   5.00"},
    {"RoundsDown_100_over_19", 11, 48, "   5.26"},
};

INSTANTIATE_TEST_SUITE_P(Cells, ChartCellTest, testing::ValuesIn(kCellCases),
                         [](const testing::TestParamInfo<CellCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // its table and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(ChartTest, EveryCellHasItsFormAndValue)
{
    for (int row = 1; row < GearChart::kRows; ++row) {
        EXPECT_EQ(chart.cell(0, row), "     " + std::to_string(52 + row));
    }
    for (int column = 1; column < GearChart::kColumns; ++column) {
        EXPECT_EQ(chart.cell(column, 0), "      " + std::to_string(8 + column));
        for (int row = 1; row < GearChart::kRows; ++row) {
            const std::string& text = chart.cell(column, row);
            SCOPED_TRACE("column " + std::to_string(column) + ", row " + std::to_string(row) + ": "
                         + text);
            // A fatal check, because the lines below index text[3] and size() - 3, which would run
            // outside a shorter text.
            ASSERT_GE(text.size(), 7u);
            EXPECT_EQ(text.substr(0, 3), "   ");
            EXPECT_NE(text[3], ' ');
            // d.dd below 10, dd.d0 from 10 up: three significant digits either way.
            const long double exact = static_cast<long double>(52 + row) / (8 + column);
            const long double shown = calc::ParseReal(text);
            // Three blanks and d.dd make 7 characters, three blanks and dd.d0 make 8. The border
            // is 9.995 because two decimals would round it up to 10.00.
            EXPECT_EQ(text.size(), exact < 9.995L ? 7u : 8u);
            EXPECT_EQ(text[text.size() - 3], '.');
            // Halves round up, so a shown 3.38 for 3.375 is half a step away (plus the binary
            // error of 3.38 itself).
            const long double halfStep = (exact < 9.995L ? 0.005L : 0.05L) + 1e-12L;
            EXPECT_LE(shown - exact, halfStep);
            // The lower bound is strict by a hair, so that a half must go up: 58/16 = 3.625 may be
            // shown as 3.63, half a step above, but 3.62, half a step below, fails.
            EXPECT_GT(shown - exact, -halfStep + 2e-12L);
            if (exact >= 9.995L) {
                EXPECT_EQ(text.back(), '0');
            }
            // Ratios grow downwards and shrink to the right.
            if (row > 1) {
                // Row 1 is skipped because the cell above it is a heading, which would parse as a
                // tooth count.
                EXPECT_GE(shown, calc::ParseReal(chart.cell(column, row - 1)));
            }
            if (column > 1) {
                EXPECT_LE(shown, calc::ParseReal(chart.cell(column - 1, row)));
            }
        }
    }
}

TEST_F(ChartTest, CellsUseTheDecimalMark)
{
    const GearChart comma = calc::BuildGearChart(',');
    EXPECT_EQ(comma.cell(7, 8), "   4,00");
    EXPECT_EQ(comma.cell(1, 48), "   11,10");
    EXPECT_EQ(comma.cell(0, 1), "     53");
    // No mark is passed to the search, yet it must read the comma cells. 60/15 is found at column
    // 7, row 8, just as with a point.
    EXPECT_EQ(calc::FindNearestRatio(comma, 4.0L, 15), (ChartCell{7, 8}));
    EXPECT_EQ(calc::FindNearestRatio(comma, 8.0L, 19), (ChartCell{4, 44}));
}

// engineTeeth picks the column where the search starts; it does not limit the answer to that
// column.
struct SearchCase {
    const char* name;
    long double target;
    std::int32_t engineTeeth;
    ChartCell found;
};

void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class ChartSearchTest : public ChartTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(ChartSearchTest, FindsTheNearestShownRatio)
{
    const SearchCase& c = GetParam();
    EXPECT_EQ(calc::FindNearestRatio(chart, c.target, c.engineTeeth), c.found);
}

// The start decides between equal ratios: 4.00 is 60/15 from 15 teeth but 64/16 from 16. Targets
// outside the chart go to its smallest or largest cell from any start listed here. From 0 teeth
// the walk passes columns 1 to 5, whose smallest ratio is 53/13 = 4.08, and finds 56/14 in column
// 6.
const SearchCase kSearchCases[] = {
    {"Initial_4_000_from_15", 4.000L, 15, {7, 8}},
    {"Same_4_000_from_16", 4.000L, 16, {8, 12}},
    {"BelowSmallest_2_789", 2.789L, 15, {11, 1}},
    {"BelowSmallest_2_0_from_9", 2.0L, 9, {11, 1}},
    {"EqualToSmallest_2_79_from_9", 2.79L, 9, {11, 1}},
    {"AboveLargest_11_111", 11.111L, 15, {1, 48}},
    {"AboveLargest_12_0_from_19", 12.0L, 19, {1, 48}},
    {"EqualToLargest_11_10_from_19", 11.10L, 19, {1, 48}},
    // Halfway between 4.00 and 4.07: 0.035 as a float is above 0.035, so the later row wins.
    {"Tie_4_035_from_15", 4.035L, 15, {7, 9}},
    // Halfway between 5.89 and 6.00: 0.055 as a float is below 0.055, so the earlier row stays.
    {"Tie_5_945_from_9", 5.945L, 9, {1, 1}},
    {"Column11_5_000_from_19", 5.000L, 19, {11, 43}},
    // 8.00 is past the last row of columns 11 to 5; column 4 (12 teeth) has it at 96 teeth.
    {"WalksLeft_8_0_from_19", 8.0L, 19, {4, 44}},
    // 3.00 is before the first row of columns 1 to 9; column 10 (18 teeth) has it at 54 teeth.
    {"WalksRight_3_0_from_9", 3.0L, 9, {10, 2}},
    {"Nearest_4_05_from_15", 4.05L, 15, {7, 9}},
    {"Nearest_4_02_from_15", 4.02L, 15, {7, 8}},
    // No column belongs to these counts; the walk starts at the nearest edge of the table.
    {"EngineTeeth_0_starts_left", 4.0L, 0, {6, 4}},
    {"EngineTeeth_100_starts_right", 4.0L, 100, {11, 24}},
};

INSTANTIATE_TEST_SUITE_P(Targets, ChartSearchTest, testing::ValuesIn(kSearchCases),
                         [](const testing::TestParamInfo<SearchCase>& info) {
                             return std::string(info.param.name);
                         });

struct BadCellCase {
    const char* name;
    int column;
    int row;
    const char* text;
    const char* message;
};

void PrintTo(const BadCellCase& c, std::ostream* out) { *out << c.name; }

class ChartBadCellTest : public ChartTest, public testing::WithParamInterface<BadCellCase> {};

TEST_P(ChartBadCellTest, RaisesConversionError)
{
    const BadCellCase& c = GetParam();
    // This changes only the current test's chart, and has to come before the search that should
    // trip over it.
    chart.setCell(c.column, c.row, c.text);
    try {
        calc::FindNearestRatio(chart, 4.0L, 15);
        // FAIL returns from the test without throwing, so the handler below sees only errors from
        // the search.
        FAIL() << "no error";
    } catch (const calc::ConversionError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
}

// Each bad cell is one that a search for 4.0 from 15 teeth has to read: the chart's two extremes,
// the last row of column 7, and a row in that column. Row 20 lies beyond the exact match at row 8,
// so the scan must not stop there. The message quotes the cell with its leading blanks.
const BadCellCase kBadCellCases[] = {
    {"SmallestCell_comma", 11, 1, "   2,79", "'   2,79' is not a valid floating point value"},
    {"LargestCell_empty", 1, 48, "", "'' is not a valid floating point value"},
    {"ColumnLastRow", 7, 48, "   6.67x", "'   6.67x' is not a valid floating point value"},
    {"RowScan", 7, 20, "   ?", "'   ?' is not a valid floating point value"},
};

INSTANTIATE_TEST_SUITE_P(BadCells, ChartBadCellTest, testing::ValuesIn(kBadCellCases),
                         [](const testing::TestParamInfo<BadCellCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
