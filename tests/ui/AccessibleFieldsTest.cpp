// The fields of the real main window as a screen reader reads and works them through Qt's
// accessibility interfaces: spin edits are spin boxes with their value, range and step and the
// increase and decrease actions, an arrow pair steps through the same actions as a click, and the
// texts only the program writes (results, tire fields, the text of a spin edit without an editor,
// the decimal tire labels) are read-only and never offered as editable.
//
// Expected texts are worked out by hand: EG 15, AG 60 and 5500 RPM on 33-inch tires give ratio
// 4.000 and speed 5500 / 4 * 33 / 1056 = 42.969; 60 / 16 = 3.750 and 60 / 14 = 4.286; 61 / 15 =
// 4.067; 33 1/16 inches show 33.063 and 32 15/16 show 32.938; the new ratio at 33 1/16 is
// 4 * 33.0625 / 33 = 4.008.
#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include "calc/NumberText.h"
#include "tests/support/Controls.h"
#include "tests/support/UserInput.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

namespace {

// Qt's accessibility cache owns the interface and hands out the same one for the same object while
// it lives. So no caller deletes it, and two faces can be compared as pointers. The callers use
// the result without a null check, so only objects known to have an interface belong here.
QAccessibleInterface* faceOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Reads the whole text through the text interface, with the character count as the exclusive end.
// The marker keeps a missing interface apart from an empty text, so a failed comparison shows
// which of the two it was.
QString allText(QAccessibleInterface* face)
{
    QAccessibleTextInterface* text = face->textInterface();
    return text != nullptr ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
}

}  // namespace

// QtTest pairs each test slot with the slot of the same name plus "_data" and runs the test once
// per row of it. The pairing goes by name alone, so both must be renamed together.
class AccessibleFieldsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest finds these by their names: initTestCase runs once before the first test, init and
    // cleanup around each test and each data row.
    void initTestCase();
    void init();
    void cleanup();

    void spinEditsAreSpinBoxes_data();
    void spinEditsAreSpinBoxes();
    void theStepIsTheOneInForce();
    void settingTheValueClamps_data();
    void settingTheValueClamps();
    void actionsStepAsAClickDoes_data();
    void actionsStepAsAClickDoes();
    void programTextsAreReadOnly_data();
    void programTextsAreReadOnly();
    void decimalLabelsReadWhatTheyShow_data();
    void decimalLabelsReadWhatTheyShow();
    void textReadsByPieces_data();
    void textReadsByPieces();

private:
    // Filled by init and emptied by cleanup, so no row sees the values another row left behind.
    // The expected results rely on this, since they all start from 15 and 60 teeth and 33-inch
    // tires.
    ui::ProgramWindows windows_;
};

// The expected texts are written with a decimal point, as in the C locale. It is passed in here,
// before init creates the first windows.
void AccessibleFieldsTest::initTestCase() { ui::PrepareApplication(QLocale::c()); }

void AccessibleFieldsTest::init()
{
    windows_ = ui::CreateProgramWindows(std::nullopt, {});
    windows_.fGear->show();
    // Focus and key handling depend on the window being active, so nothing is clicked before that.
    // If a check in init fails, QtTest does not run the test for that row.
    QVERIFY(QTest::qWaitForWindowActive(windows_.fGear.get()));
    // The weight page once, as a user opens it, then back on the gear page.
    QTest::mouseClick(find::SpeedButton4(*windows_.fGear), Qt::LeftButton);
    QTest::mouseClick(find::sbData(*windows_.fGear), Qt::LeftButton);
    QCOMPARE(windows_.fGear->page(), ui::Page::Gear);
}

// Assigning an empty value lets go of the windows. An interface obtained during a row must not be
// used after this, because it goes with its object.
void AccessibleFieldsTest::cleanup() { windows_ = ui::ProgramWindows(); }

// The values of each row must follow the order and the types of the columns, and QFETCH in the
// test asks for them by the same names and types.
void AccessibleFieldsTest::spinEditsAreSpinBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("editable");
    // The last column is whether the number can be typed into: false for the teeth and the RPM,
    // true for the two weights. The step is the plain one, without a key held.
    QTest::newRow("seEG") << "seEG" << 15 << 9 << 19 << 1 << false;
    QTest::newRow("seAG") << "seAG" << 60 << 53 << 100 << 1 << false;
    QTest::newRow("seRPM") << "seRPM" << 5500 << 1000 << 50000 << 10 << false;
    QTest::newRow("seLFL") << "seLFL" << 60 << 1 << 999 << 1 << true;
    QTest::newRow("seRR") << "seRR" << 90 << 1 << 999 << 1 << true;
}

void AccessibleFieldsTest::spinEditsAreSpinBoxes()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(bool, editable);

    // The control is looked up by the name in the data row, so one test body serves all the spin
    // edits.
    auto* field = find::control<ui::SpinEdit>(windows_.fGear, qPrintable(name));
    QAccessibleInterface* face = faceOf(field);
    QCOMPARE(face->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* values = face->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue().toInt(), value);
    QCOMPARE(values->minimumValue().toInt(), minimum);
    QCOMPARE(values->maximumValue().toInt(), maximum);
    QCOMPARE(values->minimumStepSize().toInt(), step);
    QCOMPARE(face->text(QAccessible::Value), QString::number(value));
    QCOMPARE(allText(face), QString::number(value));
    QCOMPARE(face->state().editable, editable);
    // The spin edit itself is not read-only even when it can't be typed into, because its value
    // can still be changed through the actions and the value interface. Only its inner text,
    // checked below, is read-only then.
    QVERIFY(!face->state().readOnly);
    QVERIFY(face->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::increaseAction()));
    QVERIFY(face->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::decreaseAction()));

    // Its text, where the focus lands: editable exactly where it can be typed into.
    QAccessibleInterface* text = faceOf(field->editor());
    // Compared as pointers: a reader that goes up from the focused text must arrive at the very
    // interface of the spin edit, not at a second one for the same field.
    QCOMPARE(text->parent(), face);
    QCOMPARE(text->state().editable, editable);
    QCOMPARE(text->state().readOnly, !editable);
    // A null interface tells a reader that there is nothing to edit, so the state flags and the
    // interface offered must agree.
    QCOMPARE(text->editableTextInterface() != nullptr, editable);
    QCOMPARE(allText(text), QString::number(value));
}

void AccessibleFieldsTest::theStepIsTheOneInForce()
{
    ui::TfGear& w = *windows_.fGear;
    ui::SpinEdit* seRPM = find::seRPM(w);
    // Fetched once and asked three times, so the step has to be worked out at each call and not
    // kept from the first.
    QAccessibleValueInterface* values = faceOf(seRPM)->valueInterface();
    seRPM->setFocus(Qt::TabFocusReason);
    QCOMPARE(values->minimumStepSize().toInt(), 10);
    userinput::sendKey(seRPM->editor(), QEvent::KeyPress, Qt::Key_Shift);
    QCOMPARE(values->minimumStepSize().toInt(), 1000);
    // The release carries the Shift modifier, as the key counts as held until it is up. The step
    // must drop from 1000 back to 10 all the same.
    userinput::sendKey(seRPM->editor(), QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(values->minimumStepSize().toInt(), 10);
}

void AccessibleFieldsTest::settingTheValueClamps_data()
{
    QTest::addColumn<QString>("name");
    // A double, unlike the whole numbers the field shows, so setting a value has to cope with a
    // number of that type.
    QTest::addColumn<double>("wanted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ratio");
    QTest::newRow("seEG to 16") << "seEG" << 16.0 << "16"
                                << "3.750";
    // 25 is cut to the maximum 19, and the ratio follows the cut value: 60 / 19 = 3.158, where 60
    // / 25 would give 2.400.
    QTest::newRow("seEG to 25, above 19") << "seEG" << 25.0 << "19"
                                          << "3.158";
    // 3 is raised to the minimum 9, giving 60 / 9 = 6.667.
    QTest::newRow("seEG to 3, below 9") << "seEG" << 3.0 << "9"
                                        << "6.667";
    QTest::newRow("seAG to 61") << "seAG" << 61.0 << "61"
                                << "4.067";
}

// As the program's own writes of a value: clamped into the range, and recalculated on.
void AccessibleFieldsTest::settingTheValueClamps()
{
    QFETCH(QString, name);
    QFETCH(double, wanted);
    QFETCH(QString, text);
    QFETCH(QString, ratio);

    auto* field = find::control<ui::SpinEdit>(windows_.fGear, qPrintable(name));
    faceOf(field)->valueInterface()->setCurrentValue(wanted);
    QCOMPARE(field->text(), text);
    QCOMPARE(faceOf(field)->valueInterface()->currentValue().toInt(), text.toInt());
    // The ratio shows that the write went through the recalculation; a field that changed only its
    // own text would leave 4.000 here.
    QCOMPARE(find::eRatio(*windows_.fGear)->text(), ratio);
}

// "name" is the control acted on and "field" the one whose text must change. They differ for sbTC
// and sbNTC, whose values show in eTC and eNTC. "result" is a further control recalculated from
// the change.
void AccessibleFieldsTest::actionsStepAsAClickDoes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("arrows");
    QTest::addColumn<bool>("increase");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("resultText");
    QTest::newRow("seEG increase") << "seEG" << false << true << "seEG"
                                   << "16"
                                   << "eRatio"
                                   << "3.750";
    QTest::newRow("seEG decrease") << "seEG" << false << false << "seEG"
                                   << "14"
                                   << "eRatio"
                                   << "4.286";
    // One step of 10 takes 5500 to 5490. The ratio depends on the teeth alone, so it must stay at
    // 4.000.
    QTest::newRow("seRPM decrease") << "seRPM" << false << false << "seRPM"
                                    << "5490"
                                    << "eRatio"
                                    << "4.000";
    QTest::newRow("seAG's arrows increase") << "seAG" << true << true << "seAG"
                                            << "61"
                                            << "eRatio"
                                            << "4.067";
    // One pound of weight less on one wheel takes the total from 300 to 299.
    QTest::newRow("seLFL's arrows decrease") << "seLFL" << true << false << "seLFL"
                                             << "59"
                                             << "eTotal"
                                             << "299";
    // A step is 1/16 = 0.0625 inch, so the label shows 33.0625 rounded to three decimals.
    QTest::newRow("sbTC increase") << "sbTC" << true << true << "eTC"
                                   << "33 1/16"
                                   << "lTC"
                                   << "33.063";
    // Stepping down from a whole number borrows from the inches: 33 - 1/16 is 32 15/16, or
    // 32.9375, shown as 32.938.
    QTest::newRow("sbTC decrease") << "sbTC" << true << false << "eTC"
                                   << "32 15/16"
                                   << "lTC"
                                   << "32.938";
    QTest::newRow("sbNTC increase") << "sbNTC" << true << true << "eNTC"
                                    << "33 1/16"
                                    << "eNewRatio"
                                    << "4.008";
}

void AccessibleFieldsTest::actionsStepAsAClickDoes()
{
    QFETCH(QString, name);
    QFETCH(bool, arrows);
    QFETCH(bool, increase);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(QString, resultText);

    QObject* target = find::control<QWidget>(windows_.fGear, qPrintable(name));
    // With "arrows" set, a spin edit is swapped for its own arrow pair, while sbTC and sbNTC
    // already are arrow pairs and stay as they are. The check then makes sure that the action goes
    // to a SpinButton in both cases.
    if (arrows) {
        if (auto* spinEdit = qobject_cast<ui::SpinEdit*>(target))
            target = userinput::arrowsOf(spinEdit);
        QVERIFY(qobject_cast<ui::SpinButton*>(target));
    }
    QAccessibleActionInterface* actions = faceOf(target)->actionInterface();
    QVERIFY(actions);
    const QString action = increase ? QAccessibleActionInterface::increaseAction()
                                    : QAccessibleActionInterface::decreaseAction();
    QVERIFY(actions->actionNames().contains(action));
    actions->doAction(action);

    QWidget* changed = find::control<QWidget>(windows_.fGear, qPrintable(field));
    // A row may name only a SpinEdit or a QLineEdit as its field, since a control of another type
    // would leave both casts null. The result control below is likewise a QLabel or a QLineEdit.
    const QString shown = qobject_cast<ui::SpinEdit*>(changed)
                              ? qobject_cast<ui::SpinEdit*>(changed)->text()
                              : qobject_cast<QLineEdit*>(changed)->text();
    QCOMPARE(shown, text);
    QWidget* resultControl = find::control<QWidget>(windows_.fGear, qPrintable(result));
    const QString resultShown = qobject_cast<QLabel*>(resultControl)
                                    ? qobject_cast<QLabel*>(resultControl)->text()
                                    : qobject_cast<QLineEdit*>(resultControl)->text();
    QCOMPARE(resultShown, resultText);
}

void AccessibleFieldsTest::programTextsAreReadOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("text");
    // The two blanks after 33 belong to the text and are compared exactly. They stand there when
    // the size has no fraction.
    QTest::newRow("eTC") << "eTC"
                         << "Tire Cir."
                         << "33  ";
    QTest::newRow("eNTC") << "eNTC"
                          << "New Tire Cir."
                          << "33  ";
    QTest::newRow("eRatio") << "eRatio"
                            << "Ratio"
                            << "4.000";
    QTest::newRow("eSpeed") << "eSpeed"
                            << "Speed in mph"
                            << "42.969";
    QTest::newRow("eNewRatio") << "eNewRatio"
                               << "New Ratio"
                               << "4.000";
    QTest::newRow("eTotal") << "eTotal"
                            << "Total Weight"
                            << "300";
    // The percentages are shares of the total of 300: 120 in front is 40 and 180 at the rear is
    // 60.
    QTest::newRow("eFront") << "eFront"
                            << "Front %"
                            << "40";
    QTest::newRow("eRear") << "eRear"
                           << "Rear %"
                           << "60";
}

void AccessibleFieldsTest::programTextsAreReadOnly()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, text);

    QAccessibleInterface* face = faceOf(find::control<QWidget>(windows_.fGear, qPrintable(name)));
    // The role stays that of a text field, and it is the state that says it can't be changed.
    QCOMPARE(face->role(), QAccessible::EditableText);
    QCOMPARE(face->text(QAccessible::Name), accessibleName);
    QCOMPARE(face->text(QAccessible::Value), text);
    QCOMPARE(allText(face), text);
    QVERIFY(face->state().readOnly);
    QVERIFY(!face->state().editable);
    QCOMPARE(face->editableTextInterface(), nullptr);
    // Nothing a reader writes reaches the field.
    face->setText(QAccessible::Value, QStringLiteral("1"));
    // None of the rows expects "1", so a write that got through would show in each of them.
    QCOMPARE(face->text(QAccessible::Value), text);
}

void AccessibleFieldsTest::decimalLabelsReadWhatTheyShow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("arrows");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("lTC") << "lTC"
                         << "sbTC"
                         << "Tire Cir. in inches"
                         << "33.063";
    QTest::newRow("lNTC") << "lNTC"
                          << "sbNTC"
                          << "New Tire Cir. in inches"
                          << "33.063";
}

void AccessibleFieldsTest::decimalLabelsReadWhatTheyShow()
{
    QFETCH(QString, name);
    QFETCH(QString, arrows);
    QFETCH(QString, before);
    QFETCH(QString, after);

    QAccessibleInterface* face = faceOf(find::control<QWidget>(windows_.fGear, qPrintable(name)));
    QCOMPARE(face->role(), QAccessible::StaticText);
    // The name joins the description and the number, so a reader hears what the number means,
    // while the text holds the number alone.
    QCOMPARE(face->text(QAccessible::Name), before + QStringLiteral(": 33.000"));
    QCOMPARE(allText(face), QStringLiteral("33.000"));
    QVERIFY(face->state().readOnly);
    QCOMPARE(face->editableTextInterface(), nullptr);

    userinput::clickArrow(find::control<ui::SpinButton>(windows_.fGear, qPrintable(arrows)), true);
    // The face was fetched before the click, so both its name and its text must follow the label
    // as it changes.
    QCOMPARE(face->text(QAccessible::Name), before + QStringLiteral(": ") + after);
    QCOMPARE(allText(face), after);
    QCOMPARE(face->text(QAccessible::Value), after);
}

void AccessibleFieldsTest::textReadsByPieces_data()
{
    // The boundary travels as an int and is cast back to the enum in the test. "start" and "end"
    // limit the piece at the offset, with the end exclusive.
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("at");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // eTC after one step up: "33 1/16".
    QTest::newRow("character 1") << int(QAccessible::CharBoundary) << 1 << "3" << 1 << 2 << "3"
                                 << " ";
    // The blank after "33" is a piece of its own, not part of the word, so the text after this
    // word is " " and not "1/16".
    QTest::newRow("word at 0") << int(QAccessible::WordBoundary) << 0 << "33" << 0 << 2 << ""
                               << " ";
    // Offset 4 is the slash. The fraction counts as one word, from 3 up to 7, and is not split at
    // the slash.
    QTest::newRow("word at 4") << int(QAccessible::WordBoundary) << 4 << "1/16" << 3 << 7 << " "
                               << "";
    // The field has a single line, so the whole text is the piece and nothing lies before or after
    // it.
    QTest::newRow("line") << int(QAccessible::LineBoundary) << 4 << "33 1/16" << 0 << 7 << ""
                          << "";
    QTest::newRow("everything") << int(QAccessible::NoBoundary) << 0 << "33 1/16" << 0 << 7 << ""
                                << "";
}

void AccessibleFieldsTest::textReadsByPieces()
{
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(QString, at);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, before);
    QFETCH(QString, after);

    userinput::clickArrow(find::sbTC(*windows_.fGear), true);
    QAccessibleTextInterface* text = faceOf(find::eTC(*windows_.fGear))->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 7);
    const auto type = QAccessible::TextBoundaryType(boundary);
    // Qt uses -1 for "no such piece", so starting from -2 shows up a call that leaves the offsets
    // unset.
    int from = -2;
    int to = -2;
    QCOMPARE(text->textAtOffset(offset, type, &from, &to), at);
    QCOMPARE(from, start);
    QCOMPARE(to, end);
    // Without a boundary the piece is the whole text and has no neighbours to ask for, so the last
    // two columns of that row go unused.
    if (type != QAccessible::NoBoundary) {
        QCOMPARE(text->textBeforeOffset(offset, type, &from, &to), before);
        QCOMPARE(text->textAfterOffset(offset, type, &from, &to), after);
    }
}

// Supplies main, which creates the application before the test object. The .moc include below is
// needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(AccessibleFieldsTest)
#include "AccessibleFieldsTest.moc"
