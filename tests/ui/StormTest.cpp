// A long run of random user actions on the real main window, created as start-up creates it:
// clicks on every toolbar button, clicks and holds on every arrow, key presses under every mix of
// Shift, Ctrl and Alt, typing and pasting odd texts into the corner fields, page switches, the Help
// viewer and the About box opened and closed again. After every action the window must still be
// consistent:
//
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
#include <QDeadlineTimer>
#include <QDir>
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
#include <QtTest>

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <vector>

#include "calc/Chart.h"
#include "calc/FloatError.h"
#include "calc/GearRatio.h"
#include "calc/NumberText.h"
#include "calc/Weight.h"
#include "tests/support/Controls.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "tests/support/UserInput.h"
#include "ui/About.h"
#include "ui/Events.h"
#include "ui/Gear.h"
#include "ui/HelpViewer.h"
#include "ui/Picture.h"
#include "ui/SpeedButton.h"
#include "ui/SpinButton.h"
#include "ui/SpinEdit.h"
#include "ui/Startup.h"
#include "ui/StringGrid.h"
#include "ui/TireEdit.h"

using ui::SpinEdit;
using ui::TfGear;

namespace {

constexpr std::uint32_t kDefaultSeed = 20240611;
constexpr int kDefaultActions = 20000;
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

}  // namespace

class Storm {
public:
    // helpFolder: the one folder the window looks for its help file in.
    Storm(std::uint32_t seed, TfGear* window, ui::TAboutBox* aboutBox, const QString& helpFolder)
        : rng_(seed),
          w_(window),
          aboutBox_(aboutBox),
          helpFolder_(helpFolder)
    {
        lastPercentages_ = shownPercentages();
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
    }

    std::vector<SpinEdit*> spinEditsShown() const
    {
        switch (w_->page()) {
        case 2: return {find::seEG(w_), find::seAG(w_), find::seRPM(w_)};
        case 0: return corners();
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
    }

    void clickTireArrow()
    {
        if (w_->page() != 2)
            return clickSpinArrow();
        ui::SpinButton* arrows = chance(50) ? find::sbTC(w_) : find::sbNTC(w_);
        const bool up = chance(55);
        count("tire arrow click");
        log(QStringLiteral("click %1 %2%3 (ShiftHeld %4)")
                .arg(arrows->objectName(), up ? "up" : "down", describe(held_))
                .arg(w_->shiftHeld()));
        click(arrows, userinput::arrowPoint(arrows, up));
    }

    // Mostly a short press that ends before the repeat starts; now and then a hold long enough
    // for a few repeats, sometimes released off the arrow.
    void holdArrow()
    {
        std::vector<ui::SpinButton*> arrowPairs;
        for (SpinEdit* field : spinEditsShown())
            arrowPairs.push_back(userinput::arrowsOf(field));
        if (w_->page() == 2) {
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
        QTest::mousePress(arrows, Qt::LeftButton, held_, on);
        QTest::qWait(ms);
        const QPoint release = offArrow ? userinput::arrowPoint(arrows, !up) : on;
        if (offArrow)
            QTest::mouseMove(arrows, release);
        QTest::mouseRelease(arrows, Qt::LeftButton, held_, release);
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
        userinput::sendKey(target, down ? QEvent::KeyPress : QEvent::KeyRelease, key, held_,
                           QString());
        held_.setFlag(modifier, down);
    }

    void releaseModifiers()
    {
        for (int key : {Qt::Key_Alt, Qt::Key_Control, Qt::Key_Shift}) {
            const Qt::KeyboardModifier modifier = userinput::modifierOfKey(key);
            if (held_ & modifier) {
                userinput::sendKey(keyTarget(), QEvent::KeyRelease, key, held_, QString());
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
            userinput::sendKey(target, QEvent::KeyPress, modifierKey, held_, QString());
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
        userinput::sendKey(target, QEvent::KeyPress, key, reported, text);
        // F3 stands for the Chart button in the main window only.
        if (key == Qt::Key_F3 && reported == Qt::NoModifier && target->window() == w_)
            checkChartSearch();
        target = keyTarget();
        userinput::sendKey(target, QEvent::KeyRelease, key, reported, text);
        for (std::size_t i = pressed.size(); i > 1; --i)
            std::swap(pressed[i - 1], pressed[std::size_t(pick(int(i)))]);
        for (int modifierKey : pressed) {
            userinput::sendKey(keyTarget(), QEvent::KeyRelease, modifierKey, held_, QString());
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
        userinput::sendKey(target, QEvent::KeyPress, key, held_, text);
        for (int i = 0; i < repeats; ++i) {
            target = keyTarget();
            userinput::sendKey(target, QEvent::KeyRelease, key, held_, text, true);
            userinput::sendKey(target, QEvent::KeyPress, key, held_, text, true);
        }
        userinput::sendKey(keyTarget(), QEvent::KeyRelease, key, held_, text);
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
        if (w_->page() != 0 || !chance(50))
            return;
        SpinEdit* field = pickFrom(corners());
        log(QStringLiteral("click into %1").arg(field->objectName()));
        activateMain();
        userinput::clickText(field);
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
            userinput::sendKey(keyTarget(), QEvent::KeyPress, key, held_, character);
            userinput::sendKey(keyTarget(), QEvent::KeyRelease, key, held_, character);
            i += size;
        }
    }

    // A user bent on a total of 0: small weights typed into three corners, each left with Tab,
    // then their sum typed as a negative value into the fourth, which keeps the focus.
    void typeZeroTotal()
    {
        if (w_->page() != 0)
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
            userinput::clickText(field);
            userinput::ctrlKey(keyTarget(), Qt::Key_A);
            const QString text = i < 3 ? typed[i].section(QLatin1Char(' '), 1)
                                       : typed[3].section(QLatin1Char(' '), 1);
            userinput::typeText(keyTarget(), text);
            if (i < 3)
                userinput::tapKey(keyTarget(), Qt::Key_Tab);
        }
    }

    QString randomClipboardText()
    {
        switch (pick(12)) {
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
                userinput::sendKey(keyTarget(), QEvent::KeyPress, Qt::Key_Control, held_,
                                   QString());
            const Qt::KeyboardModifiers withCtrl = held_ | Qt::ControlModifier;
            userinput::sendKey(keyTarget(), QEvent::KeyPress, Qt::Key_A, withCtrl,
                               userinput::keyText(Qt::Key_A, withCtrl));
            userinput::sendKey(keyTarget(), QEvent::KeyRelease, Qt::Key_A, withCtrl,
                               userinput::keyText(Qt::Key_A, withCtrl));
            if (!ctrlWasHeld)
                userinput::sendKey(keyTarget(), QEvent::KeyRelease, Qt::Key_Control, withCtrl,
                                   QString());
        }
        if (!neededWasHeld)
            userinput::sendKey(keyTarget(), QEvent::KeyPress, neededKey, held_, QString());
        const Qt::KeyboardModifiers with = held_ | needed;
        userinput::sendKey(keyTarget(), QEvent::KeyPress, key, with, userinput::keyText(key, with));
        userinput::sendKey(keyTarget(), QEvent::KeyRelease, key, with,
                           userinput::keyText(key, with));
        if (!neededWasHeld)
            userinput::sendKey(keyTarget(), QEvent::KeyRelease, neededKey, with, QString());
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
        userinput::commitText(target, text);
    }

    // A click on something that is no input: a result field, a tire field's text, a chart cell,
    // the page's picture.
    void clickElsewhere()
    {
        std::vector<QWidget*> targets;
        switch (w_->page()) {
        case 2:
            targets = {find::eRatio(w_), find::eSpeed(w_), find::eNewRatio(w_),
                       find::eTC(w_),    find::eNTC(w_),   find::Image1(w_)};
            break;
        case 0:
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
            userinput::sendKey(focused, QEvent::KeyPress, Qt::Key_Return, {}, QStringLiteral("\r"));
            userinput::sendKey(focused, QEvent::KeyRelease, Qt::Key_Return, {},
                               QStringLiteral("\r"));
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
    }

    void exitAndShowAgain()
    {
        count("Exit, then shown again");
        log(QStringLiteral("click Exit, then show the window again"));
        click(find::SpeedButton1(w_));
        if (w_->isVisible())
            fail(QStringLiteral("the main window is still shown after Exit"));
        w_->show();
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
            .arg(w_->page())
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
        if (w_->page() != 1)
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
    for (int page : {0, 1})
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
    QTest::addColumn<QStringList>("weights");
    // 121, 91, 62, 61 of 212.
    QTest::newRow("click on the up arrow of seRF")
        << true << "61" << QStringList{"212", "57", "43", "29", "29"};
    // 120, 91, 61, 61 of 211.
    QTest::newRow("click on the text of seRF")
        << false << "60" << QStringList{"211", "57", "43", "29", "29"};
}

// Qt moves the focus within a window that is not active without telling the control that had it;
// the window manager or the press may come first. Either way the user left the field.
void StormTest::cornerLeftByAClickIntoTheInactiveWindow()
{
    QFETCH(bool, onTheArrow);
    QFETCH(QString, rightFront);
    QFETCH(QStringList, weights);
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
    QCOMPARE(find::eTotal(w)->text(), weights[0]);
    QCOMPARE(find::eFront(w)->text(), weights[1]);
    QCOMPARE(find::eRear(w)->text(), weights[2]);
    QCOMPARE(find::eCross(w)->text(), weights[3]);
    QCOMPARE(find::eLeft(w)->text(), weights[4]);
    QVERIFY(boxes.seen().empty());
}

QTEST_MAIN(StormTest)
#include "StormTest.moc"
