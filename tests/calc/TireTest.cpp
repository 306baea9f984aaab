#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc/NumberText.h"
#include "calc/Tire.h"

namespace calc {
void PrintTo(const TireCircumference& tire, std::ostream* out)
{
    *out << '"' << tire.text << "\" index " << tire.index;
}
}  // namespace calc

namespace {

using calc::TireCircumference;
using Step = TireCircumference (*)(const TireCircumference&);

class TireTest : public testing::Test {};

struct StepCase {
    const char* name;
    Step step;
    TireCircumference before;
    TireCircumference after;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class TireStepTest : public TireTest, public testing::WithParamInterface<StepCase> {};

TEST_P(TireStepTest, GivesTheNextCircumference)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(c.step(c.before), c.after);
}

const StepCase kStepCases[] = {
    // One sixteenth up.
    {"Up_33_index0", calc::StepUp, {"33  ", 0}, {"33 1/16", 1}},
    {"Up_33_index16", calc::StepUp, {"33  ", 16}, {"33 1/16", 1}},
    {"Up_33_7_16", calc::StepUp, {"33 7/16", 7}, {"33 1/2", 8}},
    {"Up_33_15_16_completes_the_inch", calc::StepUp, {"33 15/16", 15}, {"34  ", 0}},
    {"Up_10_index0", calc::StepUp, {"10  ", 0}, {"10 1/16", 1}},
    {"Up_98_15_16", calc::StepUp, {"98 15/16", 15}, {"99  ", 0}},
    {"Up_99_7_8_reaches_99_15_16", calc::StepUp, {"99 7/8", 14}, {"99 15/16", 15}},
    {"Up_99_15_16_stays", calc::StepUp, {"99 15/16", 15}, {"99 15/16", 15}},
    // One sixteenth down.
    {"Down_33_index0", calc::StepDown, {"33  ", 0}, {"32 15/16", 15}},
    {"Down_33_index16", calc::StepDown, {"33  ", 16}, {"32 15/16", 15}},
    {"Down_33_1_16_leaves_index16", calc::StepDown, {"33 1/16", 1}, {"33  ", 16}},
    {"Down_33_1_2", calc::StepDown, {"33 1/2", 8}, {"33 7/16", 7}},
    {"Down_11_1_16", calc::StepDown, {"11 1/16", 1}, {"11  ", 16}},
    {"Down_11_index16", calc::StepDown, {"11  ", 16}, {"10 15/16", 15}},
    {"Down_10_index0", calc::StepDown, {"10  ", 0}, {"10 1/16", 1}},
    {"Down_10_index16", calc::StepDown, {"10  ", 16}, {"10 1/16", 1}},
    {"Down_10_1_16_stays", calc::StepDown, {"10 1/16", 1}, {"10 1/16", 1}},
    {"Down_10_1_8", calc::StepDown, {"10 1/8", 2}, {"10 1/16", 1}},
    {"Down_99_15_16", calc::StepDown, {"99 15/16", 15}, {"99 7/8", 14}},
    // One inch up, fraction and index kept.
    {"WholeUp_33_1_16", calc::StepWholeUp, {"33 1/16", 1}, {"34 1/16", 1}},
    {"WholeUp_33_index16", calc::StepWholeUp, {"33  ", 16}, {"34  ", 16}},
    {"WholeUp_10_7_8", calc::StepWholeUp, {"10 7/8", 14}, {"11 7/8", 14}},
    {"WholeUp_98_15_16", calc::StepWholeUp, {"98 15/16", 15}, {"99 15/16", 15}},
    {"WholeUp_99_1_2_stays", calc::StepWholeUp, {"99 1/2", 8}, {"99 1/2", 8}},
    {"WholeUp_99_index0_stays", calc::StepWholeUp, {"99  ", 0}, {"99  ", 0}},
    // One inch down, fraction and index kept.
    {"WholeDown_34_1_16", calc::StepWholeDown, {"34 1/16", 1}, {"33 1/16", 1}},
    {"WholeDown_11_7_8", calc::StepWholeDown, {"11 7/8", 14}, {"10 7/8", 14}},
    {"WholeDown_11_index16", calc::StepWholeDown, {"11  ", 16}, {"10  ", 16}},
    {"WholeDown_10_7_8_stays", calc::StepWholeDown, {"10 7/8", 14}, {"10 7/8", 14}},
    {"WholeDown_10_index0_stays", calc::StepWholeDown, {"10  ", 0}, {"10  ", 0}},
};

INSTANTIATE_TEST_SUITE_P(Steps, TireStepTest, testing::ValuesIn(kStepCases),
                         [](const testing::TestParamInfo<StepCase>& info) {
                             return std::string(info.param.name);
                         });

struct ValueCase {
    const char* name;
    TireCircumference tire;
    float inches;
};

void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

class TireValueTest : public TireTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(TireValueTest, ReadsWholeInchesAndSixteenths)
{
    const ValueCase& c = GetParam();
    EXPECT_EQ(calc::TireValue(c.tire), c.inches);
}

const ValueCase kValueCases[] = {
    {"Whole_33_index0", {"33  ", 0}, 33.0f},
    {"Whole_33_index16", {"33  ", 16}, 33.0f},
    {"Half_33_1_2", {"33 1/2", 8}, 33.5f},
    {"Sixteenth_33_1_16", {"33 1/16", 1}, 33.0625f},
    {"ThreeQuarters_33_3_4", {"33 3/4", 12}, 33.75f},
    {"Lowest_10_1_16", {"10 1/16", 1}, 10.0625f},
    {"Lowest_whole_10", {"10  ", 16}, 10.0f},
    {"Highest_99_15_16", {"99 15/16", 15}, 99.9375f},
};

INSTANTIATE_TEST_SUITE_P(Values, TireValueTest, testing::ValuesIn(kValueCases),
                         [](const testing::TestParamInfo<ValueCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TireTest, StepUpFrom33ReadsAs33063)
{
    const TireCircumference stepped = calc::StepUp({"33  ", 0});
    EXPECT_EQ(stepped, (TireCircumference{"33 1/16", 1}));
    EXPECT_EQ(calc::TireValue(stepped), 33.0625f);
    EXPECT_EQ(calc::FormatFixed(calc::TireValue(stepped), 5, 3), "33.063");
}

TEST_F(TireTest, StepDownThenUpReturnsToTheSameSixteenth)
{
    const TireCircumference down = calc::StepDown({"33 1/16", 1});
    EXPECT_EQ(down, (TireCircumference{"33  ", 16}));
    EXPECT_EQ(calc::StepUp(down), (TireCircumference{"33 1/16", 1}));
}

// 10 with index 16 is reached from 11 1/16 by a sixteenth and then an inch down; from there the
// sixteenth steps stop at 10 1/16 however often they are repeated.
TEST_F(TireTest, LowerEndReachedThroughIndex16HoldsAt10And1Sixteenth)
{
    TireCircumference tire = calc::StepDown({"11 1/16", 1});
    tire = calc::StepWholeDown(tire);
    ASSERT_EQ(tire, (TireCircumference{"10  ", 16}));
    tire = calc::StepDown(tire);
    EXPECT_EQ(tire, (TireCircumference{"10 1/16", 1}));
    for (int i = 0; i < 3; ++i) {
        tire = calc::StepDown(tire);
        EXPECT_EQ(tire, (TireCircumference{"10 1/16", 1}));
    }
}

// Every sixteenth from 10 up to 99 15/16 is visited once, each a sixteenth above the last, with a
// two-digit whole part; there the steps stop.
TEST_F(TireTest, SixteenthStepsWalkTheWholeRangeUpAndDown)
{
    TireCircumference tire{"10  ", 0};
    float previous = calc::TireValue(tire);
    int steps = 0;
    while (tire.text != "99 15/16") {
        ASSERT_LT(steps, 89 * 16 + 15) << "passed 99 15/16 without reaching it";
        tire = calc::StepUp(tire);
        ++steps;
        ASSERT_EQ(tire.text[2], ' ') << tire.text;
        ASSERT_EQ(calc::TireValue(tire), previous + 0.0625f) << tire.text;
        previous = calc::TireValue(tire);
    }
    EXPECT_EQ(steps, 89 * 16 + 15);
    EXPECT_EQ(tire.index, 15);
    EXPECT_EQ(calc::StepUp(tire), tire);

    steps = 0;
    while (tire.text != "10 1/16") {
        ASSERT_LT(steps, 89 * 16 + 14) << "passed 10 1/16 without reaching it";
        tire = calc::StepDown(tire);
        ++steps;
        ASSERT_EQ(tire.text[2], ' ') << tire.text;
        ASSERT_EQ(calc::TireValue(tire), previous - 0.0625f) << tire.text;
        previous = calc::TireValue(tire);
    }
    EXPECT_EQ(steps, 89 * 16 + 14);
    EXPECT_EQ(calc::StepDown(tire), tire);
}

struct BadWholeCase {
    const char* name;
    Step step;  // nullptr: TireValue
    TireCircumference tire;
    const char* message;
};

void PrintTo(const BadWholeCase& c, std::ostream* out) { *out << c.name; }

class TireBadWholeTest : public TireTest, public testing::WithParamInterface<BadWholeCase> {};

TEST_P(TireBadWholeTest, RaisesConversionError)
{
    const BadWholeCase& c = GetParam();
    try {
        if (c.step == nullptr) {
            calc::TireValue(c.tire);
        } else {
            c.step(c.tire);
        }
        FAIL() << "no error";
    } catch (const calc::ConversionError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
}

const BadWholeCase kBadWholeCases[] = {
    {"Value_xx", nullptr, {"xx 1/2", 8}, "'xx' is not a valid integer value"},
    {"Value_index16_xx", nullptr, {"xx  ", 16}, "'xx' is not a valid integer value"},
    {"Value_single_digit_with_blank", nullptr, {"3  ", 0}, "'3 ' is not a valid integer value"},
    {"Up_completing_the_inch", calc::StepUp, {"xx 15/16", 15}, "'xx' is not a valid integer value"},
    {"Down", calc::StepDown, {"xx 1/2", 8}, "'xx' is not a valid integer value"},
    {"WholeUp", calc::StepWholeUp, {"1x 1/2", 8}, "'1x' is not a valid integer value"},
    {"WholeDown", calc::StepWholeDown, {"x1 1/2", 8}, "'x1' is not a valid integer value"},
};

INSTANTIATE_TEST_SUITE_P(BadWholePart, TireBadWholeTest, testing::ValuesIn(kBadWholeCases),
                         [](const testing::TestParamInfo<BadWholeCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
