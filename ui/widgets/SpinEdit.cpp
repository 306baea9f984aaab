#include "ui/widgets/SpinEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QValidator>

#include <algorithm>
#include <cstdint>

#include "calc/NumberText.h"
#include "ui/core/Handlers.h"
#include "ui/core/Modifiers.h"
#include "ui/design/Palette.h"
#include "ui/widgets/FieldEntry.h"
#include "ui/widgets/SpinButton.h"

namespace ui {

// The text part of a spin edit. It hands its key and focus events to the spin edit, which
// decides what the field does with them; it has no behaviour of its own beyond QLineEdit's.
class SpinEditor : public QLineEdit {
public:
    explicit SpinEditor(SpinEdit* owner) : QLineEdit(owner), owner_(owner) {}

    SpinEdit* owner_ = nullptr;

protected:
    bool event(QEvent* event) override
    {
        // Tab and Backtab never reach keyPressEvent (QWidget::event moves the focus first), yet the
        // field's key-down handler sees them like any other key.
        if (owner_ != nullptr && event->type() == QEvent::KeyPress
            && owner_->editorKeyPress(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        if (owner_ != nullptr && event->type() == QEvent::KeyRelease)
            owner_->editorKeyRelease(static_cast<QKeyEvent*>(event));
        return QLineEdit::event(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        if (owner_ != nullptr)
            owner_->editorFocusIn(event->reason());
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        if (owner_ != nullptr)
            owner_->editorFocusOut(event->reason());
    }

    // An input method's text obeys the same rules as typed keys; a read-only editor takes none
    // (Qt's read-only line edit would still insert it).
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        if (owner_ != nullptr && !owner_->acceptsInputMethodText(event)) {
            event->ignore();
            return;
        }
        QLineEdit::inputMethodEvent(event);
    }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        if (query == Qt::ImEnabled && isReadOnly())
            return false;
        return QLineEdit::inputMethodQuery(query);
    }
};

namespace {

// The arrow pair is 15 pixels wide on a field 29 pixels high at design.
constexpr double kButtonWidthPerHeight = 15.0 / 29.0;
constexpr int kNoLimit = 32767;
// A character beyond the first plane takes two UTF-16 units.
constexpr int kMostUnitsPerCharacter = 2;

bool startsPair(const QString& text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
}

qsizetype characterCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i += startsPair(text, i) ? 2 : 1)
        ++count;
    return count;
}

// The first count characters of text, a surrogate pair taken whole.
QString firstCharacters(const QString& text, qsizetype count)
{
    qsizetype i = 0;
    for (; i < text.size() && count > 0; --count)
        i += startsPair(text, i) ? 2 : 1;
    return text.left(i);
}

// A key that QLineEdit would insert as text: anything but a control character (those are
// editing keys such as Backspace, Delete or Ctrl+V), and not a Ctrl shortcut. A character beyond
// the first plane arrives as a pair of surrogates, neither of them printable on its own, so the
// test is on control characters rather than on printable ones.
bool isTypedCharacter(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const char16_t first = text.at(0).unicode();
    if (first < 0x20 || (first >= 0x7f && first < 0xa0))
        return false;
    const Qt::KeyboardModifiers modifiers =
        event->modifiers()
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return modifiers != Qt::ControlModifier
           && modifiers != (Qt::ControlModifier | Qt::ShiftModifier);
}

bool isAcceptedCharacter(QChar c, char decimalMark)
{
    if (c.unicode() < 32)
        return c != QLatin1Char('\r') && c != QLatin1Char('\n');
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return true;
    return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char(decimalMark);
}

}  // namespace

// The field's character limit, counted as the user sees the characters. Qt's own limit counts
// UTF-16 units and cuts a pasted character beyond the first plane in half; the editor's limit is
// set wide enough for every character to arrive whole, and this cuts what an edit put in back to
// the characters that fit. The edit ends at the cursor and what follows it is what followed the
// edit before, so the characters cut are the last ones put in.
class CharacterLimit : public QValidator {
public:
    explicit CharacterLimit(SpinEdit* owner) : QValidator(owner), owner_(owner) {}

    State validate(QString& text, int& pos) const override
    {
        const int limit = owner_->maxLength_;
        if (limit <= 0 || characterCount(text) <= limit)
            return Acceptable;
        const QString after = text.mid(pos);
        const QString before =
            firstCharacters(text.left(pos), std::max<qsizetype>(0, limit - characterCount(after)));
        text = before + after;
        pos = int(before.size());
        return Acceptable;
    }

private:
    SpinEdit* owner_;
};

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent),
      editor_(new SpinEditor(this)),
      buttons_(new SpinButton(this))
{
    editor_->setObjectName(QStringLiteral("editor"));
    buttons_->setObjectName(QStringLiteral("buttons"));
    MakeWhiteField(editor_);
    editor_->setMaxLength(kNoLimit);
    editor_->setValidator(new CharacterLimit(this));
    editor_->setText(QStringLiteral("0"));
    reportedText_ = editor_->text();
    setFocusProxy(editor_);
    setFocusPolicy(editor_->focusPolicy());

    connect(editor_, &QLineEdit::textChanged, this, &SpinEdit::editorTextChanged);
    applicationFocusConnection_ =
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { applicationFocusChanged(now); });
    ConnectHandler(buttons_, &SpinButton::upClick, this, &SpinEdit::stepUp);
    ConnectHandler(buttons_, &SpinButton::downClick, this, &SpinEdit::stepDown);
    buttons_->installEventFilter(this);
    layoutButtons();
}

SpinEdit::~SpinEdit()
{
    // The editor outlives this part of the object; its last focus events and the focus changes
    // of its going must not come back here.
    editor_->owner_ = nullptr;
    disconnect(windowFocusConnection_);
    disconnect(applicationFocusConnection_);
}

void SpinEdit::editorTextChanged(const QString& text)
{
    if (text == reportedText_)
        return;
    reportedText_ = text;
    // Before the change handlers, so that a reader hears the new value ahead of the results it
    // recalculates.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, value());
        QAccessible::updateAccessibility(&event);
    }
    emit changed();
}

int SpinEdit::value() const
{
    try {
        return calc::ParseInteger(editor_->text().toStdString());
    } catch (const calc::ConversionError&) {
        return minValue_;
    }
}

void SpinEdit::setValue(int v)
{
    // Clamped by hand: a range set with its ends reversed must not be undefined behaviour.
    const int clamped = std::max(minValue_, std::min(v, maxValue_));
    setText(QString::fromStdString(calc::FormatInteger(clamped)));
}

QString SpinEdit::text() const { return editor_->text(); }

void SpinEdit::setText(const QString& text)
{
    editor_->setText(maxLength_ > 0 ? firstCharacters(text, maxLength_) : text);
    RethrowHeldError();
}

void SpinEdit::setRange(int minValue, int maxValue)
{
    minValue_ = minValue;
    maxValue_ = maxValue;
}

void SpinEdit::setEditorEnabled(bool enabled)
{
    editorEnabled_ = enabled;
    // Read-only keeps every other way of editing out too: drops, input methods, the selection
    // paste of the middle button, the context menu's Paste and Cut.
    editor_->setReadOnly(!enabled);
    // The text is read-only or editable to assistive technology too. Qt keeps the interface it
    // made first for an object, even one made while the editor was being built, and the kind of
    // interface the accessibility factory gives follows this setting: the next query makes it anew.
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(editor_))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

void SpinEdit::setMaxLength(int length)
{
    maxLength_ = std::max(0, length);
    editor_->setMaxLength(maxLength_ > 0 ? std::min(maxLength_ * kMostUnitsPerCharacter, kNoLimit)
                                         : kNoLimit);
}

void SpinEdit::stepUp() { stepBy(+1); }
void SpinEdit::stepDown() { stepBy(-1); }

void SpinEdit::stepBy(int direction)
{
    // Summed wide so that a step past the ends of the integer range clamps instead of wrapping.
    const std::int64_t next = std::int64_t{value()} + std::int64_t{direction} * increment_;
    const std::int64_t clamped =
        std::max<std::int64_t>(minValue_, std::min<std::int64_t>(next, maxValue_));
    setValue(static_cast<int>(clamped));
}

QLineEdit* SpinEdit::editor() const { return editor_; }

QSize SpinEdit::sizeHint() const
{
    const QSize hint = editor_->sizeHint();
    return {hint.height() * 2, hint.height()};
}

void SpinEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}

void SpinEdit::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    watchWindowFocus();
}

void SpinEdit::watchWindowFocus()
{
    // The window the field is shown in has its platform window by now; a field moved into another
    // window follows it the next time it is shown or entered.
    QWindow* handle = window()->windowHandle();
    if (handle == watchedWindow_)
        return;
    disconnect(windowFocusConnection_);
    watchedWindow_ = handle;
    if (handle != nullptr)
        windowFocusConnection_ = connect(handle, &QWindow::focusObjectChanged, this,
                                         [this] { windowFocusChildChanged(); });
}

void SpinEdit::layoutButtons()
{
    editor_->setGeometry(rect());
    const int frame = editor_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, editor_);
    const int buttonWidth = std::max(9, qRound(height() * kButtonWidthPerHeight));
    buttons_->setGeometry(width() - frame - buttonWidth, frame, buttonWidth,
                          std::max(0, height() - 2 * frame));
    editor_->setTextMargins(0, 0, buttonWidth, 0);
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Pressing an arrow brings the focus to the field, so that its key handlers see the modifier
    // keys pressed next.
    if (watched == buttons_ && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !editor_->hasFocus()
        && (editor_->focusPolicy() & Qt::TabFocus) && editor_->isEnabled())
        editor_->setFocus(Qt::OtherFocusReason);
    return QWidget::eventFilter(watched, event);
}

bool SpinEdit::editorKeyPress(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = HeldModifiers(*event);

    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // One handler run: if the step's change handler fails, the key-down handler is skipped.
        RunHandler([&] {
            stepBy(key == Qt::Key_Up ? +1 : -1);
            emit keyDown(key, modifiers);
        });
        return true;
    }

    bool handled = false;
    RunHandler([&] {
        emit keyDown(key, modifiers);
        handled = true;
    });
    if (!handled)
        return true;

    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        QApplication::beep();
        return true;
    }
    if (!editorEnabled_) {
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete || isTypedCharacter(event)) {
            QApplication::beep();
            return true;
        }
        // The editor is read-only, so whatever else the key does (copy, moving the cursor) leaves
        // the text alone, and paste and cut do nothing.
        return false;
    }
    if (isTypedCharacter(event)) {
        const QString text = event->text();
        if (!std::all_of(text.begin(), text.end(),
                         [this](QChar c) { return isAcceptedCharacter(c, decimalMark_); })) {
            QApplication::beep();
            return true;
        }
    }
    return false;
}

void SpinEdit::editorKeyRelease(QKeyEvent* event)
{
    // A held key repeats only its key-down, as the field's users expect: the X11 key repeat sends
    // release and press pairs, and the release of such a pair is not a key going up.
    if (event->isAutoRepeat())
        return;
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = HeldModifiers(*event);
    RunHandler([&] { emit keyUp(key, modifiers); });
}

void SpinEdit::editorFocusIn(Qt::FocusReason reason)
{
    entered_ = true;
    watchWindowFocus();
    ApplyEntrySelection(editor_, reason, selectOnKeyboardEntry_);
}

void SpinEdit::editorFocusOut(Qt::FocusReason reason)
{
    // Switching to another window or opening a menu does not leave the field.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    leave();
}

void SpinEdit::applicationFocusChanged(QWidget* now)
{
    if (entered_ && now != nullptr && now != editor_ && now->window() == window())
        leave();
}

void SpinEdit::windowFocusChildChanged()
{
    // While the editor has the application's focus, Qt tells it of every move with a focus event,
    // which comes right after this.
    if (editor_->hasFocus())
        return;
    const bool focusChild = window()->focusWidget() == editor_;
    if (focusChild)
        entered_ = true;
    else if (entered_)
        leave();
}

bool SpinEdit::acceptsInputMethodText(const QInputMethodEvent* event) const
{
    if (!editorEnabled_)
        return false;
    // Committed text is inserted as it stands, so a control character in it would be a character
    // of the field rather than an editing key: only the characters a number is typed with pass.
    const QString commit = event->commitString();
    const auto isNumberCharacter = [this](QChar c) {
        return c.unicode() >= 32 && isAcceptedCharacter(c, decimalMark_);
    };
    if (!std::all_of(commit.begin(), commit.end(), isNumberCharacter)) {
        QApplication::beep();
        return false;
    }
    return true;
}

void SpinEdit::leave()
{
    if (!entered_)
        return;
    entered_ = false;
    RunHandler([this] {
        emit exited();
        if (!editorEnabled_)
            return;
        int typed = 0;
        try {
            typed = calc::ParseInteger(editor_->text().toStdString());
        } catch (const calc::ConversionError&) {
            return;  // left as typed; it reads as the minimum
        }
        if (typed < minValue_ || typed > maxValue_)
            setValue(typed);
    });
}

}  // namespace ui
