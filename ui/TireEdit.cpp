#include "ui/TireEdit.h"

#include <QFocusEvent>

namespace ui {

TireEdit::TireEdit(QWidget* parent) : ReadOnlyEdit(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    connect(this, &QLineEdit::textChanged, this, &TireEdit::changed);
}

void TireEdit::focusInEvent(QFocusEvent* event)
{
    ReadOnlyEdit::focusInEvent(event);
    // Entering a field other than by a click selects its text when asked to; QLineEdit's own rule
    // (select on Tab only, always) differs both ways.
    const Qt::FocusReason reason = event->reason();
    const bool entered = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                         || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
    if (!entered)
        return;
    if (selectOnKeyboardEntry_)
        selectAll();
    else
        deselect();
}

}  // namespace ui
