// Division in the calculations: a zero divisor is an error, never an infinity or a NaN.
#include <gtest/gtest.h>

#include <string>

#include "calc/FloatError.h"

namespace {

struct ZeroDivisor {
    const char* name;
    long double dividend;
    long double divisor;
    const char* message;
};

class DivideByZero : public ::testing::TestWithParam<ZeroDivisor> {};

TEST_P(DivideByZero, RaisesTheError)
{
    const ZeroDivisor& c = GetParam();
    try {
        // Divide has to throw here. If it returns, the next line records a failure that shows the
        // quotient, and an exception of another type passes the catch and fails the test in gtest.
        const long double quotient = calc::Divide(c.dividend, c.divisor);
        ADD_FAILURE() << "gave " << static_cast<double>(quotient);
    } catch (const calc::FloatingPointError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
}

// The sign of a zero plays no part. The dividend picks the message: nonzero gives the division
// text, zero gives the invalid-operation text.
const ZeroDivisor kZeroDivisors[] = {
    {"1_by_0", 1.0L, 0.0L, "Floating point division by zero"},
    {"minus_3_by_0", -3.0L, 0.0L, "Floating point division by zero"},
    {"33_0625_by_minus_0", 33.0625L, -0.0L, "Floating point division by zero"},
    {"0_by_0", 0.0L, 0.0L, "Invalid floating point operation"},
    {"minus_0_by_0", -0.0L, 0.0L, "Invalid floating point operation"},
    {"0_by_minus_0", 0.0L, -0.0L, "Invalid floating point operation"},
};
INSTANTIATE_TEST_SUITE_P(Cases, DivideByZero, ::testing::ValuesIn(kZeroDivisors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Divide, GivesTheExtendedQuotient)
{
    // 100/9 has no finite binary expansion, so this exact comparison fails if the quotient is
    // rounded to a double on the way.
    EXPECT_EQ(calc::Divide(100, 9), 100.0L / 9);
    EXPECT_EQ(calc::Divide(53, 19), 53.0L / 19);
    EXPECT_EQ(calc::Divide(10, 4), 2.5L);
    // A zero dividend alone is no error.
    EXPECT_EQ(calc::Divide(0, 7), 0.0L);
    EXPECT_EQ(calc::Divide(-1, 8), -0.125L);
}

}  // namespace
