// The speed tables of the chart: the road speed of every sprocket pair at the gear page's RPM and
// tire, in mph as the gear page works it out and in km/h at 1.609344 km to the mile.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "calc/Chart.h"
#include "calc/GearRatio.h"
#include "calc/NumberText.h"
#include "calc/Tire.h"
#include "report/ChartExport.h"

namespace {

constexpr int kColumns = calc::GearChart::kColumns;
constexpr int kRows = calc::GearChart::kRows;

class ChartSpeedTest : public testing::Test {
protected:
    static report::ChartReport WithSpeeds(std::int32_t rpm, const calc::TireCircumference& tire,
                                          char mark = calc::kDefaultDecimalMark)
    {
        report::ChartInputs inputs;
        inputs.speeds = report::ChartSpeeds{rpm, tire};
        return report::MakeChartReport(calc::BuildGearChart(mark), inputs);
    }
};

struct SpeedCase {
    const char* name;
    std::int32_t rpm;
    calc::TireCircumference tire;
    calc::ChartCell pair;  // column 1 is 9 engine teeth, row 1 is 53 axle teeth
    const char* mph;
    const char* kmh;
};

void PrintTo(const SpeedCase& c, std::ostream* out) { *out << c.name; }

class ChartSpeedCaseTest : public ChartSpeedTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(ChartSpeedCaseTest, GivesThePairsSpeedInMphAndKmh)
{
    const SpeedCase& c = GetParam();
    const report::ChartReport chart = WithSpeeds(c.rpm, c.tire);
    ASSERT_EQ(chart.tables.size(), 3u);
    EXPECT_EQ(chart.tables[1].name, "Speed in mph");
    EXPECT_EQ(chart.tables[2].name, "Speed in km/h");
    EXPECT_EQ(chart.tables[1].cells.cell(c.pair.column, c.pair.row), c.mph);
    EXPECT_EQ(chart.tables[2].cells.cell(c.pair.column, c.pair.row), c.kmh);
}

// Worked by hand in exact fractions: RPM x EG / AG x TC inches a minute, / 1056 for mph; km/h is
// inches a minute x 0.001524 (1.609344 km to the mile / 1056), rounded half away from zero.
const SpeedCase kSpeedCases[] = {
    // 5500 x 15/60 x 33 = 45375 in/min: 42.96875 mph; 69.1515 km/h exactly, a tie, which rounds
    // up: the extended product lies within 1e-17 of it, below the 18 digits a half is judged on.
    {"StartUp_15_60_5500_33_tie", 5500, {"33  ", 0}, {7, 8}, "42.969", "69.152"},
    // 5500 x 15/60 x 33.0625 = 45460.9375 in/min: 43.0501302... mph, 69.28246875 km/h.
    {"StartUp_gearing_33_1_16", 5500, {"33 1/16", 1}, {7, 8}, "43.050", "69.282"},
    // 5500 x 15/60 x 34 = 46750 in/min: 44.2708333... mph, 71.247 km/h.
    {"StartUp_gearing_34", 5500, {"34  ", 0}, {7, 8}, "44.271", "71.247"},
    // 50000 x 19/53 x 99.9375 = 1791332.547... in/min: 1696.3376... mph, 2729.99080... km/h.
    {"Fastest_19_53_50000_99_15_16", 50000, {"99 15/16", 15}, {11, 1}, "1696.338", "2729.991"},
    // 1000 x 9/100 x 10 = 900 in/min: 0.8522727... mph, 1.3716 km/h.
    {"Slowest_9_100_1000_10", 1000, {"10  ", 0}, {1, 48}, "0.852", "1.372"},
    // 12000 x 12/80 x 40.5 = 72900 in/min: 69.0340909... mph, 111.0996 km/h, which carries.
    {"Carry_12_80_12000_40_1_2", 12000, {"40 1/2", 8}, {4, 28}, "69.034", "111.100"},
};

INSTANTIATE_TEST_SUITE_P(Pairs, ChartSpeedCaseTest, testing::ValuesIn(kSpeedCases),
                         [](const testing::TestParamInfo<SpeedCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ChartSpeedTest, SpeedTablesHaveTheChartsHeadings)
{
    const calc::GearChart chart = calc::BuildGearChart();
    const report::ChartReport withSpeeds = WithSpeeds(5500, {"33  ", 0});
    for (int table = 1; table <= 2; ++table) {
        const calc::GearChart& cells = withSpeeds.tables[table].cells;
        for (int column = 0; column < kColumns; ++column)
            EXPECT_EQ(cells.cell(column, 0), chart.cell(column, 0));
        for (int row = 1; row < kRows; ++row)
            EXPECT_EQ(cells.cell(0, row), chart.cell(0, row));
    }
    EXPECT_EQ(withSpeeds.inputs,
              (std::vector<report::TitleLine>{{"RPMs", "5500"}, {"Tire Cir.", "33  "}}));
}

// The gear page shows the speed of one pair; the chart must give every pair the very same text, at
// the start-up inputs, the limits and a fraction of an inch.
struct GearPageCase {
    const char* name;
    std::int32_t rpm;
    calc::TireCircumference tire;
};

void PrintTo(const GearPageCase& c, std::ostream* out) { *out << c.name; }

class ChartSpeedGearPageTest : public ChartSpeedTest,
                               public testing::WithParamInterface<GearPageCase> {};

TEST_P(ChartSpeedGearPageTest, EveryMphCellIsTheGearPagesSpeed)
{
    const GearPageCase& c = GetParam();
    const report::ChartReport chart = WithSpeeds(c.rpm, c.tire);
    for (int column = 1; column < kColumns; ++column) {
        for (int row = 1; row < kRows; ++row) {
            std::string speed;
            calc::GearRecalculate(8 + column, 52 + row, c.rpm, c.tire, c.tire,
                                  [&](calc::GearText field, const std::string& text) {
                                      if (field == calc::GearText::Speed)
                                          speed = text;
                                  });
            EXPECT_EQ(chart.tables[1].cells.cell(column, row), speed)
                << 8 + column << "/" << 52 + row;
        }
    }
}

const GearPageCase kGearPageCases[] = {
    {"StartUp_5500_33", 5500, {"33  ", 0}},
    {"Lowest_1000_10", 1000, {"10  ", 0}},
    {"Highest_50000_99_15_16", 50000, {"99 15/16", 15}},
    {"Odd_7777_41_3_16", 7777, {"41 3/16", 3}},
};

INSTANTIATE_TEST_SUITE_P(Inputs, ChartSpeedGearPageTest, testing::ValuesIn(kGearPageCases),
                         [](const testing::TestParamInfo<GearPageCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ChartSpeedTest, SpeedsUseTheDecimalMark)
{
    const report::ChartReport chart = WithSpeeds(5500, {"33  ", 0}, ',');
    EXPECT_EQ(chart.tables[1].cells.cell(7, 8), "42,969");
    EXPECT_EQ(chart.tables[2].cells.cell(7, 8), "69,152");
}

// The calc functions behind the tables, on the same hand-worked values.
TEST_F(ChartSpeedTest, RoadSpeedIsTheGearPagesArithmetic)
{
    EXPECT_EQ(calc::RoadSpeed(15, 60, 5500, 33.0f), 42.96875L);
    EXPECT_EQ(calc::SpeedText(calc::RoadSpeed(15, 60, 5500, 33.0f)), "42.969");
    EXPECT_EQ(calc::SpeedText(calc::KilometresPerHour(42.96875L)), "69.152");
    EXPECT_EQ(calc::SpeedText(calc::RoadSpeed(19, 53, 50000, 99.9375f)), "1696.338");
    EXPECT_EQ(calc::SpeedText(calc::KilometresPerHour(calc::RoadSpeed(19, 53, 50000, 99.9375f))),
              "2729.991");
    EXPECT_NEAR(static_cast<double>(calc::KilometresPerHour(42.96875L)), 69.1515, 1e-12);
}

}  // namespace
