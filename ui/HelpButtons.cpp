/*
 * Opens the help text from one button and, from the other, the About box, if one exists.
 */
#include "ui/About.h"
#include "ui/Gear.h"
#include "ui/HelpViewer.h"

namespace ui {

void TfGear::SpeedButton2Click()
{
    SetHelpFile(QStringLiteral("pitwse.hlp"));
    ShowHelp(this, HelpFile(), 0);
}

void TfGear::spHelpClick()
{
    if (!AboutBox)
        return;
    AboutBox->show();
    AboutBox->raise();
    AboutBox->activateWindow();
}

}  // namespace ui
