/*
 * Turns a read-only line edit into a field that reports text changes and Up or Down presses as
 * signals, leaving other keys to its base class.
 */
#include "ui/widgets/TireEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "ui/design/Palette.h"
#include "ui/widgets/FieldEntry.h"

namespace ui {

TireEdit::TireEdit(QWidget* parent) : ReadOnlyEdit(parent)
{
    MakeWhiteField(this);
    // textChanged, unlike textEdited, also fires when code sets the text.
    connect(this, &QLineEdit::textChanged, this, &TireEdit::changed);
}

void TireEdit::focusInEvent(QFocusEvent* event)
{
    ReadOnlyEdit::focusInEvent(event);
    ApplyEntrySelection(this, event->reason(), selectOnKeyboardEntry_);
}

void TireEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        event->accept();
        emit upKeyPressed();
        return;
    case Qt::Key_Down:
        event->accept();
        emit downKeyPressed();
        return;
    default: ReadOnlyEdit::keyPressEvent(event);
    }
}

}  // namespace ui
