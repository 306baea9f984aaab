#pragma once
// One set-up as the book keeps it: the main window's inputs (sprockets, RPM, the two tires, the
// four corner weights) and what the racer notes beside them. The results (ratio, speed, new ratio,
// weight shares) are never part of it: SetupResults works them out from these inputs with calc
// whenever they are shown, so that a stored set-up can never disagree with the program's
// arithmetic.
//
// A default Setup is the window as it starts: 15 and 60 teeth, 5500 RPM, tires of 33 inches,
// corners 60, 60, 90, 90, no id, no date and nothing noted.
#include <QDateTime>
#include <QMap>
#include <QString>

#include <cstdint>
#include <optional>

#include "calc/Tire.h"

namespace book {

// The id the book gives a set-up when it is first stored; 0 for one not stored yet.
using SetupId = qint64;

struct Setup {
    SetupId id = 0;

    // The window's inputs. A tire is its circumference in sixteenths of an inch, as the tire field
    // steps it: 33 1/16 inches is 529.
    std::int32_t engineTeeth = 15;
    std::int32_t axleTeeth = 60;
    std::int32_t rpm = 5500;
    std::int32_t tireSixteenths = 33 * calc::kSixteenthsPerInch;
    std::int32_t newTireSixteenths = 33 * calc::kSixteenthsPerInch;
    std::int32_t leftFront = 60;
    std::int32_t rightFront = 60;
    std::int32_t leftRear = 90;
    std::int32_t rightRear = 90;

    // Where and when. The date and time is kept to the second, in UTC; an invalid one means "not
    // given" (the window and the command line put the current time in when the racer gives none).
    QString track;
    QString session;
    QDateTime when;
    QString kartClass;  // "class" in the exports and on the command line
    QString driver;
    QString kart;  // kart or chassis

    // Conditions and what was logged; each may be left out. Temperatures are degrees in whichever
    // scale the team keeps; pressures are in psi.
    std::optional<double> airTemperature;
    std::optional<double> trackTemperature;
    std::optional<double> pressureLeftFront;
    std::optional<double> pressureRightFront;
    std::optional<double> pressureLeftRear;
    std::optional<double> pressureRightRear;
    std::optional<std::int32_t> loggedMaxRpm;
    std::optional<std::int32_t> bestLapMilliseconds;

    QString notes;

    // Further inputs of other tools (a ballast planner's targets, a logger's readings), keyed in
    // snake_case: {"ballast_lb": "4.5", "target_ratio": "4.25"}. Stored and exported as given.
    QMap<QString, QString> extra;

    friend bool operator==(const Setup&, const Setup&) = default;
};

// A tire in sixteenths as the tire field holds it:
//   TireOf(528) -> {"33  ", 0}    TireOf(529) -> {"33 1/16", 1}    TireOf(1599) -> {"99 15/16", 15}
// Throws std::out_of_range outside 10 to 99 15/16 inches (160 to 1599).
calc::TireCircumference TireOf(std::int32_t sixteenths);

// The other way: {"33 1/16", 1} -> 529. Throws calc::ConversionError for a text whose first two
// characters are not a number.
std::int32_t SixteenthsOf(const calc::TireCircumference& tire);

// Whether a set-up holds the same inputs and notes as another, its id apart: what import uses to
// never add a set-up the book already has.
bool SameContent(const Setup& a, const Setup& b);

}  // namespace book
