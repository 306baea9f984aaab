#pragma once
// The one rule for selecting a field's text when it is entered: entering it with the keyboard (Tab,
// Backtab, a shortcut) or by the program moving the focus there selects the whole text when the
// field asks for that and clears the selection otherwise; entering it by a click, by a window
// becoming active or by a menu closing leaves the selection to the click. QLineEdit's own rule
// (select on Tab only, always) differs both ways.
#include <Qt>

class QLineEdit;

namespace ui {

bool IsKeyboardEntry(Qt::FocusReason reason);

// To be called from the field's focus-in, after QLineEdit's own.
void ApplyEntrySelection(QLineEdit* field, Qt::FocusReason reason, bool selectOnKeyboardEntry);

}  // namespace ui
