/*
 * Names and titles the dialog and defines its global pointer, initially null.
 */
#include "ui/About.h"

namespace ui {

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Cogline"));
}

}  // namespace ui
