#pragma once
// A one-line integer field with a pair of arrow buttons at its right end. Its value lives only in
// its text: reading the value parses the text (an unparsable text reads as the minimum, silently,
// and reading never clamps); writing the value writes the clamped value's text. The arrows and the
// Up and Down keys step by `increment`, stopping at the ends of the range, never wrapping.
//
// With the editor disabled the text changes only by stepping: typed characters, Backspace and
// Delete are refused with a beep, and paste and cut do nothing. With it enabled the field accepts
// typed digits, "+", "-", the decimal mark and control characters other than Enter; any other
// typed character is refused whole, a surrogate pair as one. Pasted text is taken as it stands.
// At most `maxLength` characters as the user sees them fit, a surrogate pair counting as one and
// never split: a longer paste keeps its first characters. When the focus leaves the field, by Tab,
// a click or the page it is on going, its exit runs and a parseable value is clamped into the
// range, whether or not the window was active.
//
// To assistive technology it is a spin box with its value, range and step (SpinEditAccessible);
// every change of its text raises the value change event.
//
// Key order, as the pages rely on it: the window's key preview first (an application event
// filter), then for Up and Down the step, then keyDown; for other keys keyDown comes before the
// field acts on the key.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#include "calc/NumberText.h"

class QLineEdit;

class QInputMethodEvent;

namespace ui {

class SpinButton;
class SpinEditor;

class SpinEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int increment READ increment WRITE setIncrement)
    Q_PROPERTY(bool editorEnabled READ editorEnabled WRITE setEditorEnabled)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool selectOnKeyboardEntry READ selectOnKeyboardEntry WRITE setSelectOnKeyboardEntry)

public:
    explicit SpinEdit(QWidget* parent = nullptr);
    ~SpinEdit() override;

    // ParseInteger of the text; minValue when the text does not parse. Never clamps.
    int value() const;
    // Writes FormatInteger of v clamped to minValue..maxValue.
    void setValue(int v);

    QString text() const;
    // Raises changed() within the call when the text differs, then rethrows an error that a change
    // handler raised (RethrowHeldError), so that it reaches the handler that wrote.
    void setText(const QString& text);

    int minValue() const { return minValue_; }
    void setMinValue(int minValue) { minValue_ = minValue; }
    int maxValue() const { return maxValue_; }
    void setMaxValue(int maxValue) { maxValue_ = maxValue; }
    void setRange(int minValue, int maxValue);

    int increment() const { return increment_; }
    void setIncrement(int increment) { increment_ = increment; }

    bool editorEnabled() const { return editorEnabled_; }
    void setEditorEnabled(bool enabled);

    // The most characters the user can type or paste, a surrogate pair counting as one; 0 means
    // no limit. The limit also cuts a longer text written by the program, which the ranges in use
    // never produce.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);

    // The decimal mark the editor lets the user type besides digits and signs (start-up's, read
    // from the regional settings); "." unless set.
    char decimalMark() const { return decimalMark_; }
    void setDecimalMark(char mark) { decimalMark_ = mark; }

    // Select the whole text when the field is entered with the keyboard or by the program moving
    // the focus there; entering it by a click never selects.
    bool selectOnKeyboardEntry() const { return selectOnKeyboardEntry_; }
    void setSelectOnKeyboardEntry(bool select) { selectOnKeyboardEntry_ = select; }

    void stepUp();
    void stepDown();

    QLineEdit* editor() const;

    QSize sizeHint() const override;

signals:
    // The text changed, by the user or the program, within the write.
    void changed();
    // The field's own key handlers: after the window's key preview and, for Up and Down, after
    // the step. Auto-repeated key releases are not reported; a held key only repeats keyDown.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);
    // The focus left the field. Emitted before the field clamps a value outside the range (only
    // with the editor enabled; a text that does not parse is left as it is).
    void exited();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SpinEditor;
    friend class CharacterLimit;
    // The editor's key and focus events, routed here; true when the event is dealt with.
    bool editorKeyPress(QKeyEvent* event);
    void editorKeyRelease(QKeyEvent* event);
    void editorFocusIn(Qt::FocusReason reason);
    void editorFocusOut(Qt::FocusReason reason);
    bool acceptsInputMethodText(const QInputMethodEvent* event) const;
    // The focus moved inside the window while the field still counted as entered: a click into
    // an inactive window moves it without a focus-out, and the field is left all the same.
    void applicationFocusChanged(QWidget* now);
    // The window's focus child changed. In a window that is not active (a message box has just
    // closed and no window manager handed the activation back) Tab, a click or a page switch
    // moves it without any focus event, yet the keys reach whatever it names.
    void windowFocusChildChanged();
    void watchWindowFocus();
    void editorTextChanged(const QString& text);
    // Runs the exit and the clamp once per entry.
    void leave();
    void stepBy(int direction);
    void layoutButtons();

    SpinEditor* editor_ = nullptr;
    SpinButton* buttons_ = nullptr;
    int minValue_ = 0;
    int maxValue_ = 100;
    int increment_ = 1;
    bool editorEnabled_ = true;
    int maxLength_ = 0;
    char decimalMark_ = calc::kDefaultDecimalMark;
    bool selectOnKeyboardEntry_ = true;
    // Between entering the field and running its exit; a switch to another window keeps it.
    bool entered_ = false;
    // The text changed() last reported: a paste cut back to the limit can leave the text as it
    // was, and that is no change.
    QString reportedText_;
    QPointer<QWindow> watchedWindow_;
    QMetaObject::Connection windowFocusConnection_;
    QMetaObject::Connection applicationFocusConnection_;
};

}  // namespace ui
