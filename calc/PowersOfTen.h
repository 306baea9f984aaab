#pragma once
// Scaling by a power of ten the way both real conversions do it, so that a text written by
// FormatFixed and read back by ParseReal meets the same rounding on the way out and in.
// Internal to calc; callers hold the floating-point environment (round to nearest, exceptions
// masked) while it runs.

namespace calc::detail {

// value * 10^n (or value / 10^-n): at most one step by 10^4096 for |n| > 4096, then one factor
// built from an exact 10^(m mod 8) and the nearest 80-bit values of 10^8, 10^16, ... 10^4096 for
// the set bits of m / 8, lowest first. Exact for |n| <= 27 up to the final rounding.
long double ScaleByPowerOfTen(long double value, int n);

}  // namespace calc::detail
