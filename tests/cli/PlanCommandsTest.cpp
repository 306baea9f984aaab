// The racer's commands in the test's own process: the worked examples give their texts, every
// kind of bad argument gives exit status 2 with its message and nothing on the output, and the
// JSON writer and the option reader each do their one job.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/NumberText.h"
#include "cli/CommandLine.h"
#include "cli/Json.h"
#include "cli/Options.h"

namespace {

// Holds what one call of Run produced. Tests compare status directly with 0 or 2; an empty
// optional equals neither, so a run that gives back no status fails those checks.
struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// Hands cli::Run two string streams in place of the process's own, made fresh for each call, so
// nothing written by one run shows up in the next. The strings behind the views must outlive the
// call; the tables here use literals, which live as long as the program.
Outcome RunWith(const std::vector<std::string_view>& args, char regional = '.')
{
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = cli::Run(args, regional, out, err);
    return {status, out.str(), err.str()};
}

// The decimal mark is a value each run is handed (Run's regional mark), so there is none to pin.
class PlanCommandsTest : public testing::Test {};

// One run and everything it should write. The name ends up in the test's name, so it must be
// unique in the table and hold only letters, digits and underscores, as GoogleTest requires.
struct TextCase {
    const char* name;
    std::vector<std::string_view> args;
    // The mark that stands in for the system's own. With ',' the argument "83,8cm" reads as 838
    // mm, and the results carry the same mark, as in "Ratio: 3,765".
    char regional;
    // The whole of the standard output, final newline included, so a change to a label, a column's
    // width or the order of the lines fails the case.
    const char* out;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

// PlanCommandsTest already brings in testing::Test, so only the parameter interface is added here,
// which supplies GetParam.
class PlanTextTest : public PlanCommandsTest, public testing::WithParamInterface<TextCase> {};

TEST_P(PlanTextTest, WritesTheWorkedExample)
{
    const TextCase& c = GetParam();
    const Outcome outcome = RunWith(c.args, c.regional);
    // These are EXPECT and not ASSERT so that a run that fails still shows its output and its
    // error text, which usually tell why the status was wrong.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, "");
}

// Weights go in as LF RF LR RR. In balance_minimum320_front42_left49 the 157.008 comes from
// sharing out the 20 lb: RF takes 0.72 x 0.16 = 0.1152 of it and LR 0.28 x 0.84 = 0.2352, together
// 7.008 lb on top of the 65 + 85 = 150 already there. In balance_front45_unreachable the lower end
// of the range is all the ballast on the rear, 120 / 320 = 37.5 %. The solve rows run by the size
// of the error whatever its sign: 0.00, +0.25, -0.30.
const TextCase kTextCases[] = {
    // 64/17 = 3.76470...; 838 x 17 / 64 = 222.59375 mm = 8.76353 in;
    // 6100 x (838 / 25.4) x 17 / (64 x 1056) = 50.62268 mph = 81.46931 km/h;
    // with 65 teeth 49.84387 (-0.77881), with 63 teeth 51.42622 (+0.80353)
    {"rollout_17_64_838mm_rpm6100",
     {"rollout", "17", "64", "838mm", "--rpm", "6100"},
     '.',
     "Ratio: 3.765\n"
     "Rollout in inches: 8.764\n"
     "Rollout in mm: 222.59\n"
     "Speed at 6100 RPM: 50.623 mph\n"
     "Speed in km/h: 81.469\n"
     "Speed with 65 axle teeth: 49.844 mph (-0.779)\n"
     "Speed with 63 axle teeth: 51.426 mph (+0.804)\n"},
    // the same, km/h first: -0.77881 mph = -1.25337 km/h
    {"rollout_metric_decimal_comma",
     {"rollout", "17", "64", "83,8cm", "--rpm", "6100", "--units", "metric"},
     ',',
     "Ratio: 3,765\n"
     "Rollout in mm: 222,59\n"
     "Rollout in inches: 8,764\n"
     "Speed at 6100 RPM: 81,469 km/h\n"
     "Speed in mph: 50,623\n"
     "Speed with 65 axle teeth: 80,216 km/h (-1,253)\n"
     "Speed with 63 axle teeth: 82,762 km/h (+1,293)\n"},
    // r* = 63 x 6000 / (15 x 6000) = 4.2, the current pair exactly, then 80/19 (+0.2506 %) and
    // 67/16 (-0.2976 %); at 6000 on 33 in, 6000 x 33 x e / (a x 1056): 44.64286 mph =
    // 71.84571 km/h, 44.53125 = 71.6661, 44.77612 = 72.06018
    {"solve_current_pair_is_the_nearest",
     {"solve", "--engine", "15", "--axle", "63", "--tire", "33", "--logged-rpm", "6000",
      "--target-rpm", "6000", "--count", "3"},
     '.',
     "Required ratio: 4.200\n"
     "Speeds at: 6000 RPM\n"
     "Engine  Axle   Ratio  Error %      mph     km/h\n"
     "    15    63   4.200     0.00   44.643   71.846  current\n"
     "    19    80   4.211    +0.25   44.531   71.666\n"
     "    16    67   4.188    -0.30   44.776   72.060\n"},
    // 300 in all: front 120, left 140; b = 320 - 300 = 20; f = (134.4 - 120) / 20 = 0.72,
    // l = (156.8 - 140) / 20 = 0.84; 0.72 x 1050 = 756, 0.84 x 1100 = 924;
    // cross after 157.008, 160 wanted: +2.992
    {"balance_minimum320_front42_left49",
     {"balance", "55", "65", "85", "95", "--minimum", "320", "--front", "42", "--left", "49",
      "--wheelbase", "1050", "--track", "1100", "--cross", "50"},
     '.',
     "Total: 300.0 lb\n"
     "Front %: 40.0\n"
     "Rear %: 60.0\n"
     "Left %: 46.7\n"
     "Right %: 53.3\n"
     "Cross % (RF+LR): 50.0\n"
     "LF+RR %: 50.0\n"
     "Ballast: 20.0 lb\n"
     "Ballast on the front axle: 72.0 %\n"
     "Ballast on the left: 84.0 %\n"
     "Ballast forward of the rear axle: 756.0\n"
     "Ballast from the right-side wheels: 924.0\n"
     "Cross change onto RF+LR: +3.0 lb\n"},
    // f = (0.45 x 320 - 120) / 20 = 1.2; all 20 on the front gives 140 / 320 = 43.75 %
    {"balance_front45_unreachable",
     {"balance", "55", "65", "85", "95", "--minimum", "320", "--front", "45"},
     '.',
     "Total: 300.0 lb\n"
     "Front %: 40.0\n"
     "Rear %: 60.0\n"
     "Left %: 46.7\n"
     "Right %: 53.3\n"
     "Cross % (RF+LR): 50.0\n"
     "LF+RR %: 50.0\n"
     "Ballast: 20.0 lb\n"
     "Ballast on the front axle: cannot reach front % 45.0 with 20.0 lb; it can give 37.5 to "
     "43.8\n"},
    // 300 is above the minimum of 200: nothing to place; the cross change is 48 % of 300 = 144
    // less RF + LR = 150
    {"balance_no_ballast_needed",
     {"balance", "55", "65", "85", "95", "--minimum", "200", "--left", "49", "--cross", "48"},
     '.',
     "Total: 300.0 lb\n"
     "Front %: 40.0\n"
     "Rear %: 60.0\n"
     "Left %: 46.7\n"
     "Right %: 53.3\n"
     "Cross % (RF+LR): 50.0\n"
     "LF+RR %: 50.0\n"
     "Ballast: 0.0 lb\n"
     "Placement: no ballast is needed, so none to place\n"
     "Cross change onto RF+LR: -6.0 lb\n"},
    // 300 lb = 136.07771 kg
    {"balance_metric",
     {"balance", "55", "65", "85", "95", "--units", "metric"},
     '.',
     "Total: 136.1 kg (300.0 lb)\n"
     "Front %: 40.0\n"
     "Rear %: 60.0\n"
     "Left %: 46.7\n"
     "Right %: 53.3\n"
     "Cross % (RF+LR): 50.0\n"
     "LF+RR %: 50.0\n"},
    // 600 / 7.774 + 45 + (70 / 2 pi)^2 x 7.774 / 300 = 125.39667; 126 x 7.774 = 979.524 mm
    // = 38.56394 in
    {"chain_10_80_300mm_219",
     {"chain", "10", "80", "--centre", "300mm", "--pitch", "219"},
     '.',
     "Exact length in pitches: 125.397\n"
     "Links: 126\n"
     "Chain length: 38.56 in (979.5 mm)\n"},
    // 45 x 1056 x 4 / 6000 = 31.68 in = 804.672 mm; (31.68 - 31) / 31 = 2.19 %
    {"tire_45mph_over_31",
     {"tire", "--engine", "15", "--axle", "60", "--rpm", "6000", "--speed", "45mph", "--tire",
      "31"},
     '.',
     "Rolling circumference: 31.680 in (804.7 mm)\n"
     "Growth over 31: +2.19 %\n"},
};

// Each row becomes a test of its own, so one failing example does not hide the others, and a new
// row needs no other change.
INSTANTIATE_TEST_SUITE_P(Commands, PlanTextTest, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             // Ends the test's name with the row's name instead of its index,
                             // giving for example
                             // Commands/PlanTextTest.WritesTheWorkedExample/balance_metric, which
                             // can be picked out with a filter.
                             return std::string(info.param.name);
                         });

// The parameter is a whole argument list, since the expected result is the same for each of them.
class HelpAliasTest : public PlanCommandsTest,
                      public testing::WithParamInterface<std::vector<std::string_view>> {};

TEST_P(HelpAliasTest, WritesTheHelpText)
{
    const Outcome outcome = RunWith(GetParam());
    EXPECT_EQ(outcome.status, 0);
    // Help goes to the standard output as a result that was asked for, with status 0, and matches
    // HelpText exactly with nothing put before or after it.
    EXPECT_EQ(outcome.out, cli::HelpText());
    EXPECT_EQ(outcome.err, "");
}

// The last two lists lack the arguments their commands need, which would otherwise end in status
// 2. They pass only if the request for help is seen before the arguments are checked.
INSTANTIATE_TEST_SUITE_P(Aliases, HelpAliasTest,
                         testing::Values(std::vector<std::string_view>{"-h"},
                                         std::vector<std::string_view>{"help"},
                                         std::vector<std::string_view>{"rollout", "--help"},
                                         std::vector<std::string_view>{"solve", "-h"}));

TEST_F(PlanCommandsTest, HelpListsTheNewCommands)
{
    for (const std::string_view command : {"rollout", "solve", "balance", "chain", "tire"}) {
        // The two spaces in front tie the match to an indented usage line, and the space behind
        // makes the name a whole word with something after it: "tire" is looked for as "  pitwise
        // tire ".
        EXPECT_NE(cli::HelpText().find("  pitwise " + std::string(command) + " "),
                  std::string_view::npos)
            << command;
    }
}

// One run that must be refused. As in TextCase, the name becomes part of the test's name and has
// the same limits.
struct BadCase {
    const char* name;
    std::vector<std::string_view> args;
    // The text without the "pitwise: " in front and the newline behind, which the test adds, so
    // rows hold just what differs between them.
    const char* message;
};

void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

class PlanBadArgumentTest : public PlanCommandsTest, public testing::WithParamInterface<BadCase> {};

TEST_P(PlanBadArgumentTest, Status2WithItsMessageAndNoResults)
{
    const BadCase& c = GetParam();
    // These cases run with '.' as the regional mark, so a value such as "16.8mph" or "100.0" is
    // read with a decimal point.
    const Outcome outcome = RunWith(c.args);
    EXPECT_EQ(outcome.status, 2);
    // Arguments must be checked before the first line is written. In Fuel_without_minimum the four
    // weights are good and could give totals, yet none may appear.
    EXPECT_EQ(outcome.out, "");
    // The std::string comes first so that + joins text; two plain char pointers cannot be added.
    // The comparison covers the whole error text, so a second message would fail too.
    EXPECT_EQ(outcome.err, std::string("pitwise: ") + c.message + "\n");
}

// Many rows sit right at a limit: 2541mm against 2540, 999 RPM against 1000, a count of 529
// against 528. A bare 838 is read as inches, so it fails on range, while 838yd fails on its unit.
// 33in is fine as a circumference, but as a diameter it makes 33 x pi = 103.7 in, over 100. At
// 100mm the chain's pitch radii are about 99 and 12.4 mm, 111.4 together, so the sprockets
// overlap. Control characters in an argument must come back escaped, as \e, \a or \n, and -65 must
// be taken as a weight, not as an option.
const BadCase kBadCases[] = {
    {"Tire_unit_missing",
     {"rollout", "15", "60", "838"},
     "TIRE must make a circumference from 10 to 100 inches (254 to 2540 mm), not '838'"},
    {"Tire_unit_unknown",
     {"rollout", "15", "60", "838yd"},
     "TIRE must be inches in whole sixteenths (33.0625, \"33 1/16\") or a length with its unit, "
     "mm, cm, m or in (838mm, 83.8cm, 33.5in), not '838yd'"},
    {"Tire_out_of_range",
     {"rollout", "15", "60", "2541mm"},
     "TIRE must make a circumference from 10 to 100 inches (254 to 2540 mm), not '2541mm'"},
    {"Tire_diameter_out_of_range",
     {"rollout", "15", "60", "33in", "--diameter"},
     "TIRE as a diameter must make a circumference from 10 to 100 inches (254 to 2540 mm), not "
     "'33in'"},
    {"Engine_teeth_out_of_range",
     {"rollout", "20", "60", "33"},
     "EG must be a whole number from 9 to 19, not '20'"},
    {"Rollout_count", {"rollout", "15", "60"}, "rollout takes EG AG TIRE, not 2 arguments"},
    {"Rpm_out_of_range",
     {"rollout", "15", "60", "33", "--rpm", "999"},
     "--rpm must be a whole number from 1000 to 50000, not '999'"},
    {"Rpm_without_value",
     {"rollout", "15", "60", "33", "--rpm"},
     "--rpm needs a whole number of RPM"},
    {"Option_unknown",
     {"rollout", "15", "60", "33", "--speed", "4"},
     "unknown option '--speed' for rollout (see pitwise --help)"},
    {"Option_unknown_with_an_escape",
     {"rollout", "15", "60", "33", "--\x1B]0;t\a"},
     "unknown option '--\\e]0;t\\a' for rollout (see pitwise --help)"},
    {"Units_with_a_newline",
     {"chain", "10", "80", "--centre", "300mm", "--pitch", "219", "--units", "met\nric"},
     "--units must be metric or imperial, not 'met\\nric'"},
    {"Option_twice",
     {"rollout", "15", "60", "33", "--rpm", "5500", "--rpm=6000"},
     "--rpm is given twice"},
    {"Flag_with_value",
     {"rollout", "15", "60", "33", "--diameter=yes"},
     "--diameter takes no value"},
    {"Format_csv_not_for_rollout",
     {"rollout", "15", "60", "33", "--format", "csv"},
     "--format must be text or json, not 'csv'"},
    {"Format_unknown_for_solve",
     {"solve", "--engine", "15", "--axle", "60", "--tire", "33", "--rpm", "6000", "--speed-cap",
      "45mph", "--format", "html"},
     "--format must be text, csv or json, not 'html'"},
    {"Units_unknown",
     {"chain", "10", "80", "--centre", "300mm", "--pitch", "219", "--units", "furlongs"},
     "--units must be metric or imperial, not 'furlongs'"},
    {"Decimal_mark_unusable",
     {"--decimal-mark", "e", "rollout", "15", "60", "33"},
     "--decimal-mark must be one ASCII character other than a digit, \"E\", \"e\", \"+\", \"-\" "
     "or a blank, not 'e'"},
    {"Solve_without_a_mode",
     {"solve", "--engine", "15", "--axle", "60", "--tire", "33"},
     "solve needs either --logged-rpm and --target-rpm, or --rpm and --speed-cap, one pair only"},
    {"Solve_with_both_modes",
     {"solve", "--engine", "15", "--axle", "60", "--tire", "33", "--logged-rpm", "6000",
      "--target-rpm", "6300", "--rpm", "6000"},
     "solve needs either --logged-rpm and --target-rpm, or --rpm and --speed-cap, one pair only"},
    {"Solve_half_a_mode",
     {"solve", "--engine", "15", "--axle", "60", "--tire", "33", "--logged-rpm", "6000"},
     "solve needs --target-rpm (see pitwise --help)"},
    {"Solve_without_engine",
     {"solve", "--axle", "60", "--tire", "33", "--rpm", "6000", "--speed-cap", "45mph"},
     "solve needs --engine (see pitwise --help)"},
    {"Speed_unit_missing",
     {"solve", "--engine", "15", "--axle", "60", "--tire", "33", "--rpm", "6000", "--speed-cap",
      "45"},
     "--speed-cap must be a speed with its unit, mph or kmh (35mph, 56kmh), not '45'"},
    {"Speed_zero",
     {"tire", "--engine", "15", "--axle", "60", "--rpm", "6000", "--speed", "0kmh"},
     "--speed must be more than 0 and at most 500 mph (804.672 km/h), not '0kmh'"},
    // the slowest pair, 9/100, makes 6000 x 33 x 9 / (100 x 1056) = 16.875 mph
    {"Speed_cap_no_pair_meets",
     {"solve", "--engine", "15", "--axle", "60", "--tire", "33", "--rpm", "6000", "--speed-cap",
      "16.8mph"},
     "--speed-cap 16.8mph cannot be met: every sprocket pair is faster at --rpm 6000"},
    {"Count_zero",
     {"solve", "--engine", "15", "--axle", "60", "--tire", "33", "--logged-rpm", "6000",
      "--target-rpm", "6300", "--count", "0"},
     "--count must be a whole number from 1 to 528, not '0'"},
    {"Count_beyond_the_pairs",
     {"solve", "--engine", "15", "--axle", "60", "--tire", "33", "--logged-rpm", "6000",
      "--target-rpm", "6300", "--count", "529"},
     "--count must be a whole number from 1 to 528, not '529'"},
    {"Solve_positional", {"solve", "15"}, "solve takes only options, not 1 argument"},
    {"Weights_zero_total",
     {"balance", "0", "0", "0", "0"},
     "LF RF LR RR must add up to more than 0"},
    {"Weight_out_of_range",
     {"balance", "10000", "1", "1", "1"},
     "LF must be a weight from 0 to 9999.9, not '10000'"},
    {"Weight_negative",
     {"balance", "55", "-65", "85", "95"},
     "RF must be a weight from 0 to 9999.9, not '-65'"},
    {"Weight_unit_unknown",
     {"balance", "55", "65", "85", "95", "--unit", "st"},
     "--unit must be lb or kg, not 'st'"},
    {"Front_without_minimum",
     {"balance", "55", "65", "85", "95", "--front", "42"},
     "--front needs --minimum, for the ballast to place"},
    {"Front_out_of_range",
     {"balance", "55", "65", "85", "95", "--minimum", "320", "--front", "100"},
     "--front must be a percentage more than 0 and less than 100, not '100'"},
    {"Left_100_0",
     {"balance", "55", "65", "85", "95", "--minimum", "320", "--left", "100.0"},
     "--left must be a percentage more than 0 and less than 100, not '100.0'"},
    {"Fuel_without_minimum",
     {"balance", "55", "65", "85", "95", "--fuel", "3"},
     "--fuel needs --minimum, the class minimum it is added to"},
    {"Wheelbase_without_front",
     {"balance", "55", "65", "85", "95", "--minimum", "320", "--left", "49", "--wheelbase", "1050"},
     "--wheelbase needs --front, for where the ballast goes along the kart"},
    {"Track_zero",
     {"balance", "55", "65", "85", "95", "--minimum", "320", "--left", "49", "--track", "0"},
     "--track must be a plain number more than 0 and at most 99999, not '0'"},
    {"Centre_unit_missing",
     {"chain", "10", "80", "--centre", "300", "--pitch", "219"},
     "--centre must be a length more than 0 and at most 5 m with its unit, mm, cm, m or in "
     "(300mm), not '300'"},
    {"Centre_too_short",
     {"chain", "10", "80", "--centre", "100mm", "--pitch", "219"},
     "--centre 100mm is too short: the sprockets of 10 and 80 teeth would overlap"},
    {"Pitch_unknown",
     {"chain", "10", "80", "--centre", "300mm", "--pitch", "428"},
     "--pitch must be 219, 35, 420 or a length more than 0 and at most 50 mm with its unit "
     "(7.774mm), not '428'"},
    {"Chain_without_pitch",
     {"chain", "10", "80", "--centre", "300mm"},
     "chain needs --pitch (see pitwise --help)"},
    {"Tire_diameter_without_tire",
     {"tire", "--engine", "15", "--axle", "60", "--rpm", "6000", "--speed", "45mph", "--diameter"},
     "--diameter needs --tire, the tire it reads as a diameter"},
};

INSTANTIATE_TEST_SUITE_P(BadArguments, PlanBadArgumentTest, testing::ValuesIn(kBadCases),
                         [](const testing::TestParamInfo<BadCase>& info) {
                             return std::string(info.param.name);
                         });

// The window's commands keep their other forms of output and take json besides.
TEST_F(PlanCommandsTest, JsonOnTheWindowsCommandsStartsAnObject)
{
    // Each list spells out its type because a range-for over braces has to deduce one element
    // type, which it cannot do from bare inner braces.
    for (const std::vector<std::string_view>& args :
         {std::vector<std::string_view>{"gear", "15", "60", "5500", "33", "--format", "json"},
          std::vector<std::string_view>{"weight", "60", "60", "90", "90", "--format", "json"},
          std::vector<std::string_view>{"chart", "--format", "json"}}) {
        const Outcome outcome = RunWith(args);
        EXPECT_EQ(outcome.status, 0) << args[0];
        // Only the two ends of the output are checked, not whether what lies between them parses
        // as JSON.
        EXPECT_TRUE(outcome.out.starts_with("{")) << args[0];
        EXPECT_TRUE(outcome.out.ends_with("}\n")) << args[0];
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(Json, WritesNumbersAtFullPrecision)
{
    // A whole number is written without a decimal point or trailing zeros.
    EXPECT_EQ(cli::Json::Number(4.0).text(), "4");
    // 17 significant digits are enough to read back the same double. 0.1 has no exact binary form,
    // so its nearest double shows a 1 in the last place.
    EXPECT_EQ(cli::Json::Number(0.1).text(), "0.10000000000000001");
    // 42.96875 is 1375 / 32, exact in binary, so no stray digits follow.
    EXPECT_EQ(cli::Json::Number(42.96875).text(), "42.96875");
    // JSON has no infinity, so null stands in its place and the output can still be parsed.
    EXPECT_EQ(cli::Json::Number(1.0 / 0.0).text(), "null");
    EXPECT_EQ(cli::Json::Integer(-5).text(), "-5");
}

TEST(Json, EscapesStringsAndKeepsTheOrderOfKeys)
{
    // Trailing blanks are part of the string and are kept.
    EXPECT_EQ(cli::Json::String("33  ").text(), "\"33  \"");
    EXPECT_EQ(cli::Json::String("a\"b\\c\n\x01").text(), "\"a\\\"b\\\\c\\n\\u0001\"");
    cli::Json object = cli::Json::Object();
    // The key z goes in before a, so an object that sorted its keys would fail the comparison
    // below.
    object.set("z", cli::Json::Bool(true)).set("a", cli::Json::Null());
    object.set("list", cli::Json::Array().push(cli::Json::Integer(1)).push(cli::Json::Integer(2)));
    EXPECT_EQ(object.text(), "{\"z\":true,\"a\":null,\"list\":[1,2]}");
}

TEST(Options, ReadsValuesFlagsAndPositionalWords)
{
    // An option whose second field is empty is a flag and takes no value; a filled one, here RPM,
    // takes the word that follows it.
    static constexpr cli::OptionSpec kSpecs[] = {{"--rpm", "RPM"}, {"--diameter", ""}};
    // -5 begins with a dash yet counts as a plain word, as a negative number must. The bare --
    // ends the options, so the second --rpm is a word as well, and not the same option given
    // twice.
    const std::vector<std::string_view> args{"rollout", "15",         "--rpm", "5500",
                                             "-5",      "--diameter", "--",    "--rpm"};
    const cli::Options options("rollout", args, kSpecs);
    EXPECT_EQ(options.value("--rpm"), "5500");
    EXPECT_TRUE(options.has("--diameter"));
    // A flag that was given still has no value, so a caller has to ask has() about it, not
    // value().
    EXPECT_FALSE(options.value("--diameter").has_value());
    // The command's own word stays first in the list, and the -- that ended the options is left
    // out. The extra parentheses keep the macro from splitting the vector at its commas.
    EXPECT_EQ(options.positional(),
              (std::vector<std::string_view>{"rollout", "15", "-5", "--rpm"}));
}

}  // namespace
