// What each result is called and the precision it is shown at: one row per text function and
// value, worked by hand from the precision and decimals of each.
#include <gtest/gtest.h>

#include <string>

#include "calc/ResultTexts.h"

namespace {

struct TextCase {
    const char* name;
    std::string (*text)(long double, char);
    long double value;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class ResultTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ResultTextTest, ShowsTheResultAtItsPrecision)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(c.text(c.value, '.'), c.expected);
}

const TextCase kTextCases[] = {
    // 5 significant digits, 3 decimals.
    {"Ratio_4", calc::RatioText, 4.0L, "4.000"},
    {"Ratio_100_over_9", calc::RatioText, 100.0L / 9, "11.111"},
    // 3 significant digits, 2 decimals: 53 / 19 = 2.789..., 100 / 9 = 11.11... (11.1, written
    // with its 2 decimals)
    {"ChartRatio_53_over_19", calc::ChartRatioText, 53.0L / 19, "2.79"},
    {"ChartRatio_100_over_9", calc::ChartRatioText, 100.0L / 9, "11.10"},
    // 7 significant digits, 3 decimals: 5500 / 4 x 33 / 1056 = 42.96875.
    {"Speed_42_96875", calc::SpeedText, 42.96875L, "42.969"},
    {"Speed_1696_3375", calc::SpeedText, 1696.3375L, "1696.338"},
    // 5 significant digits, 3 decimals: 33 1/16 = 33.0625.
    {"Inches_33_1_16", calc::InchesText, 33.0625L, "33.063"},
    {"Inches_99_15_16", calc::InchesText, 99.9375L, "99.938"},
    // 7 significant digits, no decimals, halves away from zero.
    {"Whole_200", calc::WholeText, 200.0L, "200"},
    {"Whole_50_5", calc::WholeText, 50.5L, "51"},
};

INSTANTIATE_TEST_SUITE_P(Texts, ResultTextTest, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             return std::string(info.param.name);
                         });

// A result with no unit beside its field carries the unit in its name.
TEST(ResultNames, NameTheirUnits)
{
    EXPECT_EQ(calc::kSpeedName, "Speed in mph");
    EXPECT_NE(calc::kSpeedName.find(calc::kMilesPerHour), std::string_view::npos);
    EXPECT_NE(calc::kChartSpeedKmhName.find(calc::kKilometresPerHour), std::string_view::npos);
    EXPECT_NE(calc::kTireInchesName.find(calc::kInches), std::string_view::npos);
    EXPECT_NE(calc::kNewTireInchesName.find(calc::kInches), std::string_view::npos);
    for (std::string_view percentage :
         {calc::kFrontName, calc::kLeftName, calc::kCrossName, calc::kRearName})
        EXPECT_TRUE(percentage.ends_with(calc::kPercentSign)) << percentage;
}

}  // namespace
