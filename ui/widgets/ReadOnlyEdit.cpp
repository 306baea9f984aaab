/*
 * Turns input methods away by attribute, by query and by ignoring their events.
 */
#include "ui/widgets/ReadOnlyEdit.h"

#include <QInputMethodEvent>

namespace ui {

ReadOnlyEdit::ReadOnlyEdit(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Runs on every change of text, since setting one leaves the cursor at its end.
    connect(this, &QLineEdit::textChanged, this, [this] { setCursorPosition(0); });
}

QVariant ReadOnlyEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void ReadOnlyEdit::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

}  // namespace ui
