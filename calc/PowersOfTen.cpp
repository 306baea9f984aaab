#include "calc/PowersOfTen.h"

namespace calc::detail {
namespace {

constexpr long double kExactSmallPowers[8] = {
    1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L, 100000.0L, 1000000.0L, 10000000.0L,
};

// 10^(8 * 2^i) rounded to the nearest 80-bit value, ties to even. Written as the 64-bit
// significand and its binary exponent so that the compiler has nothing to round.
constexpr long double kBinaryPowers[10] = {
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

constexpr int kLargestStep = 4096;

}  // namespace

long double ScaleByPowerOfTen(long double value, int n) {
    if (n > kLargestStep) {
        value *= kBinaryPowers[9];
        n -= kLargestStep;
    } else if (n < -kLargestStep) {
        value /= kBinaryPowers[9];
        n += kLargestStep;
    }
    const int m = n < 0 ? -n : n;
    long double factor = kExactSmallPowers[m % 8];
    // Both callers keep |n| within 2 * 4096 + 1000, so after the step above m / 8 fits the table.
    int i = 0;
    for (int bits = m / 8; bits != 0 && i < 10; bits >>= 1, ++i) {
        if (bits & 1) factor *= kBinaryPowers[i];
    }
    return n >= 0 ? value * factor : value / factor;
}

}  // namespace calc::detail
