// What the planner tabs do for the racer beyond their numbers: Apply puts a row's pair into the
// main window, the fields follow the main window until typed into, the units switch rewrites
// every shown value and no kept one, a set-up keeps and restores each tab's inputs, and every
// field is named and reached from the keyboard.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "FakeMainWindow.h"
#include "PlannerInput.h"
#include "ui/book/BalanceTab.h"
#include "ui/book/GearSolverTab.h"
#include "ui/book/MeasureField.h"
#include "ui/book/PlannerTab.h"
#include "ui/book/RolloutChainTab.h"
#include "ui/book/UnitChoice.h"
#include "ui/book/UnitSwitch.h"

using plannertest::child;
using plannertest::textOf;
using plannertest::typeInto;

namespace {

using TabFactory = std::unique_ptr<ui::PlannerTab> (*)(ui::MainWindowLink&);

// Each instantiation has the plain signature of TabFactory, so the kind of tab can be a data
// column. The caller owns the tab; the tests declare the window first, so the tab that was given a
// reference to it is destroyed before it.
template <typename Tab> std::unique_ptr<ui::PlannerTab> Make(ui::MainWindowLink& link)
{
    return std::make_unique<Tab>(link);
}

// Every text a tab shows in a field, by the field's name.
QMap<QString, QString> ShownTexts(QWidget* tab)
{
    // Keyed by object name, so two snapshots compare with one ==, and one field's old and new text
    // are found under the same key. A second field of the same name would replace the first.
    QMap<QString, QString> texts;
    // The search goes through nested widgets and takes subclasses of QLineEdit too, so typed
    // fields and read-only results both land in the map.
    for (QLineEdit* field : tab->findChildren<QLineEdit*>()) {
        if (!field->objectName().isEmpty())
            texts.insert(field->objectName(), field->text());
    }
    return texts;
}

// A result carries a unit of the chosen system when its unit label says one.
bool ShowsAUnitOfMeasure(const QString& unit)
{
    // The match is exact: "mm" counts, while "%" or "RPM" does not, because those read the same in
    // both systems and must not be expected to change.
    static const QStringList units{"in", "mm", "mph", "km/h", "lb", "kg"};
    return units.contains(unit);
}

}  // namespace

// Lets QtTest carry the function pointer through a QVariant in addColumn and QFETCH. It has to
// stand at global scope, outside the namespace above, and before the first use.
Q_DECLARE_METATYPE(TabFactory)

class PlannerTabsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and again before each data row, so a metric
    // choice stored by one test does not reach the next.
    void init() { plannertest::startWithImperialUnits(); }

    void applyPutsTheClickedRowsPairIntoTheMainWindow();
    void applyFromTheKeyboardAlone();
    void returnOnARowAppliesIt();
    void fieldsFollowTheMainWindowUntilTypedInto();

    // QtTest pairs a data slot with its test by the name plus "_data"; renaming one without the
    // other leaves the test without its rows.
    void unitsSwitchRewritesEveryShownValueAndNoKeptOne_data();
    void unitsSwitchRewritesEveryShownValueAndNoKeptOne();
    void unitsChoiceIsRemembered();

    void savedInputsComeBack_data();
    void savedInputsComeBack();
    void balanceKeepsItsTargetsAndPrintsTheBallast();

    void everyControlIsNamedWithItsUnit_data();
    void everyControlIsNamedWithItsUnit();
    void tabReachesEveryFieldAndResult_data();
    void tabReachesEveryFieldAndResult();

private:
    // A plain method rather than a slot: the four data slots above call it, so those tests share
    // one list of tabs.
    void tabs_data();
};

// Clicks the second row, not the first, so that an Apply which took the best pair regardless of
// the selection would fail.
void PlannerTabsTest::applyPutsTheClickedRowsPairIntoTheMainWindow()
{
    FakeMainWindow window(TypicalInputs());
    ui::GearSolverTab tab(window);
    tab.resize(1000, 700);
    tab.show();
    // The clicks below need real cell positions, so the window must be on screen and laid out
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // 15 x 60 logged 6000 RPM, 6300 wanted: r* = 4 x 6300 / 6000 = 4.2, first 15 x 63 (exactly
    // 4.2), then 19 x 80 and 16 x 67.
    typeInto(&tab, "loggedRpm", "6000");
    auto* table = child<QTableWidget>(&tab, "rankedPairs");
    // Checks the ranking before relying on it: 80 / 19 = 4.2105 is 0.0105 from 4.2, and 67 / 16 =
    // 4.1875 is 0.0125 from it. A changed order then fails here and not as a wrong applied pair.
    QCOMPARE(table->item(1, 0)->text(), QString("19"));
    QCOMPARE(table->item(1, 1)->text(), QString("80"));
    // visualItemRect answers in the viewport's coordinates, so the click goes to the viewport and
    // not to the table around it.
    const QRect cell = table->visualItemRect(table->item(1, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseClick(child<QPushButton>(&tab, "applyPair"), Qt::LeftButton);

    // Comparing the whole list also proves that the pair was applied once: a second call, or one
    // made by the click on the row, would add an entry.
    QCOMPARE(window.appliedPairs, (QList<QPair<int, int>>{{19, 80}}));
    // The tab's pair follows the main window, so the applied pair is now the current one.
    QVERIFY2(textOf(&tab, "currentPair").startsWith("19 x 80"),
             qPrintable(textOf(&tab, "currentPair")));
}

// The same path as the mouse test without a mouse: arrows choose the row, Tab moves to the button
// and Space presses it.
void PlannerTabsTest::applyFromTheKeyboardAlone()
{
    FakeMainWindow window(TypicalInputs());
    ui::GearSolverTab tab(window);
    tab.show();
    // Key focus belongs to the active window; without this, focusWidget() below could be null and
    // Tab would have nowhere to move from.
    QApplication::setActiveWindow(&tab);
    QVERIFY(QTest::qWaitForWindowActive(&tab));
    typeInto(&tab, "loggedRpm", "6000");
    auto* table = child<QTableWidget>(&tab, "rankedPairs");
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    // Where two Downs land depends on the cell the table starts from, so the row is read back and
    // not assumed. currentRow() is -1 when there is no current cell.
    const int row = table->currentRow();
    QVERIFY(row >= 0);
    // Read before Space is pressed: applying changes the window's pair, and the ranking is worked
    // out from that pair.
    const QPair<int, int> chosen(table->item(row, 0)->text().toInt(),
                                 table->item(row, 1)->text().toInt());
    // Tab has to leave the table in one step. An item view can also use Tab to walk from cell to
    // cell, and then the focus check below fails.
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(&tab, "applyPair"));
    // A focused push button is clicked by Space when the key is released; keyClick sends both the
    // press and the release.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(window.appliedPairs, (QList<QPair<int, int>>{chosen}));
}

// The click here just picks the row. Since the list must end with a single pair, a click that
// applied by itself would fail the test as well.
void PlannerTabsTest::returnOnARowAppliesIt()
{
    FakeMainWindow window(TypicalInputs());
    ui::GearSolverTab tab(window);
    tab.show();
    QApplication::setActiveWindow(&tab);
    QVERIFY(QTest::qWaitForWindowActive(&tab));
    typeInto(&tab, "loggedRpm", "6000");
    auto* table = child<QTableWidget>(&tab, "rankedPairs");
    // The third row of r* = 4.2: 16 x 67.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(2, 2)).center());
    // Sent to the table, which handles the keys, while the click above went to its viewport, which
    // handles the mouse.
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(window.appliedPairs, (QList<QPair<int, int>>{{16, 67}}));
}

// Following is decided field by field: the first change must reach the fields, and after one of
// them is typed into, a second change must pass that one by and still reach the others.
void PlannerTabsTest::fieldsFollowTheMainWindowUntilTypedInto()
{
    FakeMainWindow window(TypicalInputs());
    ui::RolloutChainTab tab(window);
    tab.show();
    ui::WindowInputs changed = TypicalInputs();
    changed.engineTeeth = 16;
    changed.rpm = 7000;
    // The window holds the tire in whole sixteenths of an inch: 33 x 16 + 8 = 536, and 536 / 16 =
    // 33.5, the text expected below.
    changed.tireSixteenths = 33 * 16 + 8;  // 33 1/2 in
    window.change(changed);
    QCOMPARE(child<QSpinBox>(&tab, "rolloutEngine")->value(), 16);
    QCOMPARE(textOf(&tab, "rolloutTire"), QString("33.5"));

    // From here on the RPM is the tab's own. The value differs from both 7000 and 8000, so the
    // last check can tell which of the three the field holds.
    typeInto(&tab, "rolloutRpm", "6500");
    changed.engineTeeth = 17;
    changed.rpm = 8000;
    window.change(changed);
    QCOMPARE(child<QSpinBox>(&tab, "rolloutRpm")->value(), 6500);
    // The engine teeth were not typed, so they still follow, from 16 to 17, although another field
    // of the same tab has let go.
    QCOMPARE(child<QSpinBox>(&tab, "rolloutEngine")->value(), 17);
}

void PlannerTabsTest::tabs_data()
{
    // The name must be the one given to QFETCH, and the type must match what the rows stream in.
    QTest::addColumn<TabFactory>("make");
    // The conversion to TabFactory is needed twice over: it picks the template's instantiation,
    // and it gives the value the column's declared type.
    QTest::newRow("Gear solver") << TabFactory(&Make<ui::GearSolverTab>);
    QTest::newRow("Balance") << TabFactory(&Make<ui::BalanceTab>);
    QTest::newRow("Rollout and chain") << TabFactory(&Make<ui::RolloutChainTab>);
}

void PlannerTabsTest::unitsSwitchRewritesEveryShownValueAndNoKeptOne_data() { tabs_data(); }

// Takes a snapshot of the tab, switches the units by keyboard and takes a second one. Shown
// measures must differ between the two, while the saved inputs, the window's inputs and the
// applied pairs must not.
void PlannerTabsTest::unitsSwitchRewritesEveryShownValueAndNoKeptOne()
{
    QFETCH(TabFactory, make);
    FakeMainWindow window(TypicalInputs());
    std::unique_ptr<ui::PlannerTab> tab = make(window);
    // The switch and the tab meet in the choice shared by this window. A switch built on a
    // separate UnitChoice object would leave the test without the link it is about.
    ui::UnitSwitch unitSwitch(ui::UnitChoice::sharedBy(window));
    tab->show();
    unitSwitch.show();
    // Every optional measure given, so that every result has a number.
    for (const auto& [name, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"speedCap", "45"},
                                                                    {"classMinimum", "320"},
                                                                    {"fuelAllowance", "2"},
                                                                    {"targetFront", "42"},
                                                                    {"targetLeft", "49"},
                                                                    {"targetCross", "50"},
                                                                    {"wheelbase", "41.3"},
                                                                    {"trackWidth", "43.3"},
                                                                    {"loggedSpeed", "45"},
                                                                    {"chainCentre", "11"}}) {
        // One list serves the three tabs, and each has just some of these names. The check comes
        // first because typeInto stops the whole run with qFatal when a field does not exist.
        if (tab->findChild<QWidget*>(name))
            typeInto(tab.get(), name, text);
    }
    // Taken after the typing and before the switch, so the comparison at the end covers the values
    // given above.
    const QMap<QString, QString> kept = tab->savedInputs();
    const QMap<QString, QString> before = ShownTexts(tab.get());
    // The ranked speeds are table cells, which ShownTexts does not see, so column 4 is kept
    // separately.
    QStringList tableBefore;
    if (auto* table = tab->findChild<QTableWidget*>()) {
        for (int row = 0; row < table->rowCount(); ++row)
            tableBefore << table->item(row, 4)->text();
    }

    unitSwitch.setFocus();
    // Down moves the switch from imperial, where init() put it, to metric. The next line checks
    // that this happened before the texts are judged.
    QTest::keyClick(&unitSwitch, Qt::Key_Down);
    QCOMPARE(ui::UnitChoice::sharedBy(window).system(), ui::UnitSystem::Metric);

    const QMap<QString, QString> after = ShownTexts(tab.get());
    for (auto* field : tab->findChildren<ui::MeasureField*>()) {
        // An empty field has nothing to convert, and a percentage is the same number in both
        // systems.
        if (!field->hasValue() || field->kind() == ui::MeasureField::Kind::Percent)
            continue;
        QVERIFY2(
            after.value(field->objectName()) != before.value(field->objectName()),
            qPrintable(field->objectName() + " still shows " + after.value(field->objectName())));
        // Anchored at the end, so the unit must be the last thing in the name, where a screen
        // reader says it after the field.
        QVERIFY2(field->accessibleName().contains(QRegularExpression(R"(\((mm|km/h|kg)\)$)")),
                 qPrintable(field->accessibleName()));
    }
    // Counts the results that were checked. Without it the loops could skip everything, for
    // instance after a change in how names are written, and the test would still pass.
    int unitResults = 0;
    for (QLineEdit* result : tab->findChildren<QLineEdit*>()) {
        // Measure fields were checked above; what remains here are the calculated results.
        if (qobject_cast<ui::MeasureField*>(result) || result->objectName().isEmpty())
            continue;
        // A result names its unit last, in brackets; the editor inside a spin box names nothing.
        const QString name = result->accessibleName();
        if (!name.endsWith(QLatin1Char(')')))
            continue;
        // Takes what follows the last opening bracket and drops the closing one: a name ending in
        // "(kg)" gives "kg)" and then "kg".
        const QString unit = name.section('(', -1).chopped(1);
        if (!ShowsAUnitOfMeasure(unit))
            continue;
        ++unitResults;
        QVERIFY2(QStringList({"mm", "km/h", "kg"}).contains(unit),
                 qPrintable(result->accessibleName()));
        // A result of zero could show the same text in both systems and fail here, so inputs added
        // above should give results that are not zero.
        QVERIFY2(
            after.value(result->objectName()) != before.value(result->objectName()),
            qPrintable(result->objectName() + " still shows " + after.value(result->objectName())));
    }
    // The solver's speeds are in its table.
    if (auto* table = tab->findChild<QTableWidget*>()) {
        QVERIFY(table->horizontalHeaderItem(4)->text().endsWith("(km/h)"));
        QVERIFY(table->rowCount() > 0);
        for (int row = 0; row < table->rowCount(); ++row) {
            // Compared row by row, which relies on the switch leaving the number and order of the
            // pairs alone.
            QVERIFY(table->item(row, 4)->text() != tableBefore.at(row));
            ++unitResults;
        }
    }
    QVERIFY(unitResults > 0);
    // The kept inputs must still be what was typed: storing a converted and rounded number instead
    // would make values drift with each switch.
    QCOMPARE(tab->savedInputs(), kept);
    QCOMPARE(window.inputs(), TypicalInputs());
    QVERIFY(window.appliedPairs.isEmpty());
}

// The inner block destroys the first choice, so the second object can know about metric just from
// the settings. The first check relies on init() having removed the stored key.
void PlannerTabsTest::unitsChoiceIsRemembered()
{
    {
        ui::UnitChoice choice;
        QCOMPARE(choice.system(), ui::UnitSystem::Imperial);
        choice.setSystem(ui::UnitSystem::Metric);
    }
    ui::UnitChoice next;
    QCOMPARE(next.system(), ui::UnitSystem::Metric);
    QCOMPARE(next.lengthUnit(), calc::LengthUnit::Millimetre);
    QCOMPARE(next.speedUnit(), calc::SpeedUnit::KilometrePerHour);
    QCOMPARE(next.massUnit(), calc::MassUnit::Kilogram);
}

void PlannerTabsTest::savedInputsComeBack_data() { tabs_data(); }

// A round trip: type, save, restore into a fresh tab of another window, then compare what is
// shown, what is saved again and what would be printed.
void PlannerTabsTest::savedInputsComeBack()
{
    QFETCH(TabFactory, make);
    FakeMainWindow window(TypicalInputs());
    // Set before the typing, because a number without a unit is read in the window's unit: 880 has
    // to mean millimetres here.
    ui::UnitChoice::sharedBy(window).setSystem(ui::UnitSystem::Metric);
    std::unique_ptr<ui::PlannerTab> tab = make(window);
    tab->show();
    for (const auto& [name, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"solverTire", "880"},
                                                                    {"loggedRpm", "13500"},
                                                                    {"targetRpm", "14000"},
                                                                    {"balanceLF", "25.3"},
                                                                    {"classMinimum", "145"},
                                                                    {"targetLeft", "48.5"},
                                                                    {"wheelbase", "1050"},
                                                                    {"trackWidth", "1100"},
                                                                    {"rolloutRpm", "14200"},
                                                                    {"loggedSpeed", "96.5"},
                                                                    {"chainCentre", "28cm"}}) {
        // Fields the tab does not have are skipped. The chain centre's "28cm" carries its own
        // unit, so a text that is not in the window's unit goes through the round trip too.
        if (tab->findChild<QWidget*>(name))
            typeInto(tab.get(), name, text);
    }
    const QMap<QString, QString> saved = tab->savedInputs();
    QVERIFY(!saved.isEmpty());
    // Keys are limited to lower-case letters and underscores, as in class_minimum_kg; a digit, a
    // space or a capital fails.
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        QVERIFY2(QRegularExpression("^[a-z_]+$").match(it.key()).hasMatch(), qPrintable(it.key()));

    // A second window keeps the two tabs apart, so a value can reach the restored tab through the
    // saved map and not through a shared window.
    FakeMainWindow otherWindow(TypicalInputs());
    // Both windows need the same system, because the shown texts compared below depend on it.
    ui::UnitChoice::sharedBy(otherWindow).setSystem(ui::UnitSystem::Metric);
    std::unique_ptr<ui::PlannerTab> restored = make(otherWindow);
    restored->restoreInputs(saved);
    // Covers the results as well as the inputs, so restoring must also bring the calculation up to
    // date.
    QCOMPARE(ShownTexts(restored.get()), ShownTexts(tab.get()));
    QCOMPARE(restored->savedInputs(), saved);
    QCOMPARE(restored->sheetLines(), tab->sheetLines());
}

void PlannerTabsTest::balanceKeepsItsTargetsAndPrintsTheBallast()
{
    FakeMainWindow window(TypicalInputs());
    ui::UnitChoice::sharedBy(window).setSystem(ui::UnitSystem::Metric);
    ui::BalanceTab tab(window);
    tab.show();
    for (const auto& [name, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"balanceLF", "25.2"},
                                                                    {"balanceRF", "29.5"},
                                                                    {"balanceLR", "38.6"},
                                                                    {"balanceRR", "43.1"},
                                                                    {"classMinimum", "145"},
                                                                    {"targetFront", "43"},
                                                                    {"targetLeft", "48"}})
        typeInto(&tab, name, text);
    const QMap<QString, QString> saved = tab.savedInputs();
    // The key names the unit, so a saved number can be read back without knowing which system the
    // window was in.
    QCOMPARE(saved.value("corner_lf_kg"), QString("25.2"));
    QCOMPARE(saved.value("class_minimum_kg"), QString("145"));
    QCOMPARE(saved.value("target_front_pct"), QString("43"));
    QCOMPARE(saved.value("target_left_pct"), QString("48"));
    // 145 - (25.2 + 29.5 + 38.6 + 43.1) = 8.6 kg.
    QVERIFY(tab.sheetLines().contains(qMakePair(QString("Ballast"), QString("8.6 kg"))));
    // The typed minimum is printed as it was typed, "145" and not "145.0", while the calculated
    // ballast has one decimal.
    QVERIFY(tab.sheetLines().contains(qMakePair(QString("Class minimum"), QString("145 kg"))));
}

void PlannerTabsTest::everyControlIsNamedWithItsUnit_data() { tabs_data(); }

void PlannerTabsTest::everyControlIsNamedWithItsUnit()
{
    QFETCH(TabFactory, make);
    FakeMainWindow window(TypicalInputs());
    ui::UnitChoice::sharedBy(window).setSystem(ui::UnitSystem::Metric);
    std::unique_ptr<ui::PlannerTab> tab = make(window);
    tab->show();
    for (QWidget* control : tab->findChildren<QWidget*>()) {
        // Skips unnamed helper widgets, hidden controls, those that take no focus, and the inner
        // parts of spin boxes and combo boxes, whose owner carries the name.
        if (control->objectName().isEmpty() || !control->isVisibleTo(tab.get())
            || control->focusPolicy() == Qt::NoFocus
            || qobject_cast<QAbstractSpinBox*>(control->parentWidget())
            || qobject_cast<QComboBox*>(control->parentWidget()))
            continue;
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    // Hidden fields are included here, so a field that appears after another choice in the tab
    // must be named correctly too.
    for (auto* field : tab->findChildren<ui::MeasureField*>())
        QVERIFY2(field->accessibleName().endsWith("(" + field->unitText() + ")"),
                 qPrintable(field->accessibleName()));
    for (auto* spin : tab->findChildren<QSpinBox*>())
        QVERIFY2(spin->accessibleName().contains(QRegularExpression(R"(\((teeth|RPM|pairs)\)$)")),
                 qPrintable(spin->accessibleName()));
}

void PlannerTabsTest::tabReachesEveryFieldAndResult_data() { tabs_data(); }

// Walks the tab with the Tab key, collects each control that had the focus, and then asks whether
// the controls that accept Tab were among them.
void PlannerTabsTest::tabReachesEveryFieldAndResult()
{
    QFETCH(TabFactory, make);
    FakeMainWindow window(TypicalInputs());
    std::unique_ptr<ui::PlannerTab> tab = make(window);
    tab->show();
    QApplication::setActiveWindow(tab.get());
    QVERIFY(QTest::qWaitForWindowActive(tab.get()));
    // The first control of the tab's focus chain, where Tab into the tab lands.
    QWidget* first = tab->nextInFocusChain();
    // The focus chain is a ring, so this ends as long as the tab has one visible control that
    // accepts Tab.
    while (!(first->focusPolicy() & Qt::TabFocus) || !first->isVisible())
        first = first->nextInFocusChain();
    first->setFocus(Qt::TabFocusReason);
    QSet<QWidget*> reached;
    // The focus wraps round at the end of the ring, so steps beyond the number of controls do no
    // harm; the limit ends the walk if the focus gets stuck. A tab with more than 200 stops would
    // need a higher one.
    for (int step = 0; step < 200; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        // A spin box's or an editable list's own line edit stands for its owner.
        if (auto* owner = focus->parentWidget();
            owner && (qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner)))
            focus = owner;
        reached.insert(focus);
        // Asks for the focus widget again, because the variable may now point to the owner, and
        // the key has to go to the widget that really has the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* control : tab->findChildren<QWidget*>()) {
        // Must leave out the same inner widgets that the walk replaces by their owner; otherwise a
        // spin box's editor would be reported as not reached.
        const bool wanted = !control->objectName().isEmpty() && control->isVisibleTo(tab.get())
                            && (control->focusPolicy() & Qt::TabFocus)
                            && !qobject_cast<QLineEdit*>(control->parentWidget())
                            && !qobject_cast<QAbstractSpinBox*>(control->parentWidget())
                            && !qobject_cast<QComboBox*>(control->parentWidget());
        if (wanted)
            QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
    }
}

QTEST_MAIN(PlannerTabsTest)
#include "PlannerTabsTest.moc"
