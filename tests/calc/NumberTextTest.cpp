// The number text conventions case by case: the worked examples, the edge cases, both decimal
// marks, the error messages and the floating-point environment around the real conversions.
// Each value is the 80-bit number nearest to the expression in its row; the texts were worked out
// by hand from the 18-digit expansion of that number.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>
#include <string>

#include "ExtendedBits.h"
#include "calc/NumberText.h"

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace {

using testing_bits::FromBits;
using testing_bits::ToBits;

class NumberText : public ::testing::Test {
protected:
    void SetUp() override { std::fegetenv(&savedEnvironment_); }
    void TearDown() override { std::fesetenv(&savedEnvironment_); }
    std::fenv_t savedEnvironment_;
};

struct FormatCase {
    const char* name;
    long double value;
    int precision;
    int decimals;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.name << " (" << c.precision << ", " << c.decimals << ")";
}

std::string CaseName(const char* name)
{
    std::string text(name);
    for (char& c : text) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum)
            c = '_';
    }
    return text;
}

template <typename Case> std::string NameOf(const ::testing::TestParamInfo<Case>& info)
{
    return CaseName(info.param.name);
}

class FormatFixedWithDot : public NumberText, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatFixedWithDot, WritesTheText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(calc::FormatFixed(c.value, c.precision, c.decimals), c.text);
}

constexpr long double kLargest = std::numeric_limits<long double>::max();
constexpr long double kSmallestNormal = std::numeric_limits<long double>::min();
constexpr long double kSmallestDenormal = std::numeric_limits<long double>::denorm_min();

const FormatCase kWorkedExamples[] = {
    {"4_p5_d3", 4.0L, 5, 3, "4.000"},
    {"42_96875_p7_d3", 42.96875L, 7, 3, "42.969"},
    {"33_0625_p5_d3", 33.0625L, 5, 3, "33.063"},
    {"10_0625_p5_d3", 10.0625L, 5, 3, "10.063"},
    {"100_div_9_p5_d3", 100.0L / 9, 5, 3, "11.111"},
    {"53_div_19_p5_d3", 53.0L / 19, 5, 3, "2.789"},
    {"100_div_9_p3_d2", 100.0L / 9, 3, 2, "11.10"},
    {"53_div_19_p3_d2", 53.0L / 19, 3, 2, "2.79"},
    {"95_div_9_p3_d2", 95.0L / 9, 3, 2, "10.60"},
    {"60_div_9_p3_d2", 60.0L / 9, 3, 2, "6.67"},
    {"40_p7_d0", 40.0L, 7, 0, "40"},
    {"100_div_3_p7_d0", 100.0L / 3, 7, 0, "33"},
    {"62_5_p7_d0", 62.5L, 7, 0, "63"},
    {"0_5_p7_d0", 0.5L, 7, 0, "1"},
    {"99_5_p7_d0", 99.5L, 7, 0, "100"},
    {"3996_p7_d0", 3996.0L, 7, 0, "3996"},
    {"123_4567_p5_d3", 123.4567L, 5, 3, "123.460"},
    {"123_4567_p7_d3", 123.4567L, 7, 3, "123.457"},
    {"12345_6_p5_d3", 12345.6L, 5, 3, "12346.000"},
    {"123456_7_p5_d3", 123456.7L, 5, 3, "1.2346E5"},
    {"minus_123456_7_p5_d3", -123456.7L, 5, 3, "-1.2346E5"},
    {"99999_7_p5_d3", 99999.7L, 5, 3, "1E5"},
    {"1000000_p5_d0", 1000000.0L, 5, 0, "1E6"},
};
INSTANTIATE_TEST_SUITE_P(WorkedExamples, FormatFixedWithDot, ::testing::ValuesIn(kWorkedExamples),
                         NameOf<FormatCase>);

// Halves away from zero, judged on the 18-digit expansion: 9.995 and 0.0005 are a hair below the
// half in 80 bits, yet their expansions end ...500000 and round up.
const FormatCase kHalves[] = {
    {"2_5_p7_d0", 2.5L, 7, 0, "3"},
    {"minus_2_5_p7_d0", -2.5L, 7, 0, "-3"},
    {"0_125_p5_d2", 0.125L, 5, 2, "0.13"},
    {"0_375_p3_d2", 0.375L, 3, 2, "0.38"},
    {"minus_0_5_p7_d0", -0.5L, 7, 0, "-1"},
    {"9_995_p3_d2", 9.995L, 3, 2, "10.00"},
    {"0_0005_p7_d3", 0.0005L, 7, 3, "0.001"},
    {"0_00049_p7_d3", 0.00049L, 7, 3, "0.000"},
    {"1234567_5_p7_d2", 1234567.5L, 7, 2, "1234568.00"},
};
INSTANTIATE_TEST_SUITE_P(Halves, FormatFixedWithDot, ::testing::ValuesIn(kHalves),
                         NameOf<FormatCase>);

// A carry can add an integer digit, and past the precision that means the exponent form.
const FormatCase kCarries[] = {
    {"99_99995_p5_d3", 99.99995L, 5, 3, "100.000"},
    {"9_96_p3_d1", 9.96L, 3, 1, "10.0"},
    {"999_5_p3_d0", 999.5L, 3, 0, "1E3"},
    {"12_5_p2_d1", 12.5L, 2, 1, "13.0"},
    {"99_5_p2_d1", 99.5L, 2, 1, "1E2"},
};
INSTANTIATE_TEST_SUITE_P(Carries, FormatFixedWithDot, ::testing::ValuesIn(kCarries),
                         NameOf<FormatCase>);

const FormatCase kExponentForm[] = {
    {"1000000_p7_d0", 1000000.0L, 7, 0, "1000000"},
    {"10000000_p7_d0", 10000000.0L, 7, 0, "1E7"},
    {"1e100_p5_d3", 1e100L, 5, 3, "1E100"},
    {"minus_1_5e300_p5_d0", -1.5e300L, 5, 0, "-1.5E300"},
    {"largest_p5_d3", kLargest, 5, 3, "1.1897E4932"},
    {"lowest_p5_d3", -kLargest, 5, 3, "-1.1897E4932"},
};
INSTANTIATE_TEST_SUITE_P(ExponentForm, FormatFixedWithDot, ::testing::ValuesIn(kExponentForm),
                         NameOf<FormatCase>);

// Zero, negative zero and whatever rounds away to nothing carry no sign.
const FormatCase kZeros[] = {
    {"0_p5_d3", 0.0L, 5, 3, "0.000"},
    {"0_p7_d0", 0.0L, 7, 0, "0"},
    {"minus_0_p5_d3", -0.0L, 5, 3, "0.000"},
    {"minus_0_4_p7_d0", -0.4L, 7, 0, "0"},
    {"minus_0_0004_p7_d3", -0.0004L, 7, 3, "0.000"},
    {"minus_0_0006_p7_d3", -0.0006L, 7, 3, "-0.001"},
    {"1e_10_p7_d3", 1e-10L, 7, 3, "0.000"},
    {"smallest_normal_p7_d3", kSmallestNormal, 7, 3, "0.000"},
    {"minus_smallest_normal_p18_d18", -kSmallestNormal, 18, 18, "0.000000000000000000"},
    {"denormal_p18_d18", kSmallestDenormal, 18, 18, "0.000000000000000000"},
    {"minus_denormal_p7_d0", -kSmallestDenormal, 7, 0, "0"},
};
INSTANTIATE_TEST_SUITE_P(Zeros, FormatFixedWithDot, ::testing::ValuesIn(kZeros),
                         NameOf<FormatCase>);

// Out-of-range arguments count as the nearest allowed value, in the rounding and the text.
const FormatCase kClamped[] = {
    {"123_p1_d0", 123.0L, 1, 0, "1.2E2"},
    {"123_pminus4_d0", 123.0L, -4, 0, "1.2E2"},
    {"2_5_p7_dminus3", 2.5L, 7, -3, "3"},
    {"4_p5_d40", 4.0L, 5, 40, "4.000000000000000000"},
    {"1_div_3_p25_d25", 1.0L / 3, 25, 25, "0.333333333333333333"},
    {"1e_10_p18_d18", 1e-10L, 18, 18, "0.000000000100000000"},
    {"0_1_p18_d18", 0.1L, 18, 18, "0.100000000000000000"},
};
INSTANTIATE_TEST_SUITE_P(Clamped, FormatFixedWithDot, ::testing::ValuesIn(kClamped),
                         NameOf<FormatCase>);

// Where the usual writer hands over to the general one: 18 digits before and after the mark
// together. And around the 15 characters a string holds without allocating.
const FormatCase kTextLengths[] = {
    {"12345_5_p18_d13", 12345.5L, 18, 13, "12345.5000000000000"},
    {"12345_5_p18_d14", 12345.5L, 18, 14, "12345.50000000000000"},
    {"98765_5_p18_d14", 98765.5L, 18, 14, "98765.50000000000000"},
    {"98765_5_p18_d15", 98765.5L, 18, 15, "98765.500000000000000"},
    {"0_0625_p7_d5", 0.0625L, 7, 5, "0.06250"},
    {"0_001_p18_d18", 0.001L, 18, 18, "0.001000000000000000"},
    {"4_007_p5_d3", 4.007L, 5, 3, "4.007"},
    {"4_p5_d13", 4.0L, 5, 13, "4.0000000000000"},
    {"4_p5_d14", 4.0L, 5, 14, "4.00000000000000"},
    {"minus_4_p5_d13", -4.0L, 5, 13, "-4.0000000000000"},
    {"minus_0_5_p18_d18", -0.5L, 18, 18, "-0.500000000000000000"},
    {"12345678901_25_p18_d2", 12345678901.25L, 18, 2, "12345678901.25"},
    {"1_div_3_p18_d15", 1.0L / 3, 18, 15, "0.333333333333333"},
    {"2_div_3_p18_d17", 2.0L / 3, 18, 17, "0.66666666666666667"},
};
INSTANTIATE_TEST_SUITE_P(TextLengths, FormatFixedWithDot, ::testing::ValuesIn(kTextLengths),
                         NameOf<FormatCase>);

// The 18-digit expansion is the 80-bit product value * 10^n rounded to an integer: the product is
// rounded to 64 bits first, then to an integer, ties to even both times.
const FormatCase kExpansionRounding[] = {
    // 1 + 2^-18 is 1.000003814697265625; times 10^17 it ends in exactly a half, which goes to the
    // even neighbour before the text is cut, here to ...562 and below to ...688.
    {"1_plus_2_pow_minus18_p18_d17", 1.0L + 0x1p-18L, 18, 17, "1.00000381469726562"},
    {"1_plus_3_times_2_pow_minus18_p18_d17", 1.0L + 0x3p-18L, 18, 17, "1.00001144409179688"},
    // The significand (2^68 - 6) / 25 with binary exponent 50: times 100 it is 2^68 - 6, which in
    // 64 bits rounds up to 2^68, so the expansion is 2^57 = 144115188075855872 and not the
    // ...871 of the exact product.
    {"2_pow_57_minus_a_hair_div_100_p18_d2", FromBits("4031A3D70A3D70A3D70A"), 18, 2,
     "1441151880758558.72"},
};
INSTANTIATE_TEST_SUITE_P(ExpansionRounding, FormatFixedWithDot,
                         ::testing::ValuesIn(kExpansionRounding), NameOf<FormatCase>);

class FormatFixedWithComma : public NumberText, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatFixedWithComma, WritesTheCommaAsSeparator)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(calc::FormatFixed(c.value, c.precision, c.decimals, ','), c.text);
}

const FormatCase kCommaCases[] = {
    {"4_p5_d3", 4.0L, 5, 3, "4,000"},
    {"53_div_19_p3_d2", 53.0L / 19, 3, 2, "2,79"},
    {"123456_7_p5_d3", 123456.7L, 5, 3, "1,2346E5"},
    {"minus_0_0006_p7_d3", -0.0006L, 7, 3, "-0,001"},
    {"40_p7_d0", 40.0L, 7, 0, "40"},
};
INSTANTIATE_TEST_SUITE_P(Comma, FormatFixedWithComma, ::testing::ValuesIn(kCommaCases),
                         NameOf<FormatCase>);

TEST_F(NumberText, FormatFixedWritesInfinitiesAndNaNsPlainly)
{
    EXPECT_EQ(calc::FormatFixed(std::numeric_limits<long double>::infinity(), 5, 3), "INF");
    EXPECT_EQ(calc::FormatFixed(-std::numeric_limits<long double>::infinity(), 5, 3), "-INF");
    EXPECT_EQ(calc::FormatFixed(std::numeric_limits<long double>::quiet_NaN(), 5, 3), "NAN");
    // An unnormal: exponent set, integer bit clear.
    EXPECT_EQ(calc::FormatFixed(FromBits("40004000000000000000"), 5, 3), "NAN");
}

struct RealCase {
    const char* name;
    const char* text;
    long double value;
};

class ParseRealReads : public NumberText, public ::testing::WithParamInterface<RealCase> {};

TEST_P(ParseRealReads, TheNearestValue)
{
    const RealCase& c = GetParam();
    EXPECT_EQ(ToBits(calc::ParseReal(c.text)), ToBits(c.value));
}

const RealCase kRealTexts[] = {
    {"blanks_2_79", "   2.79", 2.79L},
    {"plus_5", "+5", 5.0L},
    {"5_point", "5.", 5.0L},
    {"point_5", ".5", 0.5L},
    {"1E3", "1E3", 1000.0L},
    {"1e3", "1e3", 1000.0L},
    {"1E", "1E", 1.0L},
    {"1E_plus", "1E+", 1.0L},
    {"1E_minus", "1E-", 1.0L},
    {"2_5E_minus1", "2.5E-1", 0.25L},
    {"blanks_around_7_5", "  7.5  ", 7.5L},
    {"minus_33_0625", "-33.0625", -33.0625L},
    {"lone_point", ".", 0.0L},
    {"minus_0", "-0", -0.0L},
    {"minus_point", "-.", -0.0L},
    {"leading_zeros", "007", 7.0L},
    {"1E500_exponent_stops_at_500", "1E0500", FromBits("467BF9B2FF649B8695D8")},
    // Only the first 63 characters count: the "x" is the 64th.
    {"cut_at_63", "1                                                              x", 1.0L},
    {"0_1", "0.1", 0.1L},
    {"2_789", "2.789", 2.789L},
    {"under_to_zero", "1E-4999", 0.0L},
    {"minus_under_to_zero", "-1E-4999", -0.0L},
    // Seventy nines read as the first 63 (the golden table's value for 63 nines).
    {"70_nines", "9999999999999999999999999999999999999999999999999999999999999999999999",
     FromBits("40D09B934C3B330C8578")},
    {"denormal", "5E-4951", kSmallestDenormal},
};
INSTANTIATE_TEST_SUITE_P(Texts, ParseRealReads, ::testing::ValuesIn(kRealTexts), NameOf<RealCase>);

// A power of ten that is one of the scaling constants reads as that constant, and the constants
// are the nearest 80-bit values.
const RealCase kScalingConstants[] = {
    {"1E8", "1E8", 1e8L},          {"1E16", "1E16", 1e16L},       {"1E32", "1E32", 1e32L},
    {"1E64", "1E64", 1e64L},       {"1E128", "1E128", 1e128L},    {"1E256", "1E256", 1e256L},
    {"1E512", "1E512", 1e512L},    {"1E1024", "1E1024", 1e1024L}, {"1E2048", "1E2048", 1e2048L},
    {"1E4096", "1E4096", 1e4096L},
};
INSTANTIATE_TEST_SUITE_P(ScalingConstants, ParseRealReads, ::testing::ValuesIn(kScalingConstants),
                         NameOf<RealCase>);

struct RejectedText {
    const char* name;
    std::string text;
};

class ParseRealRejects : public NumberText, public ::testing::WithParamInterface<RejectedText> {};

TEST_P(ParseRealRejects, WithTheWholeTextInTheMessage)
{
    const std::string& text = GetParam().text;
    try {
        const long double value = calc::ParseReal(text);
        ADD_FAILURE() << "read as " << ToBits(value);
    } catch (const calc::ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid floating point value");
    }
}

const RejectedText kRejectedReals[] = {
    {"empty", ""},
    {"blanks", "   "},
    {"minus_blank_5", "- 5"},
    {"2_79x", "2.79x"},
    {"2_comma_79", "2,79"},
    {"tab_2_79", "\t2.79"},
    {"1E5000", "1E5000"},
    {"1E4933", "1E4933"},
    {"E5", "E5"},
    {"plus", "+"},
    {"minus", "-"},
    {"two_points", "1.2.3"},
    {"blank_in_exponent", "1E 5"},
    {"minus_1E4933", "-1E4933"},
    {"trailing_tab", "2.79\t"},
};
INSTANTIATE_TEST_SUITE_P(Texts, ParseRealRejects, ::testing::ValuesIn(kRejectedReals),
                         NameOf<RejectedText>);

TEST_F(NumberText, ParseRealAcceptsOnlyTheCommaWhenThatIsTheMark)
{
    EXPECT_EQ(calc::ParseReal("4,000", ','), 4.0L);
    EXPECT_EQ(calc::ParseReal("2,79", ','), 2.79L);
    try {
        calc::ParseReal("4.000", ',');
        ADD_FAILURE() << "4.000 read with the comma as mark";
    } catch (const calc::ConversionError& error) {
        EXPECT_STREQ(error.what(), "'4.000' is not a valid floating point value");
    }
}

TEST_F(NumberText, EveryFormattedTextReadsBackWithEitherMark)
{
    for (char mark : {'.', ','}) {
        EXPECT_EQ(calc::ParseReal(calc::FormatFixed(100.0L / 9, 5, 3, mark), mark), 11.111L);
        EXPECT_EQ(calc::ParseReal(calc::FormatFixed(123456.7L, 5, 3, mark), mark), 123460.0L);
        EXPECT_EQ(calc::ParseReal(calc::FormatFixed(-0.0006L, 7, 3, mark), mark), -0.001L);
    }
}

TEST_F(NumberText, MessagesAreCutTo255Characters)
{
    const std::string longReal(300, '9');
    try {
        calc::ParseReal("x" + longReal);
        ADD_FAILURE();
    } catch (const calc::ConversionError& error) {
        // The whole text goes in, not only its first 63 characters; then the message is cut.
        EXPECT_EQ(std::string(error.what()), "'x" + std::string(253, '9'));
    }
    const std::string longInteger(250, '1');
    try {
        calc::ParseInteger(longInteger);
        ADD_FAILURE();
    } catch (const calc::ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + longInteger + "' is");
    }
    const std::string fits(220, '1');
    try {
        calc::ParseInteger(fits);
        ADD_FAILURE();
    } catch (const calc::ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + fits + "' is not a valid integer value");
    }
}

// The caller's rounding mode must neither change a result nor be lost, and nothing may be left
// flagged, even after an overflow.
class RealConversionsUnderRoundingMode : public NumberText,
                                         public ::testing::WithParamInterface<int> {};

TEST_P(RealConversionsUnderRoundingMode, RoundToNearestAndRestore)
{
    const int mode = GetParam();
    ASSERT_EQ(std::fesetround(mode), 0);

    EXPECT_THROW(calc::ParseReal("1E4933"), calc::ConversionError);
    EXPECT_EQ(std::fegetround(), mode);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);

    EXPECT_EQ(ToBits(calc::ParseReal("0.1")), "3FFBCCCCCCCCCCCCCCCD");
    EXPECT_EQ(ToBits(calc::ParseReal("2.79")), "4000B28F5C28F5C28F5C");
    EXPECT_EQ(ToBits(calc::ParseReal("1E4096")), "7525C46052028A20979B");
    // 1/3 scaled to 18 digits is 333333333333333333.34: only round to nearest keeps the last 3.
    EXPECT_EQ(calc::FormatFixed(FromBits("3FFDAAAAAAAAAAAAAAAB"), 18, 18), "0.333333333333333333");
    EXPECT_EQ(calc::FormatFixed(FromBits("4002B1C71C71C71C71C7"), 3, 2), "11.10");
    // Far from 1 the scaling is inexact and done on the hardware (golden-table values).
    EXPECT_EQ(calc::FormatFixed(FromBits("7FFEFFFFFFFFFFFFFFFF"), 18, 5),
              "1.18973149535723176E4932");
    EXPECT_EQ(calc::FormatFixed(FromBits("C4F2EC4300A930066E4A"), 18, 18),
              "-4.69016276150183717E381");
    EXPECT_EQ(calc::FormatFixed(FromBits("BFCDF4FEEE0AB092BF70"), 18, 19), "-0.000000000000001700");
    EXPECT_EQ(std::fegetround(), mode);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, RealConversionsUnderRoundingMode,
                         ::testing::Values(FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO),
                         [](const ::testing::TestParamInfo<int>& info) -> std::string {
                             switch (info.param) {
                             case FE_UPWARD: return "upward";
                             case FE_DOWNWARD: return "downward";
                             case FE_TOWARDZERO: return "toward_zero";
                             default: return "to_nearest";
                             }
                         });

TEST_F(NumberText, ClearsFlagsTheCallerLeftRaised)
{
    std::feraiseexcept(FE_INEXACT | FE_DIVBYZERO);
    calc::FormatFixed(2.5L, 7, 0);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    std::feraiseexcept(FE_OVERFLOW);
    calc::ParseReal("1.5");
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    // Rejected texts too, whichever check rejects them.
    for (const char* text : {"", "x", "2.79x", "1E4933"}) {
        std::feraiseexcept(FE_INEXACT | FE_OVERFLOW);
        EXPECT_THROW(calc::ParseReal(text), calc::ConversionError) << text;
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << text;
    }
}

// Every way through FormatFixed leaves the flags clear, whatever the caller left raised, in the x87
// status word and in the SSE one alike.
class FormatFixedClearsFlags : public NumberText,
                               public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatFixedClearsFlags, OnTheWayThrough)
{
    const FormatCase& c = GetParam();
    std::feraiseexcept(FE_ALL_EXCEPT);
    const std::string text = calc::FormatFixed(c.value, c.precision, c.decimals);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(text, c.text);
}

const FormatCase kEveryWayThrough[] = {
    {"scaled_in_integers_short_text", 100.0L / 9, 5, 3, "11.111"},
    {"scaled_in_integers_long_text", 12345.5L, 18, 14, "12345.50000000000000"},
    {"scaled_in_integers_exponent_form", 123456.7L, 5, 3, "1.2346E5"},
    {"scaled_on_hardware_large", 1e100L, 5, 3, "1E100"},
    {"scaled_on_hardware_small", 1.5e-30L, 18, 18, "0.000000000000000000"},
    {"zero", 0.0L, 7, 0, "0"},
    {"denormal", kSmallestDenormal, 7, 3, "0.000"},
};
INSTANTIATE_TEST_SUITE_P(Paths, FormatFixedClearsFlags, ::testing::ValuesIn(kEveryWayThrough),
                         NameOf<FormatCase>);

// The gear page's own pattern: a ratio divided out in extended precision just before it is written
// leaves the inexact flag raised in the x87 status word.
TEST_F(NumberText, ClearsTheInexactFlagOfADivisionJustBefore)
{
    volatile long double axle = 53;
    volatile long double ratio = axle / 19;
    ASSERT_NE(std::fetestexcept(FE_INEXACT), 0);
    EXPECT_EQ(calc::FormatFixed(ratio, 5, 3), "2.789");
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

// A caller that traps floating-point exceptions gets no trap from inside the conversions (an
// overflowing text is an ordinary ConversionError) and keeps its traps afterwards.
TEST_F(NumberText, MasksTheCallersTrapsAndPutsThemBack)
{
    constexpr int kTraps = FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO | FE_INEXACT;
    ASSERT_NE(feenableexcept(kTraps), -1);
    EXPECT_THROW(calc::ParseReal("1E4933"), calc::ConversionError);
    const long double third = calc::ParseReal("0.3");
    const std::string text = calc::FormatFixed(FromBits("3FFDAAAAAAAAAAAAAAAB"), 18, 18);
    const std::string huge = calc::FormatFixed(1e100L, 5, 3);
    const std::string tiny = calc::FormatFixed(1.5e-30L, 18, 18);
    const int traps = fegetexcept();
    fedisableexcept(kTraps);
    EXPECT_EQ(traps, kTraps);
    EXPECT_EQ(ToBits(third), ToBits(0.3L));
    EXPECT_EQ(text, "0.333333333333333333");
    EXPECT_EQ(huge, "1E100");
    EXPECT_EQ(tiny, "0.000000000000000000");
}

#if defined(__x86_64__) || defined(__i386__)
// The arithmetic is 80-bit even when the caller has cut the x87 precision down to a double's.
TEST_F(NumberText, ComputesIn80BitsWhateverTheCallersPrecision)
{
    fpu_control_t caller;
    _FPU_GETCW(caller);
    const fpu_control_t doublePrecision = (caller & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    _FPU_SETCW(doublePrecision);
    const long double tenth = calc::ParseReal("0.1");
    const std::string largest = calc::FormatFixed(FromBits("7FFEFFFFFFFFFFFFFFFF"), 18, 5);
    fpu_control_t after;
    _FPU_GETCW(after);
    _FPU_SETCW(caller);
    EXPECT_EQ(ToBits(tenth), "3FFBCCCCCCCCCCCCCCCD");
    EXPECT_EQ(largest, "1.18973149535723176E4932");
    EXPECT_EQ(after, doublePrecision);
}
#endif

struct IntegerCase {
    const char* name;
    const char* text;
    std::int32_t value;
};

class ParseIntegerReads : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerReads, TheValue)
{
    EXPECT_EQ(calc::ParseInteger(GetParam().text), GetParam().value);
}

const IntegerCase kIntegerTexts[] = {
    {"33", "33", 33},
    {"blank_9", " 9", 9},
    {"plus_5", "+5", 5},
    {"hex_1F", "$1F", 31},
    {"hex_1f", "$1f", 31},
    {"minus_hex_10", "-$10", -16},
    {"hex_FFFFFFFF", "$FFFFFFFF", -1},
    {"007", "007", 7},
    {"largest", "2147483647", 2147483647},
    {"smallest", "-2147483648", -2147483647 - 1},
    {"hex_80000000", "$80000000", -2147483647 - 1},
    {"minus_hex_80000000", "-$80000000", -2147483647 - 1},
    {"minus_hex_FFFFFFFF", "-$FFFFFFFF", 1},
    {"hex_leading_zeros", "$000000001", 1},
    {"minus_0", "-0", 0},
    {"blanks_minus_12", "   -12", -12},
};
INSTANTIATE_TEST_SUITE_P(Texts, ParseIntegerReads, ::testing::ValuesIn(kIntegerTexts),
                         NameOf<IntegerCase>);

class ParseIntegerRejects : public ::testing::TestWithParam<RejectedText> {};

TEST_P(ParseIntegerRejects, WithTheWholeTextInTheMessage)
{
    const std::string& text = GetParam().text;
    try {
        const std::int32_t value = calc::ParseInteger(text);
        ADD_FAILURE() << "read as " << value;
    } catch (const calc::ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
    }
}

const RejectedText kRejectedIntegers[] = {
    {"9_blank", "9 "},
    {"empty", ""},
    {"blanks", "  "},
    {"minus", "-"},
    {"dollar", "$"},
    {"minus_dollar", "-$"},
    {"1_blank_2", "1 2"},
    {"0x1", "0x1"},
    {"hex_100000000", "$100000000"},
    {"2147483648", "2147483648"},
    {"minus_2147483649", "-2147483649"},
    {"point", "5.0"},
    {"tab_5", "\t5"},
    {"minus_blank_5", "- 5"},
    {"hex_G", "$1G"},
    {"many_digits", "99999999999999999999999"},
};
INSTANTIATE_TEST_SUITE_P(Texts, ParseIntegerRejects, ::testing::ValuesIn(kRejectedIntegers),
                         NameOf<RejectedText>);

struct IntegerText {
    const char* name;
    std::int32_t value;
    const char* text;
};

class FormatIntegerWrites : public ::testing::TestWithParam<IntegerText> {};

TEST_P(FormatIntegerWrites, TheDigits)
{
    EXPECT_EQ(calc::FormatInteger(GetParam().value), GetParam().text);
}

const IntegerText kIntegerValues[] = {
    {"53", 53, "53"},
    {"minus_5", -5, "-5"},
    {"0", 0, "0"},
    {"100", 100, "100"},
    {"largest", 2147483647, "2147483647"},
    {"smallest", -2147483647 - 1, "-2147483648"},
};
INSTANTIATE_TEST_SUITE_P(Values, FormatIntegerWrites, ::testing::ValuesIn(kIntegerValues),
                         NameOf<IntegerText>);

TEST(DecimalMark, IsADotUnlessGiven)
{
    EXPECT_EQ(calc::kDefaultDecimalMark, '.');
    EXPECT_EQ(calc::FormatFixed(2.5L, 3, 1), "2.5");
    EXPECT_EQ(calc::FormatFixed(2.5L, 3, 1, ','), "2,5");
}

}  // namespace
