// The program's own start-up, from process start to the main window's first paint: the same
// sequence as RunPitwise (regional settings, title, fGear, the About box, show), then the loop
// ends. bench/startup_bench.py runs it beside bare_window_probe.
#include <QApplication>

#include "bench/first_paint.h"
#include "ui/Gear.h"
#include "ui/Startup.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ui::PrepareApplication(QLocale::system());
    ui::ProgramWindows windows = ui::CreateProgramWindows();
    new QuitAfterFirstPaint(windows.fGear.get());
    windows.fGear->show();
    return application.exec();
}
