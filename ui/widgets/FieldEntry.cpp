/*
 * Sorts focus reasons into keyboard or program entry and the rest, and sets a field's selection
 * only for the former.
 */
#include "ui/widgets/FieldEntry.h"

#include <QLineEdit>

namespace ui {

bool IsKeyboardEntry(Qt::FocusReason reason)
{
    // OtherFocusReason is what a plain setFocus() call gives.
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
           || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

void ApplyEntrySelection(QLineEdit* field, Qt::FocusReason reason, bool selectOnKeyboardEntry)
{
    if (!IsKeyboardEntry(reason))
        return;
    if (selectOnKeyboardEntry)
        field->selectAll();
    else
        field->deselect();
}

}  // namespace ui
