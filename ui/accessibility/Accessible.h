#pragma once
// What a screen reader says for a control: its name, the text of the label beside it, and its
// description, the control's hint where it has one. A spin edit is met through its parts, so they
// are named too: its text, which takes the keyboard focus, carries the name and the description,
// and its arrow pair is "<name> step".
//
// InstallAccessibility puts the program's own accessible interfaces in place of Qt's for the
// controls Qt cannot describe: the chart grid as a table (GridAccessible), spin edits as spin
// boxes and arrow pairs with their actions (SpinEditAccessible), and the fields and labels that
// only the program writes as read-only texts (AccessibleText). Start-up calls it before any
// window exists, as Qt keeps the first interface it makes for a control; so does every test that
// reads them.
#include <QString>

class QWidget;

namespace ui {

void SetAccessibleText(QWidget* control, const QString& name, const QString& description = {});

// Safe to call any number of times.
void InstallAccessibility();

}  // namespace ui
