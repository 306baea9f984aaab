#pragma once
// Set-ups in and out of the book as JSON and CSV, for a team's scripts and spreadsheets.
//
// JSON: an array of objects keyed as SetupFields (and "id" when exported from a book), each value
// the field's own type: numbers for teeth, RPM, weights, pressures, temperatures and max_rpm,
// seconds for best_lap, a tire as inches (33.0625) or as the tire field's text ("33 1/16"), the
// date as ISO 8601 ("2026-06-14T10:30:00Z"; without an offset, local time), the extra keys as an
// object of texts. A field left out is not given (the window's start-up value for an input).
//   [{"engine": 15, "axle": 60, "rpm": 5500, "tire": 33.0625, "new_tire": "33 1/2",
//     "lf": 60, "rf": 60, "lr": 90, "rr": 90, "track": "Glen Hollow", "class": "TaG Senior"}]
// A single object is read as an array of one. export writes { "pitwise_book": 1, "setups": [...] }
// and import takes that as well as a bare array.
//
// CSV (RFC 4180, UTF-8, CR LF): a heading line of the keys, then one line per set-up with each
// field's text; a field with a comma, quote, CR, LF or an edge blank is quoted, quotes doubled.
// The extra keys are one column "extra" holding them as a JSON object.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "book/Setup.h"

namespace book {

// An entry that cannot be read, or one that breaks a limit: the message names the entry (from 1)
// and the field, "entry 3: engine must be a whole number from 9 to 19, not 20".
class ExchangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// withResults adds to each object "results": the texts SetupResults works out (ratio, speed, ...),
// for scripts that read them; FromJson passes over them, as results are never taken in.
QByteArray ToJson(const QList<Setup>& setups, bool withResults = false);
QByteArray ToCsv(const QList<Setup>& setups);

// One CSV line as the exports write it: a field holding a comma, a quote, a line break or a blank
// at either end is quoted, its quotes doubled; the fields are joined by commas and the line ends
// with CR LF.
//   {"7", "Glen Hollow, east", "say \"hi\""}  ->  7,"Glen Hollow, east","say ""hi"""\r\n
QString CsvLine(const QStringList& fields);

// Every entry is read and checked (SetupCheck.h) before any is returned; the first fault throws
// ExchangeError. Ids in the file are read but kept out of the set-ups (a book gives its own).
QList<Setup> FromJson(const QByteArray& json);
QList<Setup> FromCsv(const QByteArray& csv);

// A tire as the command line and the exports take it: a decimal number of inches in whole
// sixteenths ("33.0625", "33") or the tire field's text ("33 1/16", "33  "), 10 to 99 15/16.
// Returns the sixteenths, or nothing for any other text.
std::optional<std::int32_t> ReadTireInput(const QString& text);

// A date and time as the exports and --date take it: ISO 8601 with or without a time and offset,
// local time when no offset is given; to the second. Invalid for anything else.
QDateTime ReadDateInput(const QString& text);

}  // namespace book
