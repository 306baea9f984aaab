// The program's start-up sequence, from process start to the main window's first paint: the same
// steps as RunPitwise (display, regional settings, title, fGear, show), then the loop ends.
// bench/startup_bench.py runs it beside the real program and bare_window_probe.
#include <QApplication>

#include "bench/first_paint.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

int main(int argc, char* argv[])
{
    ui::PrepareDisplay();
    QApplication application(argc, argv);
    ui::PrepareApplication(QLocale::system());
    ui::ProgramWindows windows = ui::CreateProgramWindows();
    new QuitAfterFirstPaint(windows.fGear.get());
    windows.fGear->show();
    return application.exec();
}
