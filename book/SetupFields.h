#pragma once
// Every field of a set-up by name, once: its export key (the command line option's name in
// snake_case, the JSON key and the CSV column), its label for people, and its value as text. The
// exports, the command line's show and diff, the set-up sheet and the window's compare all read
// the fields here, so a new field is one row.
//   FieldText(setup, "tire") -> "33 1/16"    FieldText(setup, "pressure_lf") -> "" when not given
//   FieldText(setup, "date") -> "2026-06-14T10:30:00Z"
#include <QList>
#include <QString>
#include <QStringList>

#include "book/Setup.h"
#include "book/SetupResults.h"

namespace book {

struct SetupField {
    const char* key;    // "engine", "new_tire", "pressure_lf"
    const char* label;  // "Engine Gear", "New Tire Cir.", "Pressure LF (psi)"
};

// The fields in the order the exports write them: the window's inputs, then where and when,
// conditions, and the notes. The extra keys come after these, each as "extra.KEY".
const QList<SetupField>& SetupFields();

// key's text for setup; an empty text for a field not given, and for an unknown key.
QString FieldText(const Setup& setup, const QString& key);

// Sets key's field from a text as the command line and CSV write it (FieldText's own form; a tire
// also as inches, "33.0625"; a date as ReadDateInput takes it; an empty text leaves an optional
// field not given). Returns an empty text, or what is wrong with the form: "engine must be a whole
// number, not 'x'". The limits are Problems()'s to check, not this.
QString SetField(Setup& setup, const QString& key, const QString& text);

// The results by name, as SetupFields: {"ratio", "Ratio"}, {"speed", "Speed in mph"}, ...
const QList<SetupField>& ResultFields();
QString ResultText(const SetupResults& results, const QString& key);

// One field or result that differs between two set-ups, with each one's text.
struct Difference {
    QString key;  // a SetupFields or ResultFields key, or "extra.KEY"
    QString label;
    QString first;
    QString second;
    bool isResult = false;

    friend bool operator==(const Difference&, const Difference&) = default;
};

// Every field (the id apart) and every result that differs, fields first, in table order.
//   Differences({}, {.axleTeeth = 61}) -> axle "60"/"61", then ratio "4.000"/"4.067", speed ...
QList<Difference> Differences(const Setup& first, const Setup& second);

// Whether the text is found, case and accents as typed but letter case ignored, in the track,
// session, driver or notes: what the book's search and the window's filter both ask.
bool Matches(const Setup& setup, const QString& text);

}  // namespace book
