#pragma once
// The one reading of the modifier keys held at a key event, for the window's key preview and the
// fields' own key handlers alike.
//
// The modifiers held at a key event include the key itself: pressing Shift alone is a key-down
// with Shift held, releasing it a key-up without, whether the platform reported the state from
// before the key (as X11 does) or after it. For every other key the reported state stands.
//   Shift key-down reported with no modifiers  -> Shift
//   Shift key-up reported with Shift            -> none
//   Ctrl key-down reported with Shift           -> Shift | Ctrl
//   "A" key-down reported with Shift            -> Shift
#include <Qt>

class QKeyEvent;

namespace ui {

Qt::KeyboardModifiers HeldModifiers(const QKeyEvent& event);

// True when of Shift, Ctrl and Alt exactly the one given is held; the Meta key plays no part.
//   IsExactly(Shift, Qt::ShiftModifier)         -> true
//   IsExactly(Shift | Meta, Qt::ShiftModifier)  -> true
//   IsExactly(Shift | Ctrl, Qt::ShiftModifier)  -> false
bool IsExactly(Qt::KeyboardModifiers held, Qt::KeyboardModifier modifier);

}  // namespace ui
