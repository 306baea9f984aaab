#pragma once
// Input as a user at a keyboard and mouse makes it, for tests that drive the real window.
//
// Key events go out one at a time, each with the modifiers the platform reports for it: those held
// before the key, as X11 gives them (the window and the fields add a modifier key's own bit).
// QTest's own key functions press the modifier keys again before every key, which a user holding
// Shift down never does, so a sequence such as Ctrl down, V, Ctrl up is built here from single
// events.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QtTest>

#include <vector>

#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"

namespace userinput {

inline Qt::KeyboardModifier modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    default: return Qt::NoModifier;
    }
}

// The text a US keyboard gives for a key with these modifiers held: letters follow Shift, Ctrl
// turns a letter into its control character, and the keys without a character give none.
inline QString keyText(int key, Qt::KeyboardModifiers held)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const char letter = char('a' + (key - Qt::Key_A));
        if (held & Qt::ControlModifier)
            return QString(QChar(char16_t(letter - 'a' + 1)));
        return QString(QChar((held & Qt::ShiftModifier) ? letter - 'a' + 'A' : letter));
    }
    if ((key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde))
        return QString(QChar(char16_t(key)));
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Delete: return QStringLiteral("\x7f");
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QStringLiteral("\t");
    default: return QString();
    }
}

// The key Shift turns a digit key into on a US keyboard ("1" becomes "!"), or the key itself.
inline int shiftedDigitKey(int key)
{
    static constexpr int shifted[] = {Qt::Key_ParenRight,  Qt::Key_Exclam,    Qt::Key_At,
                                      Qt::Key_NumberSign,  Qt::Key_Dollar,    Qt::Key_Percent,
                                      Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,
                                      Qt::Key_ParenLeft};
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return shifted[key - Qt::Key_0];
    return key;
}

// Exactly one key event to target, as the platform delivers it: reported is the modifiers held
// before the key, text what the key types, and autoRepeat marks the repeats of a held key (under
// X11 both the press and the release of each repeat pair), which QTest's key functions cannot make.
inline void sendKey(QWidget* target, QEvent::Type type, int key,
                    Qt::KeyboardModifiers reported = {}, const QString& text = QString(),
                    bool autoRepeat = false)
{
    QKeyEvent event(type, key, reported, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

// One key event of a sequence, with the modifiers the platform reports for it (those held before
// the key, as X11 gives them); a held key repeats its key-down.
struct KeyStroke {
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers reported;
    bool autoRepeat = false;
};
using KeyStrokes = std::vector<KeyStroke>;

inline KeyStroke down(int key, Qt::KeyboardModifiers reported = {})
{
    return {QEvent::KeyPress, key, reported};
}
inline KeyStroke repeat(int key, Qt::KeyboardModifiers reported = {})
{
    return {QEvent::KeyPress, key, reported, true};
}
inline KeyStroke up(int key, Qt::KeyboardModifiers reported = {})
{
    return {QEvent::KeyRelease, key, reported};
}

inline void sendStroke(QWidget* target, const KeyStroke& stroke)
{
    sendKey(target, stroke.type, stroke.key, stroke.reported, QString(), stroke.autoRepeat);
}

// A press and release of key with the modifiers in reported held throughout.
inline void tapKey(QWidget* target, int key, Qt::KeyboardModifiers reported = {})
{
    const QString text = keyText(key, reported);
    sendKey(target, QEvent::KeyPress, key, reported, text);
    sendKey(target, QEvent::KeyRelease, key, reported, text);
}

// A character typed on its own, whatever its key: the key code Qt gives a character key is its
// upper case, and a character beyond any key (a surrogate pair) comes without one.
inline void typeCharacter(QWidget* target, const QString& character)
{
    int key = Qt::Key_unknown;
    if (character.size() == 1)
        key = character.at(0).toUpper().unicode();
    sendKey(target, QEvent::KeyPress, key, Qt::NoModifier, character);
    sendKey(target, QEvent::KeyRelease, key, Qt::NoModifier, character);
}

inline void typeText(QWidget* target, const QString& text)
{
    for (const QChar c : text)
        typeCharacter(target, QString(c));
}

// Ctrl held for one key: Ctrl down, the key, Ctrl up.
inline void ctrlKey(QWidget* target, int key)
{
    sendKey(target, QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, QString());
    tapKey(target, key, Qt::ControlModifier);
    sendKey(target, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, QString());
}

// Puts text on the clipboard and pastes it with Ctrl+V into target.
inline void paste(QWidget* target, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    ctrlKey(target, Qt::Key_V);
}

// A text committed by an input method, as a compose key or an on-screen keyboard sends it.
inline void commitText(QWidget* target, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(target, &event);
}

// Where a user clicks an arrow of an arrow pair: the middle of its upper or lower half, a quarter
// of the height in from the top or the bottom edge. The pair splits at height / 2, the lower half
// taking the odd row; for any height of 2 or more both points lie inside their own half (28 high:
// rows 7 and 20 of halves 0-13 and 14-27; 19 high: rows 4 and 14 of 0-8 and 9-18).
inline QPoint arrowPoint(const QWidget* arrows, bool up)
{
    const int quarter = arrows->height() / 4;
    return {arrows->width() / 2, up ? quarter : arrows->height() - 1 - quarter};
}

// The arrow pair of a spin edit, found where a user clicks for it: by hit-testing the field's
// right end. Null when something else lies there.
inline ui::SpinButton* arrowsOf(const ui::SpinEdit* field)
{
    return qobject_cast<ui::SpinButton*>(field->childAt(field->width() - 5, field->height() / 2));
}

// A left click on the up or the down arrow of a pair, with the modifiers the mouse event reports.
inline void clickArrow(ui::SpinButton* arrows, bool up, Qt::KeyboardModifiers modifiers = {})
{
    QVERIFY(arrows != nullptr);
    QTest::mouseClick(arrows, Qt::LeftButton, modifiers, arrowPoint(arrows, up));
}

// The keys that would change a field's text if it let them, each a row of a test table: a typed
// digit and letter, Backspace and Delete, paste and cut in both their key forms, deleting a word
// with Ctrl+Backspace, and Enter. QTest presses and releases the modifier keys around each.
struct EditingKey {
    const char* name;
    QTestEventList events;
};

inline std::vector<EditingKey> editingKeys()
{
    const auto click = [](auto key, Qt::KeyboardModifiers modifiers = {}) {
        QTestEventList events;
        events.addKeyClick(key, modifiers);
        return events;
    };
    return {
        {"digit 5", click('5')},
        {"letter a", click('a')},
        {"Backspace", click(Qt::Key_Backspace)},
        {"Delete", click(Qt::Key_Delete)},
        {"Ctrl+V", click(Qt::Key_V, Qt::ControlModifier)},
        {"Shift+Insert", click(Qt::Key_Insert, Qt::ShiftModifier)},
        {"Ctrl+X", click(Qt::Key_X, Qt::ControlModifier)},
        {"Shift+Delete", click(Qt::Key_Delete, Qt::ShiftModifier)},
        {"Ctrl+Backspace", click(Qt::Key_Backspace, Qt::ControlModifier)},
        {"Enter", click(Qt::Key_Return)},
    };
}

// A click on the text of a spin edit, near its left end, which enters it without selecting.
inline void clickText(ui::SpinEdit* field)
{
    QLineEdit* editor = field->editor();
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(4, editor->height() / 2));
}

}  // namespace userinput
