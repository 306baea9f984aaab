#pragma once
// Writing decimal digits, shared by FormatFixed and FormatInteger. Internal to calc.
#include <cstdint>

namespace calc::detail {

// An 18-digit expansion is the most FormatFixed ever shows, and it fits 64 bits.
inline constexpr int kExpansionDigits = 18;

inline constexpr std::uint64_t kPowersOfTen[kExpansionDigits + 1] = {
    1,
    10,
    100,
    1000,
    10000,
    100000,
    1000000,
    10000000,
    100000000,
    1000000000,
    10000000000,
    100000000000,
    1000000000000,
    10000000000000,
    100000000000000,
    1000000000000000,
    10000000000000000,
    100000000000000000,
    1000000000000000000,
};

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes value as exactly count decimal digits, most significant first, with leading zeros where
// it has fewer; value < 10^count, count <= 9.
inline void WriteDigits32(std::uint32_t value, int count, char* out)
{
    char* p = out + count;
    for (; count >= 2; count -= 2) {
        const std::uint32_t pair = (value % 100) * 2;
        value /= 100;
        p -= 2;
        p[0] = kDigitPairs[pair];
        p[1] = kDigitPairs[pair + 1];
    }
    if (count == 1)
        *--p = static_cast<char>('0' + value);
}

// The same for value < 10^count, count <= 18. Nine digits at a time, because below 2^32 the
// divisions by 100 are cheaper.
inline void WriteDigits(std::uint64_t value, int count, char* out)
{
    constexpr int kLowDigits = 9;
    if (count > kLowDigits) {
        const std::uint64_t high = value / kPowersOfTen[kLowDigits];
        const int highCount = count - kLowDigits;
        WriteDigits32(static_cast<std::uint32_t>(value - high * kPowersOfTen[kLowDigits]),
                      kLowDigits, out + highCount);
        WriteDigits32(static_cast<std::uint32_t>(high), highCount, out);
        return;
    }
    WriteDigits32(static_cast<std::uint32_t>(value), count, out);
}

// The number of decimal digits of value, "0" counting as one.
inline int UnsignedLength(std::uint32_t value)
{
    int length = 1;
    while (length < 10 && value >= kPowersOfTen[length])
        ++length;
    return length;
}

}  // namespace calc::detail
