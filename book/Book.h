#pragma once
// The set-up book: every set-up a racer saves, in an SQLite file of their own or, for a team, in a
// PostgreSQL database that every laptop points at. The same schema and the same statements serve
// both; every value goes into the SQL bound, never pasted into its text.
//
// Where it lives is one text, a location:
//   "/home/ana/karting.pitwisebook"                      an SQLite file (created on the first save)
//   "postgresql://team@pits.example.org:5433/karting"    a PostgreSQL database
//   "postgresql://ana@/karting?host=/run/postgresql"     the same through a Unix socket folder
// A password is never part of a location: libpq finds it in ~/.pgpass or PGPASSWORD.
//
// Nothing is written until the first change: opening a file that is not there reads as an empty
// book and leaves the folder as it was. Each change is one transaction, so a change is either all
// there or not there at all, whatever happens to the process; a change that reported success is
// never lost. A file that is locked by another program, cannot be read, is not a set-up book or was
// written by a newer Pitwise gives a BookError naming the file, and is never written to.
//
// A Book lives on the thread that opened it. It is a QObject only so that a window can hear of
// changes it made itself; changes made by other programs are seen on the next list().
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

#include "book/Setup.h"

namespace book {

namespace detail {
class Connection;
}

// What went wrong, for people: "/home/ana/karting.pitwisebook is locked by another program; try
// again when it has finished", "... is not a set-up book", "... was written by a newer Pitwise
// (schema 3; this one reads up to 2) and is left as it is".
class BookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    QString message() const { return QString::fromUtf8(what()); }
};

struct BookOptions {
    // How long a change waits for another program's change to the same book before giving up.
    std::chrono::milliseconds busyTimeout{5000};
};

// What import did: the ids it added, and how many of the entries the book already held.
struct ImportOutcome {
    QList<SetupId> added;
    int alreadyThere = 0;
};

class Book : public QObject {
    Q_OBJECT

public:
    // The book the user has when none is named: "setups.pitwisebook" in
    // QStandardPaths::AppDataLocation (the folder is made on the first save). That folder follows
    // the application's name, which the window and the command line both set to "Pitwise":
    // ~/.local/share/Pitwise/setups.pitwisebook on Linux.
    static QString defaultLocation();

    // Opens the book at location (see above); brings a book of an older schema up to date. Throws
    // BookError.
    static std::unique_ptr<Book> open(const QString& location, const BookOptions& options = {});

    ~Book() override;
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    // The location as given, for messages and titles.
    QString location() const;

    // The schema version this program writes, and what each migration brings a book up to.
    static int currentSchemaVersion();

    // Every set-up, newest date first (then newest id). Empty for a book not yet created.
    QList<Setup> list() const;
    // The set-ups Matches(setup, text) finds, in list() order; every set-up for an empty text.
    QList<Setup> search(const QString& text) const;
    std::optional<Setup> get(SetupId id) const;

    // Each change below checks the set-up (SetupCheck.h) first and throws BookError with the
    // problems, storing nothing, when it breaks a limit. It emits changed() once it is stored.

    // Stores a new set-up (its id is ignored) and returns the id it was given.
    SetupId add(const Setup& setup);
    // Replaces the set-up with setup.id by setup. Throws BookError when there is none.
    void update(const Setup& setup);
    // Removes a set-up and returns it whole, so that restore() can put it back. Throws BookError
    // when there is none.
    Setup remove(SetupId id);
    // Puts back a removed set-up under its own id (the undo of remove()). Ids are never given
    // twice, so the id is still free unless the same set-up was restored already.
    void restore(const Setup& setup);
    // A new set-up with the same content as id's, dated now; returns its id.
    SetupId duplicate(SetupId id);
    // Adds every set-up the book does not already hold (SameContent), all in one transaction:
    // either all of them are stored or, on a fault, none.
    ImportOutcome importSetups(const QList<Setup>& setups);

signals:
    // After any change this Book stored.
    void changed();

private:
    explicit Book(std::unique_ptr<detail::Connection> connection);

    // Whether the file or the tables are there, looking again while they were not.
    bool isReady() const;
    // Makes the file or the tables on the first change.
    void makeReady();

    std::unique_ptr<detail::Connection> connection_;
    mutable bool ready_ = false;
};

}  // namespace book
