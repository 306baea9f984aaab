#pragma once
// The plan's results are a few extended roundings away from the decimal values worked by hand.
#include <gtest/gtest.h>

#include <cmath>

namespace testing_plan {

inline testing::AssertionResult Near(long double actual, long double expected,
                                     long double relative = 1e-17L)
{
    const long double allowed = std::fabs(expected) * relative + 1e-30L;
    if (std::fabs(actual - expected) <= allowed)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << static_cast<double>(actual) << ", expected "
                                       << static_cast<double>(expected);
}

}  // namespace testing_plan
