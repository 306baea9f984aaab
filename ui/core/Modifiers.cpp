#include "ui/core/Modifiers.h"

#include <QKeyEvent>

namespace ui {

Qt::KeyboardModifiers HeldModifiers(const QKeyEvent& event)
{
    // QKeyEvent::modifiers() already tries to give the state after a modifier key by flipping that
    // key's bit, which turns out wrong when the platform reported the state after the key in the
    // first place; the key itself decides.
    Qt::KeyboardModifier own = Qt::NoModifier;
    switch (event.key()) {
    case Qt::Key_Shift: own = Qt::ShiftModifier; break;
    case Qt::Key_Control: own = Qt::ControlModifier; break;
    case Qt::Key_Alt: own = Qt::AltModifier; break;
    case Qt::Key_Meta: own = Qt::MetaModifier; break;
    default: return event.modifiers();
    }
    Qt::KeyboardModifiers held = event.modifiers();
    held.setFlag(own, event.type() == QEvent::KeyPress);
    return held;
}

bool IsExactly(Qt::KeyboardModifiers held, Qt::KeyboardModifier modifier)
{
    constexpr Qt::KeyboardModifiers kShiftCtrlAlt =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return (held & kShiftCtrlAlt) == modifier;
}

}  // namespace ui
