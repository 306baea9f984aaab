/*
 * Builds the JSON form of the gear, weight and chart results, each as one line ended by a newline.
 * The numbers are worked out here from the raw inputs, while the display texts come ready-made
 * from the caller, so both must belong to the same inputs or the two halves of the object
 * disagree. The gear and weight builders fill one flat object with a nested "texts" object. The
 * chart builder walks the tooth ranges itself for its number tables and copies the finished cells
 * of the report for its texts.
 */
#include "cli/DesignJson.h"

#include "calc/Chart.h"
#include "calc/FloatError.h"
#include "calc/InputRanges.h"
#include "cli/Json.h"

namespace cli {
namespace {

// Arithmetic stays in long double and is narrowed to double once, when the value is handed to the
// JSON.
Json Number(long double value) { return Json::Number(static_cast<double>(value)); }

// Takes the engine sprocket first but divides the axle teeth by the engine teeth: 15 and 60 give
// 4. The argument order lets ChartValues call it directly as value(engine, axle).
long double Ratio(std::int32_t engineTeeth, std::int32_t axleTeeth)
{
    return calc::Divide(axleTeeth, engineTeeth);
}

// The chart's cells in rows of axle teeth, each row the engine sprockets left to right.
Json CellTexts(const calc::GearChart& cells)
{
    // Row 0 and column 0 of the chart are left out, so the first text written is cell(1, 1). The
    // cell lookup takes the column first, although the rows are the outer loop.
    Json rows = Json::Array();
    for (int row = 1; row < calc::GearChart::kRows; ++row) {
        Json line = Json::Array();
        for (int column = 1; column < calc::GearChart::kColumns; ++column)
            line.push(Json::String(cells.cell(column, row)));
        rows.push(std::move(line));
    }
    return rows;
}

// Calls value(engine, axle) for the whole grid, with axle teeth as the outer loop. With ranges of
// 53 to 100 and 9 to 19 teeth that makes 48 rows of 11 numbers. The nesting has to stay the same
// as in CellTexts, or numbers and texts no longer line up.
template <typename Value> Json ChartValues(Value value)
{
    Json rows = Json::Array();
    for (std::int32_t axle = calc::kAxleTeeth.lowest; axle <= calc::kAxleTeeth.highest; ++axle) {
        Json line = Json::Array();
        for (std::int32_t engine = calc::kEngineTeeth.lowest; engine <= calc::kEngineTeeth.highest;
             ++engine)
            line.push(Number(value(engine, axle)));
        rows.push(std::move(line));
    }
    return rows;
}

}  // namespace

std::string GearJson(std::int32_t engineTeeth, std::int32_t axleTeeth, std::int32_t rpm,
                     const calc::TireCircumference& tire, const calc::TireCircumference& newTire,
                     const std::map<calc::GearText, std::string>& texts)
{
    const float tc = calc::TireValue(tire);
    const float ntc = calc::TireValue(newTire);
    const long double ratio = Ratio(engineTeeth, axleTeeth);
    const long double speed = calc::RoadSpeed(engineTeeth, axleTeeth, rpm, tc);
    // As the window: the new-to-old quotient is held as a float.
    const float factor = static_cast<float>(calc::Divide(ntc, tc));
    // The new ratio is the old one times the float quotient: 34 / 33 is about 1.030303, and 4
    // times that is about 4.121212. A result missing from texts makes at() throw
    // std::out_of_range, so no half-filled object is returned.
    const Json json =
        Json::Object()
            .set("engine", Json::Integer(engineTeeth))
            .set("axle", Json::Integer(axleTeeth))
            .set("rpm", Json::Integer(rpm))
            .set("ratio", Number(ratio))
            .set("speed_mph", Number(speed))
            .set("speed_kmh", Number(calc::KilometresPerHour(speed)))
            .set("tire_circumference_in", Number(tc))
            .set("new_tire_circumference_in", Number(ntc))
            .set("new_ratio", Number(ratio * factor))
            .set("texts", Json::Object()
                              .set("ratio", Json::String(texts.at(calc::GearText::Ratio)))
                              .set("speed_mph", Json::String(texts.at(calc::GearText::Speed)))
                              .set("tire_circumference", Json::String(tire.text))
                              .set("tire_circumference_in",
                                   Json::String(texts.at(calc::GearText::TireCircumference)))
                              .set("new_tire_circumference", Json::String(newTire.text))
                              .set("new_tire_circumference_in",
                                   Json::String(texts.at(calc::GearText::NewTireCircumference)))
                              .set("new_ratio", Json::String(texts.at(calc::GearText::NewRatio))));
    return json.text() + "\n";
}

std::string WeightJson(std::int32_t leftFront, std::int32_t rightFront, std::int32_t leftRear,
                       std::int32_t rightRear, const std::map<calc::WeightText, std::string>& texts)
{
    const std::int32_t total = leftFront + rightFront + leftRear + rightRear;
    // Turns the sum of two corners into a share of the total. For 60, 60, 90 and 90 the total is
    // 300; right front plus left rear is 150, so the cross share is 50.
    const auto percent = [total](std::int32_t sum) {
        return Number(calc::Divide(sum, total) * 100.0L);
    };
    const Json json =
        Json::Object()
            .set("total", Json::Integer(total))
            .set("front_pct", percent(leftFront + rightFront))
            .set("rear_pct", percent(leftRear + rightRear))
            .set("cross_pct", percent(rightFront + leftRear))
            .set("left_pct", percent(leftFront + leftRear))
            .set("texts", Json::Object()
                              .set("total", Json::String(texts.at(calc::WeightText::Total)))
                              .set("front_pct", Json::String(texts.at(calc::WeightText::Front)))
                              .set("rear_pct", Json::String(texts.at(calc::WeightText::Rear)))
                              .set("cross_pct", Json::String(texts.at(calc::WeightText::Cross)))
                              .set("left_pct", Json::String(texts.at(calc::WeightText::Left))));
    return json.text() + "\n";
}

std::string ChartJson(const report::ChartReport& chart, const report::ChartInputs& inputs)
{
    // These two arrays are the headings of the number tables: engines number the columns and axles
    // the rows. In "ratios", row 7 and column 6, counted from 0, stand for 60 axle teeth and 15
    // engine teeth, so the value there is 4.
    Json engines = Json::Array();
    for (std::int32_t e = calc::kEngineTeeth.lowest; e <= calc::kEngineTeeth.highest; ++e)
        engines.push(Json::Integer(e));
    Json axles = Json::Array();
    for (std::int32_t a = calc::kAxleTeeth.lowest; a <= calc::kAxleTeeth.highest; ++a)
        axles.push(Json::Integer(a));

    Json json = Json::Object();
    json.set("engine_teeth", std::move(engines))
        .set("axle_teeth", std::move(axles))
        .set("ratios", ChartValues(Ratio));
    // Without speeds the four keys below are absent rather than null, so a reader has to test for
    // them.
    if (inputs.speeds) {
        const std::int32_t rpm = inputs.speeds->rpm;
        const float tc = calc::TireValue(inputs.speeds->tire);
        // Captures rpm and tc by reference, which holds because ChartValues calls it at once and
        // keeps nothing. The km/h table converts this same result, so both speed tables rest on
        // one calculation.
        const auto mph = [&](std::int32_t e, std::int32_t a) {
            return calc::RoadSpeed(e, a, rpm, tc);
        };
        json.set("rpm", Json::Integer(rpm))
            .set("tire_circumference_in", Number(tc))
            .set("speed_mph", ChartValues(mph))
            .set("speed_kmh", ChartValues([&](std::int32_t e, std::int32_t a) {
                     return calc::KilometresPerHour(mph(e, a));
                 }));
    }

    Json texts = Json::Object();
    texts.set("title", Json::String(chart.title));
    Json titleLines = Json::Object();
    for (const report::TitleLine& line : chart.inputs)
        titleLines.set(line.label, Json::String(line.text));
    texts.set("inputs", std::move(titleLines));
    // Pairs a report table's name with the key its numbers have above. A table with a name not
    // listed here gets no entry under "texts", so a renamed or added table needs a matching change
    // in this list.
    static constexpr std::pair<std::string_view, std::string_view> kTableKeys[] = {
        {"Gear ratio", "ratios"}, {"Speed in mph", "speed_mph"}, {"Speed in km/h", "speed_kmh"}};
    for (const report::ChartTable& table : chart.tables) {
        for (const auto& [name, key] : kTableKeys) {
            if (table.name == name)
                texts.set(std::string(key), CellTexts(table.cells));
        }
    }
    json.set("texts", std::move(texts));
    return json.text() + "\n";
}

}  // namespace cli
