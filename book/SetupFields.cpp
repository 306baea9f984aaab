/*
 * Reads, writes and compares a set-up's fields by key through one table of rows, each holding a
 * key, a label and two functions: one gives the field as text, the other sets it from text.
 * SetField and FieldText send "extra." keys to the set-up's extra entries and look other keys up
 * in the table. A setter returns an empty text on success; otherwise it returns the problem and
 * leaves the set-up unchanged. Results have a parallel table that is only read, and Differences
 * walks both tables, so their order is the order of its list.
 */
#include "book/SetupFields.h"

#include <QRegularExpression>
#include <QSet>

#include <exception>

#include "book/Exchange.h"

namespace book {
namespace {

using TextOf = QString (*)(const Setup&);
using SetFrom = QString (*)(Setup&, const QString&);

// The two functions are plain pointers, so the lambdas in the rows cannot capture; what they need
// to know has to come in as a template argument or be written out in them.
struct FieldRow {
    SetupField field;
    TextOf text;
    SetFrom set;
};

// The three-argument arg() fills all the places in one pass, so a typed text that itself contains
// "%1" is quoted as it stands.
QString FormProblem(const char* key, const char* form, const QString& text)
{
    return QStringLiteral("%1 must be %2, not '%3'")
        .arg(QLatin1String(key), QLatin1String(form), text);
}

// Nine digits at most keep the value within 999999999, below the 32-bit limit of 2147483647, so
// toInt() cannot overflow. A leading plus or space is refused, and so is an empty text.
std::optional<std::int32_t> ReadWhole(const QString& text)
{
    static const QRegularExpression kWhole(QStringLiteral("^-?[0-9]{1,9}$"));
    if (!kWhole.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

std::optional<double> ReadReal(const QString& text)
{
    static const QRegularExpression kReal(QStringLiteral("^-?[0-9]{1,9}(\\.[0-9]{1,12})?$"));
    if (!kReal.match(text).hasMatch())
        return std::nullopt;
    return text.toDouble();
}

// Uses the fewest digits that still identify the double, so 0.1 gives "0.1" and two different
// values never share a text, which Differences relies on.
QString RealText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Seconds ("52.345") or minutes and seconds ("1:02.345"), to the thousandth.
std::optional<std::int32_t> ReadLapTime(const QString& text)
{
    // Without a colon the seconds may run past 59, up to 9999; with one they stop at 59. Either
    // way the result stays below ten million milliseconds.
    static const QRegularExpression kSeconds(QStringLiteral("^([0-9]{1,4})(?:\\.([0-9]{1,3}))?$"));
    static const QRegularExpression kMinutes(
        QStringLiteral("^([0-9]{1,2}):([0-5][0-9])(?:\\.([0-9]{1,3}))?$"));
    const bool withMinutes = text.contains(u':');
    const QRegularExpressionMatch match = (withMinutes ? kMinutes : kSeconds).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The minutes pattern has one group more in front, so the seconds are group 2 there and group
    // 1 otherwise, with the decimals in the group after.
    const int first = withMinutes ? 2 : 1;
    const std::int32_t minutes = withMinutes ? match.captured(1).toInt() : 0;
    // Decimals are padded on the right because they are a fraction: "52.3" gives "300" and so
    // 52300 ms, not 52003. With no decimals the empty capture becomes "000". "1:02.345" gives (60
    // + 2) * 1000 + 345 = 62345.
    const QString thousandths = match.captured(first + 1).leftJustified(3, u'0');
    return (minutes * 60 + match.captured(first).toInt()) * 1000 + thousandths.toInt();
}

// Writes seconds only, never minutes, so a lap entered as "1:02.345" comes back as "62.345", which
// ReadLapTime also takes.
QString LapTimeText(std::int32_t milliseconds)
{
    QString text = QString::number(milliseconds / 1000);
    const std::int32_t thousandths = milliseconds % 1000;
    if (thousandths != 0) {
        // Zeros are filled in on the left first, so 52045 gives "52.045"; then trailing ones go,
        // so 52300 gives "52.3". The loop stops because thousandths is not zero here.
        QString decimals = QStringLiteral("%1").arg(thousandths, 3, 10, QLatin1Char('0'));
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        text += u'.' + decimals;
    }
    return text;
}

// Row for a required whole number. The member and key are template arguments so that the lambdas
// can use them without a capture. An empty text is a form problem here, as the field has no "not
// given" state.
template <std::int32_t Setup::*member, const char* key>
constexpr FieldRow WholeRow(const char* label)
{
    return {{key, label},
            [](const Setup& setup) { return QString::number(setup.*member); },
            [](Setup& setup, const QString& text) {
                const std::optional<std::int32_t> value = ReadWhole(text);
                if (!value)
                    return FormProblem(key, "a whole number", text);
                setup.*member = *value;
                return QString();
            }};
}

// Row for free text: any text is accepted, the empty one included, so its setter never reports a
// problem.
template <QString Setup::*member, const char* key> constexpr FieldRow TextRow(const char* label)
{
    return {{key, label},
            [](const Setup& setup) { return setup.*member; },
            [](Setup& setup, const QString& text) {
                setup.*member = text;
                return QString();
            }};
}

template <std::optional<double> Setup::*member, const char* key>
constexpr FieldRow RealRow(const char* label)
{
    return {
        {key, label},
        [](const Setup& setup) { return setup.*member ? RealText(*(setup.*member)) : QString(); },
        [](Setup& setup, const QString& text) {
            // Empty has to be taken before ReadReal, which would refuse it; this is how an
            // optional value is cleared.
            if (text.isEmpty()) {
                setup.*member = std::nullopt;
                return QString();
            }
            const std::optional<double> value = ReadReal(text);
            if (!value)
                return FormProblem(key, "a number such as 12.5", text);
            setup.*member = value;
            return QString();
        }};
}

// Row for a circumference held as a whole number of sixteenths of an inch. Reading is left to
// ReadTireInput and showing to TireOf.
template <std::int32_t Setup::*member, const char* key>
constexpr FieldRow TireRow(const char* label)
{
    return {{key, label},
            [](const Setup& setup) {
                // TireOf throws for a size it cannot show, and catching that here lets FieldText
                // and Differences work on such a set-up too. Dividing as a double keeps the part
                // of an inch in the number shown.
                try {
                    return QString::fromStdString(TireOf(setup.*member).text);
                } catch (const std::exception&) {
                    // Only a set-up Problems() refuses has such a tire; it is shown as a number.
                    return QString::number(setup.*member / double(calc::kSixteenthsPerInch));
                }
            },
            [](Setup& setup, const QString& text) {
                const std::optional<std::int32_t> value = ReadTireInput(text);
                if (!value) {
                    return FormProblem(key,
                                       "inches from 10 to 99 15/16 in whole sixteenths, as a "
                                       "decimal (33.0625) or as the tire field shows them "
                                       "(\"33 1/16\")",
                                       text);
                }
                setup.*member = *value;
                return QString();
            }};
}

// Named arrays because a string literal cannot be a template argument. The rows written out in
// full below, such as the date's, spell their keys directly and have none here.
constexpr char kEngine[] = "engine", kAxle[] = "axle", kRpm[] = "rpm", kTire[] = "tire",
               kNewTire[] = "new_tire", kLf[] = "lf", kRf[] = "rf", kLr[] = "lr", kRr[] = "rr",
               kTrack[] = "track", kSession[] = "session", kClass[] = "class", kDriver[] = "driver",
               kKart[] = "kart", kAirTemp[] = "air_temp", kTrackTemp[] = "track_temp",
               kPressureLf[] = "pressure_lf", kPressureRf[] = "pressure_rf",
               kPressureLr[] = "pressure_lr", kPressureRr[] = "pressure_rr", kNotes[] = "notes";

// Built on first use and unchanged afterwards, so references and pointers into it stay valid. Keys
// must be unique, since RowOf stops at the first match, and must not start with "extra.", which is
// handled before the table is searched.
const QList<FieldRow>& Rows()
{
    static const QList<FieldRow> kRows = {
        WholeRow<&Setup::engineTeeth, kEngine>("Engine Gear"),
        WholeRow<&Setup::axleTeeth, kAxle>("Axle Gear"),
        WholeRow<&Setup::rpm, kRpm>("RPMs"),
        TireRow<&Setup::tireSixteenths, kTire>("Tire Cir."),
        TireRow<&Setup::newTireSixteenths, kNewTire>("New Tire Cir."),
        WholeRow<&Setup::leftFront, kLf>("Left Front"),
        WholeRow<&Setup::rightFront, kRf>("Right Front"),
        WholeRow<&Setup::leftRear, kLr>("Left Rear"),
        WholeRow<&Setup::rightRear, kRr>("Right Rear"),
        TextRow<&Setup::track, kTrack>("Track"),
        TextRow<&Setup::session, kSession>("Session"),
        {{"date", "Date"},
         [](const Setup& setup) {
             // Converting to UTC gives one moment the same text whatever zone it was entered in,
             // so Differences does not report it. The ISO form stops at whole seconds.
             return setup.when.isValid() ? setup.when.toUTC().toString(Qt::ISODate) : QString();
         },
         [](Setup& setup, const QString& text) {
             // An invalid QDateTime stands for "not given" in the set-up but for a failed read
             // from ReadDateInput, so the empty text must be dealt with before reading.
             if (text.isEmpty()) {
                 setup.when = QDateTime();
                 return QString();
             }
             const QDateTime when = ReadDateInput(text);
             if (!when.isValid())
                 return FormProblem("date", "a date as 2026-06-14 or 2026-06-14T10:30", text);
             setup.when = when;
             return QString();
         }},
        TextRow<&Setup::kartClass, kClass>("Class"),
        TextRow<&Setup::driver, kDriver>("Driver"),
        TextRow<&Setup::kart, kKart>("Kart"),
        RealRow<&Setup::airTemperature, kAirTemp>("Air temperature"),
        RealRow<&Setup::trackTemperature, kTrackTemp>("Track temperature"),
        RealRow<&Setup::pressureLeftFront, kPressureLf>("Pressure LF (psi)"),
        RealRow<&Setup::pressureRightFront, kPressureRf>("Pressure RF (psi)"),
        RealRow<&Setup::pressureLeftRear, kPressureLr>("Pressure LR (psi)"),
        RealRow<&Setup::pressureRightRear, kPressureRr>("Pressure RR (psi)"),
        {{"max_rpm", "Max RPM"},
         [](const Setup& setup) {
             return setup.loggedMaxRpm ? QString::number(*setup.loggedMaxRpm) : QString();
         },
         [](Setup& setup, const QString& text) {
             if (text.isEmpty()) {
                 setup.loggedMaxRpm = std::nullopt;
                 return QString();
             }
             const std::optional<std::int32_t> value = ReadWhole(text);
             if (!value)
                 return FormProblem("max_rpm", "a whole number", text);
             setup.loggedMaxRpm = value;
             return QString();
         }},
        {{"best_lap", "Best lap (s)"},
         [](const Setup& setup) {
             return setup.bestLapMilliseconds ? LapTimeText(*setup.bestLapMilliseconds) : QString();
         },
         [](Setup& setup, const QString& text) {
             if (text.isEmpty()) {
                 setup.bestLapMilliseconds = std::nullopt;
                 return QString();
             }
             const std::optional<std::int32_t> value = ReadLapTime(text);
             if (!value) {
                 return FormProblem("best_lap", "seconds to the thousandth, 52.345 or 1:02.345",
                                    text);
             }
             setup.bestLapMilliseconds = value;
             return QString();
         }},
        TextRow<&Setup::notes, kNotes>("Notes"),
    };
    return kRows;
}

// Compares keys exactly, letter case included, and returns null for an unknown one; both callers
// test for that.
const FieldRow* RowOf(const QString& key)
{
    for (const FieldRow& row : Rows()) {
        if (key == QLatin1String(row.field.key))
            return &row;
    }
    return nullptr;
}

const QString kExtraPrefix = QStringLiteral("extra.");

using ResultOf = QString SetupResults::*;
// Results are all plain texts, so a pointer to the member is enough where a field row needs two
// functions.
struct ResultRow {
    SetupField field;
    ResultOf member;
};

const QList<ResultRow>& ResultRows()
{
    static const QList<ResultRow> kRows = {
        {{"ratio", "Ratio"}, &SetupResults::ratio},
        {{"speed", "Speed in mph"}, &SetupResults::speed},
        {{"tire_inches", "Tire Cir. in inches"}, &SetupResults::tireInches},
        {{"new_tire_inches", "New Tire Cir. in inches"}, &SetupResults::newTireInches},
        {{"new_ratio", "New Ratio"}, &SetupResults::newRatio},
        {{"total", "Total Weight"}, &SetupResults::total},
        {{"front", "Front %"}, &SetupResults::front},
        {{"rear", "Rear %"}, &SetupResults::rear},
        {{"cross", "Cross %"}, &SetupResults::cross},
        {{"left", "Left %"}, &SetupResults::left},
    };
    return kRows;
}

// Lets two set-ups be compared even when one cannot be calculated: its results are then all empty,
// so each non-empty result of the other counts as a difference. If both fail, no result differs.
SetupResults ResultsOrNothing(const Setup& setup)
{
    try {
        return ResultsOf(setup);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

const QList<SetupField>& SetupFields()
{
    static const QList<SetupField> kFields = [] {
        QList<SetupField> fields;
        for (const FieldRow& row : Rows())
            fields << row.field;
        return fields;
    }();
    return kFields;
}

QString FieldText(const Setup& setup, const QString& key)
{
    if (key.startsWith(kExtraPrefix))
        return setup.extra.value(key.mid(kExtraPrefix.size()));
    const FieldRow* row = RowOf(key);
    return row ? row->text(setup) : QString();
}

QString SetField(Setup& setup, const QString& key, const QString& text)
{
    if (key.startsWith(kExtraPrefix)) {
        const QString extraKey = key.mid(kExtraPrefix.size());
        // An empty text removes the entry rather than storing it, so "extra.KEY" set to nothing
        // reads the same as one never set.
        if (text.isEmpty())
            setup.extra.remove(extraKey);
        else
            setup.extra.insert(extraKey, text);
        return {};
    }
    const FieldRow* row = RowOf(key);
    if (!row)
        return QStringLiteral("there is no field '%1'").arg(key);
    return row->set(setup, text);
}

const QList<SetupField>& ResultFields()
{
    static const QList<SetupField> kFields = [] {
        QList<SetupField> fields;
        for (const ResultRow& row : ResultRows())
            fields << row.field;
        return fields;
    }();
    return kFields;
}

QString ResultText(const SetupResults& results, const QString& key)
{
    for (const ResultRow& row : ResultRows()) {
        if (key == QLatin1String(row.field.key))
            return results.*row.member;
    }
    return {};
}

QList<Difference> Differences(const Setup& first, const Setup& second)
{
    QList<Difference> differences;
    for (const FieldRow& row : Rows()) {
        const QString a = row.text(first);
        const QString b = row.text(second);
        // Fields are compared as shown, not as stored, so a difference that the text does not
        // carry is not listed.
        if (a != b) {
            differences << Difference{QLatin1String(row.field.key), QLatin1String(row.field.label),
                                      a, b, false};
        }
    }
    // A key present in both set-ups would appear twice without removeDuplicates(), and sorting the
    // joined list makes the order independent of which set-up comes first.
    QStringList extraKeys = first.extra.keys() + second.extra.keys();
    extraKeys.removeDuplicates();
    extraKeys.sort();
    for (const QString& key : extraKeys) {
        const QString a = first.extra.value(key);
        const QString b = second.extra.value(key);
        // value() gives an empty text for a missing key, so an extra missing on one side and empty
        // on the other is no difference.
        if (a != b)
            differences << Difference{kExtraPrefix + key, key, a, b, false};
    }
    const SetupResults resultsA = ResultsOrNothing(first);
    const SetupResults resultsB = ResultsOrNothing(second);
    for (const ResultRow& row : ResultRows()) {
        if (resultsA.*row.member != resultsB.*row.member) {
            differences << Difference{QLatin1String(row.field.key), QLatin1String(row.field.label),
                                      resultsA.*row.member, resultsB.*row.member, true};
        }
    }
    return differences;
}

bool Matches(const Setup& setup, const QString& text)
{
    if (text.isEmpty())
        return true;
    // Pointers are listed so that the loop copies no strings. Class, kart and the extra entries
    // are not searched.
    for (const QString* field : {&setup.track, &setup.session, &setup.driver, &setup.notes}) {
        if (field->contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

}  // namespace book
