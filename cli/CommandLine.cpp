/*
 * Decides what a command line asks for and gives back its exit status, or no value when the window
 * should start. Run first sends window requests back to the caller and "book" to RunBook; Results
 * then passes the rest either to the plan commands or to CoreResults. There Split sorts the words,
 * with the command at index 0, and Gear, Weight or Chart reads them, calculates and returns the
 * complete text. Bad input is thrown as BadArgument and turned into a message in Run, so a failing
 * command leaves no partial results behind.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calc/Chart.h"
#include "calc/GearRatio.h"
#include "calc/InputRanges.h"
#include "calc/NumberText.h"
#include "calc/ResultTexts.h"
#include "calc/Tire.h"
#include "calc/Weight.h"
#include "cli/BookCommand.h"
#include "cli/DesignJson.h"
#include "cli/Options.h"
#include "cli/Outcome.h"
#include "cli/PlanCommands.h"
#include "cli/Quoted.h"
#include "report/ChartExport.h"

#ifndef PITWISE_VERSION
#error "PITWISE_VERSION must name the program's version"
#endif

namespace cli {
namespace {

// The ranges and options are written out by hand here, while the checks below use the calc
// constants, so the two must be changed together.
constexpr std::string_view kHelp =
    R"(Usage:
  pitwise                                  start the window
  pitwise gear EG AG RPM TIRE [NEWTIRE]    ratio, speed and new ratio, as on the Gear page
  pitwise weight LF RF LR RR               total and percentages, as on the Weight page
  pitwise chart [--speed RPM TIRE] [--format csv|text]
                                           the gear chart, as on the Chart page
  pitwise rollout EG AG TIRE [--rpm RPM]   rollout per engine revolution, and the speed with
                                           one axle tooth more and one fewer
  pitwise solve --engine EG --axle AG --tire TIRE
          (--logged-rpm RPM --target-rpm RPM | --rpm RPM --speed-cap SPEED) [--count N]
                                           the sprocket pairs nearest the ratio needed
  pitwise balance LF RF LR RR [--unit lb|kg] [--minimum M [--fuel F]]
          [--front P [--wheelbase L]] [--left P [--track T]] [--cross P]
                                           shares to a tenth, and the ballast and where it goes
  pitwise chain EG AG --centre LENGTH --pitch PITCH
                                           the links of chain for a sprocket pair
  pitwise tire --engine EG --axle AG --rpm RPM --speed SPEED [--tire TIRE]
                                           the tire's rolling circumference at a logged speed
  pitwise book list|show|add|diff|delete|export|import ... [--book PATH|URL]
                                           the set-up book; pitwise book --help tells more
  pitwise --help, pitwise -h, pitwise help this text
  pitwise --version                        the program's version

Arguments:
  EG           engine sprocket teeth, 9 to 19
  AG           axle sprocket teeth, 53 to 100
  RPM          engine speed in revolutions per minute, 1000 to 50000
  TIRE         tire circumference in inches, 10 to 99 15/16 in whole sixteenths: a decimal
               such as 33.0625, or the tire field's own text in quotes, such as "33 1/16" or "33"
  NEWTIRE      the new tire circumference, as TIRE; the same as TIRE when left out
  LF RF LR RR  corner weights: left front, right front, left rear, right rear; 1 to 999
               (balance: decimals from 0 to 9999.9, more than 0 in all)
  LENGTH       a number and its unit, mm, cm, m or in: 838mm, 83.8cm, 33.5in; for rollout,
               solve and tire, TIRE may also be such a length
  SPEED        a number and its unit, mph or kmh: 35mph, 56kmh
  PITCH        219 (7.774 mm), 35 (3/8 in), 420 (1/2 in), or a LENGTH
  M F L T      plain numbers: M and F weights in the --unit, L and T in one length unit
  P            a percentage, more than 0 and less than 100

Options:
  --speed RPM TIRE    add the road speed of every sprocket pair at RPM on TIRE, in mph and km/h
  --format csv|text   the chart as CSV or as aligned plain text (the default)
  --format json       any command's results as one JSON object; solve also takes csv
  --units metric      rollout, solve, balance, chain and tire lead with mm, km/h and kg
  --diameter          rollout, solve and tire read TIRE as a diameter (C = pi x D)
  --decimal-mark C    the decimal mark of the results instead of the regional one; TIRE takes
                      it as well as "."

Every result is a line of its own: a label, a colon and a blank, then the text exactly as the
window shows it. A whole-inch tire text ends in two blanks ("33  "), at the end of the line too.
A bad argument gives a one-line message and exit status 2, and no results at all.
)";

// Joined from adjacent literals while compiling, so PITWISE_VERSION has to be a quoted string and
// not a bare number.
constexpr std::string_view kVersion = "pitwise " PITWISE_VERSION "\n";

// The window's own options, which QApplication takes from the command line (single dash, the value
// as the next argument or after "=").
constexpr std::string_view kQtOptions[] = {
    "display", "geometry",      "platform",        "platformpluginpath", "platformtheme",
    "plugin",  "qmljsdebugger", "qwindowgeometry", "qwindowicon",        "qwindowtitle",
    "reverse", "session",       "style",           "stylesheet",         "widgetcount",
};

// Puts the program's name in front, so callers pass only the rest of the sentence. It never
// returns, which is why functions may end in a call to it.
[[noreturn]] void Fail(std::string message) { throw BadArgument{"pitwise: " + std::move(message)}; }

// Refuses empty text, signs, blanks and points. Comparing with '0' and '9' keeps the answer
// independent of the locale.
bool AllDigits(std::string_view text)
{
    return !text.empty()
           && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits only; a value too large for the type counts as beyond any range.
std::optional<std::int64_t> DecimalValue(std::string_view digits)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Both tests are needed: error tells of an overflow or of no digits at all, while end shows
    // whether reading stopped before the last character.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// The range check comes before the narrowing to 32 bits, so a huge number is refused rather than
// cut down. "-5", "12.5" and "" fail at AllDigits and get the same message as a number out of
// range. Leading zeros are accepted: "011" reads as 11.
std::int32_t ReadWhole(std::string_view name, std::string_view text, calc::InputRange range)
{
    const std::optional<std::int64_t> value = AllDigits(text) ? DecimalValue(text) : std::nullopt;
    if (!value || *value < range.lowest || *value > range.highest) {
        Fail(std::string(name) + " must be a whole number from " + std::to_string(range.lowest)
             + " to " + std::to_string(range.highest) + ", not " + Quoted(text));
    }
    return static_cast<std::int32_t>(*value);
}

// For text that can't be read as a tire in either form. A readable tire of the wrong size gets the
// range message in ReadTire instead.
[[noreturn]] void FailTireForm(std::string_view name, std::string_view text)
{
    Fail(std::string(name) +
         " must be inches in whole sixteenths, as a decimal (33.0625) or as the tire field shows "
         "them (\"33 1/16\", \"33\"), not " + Quoted(text));
}

// A tire as written, before its range is checked; the whole inches are missing when they have more
// digits than any range needs.
struct WrittenTire {
    // Empty means too many digits for 64 bits, which ReadTire reports as out of range.
    std::optional<std::int64_t> whole;
    std::int32_t sixteenths = 0;
};

// The field's text ("33 1/16", "33  ") with a whole part of any length, so that one beyond the
// field's range is told as out of range rather than as a wrong form.
std::optional<WrittenTire> ReadFieldText(std::string_view text)
{
    // Without a blank the text isn't in the field's form, and ReadTire goes on to try it as a
    // decimal. For "33 1/16" the whole part is "33" and the fraction "1/16"; for "33  " a single
    // blank is left for ReadTireFraction.
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos || !AllDigits(text.substr(0, blank)))
        return std::nullopt;
    const std::optional<std::int32_t> sixteenths = calc::ReadTireFraction(text.substr(blank + 1));
    if (!sixteenths)
        return std::nullopt;
    return WrittenTire{DecimalValue(text.substr(0, blank)), *sixteenths};
}

// A decimal ("33.0625", "33") with "." or the decimal mark, that is a whole number of sixteenths.
std::optional<WrittenTire> ReadDecimal(std::string_view text, char mark)
{
    // Either mark works whatever the region: with ',' as the mark, "33,0625" and "33.0625" read
    // alike. A second mark is left among the decimals and fails the digit check there.
    const auto point = text.find_first_of(std::string{'.', mark});
    const std::string_view whole = text.substr(0, point);
    if (!AllDigits(whole))
        return std::nullopt;
    // No point means whole inches. A point with nothing after it, as in "33.", is refused below
    // because AllDigits turns down empty text.
    if (point == std::string_view::npos)
        return WrittenTire{DecimalValue(whole), 0};

    std::string_view decimals = text.substr(point + 1);
    if (!AllDigits(decimals))
        return std::nullopt;
    // A sixteenth is 0.0625, so every whole number of them has at most four decimals.
    decimals = decimals.substr(0, decimals.find_last_not_of('0') + 1);
    if (decimals.size() > 4)
        return std::nullopt;
    // Padding to four digits gives ten-thousandths of an inch without floating point. "0625" is
    // 625, times 16 is 10000, so one sixteenth; "5" becomes "5000", times 16 is 80000, so eight.
    // "03" becomes "0300", times 16 is 4800, which 10000 doesn't divide, so it is refused.
    // Decimals that were all zeros are empty by now and become "0000".
    std::string tenThousandths(decimals);
    tenThousandths.resize(4, '0');
    const std::int64_t sixteenths = *DecimalValue(tenThousandths) * calc::kSixteenthsPerInch;
    if (sixteenths % 10000 != 0)
        return std::nullopt;
    return WrittenTire{DecimalValue(whole), static_cast<std::int32_t>(sixteenths / 10000)};
}

// Tries the field's form first and the decimal form second, then checks the range for both in one
// place. The name is the argument's label for the messages.
calc::TireCircumference ReadTire(std::string_view name, std::string_view text, char mark)
{
    std::optional<WrittenTire> tire = ReadFieldText(text);
    if (!tire)
        tire = ReadDecimal(text, mark);
    if (!tire)
        FailTireForm(name, text);
    // The missing whole part is tested first, since reading it would be undefined. Only whole
    // inches need a range check: 99 with any fraction stays within the limit of 99 15/16.
    if (!tire->whole || *tire->whole < calc::kLowestTireInches
        || *tire->whole > calc::kHighestTireInches) {
        Fail(std::string(name) + " must be from 10 to 99 15/16 inches, not " + Quoted(text));
    }
    return calc::MakeTire(static_cast<std::int32_t>(*tire->whole), tire->sixteenths);
}

// Holds views into the caller's arguments, not copies, so those must outlive it. The values are
// kept as typed; the command that uses them checks them.
struct Arguments {
    bool help = false;
    bool version = false;
    std::optional<std::string_view> decimalMark;
    std::optional<std::pair<std::string_view, std::string_view>> speed;  // RPM, TIRE
    std::optional<std::string_view> format;
    std::vector<std::string_view> words;  // the command and its arguments
};

// Options may stand anywhere before "--", after which every word is an argument; a word starting
// with one dash ("-5") is an argument, so that a negative number is told as out of range.
Arguments Split(std::span<const std::string_view> args)
{
    Arguments split;
    // Moves i onto the value it returns, so the loop goes on after it. Whatever follows is taken
    // as the value, even a word with dashes.
    const auto take = [&](std::size_t& i, std::string_view option, std::string_view needs) {
        if (i + 1 >= args.size())
            Fail(std::string(option) + " needs " + std::string(needs));
        return args[++i];
    };
    // Called before the value is taken, so a repeated option is told as such even when its value
    // is missing.
    const auto once = [](bool given, std::string_view option) {
        if (given)
            Fail(std::string(option) + " is given twice");
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Tested before the option names, so that after "--" even "--help" counts as an ordinary
        // word.
        if (optionsEnded) {
            split.words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            split.help = true;
        } else if (arg == "--version") {
            split.version = true;
        } else if (arg == "--decimal-mark") {
            once(split.decimalMark.has_value(), arg);
            split.decimalMark = take(i, arg, "a character");
        } else if (arg == "--format") {
            once(split.format.has_value(), arg);
            split.format = take(i, arg, "csv or text");
        } else if (arg == "--speed") {
            once(split.speed.has_value(), arg);
            // RPM is taken before TIRE, each call moving i on by one. After "--speed 9000 33.0625"
            // i stands on "33.0625".
            const std::string_view rpm = take(i, arg, "RPM and TIRE");
            split.speed = std::pair{rpm, take(i, arg, "RPM and TIRE")};
        } else if (arg.starts_with("--")) {
            Fail("unknown option " + Quoted(arg) + " (see pitwise --help)");
        } else {
            split.words.push_back(arg);
        }
    }
    return split;
}

// Needs at least the command in words, because size() - 1 would wrap round on an empty list;
// CoreResults makes sure of that. "gear 11 82 14350" counts 3 and fails against the least of 4.
void ExpectCount(const Arguments& split, std::size_t fewest, std::size_t most,
                 std::string_view form)
{
    const std::size_t count = split.words.size() - 1;
    if (count < fewest || count > most) {
        Fail(std::string(split.words[0]) + " takes " + std::string(form) + ", not "
             + std::to_string(count) + (count == 1 ? " argument" : " arguments"));
    }
}

// --format json is for every command; the other forms and --speed are the chart's.
void ExpectNoChartOptions(const Arguments& split)
{
    // If both options are out of place, --speed is the one named.
    if (split.speed || (split.format && split.format != "json")) {
        Fail(std::string(split.speed ? "--speed" : "--format") + " is for chart only, not "
             + std::string(split.words[0]));
    }
}

// The text goes in untouched, so the blanks that end a whole-inch tire text are kept.
void Line(std::string& out, std::string_view label, std::string_view text)
{
    out += label;
    out += ": ";
    out += text;
    out += '\n';
}

// Reads the arguments from left to right, so the first bad one is the one reported. The
// calculation hands its texts to a callback, which collects them by field; the lines are then put
// in their own order.
std::string Gear(const Arguments& split, char mark)
{
    ExpectNoChartOptions(split);
    ExpectCount(split, 4, 5, "EG AG RPM TIRE [NEWTIRE]");
    const std::vector<std::string_view>& words = split.words;
    const std::int32_t engineTeeth = ReadWhole("EG", words[1], calc::kEngineTeeth);
    const std::int32_t axleTeeth = ReadWhole("AG", words[2], calc::kAxleTeeth);
    const std::int32_t rpm = ReadWhole("RPM", words[3], calc::kRpm);
    const calc::TireCircumference tire = ReadTire("TIRE", words[4], mark);
    // The command itself is word 0, so a size above 5 means NEWTIRE was given. Otherwise the new
    // tire is the same as the old one.
    const calc::TireCircumference newTire =
        words.size() > 5 ? ReadTire("NEWTIRE", words[5], mark) : tire;

    std::map<calc::GearText, std::string> texts;
    calc::GearRecalculate(
        engineTeeth, axleTeeth, rpm, tire, newTire,
        [&](calc::GearText field, const std::string& text) { texts[field] = text; }, mark);
    if (split.format == "json")
        return GearJson(engineTeeth, axleTeeth, rpm, tire, newTire, texts);
    std::string out;
    // at() throws when a field has no text, so a result that was never delivered can't show up as
    // an empty line.
    Line(out, calc::kRatioName, texts.at(calc::GearText::Ratio));
    Line(out, calc::kSpeedName, texts.at(calc::GearText::Speed));
    Line(out, calc::kTireName, tire.text);
    Line(out, calc::kTireInchesName, texts.at(calc::GearText::TireCircumference));
    Line(out, calc::kNewTireName, newTire.text);
    Line(out, calc::kNewTireInchesName, texts.at(calc::GearText::NewTireCircumference));
    Line(out, calc::kNewRatioName, texts.at(calc::GearText::NewRatio));
    return out;
}

std::string Weight(const Arguments& split, char mark)
{
    ExpectNoChartOptions(split);
    ExpectCount(split, 4, 4, "LF RF LR RR");
    const std::vector<std::string_view>& words = split.words;
    const std::int32_t leftFront = ReadWhole("LF", words[1], calc::kCornerWeight);
    const std::int32_t rightFront = ReadWhole("RF", words[2], calc::kCornerWeight);
    const std::int32_t leftRear = ReadWhole("LR", words[3], calc::kCornerWeight);
    const std::int32_t rightRear = ReadWhole("RR", words[4], calc::kCornerWeight);

    // Sets the order and the labels of the lines. Looping over the map instead would follow the
    // order of the enum's values.
    static constexpr std::pair<calc::WeightText, std::string_view> kLabels[] = {
        {calc::WeightText::Total, calc::kTotalWeightName},
        {calc::WeightText::Front, calc::kFrontName},
        {calc::WeightText::Rear, calc::kRearName},
        {calc::WeightText::Cross, calc::kCrossName},
        {calc::WeightText::Left, calc::kLeftName},
    };
    std::map<calc::WeightText, std::string> texts;
    // The corner order is left front, right front, left rear, right rear here, in the arguments
    // and in WeightJson. All four are plain integers, so the compiler wouldn't notice a swap.
    calc::WeightRecalculate(
        leftFront, rightFront, leftRear, rightRear,
        [&](calc::WeightText field, const std::string& text) { texts[field] = text; }, mark);
    if (split.format == "json")
        return WeightJson(leftFront, rightFront, leftRear, rightRear, texts);
    std::string out;
    for (const auto& [field, label] : kLabels)
        Line(out, label, texts.at(field));
    return out;
}

std::string Chart(const Arguments& split, char mark)
{
    // Checks for stray words itself, instead of through ExpectCount, so that the message can quote
    // the first of them.
    if (split.words.size() > 1) {
        Fail("chart takes only --speed RPM TIRE and --format csv|text, not "
             + Quoted(split.words[1]));
    }
    const bool csv = split.format == "csv";
    const bool json = split.format == "json";
    // Split stores any word as the format, so this is where the chart's is checked. No format at
    // all passes and ends as plain text.
    if (split.format && !csv && !json && split.format != "text") {
        Fail("--format must be csv or text, not " + Quoted(*split.format));
    }
    report::ChartInputs inputs;
    // Without --speed the inputs keep their default state. RPM and TIRE obey the same limits as
    // those of gear.
    if (split.speed) {
        inputs.speeds = report::ChartSpeeds{ReadWhole("RPM", split.speed->first, calc::kRpm),
                                            ReadTire("TIRE", split.speed->second, mark)};
    }
    const report::ChartReport chart = report::MakeChartReport(calc::BuildGearChart(mark), inputs);
    if (json)
        return ChartJson(chart, inputs);
    return csv ? report::Csv(chart) : report::PlainText(chart);
}

std::string CoreResults(std::span<const std::string_view> args, char regionalDecimalMark)
{
    const Arguments split = Split(args);
    // Help comes before version, and both before the decimal mark and the command are looked at:
    // "gear --help" gives the help text without complaining of missing arguments. Split has
    // already run, so an unknown option still fails.
    if (split.help || (!split.words.empty() && split.words[0] == "help"))
        return std::string(kHelp);
    if (split.version)
        return std::string(kVersion);

    // A given mark replaces the regional one both for reading tires and for writing results. A bad
    // one is thrown as OptionError, which Results turns into a BadArgument.
    const char mark = split.decimalMark ? ReadDecimalMark(*split.decimalMark) : regionalDecimalMark;
    if (split.words.empty())
        Fail("no command (see pitwise --help)");
    const std::string_view command = split.words[0];
    if (command == "gear")
        return Gear(split, mark);
    if (command == "weight")
        return Weight(split, mark);
    if (command == "chart")
        return Chart(split, mark);
    Fail("unknown command " + Quoted(command) + " (see pitwise --help)");
}

// The racer's commands and --decimal-mark tell a bad argument with OptionError, given here the
// same "pitwise: " form as every other.
std::string Results(std::span<const std::string_view> args, char regionalDecimalMark)
{
    try {
        // Both get the arguments unsplit: the plan commands take options that Split here would
        // refuse as unknown.
        return NamesPlanCommand(args) ? RunPlanCommand(args, regionalDecimalMark)
                                      : CoreResults(args, regionalDecimalMark);
    } catch (const OptionError& bad) {
        Fail(bad.what());
    }
}

// Only the first argument decides. None at all means the window, and so does a listed option with
// one dash.
bool AsksForWindow(std::span<const std::string_view> args)
{
    if (args.empty())
        return true;
    const std::string_view first = args[0];
    // Rules out an empty word, a lone "-", plain words and "--" options. "-h" passes this test but
    // isn't in the list, so it goes on to the command line.
    if (first.size() < 2 || first[0] != '-' || first[1] == '-')
        return false;
    std::string_view name = first.substr(1);
    // Cuts off a value joined by "=", so "-platform=offscreen" is looked up as "platform". Without
    // "=" the name stays whole.
    name = name.substr(0, name.find('='));
    return std::ranges::find(kQtOptions, name) != std::end(kQtOptions);
}

}  // namespace

// An empty result means nothing was written and the caller should start the window; a number is
// the exit status.
std::optional<int> Run(std::span<const std::string_view> args, char regionalDecimalMark,
                       std::ostream& out, std::ostream& err)
{
    if (AsksForWindow(args))
        return std::nullopt;
    // Reading args[0] is allowed because an empty list has already returned. RunBook gets the
    // arguments without the word "book", and no decimal mark.
    if (args[0] == "book")
        return RunBook(args.subspan(1), out, err);
    std::string results;
    try {
        // The text is built in full before any of it is written, so an exception part way leaves
        // out untouched.
        results = Results(args, regionalDecimalMark);
    } catch (...) {
        return TellFailure(err);
    }
    return WriteResults(results, out, err);
}

// Refers to a literal, so the view remains valid as long as the program runs.
std::string_view HelpText() { return kHelp; }

}  // namespace cli
