// The one text that names a book, as the user writes it after --book or in the window's setting:
// each wrong form is told, a password is never taken (nor repeated back), and a server that cannot
// be reached is told by its URL.
#include <gtest/gtest.h>

#include "book/Book.h"

namespace {

struct LocationCase {
    const char* location;
    const char* message;  // what the BookError says, in full
};

const LocationCase kLocations[] = {
    {"postgresql://ana:secret@pits.example.org/karting",
     "postgresql://ana@pits.example.org/karting holds a password; put it in ~/.pgpass or "
     "PGPASSWORD instead, so that it is not shown in the clear"},
    {"postgresql://ana@pits.example.org",
     "postgresql://ana@pits.example.org names no database: postgresql://user@host/dbname"},
    {"postgresql://ana@pits.example.org/karting?sslmode=disable",
     "postgresql://ana@pits.example.org/karting?sslmode=disable: the only option a book URL takes "
     "is host=, not sslmode"},
    {"sqlite://karting.db", "sqlite://karting.db is neither a file nor a postgresql:// URL"},
    {"", "no set-up book was named"},
};

TEST(BookLocation, AWrongLocationIsToldAndAPasswordNeverRepeated)
{
    for (const LocationCase& row : kLocations) {
        SCOPED_TRACE(row.location);
        try {
            book::Book::open(QString::fromUtf8(row.location));
            ADD_FAILURE() << "opened";
        } catch (const book::BookError& error) {
            EXPECT_STREQ(error.what(), row.message);
            EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos);
        }
    }
}

TEST(BookLocation, AServerThatCannotBeReachedIsToldByItsUrl)
{
    const QString url =
        QStringLiteral("postgresql://nobody@localhost:1/none?host=/nonexistent/folder");
    try {
        book::Book::open(url);
        ADD_FAILURE() << "opened";
    } catch (const book::BookError& error) {
        EXPECT_TRUE(error.message().startsWith(url + QStringLiteral(" cannot be reached: ")))
            << error.what();
    }
}

}  // namespace
