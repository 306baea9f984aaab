/*
 * Keeps set-ups in a book, an SQLite file or a Postgres database, and reads, searches, changes and
 * imports them. Opening never makes a book: one that is missing or has no tables yet reads as
 * empty, and the first change that needs it runs makeReady(), which creates the tables. Set-ups to
 * be written are first cut to whole seconds in UTC and, unless copied from the book itself,
 * checked against the limits; the SQL then runs inside a transaction of the shared connection.
 * Rows go in and out by column position, so one column list governs both directions. The changed()
 * signal goes out after the transaction has returned. Failures reach the caller as exceptions.
 */
#include "book/Book.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QVariant>
#include <QtEndian>

#include "book/Connection.h"
#include "book/Location.h"
#include "book/Schema.h"
#include "book/SetupCheck.h"
#include "book/SetupFields.h"

namespace book {
namespace {

using detail::Connection;
using detail::Engine;

// SQLite's file header: its first 16 bytes, and where it keeps user_version and application_id.
constexpr char kSqliteMagic[] = "SQLite format 3";
// A file with some content but fewer bytes than this header cannot be a book, and CheckFileHeader
// refuses it.
constexpr qsizetype kSqliteHeaderSize = 100;
constexpr qsizetype kUserVersionOffset = 60;
constexpr qsizetype kApplicationIdOffset = 68;

// The order is a contract: ColumnValues lists its values in it and SetupOfRow reads by its
// positions, from id at 0 to best_lap_ms at 24. The separator must stay a comma and one space, and
// id must stay first, because InsertSetup and update() cut id off by skipping two characters from
// the first comma, and update() splits the rest at that separator.
const QString kColumns = QStringLiteral(
    "id, engine, axle, rpm, tire, new_tire, lf, rf, lr, rr, track, session, taken_at, kart_class,"
    " driver, notes, kart, air_temp, track_temp, pressure_lf, pressure_rf, pressure_lr,"
    " pressure_rr, max_rpm, best_lap_ms");

// A missing value becomes a null that still carries its type, so that the column is bound as NULL
// and a real 0.0 stays distinct from no reading.
QVariant Optional(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

QVariant Optional(const std::optional<std::int32_t>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}

// An empty text is stored as an empty text: the columns take no NULL, which a null QString binds
// as.
QVariant Text(const QString& text)
{
    return text.isNull() ? QVariant(QLatin1String("")) : QVariant(text);
}

// The text has a fixed form such as 2020-01-01T09:00:00Z, so ordering it as text orders it by
// time. No date gives an empty text, which SelectSetups' descending order puts after the dated
// set-ups.
QString DateText(const QDateTime& when)
{
    return when.isValid() ? when.toUTC().toString(Qt::ISODate) : QStringLiteral("");
}

// What the book keeps of a date: the second, in UTC.
Setup Normalised(const Setup& setup)
{
    Setup normalised = setup;
    if (normalised.when.isValid()) {
        normalised.when = normalised.when.toUTC();
        // Takes off the part below a second: at 09:00:00.750 the 750 ms are subtracted. Without
        // this, a set-up about to be stored would differ from the same one read back, whose date
        // text has no milliseconds, and importSetups() could miss that it is there already.
        normalised.when = normalised.when.addMSecs(-normalised.when.time().msec());
    }
    return normalised;
}

// The values for every column after id, in kColumns' order, and then the content key.
QVariantList ColumnValues(const Setup& setup)
{
    // There are 25 values, 24 columns and the key. The key is worked out anew from the set-up on
    // each write, so it must be given the normalised set-up and can't fall behind its content. The
    // extra fields are not here; InsertExtras writes them to their own table.
    return {setup.engineTeeth,
            setup.axleTeeth,
            setup.rpm,
            setup.tireSixteenths,
            setup.newTireSixteenths,
            setup.leftFront,
            setup.rightFront,
            setup.leftRear,
            setup.rightRear,
            Text(setup.track),
            Text(setup.session),
            DateText(setup.when),
            Text(setup.kartClass),
            Text(setup.driver),
            Text(setup.notes),
            Text(setup.kart),
            Optional(setup.airTemperature),
            Optional(setup.trackTemperature),
            Optional(setup.pressureLeftFront),
            Optional(setup.pressureRightFront),
            Optional(setup.pressureLeftRear),
            Optional(setup.pressureRightRear),
            Optional(setup.loggedMaxRpm),
            Optional(setup.bestLapMilliseconds),
            detail::ContentKey(setup)};
}

std::optional<double> OptionalReal(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

std::optional<std::int32_t> OptionalWhole(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<std::int32_t>(value.toInt());
}

// Fills everything but the extra fields, which SelectSetups adds from their own table. The numbers
// are positions in kColumns, so a column put in the middle shifts all those after it.
Setup SetupOfRow(const QSqlQuery& row)
{
    Setup setup;
    setup.id = row.value(0).toLongLong();
    setup.engineTeeth = row.value(1).toInt();
    setup.axleTeeth = row.value(2).toInt();
    setup.rpm = row.value(3).toInt();
    setup.tireSixteenths = row.value(4).toInt();
    setup.newTireSixteenths = row.value(5).toInt();
    setup.leftFront = row.value(6).toInt();
    setup.rightFront = row.value(7).toInt();
    setup.leftRear = row.value(8).toInt();
    setup.rightRear = row.value(9).toInt();
    setup.track = row.value(10).toString();
    setup.session = row.value(11).toString();
    const QString when = row.value(12).toString();
    // An empty text stands for no date and leaves the date invalid, the counterpart of DateText.
    if (!when.isEmpty())
        setup.when = QDateTime::fromString(when, Qt::ISODate).toUTC();
    setup.kartClass = row.value(13).toString();
    setup.driver = row.value(14).toString();
    setup.notes = row.value(15).toString();
    setup.kart = row.value(16).toString();
    setup.airTemperature = OptionalReal(row.value(17));
    setup.trackTemperature = OptionalReal(row.value(18));
    setup.pressureLeftFront = OptionalReal(row.value(19));
    setup.pressureRightFront = OptionalReal(row.value(20));
    setup.pressureLeftRear = OptionalReal(row.value(21));
    setup.pressureRightRear = OptionalReal(row.value(22));
    setup.loggedMaxRpm = OptionalWhole(row.value(23));
    setup.bestLapMilliseconds = OptionalWhole(row.value(24));
    return setup;
}

// Reads the matching set-ups newest first, with the higher id first among equal dates, then
// attaches their extra fields with one second query instead of one query per set-up. The condition
// is pasted into the SQL as it is, so anything variable belongs in the bound values.
QList<Setup> SelectSetups(Connection& connection, const QString& where, const QVariantList& values)
{
    QList<Setup> setups;
    // Maps each id to its place in the list, so an extra row finds its set-up without a search.
    QHash<SetupId, qsizetype> indexOf;
    {
        QSqlQuery rows = connection.run(QStringLiteral("SELECT %1 FROM setups %2"
                                                       " ORDER BY taken_at DESC, id DESC")
                                            .arg(kColumns, where),
                                        values);
        while (rows.next()) {
            setups << SetupOfRow(rows);
            indexOf.insert(setups.back().id, setups.size() - 1);
        }
    }
    if (setups.isEmpty())
        return setups;
    // For a single set-up only its own extras are asked for. For two or more the whole extras
    // table is read, even when the condition picked just a few.
    const bool one = setups.size() == 1;
    QSqlQuery extras =
        connection.run(QStringLiteral("SELECT setup_id, extra_key, extra_value FROM setup_extra")
                           + (one ? QStringLiteral(" WHERE setup_id = ?") : QString()),
                       one ? QVariantList{setups.front().id} : QVariantList{});
    while (extras.next()) {
        const auto index = indexOf.constFind(extras.value(0).toLongLong());
        // With a narrowing condition, the table also yields extras of set-ups that were not
        // selected; those are passed over.
        if (index != indexOf.constEnd())
            setups[*index].extra.insert(extras.value(1).toString(), extras.value(2).toString());
    }
    return setups;
}

std::optional<Setup> SelectSetup(Connection& connection, SetupId id)
{
    const QList<Setup> setups = SelectSetups(connection, QStringLiteral("WHERE id = ?"), {id});
    return setups.isEmpty() ? std::nullopt : std::optional<Setup>(setups.front());
}

// Only adds rows, so for a set-up that is already stored the caller has to delete the old extras
// first, as update() does.
void InsertExtras(Connection& connection, SetupId id, const Setup& setup)
{
    for (auto entry = setup.extra.cbegin(); entry != setup.extra.cend(); ++entry) {
        connection.run(QStringLiteral("INSERT INTO setup_extra (setup_id, extra_key, extra_value)"
                                      " VALUES (?, ?, ?)"),
                       {id, Text(entry.key()), Text(entry.value())});
    }
}

// Without an id the database gives the next one, and any id inside the set-up itself is ignored;
// restore() passes one to bring a set-up back under its old number. Returns the id actually
// stored. Callers run this in a transaction, as the set-up and its extras are separate statements.
SetupId InsertSetup(Connection& connection, const Setup& setup, std::optional<SetupId> id)
{
    QVariantList values = ColumnValues(setup);
    // The first comma is at position 2, so the cut starts at 4, with "engine". The key's column
    // goes last because ColumnValues puts its value last.
    QString columns = kColumns.mid(kColumns.indexOf(u',') + 2) + QStringLiteral(", content_key");
    if (id) {
        values.prepend(*id);
        columns.prepend(QStringLiteral("id, "));
    }
    QString marks = QStringLiteral("?");
    // One mark for each value: 25 for a new set-up, 26 when an id is put in front.
    for (qsizetype i = 1; i < values.size(); ++i)
        marks += QStringLiteral(", ?");
    SetupId stored = 0;
    {
        QSqlQuery query = connection.run(
            QStringLiteral("INSERT INTO setups (%1) VALUES (%2) RETURNING id").arg(columns, marks),
            values);
        // The id comes back from the INSERT itself, so no second query is needed to learn it. The
        // value is read right after this, which relies on fail() not returning.
        if (!query.next())
            connection.fail(QStringLiteral("gave no id to a new set-up"));
        stored = query.value(0).toLongLong();
    }
    InsertExtras(connection, stored, setup);
    return stored;
}

// The stored key narrows the search to a few candidates, and SameContent decides, so two different
// set-ups that happened to share a key would still count as different.
bool HoldsSameContent(Connection& connection, const Setup& setup)
{
    const QList<Setup> candidates = SelectSetups(
        connection, QStringLiteral("WHERE content_key = ?"), {detail::ContentKey(setup)});
    for (const Setup& candidate : candidates) {
        if (SameContent(candidate, setup))
            return true;
    }
    return false;
}

[[noreturn]] void FailFile(const QString& path, const QString& problem)
{
    // Both texts are filled in by one call, so a file name that itself contains a mark like %2 is
    // not taken for a place to fill.
    throw BookError(QStringLiteral("%1 %2").arg(path, problem).toStdString());
}

// What the file's own header says, before SQLite is let near it: nothing but a set-up book of a
// version this program reads is ever opened, so no other file can be written to.
void CheckFileHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        FailFile(path, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    const QByteArray header = file.read(kSqliteHeaderSize);
    if (header.isEmpty())
        return;  // a file of nothing, or a book whose every page is still in its -wal file
    // The magic is 15 characters and the zero that ends the literal, which SQLite's header also
    // holds, hence 16 bytes.
    if (header.size() < kSqliteHeaderSize || !header.startsWith(QByteArray(kSqliteMagic, 16)))
        FailFile(path, QStringLiteral("is not a set-up book and is left as it is"));
    // SQLite stores its header numbers with the high byte first, whatever the machine's own order.
    const auto userVersion = qFromBigEndian<qint32>(header.constData() + kUserVersionOffset);
    const auto applicationId = qFromBigEndian<qint32>(header.constData() + kApplicationIdOffset);
    // A new book's first pages may still be only in its -wal file, its header not yet marked;
    // SQLite, which reads the -wal file too, has the last word on such a file.
    constexpr qsizetype kWriteVersionOffset = 18;
    // In SQLite's header a write version of 2 means the file is in WAL mode. Only then, and with a
    // -wal file that isn't empty, may an application id of 0 pass here; CheckOpenedSqlite judges
    // it again once the file is open.
    const bool walPending =
        header[kWriteVersionOffset] == 2 && QFileInfo(path + QStringLiteral("-wal")).size() > 0;
    if (applicationId != detail::kApplicationId && !(applicationId == 0 && walPending))
        FailFile(path, QStringLiteral("is not a set-up book and is left as it is"));
    if (userVersion > detail::kSchemaVersion) {
        FailFile(path, QStringLiteral("was written by a newer Pitwise (schema %1; this one reads "
                                      "up to %2) and is left as it is")
                           .arg(userVersion)
                           .arg(detail::kSchemaVersion));
    }
}

// The same checks through SQLite, which also sees what is still in the -wal file, and a check of
// every page, so that a damaged book is told before anything is written to it.
void CheckOpenedSqlite(Connection& connection)
{
    {
        QSqlQuery check = connection.run(QStringLiteral("PRAGMA quick_check"));
        const QString verdict = check.next() ? check.value(0).toString() : QString();
        // A sound database answers with the single row "ok"; no answer at all leaves the verdict
        // empty and counts as damage too.
        if (verdict != QLatin1String("ok"))
            connection.fail(QStringLiteral("is damaged (%1) and is left as it is").arg(verdict));
    }
    QSqlQuery id = connection.run(QStringLiteral("PRAGMA application_id"));
    const qint32 applicationId = id.next() ? id.value(0).toInt() : 0;
    id.finish();
    QSqlQuery tables = connection.run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    const int tableCount = tables.next() ? tables.value(0).toInt() : 0;
    tables.finish();
    // An unmarked database passes only while it holds no tables at all, as an empty file does. One
    // with tables but without the mark belongs to some other program.
    if (applicationId != detail::kApplicationId && !(applicationId == 0 && tableCount == 0))
        connection.fail(QStringLiteral("is not a set-up book and is left as it is"));
}

// A book of version 0 is one with no tables yet, made on the first change.
bool OpenExisting(Connection& connection)
{
    if (connection.engine() == Engine::Postgres) {
        connection.open();
        const int version = StoredVersion(connection);
        if (version > 0)
            Upgrade(connection);
        return version > 0;
    }
    const QString path = connection.location().path;
    const QFileInfo info(path);
    // With neither the file nor its -wal file there, it returns before the connection is opened,
    // so merely looking for a book leaves nothing on the disk.
    if (!info.exists() && !QFileInfo::exists(path + QStringLiteral("-wal")))
        return false;
    if (info.isDir())
        FailFile(path, QStringLiteral("is a folder, not a set-up book"));
    if (info.exists())
        CheckFileHeader(path);
    connection.open();
    CheckOpenedSqlite(connection);
    const int version = StoredVersion(connection);
    if (version > detail::kSchemaVersion) {
        connection.fail(QStringLiteral("was written by a newer Pitwise (schema %1; this one reads "
                                       "up to %2) and is left as it is")
                            .arg(version)
                            .arg(detail::kSchemaVersion));
    }
    // Version 0 is left alone here: its tables are made by makeReady(), when there is something to
    // store.
    if (version > 0 && version < detail::kSchemaVersion)
        Upgrade(connection);
    return version > 0;
}

// The first, empty suffix is the book itself; the others are the files SQLite keeps beside it. A
// file that isn't there is passed over quietly, so it can follow a failure at any step.
void RemoveNewFile(const QString& path)
{
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        QFile::remove(path + suffix);
}

}  // namespace

QString Book::defaultLocation()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("setups.pitwisebook"));
}

int Book::currentSchemaVersion() { return detail::kSchemaVersion; }

// A location where there is no book yet still gives a usable Book, one that lists nothing until
// something is added. A file that is not a set-up book, or is damaged or too new, throws instead.
std::unique_ptr<Book> Book::open(const QString& location, const BookOptions& options)
{
    if (!QCoreApplication::instance())
        throw BookError("the set-up book needs a QCoreApplication to load its Qt SQL driver");
    auto connection = std::make_unique<Connection>(detail::ReadLocation(location), options);
    const bool ready = OpenExisting(*connection);
    std::unique_ptr<Book> book(new Book(std::move(connection)));
    book->ready_ = ready;
    return book;
}

Book::Book(std::unique_ptr<detail::Connection> connection) : connection_(std::move(connection)) {}

Book::~Book() = default;

QString Book::location() const { return connection_->location().shown; }

// Once true, the answer is kept and the location is not looked at again. Until then each call goes
// back to the disk or the server, and so it can throw like open().
bool Book::isReady() const
{
    // A book that was not there when this one was opened may have been made since, by another
    // program or another laptop; it is looked for again rather than shown empty for good.
    if (!ready_)
        ready_ = OpenExisting(*connection_);
    return ready_;
}

// Called by the changes that can start a book, after their input has passed its checks, so that a
// refused set-up doesn't leave an empty book behind.
void Book::makeReady()
{
    if (isReady())
        return;
    // Here isReady() has already opened the connection, and only the tables are wanting.
    if (connection_->engine() == Engine::Postgres) {
        Upgrade(*connection_);
        ready_ = true;
        return;
    }
    const QString path = connection_->location().path;
    const bool existed = QFileInfo::exists(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        FailFile(path, QStringLiteral("cannot be made: its folder %1 cannot be made").arg(folder));
    try {
        // The connection may be open already: for an existing file with no tables, OpenExisting
        // opened it before it answered false.
        connection_->open();
        if (!existed) {
            connection_->run(
                QStringLiteral("PRAGMA application_id = %1").arg(detail::kApplicationId));
        }
        // WAL: readers never wait for a writer, and a commit is one append to the -wal file.
        connection_->run(QStringLiteral("PRAGMA journal_mode = WAL"));
        Upgrade(*connection_);
    } catch (const BookError&) {
        // If the file was not there before, what this attempt left is removed, so that the next
        // isReady() doesn't meet a half-made book. The connection is closed first, because an open
        // file can't be deleted on every platform. A file that existed stays.
        if (!existed) {
            connection_->close();
            RemoveNewFile(path);
        }
        throw;
    }
    ready_ = true;
}

QList<Setup> Book::list() const
{
    if (!isReady())
        return {};
    return connection_->inTransaction(false, [&] { return SelectSetups(*connection_, {}, {}); });
}

// Reads the whole book and filters it in memory with Matches, so the order is that of list() and
// the cost grows with the book, not with the number found.
QList<Setup> Book::search(const QString& text) const
{
    QList<Setup> found = list();
    found.removeIf([&](const Setup& setup) { return !Matches(setup, text); });
    return found;
}

std::optional<Setup> Book::get(SetupId id) const
{
    if (!isReady())
        return std::nullopt;
    return connection_->inTransaction(false, [&] { return SelectSetup(*connection_, id); });
}

namespace {

// Gathers every problem into one message, so the user can mend them all at once.
void CheckLimits(const Connection& connection, const Setup& setup)
{
    const QStringList problems = Problems(setup);
    if (!problems.isEmpty()) {
        connection.fail(
            QStringLiteral("was not changed: %1").arg(problems.join(QStringLiteral("; "))));
    }
}

}  // namespace

// Ignores the id in the given set-up and returns the new one.
SetupId Book::add(const Setup& setup)
{
    const Setup stored = Normalised(setup);
    CheckLimits(*connection_, stored);
    makeReady();
    const SetupId id = connection_->inTransaction(
        true, [&] { return InsertSetup(*connection_, stored, std::nullopt); });
    // Sent after the transaction is over, so a listener that reads the book at once doesn't do so
    // from inside it.
    emit changed();
    return id;
}

// Replaces the whole stored set-up, found by its id, rather than only the fields that differ.
void Book::update(const Setup& setup)
{
    const Setup stored = Normalised(setup);
    CheckLimits(*connection_, stored);
    if (!isReady())
        connection_->fail(QStringLiteral("holds no set-up %1").arg(setup.id));
    connection_->inTransaction(true, [&] {
        QVariantList values = ColumnValues(stored);
        // The id is bound last, for the WHERE mark that follows all the assignments.
        values << stored.id;
        QString assignments;
        const QStringList columns =
            (kColumns.mid(kColumns.indexOf(u',') + 2) + QStringLiteral(", content_key"))
                .split(QStringLiteral(", "));
        for (const QString& column : columns)
            assignments += (assignments.isEmpty() ? QString() : QStringLiteral(", "))
                           + column.trimmed() + QStringLiteral(" = ?");
        {
            QSqlQuery query = connection_->run(
                QStringLiteral("UPDATE setups SET %1 WHERE id = ?").arg(assignments), values);
            // No row changed means that the id is not in the book, perhaps because another program
            // has removed it since it was read.
            if (query.numRowsAffected() != 1)
                connection_->fail(QStringLiteral("holds no set-up %1").arg(stored.id));
        }
        // The extras are deleted and written anew, so a key the user took out doesn't linger.
        connection_->run(QStringLiteral("DELETE FROM setup_extra WHERE setup_id = ?"), {stored.id});
        InsertExtras(*connection_, stored.id, stored);
    });
    emit changed();
}

// Returns the set-up as it was, its id and extra fields included, which is all that restore()
// needs to undo the removal.
Setup Book::remove(SetupId id)
{
    if (!isReady())
        connection_->fail(QStringLiteral("holds no set-up %1").arg(id));
    const Setup removed = connection_->inTransaction(true, [&] {
        const std::optional<Setup> setup = SelectSetup(*connection_, id);
        if (!setup)
            connection_->fail(QStringLiteral("holds no set-up %1").arg(id));
        connection_->run(QStringLiteral("DELETE FROM setup_extra WHERE setup_id = ?"), {id});
        connection_->run(QStringLiteral("DELETE FROM setups WHERE id = ?"), {id});
        return *setup;
    });
    emit changed();
    return removed;
}

void Book::restore(const Setup& setup)
{
    const Setup stored = Normalised(setup);
    CheckLimits(*connection_, stored);
    if (stored.id <= 0)
        connection_->fail(QStringLiteral("cannot put back a set-up that was never stored"));
    makeReady();
    connection_->inTransaction(true, [&] {
        // Checked in the same transaction as the insert, so that an id in use gives a clear
        // message instead of a database error.
        if (SelectSetup(*connection_, stored.id))
            connection_->fail(QStringLiteral("holds set-up %1 already").arg(stored.id));
        InsertSetup(*connection_, stored, stored.id);
    });
    emit changed();
}

// Copies everything, extras included, but dates the copy now. The limits are not checked again, as
// the content comes from the book.
SetupId Book::duplicate(SetupId id)
{
    if (!isReady())
        connection_->fail(QStringLiteral("holds no set-up %1").arg(id));
    const SetupId copy = connection_->inTransaction(true, [&] {
        std::optional<Setup> setup = SelectSetup(*connection_, id);
        if (!setup)
            connection_->fail(QStringLiteral("holds no set-up %1").arg(id));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Cuts the time to the second as Normalised does, before the content key is worked out
        // from it.
        setup->when = now.addMSecs(-now.time().msec());
        return InsertSetup(*connection_, *setup, std::nullopt);
    });
    emit changed();
    return copy;
}

// Checks the whole list before touching the book, so one bad entry refuses the import, named by
// its place counted from 1. Set-ups already in the book are counted, not stored twice.
ImportOutcome Book::importSetups(const QList<Setup>& setups)
{
    QList<Setup> stored;
    for (qsizetype i = 0; i < setups.size(); ++i) {
        stored << Normalised(setups[i]);
        const QStringList problems = Problems(stored.back());
        if (!problems.isEmpty()) {
            connection_->fail(QStringLiteral("was not changed: entry %1: %2")
                                  .arg(i + 1)
                                  .arg(problems.join(QStringLiteral("; "))));
        }
    }
    // An empty list returns before makeReady(), so it doesn't make a book.
    if (stored.isEmpty())
        return {};
    makeReady();
    const ImportOutcome outcome = connection_->inTransaction(true, [&] {
        ImportOutcome result;
        if (connection_->engine() == Engine::Postgres) {
            // Two laptops importing the same file at once: the second waits and finds them there.
            // (SQLite's BEGIN IMMEDIATE already lets one writer in at a time.)
            connection_->run(QStringLiteral("SELECT pg_advisory_xact_lock(?)"),
                             {QVariant::fromValue<qint64>(detail::kApplicationId + 1)});
        }
        for (const Setup& setup : stored) {
            // The search sees what this import has already inserted, so of two equal entries in
            // the list the first is added and the second counts as already there.
            if (HoldsSameContent(*connection_, setup))
                ++result.alreadyThere;
            else
                result.added << InsertSetup(*connection_, setup, std::nullopt);
        }
        return result;
    });
    // If everything was there already, nothing has changed and listeners need not read the book
    // again.
    if (!outcome.added.isEmpty())
        emit changed();
    return outcome;
}

}  // namespace book
