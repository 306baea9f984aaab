#pragma once
// Where a book lives, read from the one text the user gives (see Book.h): an SQLite file's path or
// a postgresql:// URL. Internal to book/.
#include <QString>

namespace book::detail {

enum class Engine { Sqlite, Postgres };

struct Location {
    Engine engine = Engine::Sqlite;
    QString shown;  // as given, for messages
    QString path;   // SQLite: the file, absolute
    // PostgreSQL: what libpq is given; host is a name, an address or a socket folder.
    QString user;
    QString host;
    int port = -1;
    QString database;
};

// Throws BookError for a URL that cannot name a book, and for one holding a password:
//   "postgresql://ana@/karting?host=/run/postgresql" -> {Postgres, host "/run/postgresql", ...}
//   "postgresql://ana:secret@pits/karting"           -> BookError (the password belongs in .pgpass)
Location ReadLocation(const QString& text);

}  // namespace book::detail
