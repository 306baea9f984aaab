/*
 * Writes set-ups as JSON or CSV, reads both back, and reads tire sizes and dates from typed text.
 * Both formats share one path: FieldText() gives most values on the way out, while SetField(),
 * ReadExtra() and CheckEntry() take them in, so a limit holds whichever format a set-up came from.
 * Ids are written but skipped on reading. The first bad entry ends the whole read with an
 * ExchangeError, so a caller gets the complete list or nothing.
 */
#include "book/Exchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>

#include <string>

#include "book/SetupCheck.h"
#include "book/SetupFields.h"
#include "book/SetupResults.h"
#include "calc/Tire.h"

namespace book {
namespace {

// Written under "pitwise_book" and compared by FromJson(), which refuses a higher number. Raising
// it makes programs with the lower number reject new exports.
constexpr int kExchangeVersion = 1;
const QString kIdKey = QStringLiteral("id");
const QString kExtraKey = QStringLiteral("extra");
const QString kVersionKey = QStringLiteral("pitwise_book");
const QString kSetupsKey = QStringLiteral("setups");
const QString kResultsKey = QStringLiteral("results");

// Entries count from 1 for the reader of the message. The problem is filled in last, so a percent
// sign in it is not taken for a placeholder.
[[noreturn]] void FailEntry(qsizetype entry, const QString& problem)
{
    throw ExchangeError(QStringLiteral("entry %1: %2").arg(entry).arg(problem).toStdString());
}

// The kinds of value each key takes in JSON, as its text in SetupFields' form.
enum class JsonKind { Whole, Real, Tire, LapSeconds, Text };

// A key in none of the lists counts as Text. A numeric field added to SetupFields() is therefore
// exported as a JSON string until it is listed here, and JsonValueText() does not insist on a
// whole number for it.
JsonKind KindOf(const QString& key)
{
    static const QStringList kWhole = {QStringLiteral("engine"), QStringLiteral("axle"),
                                       QStringLiteral("rpm"),    QStringLiteral("lf"),
                                       QStringLiteral("rf"),     QStringLiteral("lr"),
                                       QStringLiteral("rr"),     QStringLiteral("max_rpm")};
    static const QStringList kReal = {QStringLiteral("air_temp"),    QStringLiteral("track_temp"),
                                      QStringLiteral("pressure_lf"), QStringLiteral("pressure_rf"),
                                      QStringLiteral("pressure_lr"), QStringLiteral("pressure_rr")};
    if (kWhole.contains(key))
        return JsonKind::Whole;
    if (kReal.contains(key))
        return JsonKind::Real;
    if (key == QLatin1String("tire") || key == QLatin1String("new_tire"))
        return JsonKind::Tire;
    if (key == QLatin1String("best_lap"))
        return JsonKind::LapSeconds;
    return JsonKind::Text;
}

// The fewest digits that read back as the same double, so 12.5 gives "12.5" and a value does not
// drift between export and import.
QString ShortestText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Each field in its own JSON type; an optional field not given is left out.
QJsonObject ToJsonObject(const Setup& setup)
{
    QJsonObject object;
    // Id 0 marks a set-up that has not been stored, so no id is written for it.
    if (setup.id != 0)
        object.insert(kIdKey, setup.id);
    for (const SetupField& field : SetupFields()) {
        const QString key = QLatin1String(field.key);
        const QString text = FieldText(setup, key);
        switch (KindOf(key)) {
        case JsonKind::Whole:
            if (!text.isEmpty())
                object.insert(key, text.toInt());
            break;
        case JsonKind::Real:
            if (!text.isEmpty())
                object.insert(key, text.toDouble());
            break;
        case JsonKind::Tire:
            // Written as decimal inches: 553 sixteenths become 34.5625. The double() keeps the
            // division from dropping the fraction, and sixteenths are exact in binary, so nothing
            // is rounded.
            object.insert(
                key, (key == QLatin1String("tire") ? setup.tireSixteenths : setup.newTireSixteenths)
                         / double(calc::kSixteenthsPerInch));
            break;
        case JsonKind::LapSeconds:
            // Taken from the number rather than from FieldText(), since JSON carries seconds:
            // 52345 ms becomes 52.345.
            if (setup.bestLapMilliseconds)
                object.insert(key, *setup.bestLapMilliseconds / 1000.0);
            break;
        case JsonKind::Text:
            // Empty texts are written as "", except the date, which is left out when it is not
            // given.
            if (key != QLatin1String("date") || !text.isEmpty())
                object.insert(key, text);
            break;
        }
    }
    if (!setup.extra.isEmpty()) {
        QJsonObject extra;
        for (auto entry = setup.extra.cbegin(); entry != setup.extra.cend(); ++entry)
            extra.insert(entry.key(), entry.value());
        object.insert(kExtraKey, extra);
    }
    return object;
}

// Brings a JSON value to the text that SetField() takes, so JSON and CSV are judged by the same
// parser. A number sent as a string is passed on unchanged for SetField() to decide.
QString JsonValueText(qsizetype entry, const QString& key, const QJsonValue& value)
{
    switch (value.type()) {
    // A null means "not given" and reads like a blank CSV cell.
    case QJsonValue::Null: return {};
    case QJsonValue::String: return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // toInteger() gives 0 for a number with a fraction, so 12.5 is compared with 0 and
        // refused, while 9.0 matches 9 and becomes "9".
        if (KindOf(key) == JsonKind::Whole && number != static_cast<double>(value.toInteger()))
            FailEntry(
                entry,
                QStringLiteral("%1 must be a whole number, not %2").arg(key, ShortestText(number)));
        return KindOf(key) == JsonKind::Whole ? QString::number(value.toInteger())
                                              : ShortestText(number);
    }
    default: FailEntry(entry, QStringLiteral("%1 must be a number or a text").arg(key));
    }
}

// Runs after all of an entry's fields are set, because Problems() looks at the set-up as a whole.
// The problems of that entry are reported together.
void CheckEntry(qsizetype entry, const Setup& setup)
{
    const QStringList problems = Problems(setup);
    if (!problems.isEmpty())
        FailEntry(entry, problems.join(QStringLiteral("; ")));
}

// Serves the JSON object and the CSV "extra" cell alike. Numbers are accepted and kept as text;
// booleans, arrays and nested objects are refused.
void ReadExtra(qsizetype entry, const QJsonValue& value, Setup& setup)
{
    if (value.isNull())
        return;
    if (!value.isObject())
        FailEntry(entry, QStringLiteral("extra must be an object of texts"));
    const QJsonObject extra = value.toObject();
    for (auto item = extra.constBegin(); item != extra.constEnd(); ++item) {
        if (!item.value().isString() && !item.value().isDouble())
            FailEntry(entry, QStringLiteral("extra.%1 must be a text").arg(item.key()));
        setup.extra.insert(item.key(), item.value().isString()
                                           ? item.value().toString()
                                           : ShortestText(item.value().toDouble()));
    }
}

Setup FromJsonObject(qsizetype entry, const QJsonObject& object)
{
    Setup setup;
    // QJsonObject hands out its keys sorted, not in the order of the source text, so nothing here
    // may depend on the order in which fields were written.
    for (auto item = object.constBegin(); item != object.constEnd(); ++item) {
        const QString key = item.key();
        // The results are worked out from the other fields, and skipping them lets a ToJson() text
        // written with results be read back.
        if (key == kIdKey || key == kResultsKey)
            continue;
        if (key == kExtraKey) {
            ReadExtra(entry, item.value(), setup);
            continue;
        }
        // Looked up first so that a misspelt key is reported by name instead of being dropped.
        bool known = false;
        for (const SetupField& field : SetupFields())
            known = known || key == QLatin1String(field.key);
        if (!known)
            FailEntry(entry, QStringLiteral("there is no field '%1'").arg(key));
        const QString problem = SetField(setup, key, JsonValueText(entry, key, item.value()));
        if (!problem.isEmpty())
            FailEntry(entry, problem);
    }
    CheckEntry(entry, setup);
    return setup;
}

QString CsvField(const QString& text)
{
    // Commas, quotes and line breaks would split or garble the field. Spaces at either end are
    // quoted too, because some CSV readers trim them. A quote inside is doubled: 5" rim becomes
    // "5"" rim".
    const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\r')
                       || text.contains(u'\n') || text.startsWith(u' ') || text.endsWith(u' ');
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// Gives ToCsv() its column order, id first and extra last, and gives FromCsv() the names it
// accepts, so a new entry in SetupFields() reaches both.
QStringList CsvKeys()
{
    QStringList keys{kIdKey};
    for (const SetupField& field : SetupFields())
        keys << QLatin1String(field.key);
    keys << kExtraKey;
    return keys;
}

// The records of an RFC 4180 text; a line may end in CR LF or LF alone.
QList<QStringList> CsvRecords(const QString& text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // Tells whether the current record has begun. It keeps the line break at the end of a file
    // from adding an empty record after the last one.
    bool anything = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Within quotes, commas and line breaks are plain text, and two quotes stand for one:
            // "a""b" reads as a"b. Both are consumed here, or the second would close the field.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens a quoted stretch even in the middle of a field, so ab"c,d" reads as abc,d.
        // Setting anything makes a last line of just "" count as a record.
        if (c == u'"') {
            quoted = true;
            anything = true;
        } else if (c == u',') {
            record << field;
            field.clear();
            // After a comma another field is due, even an empty one: a text ending in "a," gives
            // the two fields "a" and "".
            anything = true;
        } else if (c == u'\n' || c == u'\r') {
            // CR LF is taken as one line end, or each such line would be followed by an empty
            // record. A CR alone ends the record as well.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            record << field;
            records << record;
            record.clear();
            field.clear();
            anything = false;
        } else {
            field += c;
            anything = true;
        }
    }
    // A missing closing quote would otherwise pull the rest of the text, later set-ups included,
    // into one field.
    if (quoted)
        throw ExchangeError("the CSV text ends inside a quoted field");
    // The last record when the text does not end in a line break.
    if (anything) {
        record << field;
        records << record;
    }
    return records;
}

}  // namespace

QByteArray ToJson(const QList<Setup>& setups, bool withResults)
{
    QJsonArray array;
    for (const Setup& setup : setups) {
        QJsonObject object = ToJsonObject(setup);
        // The results go into an object of their own, as texts, apart from the fields that make up
        // the set-up.
        if (withResults) {
            QJsonObject results;
            const SetupResults worked = ResultsOf(setup);
            for (const SetupField& field : ResultFields()) {
                const QString key = QLatin1String(field.key);
                results.insert(key, ResultText(worked, key));
            }
            object.insert(kResultsKey, results);
        }
        array.append(object);
    }
    QJsonObject root;
    root.insert(kVersionKey, kExchangeVersion);
    root.insert(kSetupsKey, array);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString CsvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    return quoted.join(u',') + QStringLiteral("\r\n");
}

QByteArray ToCsv(const QList<Setup>& setups)
{
    const QStringList keys = CsvKeys();
    // The heading is written even for an empty list, and FromCsv() reads that back as no set-ups.
    QString text = CsvLine(keys);
    for (const Setup& setup : setups) {
        QStringList fields;
        // Cells follow the same key list as the heading; a key skipped here would shift the cells
        // after it, so a missing value is added as an empty cell.
        for (const QString& key : keys) {
            if (key == kIdKey) {
                fields << (setup.id != 0 ? QString::number(setup.id) : QString());
            } else if (key == kExtraKey) {
                QJsonObject extra;
                for (auto entry = setup.extra.cbegin(); entry != setup.extra.cend(); ++entry)
                    extra.insert(entry.key(), entry.value());
                // All extras share one cell as compact JSON, whose quotes CsvField() then doubles.
                // With no extras the cell is blank rather than {}.
                fields << (setup.extra.isEmpty() ? QString()
                                                 : QString::fromUtf8(QJsonDocument(extra).toJson(
                                                     QJsonDocument::Compact)));
            } else {
                fields << FieldText(setup, key);
            }
        }
        text += CsvLine(fields);
    }
    return text.toUtf8();
}

QList<Setup> FromJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        throw ExchangeError(QStringLiteral("not JSON: %1 at character %2")
                                .arg(error.errorString())
                                .arg(error.offset)
                                .toStdString());
    }
    QJsonArray entries;
    // Three shapes are accepted: a bare array of set-ups, the object ToJson() writes, and a single
    // set-up object.
    if (document.isArray()) {
        entries = document.array();
    } else if (document.object().contains(kSetupsKey)) {
        const QJsonObject root = document.object();
        // Checked before the shape of "setups", so that a newer form is reported as newer and not
        // as malformed. A missing version reads as 0 and passes.
        if (root.value(kVersionKey).toInt() > kExchangeVersion) {
            throw ExchangeError(
                QStringLiteral("written by a newer Pitwise (form %1; this one reads "
                               "up to %2)")
                    .arg(root.value(kVersionKey).toInt())
                    .arg(kExchangeVersion)
                    .toStdString());
        }
        if (!root.value(kSetupsKey).isArray())
            throw ExchangeError("\"setups\" must be an array of set-ups");
        entries = root.value(kSetupsKey).toArray();
    } else {
        // Any other object is tried as one set-up, so an unrelated JSON file usually stops at its
        // first unknown key.
        entries.append(document.object());
    }
    QList<Setup> setups;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!entries[i].isObject())
            FailEntry(i + 1, QStringLiteral("a set-up must be an object"));
        setups << FromJsonObject(i + 1, entries[i].toObject());
    }
    return setups;
}

QList<Setup> FromCsv(const QByteArray& csv)
{
    QString text = QString::fromUtf8(csv);
    // A byte order mark left here would become part of the first heading name, which would then
    // match no known key.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QList<QStringList> records = CsvRecords(text);
    if (records.isEmpty())
        return {};
    const QStringList heading = records.front();
    const QStringList known = CsvKeys();
    // Columns may come in any order and some may be missing. A name starting with "extra." passes
    // and is left to SetField(). Checking the heading first reports a wrong column once, before
    // any row is read.
    for (const QString& key : heading) {
        if (!known.contains(key) && !key.startsWith(QLatin1String("extra.")))
            throw ExchangeError(
                QStringLiteral("the CSV heading names no field '%1'").arg(key).toStdString());
    }
    QList<Setup> setups;
    // Record 0 is the heading, so i is already the entry number counted from 1.
    for (qsizetype i = 1; i < records.size(); ++i) {
        const QStringList& record = records[i];
        // A short or long row cannot be matched to its columns, and reading on could put values
        // into the wrong fields.
        if (record.size() != heading.size()) {
            FailEntry(i, QStringLiteral("%1 fields where the heading has %2")
                             .arg(record.size())
                             .arg(heading.size()));
        }
        Setup setup;
        for (qsizetype column = 0; column < heading.size(); ++column) {
            const QString& key = heading[column];
            if (key == kIdKey)
                continue;
            if (key == kExtraKey) {
                // An empty cell means no extras; as JSON it would be a parse error.
                if (record[column].isEmpty())
                    continue;
                QJsonParseError error;
                const QJsonDocument extra =
                    QJsonDocument::fromJson(record[column].toUtf8(), &error);
                if (error.error != QJsonParseError::NoError || !extra.isObject())
                    FailEntry(i, QStringLiteral("extra must be a JSON object of texts"));
                ReadExtra(i, extra.object(), setup);
                continue;
            }
            // Blank cells are passed on too, as empty text.
            const QString problem = SetField(setup, key, record[column]);
            if (!problem.isEmpty())
                FailEntry(i, problem);
        }
        CheckEntry(i, setup);
        setups << setup;
    }
    return setups;
}

// Returns the size in sixteenths of an inch, or nullopt for text in neither form. The two forms
// cannot be confused, since one needs a space after its two digits and the other allows none.
std::optional<std::int32_t> ReadTireInput(const QString& text)
{
    static const QRegularExpression kFieldText(QStringLiteral("^([0-9]{2}) (.*)$"));
    static const QRegularExpression kDecimal(QStringLiteral("^([0-9]{2})(?:\\.([0-9]{1,12}))?$"));
    std::int32_t whole = 0;
    std::int32_t sixteenths = 0;
    if (const QRegularExpressionMatch field = kFieldText.match(text); field.hasMatch()) {
        const std::optional<std::int32_t> fraction =
            calc::ReadTireFraction(field.captured(2).toStdString());
        if (!fraction)
            return std::nullopt;
        whole = field.captured(1).toInt();
        sixteenths = *fraction;
    } else if (const QRegularExpressionMatch decimal = kDecimal.match(text); decimal.hasMatch()) {
        whole = decimal.captured(1).toInt();
        // A sixteenth is 0.0625, so a whole number of them has at most four decimals.
        QString decimals = decimal.captured(2);
        // Trailing zeros are dropped first, so that "34.50000" is not refused for its length. Then
        // "5" is padded to 5000 ten-thousandths, and 5000 * 16 / 10000 gives 8 sixteenths, 552 in
        // all.
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        // Refused rather than cut off: 34.56251 must not pass as 34.5625.
        if (decimals.size() > 4)
            return std::nullopt;
        const std::int32_t tenThousandths = decimals.leftJustified(4, u'0').toInt();
        // Accepts exact sixteenths and does not round: .3 gives 3000 * 16 = 48000, which leaves
        // 8000 over, so it is refused.
        if (tenThousandths * calc::kSixteenthsPerInch % 10000 != 0)
            return std::nullopt;
        sixteenths = tenThousandths * calc::kSixteenthsPerInch / 10000;
    } else {
        return std::nullopt;
    }
    if (whole < calc::kLowestTireInches || whole > calc::kHighestTireInches)
        return std::nullopt;
    return whole * calc::kSixteenthsPerInch + sixteenths;
}

// Returns an invalid QDateTime for text it cannot read, otherwise a UTC time in whole seconds. The
// pattern settles the shape; a month 13 fits it and is caught by isValid().
QDateTime ReadDateInput(const QString& text)
{
    static const QRegularExpression kForm(QStringLiteral(
        "^[0-9]{4}-[0-9]{2}-[0-9]{2}(?:[T ][0-9]{2}:[0-9]{2}(?::[0-9]{2}(?:\\.[0-9]{1,3})?)?"
        "(?:Z|[+-][0-9]{2}:?[0-9]{2})?)?$"));
    if (!kForm.match(text).hasMatch())
        return {};
    QString iso = text;
    // The date takes ten characters, so index 10 is the separator; a space there becomes the T of
    // ISO 8601.
    if (iso.size() > 10 && iso[10] == u' ')
        iso[10] = u'T';
    QDateTime when = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!when.isValid())
        return {};
    // Text without an offset is local time, and a date alone is local midnight. With an offset,
    // 14:30+02:00 becomes 12:30 UTC.
    when = when.toUTC();
    // Drops the milliseconds without rounding: 14:30:05.750 becomes 14:30:05.
    return when.addMSecs(-when.time().msec());
}

}  // namespace book
