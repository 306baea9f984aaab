// The book on SQLite and on PostgreSQL, one table of set-ups for both: each is stored and read
// back, exported and imported, field for field; and the changes (update, remove and restore,
// duplicate, import) behave the same on either engine.
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include "BookTesting.h"
#include "book/Exchange.h"

namespace {

using book::Book;
using book::BookError;
using book::Setup;
using booktest::BookOnEngine;
using booktest::Engine;

book::Setup WithId(book::Setup setup, book::SetupId id)
{
    setup.id = id;
    return setup;
}

class BookRoundTrip : public BookOnEngine {};

TEST_P(BookRoundTrip, EachSetupComesBackFieldForField)
{
    for (const booktest::SetupCase& row : booktest::SetupCases()) {
        SCOPED_TRACE(row.name);
        const auto book = freshBook();
        const book::SetupId id = book->add(row.setup);
        EXPECT_GT(id, 0);
        EXPECT_EQ(book->get(id), WithId(row.setup, id));
        ASSERT_EQ(book->list().size(), 1);
        EXPECT_EQ(book->list().front(), WithId(row.setup, id));

        // A second Book on the same location reads what the first stored, not a cached copy.
        EXPECT_EQ(Book::open(book->location())->get(id), WithId(row.setup, id));
    }
}

TEST_P(BookRoundTrip, ExportThenImportGivesTheSameSetups)
{
    for (const booktest::SetupCase& row : booktest::SetupCases()) {
        SCOPED_TRACE(row.name);
        const auto from = freshBook();
        from->add(row.setup);
        const QList<book::Setup> stored = from->list();

        for (const bool csv : {false, true}) {
            SCOPED_TRACE(csv ? "CSV" : "JSON");
            const QList<book::Setup> read =
                csv ? book::FromCsv(book::ToCsv(stored)) : book::FromJson(book::ToJson(stored));
            ASSERT_EQ(read.size(), 1);
            EXPECT_EQ(read.front(), row.setup);  // the file's id is not taken over

            const auto to = freshBook();
            const book::ImportOutcome first = to->importSetups(read);
            ASSERT_EQ(first.added.size(), 1);
            EXPECT_EQ(first.alreadyThere, 0);
            EXPECT_EQ(to->get(first.added.front()), WithId(row.setup, first.added.front()));

            const book::ImportOutcome again = to->importSetups(read);
            EXPECT_TRUE(again.added.isEmpty());
            EXPECT_EQ(again.alreadyThere, 1);
            EXPECT_EQ(to->list().size(), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothEngines, BookRoundTrip,
                         ::testing::Values(Engine::Sqlite, Engine::Postgres), booktest::EngineName);

class BookChanges : public BookOnEngine {
protected:
    static book::Setup AtTrack(const char* track, QDateTime when)
    {
        book::Setup setup;
        setup.track = QString::fromUtf8(track);
        setup.when = when;
        return setup;
    }
};

TEST_P(BookChanges, NothingIsMadeBeforeTheFirstSave)
{
    const QString location = freshLocation();
    const auto book = Book::open(location);
    EXPECT_TRUE(book->list().isEmpty());
    EXPECT_EQ(book->get(1), std::nullopt);
    if (GetParam() == Engine::Sqlite) {
        EXPECT_FALSE(QFileInfo::exists(location));
        book->add(book::Setup{});
        EXPECT_TRUE(QFileInfo::exists(location));
    } else {
        book->add(book::Setup{});
    }
    EXPECT_EQ(book->list().size(), 1);
}

TEST_P(BookChanges, ABookMadeElsewhereAfterOpeningIsSeen)
{
    const QString location = freshLocation();
    const auto early = Book::open(location);
    EXPECT_TRUE(early->list().isEmpty());
    const auto id = Book::open(location)->add(book::Setup{});
    EXPECT_EQ(early->list().size(), 1);
    EXPECT_EQ(early->get(id), WithId(book::Setup{}, id));
    EXPECT_GT(early->add(book::Setup{}), id);
}

TEST_P(BookChanges, ListIsNewestFirstAndSearchLooksAtTrackSessionDriverAndNotes)
{
    const auto book = freshBook();
    const auto old = book->add(AtTrack("Glen Hollow", booktest::Utc(2025, 5, 1, 9, 0)));
    const auto newest = book->add(AtTrack("Riverside", booktest::Utc(2026, 7, 1, 9, 0)));
    book::Setup undated = AtTrack("Mill Lane", QDateTime());
    undated.driver = QStringLiteral("Zoë Hollowell");
    const auto noDate = book->add(undated);
    book::Setup noted = AtTrack("Riverside", booktest::Utc(2026, 1, 1, 9, 0));
    noted.notes = QStringLiteral("as at glen hollow last year");
    noted.kartClass = QStringLiteral("Hollow class");  // the class is not searched
    const auto middle = book->add(noted);

    QList<book::SetupId> ids;
    for (const book::Setup& setup : book->list())
        ids << setup.id;
    EXPECT_EQ(ids, (QList<book::SetupId>{newest, middle, old, noDate}));

    ids.clear();
    for (const book::Setup& setup : book->search(QStringLiteral("HOLLOW")))
        ids << setup.id;
    EXPECT_EQ(ids, (QList<book::SetupId>{middle, old, noDate}));
    EXPECT_EQ(book->search(QStringLiteral("zoë")).size(), 1);
    EXPECT_EQ(book->search(QStringLiteral("zoe")).size(), 0);  // accents count
    EXPECT_EQ(book->search(QString()).size(), 4);
}

TEST_P(BookChanges, UpdateReplacesEveryFieldAndTheExtras)
{
    const std::vector<booktest::SetupCase> cases = booktest::SetupCases();
    const auto book = freshBook();
    const auto id = book->add(cases[1].setup);
    const auto other = book->add(cases[3].setup);
    book::Setup replacement = cases[2].setup;  // fewer extras than before
    replacement.id = id;
    book->update(replacement);
    EXPECT_EQ(book->get(id), replacement);
    EXPECT_EQ(book->get(other), WithId(cases[3].setup, other));

    replacement.id = other + 100;
    EXPECT_THROW(book->update(replacement), BookError);
}

TEST_P(BookChanges, RemoveThenRestorePutsTheSameSetupBackUnderItsId)
{
    const auto book = freshBook();
    const book::Setup full = booktest::SetupCases()[1].setup;
    const auto first = book->add(book::Setup{});
    const auto last = book->add(full);
    const book::Setup removed = book->remove(last);
    EXPECT_EQ(removed, WithId(full, last));
    EXPECT_EQ(book->get(last), std::nullopt);
    EXPECT_EQ(book->list().size(), 1);

    // The newest id is not given again while its set-up is away.
    const auto later = book->add(book::Setup{});
    EXPECT_GT(later, last);

    book->restore(removed);
    EXPECT_EQ(book->get(last), WithId(full, last));
    EXPECT_THROW(book->restore(removed), BookError);
    EXPECT_THROW(book->remove(last + 100), BookError);
    EXPECT_EQ(book->list().size(), 3);
    (void)first;
}

TEST_P(BookChanges, DuplicateIsTheSameSetupDatedNow)
{
    const auto book = freshBook();
    const book::Setup full = booktest::SetupCases()[1].setup;
    const auto id = book->add(full);
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const auto copy = book->duplicate(id);
    EXPECT_NE(copy, id);
    const book::Setup duplicated = *book->get(copy);
    EXPECT_GE(duplicated.when, before);
    EXPECT_LE(duplicated.when, QDateTime::currentDateTimeUtc());
    book::Setup expected = WithId(full, copy);
    expected.when = duplicated.when;
    EXPECT_EQ(duplicated, expected);
    EXPECT_THROW(book->duplicate(copy + 100), BookError);
}

TEST_P(BookChanges, ASetupOutsideTheLimitsIsRefusedAndNothingIsStored)
{
    const QString location = freshLocation();
    const auto book = Book::open(location);
    book::Setup tooMany;
    tooMany.engineTeeth = 20;
    try {
        book->add(tooMany);
        FAIL() << "a 20-tooth engine sprocket was stored";
    } catch (const BookError& error) {
        EXPECT_NE(error.message().indexOf(
                      QStringLiteral("engine must be a whole number from 9 to 19, not 20")),
                  -1)
            << error.what();
        EXPECT_TRUE(error.message().startsWith(book->location())) << error.what();
    }
    if (GetParam() == Engine::Sqlite) {
        EXPECT_FALSE(QFileInfo::exists(location));
    }

    // Import checks every entry first: a good one before a bad one is not stored either.
    EXPECT_THROW(book->importSetups({book::Setup{}, tooMany}), BookError);
    EXPECT_TRUE(book->list().isEmpty());
}

TEST_P(BookChanges, ImportAddsOnlyWhatIsNotThereYet)
{
    const std::vector<booktest::SetupCase> cases = booktest::SetupCases();
    const auto book = freshBook();
    book->add(cases[1].setup);
    const book::ImportOutcome outcome =
        book->importSetups({cases[1].setup, cases[2].setup, cases[2].setup, cases[3].setup});
    EXPECT_EQ(outcome.added.size(), 2);
    EXPECT_EQ(outcome.alreadyThere, 2);  // the stored one, and the second copy of cases[2]
    EXPECT_EQ(book->list().size(), 3);
}

TEST_P(BookChanges, ChangedIsEmittedOncePerStoredChange)
{
    const auto book = freshBook();
    int changes = 0;
    QObject::connect(book.get(), &Book::changed, [&] { ++changes; });
    const auto id = book->add(book::Setup{});
    book->duplicate(id);
    book->restore(book->remove(id));
    EXPECT_EQ(changes, 4);
    EXPECT_THROW(book->remove(id + 100), BookError);
    EXPECT_EQ(changes, 4);
}

// Two programs saving into one book at once, on a book made before and on one that both make with
// their first save: every save each of them reported is there, and nothing else.
TEST_P(BookChanges, TwoProgramsSavingAtOnceLoseNothing)
{
    constexpr int kEach = 100;
    const QString writer = QStringLiteral(PITWISE_BOOK_WRITER);
    for (const bool madeBefore : {true, false}) {
        SCOPED_TRACE(madeBefore ? "book made before"
                                : "both making the book with their first save");
        const QString location = freshLocation();
        if (madeBefore)
            Book::open(location)->add(book::Setup{});
        QProcess first;
        QProcess second;
        first.start(writer, {QStringLiteral("save"), location, QString::number(kEach),
                             QStringLiteral("A")});
        second.start(writer, {QStringLiteral("save"), location, QString::number(kEach),
                              QStringLiteral("B")});
        ASSERT_TRUE(first.waitForFinished(120000));
        ASSERT_TRUE(second.waitForFinished(120000));
        EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        EXPECT_EQ(first.readAllStandardOutput().count('\n'), kEach);
        EXPECT_EQ(second.readAllStandardOutput().count('\n'), kEach);

        QSet<QString> notes;
        const QList<book::Setup> stored = Book::open(location)->list();
        for (const book::Setup& setup : stored)
            notes << setup.notes;
        EXPECT_EQ(stored.size(), 2 * kEach + (madeBefore ? 1 : 0));
        for (int n = 1; n <= kEach; ++n) {
            EXPECT_TRUE(notes.contains(QStringLiteral("A %1").arg(n))) << "A " << n;
            EXPECT_TRUE(notes.contains(QStringLiteral("B %1").arg(n))) << "B " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothEngines, BookChanges,
                         ::testing::Values(Engine::Sqlite, Engine::Postgres), booktest::EngineName);

}  // namespace
