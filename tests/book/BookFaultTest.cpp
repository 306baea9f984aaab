// An SQLite book under the faults a laptop in the pits meets: the program killed in the middle of
// saving, a full disk, a read-only folder, a book locked by another
// program, and a file that is damaged, not a book or from a newer version. Nothing reported saved
// is lost, and a file that cannot be used is told by name and left byte for byte as it was.
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "BookFaults.h"
#include "book/Book.h"
#include "book/SetupCheck.h"

namespace {

using book::Book;
using book::BookError;
using book::Setup;
using booktest::Bytes;
using booktest::IntegrityCheck;
using booktest::MakeBook;

const QString kWriter = QStringLiteral(PITWISE_BOOK_WRITER);

QSet<QString> NotesIn(const QString& path)
{
    QSet<QString> notes;
    for (const book::Setup& setup : Book::open(path)->list())
        notes << setup.notes;
    return notes;
}

// The numbers a writer reported on complete lines; a line cut short by the kill is not a report.
QList<int> Reports(QByteArray& pending, QProcess& writer)
{
    pending += writer.readAllStandardOutput();
    QList<int> reports;
    while (true) {
        const qsizetype end = pending.indexOf('\n');
        if (end < 0)
            return reports;
        reports << pending.left(end).toInt();
        pending.remove(0, end + 1);
    }
}

std::string Message(const std::function<void()>& action)
{
    try {
        action();
    } catch (const BookError& error) {
        return error.what();
    }
    return "(no error)";
}

class BookFaults : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("setups.pitwisebook")) const
    {
        return folder_.filePath(name);
    }
    QTemporaryDir folder_;
};

struct KillPoint {
    const char* name;
    int reportsBeforeKill;
};

TEST_F(BookFaults, KilledInTheMiddleOfSavingKeepsEverySaveItReported)
{
    static constexpr KillPoint kKillPoints[] = {
        {"after the first save", 1}, {"after 17 saves", 17}, {"after 60 saves", 60}};
    for (const KillPoint& point : kKillPoints) {
        SCOPED_TRACE(point.name);
        const QString book = path(QString::fromLatin1(point.name) + QStringLiteral(".pitwisebook"));
        QProcess writer;
        writer.start(kWriter,
                     {QStringLiteral("save"), book, QStringLiteral("0"), QStringLiteral("stream")});
        ASSERT_TRUE(writer.waitForStarted());
        QByteArray pending;
        QList<int> reported;
        while (reported.size() < point.reportsBeforeKill && writer.waitForReadyRead(30000))
            reported += Reports(pending, writer);
        ASSERT_GE(reported.size(), point.reportsBeforeKill)
            << writer.readAllStandardError().toStdString();
        writer.kill();  // SIGKILL, most likely in the middle of the next save
        writer.waitForFinished();
        reported += Reports(pending, writer);

        EXPECT_EQ(IntegrityCheck(book), QStringLiteral("ok"));
        const QSet<QString> notes = NotesIn(book);
        for (const int n : reported)
            EXPECT_TRUE(notes.contains(QStringLiteral("stream %1").arg(n)))
                << "save " << n << " is lost";
        // Nothing but whole saves is there: at most the one under way when it was killed.
        EXPECT_LE(notes.size(), reported.size() + 1);
    }
}

TEST_F(BookFaults, AFullDiskIsToldAndChangesNothing)
{
    const QString disk = path(QStringLiteral("disk"));
    booktest::SmallDisk small(disk, QStringLiteral("1m"));
    if (!small.mounted())
        GTEST_SKIP() << "a full disk needs a tmpfs of the test's own, which only root can mount";
    const QString book = disk + QStringLiteral("/setups.pitwisebook");
    MakeBook(book, 5);
    const QByteArray before = Bytes(book);

    const auto opened = Book::open(book);
    ASSERT_EQ(opened->list().size(),
              5);  // its -wal and -shm files are made now, while there is room
    {
        QFile filler(disk + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    book::Setup large;
    large.notes = QString(book::kLongestText, QChar(0x6F22));  // 60,000 bytes of UTF-8
    const std::string message = Message([&] { opened->add(large); });
    EXPECT_NE(message.find(book.toStdString()), std::string::npos) << message;
    EXPECT_NE(message.find("the disk is full"), std::string::npos) << message;
    EXPECT_EQ(opened->list().size(), 5);

    QFile::remove(disk + QStringLiteral("/filler"));
    EXPECT_EQ(Bytes(book), before);
    EXPECT_EQ(IntegrityCheck(book), QStringLiteral("ok"));
}

TEST_F(BookFaults, AReadOnlyFolderIsToldAndChangesNothing)
{
    const QString folder = path(QStringLiteral("shelf"));
    booktest::SmallDisk small(folder, QStringLiteral("4m"));
    const QString book = folder + QStringLiteral("/setups.pitwisebook");
    const QString unmade = folder + QStringLiteral("/unmade.pitwisebook");
    MakeBook(book, 3);
    const QByteArray before = Bytes(book);
    if (small.mounted()) {
        ASSERT_TRUE(small.makeReadOnly());
    } else {
        if (::geteuid() == 0)
            GTEST_SKIP() << "root writes into any folder, and no tmpfs could be mounted read-only";
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    }

    const std::string existing = Message([&] { Book::open(book)->add(book::Setup{}); });
    EXPECT_NE(existing.find(book.toStdString()), std::string::npos) << existing;
    EXPECT_NE(existing.find("read-only"), std::string::npos) << existing;
    const std::string made = Message([&] { Book::open(unmade)->add(book::Setup{}); });
    EXPECT_NE(made.find(unmade.toStdString()), std::string::npos) << made;
    EXPECT_NE(made.find("read-only"), std::string::npos) << made;
    EXPECT_FALSE(QFileInfo::exists(unmade));
    EXPECT_EQ(Bytes(book), before);
    if (!small.mounted())
        ::chmod(QFile::encodeName(folder).constData(), 0755);
}

TEST_F(BookFaults, ABookLockedByAnotherProgramIsToldAndChangesNothing)
{
    const QString book = path();
    MakeBook(book, 2);
    const QByteArray before = Bytes(book);
    QProcess holder;
    holder.start(kWriter, {QStringLiteral("lock"), book});
    ASSERT_TRUE(holder.waitForReadyRead(30000)) << holder.readAllStandardError().toStdString();
    ASSERT_EQ(holder.readLine().trimmed(), "locked");

    const auto opened = Book::open(book, book::BookOptions{std::chrono::milliseconds(200)});
    EXPECT_EQ(opened->list().size(), 2);  // reading does not wait for a writer
    const std::string message = Message([&] { opened->add(book::Setup{}); });
    EXPECT_NE(message.find(book.toStdString() + " is locked by another program"), std::string::npos)
        << message;
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(30000));

    EXPECT_EQ(opened->list().size(), 2);
    EXPECT_EQ(Bytes(book), before);
    opened->add(book::Setup{});  // once the other program is done, saving works again
    EXPECT_EQ(opened->list().size(), 3);
}

struct BadFile {
    const char* name;
    void (*make)(const QString& path);
    const char* message;
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void RawSql(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

const BadFile kBadFiles[] = {
    {"a text file",
     [](const QString& path) { WriteFile(path, "Pit notes: 15/60 at Glen Hollow\n"); },
     " is not a set-up book and is left as it is"},
    {"another program's SQLite database",
     [](const QString& path) {
         RawSql(path, {QStringLiteral("CREATE TABLE setups (id INTEGER, note TEXT)"),
                       QStringLiteral("INSERT INTO setups VALUES (1, 'theirs')")});
     },
     " is not a set-up book and is left as it is"},
    {"a book cut short after 50 bytes",
     [](const QString& path) {
         MakeBook(path, 3);
         WriteFile(path, Bytes(path).left(50));
     },
     " is not a set-up book and is left as it is"},
    {"a book with a damaged page",
     [](const QString& path) {
         MakeBook(path, 200);
         QByteArray bytes = Bytes(path);
         // Page 2 onwards (pages of 4096 bytes): the set-ups' table, overwritten with noise.
         for (qsizetype i = 4096; i < 3 * 4096 && i < bytes.size(); ++i)
             bytes[i] = static_cast<char>((i * 37) & 0xFF);
         WriteFile(path, bytes);
     },
     " is damaged"},
    {"a book of a newer schema",
     [](const QString& path) {
         MakeBook(path, 2);
         RawSql(path, {QStringLiteral("PRAGMA user_version = 3")});
     },
     " was written by a newer Pitwise (schema 3; this one reads up to 2) and is left as it is"},
};

TEST_F(BookFaults, AFileThatIsNoUsableBookIsToldByNameAndLeftAsItWas)
{
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        const QString book = path(QString::fromLatin1(bad.name) + QStringLiteral(".pitwisebook"));
        bad.make(book);
        const QByteArray before = Bytes(book);
        ASSERT_FALSE(before.isEmpty());

        const std::string message = Message([&] { Book::open(book)->add(book::Setup{}); });
        EXPECT_NE(message.find(book.toStdString() + bad.message), std::string::npos) << message;
        EXPECT_EQ(Bytes(book), before);
        EXPECT_FALSE(QFileInfo::exists(book + QStringLiteral("-wal")));
    }
}

}  // namespace
