#pragma once
// 80-bit values in the test tables are written as their exact bits: 4 hex digits of sign and
// exponent, then the 16-digit significand with its explicit integer bit (4 is
// 40018000000000000000). Comparing bits also tells 0 from -0.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace testing_bits {

inline long double FromBits(std::string_view hex)
{
    std::uint16_t signExponent =
        static_cast<std::uint16_t>(std::stoul(std::string(hex.substr(0, 4)), nullptr, 16));
    std::uint64_t significand = std::stoull(std::string(hex.substr(4, 16)), nullptr, 16);
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline std::string ToBits(long double value)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text(20, '0');
    for (int i = 0; i < 4; ++i)
        text[3 - i] = kHex[(signExponent >> (4 * i)) & 0xF];
    for (int i = 0; i < 16; ++i)
        text[19 - i] = kHex[(significand >> (4 * i)) & 0xF];
    return text;
}

}  // namespace testing_bits
