// A set-up's limits, its results from calc, its fields as texts and the exchange forms' readers:
// tables of inputs with the answers worked out by hand.
#include <gtest/gtest.h>

#include "BookTesting.h"
#include "book/Exchange.h"
#include "book/SetupCheck.h"
#include "book/SetupResults.h"

namespace {

using book::Setup;

// A row's change is a plain function pointer, which only a lambda without captures converts to, so
// each value has to be written inside the lambda's body.
struct LimitCase {
    const char* name;
    void (*change)(book::Setup&);
    const char* problem;  // empty: no problem
};

// Each row after the first breaks one rule of an otherwise good set-up, so one message is
// expected. Tires count in sixteenths of an inch: 159 is 9 x 16 + 15 and 1600 is 100 x 16, each
// one step outside the allowed 160 to 1599.
const LimitCase kLimits[] = {
    {"start-up inputs", [](book::Setup&) {}, ""},
    {"engine 8", [](book::Setup& s) { s.engineTeeth = 8; },
     "engine must be a whole number from 9 to 19, not 8"},
    {"engine 20", [](book::Setup& s) { s.engineTeeth = 20; },
     "engine must be a whole number from 9 to 19, not 20"},
    {"axle 52", [](book::Setup& s) { s.axleTeeth = 52; },
     "axle must be a whole number from 53 to 100, not 52"},
    {"rpm 999", [](book::Setup& s) { s.rpm = 999; },
     "rpm must be a whole number from 1000 to 50000, not 999"},
    {"rpm 50001", [](book::Setup& s) { s.rpm = 50001; },
     "rpm must be a whole number from 1000 to 50000, not 50001"},
    {"tire 9 15/16", [](book::Setup& s) { s.tireSixteenths = 159; },
     "tire must be from 10 to 99 15/16 inches, not 159 sixteenths"},
    {"new tire 100", [](book::Setup& s) { s.newTireSixteenths = 1600; },
     "new_tire must be from 10 to 99 15/16 inches, not 1600 sixteenths"},
    {"rr 0", [](book::Setup& s) { s.rightRear = 0; },
     "rr must be a whole number from 1 to 999, not 0"},
    {"lf 1000", [](book::Setup& s) { s.leftFront = 1000; },
     "lf must be a whole number from 1 to 999, not 1000"},
    {"pressure -0.5", [](book::Setup& s) { s.pressureLeftFront = -0.5; },
     "pressure_lf must be from 0 to 100 psi, not -0.5"},
    {"max rpm 60000", [](book::Setup& s) { s.loggedMaxRpm = 60000; },
     "max_rpm must be a whole number from 1000 to 50000, not 60000"},
    {"best lap 0", [](book::Setup& s) { s.bestLapMilliseconds = 0; },
     "best_lap must be more than 0 and at most 3600 seconds, not 0"},
    {"extra key with a capital",
     [](book::Setup& s) { s.extra.insert(QStringLiteral("Ballast"), QStringLiteral("1")); },
     "an extra key must be 1 to 40 of a-z, 0-9 and _, not 'Ballast'"},
    {"NUL in notes",
     [](book::Setup& s) { s.notes = QStringLiteral("a") + QChar(0) + QStringLiteral("b"); },
     "notes must not hold a NUL character"},
};

TEST(SetupCheck, EachLimitIsToldByItsFieldsName)
{
    for (const LimitCase& row : kLimits) {
        SCOPED_TRACE(row.name);
        // A new set-up for each row keeps one row's bad value from adding a second problem to the
        // next.
        book::Setup setup;
        row.change(setup);
        const QStringList problems = book::Problems(setup);
        if (*row.problem == '\0') {
            EXPECT_TRUE(problems.isEmpty()) << problems.join(u';').toStdString();
        } else {
            // The whole list is compared, so a second problem reported beside the expected one
            // fails the row too.
            EXPECT_EQ(problems, QStringList{QString::fromUtf8(row.problem)});
        }
    }
}

TEST(SetupResults, AreTheWindowsOwnTexts)
{
    // 15/60 teeth: ratio 60/15 = 4.000; 5500 RPM on 33 inches: 5500 / 4 x 33 / 1056 = 42.96875 mph;
    // corners 60, 60, 90, 90: total 300, front 120/300 = 40 %, cross (60 + 90)/300 = 50 %.
    EXPECT_EQ(book::ResultsOf(book::Setup{}),
              (book::SetupResults{"4.000", "42.969", "33.000", "33.000", "4.000", "300", "40", "60",
                                  "50", "50"}));
    // 11/82 on 33 1/16 with a new tire of 32 1/2: ratio 82/11 = 7.4545...; new ratio keeps the
    // speed: 7.4545 x 32.5 / 33.0625 = 7.3277...; 14350 / 7.4545 x 33.0625 / 1056 = 60.27 mph.
    const book::Setup full = booktest::SetupCases()[1].setup;
    // The set-up is taken from SetupCases by position, so a row put in ahead of it there would
    // change the answers expected here.
    const book::SetupResults results = book::ResultsOf(full);
    EXPECT_EQ(results.ratio, QStringLiteral("7.455"));
    EXPECT_EQ(results.newRatio, QStringLiteral("7.328"));
    EXPECT_EQ(results.speed, QStringLiteral("60.270"));
    // 84 + 80 + 106 + 102 = 372; front 164/372 = 44.1 %; cross (80 + 106)/372 = 50 %.
    EXPECT_EQ(results.total, QStringLiteral("372"));
    // Percentages are shown whole: 164/372 is 44.09 %, which rounds to 44.
    EXPECT_EQ(results.front, QStringLiteral("44"));
    EXPECT_EQ(results.cross, QStringLiteral("50"));
}

// nullopt as the expected value means that the text must be refused.
struct TireCase {
    const char* text;
    std::optional<std::int32_t> sixteenths;
};

// A decimal is taken only when it falls on a whole sixteenth: 33.0625 x 16 = 529 passes, 33.03 x
// 16 = 528.48 does not. A fraction must be in its lowest terms, so 2/16 is refused. 9.9375 is 159
// sixteenths and 100 is 1600, both just out of range. Two trailing blanks are accepted where a
// single one is not.
TEST(ReadTireInput, TakesInchesAndTheFieldsText)
{
    static const TireCase kTires[] = {
        {"33", 528},
        {"33.0625", 529},
        {"33.5", 536},
        {"33.50000", 536},
        {"33 1/16", 529},
        {"33  ", 528},
        {"99 15/16", 1599},
        {"10", 160},
        {"33.03", std::nullopt},
        {"9.9375", std::nullopt},
        {"100", std::nullopt},
        {"33 2/16", std::nullopt},
        {" 33", std::nullopt},
        {"", std::nullopt},
        {"33,5", std::nullopt},
        {"33 ", std::nullopt},
    };
    for (const TireCase& row : kTires)
        EXPECT_EQ(book::ReadTireInput(QString::fromUtf8(row.text)), row.sixteenths) << row.text;
}

TEST(SetField, ReadsEachFormAndTellsAWrongOne)
{
    // An empty problem means that the text is accepted; readBack is what FieldText gives
    // afterwards, whether the text was taken or not.
    struct Row {
        const char* key;
        const char* text;
        const char* problem;
        const char* readBack;
    };
    // A refused text must leave the field as it was: after "12.5" the engine still reads 15, its
    // start-up value. Accepted texts come back in one form whichever way they were given: 1:02.5
    // is 60 + 2.5 = 62.5 seconds, and 12:30 at +02:00 is 10:30 UTC. An unknown key reads back as
    // an empty text.
    static const Row kRows[] = {
        {"engine", "12", "", "12"},
        {"engine", "12.5", "engine must be a whole number, not '12.5'", "15"},
        {"tire", "33.0625", "", "33 1/16"},
        {"best_lap", "1:02.5", "", "62.5"},
        {"best_lap", "52.3456",
         "best_lap must be seconds to the thousandth, 52.345 or 1:02.345, not '52.3456'", ""},
        {"date", "2026-06-14T10:30:00Z", "", "2026-06-14T10:30:00Z"},
        {"date", "2026-06-14T12:30:00+02:00", "", "2026-06-14T10:30:00Z"},
        {"date", "14/06/2026",
         "date must be a date as 2026-06-14 or 2026-06-14T10:30, not '14/06/2026'", ""},
        {"pressure_rr", "12.75", "", "12.75"},
        {"pressure_rr", "", "", ""},
        {"air_temp", "warm", "air_temp must be a number such as 12.5, not 'warm'", ""},
        {"colour", "red", "there is no field 'colour'", ""},
    };
    for (const Row& row : kRows) {
        // The std::string is needed because two char pointers cannot be joined with +.
        SCOPED_TRACE(std::string(row.key) + " " + row.text);
        book::Setup setup;
        // SetField both changes the set-up and returns the problem, so the read-back has to come
        // after it.
        EXPECT_EQ(book::SetField(setup, QLatin1String(row.key), QString::fromUtf8(row.text)),
                  QString::fromUtf8(row.problem));
        EXPECT_EQ(book::FieldText(setup, QLatin1String(row.key)), QString::fromUtf8(row.readBack));
    }
}

TEST(FromJson, TakesABareArrayAndTellsTheFirstBadEntryByNumber)
{
    const QList<book::Setup> read = book::FromJson(
        R"([{"engine": 11, "axle": 82, "tire": "33 1/16", "new_tire": 32.5, "track": "Glen Hollow",
             "class": "TaG", "best_lap": 52.345, "extra": {"ballast_lb": "4.5"}}, {}])");
    // This stops the test on a wrong count, since the lines below index both entries.
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].tireSixteenths, 529);
    // Tire sizes may be JSON strings or numbers; the number 32.5 becomes 32.5 x 16 = 520.
    EXPECT_EQ(read[0].newTireSixteenths, 520);
    EXPECT_EQ(read[0].kartClass, QStringLiteral("TaG"));
    EXPECT_EQ(read[0].bestLapMilliseconds, 52345);
    EXPECT_EQ(read[0].extra.value(QStringLiteral("ballast_lb")), QStringLiteral("4.5"));
    // An empty object is a valid entry and gives the start-up set-up, every field at its default.
    EXPECT_EQ(read[1], book::Setup{});

    struct Bad {
        const char* json;
        const char* message;
    };
    // Entries are counted from 1, so a fault at array index 2 is told as entry 3. A fault of the
    // whole document, such as its form number, carries no entry number.
    static const Bad kBad[] = {
        {R"([{}, {}, {"engine": 20}])",
         "entry 3: engine must be a whole number from 9 to 19, not 20"},
        {R"([{"engine": 12.5}])", "entry 1: engine must be a whole number, not 12.5"},
        {R"([{"colour": "red"}])", "entry 1: there is no field 'colour'"},
        {R"([3])", "entry 1: a set-up must be an object"},
        {R"({"pitwise_book": 9, "setups": []})",
         "written by a newer Pitwise (form 9; this one reads up to 1)"},
    };
    for (const Bad& bad : kBad) {
        try {
            book::FromJson(bad.json);
            // Reached only if nothing was thrown. ADD_FAILURE records the failure without leaving
            // the test, so the remaining rows still run.
            ADD_FAILURE() << bad.json << " was read";
        } catch (const book::ExchangeError& error) {
            EXPECT_STREQ(error.what(), bad.message);
        }
    }
}

// The list has a fixed order: differing fields first, then differing results. Equal ones are left
// out, so the unchanged total weight and percentages do not appear.
TEST(Differences, NamesEachDifferingFieldAndResult)
{
    book::Setup other;
    other.axleTeeth = 61;
    other.driver = QStringLiteral("Ana");
    // 61/15 = 4.0667 -> "4.067"; 5500 / 4.0667 x 33 / 1056 = 42.2643 -> "42.264".
    const QList<book::Difference> differences = book::Differences(book::Setup{}, other);
    ASSERT_EQ(differences.size(), 5);
    // A difference holds the key, the label, the text on each side and a flag that is true for a
    // calculated result.
    EXPECT_EQ(differences[0], (book::Difference{"axle", "Axle Gear", "60", "61", false}));
    EXPECT_EQ(differences[1], (book::Difference{"driver", "Driver", "", "Ana", false}));
    EXPECT_EQ(differences[2], (book::Difference{"ratio", "Ratio", "4.000", "4.067", true}));
    EXPECT_EQ(differences[3],
              (book::Difference{"speed", "Speed in mph", "42.969", "42.264", true}));
    // The new ratio moves with the ratio because both tires are 33 inches at start-up: 4.0667 x 33
    // / 33 is still 4.067.
    EXPECT_EQ(differences[4], (book::Difference{"new_ratio", "New Ratio", "4.000", "4.067", true}));
}

}  // namespace
