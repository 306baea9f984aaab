#pragma once
// What the fault tests share: a file's bytes, SQLite's own verdict on a file, a book made with a
// number of set-ups, and a small tmpfs of the test's own where a full or read-only disk is needed.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <gtest/gtest.h>

#include <unistd.h>

#include "book/Book.h"

namespace booktest {

inline QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// PRAGMA integrity_check through a connection of the test's own.
inline QString IntegrityCheck(const QString& path)
{
    QString verdict;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next())
                verdict = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return verdict;
}

// A book at path with count set-ups noted "made N"; closed again, so that its file is whole.
inline void MakeBook(const QString& path, int count)
{
    const auto book = book::Book::open(path);
    for (int n = 1; n <= count; ++n) {
        book::Setup setup;
        setup.notes = QStringLiteral("made %1").arg(n);
        book->add(setup);
    }
}

inline bool Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// A tmpfs of its own, mounted while the object lives; only root may mount one.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder, const QString& size) : folder_(folder)
    {
        QDir().mkpath(folder_);
        mounted_ = ::geteuid() == 0
                   && Run(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=") + size, QStringLiteral("tmpfs"), folder_});
    }
    ~SmallDisk()
    {
        if (mounted_)
            Run(QStringLiteral("umount"), {QStringLiteral("-l"), folder_});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    bool makeReadOnly()
    {
        return Run(QStringLiteral("mount"),
                   {QStringLiteral("-o"), QStringLiteral("remount,ro"), folder_});
    }

private:
    QString folder_;
    bool mounted_ = false;
};

}  // namespace booktest
