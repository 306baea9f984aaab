#pragma once
// What a screen reader says for a control: its name, the text of the label beside it, and its
// description, the control's hint where it has one. A spin edit is met through its parts, so they
// are named too: its text, which takes the keyboard focus, carries the name and the description,
// and its arrow pair is "<name> step".
#include <QString>

class QWidget;

namespace ui {

void SetAccessibleText(QWidget* control, const QString& name, const QString& description = {});

}  // namespace ui
