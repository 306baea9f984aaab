#pragma once
// Number texts: every real result shown by the program is made by FormatFixed, every number read
// back goes through ParseReal or ParseInteger, and integers are written by FormatInteger. The
// decimal mark is the caller's, passed in; none of them writes or accepts a thousands separator.
//
// The rounding is the program's own, not the C library's: the magnitude is rounded to
// min(digits before the point + decimals, precision) significant digits, halves away from zero,
// where a half is judged on an 18-digit expansion.
//   FormatFixed(100.0L / 9, 3, 2)  -> "11.10"
//   FormatFixed(33.0625L, 5, 3)    -> "33.063"
//   FormatFixed(0.5L, 7, 0)        -> "1"
//   FormatFixed(123456.7L, 5, 3)   -> "1.2346E5"   (more integer digits than the precision)
//   ParseReal("   2.79")           -> 2.79
//   ParseInteger("$FFFFFFFF")      -> -1
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the calculations need long double to be the 80-bit extended format");

namespace calc {

// The decimal separator every conversion writes and reads: a plain value, read once by start-up
// from the regional settings and handed to whatever formats and parses; "." where none is given.
//   FormatFixed(33.0625L, 5, 3, ',')  -> "33,063"    ParseReal("2,79", ',') -> 2.79
inline constexpr char kDefaultDecimalMark = '.';

// Raised by the parsers for a text that is not a number:
//   "'%s' is not a valid floating point value" or "'%s' is not a valid integer value",
// with the caller's whole text in place of %s and the message cut to 255 characters.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// precision: at most that many significant digits, 2 to 18 (values outside count as the nearest).
// decimals: digits after the separator, 0 to 18 (more count as 18, fewer as 0).
// The calculations never pass an infinity or a NaN; should one arrive anyway it is written plainly
// as "INF", "-INF" or "NAN" rather than as digits.
std::string FormatFixed(long double value, int precision, int decimals,
                        char mark = kDefaultDecimalMark);

// Blanks around the number, an optional sign, digits with an optional decimal mark, an optional
// exponent ("E" or "e"). Only the first 63 characters take part. Throws ConversionError.
long double ParseReal(std::string_view text, char mark = kDefaultDecimalMark);

// Leading blanks, an optional sign, decimal digits or "$" and hexadecimal digits, nothing after.
// Throws ConversionError.
std::int32_t ParseInteger(std::string_view text);

// "53", "-5", "0", "-2147483648".
std::string FormatInteger(std::int32_t value);

}  // namespace calc
