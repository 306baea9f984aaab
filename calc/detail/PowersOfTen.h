#pragma once
// Scaling by a power of ten the way both real conversions do it, so that a text written by
// FormatFixed and read back by ParseReal meets the same rounding on the way out and in.
// Internal to calc; callers hold a NearestRoundingScope while it runs. Inline because it sits
// on the path of every result text.

namespace calc::detail {

inline constexpr long double kExactSmallPowersOfTen[8] = {
    1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L, 100000.0L, 1000000.0L, 10000000.0L,
};

// 10^(8 * 2^i) rounded to the nearest 80-bit value, ties to even. Written as the 64-bit
// significand and its binary exponent so that the compiler has nothing to round.
inline constexpr long double kBinaryPowersOfTen[10] = {
    0xBEBC200000000000p-37L,     // 10^8, exact
    0x8E1BC9BF04000000p-10L,     // 10^16, exact
    0x9DC5ADA82B70B59Ep+43L,     // 10^32
    0xC2781F49FFCFA6D5p+149L,    // 10^64
    0x93BA47C980E98CE0p+362L,    // 10^128
    0xAA7EEBFB9DF9DE8Ep+787L,    // 10^256
    0xE319A0AEA60E91C7p+1637L,   // 10^512
    0xC976758681750C17p+3338L,   // 10^1024
    0x9E8B3B5DC53D5DE5p+6740L,   // 10^2048
    0xC46052028A20979Bp+13543L,  // 10^4096
};

// value * 10^n, or value / 10^-n: at most one step by 10^4096 for |n| > 4096, then one factor
// built from an exact 10^(m mod 8) and the constants for the set bits of m / 8, lowest first.
// Exact for |n| <= 27 up to the final rounding. Both callers keep |n| below 2 * 4096 + 1000, so
// after the first step m / 8 fits the table.
inline long double ScaleByPowerOfTen(long double value, int n)
{
    constexpr int kLargestStep = 4096;
    if (n > kLargestStep) {
        value *= kBinaryPowersOfTen[9];
        n -= kLargestStep;
    } else if (n < -kLargestStep) {
        value /= kBinaryPowersOfTen[9];
        n += kLargestStep;
    }
    const int m = n < 0 ? -n : n;
    long double factor = kExactSmallPowersOfTen[m % 8];
    int i = 0;
    for (int bits = m / 8; bits != 0 && i < 10; bits >>= 1, ++i) {
        if (bits & 1)
            factor *= kBinaryPowersOfTen[i];
    }
    return n >= 0 ? value * factor : value / factor;
}

}  // namespace calc::detail
