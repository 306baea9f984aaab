// The set-up book's window over a book of 10,000 set-ups in an SQLite file, as a racer meets it:
// opening the window and showing the table, and a keystroke in the search field with the table
// filtered and painted again. Each should take well under 100 ms. Runs on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise; its settings and book live in a temporary folder.
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <memory>

#include "book/Book.h"
#include "ui/book/BookWindow.h"
#include "ui/book/MainWindowLink.h"
#include "ui/window/Startup.h"

namespace {

constexpr int kSetups = 10000;

// The main window's side, standing still: the benchmark measures the book window alone.
class StillWindow : public ui::MainWindowLink {
public:
    ui::WindowInputs inputs() const override { return {15, 60, 5500, 528, 528, 60, 60, 90, 90}; }
    QString apply(const ui::WindowInputs&) override { return {}; }
    QString applyPair(int, int) override { return {}; }
};

void MakeBook(const QString& path)
{
    static const char* const kTracks[] = {"Glen Hollow",  "Riverside",   "Mill Lane",
                                          "Castle Combe", "Kirkby Moor", "Three Sisters"};
    static const char* const kDrivers[] = {"Ana Ruiz", "Ben Okafor", "Chloé Martin", "Dev Patel"};
    QList<book::Setup> setups;
    for (int n = 0; n < kSetups; ++n) {
        book::Setup setup;
        setup.engineTeeth = 9 + n % 11;
        setup.axleTeeth = 53 + n % 48;
        setup.rpm = 10000 + n % 5000;
        setup.track = QString::fromUtf8(kTracks[n % 6]);
        setup.session = QStringLiteral("Heat %1").arg(n % 4 + 1);
        setup.driver = QString::fromUtf8(kDrivers[n % 4]);
        setup.when =
            QDateTime(QDate(2020, 1, 1), QTime(9, 0), QTimeZone::utc()).addSecs(n * 3600LL);
        setup.notes = QStringLiteral("Set-up %1: rear loose in the hairpin").arg(n);
        setups << setup;
    }
    book::Book::open(path)->importSetups(setups);
}

QTableView* TableOf(ui::BookWindow& window)
{
    return window.findChild<QTableView*>(QStringLiteral("bookTable"));
}

void OpenWindowAndShowTable(benchmark::State& state)
{
    StillWindow link;
    for (auto _ : state) {
        ui::BookWindow window(link);
        window.showAndOpen();
        QTableView* table = TableOf(window);
        // The rows in sight painted, as the user first sees them.
        table->viewport()->repaint();
        benchmark::DoNotOptimize(table->model()->rowCount());
    }
}
BENCHMARK(OpenWindowAndShowTable)->Unit(benchmark::kMillisecond);

// One key typed into the search field, then taken back, each filtering the whole book and
// painting the rows in sight: two keystrokes an iteration.
void SearchKeystroke(benchmark::State& state)
{
    StillWindow link;
    ui::BookWindow window(link);
    window.showAndOpen();
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("bookSearch"));
    QTableView* table = TableOf(window);
    QTest::keyClicks(search, QStringLiteral("hollo"));
    for (auto _ : state) {
        QTest::keyClick(search, Qt::Key_W);
        table->viewport()->repaint();
        QTest::keyClick(search, Qt::Key_Backspace);
        table->viewport()->repaint();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(SearchKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::PrepareApplication(QLocale::c());
    QTemporaryDir temporary;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temporary.path());
    const QString path = temporary.filePath(QStringLiteral("season.pitwisebook"));
    MakeBook(path);
    QSettings(QSettings::UserScope, QStringLiteral("Pitwise"), QStringLiteral("Pitwise"))
        .setValue(QStringLiteral("SetupBook/location"), path);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
