// A click on the tire spin button, from the click to the last text it writes, beside plain
// QLineEdit::setText calls. A click writes the tire field, and the field's change event
// recalculates and writes the ratio, the speed, the two decimal circumferences and the new ratio:
// six texts, four of which change (the ratio and the new tire's circumference stay). Each
// iteration clicks up and then down again, so the window goes back to where it started.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise; prints the ratio of the
// click to six and to four plain writes at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "tests/support/Controls.h"
#include "ui/widgets/SpinButton.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

namespace {

ui::TfGear* window = nullptr;

// The window's own signal, wired to sbTCUpClick and sbTCDownClick through the handler runner, as
// a release over the arrow emits it.
void BM_SpinClick_Signal(benchmark::State& state)
{
    ui::SpinButton* button = find::sbTC(window);
    for (auto _ : state) {
        emit button->upClick();
        emit button->downClick();
    }
    benchmark::DoNotOptimize(find::eNewRatio(window)->text());
}
BENCHMARK(BM_SpinClick_Signal);

// The same through mouse events on the arrows, as a user clicks.
void BM_SpinClick_Mouse(benchmark::State& state)
{
    ui::SpinButton* button = find::sbTC(window);
    const QPoint upper(button->width() / 2, button->height() / 4);
    const QPoint lower(button->width() / 2, button->height() * 3 / 4);
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, upper);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, lower);
    }
    benchmark::DoNotOptimize(find::eNewRatio(window)->text());
}
BENCHMARK(BM_SpinClick_Mouse);

// The click and the repaint of what it changed, as the next pass of the event loop draws it: the
// cost a user waits for, the background picture under the changed texts included.
void BM_SpinClick_Painted(benchmark::State& state)
{
    ui::SpinButton* button = find::sbTC(window);
    for (auto _ : state) {
        emit button->upClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        emit button->downClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}
BENCHMARK(BM_SpinClick_Painted);

// Six plain fields in a window of their own, shown like the main window.
std::array<QLineEdit*, 6> plainFields{};

// state.range(0) plain writes for each of the two clicks, each changing its field's text.
void BM_PlainSetText(benchmark::State& state)
{
    const int writes = int(state.range(0));
    const std::array<QString, 2> texts[] = {
        {QStringLiteral("33 1/16"), QStringLiteral("33  ")},
        {QStringLiteral("42.969"), QStringLiteral("43.050")},
        {QStringLiteral("33.063"), QStringLiteral("33.000")},
        {QStringLiteral("3.992"), QStringLiteral("4.000")},
        {QStringLiteral("4.000"), QStringLiteral("4.001")},
        {QStringLiteral("33.000"), QStringLiteral("33.001")},
    };
    for (auto _ : state) {
        for (int click = 0; click < 2; ++click) {
            for (int i = 0; i < writes; ++i)
                plainFields[i]->setText(texts[i][click]);
        }
    }
    benchmark::DoNotOptimize(plainFields[0]->text());
}
BENCHMARK(BM_PlainSetText)->Arg(6)->Arg(4);

// The console output, and each benchmark's time per iteration kept for the ratios (the median
// when repetitions are asked for).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                times[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }

    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::PrepareApplication(QLocale::c());
    ui::ProgramWindows windows = ui::CreateProgramWindows();
    window = windows.fGear.get();
    window->show();
    QWidget plain;
    auto* layout = new QVBoxLayout(&plain);
    for (QLineEdit*& field : plainFields) {
        field = new QLineEdit(&plain);
        layout->addWidget(field);
    }
    plain.show();
    if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowExposed(&plain))
        return 1;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto time = [&](const char* name) {
        const auto found = reporter.times.find(name);
        return found == reporter.times.end() ? 0.0 : found->second;
    };
    const double click = time("BM_SpinClick_Signal");
    for (const char* plain : {"BM_PlainSetText/6", "BM_PlainSetText/4"}) {
        if (click > 0 && time(plain) > 0)
            std::printf("spin click / %s: %.2fx (target 1.5x)\n", plain, click / time(plain));
    }
    return 0;
}
