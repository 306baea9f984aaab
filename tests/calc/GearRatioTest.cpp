/*
 * Runs the gear calculation and its new-tire part over tables of inputs and compares the exact
 * texts they hand to a sink. The fixture's sink appends each field and text to one list, so a
 * single comparison checks content, order and count. One table of good inputs drives both
 * calculations; a second holds inputs that fail, with the texts that must have arrived before the
 * exception. Expected values are literal texts, so a change in rounding or in the order of steps
 * shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/FloatError.h"
#include "calc/GearRatio.h"
#include "calc/NumberText.h"

namespace calc {
// Stands in calc, the namespace of GearText, because gtest finds PrintTo by argument-dependent
// lookup. A mismatch then lists field names instead of numbers.
void PrintTo(GearText field, std::ostream* out)
{
    // Indexed by the enumerator's value, so the names must keep the order of the enum, and a new
    // enumerator needs an entry here.
    static constexpr const char* kNames[] = {"Ratio", "Speed", "TireCircumference",
                                             "NewTireCircumference", "NewRatio"};
    *out << kNames[static_cast<int>(field)];
}
}  // namespace calc

namespace {

using calc::GearText;
using calc::TireCircumference;
using Texts = std::vector<std::pair<GearText, std::string>>;

class GearTest : public testing::Test {
protected:
    // gtest builds a new fixture for each test, so this starts empty. A second calculation within
    // one test would append to the first one's texts.
    Texts produced;
    calc::GearSink sink()
    {
        // Captures this, so the sink may be called only while the fixture lives.
        return
            [this](GearText field, const std::string& text) { produced.emplace_back(field, text); };
    }
};

const TireCircumference k33{"33  ", 0};

// A tire of the table as plain constants: GCC 12 takes a table of std::string members, built
// before main, for one that may be read uninitialised.
struct TireSpec {
    const char* text;
    std::int32_t index;

    // Called inside the running test, so the table itself holds nothing but literals and numbers.
    TireCircumference circumference() const { return {text, index}; }
};

constexpr TireSpec k33Tire{"33  ", 0};

struct GearCase {
    const char* name;
    std::int32_t engineTeeth;
    std::int32_t axleTeeth;
    std::int32_t rpm;
    TireSpec tire;
    TireSpec newTire;
    const char* ratio;
    // For 15 and 60 teeth, 5500 rpm and a 33 tire: 5500 x 15 x 33 / (60 x 1056) = 42.96875,
    // written 42.969.
    const char* speed;
    const char* tireText;
    const char* newTireText;
    // With a 34 tire in place of the 33: 60 / 15 x 34 / 33 = 4.1212..., written 4.121.
    const char* newRatio;
};

// Without this, gtest would describe a failing case by the raw bytes of the struct.
void PrintTo(const GearCase& c, std::ostream* out) { *out << c.name; }

class GearCaseTest : public GearTest, public testing::WithParamInterface<GearCase> {};

TEST_P(GearCaseTest, GearRecalculateProducesAllFiveTextsInOrder)
{
    const GearCase& c = GetParam();
    calc::GearRecalculate(c.engineTeeth, c.axleTeeth, c.rpm, c.tire.circumference(),
                          c.newTire.circumference(), sink());
    EXPECT_EQ(produced, (Texts{{GearText::Ratio, c.ratio},
                               {GearText::Speed, c.speed},
                               {GearText::TireCircumference, c.tireText},
                               {GearText::NewTireCircumference, c.newTireText},
                               {GearText::NewRatio, c.newRatio}}));
}

TEST_P(GearCaseTest, NewTireRecalculateProducesOnlyItsTwoTexts)
{
    const GearCase& c = GetParam();
    // No rpm goes in and the speed column stays unused, but the old tire still counts, since the
    // new ratio is scaled by new over old circumference: 4 x 10.0625 / 33 = 1.2197, written 1.220.
    calc::NewTireRecalculate(c.engineTeeth, c.axleTeeth, c.tire.circumference(),
                             c.newTire.circumference(), sink());
    EXPECT_EQ(produced, (Texts{{GearText::NewTireCircumference, c.newTireText},
                               {GearText::NewRatio, c.newRatio}}));
}

// Speeds worked out as RPM x EG x TC / (AG x 1056) in exact fractions and rounded by hand; the new
// ratio as AG / EG times NTC / TC rounded to the nearest float.
const GearCase kGearCases[] = {
    {"Initial_15_60_5500_33", 15, 60, 5500, k33Tire, k33Tire, "4.000", "42.969", "33.000", "33.000",
     "4.000"},
    {"NewTire_34",
     15,
     60,
     5500,
     k33Tire,
     {"34  ", 0},
     "4.000",
     "42.969",
     "33.000",
     "34.000",
     "4.121"},
    {"NewTire_10_1_16",
     15,
     60,
     5500,
     k33Tire,
     {"10 1/16", 1},
     "4.000",
     "42.969",
     "33.000",
     "10.063",
     "1.220"},
    {"Tire_33_1_16",
     15,
     60,
     5500,
     {"33 1/16", 1},
     k33Tire,
     "4.000",
     "43.050",
     "33.063",
     "33.000",
     "3.992"},
    {"SmallestRatio_19_53", 19, 53, 5500, k33Tire, k33Tire, "2.789", "61.616", "33.000", "33.000",
     "2.789"},
    {"LargestRatio_9_100", 9, 100, 5500, k33Tire, k33Tire, "11.111", "15.469", "33.000", "33.000",
     "11.111"},
    {"LargestSpeed_50000_19_53_99_15_16",
     19,
     53,
     50000,
     {"99 15/16", 15},
     {"99 15/16", 15},
     "2.789",
     "1696.338",
     "99.938",
     "99.938",
     "2.789"},
    {"SmallestSpeed_1000_9_100_10",
     9,
     100,
     1000,
     {"10  ", 0},
     {"10  ", 16},
     "11.111",
     "0.852",
     "10.000",
     "10.000",
     "11.111"},
    // 81/9 x 29.5625/33 is exactly 8.0625, but the quotient as a float is 0.89583331..., which
    // brings the new ratio to 8.06249982... and the text down to 8.062.
    {"FloatQuotient_9_81_29_9_16",
     9,
     81,
     5500,
     k33Tire,
     {"29 9/16", 9},
     "9.000",
     "19.097",
     "33.000",
     "29.563",
     "8.062"},
};

INSTANTIATE_TEST_SUITE_P(Inputs, GearCaseTest, testing::ValuesIn(kGearCases),
                         [](const testing::TestParamInfo<GearCase>& info) {
                             // gtest accepts only letters, digits and underscores here, and each
                             // name must be unique within the suite.
                             return std::string(info.param.name);
                         });

TEST_F(GearTest, TextsUseTheDecimalMark)
{
    // The mark is the last argument; the other tests leave it out and expect a dot.
    calc::GearRecalculate(15, 60, 5500, k33, {"34  ", 0}, sink(), ',');
    EXPECT_EQ(produced, (Texts{{GearText::Ratio, "4,000"},
                               {GearText::Speed, "42,969"},
                               {GearText::TireCircumference, "33,000"},
                               {GearText::NewTireCircumference, "34,000"},
                               {GearText::NewRatio, "4,121"}}));
}

// The caller writes every text as it arrives, so each must reach the sink before the next value
// is computed: at a failure the sink has seen exactly the texts before it.
struct FailureCase {
    const char* name;
    bool newTireOnly;
    std::int32_t engineTeeth;
    std::int32_t axleTeeth;
    TireSpec tire;
    TireSpec newTire;
    // Each catch clause checks this flag, so the right message in the wrong exception type still
    // fails.
    bool conversion;  // ConversionError, otherwise FloatingPointError
    const char* message;
    // Exactly the texts expected before the throw; an empty list means the error comes before the
    // first text.
    Texts before;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class GearFailureTest : public GearTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(GearFailureTest, KeepsTheTextsProducedBeforeTheError)
{
    const FailureCase& c = GetParam();
    // The rpm is fixed at 5500 because no failure in the table depends on it.
    const auto run = [&] {
        if (c.newTireOnly) {
            calc::NewTireRecalculate(c.engineTeeth, c.axleTeeth, c.tire.circumference(),
                                     c.newTire.circumference(), sink());
        } else {
            calc::GearRecalculate(c.engineTeeth, c.axleTeeth, 5500, c.tire.circumference(),
                                  c.newTire.circumference(), sink());
        }
    };
    try {
        run();
        // FAIL returns from the test at once, so the comparison of texts below runs only after one
        // of the two exceptions was caught.
        FAIL() << "no error";
    } catch (const calc::ConversionError& error) {
        EXPECT_TRUE(c.conversion) << error.what();
        EXPECT_STREQ(error.what(), c.message);
    } catch (const calc::FloatingPointError& error) {
        EXPECT_FALSE(c.conversion) << error.what();
        EXPECT_STREQ(error.what(), c.message);
    }
    // The list belongs to the fixture and not to the calculation, so the texts survive the
    // unwinding and can be compared here.
    EXPECT_EQ(produced, c.before);
}

// The rows pin the order of the steps. The old tire is read before the ratio is written, as a bad
// one leaves no text at all. The new tire is read only after three texts. The quotient of the
// circumferences comes before the new tire's text: with an old tire of 0 the list ends at "0.000"
// for TireCircumference. Without axle teeth the ratio is 0 / 15, written 0.000, and only the speed
// then divides by zero.
const FailureCase kFailureCases[] = {
    {"BadTire_nothing_produced",
     false,
     15,
     60,
     {"x3 1/16", 1},
     k33Tire,
     true,
     "'x3' is not a valid integer value",
     {}},
    {"BadNewTire_after_three_texts",
     false,
     15,
     60,
     k33Tire,
     {"x3 1/16", 1},
     true,
     "'x3' is not a valid integer value",
     {{GearText::Ratio, "4.000"},
      {GearText::Speed, "42.969"},
      {GearText::TireCircumference, "33.000"}}},
    {"NewTireOnly_BadTire",
     true,
     15,
     60,
     {"3x  ", 0},
     k33Tire,
     true,
     "'3x' is not a valid integer value",
     {}},
    {"NewTireOnly_BadNewTire",
     true,
     15,
     60,
     k33Tire,
     {"3x  ", 0},
     true,
     "'3x' is not a valid integer value",
     {}},
    {"NoEngineTeeth", false, 0, 60, k33Tire, k33Tire, false, "Floating point division by zero", {}},
    {"NoTeethAtAll", false, 0, 0, k33Tire, k33Tire, false, "Invalid floating point operation", {}},
    {"NoAxleTeeth_speed_divides_by_zero",
     false,
     15,
     0,
     k33Tire,
     k33Tire,
     false,
     "Floating point division by zero",
     {{GearText::Ratio, "0.000"}}},
    {"ZeroTire_quotient_divides_by_zero",
     false,
     15,
     60,
     {"00  ", 0},
     k33Tire,
     false,
     "Floating point division by zero",
     {{GearText::Ratio, "4.000"},
      {GearText::Speed, "0.000"},
      {GearText::TireCircumference, "0.000"}}},
    {"ZeroTires_quotient_invalid",
     false,
     15,
     60,
     {"00  ", 0},
     {"00  ", 0},
     false,
     "Invalid floating point operation",
     {{GearText::Ratio, "4.000"},
      {GearText::Speed, "0.000"},
      {GearText::TireCircumference, "0.000"}}},
    {"NewTireOnly_ZeroTire",
     true,
     15,
     60,
     {"00  ", 0},
     k33Tire,
     false,
     "Floating point division by zero",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Failures, GearFailureTest, testing::ValuesIn(kFailureCases),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
