// A long run of random user actions on the real main window, created as start-up creates it:
// clicks on every toolbar button, clicks and holds on every arrow, key presses under every mix of
// Shift, Ctrl and Alt, typing and pasting odd texts into the corner fields, page switches, the Help
// viewer and the About box opened and closed again. Beside the window runs a model of its inputs
// (Expected, below) that works out from each action alone, by the design's rules, what every input
// field holds afterwards, with the step sizes, the Shift flag, the page, the focus and the error
// boxes the action must bring up. After every action:
//
//   - every input field, tire index, step size, the Shift flag, the page shown and the control with
//     the focus are what the model gives, and exactly the boxes it gives came up;
//   - every result field shows what the calculations give for the inputs as the program reads
//     them from its controls (the texts are worked out here by the calculations themselves: this
//     checks the pages' wiring, while the calculations' own tests check the arithmetic by hand);
//     while the last weight recalculation ended in its division by zero, the total shows "0" and
//     the four percentages what they showed before;
//   - each tire field's whole part is 10 to 99 and its fraction the one its index names;
//   - every spin edit reads a value in its range, except a corner field that has the focus, where
//     a typed value stays as typed until the field is left;
//   - the Chart button leaves the grid on the cell the search gives for the new ratio;
//   - every message box that came up carried one of the program's own messages, and none is left.
//
// The run is seeded: PITWISE_STORM_SEED picks another seed, PITWISE_STORM_ACTIONS the number of
// actions. Holding an arrow depends on timers, so the same seed repeats the same choices but not
// always the same number of repeats. The counts are printed at the end.
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "calc/Chart.h"
#include "calc/FloatError.h"
#include "calc/GearRatio.h"
#include "calc/NumberText.h"
#include "calc/Weight.h"
#include "tests/support/Controls.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "tests/support/UserInput.h"
#include "tests/support/WeightTexts.h"
#include "ui/help/HelpViewer.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/StringGrid.h"
#include "ui/widgets/TireEdit.h"
#include "ui/window/About.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

using ui::SpinEdit;
using ui::TfGear;

namespace {

constexpr std::uint32_t kDefaultSeed = 20240611;
constexpr int kDefaultActions = 10000;
constexpr int kFailuresReported = 20;
constexpr int kActionsRemembered = 12;

// The fraction text of each sixteenths index; 0 and 16 are no fraction.
const char* const kFractions[17] = {" ",   "1/16",  "1/8", "3/16",  "1/4", "5/16",
                                    "3/8", "7/16",  "1/2", "9/16",  "5/8", "11/16",
                                    "3/4", "13/16", "7/8", "15/16", " "};

std::uint32_t environmentNumber(const char* name, std::uint32_t fallback)
{
    bool ok = false;
    const std::uint32_t value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

struct Percentages {
    QString front, rear, cross, left;
    friend bool operator==(const Percentages&, const Percentages&) = default;
};

QString describe(const Percentages& p)
{
    return QStringLiteral("front %1, rear %2, cross %3, left %4")
        .arg(p.front, p.rear, p.cross, p.left);
}

QString describe(Qt::KeyboardModifiers modifiers)
{
    QStringList names;
    if (modifiers & Qt::ShiftModifier)
        names << QStringLiteral("Shift");
    if (modifiers & Qt::ControlModifier)
        names << QStringLiteral("Ctrl");
    if (modifiers & Qt::AltModifier)
        names << QStringLiteral("Alt");
    return names.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(names.join(QLatin1Char('+')));
}

// A text for the log: control characters and everything beyond ASCII as escapes, long texts cut.
QString printable(const QString& text)
{
    QString shown;
    for (const QChar c : text.left(24)) {
        if (c.unicode() >= 32 && c.unicode() < 127)
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
    }
    if (text.size() > 24)
        shown += QStringLiteral("...(%1 characters)").arg(text.size());
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// The offscreen platform says on every new window that it cannot raise it or pass on its size
// hints, and the fonts say which scripts they lack; thousands of such lines would bury the counts.
QtMessageHandler platformMessages = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))
        || message.contains(QLatin1String("OpenType support missing")))
        return;
    if (platformMessages)
        platformMessages(type, context, message);
}

bool isProgramMessage(const QString& text)
{
    static const QRegularExpression conversion(
        QStringLiteral("^'.*' is not a valid (integer|floating point) value\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    return text == QLatin1String("Floating point division by zero.")
           || text == QLatin1String("Invalid floating point operation.")
           || text == QLatin1String("The help file pitwse.hlp could not be found.")
           || conversion.match(text).hasMatch();
}

// The inputs as the design says the storm's actions leave them, worked out from the actions
// alone: the texts of the seven spin edits, both tire fields with their sixteenths index, the step
// sizes the key handlers set, the Shift flag, the page shown, the control of the main window that
// has the focus, and the error boxes that must come up. The rules are the design's: a spin edit
// steps its value as read (an unparsable text reads as its minimum) by its step and stops at the
// ends; the step is 10 in a corner field after a key-down in it with exactly Shift held, 1000 or
// 100 in seRPM with exactly Shift or Alt, back to 1 or 10 on any key release in it; a tire steps
// a sixteenth, or an inch while the Shift flag is set; a corner field takes typed digits, "+",
// "-" and the decimal mark and pasted text as it stands, at most three characters, a surrogate
// pair counting as one; leaving it lifts a value of 1 or less to 1 and clamps one above 999; the
// toolbar and F2 to F4 switch pages, the focus going to the new page's first tab stop; a weight
// change with a total of 0 brings up the division-by-zero box and a Help click without the file
// the box that says so.
//
// What the design leaves to the platform is read from the window, just before the event that
// needs it: where the caret and the selection of a corner field are (a click puts them under the
// pointer, the arrow keys move them), what the clipboard holds, how many times a held arrow
// repeated (a matter of timers), where Tab goes from a control that is no tab stop (the window's
// focus chain) and which text the text field's own undo brings back, which must be one the field
// has held since the program last wrote it.
class Expected {
public:
    explicit Expected(TfGear* window) : w_(window)
    {
        const struct {
            const char* name;
            int minimum, maximum, value, step;
        } spins[] = {{"seEG", 9, 19, 15, 1},           {"seAG", 53, 100, 60, 1},
                     {"seRPM", 1000, 50000, 5500, 10}, {"seLFL", 1, 999, 60, 1},
                     {"seRF", 1, 999, 60, 1},          {"seLR", 1, 999, 90, 1},
                     {"seRR", 1, 999, 90, 1}};
        for (const auto& spin : spins) {
            Spin& field = spins_[QString::fromLatin1(spin.name)];
            field.minimum = spin.minimum;
            field.maximum = spin.maximum;
            field.text = QString::number(spin.value);
            field.step = spin.step;
            field.normalStep = spin.step;
            field.heldSinceWritten = {field.text};
        }
        tires_[QStringLiteral("eTC")] = calc::TireCircumference{};
        tires_[QStringLiteral("eNTC")] = calc::TireCircumference{};
    }

    // A key event for target, before it is sent.
    void key(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers reported,
             const QString& text, bool autoRepeat)
    {
        // Keys in the About box or the help viewer are theirs alone.
        if (target->window() != w_)
            return;
        const Qt::KeyboardModifiers held = heldAt(type, key, reported);
        const bool press = type == QEvent::KeyPress;
        if (press && isExactly(held, Qt::ShiftModifier))
            shiftHeld_ = true;
        else if (!press && !autoRepeat)
            shiftHeld_ = false;

        // The window itself has the keys when none of its controls has the focus.
        const QString control = target == w_ ? QString() : nameOf(target);
        if (spins_.count(control) != 0) {
            if (press)
                spinKeyDown(control, key, reported, held, text);
            else if (!autoRepeat)
                spinKeyUp(control);
            return;
        }
        if (!press)
            return;
        if (tires_.count(control) != 0 && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            stepTire(control, key == Qt::Key_Up);
            return;
        }
        if (movesFocus(key, reported)) {
            tab(control, isForward(key, reported));
            return;
        }
        // The grid keeps its arrows and Home, End and the page keys; everything else goes on to
        // the window, as in the read-only fields.
        if (control == QLatin1String("sgGear")
            && (QKeyEvent(type, key, reported).matches(QKeySequence::Copy)
                || isOneOf(key, {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                                 Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End})))
            return;
        windowKey(key, reported);
    }

    // What the text field's own undo did, once its key has been sent.
    void keySent()
    {
        if (undoneIn_.isEmpty())
            return;
        const QString field = undoneIn_;
        undoneIn_.clear();
        Spin& spin = spins_[field];
        const QString shown = editorOf(field)->text();
        if (shown == spin.text)
            return;
        if (spin.heldSinceWritten.count(shown) == 0) {
            mismatches_ << QStringLiteral("undo or redo in %1 brought back %2, which it never held")
                               .arg(field, printable(shown));
            return;
        }
        ++undoAdopted_;
        userText(field, shown);
    }

    // An input method's committed text for target, before it is sent.
    void commit(QWidget* target, const QString& text)
    {
        const QString control = nameOf(target);
        if (!isCorner(control))
            return;
        const bool number = std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() >= 32 && isAcceptedCharacter(c);
        });
        if (number)
            insertAtCaret(control, text);
    }

    // A left click on target, once it is made.
    void clicked(QWidget* target)
    {
        const QString control = nameOf(target);
        if (control == QLatin1String("sbData"))
            showPage(ui::Page::Gear);
        else if (control == QLatin1String("sbChart"))
            showPage(ui::Page::Chart);
        else if (control == QLatin1String("SpeedButton4"))
            showPage(ui::Page::Weight);
        else if (control == QLatin1String("SpeedButton2"))
            help();
        else if (target->window() == w_ && takesClickFocus(control))
            moveFocus(control);
    }

    // A spin edit's arrows pressed and released steps times in that direction: the press brings
    // the focus to the field.
    void arrowPressed(SpinEdit* field, bool up, int steps)
    {
        const QString control = field->objectName();
        moveFocus(control);
        for (int i = 0; i < steps; ++i)
            stepSpin(control, up ? +1 : -1);
    }

    // A tire spin button's arrow stepping steps times; it takes no focus.
    void tireArrowPressed(const ui::SpinButton* arrows, bool up, int steps)
    {
        const QString field = arrows->objectName() == QLatin1String("sbTC")
                                  ? QStringLiteral("eTC")
                                  : QStringLiteral("eNTC");
        for (int i = 0; i < steps; ++i)
            stepTire(field, up);
    }

    void helpFileThere(bool there) { helpThere_ = there; }

    // The main window shown again: FormShow recalculates.
    void windowShown() { weightsChanged(); }

    QStringList takeBoxes() { return std::exchange(boxes_, {}); }
    QStringList takeMismatches() { return std::exchange(mismatches_, {}); }

    // The window as the model has it, compared with what the window shows.
    void compare(QStringList& differences)
    {
        for (auto& [name, spin] : spins_) {
            const SpinEdit* field = w_->findChild<SpinEdit*>(name);
            if (field->text() != spin.text)
                differences << QStringLiteral("%1 holds %2, the actions give %3")
                                   .arg(name, printable(field->text()), printable(spin.text));
            if (field->increment() != spin.step)
                differences << QStringLiteral("%1 steps by %2, the actions give %3")
                                   .arg(name)
                                   .arg(field->increment())
                                   .arg(spin.step);
        }
        for (auto& [name, tire] : tires_) {
            const ui::TireEdit* field = w_->findChild<ui::TireEdit*>(name);
            if (field->text().toStdString() != tire.text || field->tag() != tire.index)
                differences << QStringLiteral(
                                   "%1 holds %2 with index %3, the actions give %4 "
                                   "with index %5")
                                   .arg(name, printable(field->text()))
                                   .arg(field->tag())
                                   .arg(printable(QString::fromStdString(tire.text)))
                                   .arg(tire.index);
        }
        if (w_->shiftHeld() != shiftHeld_)
            differences << QStringLiteral("ShiftHeld is %1, the actions give %2")
                               .arg(w_->shiftHeld())
                               .arg(shiftHeld_);
        if (w_->page() != page_)
            differences << QStringLiteral("page %1 is shown, the actions give %2")
                               .arg(ui::IndexOf(w_->page()))
                               .arg(ui::IndexOf(page_));
        const QString focused = nameOf(w_->focusWidget());
        if (focused != focus_)
            differences << QStringLiteral("the main window's focus is on %1, the actions give %2")
                               .arg(focused.isEmpty() ? QStringLiteral("nothing") : focused,
                                    focus_.isEmpty() ? QStringLiteral("nothing") : focus_);
    }

    // After a difference the model takes what the window shows, so that one fault is told once.
    void takeTheWindowsState()
    {
        for (auto& [name, spin] : spins_) {
            const SpinEdit* field = w_->findChild<SpinEdit*>(name);
            spin.text = field->text();
            spin.step = field->increment();
            spin.heldSinceWritten = {spin.text};
        }
        for (auto& [name, tire] : tires_) {
            const ui::TireEdit* field = w_->findChild<ui::TireEdit*>(name);
            tire = {field->text().toStdString(), field->tag()};
        }
        shiftHeld_ = w_->shiftHeld();
        page_ = w_->page();
        focus_ = nameOf(w_->focusWidget());
    }

    int undoAdopted() const { return undoAdopted_; }
    int exits() const { return exits_; }

    // The control a widget stands for: a spin edit for its editor, else the widget's own name.
    static QString nameOf(const QWidget* widget)
    {
        if (widget == nullptr)
            return {};
        if (auto* spin = qobject_cast<const SpinEdit*>(widget->parentWidget());
            spin != nullptr && spin->editor() == widget)
            return spin->objectName();
        if (auto* grid = qobject_cast<const ui::StringGrid*>(widget->parentWidget());
            grid != nullptr && grid->viewport() == widget)
            return grid->objectName();
        return widget->objectName();
    }

private:
    struct Spin {
        int minimum = 0, maximum = 0;
        QString text;
        int step = 1;
        int normalStep = 1;
        // Every text the field has held since the program last wrote it, where undo may go.
        std::set<QString> heldSinceWritten;
    };

    static constexpr int kCornerCharacters = 3;

    static bool isOneOf(int key, std::initializer_list<int> keys)
    {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    static bool isCorner(const QString& control)
    {
        return control == QLatin1String("seLFL") || control == QLatin1String("seRF")
               || control == QLatin1String("seLR") || control == QLatin1String("seRR");
    }

    static const QStringList& tabStops(ui::Page page)
    {
        static const QStringList weight = {"seLFL", "seRF", "seLR", "seRR"};
        static const QStringList chart = {"sgGear"};
        static const QStringList gear = {"seEG", "seAG", "eTC", "seRPM", "eNTC"};
        return page == ui::Page::Weight ? weight : page == ui::Page::Chart ? chart : gear;
    }

    static bool takesClickFocus(const QString& control)
    {
        static const QStringList results = {"eRatio", "eSpeed", "eNewRatio", "eTotal",
                                            "eFront", "eLeft",  "eCross",    "eRear"};
        return results.contains(control) || tabStops(ui::Page::Weight).contains(control)
               || tabStops(ui::Page::Chart).contains(control)
               || tabStops(ui::Page::Gear).contains(control);
    }

    // The modifiers held at a key event, the key's own included.
    static Qt::KeyboardModifiers heldAt(QEvent::Type type, int key, Qt::KeyboardModifiers reported)
    {
        Qt::KeyboardModifiers held = reported;
        const Qt::KeyboardModifier own = userinput::modifierOfKey(key);
        if (own != Qt::NoModifier)
            held.setFlag(own, type == QEvent::KeyPress);
        return held;
    }

    static bool isExactly(Qt::KeyboardModifiers held, Qt::KeyboardModifier modifier)
    {
        return (held & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == modifier;
    }

    // Tab and Shift+Tab move the focus; with Ctrl or Alt they are keys like others.
    static bool movesFocus(int key, Qt::KeyboardModifiers reported)
    {
        return (key == Qt::Key_Tab || key == Qt::Key_Backtab)
               && !(reported & (Qt::ControlModifier | Qt::AltModifier));
    }

    static bool isForward(int key, Qt::KeyboardModifiers reported)
    {
        return key == Qt::Key_Tab && !(reported & Qt::ShiftModifier);
    }

    static bool isAcceptedCharacter(QChar c)
    {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+')
               || c == QLatin1Char('-') || c == QLatin1Char(calc::kDefaultDecimalMark)
               || (c.unicode() < 32 && c != QLatin1Char('\r') && c != QLatin1Char('\n'));
    }

    // A key that types its text: a character that is no control character, without Ctrl.
    static bool typesText(Qt::KeyboardModifiers reported, const QString& text)
    {
        if (text.isEmpty())
            return false;
        const char16_t first = text.at(0).unicode();
        if (first < 0x20 || (first >= 0x7f && first < 0xa0))
            return false;
        const Qt::KeyboardModifiers mods =
            reported
            & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        return mods != Qt::ControlModifier && mods != (Qt::ControlModifier | Qt::ShiftModifier);
    }

    static qsizetype characters(const QString& text)
    {
        qsizetype count = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).isHighSurrogate() && i + 1 < text.size()
                && text.at(i + 1).isLowSurrogate())
                ++i;
            ++count;
        }
        return count;
    }

    static QString firstCharacters(const QString& text, qsizetype count)
    {
        qsizetype i = 0;
        for (; i < text.size() && count > 0; --count) {
            if (text.at(i).isHighSurrogate() && i + 1 < text.size()
                && text.at(i + 1).isLowSurrogate())
                ++i;
            ++i;
        }
        return text.left(i);
    }

    QLineEdit* editorOf(const QString& control) const
    {
        return w_->findChild<SpinEdit*>(control)->editor();
    }

    int value(const QString& control) const
    {
        const Spin& spin = spins_.at(control);
        try {
            return calc::ParseInteger(spin.text.toStdString());
        } catch (const calc::ConversionError&) {
            return spin.minimum;
        }
    }

    // The program writes a spin edit's text.
    void writtenText(const QString& control, const QString& text)
    {
        Spin& spin = spins_[control];
        const bool changed = spin.text != text;
        spin.text = text;
        spin.heldSinceWritten = {text};
        if (changed && isCorner(control))
            weightsChanged();
    }

    // The user changes a corner field's text.
    void userText(const QString& control, const QString& text)
    {
        Spin& spin = spins_[control];
        if (spin.text == text)
            return;
        spin.text = text;
        spin.heldSinceWritten.insert(text);
        weightsChanged();
    }

    void weightsChanged()
    {
        try {
            calc::WeightRecalculate(value(QStringLiteral("seLFL")), value(QStringLiteral("seRF")),
                                    value(QStringLiteral("seLR")), value(QStringLiteral("seRR")),
                                    [](calc::WeightText, const std::string&) {});
        } catch (const std::exception& error) {
            boxes_ << QString::fromUtf8(error.what()) + QLatin1Char('.');
        }
    }

    void stepSpin(const QString& control, int direction)
    {
        const Spin& spin = spins_.at(control);
        const std::int64_t next = std::clamp<std::int64_t>(
            std::int64_t{value(control)} + std::int64_t{direction} * spin.step, spin.minimum,
            spin.maximum);
        writtenText(control, QString::fromStdString(calc::FormatInteger(std::int32_t(next))));
    }

    void stepTire(const QString& control, bool up)
    {
        calc::TireCircumference& tire = tires_[control];
        tire = shiftHeld_ ? (up ? calc::StepWholeUp(tire) : calc::StepWholeDown(tire))
                          : (up ? calc::StepUp(tire) : calc::StepDown(tire));
    }

    void spinKeyDown(const QString& control, int key, Qt::KeyboardModifiers reported,
                     Qt::KeyboardModifiers held, const QString& text)
    {
        // The arrow keys step before the field's key-down handler runs.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepSpin(control, key == Qt::Key_Up ? +1 : -1);
            keyDownHandler(control, held);
            return;
        }
        keyDownHandler(control, held);
        if (movesFocus(key, reported)) {
            tab(control, isForward(key, reported));
            return;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return;
        if (!isCorner(control)) {
            // The gear page's editors refuse every edit; the function keys go on to the window.
            windowKey(key, reported);
            return;
        }
        if (typesText(reported, text)) {
            if (std::all_of(text.begin(), text.end(), isAcceptedCharacter))
                insertAtCaret(control, text);
            return;
        }
        editingKey(control, key, reported);
    }

    void keyDownHandler(const QString& control, Qt::KeyboardModifiers held)
    {
        Spin& spin = spins_[control];
        if (isCorner(control)) {
            if (isExactly(held, Qt::ShiftModifier))
                spin.step = 10;
        } else if (control == QLatin1String("seRPM")) {
            if (isExactly(held, Qt::ShiftModifier))
                spin.step = 1000;
            else if (isExactly(held, Qt::AltModifier))
                spin.step = 100;
        }
    }

    void spinKeyUp(const QString& control)
    {
        if (isCorner(control) || control == QLatin1String("seRPM"))
            spins_[control].step = spins_[control].normalStep;
    }

    struct Caret {
        qsizetype cursor = 0, start = 0, end = 0;
        bool selection() const { return end > start; }
    };

    // Where the caret and the selection are, as the text field shows them.
    Caret caretOf(const QString& control) const
    {
        const QLineEdit* editor = editorOf(control);
        const qsizetype size = spins_.at(control).text.size();
        Caret caret;
        caret.cursor = std::clamp<qsizetype>(editor->cursorPosition(), 0, size);
        caret.start = caret.end = caret.cursor;
        if (editor->hasSelectedText()) {
            caret.start = std::clamp<qsizetype>(editor->selectionStart(), 0, size);
            caret.end = std::clamp<qsizetype>(caret.start + editor->selectionLength(), 0, size);
        }
        return caret;
    }

    // Typed, pasted or committed text replaces the selection, or goes in at the caret, with as
    // many of its characters as the limit leaves room for.
    void insertAtCaret(const QString& control, const QString& text)
    {
        const Caret caret = caretOf(control);
        const QString& shown = spins_[control].text;
        const QString before = shown.left(caret.start);
        const QString after = shown.mid(caret.end);
        const qsizetype room =
            std::max<qsizetype>(0, kCornerCharacters - characters(before) - characters(after));
        userText(control, before + firstCharacters(text, room) + after);
    }

    using Range = std::pair<qsizetype, qsizetype>;

    void removeText(const QString& control, Range range)
    {
        const auto [start, end] = range;
        const QString& shown = spins_[control].text;
        if (end > start)
            userText(control, shown.left(start) + shown.mid(end));
    }

    // The selection once the caret moves to `to` with the selection's anchor kept: the deleting
    // keys by words select so, then delete what is selected.
    static Range extended(const Caret& caret, qsizetype to)
    {
        const qsizetype anchor = !caret.selection()            ? caret.cursor
                                 : caret.cursor == caret.start ? caret.end
                                                               : caret.start;
        return {std::min(anchor, to), std::max(anchor, to)};
    }

    // The text the field lays out, its word boundaries: control characters show as blanks.
    static QString displayed(QString text)
    {
        for (QChar& c : text) {
            if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator)
                c = QLatin1Char(' ');
        }
        return text;
    }

    static qsizetype nextPosition(const QString& text, qsizetype from, QTextLayout::CursorMode mode)
    {
        QTextLayout layout(displayed(text));
        return layout.nextCursorPosition(int(from), mode);
    }

    static qsizetype previousPosition(const QString& text, qsizetype from,
                                      QTextLayout::CursorMode mode)
    {
        QTextLayout layout(displayed(text));
        return layout.previousCursorPosition(int(from), mode);
    }

    // The editing keys of a text field, as the platform binds them.
    void editingKey(const QString& control, int key, Qt::KeyboardModifiers reported)
    {
        const QKeyEvent event(QEvent::KeyPress, key, reported);
        const QString shown = spins_[control].text;
        const Caret caret = caretOf(control);
        if (event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo)) {
            undoneIn_ = control;
        } else if (event.matches(QKeySequence::SelectAll) || event.matches(QKeySequence::Copy)) {
        } else if (event.matches(QKeySequence::Paste)) {
            const bool selection = key == Qt::Key_Insert
                                   && reported == (Qt::ControlModifier | Qt::ShiftModifier)
                                   && QGuiApplication::clipboard()->supportsSelection();
            const QString clip = QGuiApplication::clipboard()->text(
                selection ? QClipboard::Selection : QClipboard::Clipboard);
            if (!clip.isEmpty() || caret.selection())
                insertAtCaret(control, clip);
        } else if (event.matches(QKeySequence::Cut)) {
            removeText(control, {caret.start, caret.end});
        } else if (event.matches(QKeySequence::DeleteEndOfLine)) {
            removeText(control, {caret.cursor, shown.size()});
        } else if (isNavigation(event)) {
        } else if (event.matches(QKeySequence::Delete)) {
            if (caret.selection())
                removeText(control, {caret.start, caret.end});
            else
                removeText(control, {caret.cursor, nextPosition(shown, caret.cursor,
                                                                QTextLayout::SkipCharacters)});
        } else if (event.matches(QKeySequence::DeleteEndOfWord)) {
            removeText(control,
                       extended(caret, nextPosition(shown, caret.cursor, QTextLayout::SkipWords)));
        } else if (event.matches(QKeySequence::DeleteStartOfWord)) {
            removeText(control, extended(caret, previousPosition(shown, caret.cursor,
                                                                 QTextLayout::SkipWords)));
        } else if (event.matches(QKeySequence::DeleteCompleteLine)) {
            removeText(control, {0, shown.size()});
        } else if (key == Qt::Key_Backspace && (reported & Qt::ControlModifier)) {
            // Back a word, as above; when that selects nothing, the character after the caret.
            const auto [start, end] =
                extended(caret, previousPosition(shown, caret.cursor, QTextLayout::SkipWords));
            if (end > start)
                removeText(control, {start, end});
            else
                removeText(control,
                           {start, nextPosition(shown, start, QTextLayout::SkipCharacters)});
        } else if (key == Qt::Key_Backspace) {
            if (caret.selection()) {
                removeText(control, {caret.start, caret.end});
            } else if (caret.cursor > 0) {
                // A surrogate pair goes whole.
                const bool pair = caret.cursor > 1 && shown.at(caret.cursor - 1).isLowSurrogate()
                                  && shown.at(caret.cursor - 2).isHighSurrogate();
                removeText(control, {caret.cursor - (pair ? 2 : 1), caret.cursor});
            }
        } else {
            windowKey(key, reported);
        }
    }

    static bool isNavigation(const QKeyEvent& event)
    {
        for (QKeySequence::StandardKey standard :
             {QKeySequence::MoveToStartOfLine, QKeySequence::MoveToStartOfBlock,
              QKeySequence::MoveToEndOfLine, QKeySequence::MoveToEndOfBlock,
              QKeySequence::SelectStartOfLine, QKeySequence::SelectStartOfBlock,
              QKeySequence::SelectEndOfLine, QKeySequence::SelectEndOfBlock,
              QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar,
              QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
              QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
              QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord}) {
            if (event.matches(standard))
                return true;
        }
        return false;
    }

    // A key that the focused control let go reaches the window: F1 to F5, without modifiers.
    void windowKey(int key, Qt::KeyboardModifiers reported)
    {
        if (reported
            & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return;
        switch (key) {
        case Qt::Key_F1: help(); break;
        case Qt::Key_F2: showPage(ui::Page::Gear); break;
        case Qt::Key_F3: showPage(ui::Page::Chart); break;
        case Qt::Key_F4: showPage(ui::Page::Weight); break;
        default: break;
        }
    }

    void help()
    {
        if (!helpThere_)
            boxes_ << QStringLiteral("The help file pitwse.hlp could not be found.");
    }

    void showPage(ui::Page page)
    {
        if (page == page_)
            return;
        const bool focusInNotebook = !focus_.isEmpty();
        if (focusInNotebook)
            moveFocus({});
        page_ = page;
        if (focusInNotebook)
            moveFocus(tabStops(page).first());
    }

    void moveFocus(const QString& to)
    {
        if (to == focus_)
            return;
        const QString from = std::exchange(focus_, to);
        if (isCorner(from))
            leaveCorner(from);
    }

    // The exit handler, then the clamp.
    void leaveCorner(const QString& control)
    {
        ++exits_;
        if (value(control) <= 1)
            writtenText(control, QStringLiteral("1"));
        const Spin& spin = spins_.at(control);
        try {
            const std::int32_t typed = calc::ParseInteger(spin.text.toStdString());
            if (typed < spin.minimum || typed > spin.maximum)
                writtenText(control, QString::fromStdString(calc::FormatInteger(
                                         std::clamp(typed, spin.minimum, spin.maximum))));
        } catch (const calc::ConversionError&) {
        }
    }

    void tab(const QString& from, bool forward)
    {
        const QStringList& stops = tabStops(page_);
        const qsizetype at = stops.indexOf(from);
        if (at >= 0) {
            moveFocus(stops.at((at + (forward ? 1 : stops.size() - 1)) % stops.size()));
            return;
        }
        if (from.isEmpty()) {
            moveFocus(forward ? stops.first() : stops.last());
            return;
        }
        // No tab stop: the next one along the window's focus chain.
        QWidget* start = w_->findChild<QWidget*>(from);
        if (start == nullptr)
            return;
        for (QWidget* next = forward ? start->nextInFocusChain() : start->previousInFocusChain();
             next != nullptr && next != start;
             next = forward ? next->nextInFocusChain() : next->previousInFocusChain()) {
            if (stops.contains(nameOf(next)) && next->isVisible()) {
                moveFocus(nameOf(next));
                return;
            }
        }
    }

    TfGear* w_;
    std::map<QString, Spin> spins_;
    std::map<QString, calc::TireCircumference> tires_;
    bool shiftHeld_ = false;
    ui::Page page_ = ui::Page::Gear;
    QString focus_ = QStringLiteral("seEG");
    bool helpThere_ = true;
    QStringList boxes_;
    QStringList mismatches_;
    QString undoneIn_;
    int undoAdopted_ = 0;
    int exits_ = 0;
};

}  // namespace

class Storm {
public:
    // helpFolder: the one folder the window looks for its help file in.
    Storm(std::uint32_t seed, TfGear* window, ui::TAboutBox* aboutBox, const QString& helpFolder)
        : rng_(seed),
          w_(window),
          aboutBox_(aboutBox),
          helpFolder_(helpFolder),
          expected_(window)
    {
        lastPercentages_ = shownPercentages();
        // How many times each arrow pair raised its events: a held arrow repeats as its timer
        // says.
        std::vector<ui::SpinButton*> arrowPairs = {find::sbTC(w_), find::sbNTC(w_)};
        for (SpinEdit* field : {find::seEG(w_), find::seAG(w_), find::seRPM(w_), find::seLFL(w_),
                                find::seRF(w_), find::seLR(w_), find::seRR(w_)})
            arrowPairs.push_back(field->findChild<ui::SpinButton*>());
        for (ui::SpinButton* arrows : arrowPairs) {
            QObject::connect(arrows, &ui::SpinButton::upClick, arrows, [this] { ++ups_; });
            QObject::connect(arrows, &ui::SpinButton::downClick, arrows, [this] { ++downs_; });
        }
        // One action can change a corner several times. Connected after the page's own handler,
        // this sees the percentages of every recalculation that succeeded, so that a total of 0
        // is judged against the percentages just before it.
        for (SpinEdit* corner : corners())
            QObject::connect(corner, &SpinEdit::changed, corner, [this] { notePercentages(); });
    }

    void run(int count)
    {
        check();
        for (int i = 0; i < count; ++i) {
            action_ = i + 1;
            act();
            QCoreApplication::processEvents();
            check();
        }
        releaseModifiers();
        QCoreApplication::processEvents();
        check();
    }

    void report() const
    {
        qInfo().noquote() << QStringLiteral("storm: %1 actions, %2 invariant failures")
                                 .arg(action_)
                                 .arg(failures_);
        for (const auto& [name, count] : actionCounts_)
            qInfo().noquote() << QStringLiteral("  action %1: %2").arg(name).arg(count);
        int boxes = 0;
        for (const auto& [message, count] : messageCounts_)
            boxes += count;
        qInfo().noquote() << QStringLiteral("  message boxes: %1").arg(boxes);
        for (const auto& [message, count] : messageCounts_)
            qInfo().noquote() << QStringLiteral("  box \"%1\": %2").arg(message).arg(count);
        qInfo().noquote()
            << QStringLiteral("  division errors seen standing: %1").arg(divisionStates_);
        qInfo().noquote() << QStringLiteral("  chart searches checked: %1").arg(chartChecks_);
        qInfo().noquote() << QStringLiteral("  corner fields left: %1").arg(expected_.exits());
        qInfo().noquote() << QStringLiteral("  undo and redo texts taken from the field: %1")
                                 .arg(expected_.undoAdopted());
        qInfo().noquote() << QStringLiteral(
                                 "  actions that left the window other than the model: %1")
                                 .arg(modelDifferences_);
    }

    int failures() const { return failures_; }

private:
    using Action = void (Storm::*)();
    struct Choice {
        int weight;
        Action action;
    };

    int pick(int n) { return n <= 1 ? 0 : int(rng_() % std::uint32_t(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    template <typename T> const T& pickFrom(const std::vector<T>& items)
    {
        return items[std::size_t(pick(int(items.size())))];
    }

    void log(const QString& what)
    {
        recent_.push_back(QStringLiteral("#%1 %2").arg(action_).arg(what));
        while (int(recent_.size()) > kActionsRemembered)
            recent_.pop_front();
    }

    void count(const char* name) { ++actionCounts_[QString::fromLatin1(name)]; }

    // Every key event of the storm goes through here, so that the model sees it first.
    void send(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers reported = {},
              const QString& text = QString(), bool autoRepeat = false)
    {
        expected_.key(target, type, key, reported, text, autoRepeat);
        userinput::sendKey(target, type, key, reported, text, autoRepeat);
        expected_.keySent();
    }

    void tap(QWidget* target, int key, Qt::KeyboardModifiers reported = {})
    {
        const QString text = userinput::keyText(key, reported);
        send(target, QEvent::KeyPress, key, reported, text);
        send(target, QEvent::KeyRelease, key, reported, text);
    }

    // Ctrl down, the key, Ctrl up, each to whatever has the focus then.
    void ctrlKey(int key)
    {
        send(keyTarget(), QEvent::KeyPress, Qt::Key_Control);
        tap(keyTarget(), key, Qt::ControlModifier);
        send(keyTarget(), QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    }

    void typeText(const QString& text)
    {
        for (const QChar c : text) {
            const int key = c.toUpper().unicode();
            send(keyTarget(), QEvent::KeyPress, key, {}, QString(c));
            send(keyTarget(), QEvent::KeyRelease, key, {}, QString(c));
        }
    }

    void clickText(SpinEdit* field)
    {
        userinput::clickText(field);
        expected_.clicked(field->editor());
    }

    void act()
    {
        static const std::vector<Choice> choices = {
            {60, &Storm::clickToolbar},    {150, &Storm::clickSpinArrow},
            {14, &Storm::holdArrow},       {80, &Storm::clickTireArrow},
            {70, &Storm::toggleModifier},  {200, &Storm::pressKey},
            {10, &Storm::holdKey},         {120, &Storm::typeIntoCorner},
            {40, &Storm::pasteIntoCorner}, {10, &Storm::commitText},
            {40, &Storm::clickElsewhere},  {30, &Storm::closeOtherWindows},
            {3, &Storm::moveHelpFile},     {2, &Storm::exitAndShowAgain},
            {5, &Storm::typeZeroTotal},
        };
        int total = 0;
        for (const Choice& choice : choices)
            total += choice.weight;
        int chosen = pick(total);
        for (const Choice& choice : choices) {
            if (chosen < choice.weight) {
                (this->*choice.action)();
                return;
            }
            chosen -= choice.weight;
        }
    }

    // What the user's keys reach: the focused control, else the active window; with no window
    // active the user clicks the main window first.
    QWidget* keyTarget()
    {
        if (!QApplication::activeWindow())
            activateMain();
        if (QWidget* focused = QApplication::focusWidget())
            return focused;
        if (QWidget* active = QApplication::activeWindow())
            return active;
        return w_;
    }

    void activateMain() { activate(w_); }

    // A window manager activates a window before the click that asks for it reaches the window.
    // QWindow counts a window as active while a window it owns is, so wait for the application's
    // own active window, which is when the focus returns to the window's control.
    void activate(QWidget* window)
    {
        if (QApplication::activeWindow() == window)
            return;
        window->activateWindow();
        QDeadlineTimer deadline(1000);
        QCoreApplication::processEvents();
        while (QApplication::activeWindow() != window && !deadline.hasExpired())
            QTest::qWait(5);
        if (QApplication::activeWindow() != window)
            fail(QStringLiteral("%1 does not become active").arg(nameOf(window)));
    }

    // A click on a control of the main window activates it first, as a window manager does.
    void click(QWidget* target, QPoint at = QPoint())
    {
        if (target->window() == w_)
            activateMain();
        QTest::mouseClick(target, Qt::LeftButton, held_,
                          at.isNull() ? target->rect().center() : at);
        expected_.clicked(target);
    }

    std::vector<SpinEdit*> spinEditsShown() const
    {
        switch (w_->page()) {
        case ui::Page::Gear: return {find::seEG(w_), find::seAG(w_), find::seRPM(w_)};
        case ui::Page::Weight: return corners();
        default: return {};
        }
    }

    std::vector<SpinEdit*> corners() const
    {
        return {find::seLFL(w_), find::seRF(w_), find::seLR(w_), find::seRR(w_)};
    }

    void clickToolbar()
    {
        struct Button {
            int weight;
            ui::SpeedButton* button;
        };
        const std::vector<Button> buttons = {{12, find::sbData(w_)},
                                             {12, find::sbChart(w_)},
                                             {12, find::SpeedButton4(w_)},
                                             {4, find::SpeedButton2(w_)},
                                             {5, find::spHelp(w_)}};
        int chosen = pick(45);
        for (const Button& entry : buttons) {
            if (chosen < entry.weight) {
                count("toolbar click");
                log(QStringLiteral("click %1%2").arg(entry.button->objectName(), describe(held_)));
                click(entry.button);
                if (entry.button == find::sbChart(w_))
                    checkChartSearch();
                return;
            }
            chosen -= entry.weight;
        }
    }

    void clickSpinArrow()
    {
        const std::vector<SpinEdit*> fields = spinEditsShown();
        if (fields.empty())
            return pressKey();
        SpinEdit* field = pickFrom(fields);
        const bool up = chance(50);
        count("spin edit arrow click");
        log(QStringLiteral("click %1 %2%3")
                .arg(field->objectName(), up ? "up" : "down", describe(held_)));
        ui::SpinButton* arrows = userinput::arrowsOf(field);
        click(arrows, userinput::arrowPoint(arrows, up));
        expected_.arrowPressed(field, up, 1);
    }

    void clickTireArrow()
    {
        if (w_->page() != ui::Page::Gear)
            return clickSpinArrow();
        ui::SpinButton* arrows = chance(50) ? find::sbTC(w_) : find::sbNTC(w_);
        const bool up = chance(55);
        count("tire arrow click");
        log(QStringLiteral("click %1 %2%3 (ShiftHeld %4)")
                .arg(arrows->objectName(), up ? "up" : "down", describe(held_))
                .arg(w_->shiftHeld()));
        click(arrows, userinput::arrowPoint(arrows, up));
        expected_.tireArrowPressed(arrows, up, 1);
    }

    // Mostly a short press that ends before the repeat starts; now and then a hold long enough
    // for a few repeats, sometimes released off the arrow.
    void holdArrow()
    {
        std::vector<ui::SpinButton*> arrowPairs;
        for (SpinEdit* field : spinEditsShown())
            arrowPairs.push_back(userinput::arrowsOf(field));
        if (w_->page() == ui::Page::Gear) {
            arrowPairs.push_back(find::sbTC(w_));
            arrowPairs.push_back(find::sbNTC(w_));
        }
        if (arrowPairs.empty())
            return pressKey();
        ui::SpinButton* arrows = pickFrom(arrowPairs);
        const bool up = chance(50);
        const bool longHold = chance(12);
        const int ms = longHold ? 450 + pick(151) : 5 + pick(50);
        const bool offArrow = chance(20);
        const QString owner =
            arrows->parentWidget() && qobject_cast<SpinEdit*>(arrows->parentWidget())
                ? arrows->parentWidget()->objectName()
                : arrows->objectName();
        count(longHold ? "arrow long hold" : "arrow short hold");
        log(QStringLiteral("hold %1 %2 for %3 ms%4%5")
                .arg(owner, up ? "up" : "down")
                .arg(ms)
                .arg(offArrow ? ", released off it" : "", describe(held_)));
        activateMain();
        const QPoint on = userinput::arrowPoint(arrows, up);
        ups_ = downs_ = 0;
        QElapsedTimer held;
        held.start();
        QTest::mousePress(arrows, Qt::LeftButton, held_, on);
        QTest::qWait(ms);
        const QPoint release = offArrow ? userinput::arrowPoint(arrows, !up) : on;
        if (offArrow)
            QTest::mouseMove(arrows, release);
        QTest::mouseRelease(arrows, Qt::LeftButton, held_, release);
        const qint64 elapsed = held.elapsed();
        const int steps = up ? ups_ : downs_;
        // The release over the arrow steps once; the repeat, 400 ms after the press and every
        // 100 ms after that, as often as the time held allows and no more.
        // Qt's coarse timers may fire up to 5 % early.
        const int repeatsAtMost = elapsed < 380 ? 0 : int((elapsed - 380) / 95) + 1;
        if ((up ? downs_ : ups_) != 0 || steps < (offArrow ? 0 : 1)
            || steps > repeatsAtMost + (offArrow ? 0 : 1))
            fail(QStringLiteral("the arrow held %1 ms stepped %2 up and %3 down")
                     .arg(elapsed)
                     .arg(ups_)
                     .arg(downs_));
        if (auto* field = qobject_cast<SpinEdit*>(arrows->parentWidget()))
            expected_.arrowPressed(field, up, steps);
        else
            expected_.tireArrowPressed(arrows, up, steps);
    }

    void toggleModifier()
    {
        static const std::vector<int> keys = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt};
        const int key = pickFrom(keys);
        const Qt::KeyboardModifier modifier = userinput::modifierOfKey(key);
        QWidget* target = keyTarget();
        const bool down = !(held_ & modifier);
        count(down ? "modifier down" : "modifier up");
        log(QStringLiteral("%1 %2 to %3%4")
                .arg(down ? "press" : "release", QKeySequence(key).toString(), target->objectName(),
                     describe(held_)));
        send(target, down ? QEvent::KeyPress : QEvent::KeyRelease, key, held_, QString());
        held_.setFlag(modifier, down);
    }

    void releaseModifiers()
    {
        for (int key : {Qt::Key_Alt, Qt::Key_Control, Qt::Key_Shift}) {
            const Qt::KeyboardModifier modifier = userinput::modifierOfKey(key);
            if (held_ & modifier) {
                send(keyTarget(), QEvent::KeyRelease, key, held_, QString());
                held_.setFlag(modifier, false);
            }
        }
    }

    int randomKey()
    {
        static const std::vector<int> keys = {
            Qt::Key_Up,        Qt::Key_Up,     Qt::Key_Up,       Qt::Key_Down,    Qt::Key_Down,
            Qt::Key_Down,      Qt::Key_Tab,    Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Home,
            Qt::Key_End,       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left,    Qt::Key_Right,
            Qt::Key_A,         Qt::Key_C,      Qt::Key_V,        Qt::Key_X,       Qt::Key_Z,
            Qt::Key_Y,         Qt::Key_K,      Qt::Key_Q,        Qt::Key_0,       Qt::Key_1,
            Qt::Key_5,         Qt::Key_9,      Qt::Key_Return,   Qt::Key_Enter,   Qt::Key_Escape,
            Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space,    Qt::Key_Minus,   Qt::Key_Plus,
            Qt::Key_Period,    Qt::Key_Comma,  Qt::Key_Insert,   Qt::Key_F2,      Qt::Key_F3,
            Qt::Key_F4,        Qt::Key_F1,     Qt::Key_F5,
        };
        const int key = pickFrom(keys);
        // Help and the About box come from the function keys less often than the rest.
        if ((key == Qt::Key_F1 || key == Qt::Key_F5) && chance(70))
            return Qt::Key_Up;
        return key;
    }

    // One key with the modifiers held now, or with a mix of them pressed for it (in a random
    // order) and released after it.
    void pressKey()
    {
        int key = randomKey();
        std::vector<int> pressed;
        if (chance(50) || key == Qt::Key_Backtab) {
            std::vector<int> extra = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt};
            for (std::size_t i = extra.size(); i > 1; --i)
                std::swap(extra[i - 1], extra[std::size_t(pick(int(i)))]);
            for (int modifierKey : extra) {
                const bool wanted =
                    (modifierKey == Qt::Key_Shift && key == Qt::Key_Backtab) || chance(35);
                if (wanted && !(held_ & userinput::modifierOfKey(modifierKey)))
                    pressed.push_back(modifierKey);
            }
        }
        QWidget* target = keyTarget();
        for (int modifierKey : pressed) {
            send(target, QEvent::KeyPress, modifierKey, held_, QString());
            held_ |= userinput::modifierOfKey(modifierKey);
            target = keyTarget();
        }
        if (held_ & Qt::ShiftModifier)
            key = userinput::shiftedDigitKey(key);
        const QString text = userinput::keyText(key, held_);
        count("key");
        log(QStringLiteral("key %1 %2 to %3%4")
                .arg(QKeySequence(key).toString(), printable(text), target->objectName(),
                     describe(held_)));
        const Qt::KeyboardModifiers reported = held_;
        send(target, QEvent::KeyPress, key, reported, text);
        // F3 stands for the Chart button in the main window only.
        if (key == Qt::Key_F3 && reported == Qt::NoModifier && target->window() == w_)
            checkChartSearch();
        target = keyTarget();
        send(target, QEvent::KeyRelease, key, reported, text);
        for (std::size_t i = pressed.size(); i > 1; --i)
            std::swap(pressed[i - 1], pressed[std::size_t(pick(int(i)))]);
        for (int modifierKey : pressed) {
            send(keyTarget(), QEvent::KeyRelease, modifierKey, held_, QString());
            held_.setFlag(userinput::modifierOfKey(modifierKey), false);
        }
    }

    // A key held down: X11 repeats it as pairs of a release and a press, both marked as repeats.
    void holdKey()
    {
        static const std::vector<int> keys = {Qt::Key_Up,     Qt::Key_Down, Qt::Key_Backspace,
                                              Qt::Key_Delete, Qt::Key_9,    Qt::Key_Tab};
        const int key = pickFrom(keys);
        const int repeats = 2 + pick(10);
        QWidget* target = keyTarget();
        const QString text = userinput::keyText(key, held_);
        count("key held");
        log(QStringLiteral("hold key %1 for %2 repeats to %3%4")
                .arg(QKeySequence(key).toString())
                .arg(repeats)
                .arg(target->objectName(), describe(held_)));
        send(target, QEvent::KeyPress, key, held_, text);
        for (int i = 0; i < repeats; ++i) {
            target = keyTarget();
            send(target, QEvent::KeyRelease, key, held_, text, true);
            send(target, QEvent::KeyPress, key, held_, text, true);
        }
        send(keyTarget(), QEvent::KeyRelease, key, held_, text);
    }

    QString randomCharacter()
    {
        static const QString digits = QStringLiteral("0123456789");
        static const QString signs = QStringLiteral("+-.,");
        static const QString others = QStringLiteral("aZe x$E/\t");
        static const std::vector<QString> foreign = {
            QStringLiteral("\u0663"),     QStringLiteral("\u06F5"), QStringLiteral("\u096B"),
            QStringLiteral("\uFF15"),     QStringLiteral("\u00E9"), QStringLiteral("\u00B2"),
            QStringLiteral("\u2212"),     QStringLiteral("\u066B"), QStringLiteral("\u00A0"),
            QStringLiteral("\U0001F600"),
        };
        const int kind = pick(100);
        if (kind < 60)
            return QString(digits.at(pick(int(digits.size()))));
        if (kind < 78)
            return QString(signs.at(pick(int(signs.size()))));
        if (kind < 90)
            return QString(others.at(pick(int(others.size()))));
        return pickFrom(foreign);
    }

    // On the weight page, usually into a corner field entered by a click on its text first.
    void enterCornerMaybe()
    {
        if (w_->page() != ui::Page::Weight || !chance(50))
            return;
        SpinEdit* field = pickFrom(corners());
        log(QStringLiteral("click into %1").arg(field->objectName()));
        activateMain();
        clickText(field);
    }

    void typeIntoCorner()
    {
        enterCornerMaybe();
        QString typed;
        const int length = 1 + pick(4);
        for (int i = 0; i < length; ++i)
            typed += randomCharacter();
        QWidget* target = keyTarget();
        count("typing");
        log(QStringLiteral("type %1 into %2%3")
                .arg(printable(typed), target->objectName(), describe(held_)));
        // Typed characters come one key at a time, whatever is held.
        int i = 0;
        while (i < typed.size()) {
            const int size = typed.at(i).isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
            const QString character = typed.mid(i, size);
            const int key = size == 1 ? character.at(0).toUpper().unicode() : int(Qt::Key_unknown);
            send(keyTarget(), QEvent::KeyPress, key, held_, character);
            send(keyTarget(), QEvent::KeyRelease, key, held_, character);
            i += size;
        }
    }

    // A user bent on a total of 0: small weights typed into three corners, each left with Tab,
    // then their sum typed as a negative value into the fourth, which keeps the focus.
    void typeZeroTotal()
    {
        if (w_->page() != ui::Page::Weight)
            return typeIntoCorner();
        std::vector<SpinEdit*> fields = corners();
        for (std::size_t i = fields.size(); i > 1; --i)
            std::swap(fields[i - 1], fields[std::size_t(pick(int(i)))]);
        int sum = 0;
        QStringList typed;
        for (int i = 0; i < 3; ++i) {
            const int weight = 1 + pick(33);
            sum += weight;
            typed << QStringLiteral("%1 %2").arg(fields[std::size_t(i)]->objectName()).arg(weight);
        }
        typed << QStringLiteral("%1 -%2").arg(fields[3]->objectName()).arg(sum);
        releaseModifiers();
        count("zero total typed");
        log(QStringLiteral("type %1%2").arg(typed.join(QStringLiteral(", ")), describe(held_)));
        activateMain();
        for (int i = 0; i < 4; ++i) {
            SpinEdit* field = fields[std::size_t(i)];
            clickText(field);
            ctrlKey(Qt::Key_A);
            const QString text = i < 3 ? typed[i].section(QLatin1Char(' '), 1)
                                       : typed[3].section(QLatin1Char(' '), 1);
            typeText(text);
            if (i < 3)
                tap(keyTarget(), Qt::Key_Tab);
        }
    }

    QString randomClipboardText()
    {
        switch (pick(14)) {
        case 0: return QString(1 + pick(5000), QLatin1Char('0' + char(pick(10))));
        case 1: {
            QString noise;
            for (int i = 0, n = 1 + pick(60); i < n; ++i)
                noise += randomCharacter();
            return noise;
        }
        case 2: return QStringLiteral("  42");
        case 3: return QStringLiteral("-99999");
        case 4: return QStringLiteral("1.5e3");
        case 5: return QStringLiteral("$1F");
        case 6: return QStringLiteral("7\n8");
        case 7: return QStringLiteral("\u0663\u0663\u0663");
        case 8: return QStringLiteral("-");
        case 9: return QString::number(pick(1200) - 100);
        case 10: return QString(100000, QLatin1Char('x'));
        // Characters of two UTF-16 units each, alone and after a digit.
        case 11: return QStringLiteral("\U0001F600").repeated(1 + pick(8));
        case 12: return QStringLiteral("7") + QStringLiteral("\U0001F3CE").repeated(1 + pick(4));
        default: return QStringLiteral("\uFF15\uFF15");
        }
    }

    // The clipboard with an odd or long text, pasted with Ctrl+V (or Shift+Insert), over the whole
    // text when Ctrl+A went first; now and then a cut or copy instead.
    void pasteIntoCorner()
    {
        enterCornerMaybe();
        const QString text = randomClipboardText();
        QGuiApplication::clipboard()->setText(text);
        const bool selectFirst = chance(50);
        const int how = pick(10);
        const int key = how < 7   ? Qt::Key_V
                        : how < 8 ? Qt::Key_Insert
                        : how < 9 ? Qt::Key_X
                                  : Qt::Key_C;
        count("paste");
        log(QStringLiteral("clipboard %1, %2%3 into %4%5")
                .arg(printable(text), selectFirst ? "Ctrl+A, " : "",
                     key == Qt::Key_Insert ? "Shift+Insert"
                                           : QStringLiteral("Ctrl+") + QKeySequence(key).toString(),
                     keyTarget()->objectName(), describe(held_)));
        const bool ctrlWasHeld = held_ & Qt::ControlModifier;
        const Qt::KeyboardModifier needed =
            key == Qt::Key_Insert ? Qt::ShiftModifier : Qt::ControlModifier;
        const int neededKey = key == Qt::Key_Insert ? Qt::Key_Shift : Qt::Key_Control;
        const bool neededWasHeld = held_ & needed;
        if (selectFirst) {
            if (!ctrlWasHeld)
                send(keyTarget(), QEvent::KeyPress, Qt::Key_Control, held_, QString());
            const Qt::KeyboardModifiers withCtrl = held_ | Qt::ControlModifier;
            send(keyTarget(), QEvent::KeyPress, Qt::Key_A, withCtrl,
                 userinput::keyText(Qt::Key_A, withCtrl));
            send(keyTarget(), QEvent::KeyRelease, Qt::Key_A, withCtrl,
                 userinput::keyText(Qt::Key_A, withCtrl));
            if (!ctrlWasHeld)
                send(keyTarget(), QEvent::KeyRelease, Qt::Key_Control, withCtrl, QString());
        }
        if (!neededWasHeld)
            send(keyTarget(), QEvent::KeyPress, neededKey, held_, QString());
        const Qt::KeyboardModifiers with = held_ | needed;
        send(keyTarget(), QEvent::KeyPress, key, with, userinput::keyText(key, with));
        send(keyTarget(), QEvent::KeyRelease, key, with, userinput::keyText(key, with));
        if (!neededWasHeld)
            send(keyTarget(), QEvent::KeyRelease, neededKey, with, QString());
    }

    void commitText()
    {
        QWidget* target = keyTarget();
        // An input method serves only a control that asks for it; a read-only field does not.
        if (!target->inputMethodQuery(Qt::ImEnabled).toBool())
            return typeIntoCorner();
        QString text;
        for (int i = 0, n = 1 + pick(3); i < n; ++i)
            text += randomCharacter();
        count("input method commit");
        log(QStringLiteral("input method commits %1 to %2")
                .arg(printable(text), target->objectName()));
        expected_.commit(target, text);
        userinput::commitText(target, text);
    }

    // A click on something that is no input: a result field, a tire field's text, a chart cell,
    // the page's picture.
    void clickElsewhere()
    {
        std::vector<QWidget*> targets;
        switch (w_->page()) {
        case ui::Page::Gear:
            targets = {find::eRatio(w_), find::eSpeed(w_), find::eNewRatio(w_),
                       find::eTC(w_),    find::eNTC(w_),   find::Image1(w_)};
            break;
        case ui::Page::Weight:
            targets = {find::eFront(w_), find::eLeft(w_), find::eCross(w_), find::eRear(w_),
                       find::eTotal(w_)};
            break;
        default: {
            ui::StringGrid* grid = find::sgGear(w_);
            QWidget* viewport = grid->viewport();
            const QPoint at(1 + pick(viewport->width() - 2), 1 + pick(viewport->height() - 2));
            count("click elsewhere");
            log(QStringLiteral("click the chart at (%1,%2)%3")
                    .arg(at.x())
                    .arg(at.y())
                    .arg(describe(held_)));
            click(viewport, at);
            return;
        }
        }
        QWidget* target = pickFrom(targets);
        const QPoint at(2 + pick(std::max(1, target->width() / 2)), target->height() / 2);
        count("click elsewhere");
        log(QStringLiteral("click %1 at (%2,%3)%4")
                .arg(target->objectName())
                .arg(at.x())
                .arg(at.y())
                .arg(describe(held_)));
        click(target, at);
    }

    QWidget* helpViewer() const
    {
        return w_->findChild<QTextBrowser*>(QStringLiteral("helpViewer"));
    }

    void closeOtherWindows()
    {
        QWidget* viewer = helpViewer();
        ui::TAboutBox* about = aboutBox_;
        const bool viewerShown = viewer && viewer->isVisible();
        const bool aboutShown = about && about->isVisible();
        if (!viewerShown && !aboutShown) {
            count("main window clicked");
            log(QStringLiteral("activate the main window"));
            activateMain();
            return;
        }
        if (viewerShown && (!aboutShown || chance(50))) {
            count("help viewer closed");
            log(QStringLiteral("close the help viewer"));
            viewer->close();
            return;
        }
        const int how = pick(3);
        count("About box closed");
        log(QStringLiteral("close the About box by %1")
                .arg(how == 0   ? "OK"
                     : how == 1 ? "Enter"
                                : "Close"));
        if (how == 0) {
            activate(about);
            QTest::mouseClick(about->OKButton, Qt::LeftButton);
        } else if (how == 1) {
            activate(about);
            QWidget* focused = about->focusWidget() ? about->focusWidget() : about;
            send(focused, QEvent::KeyPress, Qt::Key_Return, {}, QStringLiteral("\r"));
            send(focused, QEvent::KeyRelease, Qt::Key_Return, {}, QStringLiteral("\r"));
        } else {
            about->close();
        }
    }

    // The help file goes away (or comes back) between one Help click and the next.
    void moveHelpFile()
    {
        helpThere_ = !helpThere_;
        count("help file moved");
        log(helpThere_ ? QStringLiteral("help file back") : QStringLiteral("help file gone"));
        const QDir folder(helpFolder_);
        const QString there = folder.filePath(QStringLiteral("pitwse.hlp"));
        const QString away = folder.filePath(QStringLiteral("pitwse.hlp.away"));
        if (!(helpThere_ ? QFile::rename(away, there) : QFile::rename(there, away))) {
            ++failures_;
            log(QStringLiteral("FAILED: could not move the help file"));
        }
        expected_.helpFileThere(helpThere_);
    }

    void exitAndShowAgain()
    {
        count("Exit, then shown again");
        log(QStringLiteral("click Exit, then show the window again"));
        click(find::SpeedButton1(w_));
        if (w_->isVisible())
            fail(QStringLiteral("the main window is still shown after Exit"));
        w_->show();
        expected_.windowShown();
        if (!QTest::qWaitForWindowExposed(w_, 1000))
            fail(QStringLiteral("the main window is not shown again"));
        activateMain();
    }

    void notePercentages()
    {
        try {
            calc::WeightRecalculate(find::seLFL(w_)->value(), find::seRF(w_)->value(),
                                    find::seLR(w_)->value(), find::seRR(w_)->value(),
                                    [](calc::WeightText, const std::string&) {});
        } catch (const std::exception&) {
            return;
        }
        lastPercentages_ = shownPercentages();
    }

    Percentages shownPercentages() const
    {
        return {find::eFront(w_)->text(), find::eRear(w_)->text(), find::eCross(w_)->text(),
                find::eLeft(w_)->text()};
    }

    static QString nameOf(const QWidget* widget)
    {
        if (!widget)
            return QStringLiteral("none");
        QString name = widget->objectName();
        if (widget->parentWidget() && qobject_cast<const SpinEdit*>(widget->parentWidget()))
            name = widget->parentWidget()->objectName() + QLatin1Char('.') + name;
        return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
    }

    QString focusState() const
    {
        return QStringLiteral(
                   "active window %1, focus %2, main window's focus %3, page %4, ShiftHeld %5")
            .arg(nameOf(QApplication::activeWindow()), nameOf(QApplication::focusWidget()),
                 nameOf(w_->focusWidget()))
            .arg(ui::IndexOf(w_->page()))
            .arg(w_->shiftHeld());
    }

    void fail(const QString& what)
    {
        ++failures_;
        if (failures_ > kFailuresReported)
            return;
        QString message = QStringLiteral("action #%1: %2\n  %3\n  recent actions:")
                              .arg(action_)
                              .arg(what, focusState());
        for (const QString& line : recent_)
            message += QStringLiteral("\n    ") + line;
        qWarning().noquote() << message;
    }

    void expectText(const QString& control, const QString& shown, const std::string& expected)
    {
        const QString wanted = QString::fromStdString(expected);
        if (shown != wanted)
            fail(QStringLiteral("%1 shows \"%2\", the calculation gives \"%3\"")
                     .arg(control, shown, wanted));
    }

    void check()
    {
        checkModel();
        checkMessageBoxes();
        checkGear();
        checkWeights();
        checkTire(find::eTC(w_));
        checkTire(find::eNTC(w_));
        checkRange(find::seEG(w_), 9, 19);
        checkRange(find::seAG(w_), 53, 100);
        checkRange(find::seRPM(w_), 1000, 50000);
        for (SpinEdit* corner : corners()) {
            if (w_->focusWidget() != corner->editor())
                checkRange(corner, 1, 999);
        }
        if (!w_->isVisible())
            fail(QStringLiteral("the main window is hidden"));
    }

    // The window against the model, and the boxes that came up against those it must bring up.
    void checkModel()
    {
        QStringList differences = expected_.takeMismatches();
        expected_.compare(differences);
        QStringList boxes;
        const std::vector<SeenErrorBox>& seen = watcher_.seen();
        for (; modelBoxesRead_ < seen.size(); ++modelBoxesRead_)
            boxes << seen[modelBoxesRead_].text;
        const QStringList wanted = expected_.takeBoxes();
        if (boxes != wanted)
            differences << QStringLiteral("the boxes that came up said [%1], the actions give [%2]")
                               .arg(boxes.join(QStringLiteral("; ")),
                                    wanted.join(QStringLiteral("; ")));
        if (differences.isEmpty())
            return;
        ++modelDifferences_;
        fail(differences.join(QStringLiteral("\n  ")));
        expected_.takeTheWindowsState();
    }

    void checkMessageBoxes()
    {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            fail(QStringLiteral("a modal window is still open after the action: %1")
                     .arg(modal->objectName()));
            return;
        }
        const std::vector<SeenErrorBox>& seen = watcher_.seen();
        for (; boxesRead_ < seen.size(); ++boxesRead_) {
            const SeenErrorBox& box = seen[boxesRead_];
            ++messageCounts_[box.text];
            if (!isProgramMessage(box.text))
                fail(QStringLiteral("a message box said %1").arg(printable(box.text)));
            if (box.title != QLatin1String("Pitwise"))
                fail(QStringLiteral("a message box was titled %1").arg(printable(box.title)));
            if (box.buttonCount != 1 || box.buttons != QMessageBox::Ok)
                fail(QStringLiteral("a message box had other buttons than OK"));
        }
    }

    void checkGear()
    {
        std::map<calc::GearText, std::string> expected;
        try {
            calc::GearRecalculate(
                find::seEG(w_)->value(), find::seAG(w_)->value(), find::seRPM(w_)->value(),
                find::eTC(w_)->circumference(), find::eNTC(w_)->circumference(),
                [&](calc::GearText field, const std::string& text) { expected[field] = text; });
        } catch (const std::exception& error) {
            fail(QStringLiteral("the gear calculation fails on the shown inputs: %1")
                     .arg(error.what()));
            return;
        }
        expectText(QStringLiteral("eRatio"), find::eRatio(w_)->text(),
                   expected[calc::GearText::Ratio]);
        expectText(QStringLiteral("eSpeed"), find::eSpeed(w_)->text(),
                   expected[calc::GearText::Speed]);
        expectText(QStringLiteral("lTC"), find::lTC(w_)->text(),
                   expected[calc::GearText::TireCircumference]);
        expectText(QStringLiteral("lNTC"), find::lNTC(w_)->text(),
                   expected[calc::GearText::NewTireCircumference]);
        expectText(QStringLiteral("eNewRatio"), find::eNewRatio(w_)->text(),
                   expected[calc::GearText::NewRatio]);
    }

    void checkWeights()
    {
        std::map<calc::WeightText, std::string> expected;
        bool divisionError = false;
        try {
            calc::WeightRecalculate(
                find::seLFL(w_)->value(), find::seRF(w_)->value(), find::seLR(w_)->value(),
                find::seRR(w_)->value(),
                [&](calc::WeightText field, const std::string& text) { expected[field] = text; });
        } catch (const calc::FloatingPointError&) {
            divisionError = true;
        } catch (const std::exception& error) {
            fail(QStringLiteral("the weight calculation fails with %1").arg(error.what()));
            return;
        }
        const Percentages shown = shownPercentages();
        if (divisionError) {
            ++divisionStates_;
            if (find::eTotal(w_)->text() != QLatin1String("0"))
                fail(QStringLiteral("eTotal shows \"%1\" while the total is 0")
                         .arg(find::eTotal(w_)->text()));
            if (shown != lastPercentages_)
                fail(QStringLiteral("the percentages changed to %1 with a total of 0; they were %2")
                         .arg(describe(shown), describe(lastPercentages_)));
            return;
        }
        expectText(QStringLiteral("eTotal"), find::eTotal(w_)->text(),
                   expected[calc::WeightText::Total]);
        expectText(QStringLiteral("eFront"), shown.front, expected[calc::WeightText::Front]);
        expectText(QStringLiteral("eRear"), shown.rear, expected[calc::WeightText::Rear]);
        expectText(QStringLiteral("eCross"), shown.cross, expected[calc::WeightText::Cross]);
        expectText(QStringLiteral("eLeft"), shown.left, expected[calc::WeightText::Left]);
        lastPercentages_ = shown;
    }

    void checkTire(const ui::TireEdit* field)
    {
        const QString text = field->text();
        const int index = field->tag();
        bool wholeOk = false;
        int whole = 0;
        try {
            whole = calc::ParseInteger(text.left(2).toStdString());
            wholeOk = true;
        } catch (const calc::ConversionError&) {
        }
        if (!wholeOk || whole < 10 || whole > 99) {
            fail(QStringLiteral("%1 shows %2: its whole part is not 10 to 99")
                     .arg(field->objectName(), printable(text)));
            return;
        }
        if (index < 0 || index > 16) {
            fail(QStringLiteral("%1 has sixteenths index %2").arg(field->objectName()).arg(index));
            return;
        }
        const QString wanted = text.left(2) + QLatin1Char(' ') + QLatin1String(kFractions[index]);
        if (text != wanted)
            fail(QStringLiteral("%1 shows %2 with index %3")
                     .arg(field->objectName(), printable(text))
                     .arg(index));
    }

    void checkRange(const SpinEdit* field, int minimum, int maximum)
    {
        const int value = field->value();
        if (value < minimum || value > maximum)
            fail(QStringLiteral("%1 reads %2 (text %3), outside %4 to %5")
                     .arg(field->objectName())
                     .arg(value)
                     .arg(printable(field->text()))
                     .arg(minimum)
                     .arg(maximum));
    }

    // Right after the Chart button (or its key) the grid's current cell is the search's answer.
    void checkChartSearch()
    {
        if (w_->page() != ui::Page::Chart)
            return;
        ++chartChecks_;
        calc::ChartCell wanted;
        try {
            wanted =
                calc::FindNearestRatio(find::sgGear(w_)->chart(),
                                       calc::ParseReal(find::eNewRatio(w_)->text().toStdString()),
                                       find::seEG(w_)->value());
        } catch (const std::exception& error) {
            fail(QStringLiteral("the search fails on the new ratio: %1").arg(error.what()));
            return;
        }
        if (find::sgGear(w_)->col() != wanted.column || find::sgGear(w_)->row() != wanted.row)
            fail(QStringLiteral("after Chart the current cell is column %1, row %2; the search "
                                "gives column %3, row %4")
                     .arg(find::sgGear(w_)->col())
                     .arg(find::sgGear(w_)->row())
                     .arg(wanted.column)
                     .arg(wanted.row));
        if (find::sgGear(w_)->col() < find::sgGear(w_)->leftCol()
            || find::sgGear(w_)->col() > find::sgGear(w_)->lastVisibleCol()
            || find::sgGear(w_)->row() < find::sgGear(w_)->topRow()
            || find::sgGear(w_)->row() > find::sgGear(w_)->lastVisibleRow())
            fail(QStringLiteral("after Chart the current cell is scrolled out of view"));
    }

    std::mt19937 rng_;
    TfGear* w_;
    ui::TAboutBox* aboutBox_;
    QString helpFolder_;
    bool helpThere_ = true;
    ErrorBoxWatcher watcher_;
    std::size_t boxesRead_ = 0;
    std::size_t modelBoxesRead_ = 0;
    Expected expected_;
    int ups_ = 0;
    int downs_ = 0;
    int modelDifferences_ = 0;
    Qt::KeyboardModifiers held_;
    int action_ = 0;
    int failures_ = 0;
    int divisionStates_ = 0;
    int chartChecks_ = 0;
    Percentages lastPercentages_;
    std::deque<QString> recent_;
    std::map<QString, int> actionCounts_;
    std::map<QString, int> messageCounts_;
};

class StormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void randomUserActionsKeepTheWindowConsistent();
    // Found by the run above: a corner field left by a click into the main window while another
    // window is active.
    void cornerLeftByAClickIntoTheInactiveWindow_data();
    void cornerLeftByAClickIntoTheInactiveWindow();

private:
    ui::ProgramWindows windows_;
    QTemporaryDir helpFolder_;
};

void StormTest::initTestCase() { platformMessages = qInstallMessageHandler(quietPlatform); }

void StormTest::cleanupTestCase() { qInstallMessageHandler(platformMessages); }

void StormTest::init()
{
    ui::PrepareApplication(QLocale::c());
    QVERIFY(helpFolder_.isValid());
    QFile help(QDir(helpFolder_.path()).filePath(QStringLiteral("pitwse.hlp")));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write(
        "<html><head><title>Pitwise Help</title></head><body><h1>Contents</h1>"
        "<p>Gear, Chart and Weight pages.</p></body></html>");
    help.close();

    windows_ = ui::CreateProgramWindows(std::nullopt, {helpFolder_.path()});
    // The pages not shown at start are built when first shown; these tests read them from the
    // start, so they ask for them.
    for (ui::Page page : {ui::Page::Weight, ui::Page::Chart})
        windows_.fGear->notebookPage(page);
    TfGear* window = windows_.fGear.get();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(find::eRatio(window)->text(), QStringLiteral("4.000"));
    QCOMPARE(find::eTotal(window)->text(), QStringLiteral("300"));
}

void StormTest::cleanup()
{
    {
        const ui::ProgramWindows closing = std::move(windows_);
    }
    // The help file back where the next test writes it.
    QFile::remove(QDir(helpFolder_.path()).filePath(QStringLiteral("pitwse.hlp.away")));
}

void StormTest::randomUserActionsKeepTheWindowConsistent()
{
    const std::uint32_t seed = environmentNumber("PITWISE_STORM_SEED", kDefaultSeed);
    const int actions = int(environmentNumber("PITWISE_STORM_ACTIONS", kDefaultActions));
    qInfo().noquote()
        << QStringLiteral("storm: seed %1 (PITWISE_STORM_SEED), %2 actions (PITWISE_STORM_ACTIONS)")
               .arg(seed)
               .arg(actions);
    Storm storm(seed, windows_.fGear.get(), windows_.aboutBox(), helpFolder_.path());
    storm.run(actions);
    storm.report();
    QCOMPARE(storm.failures(), 0);
}

void StormTest::cornerLeftByAClickIntoTheInactiveWindow_data()
{
    // LF 60, RR 90, LR typed as -5 and left by a click on seRF, which lifts it to 1.
    QTest::addColumn<bool>("onTheArrow");
    QTest::addColumn<QString>("rightFront");
    QTest::addColumn<WeightTexts>("weights");
    // 121, 91, 62, 61 of 212.
    QTest::newRow("click on the up arrow of seRF")
        << true << "61" << WeightTexts{"212", "57", "43", "29", "29"};
    // 120, 91, 61, 61 of 211.
    QTest::newRow("click on the text of seRF")
        << false << "60" << WeightTexts{"211", "57", "43", "29", "29"};
}

// Qt moves the focus within a window that is not active without telling the control that had it;
// the window manager or the press may come first. Either way the user left the field.
void StormTest::cornerLeftByAClickIntoTheInactiveWindow()
{
    QFETCH(bool, onTheArrow);
    QFETCH(QString, rightFront);
    QFETCH(WeightTexts, weights);
    TfGear* w = windows_.fGear.get();
    ErrorBoxWatcher boxes;
    QTest::mouseClick(find::SpeedButton4(w), Qt::LeftButton);
    userinput::clickText(find::seLR(w));
    QTRY_VERIFY(find::seLR(w)->editor()->hasFocus());
    userinput::ctrlKey(find::seLR(w)->editor(), Qt::Key_A);
    userinput::typeText(find::seLR(w)->editor(), QStringLiteral("-5"));
    QCOMPARE(find::seLR(w)->text(), QStringLiteral("-5"));

    // The About box comes up and is the active window.
    QTest::mouseClick(find::spHelp(w), Qt::LeftButton);
    windows_.aboutBox()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(windows_.aboutBox()));

    if (onTheArrow) {
        ui::SpinButton* arrows = userinput::arrowsOf(find::seRF(w));
        QTest::mouseClick(arrows, Qt::LeftButton, {}, userinput::arrowPoint(arrows, true));
    } else {
        userinput::clickText(find::seRF(w));
    }
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
    QTRY_VERIFY(find::seRF(w)->editor()->hasFocus());

    QCOMPARE(find::seRF(w)->text(), rightFront);
    QCOMPARE(find::seLR(w)->text(), QStringLiteral("1"));
    QCOMPARE(ShownWeights(w), weights);
    QVERIFY(boxes.seen().empty());
}

QTEST_MAIN(StormTest)
#include "StormTest.moc"
