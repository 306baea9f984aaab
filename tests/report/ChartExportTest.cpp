// The chart's export forms: read back, each holds the grid's own texts cell for cell in its 12 x 49
// layout, under the title and inputs; the marked cell is the one the Chart button selects.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Chart.h"
#include "calc/NumberText.h"
#include "report/ChartExport.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

// The layout counts the headings: row 0 holds the engine teeth and column 0 the axle teeth. Column
// c from 1 to 11 stands for 8 + c engine teeth and row r from 1 to 48 for 52 + r axle teeth, so
// column 7, row 8 is 15 and 60 teeth.
constexpr int kColumns = calc::GearChart::kColumns;
constexpr int kRows = calc::GearChart::kRows;

// Splits on LF and then on tabs, with no unquoting or trimming, so the blanks that pad a cell
// survive for the comparison. A blank line becomes a record of one empty field.
Records ReadTabSeparated(std::string_view text)
{
    Records records;
    // A missing final LF is reported but does not stop the reading; the last line is still split
    // below.
    EXPECT_TRUE(text.ends_with('\n'));
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without the npos case, end + 1 would wrap to 0, nothing would be removed and the loop
        // would not end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::vector<std::string> fields;
        for (;;) {
            const std::size_t tab = line.find('\t');
            fields.emplace_back(line.substr(0, tab));
            // The field is stored before this test, so the text after the last tab counts too,
            // even when empty.
            if (tab == std::string_view::npos)
                break;
            line.remove_prefix(tab + 1);
        }
        records.push_back(std::move(fields));
    }
    return records;
}

// RFC 4180: records end in CR LF, fields are separated by commas, and a quoted field may hold
// commas, CR, LF and doubled quotes.
Records ReadCsv(std::string_view text)
{
    // Strict on purpose: malformed input adds a failure and returns the records completed so far,
    // so a quoting mistake in the export is not read as plausible cells. A blank line gives one
    // empty field, as in the tab reader.
    Records records;
    std::vector<std::string> fields;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        // A quote opens a quoted field only while nothing has been collected. One that follows
        // plain text falls to the last branch and fails there.
        if (text[i] == '"' && field.empty()) {
            for (++i;; ++i) {
                if (i >= text.size()) {
                    ADD_FAILURE() << "unterminated quoted field";
                    return records;
                }
                if (text[i] == '"') {
                    // Two quotes stand for one in the value. The step here and the loop's own step
                    // pass both, while a lone quote closes the field and leaves i just after it.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    field += text[i];
                }
            }
            // The value stays in field; the comma or CR that must come next stores it on the
            // following pass.
            if (i < text.size() && text[i] != ',' && text[i] != '\r') {
                ADD_FAILURE() << "text after a quoted field at " << i;
                return records;
            }
        } else if (text[i] == ',') {
            fields.push_back(std::move(field));
            // A moved-from string has no guaranteed content, and the next field is appended to
            // this one, so it has to be cleared.
            field.clear();
            ++i;
        } else if (text[i] == '\r') {
            // For a CR at the very end, substr gives one character, which differs from CR LF, so
            // this fails without reading past the text.
            if (text.substr(i, 2) != "\r\n") {
                ADD_FAILURE() << "a CR without LF at " << i;
                return records;
            }
            fields.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(fields));
            fields.clear();
            i += 2;
        } else {
            if (text[i] == '\n' || text[i] == '"') {
                ADD_FAILURE() << "a bare LF or quote at " << i;
                return records;
            }
            field += text[i++];
        }
    }
    // CR LF empties both field and fields, so anything left here belongs to a record that was not
    // closed.
    EXPECT_TRUE(field.empty() && fields.empty()) << "the last record does not end in CR LF";
    return records;
}

// The 49 records after the line naming the table.
Records TableIn(const Records& records, std::string_view name)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The record must consist of the name alone; an input line with the same label would have
        // a second field and not match.
        if (records[i] == std::vector<std::string>{std::string(name)}) {
            EXPECT_GE(records.size(), i + 1 + kRows) << name;
            // EXPECT_GE reports a short table but lets the code go on, so this return keeps the
            // iterators below within the records. The caller then fails on the size of the empty
            // result.
            if (records.size() < i + 1 + kRows)
                return {};
            // The heading row comes first, so indices in the result are the chart's own row
            // numbers.
            return Records(records.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                           records.begin() + static_cast<std::ptrdiff_t>(i) + 1 + kRows);
        }
    }
    ADD_FAILURE() << "no table " << name;
    return {};
}

// The size assertions guard the indexing below them. A failed ASSERT leaves this helper but not
// the test that called it. Note the order of indices: records go row first, cell() takes the
// column first.
void ExpectCellForCell(const Records& table, const calc::GearChart& chart)
{
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kRows));
    for (int row = 0; row < kRows; ++row) {
        ASSERT_EQ(table[row].size(), static_cast<std::size_t>(kColumns)) << "row " << row;
        for (int column = 0; column < kColumns; ++column) {
            EXPECT_EQ(table[row][column], chart.cell(column, row))
                << "column " << column << ", row " << row;
        }
    }
}

// Each test with the decimal mark of its parameter.
class ChartExportTest : public testing::TestWithParam<char> {};

// The start-up inputs. The ratio text must use the same decimal mark as the chart it goes with,
// since a text in the other mark is a conversion error. The tire text keeps its two trailing
// blanks, which the forms must not drop.
report::ChartInputs MarkAndSpeeds(char mark = calc::kDefaultDecimalMark)
{
    report::ChartInputs inputs;
    inputs.mark = report::ChartMark{std::string("4") + mark + "000", 15};
    inputs.speeds = report::ChartSpeeds{5500, {"33  ", 0}};
    return inputs;
}

TEST_P(ChartExportTest, TabSeparatedHoldsTheGridCellForCell)
{
    const calc::GearChart chart = calc::BuildGearChart(GetParam());
    const Records records = ReadTabSeparated(
        report::TabSeparated(report::MakeChartReport(chart, MarkAndSpeeds(GetParam()))));
    ExpectCellForCell(TableIn(records, "Gear ratio"), chart);
}

// With a comma as decimal mark the ratios contain the separator itself. Left unquoted, a row of 11
// ratios would read back as 23 fields instead of 12 and fail the size check.
TEST_P(ChartExportTest, CsvHoldsTheGridCellForCell)
{
    const calc::GearChart chart = calc::BuildGearChart(GetParam());
    const Records records =
        ReadCsv(report::Csv(report::MakeChartReport(chart, MarkAndSpeeds(GetParam()))));
    ExpectCellForCell(TableIn(records, "Gear ratio"), chart);
}

TEST_P(ChartExportTest, WithoutInputsOnlyTheTitleAndTheGrid)
{
    const calc::GearChart chart = calc::BuildGearChart(GetParam());
    const report::ChartReport plain = report::MakeChartReport(chart, {});
    EXPECT_EQ(plain.marked, std::nullopt);
    const Records records = ReadCsv(report::Csv(plain));
    // Title, blank line, table name and 49 rows make 52 records, which also shows that no speed
    // table is written without speeds.
    ASSERT_EQ(records.size(), static_cast<std::size_t>(3 + kRows));
    EXPECT_EQ(records[0], std::vector<std::string>{"Pitwise gear chart"});
    EXPECT_EQ(records[1], std::vector<std::string>{""});
    ExpectCellForCell(TableIn(records, "Gear ratio"), chart);
}

// Each text row of a table holds the cells, right-aligned in columns of one width for all rows;
// so read back at the column edges, every row gives the cells with only blanks in front.
TEST_P(ChartExportTest, PlainTextAlignsTheGridsOwnTexts)
{
    const calc::GearChart chart = calc::BuildGearChart(GetParam());
    const std::string text =
        report::PlainText(report::MakeChartReport(chart, MarkAndSpeeds(GetParam())));
    const std::size_t start = text.find("\nGear ratio\n");
    ASSERT_NE(start, std::string::npos);
    std::vector<std::string> lines;
    // 12 is the length of the searched text, two line feeds around ten characters, so this is the
    // start of the heading row.
    std::size_t at = start + 12;
    for (int row = 0; row < kRows; ++row) {
        const std::size_t end = text.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    // Equal lengths hold here although a cell is marked: column 7 has a gap on both sides to take
    // the brackets. A mark in column 11 would make its line one character longer.
    const std::size_t width = lines[0].size();
    for (const std::string& line : lines)
        ASSERT_EQ(line.size(), width) << line;

    // Column edges: where the widest text of each column ends, two characters apart.
    std::size_t edge = 0;
    // With columns eight wide, column c begins at 10 x c: column 7 covers characters 70 to 77, and
    // column 11 ends at 118, the full width. The gaps are not compared, so the brackets there do
    // not disturb the cells.
    for (int column = 0; column < kColumns; ++column) {
        std::size_t widest = 0;
        for (int row = 0; row < kRows; ++row)
            widest = std::max(widest, chart.cell(column, row).size());
        const std::size_t begin = column == 0 ? 0 : edge + 2;
        edge = begin + widest;
        for (int row = 0; row < kRows; ++row) {
            const std::string& cell = chart.cell(column, row);
            const std::string field = lines[row].substr(begin, widest);
            EXPECT_EQ(field, std::string(widest - cell.size(), ' ') + cell)
                << "column " << column << ", row " << row;
        }
    }
    // Nothing may follow the last column, not even blanks.
    EXPECT_EQ(edge, width);
}

// GoogleTest allows no punctuation in these names, so the marks are spelled out.
INSTANTIATE_TEST_SUITE_P(DecimalMarks, ChartExportTest, testing::Values('.', ','),
                         [](const testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

// The title lines, written out by hand from the gear page's labels and texts, with ".".
class ChartTitleTest : public testing::Test {};

TEST_F(ChartTitleTest, TabSeparatedOpensWithTheProgramAndTheInputs)
{
    const std::string text =
        report::TabSeparated(report::MakeChartReport(calc::BuildGearChart(), MarkAndSpeeds()));
    EXPECT_TRUE(
        text.starts_with("Pitwise gear chart\n"
                         "New Ratio\t4.000\n"
                         "Engine Gear\t15\n"
                         "Marked cell\t15 engine teeth, 60 axle teeth: 4.00\n"
                         "RPMs\t5500\n"
                         "Tire Cir.\t33  \n"
                         "\n"
                         "Gear ratio\n"
                         "\t      9\t      10\t      11\t      12\t      13\t      14\t      15"
                         "\t      16\t      17\t      18\t      19\n"
                         "     53\t   5.89\t   5.30\t   4.82\t   4.42\t   4.08\t   3.79\t   3.53"
                         "\t   3.31\t   3.12\t   2.94\t   2.79\n"))
        << text.substr(0, 400);
}

TEST_F(ChartTitleTest, CsvQuotesTheBlanksOfTheTireAndTheCells)
{
    const std::string text =
        report::Csv(report::MakeChartReport(calc::BuildGearChart(), MarkAndSpeeds()));
    EXPECT_TRUE(
        text.starts_with("Pitwise gear chart\r\n"
                         "New Ratio,4.000\r\n"
                         "Engine Gear,15\r\n"
                         "Marked cell,\"15 engine teeth, 60 axle teeth: 4.00\"\r\n"
                         "RPMs,5500\r\n"
                         "Tire Cir.,\"33  \"\r\n"
                         "\r\n"
                         "Gear ratio\r\n"
                         ",\"      9\",\"      10\",\"      11\""))
        << text.substr(0, 400);
}

// Row 8 (60 axle teeth) of the ratio table with the start-up mark at 15 engine teeth: every column
// eight characters wide, two apart, the brackets in the blanks on either side of "   4.00".
TEST_F(ChartTitleTest, PlainTextBracketsTheMarkedCellInEveryTable)
{
    const std::string text =
        report::PlainText(report::MakeChartReport(calc::BuildGearChart(), MarkAndSpeeds()));
    EXPECT_TRUE(
        text.starts_with("Pitwise gear chart\n"
                         "New Ratio: 4.000\n"
                         "Engine Gear: 15\n"
                         "Marked cell: 15 engine teeth, 60 axle teeth: 4.00\n"
                         "RPMs: 5500\n"
                         "Tire Cir.: 33  \n"
                         "\n"
                         "Gear ratio\n"
                         "                 9        10        11        12        13        14"
                         "        15        16        17        18        19\n"))
        << text.substr(0, 400);
    // The brackets replace the blank next to the cell on either side, so the columns after it stay
    // in line with the other rows.
    EXPECT_NE(text.find("\n      60      6.67      6.00      5.45      5.00      4.62      4.29"
                        " [    4.00]     3.75      3.53      3.33      3.16\n"),
              std::string::npos);
    // The speeds of the same pair and its neighbours at 14 and 16 teeth: 5500 x EG / 60 x 33 is
    // 42350, 45375 and 48400 inches a minute; / 1056 gives 40.104, 42.969 and 45.833 mph, and
    // x 0.001524 (1.609344 / 1056) 64.5414, 69.1515 and 73.7616 km/h.
    EXPECT_NE(text.find(" 40.104 [  42.969]   45.833"), std::string::npos);
    // 69.1515 lies half way between two printed values and is expected to go up, to 69.152.
    EXPECT_NE(text.find(" 64.541 [  69.152]   73.762"), std::string::npos);
    // Only one cell a table is marked.
    std::size_t brackets = 0;
    // Counts over the whole text, which works because the title and input lines contain no
    // bracket. The three are the ratio, mph and km/h tables.
    for (std::size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1))
        ++brackets;
    EXPECT_EQ(brackets, 3u);
}

// The closing bracket of a cell in the last column ends its line.
TEST_F(ChartTitleTest, PlainTextBracketsACellOfTheLastColumn)
{
    report::ChartInputs inputs;
    // 2.500 is below the whole grid, so the mark goes to the smallest ratio, 53 / 19 = 2.79 in
    // column 11, although 15 engine teeth are given.
    inputs.mark = report::ChartMark{"2.500", 15};
    const std::string text =
        report::PlainText(report::MakeChartReport(calc::BuildGearChart(), inputs));
    EXPECT_NE(
        text.find("\n      53      5.89      5.30      4.82      4.42      4.08      3.79      3.53"
                  "      3.31      3.12      2.94 [    2.79]\n"),
        std::string::npos);
}

// The marked cell is the Chart button's: calc::FindNearestRatio on the new ratio text and the
// engine teeth. Cells and texts from the chart's own cases, the teeth from its headings.
struct MarkCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* newRatio;
    std::int32_t engineTeeth;
    // Column first, then row, headings counted: {8, 12} is 16 engine and 64 axle teeth.
    calc::ChartCell cell;
    const char* described;
};

// GoogleTest finds this through the namespace of MarkCase and prints the name in place of the
// struct's bytes.
void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.name; }

// ChartTitleTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ChartMarkTest : public ChartTitleTest, public testing::WithParamInterface<MarkCase> {};

TEST_P(ChartMarkTest, MarksTheCellTheChartButtonSelects)
{
    const MarkCase& c = GetParam();
    report::ChartInputs inputs;
    inputs.mark = report::ChartMark{c.newRatio, c.engineTeeth};
    const report::ChartReport chart = report::MakeChartReport(calc::BuildGearChart(), inputs);
    EXPECT_EQ(chart.marked, c.cell);
    // Compares the whole list, so it also checks that no RPM or tire line appears when speeds are
    // not set.
    EXPECT_EQ(chart.inputs,
              (std::vector<report::TitleLine>{{"New Ratio", c.newRatio},
                                              {"Engine Gear", std::to_string(c.engineTeeth)},
                                              {"Marked cell", c.described}}));
}

// The same 4.000 lands in column 7 or 8 depending on the engine teeth. The two midway cases pull
// in opposite directions: 4.035 between 4.00 and 4.07 takes the later row, 5.945 between 5.89 and
// 6.00 the earlier, so a fixed preference for one side would fail one of them. 5.00 also occurs at
// 60 / 12 and 75 / 15, yet 19 teeth must keep column 19.
const MarkCase kMarkCases[] = {
    {"StartUp_4_000_from_15", "4.000", 15, {7, 8}, "15 engine teeth, 60 axle teeth: 4.00"},
    {"Same_ratio_from_16", "4.000", 16, {8, 12}, "16 engine teeth, 64 axle teeth: 4.00"},
    {"NewTire_34_4_121", "4.121", 15, {7, 10}, "15 engine teeth, 62 axle teeth: 4.13"},
    {"Below_smallest_top_right", "2.500", 15, {11, 1}, "19 engine teeth, 53 axle teeth: 2.79"},
    {"Above_largest_bottom_left", "11.500", 15, {1, 48}, "9 engine teeth, 100 axle teeth: 11.10"},
    {"Midway_4_035_later_row", "4.035", 15, {7, 9}, "15 engine teeth, 61 axle teeth: 4.07"},
    {"Midway_5_945_earlier_row", "5.945", 9, {1, 1}, "9 engine teeth, 53 axle teeth: 5.89"},
    {"Stays_in_column_19", "5.000", 19, {11, 43}, "19 engine teeth, 95 axle teeth: 5.00"},
};

INSTANTIATE_TEST_SUITE_P(NewRatios, ChartMarkTest, testing::ValuesIn(kMarkCases),
                         [](const testing::TestParamInfo<MarkCase>& info) {
                             return std::string(info.param.name);
                         });

// The chart is built with the default point, so the comma makes the text unreadable. The error
// must reach the caller instead of giving a report without a mark.
TEST_F(ChartTitleTest, ANewRatioThatIsNotANumberIsAConversionError)
{
    report::ChartInputs inputs;
    inputs.mark = report::ChartMark{"4,000", 15};
    EXPECT_THROW(report::MakeChartReport(calc::BuildGearChart(), inputs), calc::ConversionError);
}

// The forms on a report of the caller's own: RFC 4180 quoting of every character that needs it.
TEST(ChartFormTest, CsvQuotesSeparatorsQuotesLineBreaksAndOuterBlanks)
{
    report::ChartReport chart;
    chart.title = "Pitwise \"club\" chart";
    // One reason for quoting per field: a comma, a line break, a leading blank, a trailing blank.
    // "plain" and "in side" are the counterparts that must stay unquoted, as an inner blank is no
    // reason.
    chart.inputs = {{"a,b", "plain"}, {"line\nbreak", " lead"}, {"trail ", "in side"}};
    EXPECT_EQ(report::Csv(chart),
              "\"Pitwise \"\"club\"\" chart\"\r\n"
              "\"a,b\",plain\r\n"
              "\"line\nbreak\",\" lead\"\r\n"
              "\"trail \",in side\r\n");
    // This form writes the texts as they are, so the line break in a label splits its line: four
    // lines of the report would read back as five records. The round trip below therefore uses the
    // CSV form.
    EXPECT_EQ(report::TabSeparated(chart),
              "Pitwise \"club\" chart\n"
              "a,b\tplain\n"
              "line\nbreak\t lead\n"
              "trail \tin side\n");
    EXPECT_EQ(ReadCsv(report::Csv(chart)), (Records{{"Pitwise \"club\" chart"},
                                                    {"a,b", "plain"},
                                                    {"line\nbreak", " lead"},
                                                    {"trail ", "in side"}}));
}

}  // namespace
