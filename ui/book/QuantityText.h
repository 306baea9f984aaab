#pragma once
// How the planner tabs write a number with a unit: how many decimals each unit is shown with, in
// the fields the racer types into and in the results, and the unit's own symbol. The numbers go
// through the program's FormatFixed, so they carry its rounding, with a "." for the decimal mark.
//   ResultText(Length{222.59375, mm}, Millimetre) -> "222.6"
//   ResultText(Length{222.59375, mm}, Inch)       -> "8.764"
//   ResultText(Speed{42.96875, mph}, KilometrePerHour) -> "69.15"
//   ResultText(Mass{20, lb}, Kilogram)            -> "9.1"
//   FieldText(Length{33.0625, in}, Inch)   -> "33.0625"
//   FieldText(Length{838, mm}, Inch)       -> "32.9921"
//   FieldText(Length{880, mm}, Millimetre) -> "880"    (a field drops zeros after the point)
//   PercentText(49.94) -> "49.9"           RatioText(63.0L / 15) -> "4.2000"
//   SignedPercentText(-0.2976) -> "-0.30"  SignedPercentText(0.2506) -> "+0.25"
#include <QString>

#include "calc/Units.h"

namespace ui {

inline constexpr int kRatioDecimals = 4;
inline constexpr int kShareDecimals = 1;
inline constexpr int kErrorDecimals = 2;
inline constexpr int kLinksDecimals = 2;

// Decimals of a result in that unit: mm 1, in 3, mph and km/h 2, lb and kg 1.
int ResultDecimals(calc::LengthUnit unit);
int ResultDecimals(calc::SpeedUnit unit);
int ResultDecimals(calc::MassUnit unit);

// Decimals a field shows a value in: mm 1, in 4 (a sixteenth exactly), mph and km/h 2, lb and kg 2.
int FieldDecimals(calc::LengthUnit unit);
int FieldDecimals(calc::SpeedUnit unit);
int FieldDecimals(calc::MassUnit unit);

QString NumberText(long double value, int decimals);

QString ResultText(calc::Length length, calc::LengthUnit shownIn);
QString ResultText(calc::Speed speed, calc::SpeedUnit shownIn);
QString ResultText(calc::Mass mass, calc::MassUnit shownIn);

QString FieldText(calc::Length length, calc::LengthUnit shownIn);
QString FieldText(calc::Speed speed, calc::SpeedUnit shownIn);
QString FieldText(calc::Mass mass, calc::MassUnit shownIn);
// A plain number as a field shows it, zeros after the point dropped: 42.5 -> "42.5", 42 -> "42".
QString FieldText(long double value, int decimals);

QString PercentText(long double percent);
QString SignedPercentText(long double percent);
QString RatioText(long double ratio);

// "mm", "in", "km/h", "mph", "kg", "lb".
QString UnitText(calc::LengthUnit unit);
QString UnitText(calc::SpeedUnit unit);
QString UnitText(calc::MassUnit unit);

}  // namespace ui
