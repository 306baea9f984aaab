/*
 * Gives the tire field its white look, reports text changes and selects on entry.
 */
#include "ui/TireEdit.h"

#include <QFocusEvent>

#include "ui/FieldEntry.h"
#include "ui/Palette.h"

namespace ui {

TireEdit::TireEdit(QWidget* parent) : ReadOnlyEdit(parent)
{
    MakeWhiteField(this);
    connect(this, &QLineEdit::textChanged, this, &TireEdit::changed);
}

void TireEdit::focusInEvent(QFocusEvent* event)
{
    // The base runs first, so the selection below comes last.
    ReadOnlyEdit::focusInEvent(event);
    ApplyEntrySelection(this, event->reason(), selectOnKeyboardEntry_);
}

}  // namespace ui
