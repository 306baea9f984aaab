// The child process of the book's fault tests, doing what a second program would:
//   book_writer save PATH COUNT TAG   saves COUNT set-ups noted "TAG N" (COUNT 0: until killed),
//                                     writing "N" on its standard output after each has been
//                                     stored, and only then
//   book_writer lock PATH             takes the book's write lock, writes "locked", and holds it
//                                     until its standard input closes
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <iostream>
#include <string>

#include "book/Book.h"

namespace {

int Save(const QString& path, long count, const QString& tag)
{
    const auto book = book::Book::open(path, book::BookOptions{std::chrono::milliseconds(30000)});
    for (long n = 1; count == 0 || n <= count; ++n) {
        book::Setup setup;
        setup.notes = QStringLiteral("%1 %2").arg(tag).arg(n);
        setup.rpm = 1000 + static_cast<int>(n % 49000);
        book->add(setup);
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
    return 0;
}

int Lock(const QString& path)
{
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
        db.setDatabaseName(path);
        if (!db.open())
            return 3;
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            std::cerr << query.lastError().text().toStdString() << '\n';
            return 3;
        }
        std::printf("locked\n");
        std::fflush(stdout);
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        query.exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lock"));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    try {
        if (args.size() == 5 && args[1] == QLatin1String("save"))
            return Save(args[2], args[3].toLong(), args[4]);
        if (args.size() == 3 && args[1] == QLatin1String("lock"))
            return Lock(args[2]);
    } catch (const book::BookError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    std::cerr << "usage: book_writer save PATH COUNT TAG | lock PATH\n";
    return 2;
}
