#pragma once
// Help files laid where the program looks for pitwse.hlp, as the tests of what it makes of a bad
// one need them: none at all (nothing is written), a folder of that name, a file nobody may read,
// a file of more bytes than a help file may hold, and bytes at random. What makes a file returns
// false when it could not be made.
//   const QString path = helpfiles::pathIn(folder.path());
//   QVERIFY(helpfiles::writeSized(path, {}, 50'000'000));
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <random>

namespace helpfiles {

// pitwse.hlp in that folder.
inline QString pathIn(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("pitwse.hlp"));
}

[[nodiscard]] inline bool write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

[[nodiscard]] inline bool makeFolder(const QString& path) { return QDir().mkdir(path); }

// start, then zero bytes up to size: a sparse file, so that its size costs no disk.
[[nodiscard]] inline bool writeSized(const QString& path, const QByteArray& start, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(start) == start.size()
           && file.resize(size);
}

// contents, with every permission taken away.
[[nodiscard]] inline bool writeUnreadable(const QString& path, const QByteArray& contents)
{
    return write(path, contents) && QFile::setPermissions(path, QFileDevice::Permissions());
}

// Whether this user reads the file all the same, as root reads any file.
inline bool readsAnyway(const QString& path)
{
    QFile probe(path);
    return probe.open(QIODevice::ReadOnly);
}

// Seeded, so that every run writes the same bytes; 4 MiB of them are no UTF-8.
inline QByteArray randomBytes(qsizetype size)
{
    std::mt19937 generator(20240611);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(generator() & 0xff);
    return bytes;
}

// The names of a help file that a help request refuses before it looks in any folder, as a Qt Test
// table of one column, "name": a folder in either spelling, a way up, an absolute path, the current
// folder and no name at all.
inline void addNamesWithAFolder()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("sub/pitwse.hlp") << QStringLiteral("sub/pitwse.hlp");
    QTest::newRow("../pitwse.hlp") << QStringLiteral("../pitwse.hlp");
    QTest::newRow("absolute path") << QStringLiteral("/etc/hostname");
    QTest::newRow("sub\\pitwse.hlp") << QStringLiteral("sub\\pitwse.hlp");
    QTest::newRow("..") << QStringLiteral("..");
    QTest::newRow(".") << QStringLiteral(".");
    QTest::newRow("empty") << QString();
}

}  // namespace helpfiles
