#pragma once
// The limits a set-up must keep before the book stores it: the window's own (calc/InputRanges.h
// and the tire field's 10 to 99 15/16 inches) for the window's inputs, and plain sanity limits for
// what the racer notes. The window, the command line and import all check through here.
//   Problems({})                     -> {}   (the window's start-up inputs)
//   Problems({.engineTeeth = 20})    -> {"engine must be a whole number from 9 to 19, not 20"}
//   Problems({.pressureLeftFront = -1}) -> {"pressure_lf must be from 0 to 100 psi, not -1"}
// Each message names the field by its export key (SetupFields.h), as the command line's options do.
#include <QString>
#include <QStringList>

#include "book/Setup.h"

namespace book {

inline constexpr double kLowestPressurePsi = 0.0;
inline constexpr double kHighestPressurePsi = 100.0;
inline constexpr double kLowestTemperature = -60.0;
inline constexpr double kHighestTemperature = 200.0;
// A lap longer than an hour is a typing slip, not a lap.
inline constexpr std::int32_t kLongestLapMilliseconds = 60 * 60 * 1000;
// Any single text the racer types: enough for a season of notes on one set-up.
inline constexpr qsizetype kLongestText = 20000;
inline constexpr qsizetype kLongestExtraKey = 40;

// Every limit the set-up breaks, in the order of its fields; empty when it may be stored.
QStringList Problems(const Setup& setup);

}  // namespace book
