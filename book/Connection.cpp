/*
 * Opens, uses and closes one named Qt SQL connection for a Connection object, and turns driver
 * errors into BookError texts. The handle itself stays in Qt's registry under name_, where run(),
 * rollback() and close() look it up again. open() has to succeed before a statement can run. From
 * then on, errors met in run() go through fail(), which throws, so inTransaction() in the header
 * can catch them and roll back.
 */
#include "book/Connection.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QVariant>

#include <unistd.h>

#include <utility>

namespace book::detail {
namespace {

// SQLite's primary result codes that the racer can do something about.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADatabase = 26;

// Qt keeps connections in one registry for the whole process, and adding a name twice replaces the
// earlier connection. The atomic counter gives two books different names even when they are made
// on different threads: "pitwise-book-0", then "pitwise-book-1".
QString NextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("pitwise-book-%1").arg(counter.fetchAndAddRelaxed(1));
}

// access() rather than the permission bits: it also tells a read-only mount, even to root.
bool FolderIsWritable(const QString& file)
{
    // For "/home/ana/karting.pitwisebook" this asks about "/home/ana"; a relative path is taken
    // from the working directory.
    return ::access(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), W_OK) == 0;
}

// Prefers the database's own words and falls back to Qt's text when there are none. Trimming
// removes the line break that PostgreSQL puts at the end of its messages.
QString DriverText(const QSqlError& error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.trimmed();
}

}  // namespace

Connection::Connection(Location location, BookOptions options)
    : location_(std::move(location)),
      options_(options),
      name_(NextConnectionName())
{}

Connection::~Connection() { close(); }

void Connection::open()
{
    if (open_)
        return;
    {
        // This handle lives in an inner block, and the failing paths empty it before
        // removeDatabase(), because Qt warns and leaves the connection unusable when a handle is
        // still around at that point.
        QSqlDatabase database;
        if (location_.engine == Engine::Sqlite) {
            database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
            database.setDatabaseName(location_.path);
            database.setConnectOptions(
                QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options_.busyTimeout.count()));
        } else {
            database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
            database.setDatabaseName(location_.database);
            database.setUserName(location_.user);
            database.setHostName(location_.host);
            if (location_.port > 0)
                database.setPort(location_.port);
            // libpq counts this timeout in whole seconds: 5000 ms gives 5, while 1500 ms divides
            // down to 1 and is raised to 2.
            database.setConnectOptions(
                QStringLiteral("connect_timeout=%1")
                    .arg(std::max<qint64>(2, options_.busyTimeout.count() / 1000)));
        }
        if (!database.isValid()) {
            const QString driver = database.driverName();
            database = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            fail(QStringLiteral("the Qt SQL driver %1 is missing (install libqt6sql6-sqlite and "
                                "libqt6sql6-psql)")
                     .arg(driver));
        }
        if (!database.open()) {
            const QSqlError error = database.lastError();
            database = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            if (location_.engine == Engine::Postgres)
                fail(QStringLiteral("cannot be reached: %1").arg(DriverText(error)));
            fail(error);
        }
    }
    // Set before the first statement, so that close() still removes the connection if that
    // statement throws.
    open_ = true;
    if (location_.engine == Engine::Sqlite) {
        // Every commit reaches the disk before it is reported: a saved set-up survives a power cut.
        run(QStringLiteral("PRAGMA synchronous = FULL"));
    } else {
        run(QStringLiteral("SET client_min_messages = warning"));
    }
}

void Connection::close()
{
    if (!open_)
        return;
    {
        // The false means "do not open it now". Queries returned by run() should be gone by this
        // point, since Qt requires that none is active when a connection is removed.
        QSqlDatabase database = QSqlDatabase::database(name_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(name_);
    open_ = false;
}

QSqlQuery Connection::run(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(name_, false));
    // Has to be set before exec(). Rows are then not cached, so a caller can walk them once with
    // next() and cannot step back.
    query.setForwardOnly(true);
    // A statement without values runs as it is: PostgreSQL cannot prepare BEGIN, SET or COMMIT.
    if (values.isEmpty()) {
        if (!query.exec(sql))
            fail(query.lastError());
        return query;
    }
    if (!query.prepare(sql))
        fail(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        fail(query.lastError());
    return query;
}

// Plain BEGIN in SQLite takes no lock until the first statement needs one. In PostgreSQL,
// REPEATABLE READ keeps several SELECTs on the same snapshot, where the usual default would let
// each see newer commits.
void Connection::begin(bool write)
{
    if (location_.engine == Engine::Sqlite)
        run(write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    else
        run(write ? QStringLiteral("BEGIN")
                  : QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ"));
}

// A COMMIT that fails throws from run(), still inside the try block of inTransaction(), and so
// ends in rollback().
void Connection::commit() { run(QStringLiteral("COMMIT")); }

void Connection::rollback() noexcept
{
    // Does not use run(), whose exception would end the program in a noexcept function. The result
    // is ignored: the first error is already on its way to the caller, and SQLite may have rolled
    // back by itself.
    QSqlQuery query(QSqlDatabase::database(name_, false));
    query.exec(QStringLiteral("ROLLBACK"));
}

void Connection::fail(const QString& problem) const
{
    // Both texts are filled in by one arg() call, so a "%1" inside a path or a driver message
    // stays as it is. The problem must read on from the book's name, as in "... is damaged".
    throw BookError(QStringLiteral("%1 %2").arg(location_.shown, problem).toStdString());
}

void Connection::fail(const QSqlError& error) const
{
    if (location_.engine == Engine::Postgres)
        fail(QStringLiteral("could not be used: %1").arg(DriverText(error)));
    bool numeric = false;
    // SQLite's extended codes keep the primary code in the low byte: 517 & 0xFF is 5, which is
    // handled as busy.
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xFF;
    // Asked before the switch because SQLite makes its journal beside the book, so a read-only
    // folder blocks changes even when the file itself is writable.
    if ((code == kSqliteCantOpen || code == kSqliteReadOnly) && !FolderIsWritable(location_.path)) {
        fail(QStringLiteral("cannot be written: its folder is read-only; nothing was changed"));
    }
    // The cases need no break, as fail() never returns. A code that is not a number goes to the
    // default case.
    switch (numeric ? code : 0) {
    case kSqliteBusy:
    case kSqliteLocked:
        fail(QStringLiteral("is locked by another program; try again when it has finished"));
    case kSqliteFull:
        fail(QStringLiteral("could not be written: the disk is full; nothing was changed"));
    case kSqliteReadOnly:
        fail(
            QStringLiteral("cannot be written: the file or its folder is read-only; nothing was "
                           "changed"));
    case kSqliteCantOpen: fail(QStringLiteral("cannot be opened: %1").arg(DriverText(error)));
    case kSqliteNotADatabase: fail(QStringLiteral("is not a set-up book and is left as it is"));
    case kSqliteCorrupt:
        fail(QStringLiteral("is damaged (%1) and is left as it is").arg(DriverText(error)));
    case kSqliteIoError:
        fail(QStringLiteral("could not be read or written (%1); nothing was changed")
                 .arg(DriverText(error)));
    default: fail(QStringLiteral("could not be used: %1").arg(DriverText(error)));
    }
}

}  // namespace book::detail
