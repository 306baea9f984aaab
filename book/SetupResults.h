#pragma once
// What the window would show for a set-up, worked out by calc from the set-up's inputs exactly as
// the gear and weight pages work them out, texts and all; nothing of this is ever stored.
//   ResultsOf({}) -> ratio "4.000", speed "42.969", tire "33.000", newTire "33.000",
//                    newRatio "4.000", total "300", front "40", rear "60", cross "50", left "50"
#include <QString>

#include "book/Setup.h"

namespace book {

struct SetupResults {
    QString ratio;
    QString speed;  // mph at the set-up's RPM
    QString tireInches;
    QString newTireInches;
    QString newRatio;
    QString total;
    QString front;
    QString rear;
    QString cross;
    QString left;

    friend bool operator==(const SetupResults&, const SetupResults&) = default;
};

// Throws calc::FloatingPointError or std::out_of_range only for a set-up Problems() refuses.
SetupResults ResultsOf(const Setup& setup);

}  // namespace book
