#pragma once
// One connection to a book's database through Qt SQL, for SQLite and PostgreSQL alike: statements
// run with their values bound, transactions, and every driver error told as a BookError that names
// the book and says what it means for the racer (locked, full disk, read-only, damaged). Internal
// to book/.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <type_traits>

#include "book/Book.h"
#include "book/Location.h"

namespace book::detail {

class Connection {
public:
    Connection(Location location, BookOptions options);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const Location& location() const { return location_; }
    Engine engine() const { return location_.engine; }
    bool isOpen() const { return open_; }

    // Opens the database (making an SQLite file that is not there). Throws BookError.
    void open();
    void close();

    // sql holds "?" for each value, in order; the values are bound, never pasted in.
    QSqlQuery run(const QString& sql, const QVariantList& values = {});

    // A transaction around change(): BEGIN IMMEDIATE for an SQLite change, so that two writers
    // queue on the busy timeout instead of one failing part-way; a read is one snapshot.
    template <typename Change> auto inTransaction(bool write, Change&& change)
    {
        begin(write);
        try {
            if constexpr (std::is_void_v<decltype(change())>) {
                change();
                commit();
            } else {
                auto result = change();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    // The message for a driver error, naming the book.
    [[noreturn]] void fail(const QSqlError& error) const;
    [[noreturn]] void fail(const QString& problem) const;

private:
    void begin(bool write);
    void commit();
    void rollback() noexcept;

    Location location_;
    BookOptions options_;
    QString name_;
    bool open_ = false;
};

}  // namespace book::detail
