// The chart page of the real main window: the Chart button clicked with the mouse, the gear page's
// inputs changed with key presses in its spin edits, as a user sets them.
//
// Where the current cell lands in view depends on the grid's client area, which follows the
// window's scale. The expectations are worked out from that size by hand: with the heading column
// 64 + 1 wide and each column 64 + 1, n = (width + 1 - 65) / 65 columns are fully shown; from the
// view's start (column 1), column c needs no scrolling when c <= n and otherwise becomes the last
// fully shown one, with first shown column c + 1 - n. Rows likewise with 24 + 1. On the offscreen
// platform at 96 dots per inch the client is 352 x 233: 4 columns and 8 rows, so 4.00 at column 7,
// row 8 shows from column 4 and row 1, and row 48 from row 41.
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include "tests/support/ErrorBoxWatcher.h"
#include "calc/NumberText.h"
#include "ui/Events.h"
#include "ui/Gear.h"
#include "ui/SpeedButton.h"
#include "ui/SpinEdit.h"
#include "ui/StringGrid.h"
#include "tests/support/Controls.h"

using ui::StringGrid;
using ui::TfGear;

namespace {

struct View {
    int col = 1, row = 1, leftCol = 1, topRow = 1;
};

View viewOf(const StringGrid* grid)
{
    return {grid->col(), grid->row(), grid->leftCol(), grid->topRow()};
}

// The number of whole cells of extent + 1 that fit after a heading of the same size.
int cellsShown(int client, int extent) { return (client + 1 - (extent + 1)) / (extent + 1); }

// The first shown column (row) once target is scrolled into view from the start.
int firstFromStart(int target, int shown) { return target <= shown ? 1 : target + 1 - shown; }

}  // namespace

class ChartPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gridHoldsTheChartAndFillsItsPage();
    void initialInputsLocateFourToOne();
    void chartFromTheGearInputs_data();
    void chartFromTheGearInputs();
    void newRatioAboveTheLargestScrollsToTheBottomLeft();
    void chartTwiceLeavesCellAndView();
    void chartAgainKeepsTheUsersScrolling();
    void gearChangesWaitForTheChartButton();
    void focusGoesToTheGridForItsKeys();
    void unreadableNewRatioShowsThePageAndKeepsTheCell();

private:
    void clickChart() { QTest::mouseClick(find::sbChart(window_), Qt::LeftButton); }
    // Key presses in the focused control, as the user makes them.
    void press(Qt::Key key, int times = 1);
    int colsShown() const { return cellsShown(find::sgGear(window_)->viewport()->width(), 64); }
    int rowsShown() const { return cellsShown(find::sgGear(window_)->viewport()->height(), 24); }

    std::unique_ptr<ErrorBoxWatcher> errorBoxes_;
    std::unique_ptr<TfGear> window_;
};

void ChartPageTest::init()
{
    calc::SetDecimalMark('.');
    ui::SetApplicationTitle(QStringLiteral("Pitwise"));
    errorBoxes_ = std::make_unique<ErrorBoxWatcher>();
    window_ = std::make_unique<TfGear>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_VERIFY(find::seEG(window_)->editor()->hasFocus());
    QCOMPARE(find::eNewRatio(window_)->text(), QStringLiteral("4.000"));
}

void ChartPageTest::cleanup()
{
    window_.reset();
    errorBoxes_.reset();
}

void ChartPageTest::press(Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        QTest::keyClick(focused, key);
    }
}

void ChartPageTest::gridHoldsTheChartAndFillsItsPage()
{
    StringGrid* grid = find::sgGear(window_);
    QVERIFY(grid != nullptr);
    QCOMPARE(grid->objectName(), QStringLiteral("sgGear"));
    QWidget* page = find::nbKart(window_)->widget(1);
    QCOMPARE(grid->parentWidget(), page);

    const calc::GearChart& chart = grid->chart();
    QCOMPARE(chart.cell(0, 0), std::string());
    QCOMPARE(chart.cell(0, 1), std::string("     53"));
    QCOMPARE(chart.cell(0, 48), std::string("     100"));
    QCOMPARE(chart.cell(1, 0), std::string("      9"));
    QCOMPARE(chart.cell(11, 0), std::string("      19"));
    QCOMPARE(chart.cell(11, 1), std::string("   2.79"));
    QCOMPARE(chart.cell(1, 48), std::string("   11.10"));
    QCOMPARE(chart.cell(7, 8), std::string("   4.00"));

    // Nothing has moved it yet.
    QCOMPARE(grid->col(), 1);
    QCOMPARE(grid->row(), 1);

    clickChart();
    QCOMPARE(window_->page(), 1);
    QCOMPARE(grid->geometry(), page->rect());
    QCOMPARE(page->size(), find::nbKart(window_)->size());
    // The window's scale reaches the font, not the cells.
    QCOMPARE(grid->font(), find::nbKart(window_)->font());
    QCOMPARE(grid->cellRect(0, 0), QRect(0, 0, 64, 24));
    QCOMPARE(grid->cellRect(7, 8).size(), QSize(64, 24));
}

void ChartPageTest::initialInputsLocateFourToOne()
{
    clickChart();
    QCOMPARE(window_->page(), 1);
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

void ChartPageTest::chartFromTheGearInputs_data()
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

void ChartPageTest::chartFromTheGearInputs()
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

void ChartPageTest::newRatioAboveTheLargestScrollsToTheBottomLeft()
{
    // First to 4.00 at column 7, so that the grid has scrolled right and must come back.
    clickChart();
    QCOMPARE(find::sgGear(window_)->col(), 7);
    QTest::mouseClick(find::sbData(window_), Qt::LeftButton);
    QCOMPARE(window_->page(), 2);
    ui::WriteText(find::eNewRatio(window_), QStringLiteral("12.000"));

    clickChart();
    StringGrid* grid = find::sgGear(window_);
    QCOMPARE(grid->col(), 1);
    QCOMPARE(grid->row(), 48);
    QCOMPARE(grid->leftCol(), 1);
    // Row 48 is the last fully shown row: rows topRow to 48 fit, one more would not.
    const int clientHeight = grid->viewport()->height();
    const int top = 49 - rowsShown();
    QCOMPARE(grid->topRow(), top);
    QCOMPARE(grid->lastVisibleRow(), 48);
    QVERIFY(25 + (48 - top + 1) * 25 <= clientHeight + 1);
    QVERIFY(25 + (48 - top + 2) * 25 > clientHeight + 1);
    QCOMPARE(grid->verticalScrollBar()->value(), top);
    QCOMPARE(grid->horizontalScrollBar()->value(), 1);
}

void ChartPageTest::chartTwiceLeavesCellAndView()
{
    clickChart();
    const View first = viewOf(find::sgGear(window_));
    clickChart();
    const View second = viewOf(find::sgGear(window_));
    QCOMPARE(second.col, first.col);
    QCOMPARE(second.row, first.row);
    QCOMPARE(second.leftCol, first.leftCol);
    QCOMPARE(second.topRow, first.topRow);
    QCOMPARE(window_->page(), 1);
}

void ChartPageTest::chartAgainKeepsTheUsersScrolling()
{
    clickChart();
    StringGrid* grid = find::sgGear(window_);
    QScrollBar* vertical = grid->verticalScrollBar();
    vertical->triggerAction(QAbstractSlider::SliderToMaximum);
    const int scrolledTop = grid->topRow();
    QVERIFY(scrolledTop > 8);
    // The search finds the current cell again; assigning it again does nothing, so the view
    // stays where the user scrolled it.
    clickChart();
    QCOMPARE(grid->col(), 7);
    QCOMPARE(grid->row(), 8);
    QCOMPARE(grid->topRow(), scrolledTop);
}

void ChartPageTest::gearChangesWaitForTheChartButton()
{
    clickChart();
    QTest::mouseClick(find::sbData(window_), Qt::LeftButton);
    QCOMPARE(window_->page(), 2);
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

void ChartPageTest::focusGoesToTheGridForItsKeys()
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

void ChartPageTest::unreadableNewRatioShowsThePageAndKeepsTheCell()
{
    ui::WriteText(find::eNewRatio(window_), QStringLiteral("4,0"));
    clickChart();
    QCOMPARE(window_->page(), 1);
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

QTEST_MAIN(ChartPageTest)
#include "ChartPageTest.moc"
