/*
 * Carries out the planning commands, turning a command's arguments into its complete result text.
 * NamesPlanCommand tells whether the arguments belong here, and RunPlanCommand then hands them to
 * one function per command. Those functions share a path: Options splits the words, ReadCommon
 * takes the shared settings, the Read functions check values, calc::plan does the calculation, and
 * the result is formatted as text, JSON or, for solve, CSV. Bad input leaves by an OptionError, so
 * a caller gets the whole result or none. Nothing is printed here and no state is kept between
 * calls.
 */
#include "cli/PlanCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "calc/InputRanges.h"
#include "calc/Units.h"
#include "calc/plan/Balance.h"
#include "calc/plan/Chain.h"
#include "calc/plan/EffectiveTire.h"
#include "calc/plan/Measures.h"
#include "calc/plan/Rollout.h"
#include "calc/plan/Solver.h"
#include "cli/CommandLine.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "cli/Quoted.h"

namespace cli {
namespace {

using calc::Length;
using calc::LengthUnit;
using calc::Mass;
using calc::MassUnit;
using calc::Speed;
using calc::SpeedUnit;

// NamesPlanCommand accepts exactly these words, and RunPlanCommand needs a branch for each but
// "tire", which is its final case. A name added here alone would be run as "tire".
constexpr std::string_view kPlanCommands[] = {"rollout", "solve", "balance", "chain", "tire"};

// A tire's circumference may be a little beyond the field's 10 to 99 15/16 inches, so that a
// metric size rounds into it: 254 to 2540 mm.
constexpr long double kLowestTireInches = 10.0L;
constexpr long double kHighestTireInches = 100.0L;
// Beyond any kart, but finite: a speed at most 500 mph, a centre distance at most 5 m.
constexpr long double kHighestMph = 500.0L;
constexpr long double kHighestCentreMm = 5000.0L;
// The error messages spell these limits out in words, so a changed value needs its message changed
// as well.
constexpr long double kHighestPitchMm = 50.0L;
constexpr long double kHighestPlainNumber = 99999.0L;
constexpr int kLowestCount = 1;
constexpr int kDefaultCount = 10;

// The readers below use an optional straight after a failed check has called this. That holds only
// because it never returns, which [[noreturn]] also tells the compiler.
[[noreturn]] void Fail(std::string message) { throw OptionError(std::move(message)); }

enum class Format { Text, Json, Csv };

// The settings shared by the plan commands. ReadCommon fills them before other values are read,
// since the decimal mark decides how those are parsed.
struct Common {
    Format format = Format::Text;
    bool metric = false;
    char mark = '.';
};

// The second string completes the "needs ..." message when a value is missing. The two --format
// entries differ only there; whether csv is accepted depends on the flag given to ReadCommon, so a
// command has to use the matching pair.
constexpr OptionSpec kFormatText{"--format", "text or json"};
constexpr OptionSpec kFormatCsv{"--format", "text, csv or json"};
constexpr OptionSpec kUnits{"--units", "metric or imperial"};
constexpr OptionSpec kDecimalMark{"--decimal-mark", "a character"};

Common ReadCommon(const Options& options, char regional, bool csv)
{
    Common common;
    // has() is enough to use the value here, because --decimal-mark is listed as taking one and
    // Options throws when it is missing.
    common.mark = options.has("--decimal-mark") ? ReadDecimalMark(*options.value("--decimal-mark"))
                                                : regional;
    if (const auto format = options.value("--format")) {
        if (*format == "text")
            common.format = Format::Text;
        else if (*format == "json")
            common.format = Format::Json;
        else if (*format == "csv" && csv)
            common.format = Format::Csv;
        else
            Fail("--format must be " + std::string(csv ? "text, csv or json" : "text or json")
                 + ", not " + Quoted(*format));
    }
    // The choice of units affects the text output alone: which unit comes first, or whether a
    // converted weight is added. It does not change how arguments are read, and JSON and CSV carry
    // the same fields either way.
    if (const auto units = options.value("--units")) {
        if (*units != "metric" && *units != "imperial")
            Fail("--units must be metric or imperial, not " + Quoted(*units));
        common.metric = *units == "metric";
    }
    return common;
}

// Text numbers: a fixed number of decimals with the decimal mark; a zero is never "-0".
std::string Fixed(long double value, int decimals, char mark)
{
    // The checked arguments keep results short enough for this buffer, and the result's error code
    // is not looked at, so a caller with far larger values would need more room. to_chars writes
    // "." whatever the locale.
    char buffer[128];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // A small negative value can round to nothing but zeros: -0.0004 with three decimals comes out
    // as "-0.000" and is returned as "0.000". The test looks for ".", so it has to run before the
    // decimal mark is put in.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    std::replace(text.begin(), text.end(), '.', mark);
    return text;
}

// Adds "+" only if a digit other than zero is left after rounding. With two decimals 0.4 gives
// "+0.40", while 0.004 gives "0.00" with no sign. The mark is in the skipped set because Fixed has
// already replaced the point.
std::string Signed(long double value, int decimals, char mark)
{
    std::string text = Fixed(value, decimals, mark);
    if (text.front() != '-' && text.find_first_not_of(std::string("0") + mark) != std::string::npos)
        text.insert(text.begin(), '+');
    return text;
}

void Line(std::string& out, std::string_view label, std::string_view text)
{
    out += label;
    out += ": ";
    out += text;
    out += '\n';
}

Json Number(long double value) { return Json::Number(static_cast<double>(value)); }

std::string JsonLine(const Json& json) { return json.text() + "\n"; }

std::int32_t ReadWholeInRange(std::string_view name, std::string_view text, calc::InputRange range)
{
    // The limits are tested on the number as read and the cast comes afterwards, so a huge number
    // is refused instead of wrapping into the range. The message quotes the argument as it was
    // typed.
    const auto value = calc::plan::ReadWholeNumber(text);
    if (!value || *value < range.lowest || *value > range.highest) {
        Fail(std::string(name) + " must be a whole number from " + std::to_string(range.lowest)
             + " to " + std::to_string(range.highest) + ", not " + Quoted(text));
    }
    return static_cast<std::int32_t>(*value);
}

long double ReadRpm(std::string_view name, std::string_view text)
{
    return ReadWholeInRange(name, text, calc::kRpm);
}

Length ReadTireArgument(std::string_view name, std::string_view text, char mark, bool diameter)
{
    std::optional<Length> tire = calc::plan::ReadTire(text, mark);
    if (!tire) {
        Fail(std::string(name)
             + " must be inches in whole sixteenths (33.0625, \"33 1/16\") or a length with its "
               "unit, mm, cm, m or in (838mm, 83.8cm, 33.5in), not "
             + Quoted(text));
    }
    // The conversion comes before the range check, so the limits apply to the circumference. A
    // diameter of 10.5 inches makes about 33 and passes; one of 35 makes about 110 and is refused,
    // although 35 as a circumference would pass.
    if (diameter)
        tire = calc::plan::CircumferenceOfDiameter(*tire);
    // Checked in inches whatever unit was typed: 254 mm is 10 inches and 2540 mm is 100, and both
    // ends are allowed.
    const long double inches = tire->in(LengthUnit::Inch);
    if (inches < kLowestTireInches || inches > kHighestTireInches) {
        Fail(std::string(name) + (diameter ? " as a diameter" : "")
             + " must make a circumference from 10 to 100 inches (254 to 2540 mm), not "
             + Quoted(text));
    }
    return *tire;
}

Speed ReadSpeedArgument(std::string_view name, std::string_view text, char mark)
{
    const std::optional<Speed> speed = calc::plan::ReadSpeed(text, mark);
    if (!speed) {
        Fail(std::string(name) + " must be a speed with its unit, mph or kmh (35mph, 56kmh), not "
             + Quoted(text));
    }
    const long double mph = speed->in(SpeedUnit::MilePerHour);
    // Written as a negated "more than" so that a NaN, for which comparisons are false, would be
    // refused too. The upper limit itself is allowed.
    if (!(mph > 0.0L) || mph > kHighestMph) {
        Fail(std::string(name) + " must be more than 0 and at most 500 mph (804.672 km/h), not "
             + Quoted(text));
    }
    return *speed;
}

// A plain decimal more than lowest (or at least, when inclusive) and at most highest.
long double ReadNumber(std::string_view name, std::string_view text, char mark,
                       std::string_view what, long double lowest, bool inclusive,
                       long double highest)
{
    const auto value = calc::plan::ReadDecimal(text, mark);
    // Becomes false without touching the value when the text was not a number. With inclusive set
    // the lowest value itself is accepted, which is how weights allow 0 while percentages and
    // lengths do not.
    const bool aboveLowest = value && (inclusive ? *value >= lowest : *value > lowest);
    if (!value || !aboveLowest || *value > highest)
        Fail(std::string(name) + " must be " + std::string(what) + ", not " + Quoted(text));
    return *value;
}

long double ReadPercent(std::string_view name, std::string_view text, char mark)
{
    // ReadNumber includes its upper bound, so 100 gets through it and is caught by the second
    // check, while 100.5 already fails in the first. Both give the same wording, so the user sees
    // one rule.
    const long double percent = ReadNumber(
        name, text, mark, "a percentage more than 0 and less than 100", 0.0L, false, 100.0L);
    if (percent >= 100.0L)
        Fail(std::string(name) + " must be a percentage more than 0 and less than 100, not "
             + Quoted(text));
    return percent;
}

void ExpectPositional(const Options& options, std::size_t count, std::string_view form)
{
    // The command word is itself the first positional word and is not counted. RunPlanCommand
    // makes sure it is there; with no positional word at all the unsigned subtraction would wrap.
    // "rollout 15 60" counts 2 and is told that it takes EG AG TIRE, not 2 arguments.
    const std::size_t given = options.positional().size() - 1;
    if (given != count) {
        Fail(std::string(options.positional()[0]) + " takes " + std::string(form) + ", not "
             + std::to_string(given) + (given == 1 ? " argument" : " arguments"));
    }
}

// For options that take a value. A flag has none stored, so it would be reported as missing even
// when given. The view returned points into the caller's arguments.
std::string_view Required(const Options& options, std::string_view name, std::string_view command)
{
    const auto value = options.value(name);
    if (!value)
        Fail(std::string(command) + " needs " + std::string(name) + " (see pitwise --help)");
    return *value;
}

// The sprocket pair of a command that names it by options: --engine EG --axle AG, both required.
struct Sprockets {
    std::int32_t engine;
    std::int32_t axle;
};

Sprockets ReadSprocketOptions(const Options& options, std::string_view command)
{
    // A braced list is evaluated from left to right, so a problem with --engine is reported before
    // one with --axle.
    return {
        ReadWholeInRange("--engine", Required(options, "--engine", command), calc::kEngineTeeth),
        ReadWholeInRange("--axle", Required(options, "--axle", command), calc::kAxleTeeth)};
}

// Reports the ratio and rollout of one sprocket pair and tire, and with --rpm also the road speed,
// together with the speeds for one axle tooth more and one fewer.
std::string Rollout(std::span<const std::string_view> args, char regional)
{
    static constexpr OptionSpec kSpecs[] = {
        {"--rpm", "a whole number of RPM"}, {"--diameter", ""}, kFormatText, kUnits, kDecimalMark};
    const Options options("rollout", args, kSpecs);
    // Has to come before the tire is read, because the tire text is parsed with the decimal mark
    // found here.
    const Common common = ReadCommon(options, regional, false);
    ExpectPositional(options, 3, "EG AG TIRE");
    const auto& words = options.positional();
    const std::int32_t engine = ReadWholeInRange("EG", words[1], calc::kEngineTeeth);
    const std::int32_t axle = ReadWholeInRange("AG", words[2], calc::kAxleTeeth);
    const Length tire = ReadTireArgument("TIRE", words[3], common.mark, options.has("--diameter"));
    // Stays empty without --rpm, and that alone decides whether speeds are worked out and written.
    // The three speeds below are set together, so testing rpm is enough before any of them is
    // used.
    std::optional<long double> rpm;
    if (const auto text = options.value("--rpm"))
        rpm.emplace(ReadRpm("--rpm", *text));

    const long double ratio = calc::plan::GearRatio(engine, axle);
    const Length rollout = calc::plan::Rollout(engine, axle, tire);
    const long double rolloutIn = rollout.in(LengthUnit::Inch);
    const long double rolloutMm = rollout.in(LengthUnit::Millimetre);
    std::optional<Speed> speed, plusOne, minusOne;
    if (rpm) {
        speed = calc::plan::RoadSpeed(engine, axle, *rpm, tire);
        // For 60 axle teeth the neighbours are 61 and 59. AG has been checked but the neighbours
        // are not, so at either end of the axle range one of them lies a tooth outside it.
        plusOne = calc::plan::RoadSpeed(engine, axle + 1, *rpm, tire);
        minusOne = calc::plan::RoadSpeed(engine, axle - 1, *rpm, tire);
    }

    if (common.format == Format::Json) {
        Json json = Json::Object();
        json.set("ratio", Number(ratio))
            .set("circumference_in", Number(tire.in(LengthUnit::Inch)))
            .set("circumference_mm", Number(tire.in(LengthUnit::Millimetre)))
            .set("rollout_in", Number(rolloutIn))
            .set("rollout_mm", Number(rolloutMm));
        // Without --rpm the speed keys are left out of the object rather than written as null.
        if (rpm) {
            json.set("rpm", Number(*rpm))
                .set("speed_mph", Number(speed->in(SpeedUnit::MilePerHour)))
                .set("speed_kmh", Number(speed->in(SpeedUnit::KilometrePerHour)))
                .set("speed_mph_axle_plus_one", Number(plusOne->in(SpeedUnit::MilePerHour)))
                .set("speed_mph_axle_minus_one", Number(minusOne->in(SpeedUnit::MilePerHour)));
        }
        return JsonLine(json);
    }

    const char mark = common.mark;
    std::string out;
    Line(out, "Ratio", Fixed(ratio, 3, mark));
    // Both lines are written in either case; the bool used as an index picks the order. Imperial
    // gives 0 and then 1, inches first; metric gives 1 and then 0. The order of the two entries
    // therefore matters.
    const std::pair<std::string_view, std::string> rolloutLines[] = {
        {"Rollout in inches", Fixed(rolloutIn, 3, mark)},
        {"Rollout in mm", Fixed(rolloutMm, 2, mark)}};
    Line(out, rolloutLines[common.metric].first, rolloutLines[common.metric].second);
    Line(out, rolloutLines[!common.metric].first, rolloutLines[!common.metric].second);
    if (rpm) {
        const SpeedUnit lead = common.metric ? SpeedUnit::KilometrePerHour : SpeedUnit::MilePerHour;
        const SpeedUnit second =
            common.metric ? SpeedUnit::MilePerHour : SpeedUnit::KilometrePerHour;
        const auto speedLine = [&](std::string label, Speed value, std::string_view change) {
            Line(out, label,
                 Fixed(value.in(lead), 3, mark) + " " + std::string(calc::Symbol(lead))
                     + std::string(change));
        };
        speedLine("Speed at " + Fixed(*rpm, 0, mark) + " RPM", *speed, "");
        Line(out, "Speed in " + std::string(calc::Symbol(second)),
             Fixed(speed->in(second), 3, mark));
        // One tooth more comes first, then one fewer, each with its change from the speed at the
        // given teeth. The change is taken before rounding, so its last digit can differ from the
        // difference of the two printed speeds.
        for (const auto& [teeth, value] : {std::pair{axle + 1, *plusOne}, {axle - 1, *minusOne}}) {
            speedLine("Speed with " + std::to_string(teeth) + " axle teeth", value,
                      " (" + Signed((value - *speed).in(lead), 3, mark) + ")");
        }
    }
    return out;
}

// Finds sprocket pairs near a required ratio. That ratio comes either from a logged and a target
// RPM on the current sprockets, or from an RPM and a speed cap. Both ways also leave the RPM at
// which the listed speeds are worked out, and from there on they share one path.
std::string Solve(std::span<const std::string_view> args, char regional)
{
    static constexpr OptionSpec kSpecs[] = {{"--engine", "engine sprocket teeth"},
                                            {"--axle", "axle sprocket teeth"},
                                            {"--tire", "a tire circumference"},
                                            {"--diameter", ""},
                                            {"--logged-rpm", "a whole number of RPM"},
                                            {"--target-rpm", "a whole number of RPM"},
                                            {"--rpm", "a whole number of RPM"},
                                            {"--speed-cap", "a speed with its unit"},
                                            {"--count", "a whole number from 1 to 528"},
                                            kFormatCsv,
                                            kUnits,
                                            kDecimalMark};
    const Options options("solve", args, kSpecs);
    const Common common = ReadCommon(options, regional, true);
    ExpectPositional(options, 0, "only options");
    const Sprockets sprockets = ReadSprocketOptions(options, "solve");
    const std::int32_t engine = sprockets.engine;
    const std::int32_t axle = sprockets.axle;
    const Length tire = ReadTireArgument("--tire", Required(options, "--tire", "solve"),
                                         common.mark, options.has("--diameter"));
    const bool afterSession = options.has("--logged-rpm") || options.has("--target-rpm");
    const bool underCap = options.has("--rpm") || options.has("--speed-cap");
    // Equal means that no option of either pair was given, or options of both were. A lone
    // --logged-rpm passes this test, and Required then names the missing --target-rpm;
    // --target-rpm together with --rpm is refused here.
    if (afterSession == underCap) {
        Fail(
            "solve needs either --logged-rpm and --target-rpm, or --rpm and --speed-cap, "
            "one pair only");
    }
    int count = kDefaultCount;
    if (const auto text = options.value("--count")) {
        // The limit is the number of sprocket pairs there are, 11 engine sizes times 48 axle
        // sizes, or 528. It is checked before the cast to int, so an oversized number cannot wrap.
        const auto value = calc::plan::ReadWholeNumber(*text);
        if (!value || *value < kLowestCount
            || *value > static_cast<long double>(calc::plan::kSprocketPairs)) {
            Fail("--count must be a whole number from 1 to 528, not " + Quoted(*text));
        }
        count = static_cast<int>(*value);
    }

    calc::plan::RequiredRatio required;
    long double rpm = 0.0L;
    std::optional<Speed> cap;
    // This way leaves cap empty, so the ranking gets no speed limit. The target RPM, not the
    // logged one, is kept for the speeds.
    if (afterSession) {
        const long double logged =
            ReadRpm("--logged-rpm", Required(options, "--logged-rpm", "solve"));
        rpm = ReadRpm("--target-rpm", Required(options, "--target-rpm", "solve"));
        required = calc::plan::RequiredRatioForRpm(engine, axle, logged, rpm);
    } else {
        rpm = ReadRpm("--rpm", Required(options, "--rpm", "solve"));
        cap = ReadSpeedArgument("--speed-cap", Required(options, "--speed-cap", "solve"),
                                common.mark);
        required = calc::plan::RequiredRatioForSpeedCap(rpm, tire, *cap);
    }
    const std::vector<calc::plan::RankedPair> pairs =
        calc::plan::RankSprocketPairs(required, rpm, tire, cap, static_cast<std::size_t>(count));
    // The message reads --speed-cap and --rpm, which are both present only on the cap way. It
    // therefore relies on an empty list arising from a cap alone, with a count of at least 1.
    if (pairs.empty()) {
        Fail("--speed-cap " + std::string(*options.value("--speed-cap"))
             + " cannot be met: every sprocket pair is faster at --rpm "
             + std::string(*options.value("--rpm")));
    }
    // Marks the sprockets given on the command line, if they are among the listed pairs. They get
    // no row of their own when they are not.
    const auto isCurrent = [&](const calc::plan::RankedPair& pair) {
        return pair.engine == engine && pair.axle == axle;
    };

    if (common.format == Format::Json) {
        Json list = Json::Array();
        for (const auto& pair : pairs) {
            list.push(Json::Object()
                          .set("engine", Json::Integer(pair.engine))
                          .set("axle", Json::Integer(pair.axle))
                          .set("ratio", Number(pair.ratio))
                          .set("error_pct", Number(pair.errorPercent))
                          .set("speed_mph", Number(pair.speed.in(SpeedUnit::MilePerHour)))
                          .set("speed_kmh", Number(pair.speed.in(SpeedUnit::KilometrePerHour)))
                          .set("current", Json::Bool(isCurrent(pair))));
        }
        return JsonLine(Json::Object()
                            .set("required_ratio", Number(required.value()))
                            .set("rpm", Number(rpm))
                            .set("pairs", std::move(list)));
    }
    if (common.format == Format::Csv) {
        // Numbers at full precision with ".", as in the JSON, so that a spreadsheet reads them
        // whatever the decimal mark.
        std::string out = "engine,axle,ratio,error_pct,speed_mph,speed_kmh,current\r\n";
        // Reusing the JSON number form gives these columns the same digits as the JSON output, and
        // it contains no comma that could split a field.
        for (const auto& pair : pairs) {
            out += std::to_string(pair.engine) + "," + std::to_string(pair.axle) + ","
                   + Number(pair.ratio).text() + "," + Number(pair.errorPercent).text() + ","
                   + Number(pair.speed.in(SpeedUnit::MilePerHour)).text() + ","
                   + Number(pair.speed.in(SpeedUnit::KilometrePerHour)).text() + ","
                   + (isCurrent(pair) ? "yes" : "no") + "\r\n";
        }
        return out;
    }

    const char mark = common.mark;
    std::string out;
    Line(out, "Required ratio", Fixed(required.value(), 3, mark));
    Line(out, "Speeds at", Fixed(rpm, 0, mark) + " RPM");
    const SpeedUnit lead = common.metric ? SpeedUnit::KilometrePerHour : SpeedUnit::MilePerHour;
    const SpeedUnit second = common.metric ? SpeedUnit::MilePerHour : SpeedUnit::KilometrePerHour;
    // Pads on the left so that columns line up at the right: "15" in a width of 6 gets four
    // blanks. A longer text is kept whole and pushes the rest of its row along. The size is
    // compared first because the subtraction is unsigned and would wrap.
    const auto cell = [](std::string text, std::size_t width) {
        return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
    };
    // The widths 6, 6, 8, 9, 9 and 9 are repeated for the rows below, so a column changed here has
    // to be changed there too.
    out += cell("Engine", 6) + cell("Axle", 6) + cell("Ratio", 8) + cell("Error %", 9)
           + cell(std::string(calc::Symbol(lead)), 9) + cell(std::string(calc::Symbol(second)), 9)
           + "\n";
    for (const auto& pair : pairs) {
        out += cell(std::to_string(pair.engine), 6) + cell(std::to_string(pair.axle), 6)
               + cell(Fixed(pair.ratio, 3, mark), 8) + cell(Signed(pair.errorPercent, 2, mark), 9)
               + cell(Fixed(pair.speed.in(lead), 3, mark), 9)
               + cell(Fixed(pair.speed.in(second), 3, mark), 9)
               + (isCurrent(pair) ? "  current" : "") + "\n";
    }
    return out;
}

// Works from four corner weights to shares and, when asked, to ballast. The steps depend on each
// other: the class minimum gives the ballast, the ballast and the share targets give its
// placement, the placement gives its position on the kart, and the cross change is worked out
// last, on the weights with the ballast added. A step that was not asked for, or cannot be done,
// leaves its optional empty, and the output goes by those optionals.
std::string Balance(std::span<const std::string_view> args, char regional)
{
    static constexpr OptionSpec kSpecs[] = {{"--unit", "lb or kg"},
                                            {"--minimum", "a weight"},
                                            {"--fuel", "a weight"},
                                            {"--front", "a percentage"},
                                            {"--left", "a percentage"},
                                            {"--cross", "a percentage"},
                                            {"--wheelbase", "a length"},
                                            {"--track", "a length"},
                                            kFormatText,
                                            kUnits,
                                            kDecimalMark};
    const Options options("balance", args, kSpecs);
    const Common common = ReadCommon(options, regional, false);
    ExpectPositional(options, 4, "LF RF LR RR");
    // One unit holds for the corner weights, --minimum and --fuel alike, and the JSON weights are
    // in it too. It is separate from --units, which can only add a conversion to the text.
    MassUnit unit = MassUnit::Pound;
    if (const auto text = options.value("--unit")) {
        if (*text != "lb" && *text != "kg")
            Fail("--unit must be lb or kg, not " + Quoted(*text));
        unit = *text == "kg" ? MassUnit::Kilogram : MassUnit::Pound;
    }
    const char mark = common.mark;
    const auto& words = options.positional();
    const auto corner = [&](std::string_view name, std::string_view text) {
        return Mass{ReadNumber(name, text, mark, "a weight from 0 to 9999.9", 0.0L, true,
                               calc::plan::kHighestCornerWeight),
                    unit};
    };
    const calc::plan::CornerWeights corners{corner("LF", words[1]), corner("RF", words[2]),
                                            corner("LR", words[3]), corner("RR", words[4])};
    // A single corner may be 0, but the shares are parts of the total, so the sum may not be.
    if (!(corners.total().value() > 0.0L))
        Fail("LF RF LR RR must add up to more than 0");

    const auto weightOption = [&](std::string_view name) -> std::optional<Mass> {
        const auto text = options.value(name);
        if (!text)
            return std::nullopt;
        return Mass{ReadNumber(name, *text, mark, "a weight from 0 to 99999", 0.0L, true,
                               kHighestPlainNumber),
                    unit};
    };
    // The three helpers from weightOption on return nullopt for an option that was not given and
    // throw for one that is given but bad, so an empty result always means "not asked for".
    const auto percentOption = [&](std::string_view name) -> std::optional<long double> {
        const auto text = options.value(name);
        return text ? std::optional(ReadPercent(name, *text, mark)) : std::nullopt;
    };
    const auto lengthOption = [&](std::string_view name) -> std::optional<long double> {
        const auto text = options.value(name);
        if (!text)
            return std::nullopt;
        // Zero is refused here, unlike for a weight. No unit is read with the number, and the
        // distances worked out from it are written without one, so they are to be read in whatever
        // unit was typed.
        return ReadNumber(name, *text, mark, "a plain number more than 0 and at most 99999", 0.0L,
                          false, kHighestPlainNumber);
    };
    const std::optional<Mass> minimum = weightOption("--minimum");
    const std::optional<Mass> fuel = weightOption("--fuel");
    const calc::plan::ShareTargets targets{percentOption("--front"), percentOption("--left")};
    const std::optional<long double> cross = percentOption("--cross");
    const std::optional<long double> wheelbase = lengthOption("--wheelbase");
    const std::optional<long double> track = lengthOption("--track");
    // These checks make sure a later step finds its inputs: --wheelbase needs --front, which in
    // turn needs --minimum, and --track needs --left in the same way. --cross needs none of them,
    // as a cross change can be worked out on the weights as given.
    if (fuel && !minimum)
        Fail("--fuel needs --minimum, the class minimum it is added to");
    // With both targets given and no minimum, the message names --front only.
    if ((targets.frontPercent || targets.leftPercent) && !minimum)
        Fail(std::string(targets.frontPercent ? "--front" : "--left")
             + " needs --minimum, for the ballast to place");
    if (wheelbase && !targets.frontPercent)
        Fail("--wheelbase needs --front, for where the ballast goes along the kart");
    if (track && !targets.leftPercent)
        Fail("--track needs --left, for where the ballast goes across the kart");

    // The text prints the shown shares alone; the JSON has them as its main fields and puts the
    // unrounded ones under "exact".
    const calc::plan::Shares exact = calc::plan::ExactShares(corners);
    const calc::plan::Shares shown = calc::plan::ShownShares(corners);
    // Fuel that was not given counts as zero in the same unit. The result can be zero or less when
    // the kart already meets the minimum, so later steps test its sign and not just whether it is
    // there.
    const std::optional<Mass> ballast = minimum ? std::optional(calc::plan::BallastNeeded(
                                            corners, *minimum, fuel.value_or(Mass{0.0L, unit})))
                                                : std::nullopt;
    // --cross alone is enough to ask for a placement, because the cross change has to be worked
    // out with the ballast on the kart.
    const bool place = ballast && ballast->value() > 0.0L
                       && (targets.frontPercent || targets.leftPercent || cross);
    std::optional<calc::plan::BallastPlacement> placement;
    if (place)
        placement = calc::plan::PlaceBallast(corners, *ballast, targets);
    // With no placement made, this is true unless a front or left target was asked for. So --front
    // 43 on a kart that needs no ballast reports false, and a run with no targets reports true.
    const bool reachable =
        placement ? placement->reachable : !(targets.frontPercent || targets.leftPercent);
    std::optional<calc::plan::BallastPosition> position;
    // A wheelbase or track that was not given goes in as 0. The half of the result that depends on
    // it means nothing, so both outputs test wheelbase and track again before using their half.
    if (placement && placement->reachable && (wheelbase || track))
        position = calc::plan::PositionOf(*placement, wheelbase.value_or(0), track.value_or(0));
    std::optional<Mass> crossChange;
    // Uses the weights with ballast if it was placed and the weights as given if there was none to
    // place. When the targets cannot be reached no change is worked out, since there is no valid
    // placement to base it on.
    if (cross && (!placement || placement->reachable))
        crossChange = calc::plan::CrossChange(placement ? placement->withBallast : corners, *cross);

    if (common.format == Format::Json) {
        // Arguments are evaluated before the call, so the value cannot be left to this helper to
        // skip: the callers pass 0 in place of reading an empty optional. The keys are thus always
        // present, with null for what was not worked out.
        const auto optionalNumber = [](bool given, long double value) {
            return given ? Number(value) : Json::Null();
        };
        Json json = Json::Object();
        json.set("unit", Json::String(std::string(calc::Symbol(unit))))
            .set("total", Number(corners.total().value()))
            .set("front_pct", Number(shown.front))
            .set("rear_pct", Number(shown.rear))
            .set("left_pct", Number(shown.left))
            .set("right_pct", Number(shown.right))
            .set("cross_pct", Number(shown.cross))
            .set("lf_rr_pct", Number(shown.leftFrontRightRear))
            .set("exact", Json::Object()
                              .set("front_pct", Number(exact.front))
                              .set("rear_pct", Number(exact.rear))
                              .set("left_pct", Number(exact.left))
                              .set("right_pct", Number(exact.right))
                              .set("cross_pct", Number(exact.cross))
                              .set("lf_rr_pct", Number(exact.leftFrontRightRear)))
            .set("ballast", optionalNumber(ballast.has_value(), ballast ? ballast->value() : 0))
            .set("ballast_front_fraction",
                 optionalNumber(placement.has_value(), placement ? placement->frontFraction : 0))
            .set("ballast_left_fraction",
                 optionalNumber(placement.has_value(), placement ? placement->leftFraction : 0))
            .set("ballast_forward_of_rear_axle",
                 optionalNumber(position && wheelbase, position ? position->forwardOfRearAxle : 0))
            .set("ballast_from_right",
                 optionalNumber(position && track, position ? position->fromRightWheels : 0))
            .set("cross_change",
                 optionalNumber(crossChange.has_value(), crossChange ? crossChange->value() : 0))
            .set("reachable", Json::Bool(reachable));
        return JsonLine(json);
    }

    const MassUnit other = unit == MassUnit::Pound ? MassUnit::Kilogram : MassUnit::Pound;
    // A conversion is shown only when metric output is asked for and the weights were given in
    // pounds. 100 lb then reads 45.4 in kilograms, followed by the 100.0 pounds in brackets.
    // Weights given in kilograms are printed alone under either choice of units.
    const bool otherFirst = common.metric && unit == MassUnit::Pound;
    const auto weightText = [&](Mass mass) {
        const std::string given =
            Fixed(mass.value(), 1, mark) + " " + std::string(calc::Symbol(unit));
        const std::string converted =
            Fixed(mass.in(other), 1, mark) + " " + std::string(calc::Symbol(other));
        return otherFirst ? converted + " (" + given + ")" : given;
    };
    std::string out;
    Line(out, "Total", weightText(corners.total()));
    Line(out, "Front %", Fixed(shown.front, 1, mark));
    Line(out, "Rear %", Fixed(shown.rear, 1, mark));
    Line(out, "Left %", Fixed(shown.left, 1, mark));
    Line(out, "Right %", Fixed(shown.right, 1, mark));
    Line(out, "Cross % (RF+LR)", Fixed(shown.cross, 1, mark));
    Line(out, "LF+RR %", Fixed(shown.leftFrontRightRear, 1, mark));
    if (ballast)
        Line(out, "Ballast", weightText(*ballast));
    // No placement is made in this case, so without this line a front or left target would go
    // unanswered.
    if (ballast && ballast->value() <= 0.0L && (targets.frontPercent || targets.leftPercent))
        Line(out, "Placement", "no ballast is needed, so none to place");
    if (placement) {
        // Called for both directions whatever was asked, and writes nothing for a direction
        // without a target. Each direction is judged by its own fraction, so one can get a
        // percentage while the other is reported as out of reach.
        const auto fractionLine = [&](std::string_view label, std::string_view share,
                                      std::optional<long double> target, long double fraction,
                                      const calc::plan::ShareRange& range) {
            if (!target)
                return;
            // The fraction is the part of the ballast that goes to the front or the left: 0.25
            // prints as "25.0 %". Below 0 or above 1 the ballast would have to lie beyond the
            // wheels, so the range it can give is printed instead.
            if (fraction >= 0.0L && fraction <= 1.0L) {
                Line(out, label, Fixed(fraction * 100.0L, 1, mark) + " %");
                return;
            }
            Line(out, label,
                 "cannot reach " + std::string(share) + " " + Fixed(*target, 1, mark) + " with "
                     + weightText(*ballast) + "; it can give " + Fixed(range.lowest, 1, mark)
                     + " to " + Fixed(range.highest, 1, mark));
        };
        fractionLine("Ballast on the front axle", "front %", targets.frontPercent,
                     placement->frontFraction, placement->frontRange);
        fractionLine("Ballast on the left", "left %", targets.leftPercent, placement->leftFraction,
                     placement->leftRange);
    }
    if (position && wheelbase)
        Line(out, "Ballast forward of the rear axle", Fixed(position->forwardOfRearAxle, 1, mark));
    if (position && track)
        Line(out, "Ballast from the right-side wheels", Fixed(position->fromRightWheels, 1, mark));
    // weightText puts a sign on negative weights only, so the plus for weight to be moved onto RF
    // and LR is added here.
    if (crossChange)
        Line(out, "Cross change onto RF+LR",
             (crossChange->value() > 0 ? "+" : "") + weightText(*crossChange));
    return out;
}

// Works out the chain for two sprockets, a centre distance and a pitch. Both lengths are read and
// limited on their own first, because the test for overlapping sprockets needs both.
std::string Chain(std::span<const std::string_view> args, char regional)
{
    static constexpr OptionSpec kSpecs[] = {{"--centre", "a length with its unit"},
                                            {"--pitch", "219, 35, 420 or a length with its unit"},
                                            kFormatText,
                                            kUnits,
                                            kDecimalMark};
    const Options options("chain", args, kSpecs);
    const Common common = ReadCommon(options, regional, false);
    ExpectPositional(options, 2, "EG AG");
    const auto& words = options.positional();
    const std::int32_t engine = ReadWholeInRange("EG", words[1], calc::kEngineTeeth);
    const std::int32_t axle = ReadWholeInRange("AG", words[2], calc::kAxleTeeth);
    const std::string_view centreText = Required(options, "--centre", "chain");
    const std::string_view pitchText = Required(options, "--pitch", "chain");
    const std::optional<Length> pitch = calc::plan::ReadChainPitch(pitchText, common.mark);
    // The order of the tests matters: the optional is checked before its value is used. The sign
    // is tested in the unit as typed, the upper limit in millimetres.
    if (!pitch || !(pitch->value() > 0.0L) || pitch->in(LengthUnit::Millimetre) > kHighestPitchMm) {
        Fail(
            "--pitch must be 219, 35, 420 or a length more than 0 and at most 50 mm with its "
            "unit (7.774mm), not "
            + Quoted(pitchText));
    }
    const std::optional<Length> centre = calc::plan::ReadLength(centreText, common.mark);
    if (!centre || !(centre->value() > 0.0L)
        || centre->in(LengthUnit::Millimetre) > kHighestCentreMm) {
        Fail(
            "--centre must be a length more than 0 and at most 5 m with its unit, mm, cm, m or "
            "in (300mm), not "
            + Quoted(centreText));
    }
    // Must come before ChainFor, so that a chain is worked out only for sprockets that can turn
    // side by side. The message repeats the centre distance and teeth as they were typed.
    if (!calc::plan::SprocketsFit(engine, axle, *centre, *pitch)) {
        Fail("--centre " + std::string(centreText) + " is too short: the sprockets of "
             + std::string(words[1]) + " and " + std::string(words[2]) + " teeth would overlap");
    }
    const calc::plan::Chain chain = calc::plan::ChainFor(engine, axle, *centre, *pitch);
    const long double lengthMm = chain.length.in(LengthUnit::Millimetre);
    const long double lengthIn = chain.length.in(LengthUnit::Inch);

    if (common.format == Format::Json) {
        return JsonLine(Json::Object()
                            .set("exact_links", Number(chain.exactLinks))
                            .set("links", Json::Integer(chain.links))
                            .set("length_mm", Number(lengthMm))
                            .set("length_in", Number(lengthIn))
                            .set("pitch_mm", Number(pitch->in(LengthUnit::Millimetre))));
    }
    const char mark = common.mark;
    std::string out;
    Line(out, "Exact length in pitches", Fixed(chain.exactLinks, 3, mark));
    Line(out, "Links", std::to_string(chain.links));
    const std::string mm = Fixed(lengthMm, 1, mark) + " mm";
    const std::string in = Fixed(lengthIn, 2, mark) + " in";
    // Both lengths are given in either case; the units only decide which one leads and which
    // stands in brackets.
    Line(out, "Chain length", common.metric ? mm + " (" + in + ")" : in + " (" + mm + ")");
    return out;
}

// Works back from sprockets, RPM and road speed to the tire's circumference while rolling. --tire
// is optional and serves only for comparison; it has no part in the circumference itself.
std::string Tire(std::span<const std::string_view> args, char regional)
{
    static constexpr OptionSpec kSpecs[] = {{"--engine", "engine sprocket teeth"},
                                            {"--axle", "axle sprocket teeth"},
                                            {"--rpm", "a whole number of RPM"},
                                            {"--speed", "a speed with its unit"},
                                            {"--tire", "a tire circumference"},
                                            {"--diameter", ""},
                                            kFormatText,
                                            kUnits,
                                            kDecimalMark};
    const Options options("tire", args, kSpecs);
    const Common common = ReadCommon(options, regional, false);
    ExpectPositional(options, 0, "only options");
    const Sprockets sprockets = ReadSprocketOptions(options, "tire");
    const std::int32_t engine = sprockets.engine;
    const std::int32_t axle = sprockets.axle;
    const long double rpm = ReadRpm("--rpm", Required(options, "--rpm", "tire"));
    const Speed speed =
        ReadSpeedArgument("--speed", Required(options, "--speed", "tire"), common.mark);
    // --diameter changes how --tire is read and does nothing by itself, so giving it alone is
    // refused instead of being ignored.
    if (options.has("--diameter") && !options.has("--tire"))
        Fail("--diameter needs --tire, the tire it reads as a diameter");
    const std::optional<Length> nominal =
        options.has("--tire") ? std::optional(ReadTireArgument(
            "--tire", *options.value("--tire"), common.mark, options.has("--diameter")))
                              : std::nullopt;

    const Length effective = calc::plan::EffectiveCircumference(engine, axle, rpm, speed);
    // Empty without --tire. The JSON then has null for the growth, and the text leaves the line
    // out.
    std::optional<long double> growth;
    if (nominal)
        growth.emplace(calc::plan::TireGrowthPercent(effective, *nominal));

    if (common.format == Format::Json) {
        return JsonLine(Json::Object()
                            .set("circumference_in", Number(effective.in(LengthUnit::Inch)))
                            .set("circumference_mm", Number(effective.in(LengthUnit::Millimetre)))
                            .set("growth_pct", growth ? Number(*growth) : Json::Null()));
    }
    const char mark = common.mark;
    std::string out;
    const std::string in = Fixed(effective.in(LengthUnit::Inch), 3, mark) + " in";
    const std::string mm = Fixed(effective.in(LengthUnit::Millimetre), 1, mark) + " mm";
    Line(out, "Rolling circumference", common.metric ? mm + " (" + in + ")" : in + " (" + mm + ")");
    // The label repeats --tire as it was typed, so with --diameter it shows the diameter, although
    // the growth is measured against the circumference made from it.
    if (growth)
        Line(out, "Growth over " + std::string(*options.value("--tire")),
             Signed(*growth, 2, mark) + " %");
    return out;
}

// The command word: the first argument, or the one after a leading "--decimal-mark C".
std::optional<std::string_view> CommandWord(std::span<const std::string_view> args)
{
    // For "--decimal-mark , rollout" the mark and its value are passed over and "rollout" is
    // returned; with nothing after them the result is nullopt. Only the form with the value as a
    // separate word is passed over, and no other leading option is.
    std::size_t i = 0;
    if (args.size() >= 2 && args[0] == "--decimal-mark")
        i = 2;
    if (i >= args.size())
        return std::nullopt;
    return args[i];
}

}  // namespace

// Looks at the command word alone, by exact match, and does not throw, so it can be asked before
// any argument has been checked.
bool NamesPlanCommand(std::span<const std::string_view> args)
{
    const auto word = CommandWord(args);
    return word && std::ranges::find(kPlanCommands, *word) != std::end(kPlanCommands);
}

// Call only after NamesPlanCommand has returned true for the same arguments: the command word is
// read below without a test. A bad argument leaves as an OptionError, and the string returned is
// the complete output.
std::string RunPlanCommand(std::span<const std::string_view> args, char regionalDecimalMark)
{
    // Help wins wherever it stands among the arguments, before anything else is checked, so a
    // command with other mistakes still gets the help text.
    if (std::ranges::find(args, "--help") != args.end()
        || std::ranges::find(args, "-h") != args.end())
        return std::string(HelpText());
    // The command word counts among the positional words, so that it is the first of them.
    std::vector<std::string_view> words(args.begin(), args.end());
    const std::string_view command = *CommandWord(args);
    if (command == "rollout")
        return Rollout(words, regionalDecimalMark);
    if (command == "solve")
        return Solve(words, regionalDecimalMark);
    if (command == "balance")
        return Balance(words, regionalDecimalMark);
    if (command == "chain")
        return Chain(words, regionalDecimalMark);
    // The only command word left at this point is "tire", given the check the caller has made.
    return Tire(words, regionalDecimalMark);
}

}  // namespace cli
