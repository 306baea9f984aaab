/*
 * Turns a unit into its display symbol; the views point at string literals, so they stay valid for
 * the whole program.
 */
#include "calc/Units.h"

namespace calc {

std::string_view Symbol(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Millimetre: return "mm";
    case LengthUnit::Centimetre: return "cm";
    case LengthUnit::Metre: return "m";
    case LengthUnit::Inch: return "in";
    case LengthUnit::Foot: return "ft";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

std::string_view Symbol(SpeedUnit unit)
{
    switch (unit) {
    case SpeedUnit::MilePerHour: return "mph";
    case SpeedUnit::KilometrePerHour: return "km/h";
    }
    return "";
}

std::string_view Symbol(MassUnit unit)
{
    switch (unit) {
    case MassUnit::Kilogram: return "kg";
    case MassUnit::Pound: return "lb";
    }
    return "";
}

}  // namespace calc
