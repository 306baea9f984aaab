#pragma once
// The gear chart out of the program: tab-separated for the clipboard, CSV for a file, aligned plain
// text for a terminal or a club page. Standard C++ only, like calc; numbers come from calc alone,
// so every text is the window's own, decimal mark included.
//
// A report holds the title, the inputs it was made for, the marked cell and its tables; each form
// writes the same report. Every table is 12 x 49 like the grid, headings in column 0 and row 0, and
// the ratio table is the grid's own cell texts character for character, blanks included. With
// speeds asked for, two more tables follow under the same headings: the road speed of every pair
// in mph and in km/h, each written as the gear page writes its speed.
//
// The marked cell is the one the Chart button selects for the new ratio and engine teeth given
// (calc::FindNearestRatio); no cell text changes for it. Every form names it on a title line
// ("Marked cell: 15 engine teeth, 60 axle teeth: 4.00"), and the plain text also sets it in
// brackets in each table ("4.29 [    4.00]     3.75"), in the blanks between the columns.
//
// Tab-separated (lines end in "\n"):
//   Pitwise gear chart
//   New Ratio<TAB>4.000
//   Engine Gear<TAB>15
//   Marked cell<TAB>15 engine teeth, 60 axle teeth: 4.00
//   <empty line>
//   Gear ratio
//   <TAB>      9<TAB>      10 ...                 (row 0: the corner cell is empty)
//        53<TAB>   5.89<TAB>   5.30 ...           (rows 1 to 48)
//   and, with speeds, the RPMs and Tire Cir. lines among the inputs and after an empty line each
//   "Speed in mph" and "Speed in km/h" with their 49 rows.
// CSV: the same records, lines ending in CR LF (RFC 4180), each field without the grid's aligning
// blanks, so that a spreadsheet reads every number as a number ("5.89", "42.969", "33"). The
// separator is CsvSeparator() of the tables' decimal mark: ";" where it is ",", as spreadsheets
// expect with that mark, "," otherwise (a report without tables takes ","). A field is put in
// double quotes (its quotes doubled) when it holds the separator, a quote, a CR or LF:
//   mark ".":  New Ratio,4.000      Marked cell,"15 engine teeth, 60 axle teeth: 4.00"
//              53,5.89,5.30,...     Tire Cir.,33 1/16
//   mark ",":  New Ratio;4,000      Marked cell;15 engine teeth, 60 axle teeth: 4,00
//              53;5,89;5,30;...
// Plain text: "label: text" for the inputs, then each table with its columns right-aligned and two
// blanks (or a bracket and a blank) between columns; lines end in "\n".
//
// The texts are taken as they come: a tire text "33  " keeps its two blanks, also at the end of a
// line. No text the program makes holds a tab or a line break, so the tab-separated form quotes
// nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/Chart.h"
#include "calc/Tire.h"

namespace report {

// The gear page's new ratio text (eNewRatio) and engine teeth (seEG), which locate the marked cell.
struct ChartMark {
    std::string newRatio = "4.000";
    std::int32_t engineTeeth = 15;
};

// The gear page's RPM and tire circumference, at which the speed tables are worked out, and the
// decimals of the speed texts: 3 as the gear page writes its speed (calc::SpeedText, "42.969"),
// or fewer for a printed chart read from a step away (1: "43.0").
struct ChartSpeeds {
    std::int32_t rpm = 5500;
    calc::TireCircumference tire;
    int decimals = 3;
};

struct ChartInputs {
    std::optional<ChartMark> mark;      // no marked cell without it
    std::optional<ChartSpeeds> speeds;  // the ratio table alone without it
};

// One input the chart was made for, labelled as the window labels it: {"RPMs", "5500"}.
struct TitleLine {
    std::string label;
    std::string text;

    friend bool operator==(const TitleLine&, const TitleLine&) = default;
};

struct ChartTable {
    std::string name;  // "Gear ratio", "Speed in mph", "Speed in km/h"
    calc::GearChart cells;
};

struct ChartReport {
    std::string title;              // "Pitwise gear chart"
    std::vector<TitleLine> inputs;  // New Ratio, Engine Gear, Marked cell; RPMs, Tire Cir.
    std::optional<calc::ChartCell> marked;
    std::vector<ChartTable> tables;  // the ratios, then mph and km/h when speeds were asked for
};

// chart: the chart as calc::BuildGearChart makes it and the grid shows it. The speed of a pair is
// worked out from the teeth its headings name. Throws calc::ConversionError when the new ratio text
// is not a number in the current decimal mark.
ChartReport MakeChartReport(const calc::GearChart& chart, const ChartInputs& inputs);

std::string TabSeparated(const ChartReport& report);
// The CSV field separator beside a decimal mark: ';' for ',', ',' otherwise.
char CsvSeparator(char decimalMark);
std::string Csv(const ChartReport& report);
std::string PlainText(const ChartReport& report);

}  // namespace report
