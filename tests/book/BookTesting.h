#pragma once
// What the book tests share: set-ups printed field by field when a comparison fails, the set-ups
// of the round-trip table, and a fresh book on either engine.
#include <QDateTime>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "PostgresCluster.h"
#include "book/Book.h"
#include "book/SetupFields.h"

namespace book {

// GoogleTest prints a set-up as its fields, so that a failed comparison shows which one differs.
inline void PrintTo(const Setup& setup, std::ostream* out)
{
    *out << "{id " << setup.id;
    for (const SetupField& field : SetupFields()) {
        *out << ", " << field.key << " '"
             << FieldText(setup, QLatin1String(field.key)).toStdString() << "'";
    }
    for (auto entry = setup.extra.cbegin(); entry != setup.extra.cend(); ++entry)
        *out << ", extra." << entry.key().toStdString() << " '" << entry.value().toStdString()
             << "'";
    *out << "}";
}

}  // namespace book

namespace booktest {

inline QDateTime Utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc());
}

struct SetupCase {
    const char* name;
    book::Setup setup;
};

// Each row is one kind of set-up a racer saves; every test of the table runs on each.
inline std::vector<SetupCase> SetupCases()
{
    std::vector<SetupCase> cases;
    cases.push_back({"window start-up inputs, nothing noted", book::Setup{}});

    book::Setup full;
    full.engineTeeth = 11;
    full.axleTeeth = 82;
    full.rpm = 14350;
    full.tireSixteenths = 33 * 16 + 1;     // 33 1/16
    full.newTireSixteenths = 32 * 16 + 8;  // 32 1/2
    full.leftFront = 84;
    full.rightFront = 80;
    full.leftRear = 106;
    full.rightRear = 102;
    full.track = QStringLiteral("Glen Hollow");
    full.session = QStringLiteral("Heat 2");
    full.when = Utc(2026, 6, 14, 10, 30);
    full.kartClass = QStringLiteral("TaG Senior");
    full.driver = QStringLiteral("Ana Ruiz");
    full.kart = QStringLiteral("chassis 7, 2024 frame");
    full.airTemperature = 21.5;
    full.trackTemperature = 31.7;
    full.pressureLeftFront = 12.5;
    full.pressureRightFront = 12.75;
    full.pressureLeftRear = 0.1;  // no binary fraction holds it exactly: it must come back the same
    full.pressureRightRear = 13.0;
    full.loggedMaxRpm = 15120;
    full.bestLapMilliseconds = 52345;
    full.notes = QStringLiteral("Rear felt loose in turn 3.\nTry +1 tooth.");
    full.extra = {{QStringLiteral("ballast_lb"), QStringLiteral("4.5")},
                  {QStringLiteral("target_ratio"), QStringLiteral("4.250")}};
    cases.push_back({"every field given", full});

    book::Setup quoted;
    quoted.track = QStringLiteral("O'Brien's \"Ring\"; DROP TABLE setups; --");
    quoted.session = QStringLiteral("'); DELETE FROM setups WHERE (''='");
    quoted.driver = QStringLiteral("\\N, \\x00 \"\"\" ?, $1 %s");
    quoted.notes = QStringLiteral("a,b;c\r\nline two, \"quoted\"\ttab");
    quoted.extra = {{QStringLiteral("note"), QStringLiteral("x'; --")}};
    cases.push_back({"quotes, semicolons and SQL as text", quoted});

    book::Setup scripts;
    scripts.track = QStringLiteral("鈴鹿サーキット");
    scripts.session = QStringLiteral("Квалификация");
    scripts.driver = QStringLiteral("Ζωή Παπαδοπούλου");
    scripts.kartClass = QStringLiteral("כיתה א");
    scripts.kart = QStringLiteral("कार्ट ७");
    scripts.notes = QStringLiteral("مرحبا 🏁 — naïve café ß");
    cases.push_back({"non-Latin scripts and emoji", scripts});

    book::Setup edges;
    edges.engineTeeth = 9;
    edges.axleTeeth = 100;
    edges.rpm = 50000;
    edges.tireSixteenths = 10 * 16;          // 10 inches, the field's lowest
    edges.newTireSixteenths = 99 * 16 + 15;  // 99 15/16, its highest
    edges.leftFront = 1;
    edges.rightFront = 999;
    edges.leftRear = 1;
    edges.rightRear = 999;
    edges.airTemperature = -60;
    edges.trackTemperature = 200;
    edges.pressureLeftFront = 0;
    edges.pressureRightFront = 100;
    edges.loggedMaxRpm = 1000;
    edges.bestLapMilliseconds = 1;
    edges.when = Utc(1999, 12, 31, 23, 59, 59);
    cases.push_back({"every limit at its edge", edges});

    book::Setup blanks;
    blanks.track = QStringLiteral("  Glen  ");
    blanks.session = QStringLiteral(" ");
    blanks.notes = QStringLiteral("\n\nends in a blank ");
    cases.push_back({"blanks at the edges kept", blanks});
    return cases;
}

enum class Engine { Sqlite, Postgres };

inline std::string EngineName(const ::testing::TestParamInfo<Engine>& info)
{
    return info.param == Engine::Sqlite ? "SQLite" : "PostgreSQL";
}

// A fixture with a new empty book on the engine of the parameter; a PostgreSQL test is skipped,
// with the reason, where no cluster can run.
class BookOnEngine : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        if (GetParam() == Engine::Postgres && !PostgresCluster::shared())
            GTEST_SKIP() << "no private PostgreSQL cluster: "
                         << PostgresCluster::why().toStdString();
    }

    // A location for a new book, named but not made.
    QString freshLocation()
    {
        if (GetParam() == Engine::Postgres)
            return PostgresCluster::shared()->freshBook();
        return folder_.filePath(QStringLiteral("book-%1.pitwisebook").arg(++books_));
    }

    std::unique_ptr<book::Book> freshBook() { return book::Book::open(freshLocation()); }

    QTemporaryDir folder_;
    int books_ = 0;
};

}  // namespace booktest
