// The spin edit driven as a user drives it: real key events on its editor, real mouse clicks on
// its arrows where they are drawn.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <climits>
#include <stdexcept>

#include "calc/NumberText.h"
#include "tests/support/UserInput.h"
#include "ui/core/Handlers.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"

using ui::SpinButton;
using ui::SpinEdit;

namespace {

using userinput::arrowPoint;
using userinput::arrowsOf;
using userinput::sendKey;

// Opens the editor's context menu as a right click does and, once it shows, clicks the action
// named ("Paste", "Cut") if the menu has it enabled. Returns whether it had.
bool clickContextMenuAction(QLineEdit* editor, const QString& actionName)
{
    // Three flags keep the outcomes apart: ran ends the wait below even when no menu came up,
    // found tells that the action exists, and enabled tells that it could be clicked. If no popup
    // is active, ran is true and found stays false, so the result is false.
    bool enabled = false;
    bool found = false;
    bool ran = false;
    // Queued before the event is sent, so it runs either way: inside the menu's own event loop if
    // the menu blocks in sendEvent, or in the wait below if sendEvent returns at once.
    QTimer::singleShot(0, editor, [&] {
        ran = true;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (QAction* action : menu->actions()) {
            // Menu texts carry a mnemonic mark and, after a tab, the shortcut. Both are stripped
            // before comparing: "Cu&t\tCtrl+X" becomes "Cut\tCtrl+X" and then "Cut".
            if (QString(action->text()).remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0)
                != actionName)
                continue;
            found = true;
            // Read before the click, so the result is the state the user would have met and not
            // one the action itself brought about.
            enabled = action->isEnabled();
            if (enabled)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        // A click on an enabled action closes the menu by itself. A disabled or missing action
        // leaves it open, and an open popup would take the input meant for the rest of the test.
        if (menu->isVisible())
            menu->close();
    });
    const QPoint inside = editor->rect().center();
    // The event needs the position twice, in the editor's coordinates and on the screen, where the
    // menu is placed.
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, editor->mapToGlobal(inside));
    QApplication::sendEvent(editor, &event);
    // Processes events until the timer's function has run. On a timeout the caller gets false, the
    // same answer as for a disabled action.
    if (!QTest::qWaitFor([&] { return ran; }))
        return false;
    // False also stands for an action that is not in the menu, so a test that expects false should
    // also show that the same name can give true.
    return found && enabled;
}

}  // namespace

// Qt Test runs each private slot as a test and pairs a slot with the one of the same name ending
// in _data, whose rows it runs one by one. init and cleanup run around every row, so each starts
// from a new field with the range 9 to 19, the text 15 and no connections left from the row
// before.
class SpinEditTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valueReadsTheText_data();
    void valueReadsTheText();
    void setValueClamps_data();
    void setValueClamps();
    void changedOncePerChange();
    void setTextRethrowsTheChangeHandlersError();

    void arrowsStepAndStopAtTheEnds_data();
    void arrowsStepAndStopAtTheEnds();
    void stepNeverWrapsAtTheIntegerLimits();
    void steppingFromAnOutOfRangeText();
    void arrowPressFocusesTheField();
    void heldArrowRepeats();

    void arrowKeysStepWithAnyModifiers_data();
    void arrowKeysStepWithAnyModifiers();
    void keyDownComesAfterTheKeyStep();
    void keyDownComesBeforeTyping();
    void keyDownOfAModifierKeyIncludesIt();
    void keyUpSkipsAutoRepeatedReleases();
    void keyDownSeesTab();

    void disabledEditorRefusesEdits_data();
    void disabledEditorRefusesEdits();
    void disabledEditorContextMenuDoesNotEdit_data();
    void disabledEditorContextMenuDoesNotEdit();

    void enabledEditorFiltersTypedCharacters_data();
    void enabledEditorFiltersTypedCharacters();
    void enabledEditorAcceptsTheDecimalMarkInUse();
    void enabledEditorEditsLikeATextField();
    void maxLengthLimitsTypingAndPaste_data();
    void maxLengthLimitsTypingAndPaste();
    void keyboardEntrySelectsTheText_data();
    void keyboardEntrySelectsTheText();
    void clickEntryDoesNotSelect();
    void exitComesBeforeTheClamp_data();
    void exitComesBeforeTheClamp();
    void disabledEditorDoesNotClampOnExit();

    void whiteBackground();

private:
    // Owns the three widgets below as their parent. Their pointers are valid only from init to
    // cleanup.
    QWidget* host_ = nullptr;
    QLineEdit* before_ = nullptr;  // the tab stop before the field
    SpinEdit* field_ = nullptr;
    QLineEdit* after_ = nullptr;  // the tab stop after it
};

void SpinEditTest::init()
{
    // Has no parent, so cleanup must delete it.
    host_ = new QWidget;
    auto* layout = new QVBoxLayout(host_);
    // Qt's tab order follows the order of creation, so these three lines make Tab go from before_
    // to the field to after_. The focus tests depend on that order, not on the layout.
    before_ = new QLineEdit(host_);
    field_ = new SpinEdit(host_);
    after_ = new QLineEdit(host_);
    field_->setFixedSize(85, 29);
    layout->addWidget(before_);
    layout->addWidget(field_);
    layout->addWidget(after_);
    // The range comes before the value because setValue clamps to the range in force. Many
    // expected texts rest on these numbers: 15 steps to 16 or 14, and a text that does not parse
    // reads as 9.
    field_->setRange(9, 19);
    field_->setValue(15);
    host_->show();
    // A widget has the focus only while its window is active, so every hasFocus check and Tab key
    // in the tests needs this and the wait that follows.
    QApplication::setActiveWindow(host_);
    QVERIFY(QTest::qWaitForWindowActive(host_));
}

void SpinEditTest::cleanup()
{
    // Deleting the field also ends the connections the tests made. Their context is the test
    // object, which outlives each row, so nothing else would end them.
    delete host_;
    host_ = nullptr;
}

// The rows separate three cases: a number is returned as it stands even outside 9 to 19, a leading
// $ makes it hexadecimal (1 * 16 + 0 = 16), and a text that is no whole number falls back to the
// minimum, 9.
void SpinEditTest::valueReadsTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("15") << "15" << 15;
    QTest::newRow("outside the range, 50") << "50" << 50;
    QTest::newRow("negative, -5") << "-5" << -5;
    QTest::newRow("leading blanks") << "  12" << 12;
    QTest::newRow("hexadecimal $10") << "$10" << 16;
    QTest::newRow("empty reads as the minimum") << "" << 9;
    QTest::newRow("lone minus reads as the minimum") << "-" << 9;
    QTest::newRow("1.5 reads as the minimum") << "1.5" << 9;
    QTest::newRow("letters read as the minimum") << "abc" << 9;
}

void SpinEditTest::valueReadsTheText()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // setText takes the text unchanged, without clamping or checking, which is how texts such as
    // 50 or abc get into the field at all.
    field_->setText(text);
    QCOMPARE(field_->value(), value);
    QCOMPARE(field_->text(), text);  // reading never writes back
}

void SpinEditTest::setValueClamps_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("12 inside") << 12 << "12";
    QTest::newRow("9 the minimum") << 9 << "9";
    QTest::newRow("19 the maximum") << 19 << "19";
    QTest::newRow("25 above") << 25 << "19";
    QTest::newRow("3 below") << 3 << "9";
    // The lowest int catches a clamp that subtracts before it compares: INT_MIN - 9 does not fit
    // in an int.
    QTest::newRow("-2147483648") << INT_MIN << "9";
}

void SpinEditTest::setValueClamps()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    field_->setValue(value);
    QCOMPARE(field_->text(), text);
}

// The signal follows the text and not the call: a write that leaves the same text gives none,
// whether it comes through setText or, after clamping, through setValue.
void SpinEditTest::changedOncePerChange()
{
    QSignalSpy changed(field_, &SpinEdit::changed);
    field_->setText(QStringLiteral("15"));  // the text it has
    QCOMPARE(changed.count(), 0);
    field_->setValue(15);
    QCOMPARE(changed.count(), 0);
    field_->setValue(25);  // clamped to 19
    QCOMPARE(changed.count(), 1);
    field_->setValue(30);  // clamped to 19 again: the same text
    QCOMPARE(changed.count(), 1);
    field_->setText(QStringLiteral("12"));
    QCOMPARE(changed.count(), 2);

    // The signal comes within the write, with the new text already in place.
    QString seen;
    // Connected only now, so seen can come from the last write alone. The compare directly after
    // setValue, with no event loop in between, shows that the signal is not queued.
    connect(field_, &SpinEdit::changed, this, [&] { seen = field_->text(); });
    field_->setValue(10);
    QCOMPARE(seen, QStringLiteral("10"));
}

void SpinEditTest::setTextRethrowsTheChangeHandlersError()
{
    // Follows an error from a change handler back to the writer: the handler throws while
    // setValue(12) is emitting changed, and the try around setValue must catch the same type with
    // the same message.
    connect(field_, &SpinEdit::changed, this, [] {
        // An exception must not unwind through Qt's signal emission, so the throwing body goes
        // through ui::RunHandler instead of throwing straight out of the slot.
        ui::RunHandler([] { throw std::runtime_error("Floating point division by zero"); });
    });
    QString caught;
    ui::RunHandler([&] {
        try {
            field_->setValue(12);
        } catch (const std::runtime_error& error) {
            // Copies the message out, as the exception object is gone after the catch block.
            caught = QString::fromLatin1(error.what());
        }
    });
    QCOMPARE(caught, QStringLiteral("Floating point division by zero"));
    QCOMPARE(field_->text(), QStringLiteral("12"));  // what was written stays
}

void SpinEditTest::arrowsStepAndStopAtTheEnds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("increment");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("changes");
    QTest::newRow("15 up") << 15 << 1 << true << "16" << 1;
    QTest::newRow("15 down") << 15 << 1 << false << "14" << 1;
    // 19 + 1 is 20, clamped back to 19. The text is the same as before, so no change is signalled.
    QTest::newRow("19 up stays 19") << 19 << 1 << true << "19" << 0;
    QTest::newRow("9 down stays 9") << 9 << 1 << false << "9" << 0;
    QTest::newRow("12 up by 5 stops at 19") << 12 << 5 << true << "17" << 1;
    // A step that does not fit still goes as far as it can: 17 + 5 = 22 becomes 19, and in the
    // next row 11 - 5 = 6 becomes 9. Both change the text and so signal once.
    QTest::newRow("17 up by 5 stops at 19") << 17 << 5 << true << "19" << 1;
    QTest::newRow("11 down by 5 stops at 9") << 11 << 5 << false << "9" << 1;
}

void SpinEditTest::arrowsStepAndStopAtTheEnds()
{
    QFETCH(int, start);
    QFETCH(int, increment);
    QFETCH(bool, up);
    QFETCH(QString, text);
    QFETCH(int, changes);
    field_->setValue(start);
    field_->setIncrement(increment);
    SpinButton* arrows = arrowsOf(field_);
    // A failed QVERIFY returns from the test, so the click below never gets a null pointer.
    QVERIFY(arrows != nullptr);
    // Created after setValue, so that only the click's change is counted.
    QSignalSpy changed(field_, &SpinEdit::changed);
    QTest::mouseClick(arrows, Qt::LeftButton, {}, arrowPoint(arrows, up));
    QCOMPARE(field_->text(), text);
    QCOMPARE(changed.count(), changes);
}

// With the range as wide as int, the sum itself can overflow before any clamp sees it: 2147483637
// + 1000 does not fit, and neither does -2147483638 - 1000. The step must end on the limit and not
// come out at the other end of the range.
void SpinEditTest::stepNeverWrapsAtTheIntegerLimits()
{
    field_->setRange(INT_MIN, INT_MAX);
    field_->setIncrement(1000);
    field_->setValue(INT_MAX - 10);
    field_->stepUp();
    QCOMPARE(field_->text(), QStringLiteral("2147483647"));
    field_->setValue(INT_MIN + 10);
    field_->stepDown();
    QCOMPARE(field_->text(), QStringLiteral("-2147483648"));
}

void SpinEditTest::steppingFromAnOutOfRangeText()
{
    // A step adds to the value as read and writes it clamped: 0 + 1 is below 9, 40 - 1 above 19,
    // and a text that does not parse steps from the minimum.
    field_->setText(QStringLiteral("0"));
    field_->stepUp();
    QCOMPARE(field_->text(), QStringLiteral("9"));
    field_->setText(QStringLiteral("40"));
    field_->stepDown();
    QCOMPARE(field_->text(), QStringLiteral("19"));
    // Reads as the minimum, 9, and the step is then added, which gives 10. A result of 9 would
    // mean that the step had been lost.
    field_->setText(QStringLiteral("x"));
    field_->stepUp();
    QCOMPARE(field_->text(), QStringLiteral("10"));
}

void SpinEditTest::arrowPressFocusesTheField()
{
    // The focus starts on another widget, so that finding it in the editor afterwards is the
    // click's doing.
    before_->setFocus();
    QVERIFY(before_->hasFocus());
    SpinButton* arrows = arrowsOf(field_);
    QVERIFY(arrows != nullptr);
    // With this policy Qt does not move the focus on a click by itself, so the field has to pass
    // it to its editor when an arrow is pressed.
    QCOMPARE(arrows->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(arrows, Qt::LeftButton, {}, arrowPoint(arrows, true));
    QVERIFY(field_->editor()->hasFocus());
    QCOMPARE(field_->text(), QStringLiteral("16"));
}

void SpinEditTest::heldArrowRepeats()
{
    // One step 400 ms after the press and every 100 ms after that, and one on the release: held
    // for 1 s that is 1 + 6 or 7; timers may run late, so the bounds are wide.
    field_->setRange(0, 1000);
    // Starting from 0 with room up to 1000, the value at the end is the number of steps made, and
    // no end of the range can cut the count short.
    field_->setValue(0);
    SpinButton* arrows = arrowsOf(field_);
    QVERIFY(arrows != nullptr);
    QTest::mousePress(arrows, Qt::LeftButton, {}, arrowPoint(arrows, true));
    QCOMPARE(field_->value(), 0);  // nothing until the release or the first repeat
    QTest::qWait(1000);
    // The release must come at the same arrow as the press, since it makes the last step.
    QTest::mouseRelease(arrows, Qt::LeftButton, {}, arrowPoint(arrows, true));
    QVERIFY2(field_->value() >= 5 && field_->value() <= 9, qPrintable(field_->text()));
}

// Each row starts from 15, so a single step gives 16 or 14. Modifiers neither block the step nor
// change its size.
void SpinEditTest::arrowKeysStepWithAnyModifiers_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier) << "16";
    QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << "14";
    QTest::newRow("Shift+Up") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << "16";
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << int(Qt::ControlModifier) << "14";
    QTest::newRow("Alt+Up") << int(Qt::Key_Up) << int(Qt::AltModifier) << "16";
    QTest::newRow("Ctrl+Alt+Shift+Down")
        << int(Qt::Key_Down) << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)
        << "14";
    // Arrow keys on the keypad carry KeypadModifier, so a check for exactly NoModifier would miss
    // them.
    QTest::newRow("keypad Up") << int(Qt::Key_Up) << int(Qt::KeypadModifier) << "16";
}

void SpinEditTest::arrowKeysStepWithAnyModifiers()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    field_->editor()->setFocus();
    // The key goes to the inner editor, which holds the focus, and not to the field. The step
    // shows that the field handles keys that arrive at its editor.
    QTest::keyClick(field_->editor(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(field_->text(), text);
}

void SpinEditTest::keyDownComesAfterTheKeyStep()
{
    QStringList seen;
    connect(field_, &SpinEdit::keyDown, this, [&](int key, Qt::KeyboardModifiers) {
        // Records the key in hexadecimal with the text at the moment of the signal, so each entry
        // tells whether the step had been made by then.
        seen << QString::number(key, 16) + QLatin1Char(':') + field_->text();
    });
    field_->editor()->setFocus();
    sendKey(field_->editor(), QEvent::KeyPress, Qt::Key_Up);
    // Held: the key repeats.
    sendKey(field_->editor(), QEvent::KeyPress, Qt::Key_Up, {}, QString(), true);
    sendKey(field_->editor(), QEvent::KeyRelease, Qt::Key_Up);
    sendKey(field_->editor(), QEvent::KeyPress, Qt::Key_Down);
    const QString up = QString::number(Qt::Key_Up, 16);
    const QString down = QString::number(Qt::Key_Down, 16);
    // From 15 the first press gives 16, the repeat 17 and Down 16 again, each already in place
    // when keyDown comes. Three entries for four events: the release gives no keyDown.
    QCOMPARE(seen, (QStringList{up + ":16", up + ":17", down + ":16"}));
}

void SpinEditTest::keyDownComesBeforeTyping()
{
    field_->setEditorEnabled(true);
    field_->setRange(1, 999);
    field_->editor()->setFocus();
    // Puts the cursor behind 15 without selecting, so that the 7 is appended.
    field_->editor()->end(false);
    QStringList seen;
    connect(field_, &SpinEdit::keyDown, this,
            [&](int, Qt::KeyboardModifiers) { seen << field_->text(); });
    QTest::keyClick(field_->editor(), '7');
    // Unlike an arrow key's step, a typed character is not yet in the text when keyDown comes: the
    // handler sees 15, and 157 is there only afterwards.
    QCOMPARE(seen, QStringList{QStringLiteral("15")});
    QCOMPARE(field_->text(), QStringLiteral("157"));
}

void SpinEditTest::keyDownOfAModifierKeyIncludesIt()
{
    QList<QPair<int, int>> downs;
    QList<QPair<int, int>> ups;
    connect(field_, &SpinEdit::keyDown, this, [&](int key, Qt::KeyboardModifiers modifiers) {
        downs.append({key, int(modifiers)});
    });
    connect(field_, &SpinEdit::keyUp, this, [&](int key, Qt::KeyboardModifiers modifiers) {
        ups.append({key, int(modifiers)});
    });
    field_->editor()->setFocus();
    // Pressing Shift alone, reported as X11 does with the state from before the key.
    sendKey(field_->editor(), QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    // The state sent holds only Shift, yet keyDown must report Shift and Alt: the key being
    // pressed is added to the modifiers.
    sendKey(field_->editor(), QEvent::KeyPress, Qt::Key_Alt, Qt::ShiftModifier);
    // The reverse on release: the state sent still holds Alt, and keyUp must report only Shift,
    // what remains down once Alt is up.
    sendKey(field_->editor(), QEvent::KeyRelease, Qt::Key_Alt, Qt::ShiftModifier | Qt::AltModifier);
    QCOMPARE(downs,
             (QList<QPair<int, int>>{{Qt::Key_Shift, int(Qt::ShiftModifier)},
                                     {Qt::Key_Alt, int(Qt::ShiftModifier | Qt::AltModifier)}}));
    QCOMPARE(ups, (QList<QPair<int, int>>{{Qt::Key_Alt, int(Qt::ShiftModifier)}}));
}

void SpinEditTest::keyUpSkipsAutoRepeatedReleases()
{
    QSignalSpy downs(field_, &SpinEdit::keyDown);
    QSignalSpy ups(field_, &SpinEdit::keyUp);
    field_->editor()->setFocus();
    // A held Up key under X11: press, then release and press pairs marked as auto-repeat.
    sendKey(field_->editor(), QEvent::KeyPress, Qt::Key_Up);
    sendKey(field_->editor(), QEvent::KeyRelease, Qt::Key_Up, {}, QString(), true);
    sendKey(field_->editor(), QEvent::KeyPress, Qt::Key_Up, {}, QString(), true);
    sendKey(field_->editor(), QEvent::KeyRelease, Qt::Key_Up, {}, QString(), true);
    sendKey(field_->editor(), QEvent::KeyPress, Qt::Key_Up, {}, QString(), true);
    QCOMPARE(ups.count(), 0);
    sendKey(field_->editor(), QEvent::KeyRelease, Qt::Key_Up);
    // All three presses count, repeated or not, and each steps: 15 + 3 = 18. Of the three releases
    // only the last, not marked as auto-repeat, gives a keyUp.
    QCOMPARE(downs.count(), 3);
    QCOMPARE(ups.count(), 1);
    QCOMPARE(field_->text(), QStringLiteral("18"));
}

void SpinEditTest::keyDownSeesTab()
{
    QSignalSpy downs(field_, &SpinEdit::keyDown);
    field_->editor()->setFocus();
    // Qt turns a Tab press into a focus change before it reaches keyPressEvent, so keyDown has to
    // be raised earlier than that to report it.
    QTest::keyClick(field_->editor(), Qt::Key_Tab);
    QCOMPARE(downs.count(), 1);
    QCOMPARE(downs.at(0).at(0).toInt(), int(Qt::Key_Tab));
    QVERIFY(after_->hasFocus());  // and the focus still moves on
}

void SpinEditTest::disabledEditorRefusesEdits_data()
{
    QTest::addColumn<QTestEventList>("events");
    // The keys come from the shared list in the test support, so a key added there gets a row here
    // as well.
    for (const userinput::EditingKey& key : userinput::editingKeys())
        QTest::newRow(key.name) << key.events;
}

void SpinEditTest::disabledEditorRefusesEdits()
{
    QFETCH(QTestEventList, events);
    field_->setEditorEnabled(false);
    // 77 differs from the field's 15, so it shows both failures: a paste would put 77 into the
    // field, and a cut would replace it on the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("77"));
    field_->editor()->setFocus();
    QSignalSpy changed(field_, &SpinEdit::changed);
    // Both states are needed. A cut has nothing to take without a selection, and Delete has
    // nothing to remove at the end of the text, while Backspace would act in either state.
    for (bool selected : {false, true}) {
        if (selected)
            field_->editor()->selectAll();
        else
            field_->editor()->end(false);
        events.simulate(field_->editor());
        QCOMPARE(field_->text(), QStringLiteral("15"));
    }
    // Checked before the step below, which does change the text. An edit that was made and then
    // undone would be counted here even though the text is 15 again.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("77"));  // cut took nothing
    // Stepping still works.
    QTest::keyClick(field_->editor(), Qt::Key_Up);
    QCOMPARE(field_->text(), QStringLiteral("16"));
}

void SpinEditTest::disabledEditorContextMenuDoesNotEdit_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Paste") << "Paste";
    QTest::newRow("Cut") << "Cut";
    QTest::newRow("Delete") << "Delete";
}

void SpinEditTest::disabledEditorContextMenuDoesNotEdit()
{
    QFETCH(QString, action);
    field_->setEditorEnabled(false);
    QApplication::clipboard()->setText(QStringLiteral("77"));
    field_->editor()->setFocus();
    // Cut and Delete need a selection to be enabled in any text field, so without this they would
    // be refused for the wrong reason.
    field_->editor()->selectAll();
    QVERIFY(!clickContextMenuAction(field_->editor(), action));
    QCOMPARE(field_->text(), QStringLiteral("15"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("77"));

    // The same menu edits once the editor is enabled.
    field_->setEditorEnabled(true);
    field_->editor()->setFocus();
    field_->editor()->selectAll();
    // Also backs the check above: false there could mean that no menu or action was found, and
    // true here shows that the name exists and can be clicked.
    QVERIFY(clickContextMenuAction(field_->editor(), action));
    // The whole text is selected, so Paste replaces 15 with 77, while Cut and Delete leave the
    // field empty.
    QCOMPARE(field_->text(), action == QLatin1String("Paste") ? QStringLiteral("77") : QString());
}

void SpinEditTest::enabledEditorFiltersTypedCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("digits 123") << "123"
                                << "123";
    QTest::newRow("plus") << "+5"
                          << "+5";
    QTest::newRow("minus") << "-5"
                           << "-5";
    // The filter looks at single characters and not at the number they form: 1.5 may be typed
    // although value() cannot read it.
    QTest::newRow("decimal mark") << "1.5"
                                  << "1.5";
    QTest::newRow("letters refused") << "1a2b"
                                     << "12";
    QTest::newRow("blank refused") << "1 2"
                                   << "12";
    // Only the comma is dropped and the typing goes on, so 1,5 leaves 15.
    QTest::newRow("comma refused while the mark is a point") << "1,5"
                                                             << "15";
    // The $ is refused when typed, though value() reads it as the hexadecimal sign in a text set
    // by the program.
    QTest::newRow("other signs refused") << "$*/=e"
                                         << "";
}

void SpinEditTest::enabledEditorFiltersTypedCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    field_->setEditorEnabled(true);
    field_->setRange(1, 999);
    field_->editor()->setFocus();
    field_->editor()->selectAll();
    // Empties the field by a key, as a user would. The rows then start from no text, and a row
    // whose characters are all refused must end with none.
    QTest::keyClick(field_->editor(), Qt::Key_Backspace);
    QCOMPARE(field_->text(), QString());
    QTest::keyClicks(field_->editor(), typed);
    QCOMPARE(field_->text(), text);
    // Enter is refused too: no new line, no other effect on the text.
    QTest::keyClick(field_->editor(), Qt::Key_Return);
    QCOMPARE(field_->text(), text);
}

void SpinEditTest::enabledEditorAcceptsTheDecimalMarkInUse()
{
    field_->setDecimalMark(',');
    field_->setEditorEnabled(true);
    field_->editor()->setFocus();
    field_->editor()->selectAll();
    // The 1 replaces the selected text, the comma is taken, and the point is dropped because it is
    // no longer the mark, which leaves 1,52.
    QTest::keyClicks(field_->editor(), QStringLiteral("1,5.2"));
    QCOMPARE(field_->text(), QStringLiteral("1,52"));
}

void SpinEditTest::enabledEditorEditsLikeATextField()
{
    field_->setEditorEnabled(true);
    field_->setRange(1, 999);
    field_->setValue(60);
    field_->editor()->setFocus();
    // Created after setValue(60), so the count at the end holds only the user's edits.
    QSignalSpy changed(field_, &SpinEdit::changed);

    field_->editor()->end(false);
    QTest::keyClick(field_->editor(), Qt::Key_Backspace);
    QCOMPARE(field_->text(), QStringLiteral("6"));
    // Delete removes the character after the cursor, so the cursor has to go before the 6 first.
    field_->editor()->home(false);
    QTest::keyClick(field_->editor(), Qt::Key_Delete);
    QCOMPARE(field_->text(), QString());
    QCOMPARE(field_->value(), 1);  // empty reads as the minimum
    // Typed as two keys, so it makes two changes, 8 and then 85.
    QTest::keyClicks(field_->editor(), QStringLiteral("85"));
    field_->editor()->selectAll();
    QTest::keyClick(field_->editor(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(field_->text(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("85"));
    QTest::keyClick(field_->editor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field_->text(), QStringLiteral("85"));
    // A paste is not typing: it is taken as it is.
    QApplication::clipboard()->setText(QStringLiteral("x1"));
    // With the old text selected the paste replaces it in one change, without an empty text
    // signalled in between.
    field_->editor()->selectAll();
    QTest::keyClick(field_->editor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field_->text(), QStringLiteral("x1"));
    // This 1 is the minimum, since x1 does not parse. It is not the digit in the text.
    QCOMPARE(field_->value(), 1);
    // 6, empty, 8, 85, empty, 85, x1: one signal for each.
    QCOMPARE(changed.count(), 7);
}

void SpinEditTest::maxLengthLimitsTypingAndPaste_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::newRow("typing 12345 into empty") << ""
                                             << "12345"
                                             << ""
                                             << "123";
    // One place is left after 99, so the 1 fits and the 2 is refused.
    QTest::newRow("typing after 99") << "99"
                                     << "12"
                                     << ""
                                     << "991";
    QTest::newRow("pasting 98765 into empty") << ""
                                              << ""
                                              << "98765"
                                              << "987";
    // A paste that is too long is cut at its end and not refused: two places are left after 1, so
    // 2345 gives 23.
    QTest::newRow("pasting 2345 after 1") << "1"
                                          << ""
                                          << "2345"
                                          << "123";
    QTest::newRow("pasting 42 after 999") << "999"
                                          << ""
                                          << "42"
                                          << "999";
    // A character beyond the first plane is one character of two UTF-16 units, never split.
    const QString grin = QStringLiteral("\U0001F600");
    // Three emoji are six UTF-16 units. QLineEdit's own limit counts units, and a limit of 3 would
    // end in the middle of the second emoji, so the field has to count whole characters.
    QTest::newRow("pasting six emoji into empty") << ""
                                                  << "" << grin.repeated(6) << grin.repeated(3);
    QTest::newRow("pasting emoji after 12") << "12"
                                            << "" << grin.repeated(4) << "12" + grin;
    // 1 + 2 emoji are three characters but five units, so neither the units nor a fixed factor of
    // two gives the right count.
    QTest::newRow("pasting emoji after 1") << "1"
                                           << "" << grin.repeated(4) << "1" + grin.repeated(2);
    QTest::newRow("pasting 1 and emoji after 5") << "5"
                                                 << ""
                                                 << "1" + grin.repeated(2) << "51" + grin;
    // The text already there is counted in characters too: two emoji leave one place, not none, so
    // the 1 fits.
    QTest::newRow("typing 12 after two emoji") << grin.repeated(2) << "12"
                                               << "" << grin.repeated(2) + "1";
    QTest::newRow("pasting 345 after two emoji") << grin.repeated(2) << ""
                                                 << "345" << grin.repeated(2) + "3";
    QTest::newRow("pasting emoji after three emoji")
        << grin.repeated(3) << "" << grin << grin.repeated(3);
}

void SpinEditTest::maxLengthLimitsTypingAndPaste()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    field_->setEditorEnabled(true);
    field_->setRange(1, 999);
    field_->setMaxLength(3);
    QCOMPARE(field_->maxLength(), 3);
    field_->setText(start);
    field_->editor()->setFocus();
    // The cursor goes to the end without a selection, so that typing and pasting add to the start
    // text instead of replacing part of it.
    field_->editor()->end(false);
    QTest::keyClicks(field_->editor(), typed);
    if (!pasted.isEmpty()) {
        const QString before = field_->text();
        // Created after the typing, so it counts the paste alone.
        QSignalSpy changed(field_, &SpinEdit::changed);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(field_->editor(), Qt::Key_V, Qt::ControlModifier);
        // A paste that the limit cuts away entirely changes nothing.
        QCOMPARE(changed.count(), field_->text() == before ? 0 : 1);
    }
    QCOMPARE(field_->text(), text);
    // Both sides count UTF-16 units: after three emoji the cursor is at 6, behind the last whole
    // character, though the limit is 3.
    QCOMPARE(field_->editor()->cursorPosition(), text.size());
}

void SpinEditTest::keyboardEntrySelectsTheText_data()
{
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab, selecting") << true << false;
    QTest::newRow("Backtab, selecting") << true << true;
    QTest::newRow("Tab, not selecting") << false << false;
    QTest::newRow("Backtab, not selecting") << false << true;
}

void SpinEditTest::keyboardEntrySelectsTheText()
{
    QFETCH(bool, select);
    QFETCH(bool, backwards);
    field_->setEditorEnabled(true);
    field_->setSelectOnKeyboardEntry(select);
    // Forwards the field is entered from the tab stop before it, backwards from the one after it.
    QLineEdit* from = backwards ? after_ : before_;
    from->setFocus();
    // Shift+Tab arrives in Qt as the key Backtab with Shift held, so both are sent.
    QTest::keyClick(from, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(field_->editor()->hasFocus());
    QCOMPARE(field_->editor()->selectedText(), select ? QStringLiteral("15") : QString());
    if (select) {
        QTest::keyClick(field_->editor(), '4');  // typing replaces the whole text
        QCOMPARE(field_->text(), QStringLiteral("4"));
    }
}

void SpinEditTest::clickEntryDoesNotSelect()
{
    field_->setEditorEnabled(true);
    // Switched on, so that only the way of entering, a click instead of a key, can keep the text
    // from being selected.
    field_->setSelectOnKeyboardEntry(true);
    before_->setFocus();
    // Close to the left edge, in the text and away from the arrows on the right.
    QTest::mouseClick(field_->editor(), Qt::LeftButton, {}, QPoint(8, field_->height() / 2));
    QVERIFY(field_->editor()->hasFocus());
    QCOMPARE(field_->editor()->selectedText(), QString());
}

// The clamp writes only when the text is a number outside 1 to 999. A text that does not parse
// stays as typed, although value() reads it as the minimum, 1, so leaving the field never replaces
// it with a number.
void SpinEditTest::exitComesBeforeTheClamp_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 lifted to 1") << "0"
                                   << "1";
    QTest::newRow("-5 lifted to 1") << "-5"
                                    << "1";
    QTest::newRow("5000 lowered to 999") << "5000"
                                         << "999";
    QTest::newRow("500 kept") << "500"
                              << "500";
    QTest::newRow("1.5 does not parse, kept") << "1.5"
                                              << "1.5";
    QTest::newRow("lone minus kept") << "-"
                                     << "-";
    QTest::newRow("empty kept") << ""
                                << "";
}

void SpinEditTest::exitComesBeforeTheClamp()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    field_->setEditorEnabled(true);
    field_->setRange(1, 999);
    field_->editor()->setFocus();
    field_->editor()->selectAll();
    QTest::keyClick(field_->editor(), Qt::Key_Backspace);
    QTest::keyClicks(field_->editor(), typed);
    // Out-of-range numbers such as 5000 stand while the field has the focus. The range is not
    // applied during typing.
    QCOMPARE(field_->text(), typed);

    QStringList seenOnExit;
    connect(field_, &SpinEdit::exited, this, [&] { seenOnExit << field_->text(); });
    QTest::keyClick(field_->editor(), Qt::Key_Tab);
    QVERIFY(after_->hasFocus());
    // One exited signal, and its handler still sees the text as typed: for 5000 it reads 5000, and
    // 999 is written only after the handler has returned.
    QCOMPARE(seenOnExit, QStringList{typed});
    QCOMPARE(field_->text(), text);
}

void SpinEditTest::disabledEditorDoesNotClampOnExit()
{
    field_->setEditorEnabled(false);
    // Set by the program and outside 9 to 19. With the editor disabled the user cannot have typed
    // it, and leaving the field must not change it.
    field_->setText(QStringLiteral("50"));
    field_->editor()->setFocus();
    QSignalSpy exited(field_, &SpinEdit::exited);
    QTest::keyClick(field_->editor(), Qt::Key_Tab);
    // The signal itself does not depend on the editor being enabled. Only the clamp does.
    QCOMPARE(exited.count(), 1);
    QCOMPARE(field_->text(), QStringLiteral("50"));
}

void SpinEditTest::whiteBackground()
{
    QCOMPARE(field_->editor()->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(field_->editor()->objectName(), QStringLiteral("editor"));
    // The text stays clear of the arrows.
    SpinButton* arrows = arrowsOf(field_);
    QVERIFY(arrows != nullptr);
    // The right margin must be at least as wide as the arrows, or a long text would run under
    // them.
    QVERIFY(field_->editor()->textMargins().right() >= arrows->width());
    // The arrows sit at the right edge with up to 3 pixels to spare: the field is 85 wide, so the
    // bound is 81, and a flush edge gives 84, since QRect::right() is left + width - 1.
    QVERIFY(arrows->geometry().right() >= field_->width() - 4);
}

// Supplies main with a QApplication and runs the test slots. The moc include after it is needed
// because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(SpinEditTest)
#include "SpinEditTest.moc"
