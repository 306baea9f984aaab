#pragma once
// Reading the racer's measures from text: a number and its unit written together, as typed on a
// command line or into a field. The number is plain decimal digits with at most one decimal point
// ("." or the given decimal mark), no sign and no exponent; the unit follows with no blank.
//   ReadLength("838mm", '.')    -> 838 mm       ReadLength("83.8cm", '.')  -> 83.8 cm
//   ReadLength("33.5in", '.')   -> 33.5 in      ReadLength("0,838m", ',')  -> 0.838 m
//   ReadLength("838", '.'), ReadLength("838 mm", '.'), ReadLength("-838mm", '.') -> nullopt
//   ReadSpeed("35mph", '.')     -> 35 mph       ReadSpeed("56kmh", '.')    -> 56 km/h
//   ReadMass("150lb", '.')      -> 150 lb       ReadMass("68kg", '.')      -> 68 kg
//   ReadTire("33 1/16", '.')    -> 33.0625 in   ReadTire("33.0625", '.')   -> 33.0625 in
//   ReadTire("33", '.')         -> 33 in        ReadTire("880mm", '.')     -> 880 mm
//   ReadTire("33.1", '.')       -> nullopt (a plain number is inches in whole sixteenths)
//   ReadChainPitch("219", '.')  -> 7.774 mm     ReadChainPitch("35", '.')  -> 3/8 in (9.525 mm)
//   ReadChainPitch("420", '.')  -> 1/2 in (12.7 mm)    ReadChainPitch("8mm", '.') -> 8 mm
// Nothing here checks a range: a reader says only whether the text is a measure at all.
#include <optional>
#include <string_view>

#include "calc/Units.h"

namespace calc::plan {

// Plain decimal digits with at most one point, which may be "." or mark; at least one digit.
//   "83.8" -> 83.8    "83,8" (mark ',') -> 83.8    ".5" -> 0.5    "5." -> 5
//   "", ".", "1e3", "+5", "-5", " 5", "5 ", "1.2.3" -> nullopt
std::optional<long double> ReadDecimal(std::string_view text, char mark);

// A whole number of decimal digits, no sign: "5500" -> 5500; "5500.0", "" -> nullopt.
std::optional<long double> ReadWholeNumber(std::string_view text);

// Units: mm, cm, m, in.
std::optional<Length> ReadLength(std::string_view text, char mark);

// Units: mph, kmh, km/h.
std::optional<Speed> ReadSpeed(std::string_view text, char mark);

// Units: kg, lb.
std::optional<Mass> ReadMass(std::string_view text, char mark);

// A tire circumference as the tire field holds it (its own text, "33 1/16" or "33  "), as inches in
// whole sixteenths without a unit ("33.0625", "33"), or as a length with its unit ("880mm").
std::optional<Length> ReadTire(std::string_view text, char mark);

// A chain pitch: the size names 219, 35 and 420, or a length with its unit.
std::optional<Length> ReadChainPitch(std::string_view text, char mark);

}  // namespace calc::plan
