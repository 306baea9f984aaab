// The command line in the test's own process: the worked examples of the gear and weight pages
// give the window's texts, every kind of bad argument gives exit status 2 with its message and no
// results, and the arguments meant for the window are left to it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Chart.h"
#include "calc/NumberText.h"
#include "cli/CommandLine.h"
#include "report/ChartExport.h"

namespace {

// What one run leaves behind. An empty status means that the arguments were not for the command
// line, which is different from status 0, a run that succeeded.
struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// Runs the command line on two fresh string streams, so results and messages can be told apart and
// no run sees the text of another. The regional mark is a parameter, which keeps the tests
// independent of the machine's own settings.
Outcome RunWith(const std::vector<std::string_view>& args, char regional)
{
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = cli::Run(args, regional, out, err);
    return {status, out.str(), err.str()};
}

// Holds no state; it is the common base that lets the plain tests and the parameterised suites
// below share one fixture type.
class CommandLineTest : public testing::Test {};

// The arguments are views of string literals, which live as long as the program, so a case can be
// copied freely. The expected output is the whole text, line ends included.
struct ResultCase {
    const char* name;
    std::vector<std::string_view> args;
    char regional;
    const char* out;
};

// Shows a case by its name in GoogleTest's messages in place of its raw bytes.
void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

class CommandLineResultTest : public CommandLineTest,
                              public testing::WithParamInterface<ResultCase> {};

TEST_P(CommandLineResultTest, PrintsTheWindowsTextsOnePerLine)
{
    const ResultCase& c = GetParam();
    const Outcome outcome = RunWith(c.args, c.regional);
    // Comparing the optional with 0 also fails when it is empty, so a command wrongly left to the
    // window cannot pass as a success.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, c.out);
    // A successful run must write nothing to the error stream, not even a note.
    EXPECT_EQ(outcome.err, "");
}

// The gear page's texts for the start-up inputs, EG 15, AG 60, RPM 5500, both tires 33 inches.
constexpr const char* kStartUpGear =
    "Ratio: 4.000\n"
    "Speed in mph: 42.969\n"
    "Tire Cir.: 33  \n"
    "Tire Cir. in inches: 33.000\n"
    "New Tire Cir.: 33  \n"
    "New Tire Cir. in inches: 33.000\n"
    "New Ratio: 4.000\n";

// Only the new tire differs from the start-up inputs, so the ratio and the speed stay as they
// were: 5500 x 15/60 x 33 / 1056 = 42.96875. The new ratio is 4 x 34 / 33 = 4.1212...
constexpr const char* kNewTire34 =
    "Ratio: 4.000\n"
    "Speed in mph: 42.969\n"
    "Tire Cir.: 33  \n"
    "Tire Cir. in inches: 33.000\n"
    "New Tire Cir.: 34  \n"
    "New Tire Cir. in inches: 34.000\n"
    "New Ratio: 4.121\n";

// The highest inputs for speed: 53 / 19 = 2.7894... and 50000 x 19/53 x 99.9375 / 1056 = 1696.338.
// The tire in inches is 99.9375, shown with three decimals as 99.938. The new tire is left out in
// these cases, so it equals the tire and the ratio does not change.
constexpr const char* kFastest =
    "Ratio: 2.789\n"
    "Speed in mph: 1696.338\n"
    "Tire Cir.: 99 15/16\n"
    "Tire Cir. in inches: 99.938\n"
    "New Tire Cir.: 99 15/16\n"
    "New Tire Cir. in inches: 99.938\n"
    "New Ratio: 2.789\n";

// 5500 x 15/60 x 33.0625 / 1056 = 43.0501...; the new ratio 4 x 33 / 33.0625 = 3.9924...
constexpr const char* kTire33_1_16 =
    "Ratio: 4.000\n"
    "Speed in mph: 43.050\n"
    "Tire Cir.: 33 1/16\n"
    "Tire Cir. in inches: 33.063\n"
    "New Tire Cir.: 33  \n"
    "New Tire Cir. in inches: 33.000\n"
    "New Ratio: 3.992\n";

// 5500 x 15/60 x 33.5 / 1056 = 43.6197...; 4 x 33 / 33.5 = 3.9402...
constexpr const char* kTire33_1_2 =
    "Ratio: 4.000\n"
    "Speed in mph: 43.620\n"
    "Tire Cir.: 33 1/2\n"
    "Tire Cir. in inches: 33.500\n"
    "New Tire Cir.: 33  \n"
    "New Tire Cir. in inches: 33.000\n"
    "New Ratio: 3.940\n";

// The numbers of kNewTire34 with a comma. The two tire field texts have no decimal mark and stay
// as they are.
constexpr const char* kNewTire34Comma =
    "Ratio: 4,000\n"
    "Speed in mph: 42,969\n"
    "Tire Cir.: 33  \n"
    "Tire Cir. in inches: 33,000\n"
    "New Tire Cir.: 34  \n"
    "New Tire Cir. in inches: 34,000\n"
    "New Ratio: 4,121\n";

// The gear rows reach both ends of each range, such as EG 9 and 19 or RPM 1000 and 50000; the
// error table holds the values just outside. In the slowest row 1000 x 9/100 x 10 / 1056 = 0.852.
// With "/" as the mark, "33/5" is read as 33.5, yet the tire field still shows "33 1/2". Under a
// comma both "33,0" and "34.0" are read. The last row asks for help although 99 is no valid EG;
// its text is kept as a plain pointer, so it must end in a null character and outlive the table.
const ResultCase kResultCases[] = {
    {"Gear_StartUp", {"gear", "15", "60", "5500", "33", "33"}, '.', kStartUpGear},
    {"Gear_NewTire_left_out_is_the_tire", {"gear", "15", "60", "5500", "33"}, '.', kStartUpGear},
    {"Gear_NewTire_34", {"gear", "15", "60", "5500", "33", "34"}, '.', kNewTire34},
    {"Gear_Fastest_field_text", {"gear", "19", "53", "50000", "99 15/16"}, '.', kFastest},
    {"Gear_Fastest_decimal", {"gear", "19", "53", "50000", "99.9375"}, '.', kFastest},
    {"Gear_Slowest",
     {"gear", "9", "100", "1000", "10"},
     '.',
     "Ratio: 11.111\n"
     "Speed in mph: 0.852\n"
     "Tire Cir.: 10  \n"
     "Tire Cir. in inches: 10.000\n"
     "New Tire Cir.: 10  \n"
     "New Tire Cir. in inches: 10.000\n"
     "New Ratio: 11.111\n"},
    // Every way of writing one tire gives the field's own text.
    {"Tire_field_text_whole_with_blanks",
     {"gear", "15", "60", "5500", "33  ", "33"},
     '.',
     kStartUpGear},
    {"Tire_decimal_with_zeros", {"gear", "15", "60", "5500", "33.0000", "033"}, '.', kStartUpGear},
    {"Tire_33_1_16_decimal", {"gear", "15", "60", "5500", "33.0625", "33"}, '.', kTire33_1_16},
    {"Tire_33_1_16_field_text", {"gear", "15", "60", "5500", "33 1/16", "33"}, '.', kTire33_1_16},
    {"Tire_33_1_16_regional_comma_point",
     {"gear", "15", "60", "5500", "33.0625", "33", "--decimal-mark", "."},
     ',',
     kTire33_1_16},
    {"Tire_33_1_2_short_decimal", {"gear", "15", "60", "5500", "33.5", "33"}, '.', kTire33_1_2},
    {"Tire_33_1_2_field_text", {"gear", "15", "60", "5500", "33 1/2", "33"}, '.', kTire33_1_2},
    {"Tire_33_1_2_decimal_mark",
     {"gear", "--decimal-mark", "/", "15", "60", "5500", "33/5", "33"},
     '.',
     "Ratio: 4/000\n"
     "Speed in mph: 43/620\n"
     "Tire Cir.: 33 1/2\n"
     "Tire Cir. in inches: 33/500\n"
     "New Tire Cir.: 33  \n"
     "New Tire Cir. in inches: 33/000\n"
     "New Ratio: 3/940\n"},
    // The regional mark, and --decimal-mark over it in either direction.
    {"Regional_comma", {"gear", "15", "60", "5500", "33", "34"}, ',', kNewTire34Comma},
    {"Regional_comma_decimal_tire",
     {"gear", "15", "60", "5500", "33,0", "34.0"},
     ',',
     kNewTire34Comma},
    {"DecimalMark_comma_over_point",
     {"--decimal-mark", ",", "gear", "15", "60", "5500", "33", "34"},
     '.',
     kNewTire34Comma},
    {"DecimalMark_point_over_comma",
     {"gear", "15", "60", "5500", "33", "34", "--decimal-mark", "."},
     ',',
     kNewTire34},
    // The weight page: total, then front, rear, cross and left.
    {"Weight_StartUp",
     {"weight", "60", "60", "90", "90"},
     '.',
     "Total Weight: 300\nFront %: 40\nRear %: 60\nCross %: 50\nLeft %: 50\n"},
    {"Weight_200_197_of_397",
     {"weight", "100", "100", "100", "97"},
     '.',
     "Total Weight: 397\nFront %: 50\nRear %: 50\nCross %: 50\nLeft %: 50\n"},
    {"Weight_all_lowest",
     {"weight", "1", "1", "1", "1"},
     ',',
     "Total Weight: 4\nFront %: 50\nRear %: 50\nCross %: 50\nLeft %: 50\n"},
    {"Weight_all_highest",
     {"weight", "999", "999", "999", "999"},
     '.',
     "Total Weight: 3996\nFront %: 50\nRear %: 50\nCross %: 50\nLeft %: 50\n"},
    // 10 + 30 of 100 front; 40 + 20 rear; cross 40 + 30; left 10 + 40.
    {"Weight_corners_told_apart",
     {"weight", "10", "30", "40", "20"},
     '.',
     "Total Weight: 100\nFront %: 40\nRear %: 60\nCross %: 70\nLeft %: 50\n"},
    {"Weight_leading_zeros",
     {"weight", "060", "60", "090", "90"},
     '.',
     "Total Weight: 300\nFront %: 40\nRear %: 60\nCross %: 50\nLeft %: 50\n"},
    {"Version", {"--version"}, '.', "pitwise " PITWISE_VERSION "\n"},
    {"Help_before_anything_else", {"gear", "--help", "99"}, '.', cli::HelpText().data()},
};

// The case's name becomes the end of the test's name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, CommandLineResultTest, testing::ValuesIn(kResultCases),
                         [](const testing::TestParamInfo<ResultCase>& info) {
                             return std::string(info.param.name);
                         });

// Compares the output with the function's own text and then with a fixed beginning, so an empty
// help text would not pass by matching itself.
TEST_F(CommandLineTest, HelpIsTheHelpText)
{
    const Outcome outcome = RunWith({"--help"}, '.');
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, cli::HelpText());
    EXPECT_TRUE(outcome.out.starts_with("Usage:\n  pitwise "));
    EXPECT_EQ(outcome.err, "");
}

// The chart is the report of the grid the window builds, in the form asked for.
TEST_F(CommandLineTest, ChartIsThePlainTextOfTheGrid)
{
    const Outcome outcome = RunWith({"chart"}, '.');
    EXPECT_EQ(outcome.status, 0);
    // The empty inputs stand for a chart without speeds, as no --speed was given.
    EXPECT_EQ(outcome.out, report::PlainText(report::MakeChartReport(calc::BuildGearChart(), {})));
    // This check and the next compare with fixed text, which would catch a mistake that the chart
    // builder and the command share and the comparison above cannot see.
    EXPECT_TRUE(outcome.out.starts_with("Pitwise gear chart\n\nGear ratio\n"));
    // The row for 60 teeth, divided by 9 to 15: 60 / 9 = 6.67, 60 / 11 = 5.45, 60 / 15 = 4.00. The
    // newline in front ties the 60 to the start of a row.
    EXPECT_NE(
        outcome.out.find(
            "\n      60      6.67      6.00      5.45      5.00      4.62      4.29      4.00"),
        std::string::npos);
}

// The comma is both the decimal mark and the separator of the CSV fields, so a number with
// decimals has to stand in quotes, as "69,152" does.
TEST_F(CommandLineTest, ChartWithSpeedsAsCsvInTheRegionalMark)
{
    // The mark comes from the regional setting alone, as no --decimal-mark is given; the chart has
    // to take it over like the other commands.
    const Outcome outcome = RunWith({"chart", "--format", "csv", "--speed", "5500", "33"}, ',');
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    report::ChartInputs inputs;
    // The tire is given here as its field text with two blanks at the end, the form the argument
    // "33" must have been turned into for the reports to match.
    inputs.speeds = report::ChartSpeeds{5500, {"33  ", 0}};
    // The expected grid is built with the same comma; with another mark the numbers in the two
    // texts would differ.
    EXPECT_EQ(outcome.out, report::Csv(report::MakeChartReport(calc::BuildGearChart(','), inputs)));
    EXPECT_TRUE(outcome.out.starts_with(
        "Pitwise gear chart\r\nRPMs,5500\r\nTire Cir.,\"33  \"\r\n\r\nGear ratio\r\n"));
    // Row 60 of the km/h table: 15 teeth at 5500 RPM on 33 inches is 69.1515 km/h.
    EXPECT_NE(outcome.out.find(",\"69,152\","), std::string::npos);
}

// Checks two things in one comparison: leaving --format out means text, and the field text "10
// 1/2" and the decimal "10.5" name the same tire.
TEST_F(CommandLineTest, ChartFormatTextIsTheDefault)
{
    EXPECT_EQ(RunWith({"chart", "--format", "text", "--speed", "1000", "10 1/2"}, '.').out,
              RunWith({"chart", "--speed", "1000", "10.5"}, '.').out);
}

// A run's decimal mark is that run's alone: the next run, with ".", writes "." whatever came
// before, a run that failed included.
TEST_F(CommandLineTest, ADecimalMarkStaysWithItsRun)
{
    // Runs the start-up gear with a point and looks at the first line only: a mark left over from
    // an earlier run would turn "4.000" into "4,000" or "4;000".
    const auto nextRunWritesADot = [] {
        return RunWith({"gear", "15", "60", "5500", "33"}, '.').out.starts_with("Ratio: 4.000\n");
    };
    // A run that takes its mark from the regional setting.
    RunWith({"gear", "15", "60", "5500", "33"}, ',');
    EXPECT_TRUE(nextRunWritesADot());
    // A run with two marks, the regional comma and the option's semicolon over it; neither may
    // remain.
    RunWith({"gear", "15", "60", "5500", "33", "--decimal-mark", ";"}, ',');
    EXPECT_TRUE(nextRunWritesADot());
    // This run fails: 3.3 inches is below 10, and 3.3 x 16 = 52.8 is no whole number of
    // sixteenths. Its mark must be given up on the way out of an error as well.
    RunWith({"gear", "15", "60", "5500", "3.3"}, ',');
    EXPECT_TRUE(nextRunWritesADot());
}

// Status 1 is kept apart from status 2: the arguments are right, but the results cannot be
// delivered.
TEST_F(CommandLineTest, AnOutputThatCannotBeWrittenIsStatus1)
{
    std::ostringstream out;
    // A stream with badbit set refuses all writing, as a full disk or a closed pipe might. RunWith
    // makes its own working streams, so this test calls cli::Run directly.
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    const std::vector<std::string_view> args = {"weight", "60", "60", "90", "90"};
    EXPECT_EQ(cli::Run(args, '.', out, err), 1);
    // The message goes to the error stream, which still works and is the one place left to report
    // the failure.
    EXPECT_EQ(err.str(), "pitwise: the results could not be written\n");
}

// No arguments, or the window's own options first: the window starts, with nothing written.
class CommandLineWindowTest : public CommandLineTest,
                              public testing::WithParamInterface<std::vector<std::string_view>> {};

// An empty status tells the caller to go on and start the window. Both streams must stay empty,
// since the command line has no say in such a start.
TEST_P(CommandLineWindowTest, LeavesTheArgumentsToTheWindow)
{
    const Outcome outcome = RunWith(GetParam(), '.');
    EXPECT_EQ(outcome.status, std::nullopt);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
}

// The options are ones Qt programs take. The first argument decides: "gear" after "-platform xcb"
// is not taken for the command. "-style" appears with its value joined and as a separate argument,
// because both forms are in use. No name generator is given, so GoogleTest numbers these cases
// from 0.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineWindowTest,
                         testing::Values(std::vector<std::string_view>{},
                                         std::vector<std::string_view>{"-platform", "offscreen"},
                                         std::vector<std::string_view>{"-platform", "xcb", "gear"},
                                         std::vector<std::string_view>{"-style=fusion"},
                                         std::vector<std::string_view>{"-style", "fusion"},
                                         std::vector<std::string_view>{"-reverse"},
                                         std::vector<std::string_view>{"-qwindowgeometry",
                                                                       "462x341+0+0"},
                                         std::vector<std::string_view>{"-stylesheet=club.qss"}));

// The message leaves out the "pitwise: " in front and the newline at the end, which the test adds
// for each case.
struct ErrorCase {
    const char* name;
    std::vector<std::string_view> args;
    const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

class CommandLineErrorTest : public CommandLineTest,
                             public testing::WithParamInterface<ErrorCase> {};

// Runs each case with a point as the regional mark, so a row that needs another mark has to ask
// for it with --decimal-mark.
TEST_P(CommandLineErrorTest, Status2WithItsMessageAndNoResults)
{
    const ErrorCase& c = GetParam();
    const Outcome outcome = RunWith(c.args, '.');
    EXPECT_EQ(outcome.status, 2);
    // No part of the results may appear before the error, so the arguments must all be checked
    // before anything is written.
    EXPECT_EQ(outcome.out, "");
    // Compares the whole error text, so a second message or a missing newline fails the case.
    EXPECT_EQ(outcome.err, std::string("pitwise: ") + c.message + "\n");
}

// Numbers are refused for their form even when their value would fit: "$3C" is 60 in hexadecimal
// and "55E2" is 5500. A tire has two different messages: 9.9375 is 159 whole sixteenths but too
// small, so it gets the range message, while 33.1 x 16 = 529.6 gets the one about sixteenths. "33
// " with one blank is refused, though the field's own "33  " with two is accepted. "33 2/16" is
// refused because the field would show 1/8. A count of one reads "1 argument", other counts
// "arguments".
const ErrorCase kErrorCases[] = {
    // Wrong count.
    {"Gear_no_arguments", {"gear"}, "gear takes EG AG RPM TIRE [NEWTIRE], not 0 arguments"},
    {"Gear_three",
     {"gear", "15", "60", "5500"},
     "gear takes EG AG RPM TIRE [NEWTIRE], not 3 arguments"},
    {"Gear_six",
     {"gear", "15", "60", "5500", "33", "33", "33"},
     "gear takes EG AG RPM TIRE [NEWTIRE], not 6 arguments"},
    {"Weight_one", {"weight", "60"}, "weight takes LF RF LR RR, not 1 argument"},
    {"Weight_three", {"weight", "60", "60", "90"}, "weight takes LF RF LR RR, not 3 arguments"},
    {"Weight_five",
     {"weight", "60", "60", "90", "90", "1"},
     "weight takes LF RF LR RR, not 5 arguments"},
    {"Chart_an_argument",
     {"chart", "5500"},
     "chart takes only --speed RPM TIRE and --format csv|text, not '5500'"},
    // Out of range, at both ends of each spin edit.
    {"EG_8", {"gear", "8", "60", "5500", "33"}, "EG must be a whole number from 9 to 19, not '8'"},
    {"EG_20",
     {"gear", "20", "60", "5500", "33"},
     "EG must be a whole number from 9 to 19, not '20'"},
    {"AG_52",
     {"gear", "15", "52", "5500", "33"},
     "AG must be a whole number from 53 to 100, not '52'"},
    {"AG_101",
     {"gear", "15", "101", "5500", "33"},
     "AG must be a whole number from 53 to 100, not '101'"},
    {"RPM_999",
     {"gear", "15", "60", "999", "33"},
     "RPM must be a whole number from 1000 to 50000, not '999'"},
    {"RPM_50001",
     {"gear", "15", "60", "50001", "33"},
     "RPM must be a whole number from 1000 to 50000, not '50001'"},
    {"LF_0", {"weight", "0", "60", "90", "90"}, "LF must be a whole number from 1 to 999, not '0'"},
    {"RF_1000",
     {"weight", "60", "1000", "90", "90"},
     "RF must be a whole number from 1 to 999, not '1000'"},
    {"LR_negative",
     {"weight", "60", "60", "-5", "90"},
     "LR must be a whole number from 1 to 999, not '-5'"},
    {"RR_beyond_64_bits",
     {"weight", "60", "60", "90", "99999999999999999999"},
     "RR must be a whole number from 1 to 999, not '99999999999999999999'"},
    // Not a number, or not a decimal integer.
    {"EG_word",
     {"gear", "fifteen", "60", "5500", "33"},
     "EG must be a whole number from 9 to 19, not 'fifteen'"},
    {"EG_decimal",
     {"gear", "15.0", "60", "5500", "33"},
     "EG must be a whole number from 9 to 19, not '15.0'"},
    {"EG_empty",
     {"gear", "", "60", "5500", "33"},
     "EG must be a whole number from 9 to 19, not ''"},
    {"AG_leading_blank",
     {"gear", "15", " 60", "5500", "33"},
     "AG must be a whole number from 53 to 100, not ' 60'"},
    {"AG_plus",
     {"gear", "15", "+60", "5500", "33"},
     "AG must be a whole number from 53 to 100, not '+60'"},
    {"AG_hexadecimal",
     {"gear", "15", "$3C", "5500", "33"},
     "AG must be a whole number from 53 to 100, not '$3C'"},
    {"RPM_exponent",
     {"gear", "15", "60", "55E2", "33"},
     "RPM must be a whole number from 1000 to 50000, not '55E2'"},
    {"LF_trailing_blank",
     {"weight", "60 ", "60", "90", "90"},
     "LF must be a whole number from 1 to 999, not '60 '"},
    // Tires: out of the fields' range, or not a whole number of sixteenths in either form.
    {"Tire_below_10",
     {"gear", "15", "60", "5500", "9.9375"},
     "TIRE must be from 10 to 99 15/16 inches, not '9.9375'"},
    {"Tire_field_text_below_10",
     {"gear", "15", "60", "5500", "9 15/16"},
     "TIRE must be from 10 to 99 15/16 inches, not '9 15/16'"},
    {"Tire_100",
     {"gear", "15", "60", "5500", "100"},
     "TIRE must be from 10 to 99 15/16 inches, not '100'"},
    {"NewTire_field_text_100",
     {"gear", "15", "60", "5500", "33", "100  "},
     "NEWTIRE must be from 10 to 99 15/16 inches, not '100  '"},
    {"Tire_tenth",
     {"gear", "15", "60", "5500", "33.1"},
     "TIRE must be inches in whole sixteenths, as a decimal (33.0625) or as the tire field shows "
     "them "
     "(\"33 1/16\", \"33\"), not '33.1'"},
    {"Tire_thirty_second",
     {"gear", "15", "60", "5500", "33.03125"},
     "TIRE must be inches in whole sixteenths, as a decimal (33.0625) or as the tire field shows "
     "them "
     "(\"33 1/16\", \"33\"), not '33.03125'"},
    {"NewTire_not_lowest_terms",
     {"gear", "15", "60", "5500", "33", "33 2/16"},
     "NEWTIRE must be inches in whole sixteenths, as a decimal (33.0625) or as the tire field "
     "shows them "
     "(\"33 1/16\", \"33\"), not '33 2/16'"},
    {"Tire_one_blank",
     {"gear", "15", "60", "5500", "33 "},
     "TIRE must be inches in whole sixteenths, as a decimal (33.0625) or as the tire field shows "
     "them "
     "(\"33 1/16\", \"33\"), not '33 '"},
    {"Tire_comma_under_point",
     {"gear", "15", "60", "5500", "33,0625"},
     "TIRE must be inches in whole sixteenths, as a decimal (33.0625) or as the tire field shows "
     "them "
     "(\"33 1/16\", \"33\"), not '33,0625'"},
    {"Tire_no_decimals",
     {"gear", "15", "60", "5500", "33."},
     "TIRE must be inches in whole sixteenths, as a decimal (33.0625) or as the tire field shows "
     "them "
     "(\"33 1/16\", \"33\"), not '33.'"},
    {"Tire_word",
     {"gear", "15", "60", "5500", "big"},
     "TIRE must be inches in whole sixteenths, as a decimal (33.0625) or as the tire field shows "
     "them "
     "(\"33 1/16\", \"33\"), not 'big'"},
    {"Tire_empty",
     {"gear", "15", "60", "5500", ""},
     "TIRE must be inches in whole sixteenths, as a decimal (33.0625) or as the tire field shows "
     "them "
     "(\"33 1/16\", \"33\"), not ''"},
    // The first bad argument is the one told.
    {"First_bad_argument",
     {"gear", "20", "101", "5500", "33"},
     "EG must be a whole number from 9 to 19, not '20'"},
    // The decimal mark.
    {"DecimalMark_digit",
     {"--decimal-mark", "5", "weight", "60", "60", "90", "90"},
     "--decimal-mark must be one ASCII character other than a digit, \"E\", \"e\", \"+\", \"-\" or "
     "a blank, not '5'"},
    {"DecimalMark_E",
     {"--decimal-mark", "E", "weight", "60", "60", "90", "90"},
     "--decimal-mark must be one ASCII character other than a digit, \"E\", \"e\", \"+\", \"-\" or "
     "a blank, not 'E'"},
    {"DecimalMark_e",
     {"--decimal-mark", "e", "weight", "60", "60", "90", "90"},
     "--decimal-mark must be one ASCII character other than a digit, \"E\", \"e\", \"+\", \"-\" or "
     "a blank, not 'e'"},
    {"DecimalMark_plus",
     {"--decimal-mark", "+", "weight", "60", "60", "90", "90"},
     "--decimal-mark must be one ASCII character other than a digit, \"E\", \"e\", \"+\", \"-\" or "
     "a blank, not '+'"},
    {"DecimalMark_minus",
     {"--decimal-mark", "-", "weight", "60", "60", "90", "90"},
     "--decimal-mark must be one ASCII character other than a digit, \"E\", \"e\", \"+\", \"-\" or "
     "a blank, not '-'"},
    {"DecimalMark_blank",
     {"--decimal-mark", " ", "weight", "60", "60", "90", "90"},
     "--decimal-mark must be one ASCII character other than a digit, \"E\", \"e\", \"+\", \"-\" or "
     "a blank, not ' '"},
    {"DecimalMark_tab",
     {"--decimal-mark", "\t", "weight", "60", "60", "90", "90"},
     "--decimal-mark must be one ASCII character other than a digit, \"E\", \"e\", \"+\", \"-\" or "
     "a blank, not '\t'"},
    {"DecimalMark_empty",
     {"--decimal-mark", "", "weight", "60", "60", "90", "90"},
     "--decimal-mark must be one ASCII character other than a digit, \"E\", \"e\", \"+\", \"-\" or "
     "a blank, not ''"},
    {"DecimalMark_two",
     {"--decimal-mark", ",,", "weight", "60", "60", "90", "90"},
     "--decimal-mark must be one ASCII character other than a digit, \"E\", \"e\", \"+\", \"-\" or "
     "a blank, not ',,'"},
    {"DecimalMark_not_ASCII",
     {"--decimal-mark", "\xC2\xB7", "weight", "60", "60", "90", "90"},
     "--decimal-mark must be one ASCII character other than a digit, \"E\", \"e\", \"+\", \"-\" or "
     "a blank, "
     "not '\xC2\xB7'"},
    {"DecimalMark_high_byte",
     {"--decimal-mark", "\xB7", "weight", "60", "60", "90", "90"},
     "--decimal-mark must be one ASCII character other than a digit, \"E\", \"e\", \"+\", \"-\" or "
     "a blank, "
     "not '\xB7'"},
    {"DecimalMark_without_a_value",
     {"weight", "60", "60", "90", "90", "--decimal-mark"},
     "--decimal-mark needs a character"},
    {"DecimalMark_twice",
     {"--decimal-mark", ",", "--decimal-mark", ",", "weight", "60", "60", "90", "90"},
     "--decimal-mark is given twice"},
    // Commands and options.
    {"Unknown_command", {"speed", "15", "60"}, "unknown command 'speed' (see pitwise --help)"},
    {"Command_case",
     {"Gear", "15", "60", "5500", "33"},
     "unknown command 'Gear' (see pitwise --help)"},
    {"Single_dash_that_is_not_the_windows", {"-x"}, "unknown command '-x' (see pitwise --help)"},
    {"Unknown_option",
     {"gear", "15", "60", "5500", "33", "--metric"},
     "unknown option '--metric' (see pitwise --help)"},
    {"Options_without_a_command", {"--decimal-mark", ","}, "no command (see pitwise --help)"},
    {"Format_unknown", {"chart", "--format", "html"}, "--format must be csv or text, not 'html'"},
    {"Format_without_a_value", {"chart", "--format"}, "--format needs csv or text"},
    {"Format_twice", {"chart", "--format", "csv", "--format", "csv"}, "--format is given twice"},
    {"Speed_without_a_tire", {"chart", "--speed", "5500"}, "--speed needs RPM and TIRE"},
    {"Speed_RPM_out_of_range",
     {"chart", "--speed", "999", "33"},
     "RPM must be a whole number from 1000 to 50000, not '999'"},
    {"Speed_tire_out_of_range",
     {"chart", "--speed", "5500", "9"},
     "TIRE must be from 10 to 99 15/16 inches, not '9'"},
    {"Speed_for_gear",
     {"gear", "15", "60", "5500", "33", "--speed", "5500", "33"},
     "--speed is for chart only, not gear"},
    {"Format_for_weight",
     {"weight", "60", "60", "90", "90", "--format", "csv"},
     "--format is for chart only, not weight"},
};

// One test for each row, named after it, so a failure names the bad argument directly and one row
// can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(BadArguments, CommandLineErrorTest, testing::ValuesIn(kErrorCases),
                         [](const testing::TestParamInfo<ErrorCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
