#pragma once
// Quantities that carry their unit: a Length, a Speed and a Mass keep the number and the unit they
// were given, and convert only when asked, so a tire typed as 33.5 in stays exactly 33.5 in and
// metric is a choice of display, not a second code path.
//
// Every unit is a whole number of one small step of its kind (a tenth of a millimetre, a millimetre
// per hour, a hundred-millionth of a kilogram), so a conversion is one multiplication and one
// division of exact integers in extended precision:
//   1 in = 25.4 mm           (254 tenths of a millimetre)
//   1 mile = 1.609344 km     (1 mph = 1 609 344 mm/h, 1 km/h = 1 000 000 mm/h)
//   1 lb = 0.45359237 kg     (45 359 237 hundred-millionths of a kilogram)
//
//   Length{33.5L, LengthUnit::Inch}.in(LengthUnit::Millimetre)        -> 850.9
//   Length{838.0L, LengthUnit::Millimetre}.in(LengthUnit::Centimetre) -> 83.8
//   Length{838.0L, LengthUnit::Millimetre}.in(LengthUnit::Inch)       -> 32.992125984251968...
//   Speed{35.0L, SpeedUnit::MilePerHour}.in(SpeedUnit::KilometrePerHour) -> 56.32704
//   Mass{150.0L, MassUnit::Pound}.in(MassUnit::Kilogram)              -> 68.0388555
//   Length{1, Inch} + Length{25.4, Millimetre}                         -> Length{2, Inch}
//   Symbol(LengthUnit::Millimetre) -> "mm"   Symbol(SpeedUnit::KilometrePerHour) -> "km/h"
#include <compare>
#include <cstdint>
#include <string_view>

namespace calc {

enum class LengthUnit { Millimetre, Centimetre, Metre, Inch, Foot };
enum class SpeedUnit { MilePerHour, KilometrePerHour };
enum class MassUnit { Kilogram, Pound };

// The size of each unit in its kind's smallest step.
constexpr std::int64_t StepsPerUnit(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Millimetre: return 10;
    case LengthUnit::Centimetre: return 100;
    case LengthUnit::Metre: return 10'000;
    case LengthUnit::Inch: return 254;
    case LengthUnit::Foot: return 12 * 254;
    }
    return 1;
}

constexpr std::int64_t StepsPerUnit(SpeedUnit unit)
{
    switch (unit) {
    case SpeedUnit::MilePerHour: return 1'609'344;
    case SpeedUnit::KilometrePerHour: return 1'000'000;
    }
    return 1;
}

constexpr std::int64_t StepsPerUnit(MassUnit unit)
{
    switch (unit) {
    case MassUnit::Kilogram: return 100'000'000;
    case MassUnit::Pound: return 45'359'237;
    }
    return 1;
}

// The unit's symbol as texts show it: "mm", "cm", "m", "in", "ft", "mph", "km/h", "kg", "lb".
std::string_view Symbol(LengthUnit unit);
std::string_view Symbol(SpeedUnit unit);
std::string_view Symbol(MassUnit unit);

// A number of some unit of one kind. Arithmetic between two quantities gives the left operand's
// unit; comparisons convert the right operand to the left one's unit first.
template <typename UnitType> class Quantity {
public:
    using Unit = UnitType;

    constexpr Quantity(long double value, Unit unit) : value_(value), unit_(unit) {}

    // The number as given, in the unit as given.
    constexpr long double value() const { return value_; }
    constexpr Unit unit() const { return unit_; }

    // The number in another unit; the same number when the unit is the same.
    constexpr long double in(Unit target) const
    {
        if (target == unit_) {
            return value_;
        }
        return value_ * static_cast<long double>(StepsPerUnit(unit_))
               / static_cast<long double>(StepsPerUnit(target));
    }

    // The same quantity held in another unit.
    constexpr Quantity as(Unit target) const { return Quantity{in(target), target}; }

    friend constexpr Quantity operator+(Quantity a, Quantity b)
    {
        return Quantity{a.value_ + b.in(a.unit_), a.unit_};
    }
    friend constexpr Quantity operator-(Quantity a, Quantity b)
    {
        return Quantity{a.value_ - b.in(a.unit_), a.unit_};
    }
    friend constexpr Quantity operator*(Quantity a, long double factor)
    {
        return Quantity{a.value_ * factor, a.unit_};
    }
    friend constexpr Quantity operator*(long double factor, Quantity a) { return a * factor; }

    friend constexpr bool operator==(Quantity a, Quantity b) { return a.value_ == b.in(a.unit_); }
    friend constexpr std::partial_ordering operator<=>(Quantity a, Quantity b)
    {
        return a.value_ <=> b.in(a.unit_);
    }

private:
    long double value_ = 0.0L;
    Unit unit_{};
};

using Length = Quantity<LengthUnit>;
using Speed = Quantity<SpeedUnit>;
using Mass = Quantity<MassUnit>;

}  // namespace calc
