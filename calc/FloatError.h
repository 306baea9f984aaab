#pragma once
// The calculations report floating-point faults as errors, never as an infinite value or a NaN.
#include <stdexcept>

namespace calc {

class FloatingPointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// dividend / divisor in extended precision.
//   Divide(1, 0) throws FloatingPointError("Floating point division by zero")
//   Divide(0, 0) throws FloatingPointError("Invalid floating point operation")
long double Divide(long double dividend, long double divisor);

}  // namespace calc
