/*
 * Checks how four corner weights become five texts: the total, then front, rear, cross and left as
 * whole percentages of it. The fixture's sink appends each field and text to a list, so a
 * comparison with the expected list checks order and number as well as wording. One suite covers
 * totals that can be divided by, including sums that wrap at 16 bits. Another covers a total of
 * zero, where the total is still delivered before the first percentage throws.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/FloatError.h"
#include "calc/NumberText.h"
#include "calc/Weight.h"

namespace calc {
void PrintTo(WeightText field, std::ostream* out)
{
    // Indexed by the enumerator's value, so the names must stay in the order of WeightText and
    // cover each of its values.
    static constexpr const char* kNames[] = {"Total", "Front", "Rear", "Cross", "Left"};
    *out << kNames[static_cast<int>(field)];
}
}  // namespace calc

namespace {

using calc::WeightText;
using Texts = std::vector<std::pair<WeightText, std::string>>;

// GoogleTest builds a new fixture for each test, so the list starts empty and nothing carries
// over.
class WeightTest : public testing::Test {
protected:
    Texts produced;
    calc::WeightSink sink()
    {
        // Captures the fixture by pointer, so the sink may be called only while the test object
        // exists.
        return [this](WeightText field, const std::string& text) {
            produced.emplace_back(field, text);
        };
    }
};

// Inputs stand in the order WeightRecalculate takes them. Results are texts, not numbers, so the
// rounding and the form are compared too.
struct WeightCase {
    const char* name;
    std::int32_t leftFront;
    std::int32_t rightFront;
    std::int32_t leftRear;
    std::int32_t rightRear;
    const char* total;
    const char* front;
    const char* rear;
    const char* cross;
    const char* left;
};

void PrintTo(const WeightCase& c, std::ostream* out) { *out << c.name; }

// Adds WithParamInterface instead of deriving from TestWithParam, because WeightTest already
// brings in testing::Test and a second copy of that base would be ambiguous.
class WeightCaseTest : public WeightTest, public testing::WithParamInterface<WeightCase> {};

TEST_P(WeightCaseTest, ProducesTotalThenFrontRearCrossLeft)
{
    const WeightCase& c = GetParam();
    calc::WeightRecalculate(c.leftFront, c.rightFront, c.leftRear, c.rightRear, sink());
    EXPECT_EQ(produced, (Texts{{WeightText::Total, c.total},
                               {WeightText::Front, c.front},
                               {WeightText::Rear, c.rear},
                               {WeightText::Cross, c.cross},
                               {WeightText::Left, c.left}}));
}

// In the first row front is 120 of 300 = 40, rear 180 = 60, and cross and left are 150 each = 50.
// In the halves row the 12.5 tells the rounding rule: away from zero gives 13, to the nearest even
// number would give 12.
const WeightCase kWeightCases[] = {
    {"Initial_60_60_90_90", 60, 60, 90, 90, "300", "40", "60", "50", "50"},
    {"AllOne", 1, 1, 1, 1, "4", "50", "50", "50", "50"},
    {"All999", 999, 999, 999, 999, "3996", "50", "50", "50", "50"},
    // 200/397 = 50.38 and 197/397 = 49.62: the percentages need not add up to 100.
    {"RightRear97", 100, 100, 100, 97, "397", "50", "50", "50", "50"},
    {"LeftRearZero_others_1", 1, 1, 0, 1, "3", "67", "33", "33", "33"},
    // Every sum different: front 20, rear 80, cross LR+RF 45 (the other diagonal would be 55),
    // left 35 (right would be 65).
    {"DistinctSums_5_15_30_50", 5, 15, 30, 50, "100", "20", "80", "45", "35"},
    // 12.5, 87.5 and 37.5 are halves and round away from zero.
    {"Halves_1_0_3_4", 1, 0, 3, 4, "8", "13", "88", "38", "50"},
    // Negative values only exist while one is being typed: -1 with 1, 1, 1 gives total 2.
    {"Negative_while_typing", 1, 1, -1, 1, "2", "100", "0", "0", "0"},
    // The sums are 16-bit: 65596 counts as 60, so this is the initial split again.
    {"SumsAre16Bit_65596", 65596, 60, 90, 90, "300", "40", "60", "50", "50"},
    // 20000 + 20000 wraps to -25536, which is also the total; 20000 / -25536 = -0.7832.
    {"FrontWraps_20000_20000_0_0", 20000, 20000, 0, 0, "-25536", "100", "0", "-78", "-78"},
};

INSTANTIATE_TEST_SUITE_P(Corners, WeightCaseTest, testing::ValuesIn(kWeightCases),
                         [](const testing::TestParamInfo<WeightCase>& info) {
                             return std::string(info.param.name);
                         });

// Passes a comma as the decimal mark; since the results are whole numbers, it must appear in none
// of the texts.
TEST_F(WeightTest, WholeNumbersShowNoDecimalMark)
{
    calc::WeightRecalculate(60, 60, 90, 90, sink(), ',');
    EXPECT_EQ(produced, (Texts{{WeightText::Total, "300"},
                               {WeightText::Front, "40"},
                               {WeightText::Rear, "60"},
                               {WeightText::Cross, "50"},
                               {WeightText::Left, "50"}}));
}

struct ZeroTotalCase {
    const char* name;
    std::int32_t leftFront;
    std::int32_t rightFront;
    std::int32_t leftRear;
    std::int32_t rightRear;
    const char* message;
};

void PrintTo(const ZeroTotalCase& c, std::ostream* out) { *out << c.name; }

class WeightZeroTotalTest : public WeightTest, public testing::WithParamInterface<ZeroTotalCase> {};

TEST_P(WeightZeroTotalTest, ProducesTheTotalThenFails)
{
    const ZeroTotalCase& c = GetParam();
    // Uses try and catch so that the message can be compared as well as the type. An exception of
    // another type leaves the body and GoogleTest reports it as a failure.
    try {
        calc::WeightRecalculate(c.leftFront, c.rightFront, c.leftRear, c.rightRear, sink());
        FAIL() << "no error";
    } catch (const calc::FloatingPointError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
    // Exactly one entry: the total came out before the division, and no percentage followed it.
    EXPECT_EQ(produced, (Texts{{WeightText::Total, "0"}}));
}

// The front sum is the first to be divided, so it chooses the message: 2 / 0 is a division by
// zero, while 0 / 0 is an invalid operation.
const ZeroTotalCase kZeroTotalCases[] = {
    // Front 2, rear -2.
    {"FrontNotZero", 1, 1, -1, -1, "Floating point division by zero"},
    // Front 1 + -1 = 0, rear 0.
    {"FrontZeroToo", 1, -1, 1, -1, "Invalid floating point operation"},
    // Front 60 + 65476 = 65536 wraps to 0, rear 0: only the 16-bit sums make this total 0.
    {"FrontWrapsToZero", 60, 65476, 90, -90, "Invalid floating point operation"},
};

INSTANTIATE_TEST_SUITE_P(ZeroTotal, WeightZeroTotalTest, testing::ValuesIn(kZeroTotalCases),
                         [](const testing::TestParamInfo<ZeroTotalCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
