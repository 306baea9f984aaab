// The pages inside the real main window, for what only the window brings to them: its key preview
// setting the Shift flag that the tire arrows read, the first results of FormShow, the toolbar
// showing a page and moving the focus there, and the Chart button searching with the gear page's
// new ratio text and engine teeth. What a page does by itself is tested on the page alone
// (GearPageTest, ChartPageTest, WeightPageTest).
//
// Expected texts are worked out by hand, as in those tests: with EG 15 and AG 60 the ratio is 4,
// the speed at 5500 RPM on 33 inches 5500 / 4 * 33 / 1056 = 42.96875 "42.969", and on 34 1/16
// inches 44.35221 "44.352"; the corner weights 60, 60, 90 and 90 total 300, front 120 / 300 = 40 %,
// rear 60 %, cross and left 50 %. Chart cells: column c holds 8 + c engine teeth, row r 52 + r axle
// teeth, so 60 / 15 = 4.00 sits at column 7, row 8. With the heading column 64 + 1 wide and
// each column 64 + 1, n = (width + 1 - 65) / 65 columns are fully shown, and column c, scrolled
// into view from the start, becomes the last fully shown one from first shown column c + 1 - n;
// rows likewise with 24 + 1.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

#include <cstdlib>
#include <memory>
#include <vector>

#include "calc/NumberText.h"
#include "tests/support/Controls.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "tests/support/GearTexts.h"
#include "tests/support/GridView.h"
#include "tests/support/UserInput.h"
#include "tests/support/WeightTexts.h"
#include "tests/support/WindowFixture.h"
#include "ui/core/ApplicationTitle.h"
#include "ui/core/WriteText.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/StringGrid.h"
#include "ui/widgets/TireEdit.h"
#include "ui/window/Gear.h"

using gridview::cellsShown;
using gridview::firstFromStart;
using gridview::View;
using gridview::viewOf;
using ui::SpinEdit;
using ui::StringGrid;
using ui::TfGear;
using userinput::clickArrow;
using userinput::down;
using userinput::KeyStroke;
using userinput::KeyStrokes;
using userinput::repeat;
using userinput::up;

Q_DECLARE_METATYPE(KeyStrokes)

class PagesInWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gearPageOpensWithComputedResults();
    void tireArrowsReadTheShiftFlagOfTheKeyPreview_data();
    void tireArrowsReadTheShiftFlagOfTheKeyPreview();
    void shiftOnTheWindowItselfStepsTheTiresByInches();

    void weightButtonShowsTheComputedWeights();
    void shiftInACornerFieldSetsTheWindowsFlagToo();

    void chartPageFillsTheNotebook();
    void chartButtonLocatesTheStartUpRatio();
    void chartFromTheGearInputs_data();
    void chartFromTheGearInputs();
    void chartTwiceLeavesCellAndView();
    void chartAgainKeepsTheUsersScrolling();
    void gearChangesWaitForTheChartButton();
    void focusGoesToTheGridForItsKeys();
    void unreadableNewRatioShowsThePageAndKeepsTheCell();

private:
    void clickChart() { QTest::mouseClick(find::sbChart(window_), Qt::LeftButton); }
    // Key clicks in the focused control, as the user makes them.
    void press(Qt::Key key, int times = 1);
    int colsShown() const { return cellsShown(find::sgGear(window_)->viewport()->width(), 64); }
    int rowsShown() const { return cellsShown(find::sgGear(window_)->viewport()->height(), 24); }

    std::unique_ptr<ErrorBoxWatcher> errorBoxes_;
    std::unique_ptr<TfGear> window_;
};

void PagesInWindowTest::init()
{
    windowfixture::prepare();
    errorBoxes_ = std::make_unique<ErrorBoxWatcher>();
    window_ = std::make_unique<TfGear>();
    QVERIFY(windowfixture::showActive(window_.get()));
    QCOMPARE(find::eNewRatio(window_)->text(), QStringLiteral("4.000"));
}

void PagesInWindowTest::cleanup()
{
    window_.reset();
    errorBoxes_.reset();
}

void PagesInWindowTest::press(Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        QTest::keyClick(focused, key);
    }
}

void PagesInWindowTest::gearPageOpensWithComputedResults()
{
    QCOMPARE(window_->page(), ui::Page::Gear);
    QCOMPARE(ShownGear(window_), (GearTexts{"4.000", "42.969", "33.000", "33.000", "4.000"}));
    QCOMPARE(find::seEG(window_)->text(), QStringLiteral("15"));
    QCOMPARE(find::seAG(window_)->text(), QStringLiteral("60"));
    QCOMPARE(find::seRPM(window_)->text(), QStringLiteral("5500"));
    QCOMPARE(find::eTC(window_)->text(), QStringLiteral("33  "));
    QCOMPARE(find::eNTC(window_)->text(), QStringLiteral("33  "));
    QCOMPARE(find::eTC(window_)->property("Tag").toInt(), 0);
    QCOMPARE(find::eNTC(window_)->property("Tag").toInt(), 0);
    for (SpinEdit* field : {find::seEG(window_), find::seAG(window_), find::seRPM(window_)})
        QVERIFY(!field->editorEnabled());
    QCOMPARE(find::seEG(window_)->minValue(), 9);
    QCOMPARE(find::seEG(window_)->maxValue(), 19);
    QCOMPARE(find::seAG(window_)->minValue(), 53);
    QCOMPARE(find::seAG(window_)->maxValue(), 100);
    QCOMPARE(find::seRPM(window_)->minValue(), 1000);
    QCOMPARE(find::seRPM(window_)->maxValue(), 50000);
    QCOMPARE(find::seRPM(window_)->increment(), 10);
    // The first tab stop, entered as the window becomes active: the text is not selected.
    QVERIFY(find::seEG(window_)->editor()->hasFocus());
    QCOMPARE(find::seEG(window_)->editor()->selectedText(), QString());
}

void PagesInWindowTest::tireArrowsReadTheShiftFlagOfTheKeyPreview_data()
{
    // Keys in seEG, which has the focus, then a click on the up arrow of sbTC from 33 inches.
    QTest::addColumn<KeyStrokes>("keys");
    QTest::addColumn<QString>("text");
    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("no key") << KeyStrokes{} << "33 1/16";
    QTest::newRow("Shift held") << KeyStrokes{down(Qt::Key_Shift)} << "34  ";
    QTest::newRow("Shift held, repeating")
        << KeyStrokes{down(Qt::Key_Shift), repeat(Qt::Key_Shift, shift)} << "34  ";
    QTest::newRow("Shift released")
        << KeyStrokes{down(Qt::Key_Shift), up(Qt::Key_Shift, shift)} << "33 1/16";
    QTest::newRow("Shift held, another key released")
        << KeyStrokes{down(Qt::Key_Shift), down(Qt::Key_A, shift), up(Qt::Key_A, shift)}
        << "33 1/16";
    QTest::newRow("Ctrl then Shift")
        << KeyStrokes{down(Qt::Key_Control), down(Qt::Key_Shift, Qt::ControlModifier)} << "33 1/16";
    QTest::newRow("Shift then Ctrl")
        << KeyStrokes{down(Qt::Key_Shift), down(Qt::Key_Control, shift)} << "34  ";
    QTest::newRow("Alt") << KeyStrokes{down(Qt::Key_Alt)} << "33 1/16";
}

void PagesInWindowTest::tireArrowsReadTheShiftFlagOfTheKeyPreview()
{
    QFETCH(KeyStrokes, keys);
    QFETCH(QString, text);
    for (const KeyStroke& stroke : keys) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        userinput::sendStroke(focused, stroke);
    }
    clickArrow(find::sbTC(window_), true);
    QCOMPARE(find::eTC(window_)->text(), text);
    QCOMPARE(find::eTC(window_)->property("Tag").toInt(), text == QLatin1String("34  ") ? 0 : 1);
}

void PagesInWindowTest::shiftOnTheWindowItselfStepsTheTiresByInches()
{
    clickArrow(find::sbTC(window_), true);
    QCOMPARE(find::eTC(window_)->text(), QStringLiteral("33 1/16"));

    // Shift pressed on the window itself reaches the window's key handlers too, and both tire
    // arrows read the flag.
    QTest::keyPress(window_.get(), Qt::Key_Shift);
    QVERIFY(window_->property("ShiftHeld").toBool());
    clickArrow(find::sbTC(window_), true);
    QCOMPARE(find::eTC(window_)->text(), QStringLiteral("34 1/16"));
    QCOMPARE(find::eTC(window_)->property("Tag").toInt(), 1);
    QCOMPARE(find::eSpeed(window_)->text(), QStringLiteral("44.352"));
    clickArrow(find::sbNTC(window_), true);
    QCOMPARE(find::eNTC(window_)->text(), QStringLiteral("34  "));
    QCOMPARE(find::lNTC(window_)->text(), QStringLiteral("34.000"));

    QTest::keyRelease(window_.get(), Qt::Key_Shift);
    QVERIFY(!window_->property("ShiftHeld").toBool());
    clickArrow(find::sbTC(window_), true);
    QCOMPARE(find::eTC(window_)->text(), QStringLiteral("34 1/8"));
    QCOMPARE(find::eTC(window_)->property("Tag").toInt(), 2);
}

void PagesInWindowTest::weightButtonShowsTheComputedWeights()
{
    QTest::mouseClick(find::SpeedButton4(window_), Qt::LeftButton);
    QCOMPARE(window_->page(), ui::Page::Weight);
    QCOMPARE(find::nbKart(window_)->currentIndex(), ui::IndexOf(ui::Page::Weight));
    QVERIFY(find::seLFL(window_)->editor()->hasFocus());
    QCOMPARE(ShownWeights(window_), (WeightTexts{"300", "40", "60", "50", "50"}));
    QVERIFY(errorBoxes_->seen().empty());
}

void PagesInWindowTest::shiftInACornerFieldSetsTheWindowsFlagToo()
{
    // One Shift key-down in seLR reaches both the window's key preview and the field's own
    // handler: the window's flag and the field's step of 10.
    QTest::mouseClick(find::SpeedButton4(window_), Qt::LeftButton);
    SpinEdit* field = find::seLR(window_);
    userinput::clickText(field);
    QTRY_VERIFY(field->editor()->hasFocus());
    QTest::keyPress(field->editor(), Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(window_->shiftHeld());
    QCOMPARE(field->increment(), 10);
    clickArrow(userinput::arrowsOf(field), true, Qt::ShiftModifier);
    QCOMPARE(field->text(), QStringLiteral("100"));
    QCOMPARE(find::eTotal(window_)->text(), QStringLiteral("310"));

    QTest::keyRelease(field->editor(), Qt::Key_Shift, Qt::NoModifier);
    QVERIFY(!window_->shiftHeld());
    QCOMPARE(field->increment(), 1);
    QVERIFY(errorBoxes_->seen().empty());
}

void PagesInWindowTest::chartPageFillsTheNotebook()
{
    clickChart();
    QCOMPARE(window_->page(), ui::Page::Chart);
    StringGrid* grid = find::sgGear(window_);
    QWidget* page = find::nbKart(window_)->widget(1);
    QCOMPARE(grid->parentWidget(), page);
    QCOMPARE(grid->geometry(), page->rect());
    QCOMPARE(page->size(), find::nbKart(window_)->size());
    // The window's scale reaches the font, not the cells.
    QCOMPARE(grid->font(), find::nbKart(window_)->font());
    QCOMPARE(grid->cellRect(0, 0), QRect(0, 0, 64, 24));
    QCOMPARE(grid->cellRect(7, 8).size(), QSize(64, 24));
}

void PagesInWindowTest::chartButtonLocatesTheStartUpRatio()
{
    clickChart();
    QCOMPARE(window_->page(), ui::Page::Chart);
    const View view = viewOf(find::sgGear(window_));
    QCOMPARE(view.col, 7);
    QCOMPARE(view.row, 8);
    // Row first, then column, each from the view's start.
    QCOMPARE(view.topRow, firstFromStart(8, rowsShown()));
    QCOMPARE(view.leftCol, firstFromStart(7, colsShown()));
    QVERIFY(view.leftCol <= 7 && 7 <= find::sgGear(window_)->lastVisibleCol());
    QVERIFY(view.topRow <= 8 && 8 <= find::sgGear(window_)->lastVisibleRow());
    QVERIFY(errorBoxes_->seen().empty());
}

void PagesInWindowTest::chartFromTheGearInputs_data()
{
    QTest::addColumn<int>("engineSteps");
    QTest::addColumn<int>("axleSteps");
    QTest::addColumn<QString>("newRatio");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");

    // Steps of seEG (from 15) and seAG (from 60), up when positive.
    QTest::newRow("16 and 64 teeth, 4.000 found in column 8") << 1 << 4 << "4.000" << 8 << 12;
    QTest::newRow("19 and 95 teeth, 5.000 stays in column 11") << 4 << 35 << "5.000" << 11 << 43;
    QTest::newRow("19 and 53 teeth, below the smallest") << 4 << -7 << "2.789" << 11 << 1;
    QTest::newRow("9 and 100 teeth, above the largest") << -6 << 40 << "11.111" << 1 << 48;
    // 66 / 15 = 4.4; column 7 holds 4.40 at 66 teeth, row 14.
    QTest::newRow("15 and 66 teeth") << 0 << 6 << "4.400" << 7 << 14;
}

void PagesInWindowTest::chartFromTheGearInputs()
{
    QFETCH(int, engineSteps);
    QFETCH(int, axleSteps);
    QFETCH(QString, newRatio);
    QFETCH(int, col);
    QFETCH(int, row);

    press(engineSteps > 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(engineSteps));
    press(Qt::Key_Tab);
    QVERIFY(find::seAG(window_)->editor()->hasFocus());
    press(axleSteps > 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(axleSteps));
    QCOMPARE(find::eNewRatio(window_)->text(), newRatio);

    clickChart();
    const View view = viewOf(find::sgGear(window_));
    QCOMPARE(view.col, col);
    QCOMPARE(view.row, row);
    QCOMPARE(view.topRow, firstFromStart(row, rowsShown()));
    QCOMPARE(view.leftCol, firstFromStart(col, colsShown()));
    QVERIFY(errorBoxes_->seen().empty());
}

void PagesInWindowTest::chartTwiceLeavesCellAndView()
{
    clickChart();
    const View first = viewOf(find::sgGear(window_));
    clickChart();
    QCOMPARE(viewOf(find::sgGear(window_)), first);
    QCOMPARE(window_->page(), ui::Page::Chart);
}

void PagesInWindowTest::chartAgainKeepsTheUsersScrolling()
{
    // The chart page is shown already, so the button only searches again; it finds the current
    // cell, and the view stays where the user scrolled it.
    clickChart();
    StringGrid* grid = find::sgGear(window_);
    grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    const int scrolledTop = grid->topRow();
    QVERIFY(scrolledTop > 8);
    clickChart();
    QCOMPARE(window_->page(), ui::Page::Chart);
    QCOMPARE(grid->col(), 7);
    QCOMPARE(grid->row(), 8);
    QCOMPARE(grid->topRow(), scrolledTop);
}

void PagesInWindowTest::gearChangesWaitForTheChartButton()
{
    clickChart();
    QTest::mouseClick(find::sbData(window_), Qt::LeftButton);
    QCOMPARE(window_->page(), ui::Page::Gear);
    QTRY_VERIFY(find::seEG(window_)->editor()->hasFocus());
    press(Qt::Key_Up);
    press(Qt::Key_Tab);
    press(Qt::Key_Up, 4);
    QCOMPARE(find::eNewRatio(window_)->text(), QStringLiteral("4.000"));
    QCOMPARE(find::sgGear(window_)->col(), 7);
    QCOMPARE(find::sgGear(window_)->row(), 8);

    clickChart();
    QCOMPARE(find::sgGear(window_)->col(), 8);
    QCOMPARE(find::sgGear(window_)->row(), 12);
}

void PagesInWindowTest::focusGoesToTheGridForItsKeys()
{
    clickChart();
    QVERIFY(find::sgGear(window_)->hasFocus());
    // Through the window's key preview to the grid: one row down, then to the last column.
    press(Qt::Key_Down);
    QCOMPARE(find::sgGear(window_)->row(), 9);
    press(Qt::Key_End);
    QCOMPARE(find::sgGear(window_)->col(), 11);
    QCOMPARE(find::sgGear(window_)->leftCol(), firstFromStart(11, colsShown()));
}

void PagesInWindowTest::unreadableNewRatioShowsThePageAndKeepsTheCell()
{
    ui::WriteText(find::eNewRatio(window_), QStringLiteral("4,0"));
    clickChart();
    QCOMPARE(window_->page(), ui::Page::Chart);
    QCOMPARE(find::sgGear(window_)->col(), 1);
    QCOMPARE(find::sgGear(window_)->row(), 1);
    QCOMPARE(find::sgGear(window_)->topRow(), 1);
    QCOMPARE(find::sgGear(window_)->leftCol(), 1);
    QCOMPARE(errorBoxes_->seen().size(), std::size_t{1});
    const SeenErrorBox& box = errorBoxes_->seen().front();
    QCOMPARE(box.title, QStringLiteral("Pitwise"));
    QCOMPARE(box.text, QStringLiteral("'4,0' is not a valid floating point value."));
    QCOMPARE(box.icon, QMessageBox::Critical);
}

QTEST_MAIN(PagesInWindowTest)
#include "PagesInWindowTest.moc"
