/*
 * Turns a gear chart into a report, and the report into text. MakeChartReport does the
 * calculating: it finds the marked cell, collects the input lines and fills the tables with
 * finished texts. The writers take that report as const and format it, the two delimited forms
 * through WriteDelimited and the plain text through WriteAligned. The tables share the same
 * headings, so one marked column and row stands for the same sprocket pair in each of them.
 */
#include "report/ChartExport.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "calc/GearRatio.h"
#include "calc/NumberText.h"
#include "calc/ResultTexts.h"

namespace report {
namespace {

constexpr int kColumns = calc::GearChart::kColumns;
constexpr int kRows = calc::GearChart::kRows;

// Strips blanks alone, not tabs or line breaks. The result is a view into the caller's text and
// must not outlive it.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    // An empty or all-blank text ends here, because substr would throw when given npos as its
    // start.
    if (first == std::string_view::npos)
        return {};
    // For "    4.00" first is 4 and the last non-blank is at 7, so 7 - 4 + 1 = 4 characters
    // remain.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A table with the chart's headings and no cells yet.
calc::GearChart WithHeadings(const calc::GearChart& chart)
{
    calc::GearChart table;
    table.setDecimalMark(chart.decimalMark());
    // Row 0 includes the corner cell, so the loop for column 0 below can start at row 1.
    for (int column = 0; column < kColumns; ++column)
        table.setCell(column, 0, chart.cell(column, 0));
    for (int row = 1; row < kRows; ++row)
        table.setCell(0, row, chart.cell(0, row));
    return table;
}

// The marked cell named by its headings, as a sprocket pair: "15 engine teeth, 60 axle
// teeth: 4.00".
std::string DescribeCell(const calc::GearChart& chart, calc::ChartCell cell)
{
    std::string text(Trimmed(chart.cell(cell.column, 0)));
    text += " engine teeth, ";
    text += Trimmed(chart.cell(0, cell.row));
    text += " axle teeth: ";
    text += Trimmed(chart.cell(cell.column, cell.row));
    return text;
}

// Compares the position alone and not the table, so the mark shows at the same place in every
// table. Without a marked cell the answer is false everywhere.
bool IsMarked(const ChartReport& report, int column, int row)
{
    return report.marked && report.marked->column == column && report.marked->row == row;
}

// Two characters between columns: blanks, or the brackets of the marked cell, which thus leave the
// columns aligned and the cell's own text whole. The search never marks a heading, so column 0
// needs no room for a bracket before it.
std::string GapBefore(const ChartReport& report, int column, int row)
{
    // One gap serves both its neighbours. With column 3 marked, the gap before column 3 is " ["
    // and the gap before column 4 is "] ".
    std::string gap(2, ' ');
    if (IsMarked(report, column - 1, row))
        gap[0] = ']';
    if (IsMarked(report, column, row))
        gap[1] = '[';
    return gap;
}

// RFC 4180 allows quotes around any field; they are needed for the separator, quotes and line
// breaks, and used for outer blanks too because spreadsheets trim those from bare fields.
std::string CsvField(std::string_view text)
{
    // An empty field stays bare. The test for empty must come before front() and back(), which are
    // undefined on an empty view.
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos
                       || (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        // A quote inside the field is written twice, so a"b becomes "a""b" once the outer quotes
        // are on.
        if (c == '"')
            field += '"';
        field += c;
    }
    field += '"';
    return field;
}

// The tab-separated and CSV forms differ only in the separator, the quoting and the line end.
struct Delimited {
    char separator;
    std::string_view lineEnd;
    std::string (*field)(std::string_view);
};

// Has the signature of CsvField, so that either can serve as Delimited::field.
std::string BareField(std::string_view text) { return std::string(text); }

std::string WriteDelimited(const ChartReport& report, const Delimited& form)
{
    std::string out;
    // The separator goes before every field but the first, so no line ends in one. An empty list
    // writes the line end alone, which makes the empty line before each table.
    const auto line = [&](std::initializer_list<std::string_view> fields) {
        bool first = true;
        for (const std::string_view text : fields) {
            if (!first)
                out += form.separator;
            out += form.field(text);
            first = false;
        }
        out += form.lineEnd;
    };
    line({report.title});
    for (const TitleLine& input : report.inputs)
        line({input.label, input.text});
    for (const ChartTable& table : report.tables) {
        line({});
        line({table.name});
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                if (column > 0)
                    out += form.separator;
                out += form.field(table.cells.cell(column, row));
            }
            out += form.lineEnd;
        }
    }
    return out;
}

void WriteAligned(const ChartReport& report, const ChartTable& table, std::string& out)
{
    // Each column is as wide as its longest text in this table, heading included. The padding
    // below relies on that: the subtraction is unsigned and would wrap if a text were longer than
    // its width.
    std::array<std::size_t, kColumns> widths{};
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            widths[column] = std::max(widths[column], table.cells.cell(column, row).size());
        }
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (column > 0)
                out += GapBefore(report, column, row);
            const std::string& text = table.cells.cell(column, row);
            out.append(widths[column] - text.size(), ' ');
            out += text;
        }
        // A marked cell in the last column has no gap after it to hold the closing bracket, so the
        // bracket is added here.
        if (IsMarked(report, kColumns - 1, row))
            out += ']';
        out += '\n';
    }
}

}  // namespace

// The order in which inputs and tables are pushed is the order in which every form writes them.
ChartReport MakeChartReport(const calc::GearChart& chart, const ChartInputs& inputs)
{
    ChartReport report;
    report.title = "Pitwise gear chart";

    if (inputs.mark) {
        // The new ratio is parsed with the chart's own decimal mark, so text and chart must use
        // the same one.
        const calc::ChartCell cell = calc::FindNearestRatio(
            chart, calc::ParseReal(inputs.mark->newRatio, chart.decimalMark()),
            inputs.mark->engineTeeth);
        report.marked = cell;
        report.inputs.push_back({"New Ratio", inputs.mark->newRatio});
        report.inputs.push_back(
            {std::string(calc::kEngineGearName), calc::FormatInteger(inputs.mark->engineTeeth)});
        report.inputs.push_back({"Marked cell", DescribeCell(chart, cell)});
    }

    // The chart is copied with its cell texts untouched, marked cell included.
    report.tables.push_back({std::string(calc::kChartRatioName), chart});

    if (inputs.speeds) {
        const ChartSpeeds& speeds = *inputs.speeds;
        report.inputs.push_back({std::string(calc::kRpmName), calc::FormatInteger(speeds.rpm)});
        report.inputs.push_back({std::string(calc::kTireName), speeds.tire.text});

        const float tireInches = calc::TireValue(speeds.tire);
        ChartTable mph{std::string(calc::kChartSpeedName), WithHeadings(chart)};
        ChartTable kmh{std::string(calc::kChartSpeedKmhName), WithHeadings(chart)};
        for (int column = 1; column < kColumns; ++column) {
            // The teeth are read back from the heading texts, so each speed belongs to the pair
            // its headings name. Both loops start at 1 because row 0 and column 0 hold those
            // headings.
            const std::int32_t engineTeeth = calc::ParseInteger(chart.cell(column, 0));
            for (int row = 1; row < kRows; ++row) {
                const std::int32_t axleTeeth = calc::ParseInteger(chart.cell(0, row));
                const long double speed =
                    calc::RoadSpeed(engineTeeth, axleTeeth, speeds.rpm, tireInches);
                // Both texts come from the same unrounded speed. Converting the finished mph text
                // instead would carry its rounding into km/h.
                mph.cells.setCell(column, row, calc::SpeedText(speed, chart.decimalMark()));
                kmh.cells.setCell(
                    column, row,
                    calc::SpeedText(calc::KilometresPerHour(speed), chart.decimalMark()));
            }
        }
        report.tables.push_back(std::move(mph));
        report.tables.push_back(std::move(kmh));
    }
    return report;
}

std::string TabSeparated(const ChartReport& report)
{
    return WriteDelimited(report, {'\t', "\n", BareField});
}

std::string Csv(const ChartReport& report)
{
    return WriteDelimited(report, {',', "\r\n", CsvField});
}

std::string PlainText(const ChartReport& report)
{
    std::string out = report.title + '\n';
    for (const TitleLine& input : report.inputs)
        out += input.label + ": " + input.text + '\n';
    for (const ChartTable& table : report.tables) {
        out += '\n';
        out += table.name + '\n';
        WriteAligned(report, table, out);
    }
    return out;
}

}  // namespace report
