/*
 * Builds the application object first, then both windows on the stack, and runs the message loop
 * until it ends.
 */
#include "ui/Startup.h"

#include <QApplication>

#include "ui/About.h"
#include "ui/Events.h"
#include "ui/Gear.h"

namespace ui {

int RunPitwise(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SetApplicationTitle(QStringLiteral("Pitwise"));
    TfGear fGear;
    TAboutBox aboutBox;
    AboutBox = &aboutBox;
    fGear.show();
    return application.exec();
}

}  // namespace ui
