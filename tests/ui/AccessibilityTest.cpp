// The program as a screen reader and a keyboard-only user meet it: every control and result field
// of the real main window and About box has a name (its label's text) and, where it has a hint, the
// hint as its description; the result fields are found in the window's accessible tree and read
// their values; Tab goes round each page's tab stops, and the F-keys stand in for the toolbar.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QtTest>

#include "calc/NumberText.h"
#include "tests/support/Controls.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "ui/help/HelpViewer.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/StringGrid.h"
#include "ui/window/About.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

using ui::TfGear;

namespace {

constexpr ui::Page kWeightPage = ui::Page::Weight;
constexpr ui::Page kChartPage = ui::Page::Chart;
constexpr ui::Page kGearPage = ui::Page::Gear;

QString accessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

// A control the user works with: whatever can take the focus, every button, and the spin buttons,
// which are clicked but never focused. The scroll bars of the grid belong to the grid.
bool isInteractive(QWidget* widget)
{
    if (qobject_cast<QScrollBar*>(widget))
        return false;
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(widget)
           || qobject_cast<ui::SpinButton*>(widget);
}

// Whether target is reached from face by walking down the accessible tree, as a screen reader
// reviewing the window does.
bool reaches(QAccessibleInterface* face, QObject* target, int depth = 0)
{
    if (!face || depth > 32)
        return false;
    if (face->object() == target)
        return true;
    for (int i = 0; i < face->childCount(); ++i) {
        if (reaches(face->child(i), target, depth + 1))
            return true;
    }
    return false;
}

// The control that has the keyboard focus, a spin edit standing for its text part.
QWidget* focusedControl()
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->parentWidget() && qobject_cast<ui::SpinEdit*>(focused->parentWidget()))
        return focused->parentWidget();
    return focused;
}

QWidget* keyTarget(QWidget* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == window ? focused : window;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlNames_data();
    void controlNames();
    void everyControlIsNamed();
    void hintsAreDescriptions();
    void resultFieldsAreReadable_data();
    void resultFieldsAreReadable();

    void tabGoesRoundThePage_data();
    void tabGoesRoundThePage();
    void functionKeysShowPages_data();
    void functionKeysShowPages();
    void functionKeyOnAResultField();
    void functionKeysWithModifiersDoNothing_data();
    void functionKeysWithModifiersDoNothing();
    void f1OpensHelp();
    void f5ShowsTheAboutBox();

private:
    void showPage(ui::Page page);
    QWidget* control(const QString& window, const QString& name) const;

    ui::ProgramWindows windows_;
};

void AccessibilityTest::initTestCase() { ui::PrepareApplication(QLocale::c()); }

void AccessibilityTest::init()
{
    windows_ = ui::CreateProgramWindows(std::nullopt, {QStringLiteral(PITWISE_BUILT_HELP_DIR)});
    // The pages not shown at start are built when first shown; these tests read them from the
    // start, so they ask for them.
    for (ui::Page page : {ui::Page::Weight, ui::Page::Chart})
        windows_.fGear->notebookPage(page);
    windows_.fGear->show();
    QVERIFY(QTest::qWaitForWindowActive(windows_.fGear.get()));
}

void AccessibilityTest::cleanup() { windows_ = ui::ProgramWindows(); }

void AccessibilityTest::showPage(ui::Page page)
{
    TfGear& w = *windows_.fGear;
    ui::SpeedButton* button = page == kGearPage    ? find::sbData(w)
                              : page == kChartPage ? find::sbChart(w)
                                                   : find::SpeedButton4(w);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w.page(), page);
}

QWidget* AccessibilityTest::control(const QString& window, const QString& name) const
{
    QWidget* top = window == QLatin1String("About") ? static_cast<QWidget*>(windows_.aboutBox())
                                                    : windows_.fGear.get();
    return top->findChild<QWidget*>(name);
}

void AccessibilityTest::controlNames_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");

    const QString main = QStringLiteral("fGear");
    // The toolbar: captions and hints.
    QTest::newRow("SpeedButton1") << main << "SpeedButton1"
                                  << "Exit"
                                  << "Exit Program";
    QTest::newRow("sbData") << main << "sbData"
                            << "Gear"
                            << "Calculate Gear Ratio";
    QTest::newRow("sbChart") << main << "sbChart"
                             << "Chart"
                             << "Display Gear Chart";
    QTest::newRow("SpeedButton4") << main << "SpeedButton4"
                                  << "Weight"
                                  << "Calculate Weight Percentage";
    QTest::newRow("SpeedButton2") << main << "SpeedButton2"
                                  << "Help"
                                  << "Display Help ";
    QTest::newRow("spHelp") << main << "spHelp"
                            << "About"
                            << "Display About Box";
    // The gear page: its labels' texts, without the colon and the blanks after it; no hints. The
    // speed is named with the unit the page shows beside it.
    QTest::newRow("seEG") << main << "seEG"
                          << "Engine Gear"
                          << "";
    QTest::newRow("seAG") << main << "seAG"
                          << "Axle Gear"
                          << "";
    QTest::newRow("eTC") << main << "eTC"
                         << "Tire Cir."
                         << "";
    QTest::newRow("sbTC") << main << "sbTC"
                          << "Tire Cir. step"
                          << "";
    QTest::newRow("seRPM") << main << "seRPM"
                           << "RPMs"
                           << "";
    QTest::newRow("eNTC") << main << "eNTC"
                          << "New Tire Cir."
                          << "";
    QTest::newRow("sbNTC") << main << "sbNTC"
                           << "New Tire Cir. step"
                           << "";
    QTest::newRow("eRatio") << main << "eRatio"
                            << "Ratio"
                            << "";
    QTest::newRow("eSpeed") << main << "eSpeed"
                            << "Speed in mph"
                            << "";
    QTest::newRow("eNewRatio") << main << "eNewRatio"
                               << "New Ratio"
                               << "";
    // The chart.
    QTest::newRow("sgGear")
        << main << "sgGear"
        << "Gear Chart"
        << "Gear ratios: engine sprocket teeth across, axle sprocket teeth down";
    // The weight page: the corner hints name the corners; the results are named by their captions
    // with the "%" beside them, and described by their hints.
    QTest::newRow("seLFL") << main << "seLFL"
                           << "Left Front"
                           << "Left Front";
    QTest::newRow("seRF") << main << "seRF"
                          << "Right Front"
                          << "Right Front";
    QTest::newRow("seLR") << main << "seLR"
                          << "Left Rear"
                          << "Left Rear";
    QTest::newRow("seRR") << main << "seRR"
                          << "Right Rear"
                          << "Right Rear";
    QTest::newRow("eFront") << main << "eFront"
                            << "Front %"
                            << "LF + RF / Total * 100";
    QTest::newRow("eLeft") << main << "eLeft"
                           << "Left %"
                           << "LF + LR / Total * 100";
    QTest::newRow("eCross") << main << "eCross"
                            << "Cross %"
                            << "LR + RF / Total * 100";
    QTest::newRow("eRear") << main << "eRear"
                           << "Rear %"
                           << "LR + RR / Total * 100";
    QTest::newRow("eTotal") << main << "eTotal"
                            << "Total Weight"
                            << "LR + RR  + LF + RF";
    // The About box.
    QTest::newRow("OKButton") << QStringLiteral("About") << "OKButton"
                              << "OK"
                              << "";
}

void AccessibilityTest::controlNames()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);

    QWidget* widget = control(window, name);
    QVERIFY(widget);
    QCOMPARE(accessibleText(widget, QAccessible::Name), accessibleName);
    QCOMPARE(accessibleText(widget, QAccessible::Description), description);

    // A spin edit is read where the focus lands, its text part, and its arrows are named for it.
    if (auto* spinEdit = qobject_cast<ui::SpinEdit*>(widget)) {
        QCOMPARE(spinEdit->focusProxy(), spinEdit->editor());
        QCOMPARE(accessibleText(spinEdit->editor(), QAccessible::Name), accessibleName);
        QCOMPARE(accessibleText(spinEdit->editor(), QAccessible::Description), description);
        const auto arrows = spinEdit->findChildren<ui::SpinButton*>();
        QCOMPARE(arrows.size(), 1);
        QCOMPARE(accessibleText(arrows.front(), QAccessible::Name),
                 accessibleName + QStringLiteral(" step"));
    }
}

void AccessibilityTest::everyControlIsNamed()
{
    for (QWidget* top : {static_cast<QWidget*>(windows_.fGear.get()),
                         static_cast<QWidget*>(windows_.aboutBox())}) {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(top);
        QVERIFY(root);
        QVERIFY2(!root->text(QAccessible::Name).isEmpty(), qPrintable(top->objectName()));
        int count = 0;
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            if (!isInteractive(widget) || widget->isWindow())
                continue;
            ++count;
            const QString where = top->objectName() + QLatin1Char('/') + widget->objectName()
                                  + QLatin1Char(' ') + widget->metaObject()->className();
            QVERIFY2(!accessibleText(widget, QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(where + QStringLiteral(" has no accessible name")));
            QVERIFY2(reaches(root, widget),
                     qPrintable(where + QStringLiteral(" is not in the accessible tree")));
        }
        QVERIFY(count > 0);
    }
}

void AccessibilityTest::hintsAreDescriptions()
{
    int hinted = 0;
    for (QWidget* widget : windows_.fGear->findChildren<QWidget*>()) {
        const QString hint = widget->property("hint").toString();
        if (hint.isEmpty())
            continue;
        ++hinted;
        QCOMPARE(accessibleText(widget, QAccessible::Description), hint);
    }
    // Six toolbar buttons, four corners and five weight results.
    QCOMPARE(hinted, 15);
}

void AccessibilityTest::resultFieldsAreReadable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // The values at start with the inputs as designed: ratio 60 / 15, speed 5500 / 4 * 33 / 1056,
    // and the corners 60, 60, 90, 90.
    QTest::newRow("eRatio") << "eRatio"
                            << "4.000";
    QTest::newRow("eSpeed") << "eSpeed"
                            << "42.969";
    QTest::newRow("eNewRatio") << "eNewRatio"
                               << "4.000";
    QTest::newRow("eTotal") << "eTotal"
                            << "300";
    QTest::newRow("eFront") << "eFront"
                            << "40";
    QTest::newRow("eLeft") << "eLeft"
                           << "50";
    QTest::newRow("eCross") << "eCross"
                            << "50";
    QTest::newRow("eRear") << "eRear"
                           << "60";
}

void AccessibilityTest::resultFieldsAreReadable()
{
    QFETCH(QString, name);
    QFETCH(QString, value);

    auto* field = windows_.fGear->findChild<QLineEdit*>(name);
    QVERIFY(field);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::EditableText);
    QVERIFY(face->state().readOnly);
    QCOMPARE(face->text(QAccessible::Value), value);
    QVERIFY(reaches(QAccessible::queryAccessibleInterface(windows_.fGear.get()), field));
    // Found by the reader, yet still no tab stop.
    QVERIFY(!(field->focusPolicy() & Qt::TabFocus));
}

void AccessibilityTest::tabGoesRoundThePage_data()
{
    QTest::addColumn<ui::Page>("page");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("gear") << kGearPage << QStringList{"seEG", "seAG", "eTC", "seRPM", "eNTC"};
    QTest::newRow("chart") << kChartPage << QStringList{"sgGear"};
    QTest::newRow("weight") << kWeightPage << QStringList{"seLFL", "seRF", "seLR", "seRR"};
}

void AccessibilityTest::tabGoesRoundThePage()
{
    QFETCH(ui::Page, page);
    QFETCH(QStringList, stops);

    TfGear& w = *windows_.fGear;
    QCOMPARE(focusedControl(), find::seEG(w));
    if (page != kGearPage)
        showPage(page);
    QCOMPARE(focusedControl()->objectName(), stops.front());

    // Round once forwards, back to the first stop; then once backwards.
    for (int i = 1; i <= stops.size(); ++i) {
        QTest::keyClick(keyTarget(&w), Qt::Key_Tab);
        QCOMPARE(focusedControl()->objectName(), stops.at(i % stops.size()));
    }
    for (int i = stops.size() - 1; i >= 0; --i) {
        QTest::keyClick(keyTarget(&w), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedControl()->objectName(), stops.at(i));
    }
    QCOMPARE(w.page(), page);
}

void AccessibilityTest::functionKeysShowPages_data()
{
    QTest::addColumn<ui::Page>("fromPage");
    QTest::addColumn<int>("key");
    QTest::addColumn<ui::Page>("page");
    QTest::addColumn<QString>("focus");
    QTest::newRow("F3 from gear") << kGearPage << int(Qt::Key_F3) << kChartPage << "sgGear";
    QTest::newRow("F4 from gear") << kGearPage << int(Qt::Key_F4) << kWeightPage << "seLFL";
    QTest::newRow("F2 from gear") << kGearPage << int(Qt::Key_F2) << kGearPage << "seEG";
    QTest::newRow("F2 from weight") << kWeightPage << int(Qt::Key_F2) << kGearPage << "seEG";
    QTest::newRow("F3 from weight") << kWeightPage << int(Qt::Key_F3) << kChartPage << "sgGear";
    QTest::newRow("F2 from chart") << kChartPage << int(Qt::Key_F2) << kGearPage << "seEG";
    QTest::newRow("F4 from chart") << kChartPage << int(Qt::Key_F4) << kWeightPage << "seLFL";
}

void AccessibilityTest::functionKeysShowPages()
{
    QFETCH(ui::Page, fromPage);
    QFETCH(int, key);
    QFETCH(ui::Page, page);
    QFETCH(QString, focus);

    TfGear& w = *windows_.fGear;
    if (fromPage != kGearPage)
        showPage(fromPage);
    // Step past the first stop, so that a move to the first stop of the same page would show.
    if (fromPage != kChartPage) {
        QTest::keyClick(keyTarget(&w), Qt::Key_Tab);
        QVERIFY(focusedControl() != find::seEG(w) && focusedControl() != find::seLFL(w));
    }
    QWidget* before = focusedControl();

    QTest::keyClick(keyTarget(&w), Qt::Key(key));
    QCOMPARE(w.page(), page);
    // Showing the page already shown does nothing, the focus included.
    QCOMPARE(focusedControl()->objectName(), page == fromPage ? before->objectName() : focus);
    if (page == kChartPage) {
        // The Chart button's search ran: 4.00 at 15 and 60 teeth.
        QCOMPARE(find::sgGear(w)->col(), 7);
        QCOMPARE(find::sgGear(w)->row(), 8);
    }
}

void AccessibilityTest::functionKeyOnAResultField()
{
    TfGear& w = *windows_.fGear;
    QTest::mouseClick(find::eRatio(w), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), find::eRatio(w));
    QTest::keyClick(find::eRatio(w), Qt::Key_F4);
    QCOMPARE(w.page(), kWeightPage);
    QCOMPARE(focusedControl(), find::seLFL(w));
}

void AccessibilityTest::functionKeysWithModifiersDoNothing_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift") << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << int(Qt::ControlModifier);
    QTest::newRow("Alt") << int(Qt::AltModifier);
}

void AccessibilityTest::functionKeysWithModifiersDoNothing()
{
    QFETCH(int, modifiers);

    TfGear& w = *windows_.fGear;
    QWidget* target = keyTarget(&w);
    QTest::keyPress(target, Qt::Key_F4, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.page(), kGearPage);
    // The key preview had the key first as always: exactly Shift held sets the flag.
    QCOMPARE(w.shiftHeld(), modifiers == Qt::ShiftModifier);
    QTest::keyRelease(target, Qt::Key_F4, Qt::KeyboardModifiers(modifiers));
    QVERIFY(!w.shiftHeld());
    QCOMPARE(focusedControl(), find::seEG(w));
}

void AccessibilityTest::f1OpensHelp()
{
    TfGear& w = *windows_.fGear;
    // A complaint about the help file comes in a message box run inside the key's handler; the
    // watcher has answered it by the time the key returns.
    ErrorBoxWatcher boxes;
    QTest::keyClick(keyTarget(&w), Qt::Key_F1);
    for (const SeenErrorBox& box : boxes.seen())
        QFAIL(qPrintable(QStringLiteral("A message box told: ") + box.text));
    QCOMPARE(w.helpFile(), QStringLiteral("pitwse.hlp"));
    auto* viewer = w.findChild<QTextBrowser*>(QStringLiteral("helpViewer"));
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->toPlainText().contains(QStringLiteral("Pitwise Help")));
    QCOMPARE(w.page(), kGearPage);
}

void AccessibilityTest::f5ShowsTheAboutBox()
{
    TfGear& w = *windows_.fGear;
    QVERIFY(!windows_.aboutBox()->isVisible());
    QTest::keyClick(keyTarget(&w), Qt::Key_F5);
    QVERIFY(windows_.aboutBox()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(windows_.aboutBox()));
    QCOMPARE(QApplication::focusWidget(), windows_.aboutBox()->OKButton);
    // And the keyboard puts it away again.
    QTest::keyClick(windows_.aboutBox()->OKButton, Qt::Key_Return);
    QVERIFY(!windows_.aboutBox()->isVisible());
    QCOMPARE(w.page(), kGearPage);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
