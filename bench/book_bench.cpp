// The set-up book at the size of a team's seasons: 10,000 set-ups in an SQLite file. What the
// window does with it, each of which should take well under 100 ms: open the book and read every
// set-up for the table, search as a key is typed, and save one set-up.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include "book/Book.h"
#include "book/SetupFields.h"

namespace {

constexpr int kSetups = 10000;

// One book for every benchmark, made once with set-ups of varied tracks, drivers and notes.
const QString& BookPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("season.pitwisebook"));
        static const char* const kTracks[] = {"Glen Hollow",  "Riverside",   "Mill Lane",
                                              "Castle Combe", "Kirkby Moor", "Three Sisters",
                                              "Shenington"};
        static const char* const kDrivers[] = {"Ana Ruiz", "Ben Okafor", "Chloé Martin",
                                               "Dev Patel"};
        QList<book::Setup> setups;
        for (int n = 0; n < kSetups; ++n) {
            book::Setup setup;
            setup.engineTeeth = 9 + n % 11;
            setup.axleTeeth = 53 + n % 48;
            setup.rpm = 10000 + n % 5000;
            setup.track = QString::fromUtf8(kTracks[n % 7]);
            setup.session = QStringLiteral("Heat %1").arg(n % 4 + 1);
            setup.driver = QString::fromUtf8(kDrivers[n % 4]);
            setup.when =
                QDateTime(QDate(2020, 1, 1), QTime(9, 0), QTimeZone::utc()).addSecs(n * 3600LL);
            setup.pressureLeftFront = 12.0 + (n % 10) / 4.0;
            setup.notes =
                QStringLiteral("Set-up %1: rear a touch loose in the hairpin, try a tooth more")
                    .arg(n);
            setups << setup;
        }
        book::Book::open(file)->importSetups(setups);
        return file;
    }();
    return path;
}

void OpenAndList(benchmark::State& state)
{
    const QString& path = BookPath();
    for (auto _ : state) {
        const auto book = book::Book::open(path);
        benchmark::DoNotOptimize(book->list());
    }
}
BENCHMARK(OpenAndList)->Unit(benchmark::kMillisecond);

void Search(benchmark::State& state)
{
    const auto book = book::Book::open(BookPath());
    for (auto _ : state)
        benchmark::DoNotOptimize(book->search(QStringLiteral("hollow")));
}
BENCHMARK(Search)->Unit(benchmark::kMillisecond);

// What a window's search field does on each key: the set-ups it already shows, filtered by the
// same rule as search().
void FilterShownSetups(benchmark::State& state)
{
    const QList<book::Setup> shown = book::Book::open(BookPath())->list();
    for (auto _ : state) {
        int found = 0;
        for (const book::Setup& setup : shown)
            found += book::Matches(setup, QStringLiteral("hollow")) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(FilterShownSetups)->Unit(benchmark::kMillisecond);

void Save(benchmark::State& state)
{
    const auto book = book::Book::open(BookPath());
    book::Setup setup;
    setup.track = QStringLiteral("Glen Hollow");
    setup.notes = QStringLiteral("saved by the benchmark");
    for (auto _ : state)
        benchmark::DoNotOptimize(book->add(setup));
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
