/*
 * Divides only after testing the divisor, so a zero, negative zero included, throws before any
 * division.
 */
#include "calc/FloatError.h"

namespace calc {

long double Divide(long double dividend, long double divisor)
{
    if (divisor == 0) {
        if (dividend == 0)
            throw FloatingPointError("Invalid floating point operation");
        throw FloatingPointError("Floating point division by zero");
    }
    return dividend / divisor;
}

}  // namespace calc
