// The chart page on its own: the chart it builds and where locate(), which the window's Chart
// button runs with the gear page's new ratio text and engine teeth, puts the current cell and the
// view. The Chart button itself is tested with the window, in PagesInWindowTest.
//
// Where the current cell lands in view depends on the grid's client area, which follows the
// page's size. The expectations are worked out from that size by hand: with the heading column
// 64 + 1 wide and each column 64 + 1, n = (width + 1 - 65) / 65 columns are fully shown; from the
// view's start (column 1), column c needs no scrolling when c <= n and otherwise becomes the last
// fully shown one, with first shown column c + 1 - n. Rows likewise with 24 + 1. On the offscreen
// platform at 96 dots per inch the page is 370 x 251, as in the notebook, and the client 352 x 233:
// 4 columns and 8 rows, so 4.00 at column 7, row 8 shows from column 4 and row 1, and row 48 from
// row 41.
#include <QApplication>
#include <QScrollBar>
#include <QtTest>

#include <memory>

#include "calc/NumberText.h"
#include "tests/support/Controls.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "tests/support/GridView.h"
#include "tests/support/PageFixture.h"
#include "tests/support/WindowFixture.h"
#include "ui/core/ApplicationTitle.h"
#include "ui/design/DesignScale.h"
#include "ui/pages/ChartPage.h"
#include "ui/widgets/StringGrid.h"

using gridview::cellsShown;
using gridview::firstFromStart;
using gridview::View;
using gridview::viewOf;
using ui::ChartPage;
using ui::StringGrid;

class ChartPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gridHoldsTheChartAndFillsThePage();
    void locateFindsTheNearestCell_data();
    void locateFindsTheNearestCell();
    void newRatioAboveTheLargestScrollsToTheBottomLeft();
    void locatingTwiceLeavesCellAndView();
    void locatingTheCurrentCellAgainKeepsTheUsersScrolling();
    void unreadableNewRatioThrowsAndKeepsTheCell();

private:
    int colsShown() const { return cellsShown(find::sgGear(page_)->viewport()->width(), 64); }
    int rowsShown() const { return cellsShown(find::sgGear(page_)->viewport()->height(), 24); }

    const ui::DesignScale scale_ = ui::DesignScale::ofProgramScreen();
    std::unique_ptr<ErrorBoxWatcher> errorBoxes_;
    std::unique_ptr<ChartPage> page_;
};

void ChartPageTest::init()
{
    windowfixture::prepare();
    errorBoxes_ = std::make_unique<ErrorBoxWatcher>();
    page_ = std::make_unique<ChartPage>();
    QVERIFY(pagefixture::showAlone(page_.get(), scale_));
}

void ChartPageTest::cleanup()
{
    page_.reset();
    errorBoxes_.reset();
}

void ChartPageTest::gridHoldsTheChartAndFillsThePage()
{
    StringGrid* grid = find::sgGear(page_);
    QCOMPARE(grid->objectName(), QStringLiteral("sgGear"));
    QCOMPARE(grid->parentWidget(), page_.get());
    QCOMPARE(page_->firstTabStop(), grid);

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

    QCOMPARE(grid->geometry(), page_->rect());
    // The cells keep their size whatever the scale.
    QCOMPARE(grid->cellRect(0, 0), QRect(0, 0, 64, 24));
    QCOMPARE(grid->cellRect(1, 1), QRect(65, 25, 64, 24));
    page_->locate(QStringLiteral("4.000"), 15);
    QCOMPARE(grid->cellRect(7, 8).size(), QSize(64, 24));

    page_->resize(page_->width() + 40, page_->height() + 30);
    QTRY_COMPARE(grid->geometry(), page_->rect());
}

void ChartPageTest::locateFindsTheNearestCell_data()
{
    QTest::addColumn<QString>("newRatio");
    QTest::addColumn<int>("engineTeeth");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");

    // Column c holds 8 + c engine teeth, row r 52 + r axle teeth.
    QTest::newRow("4.000 from 15 teeth, the start-up inputs") << "4.000" << 15 << 7 << 8;
    QTest::newRow("4.000 from 16 teeth, found in column 8") << "4.000" << 16 << 8 << 12;
    QTest::newRow("5.000 from 19 teeth, stays in column 11") << "5.000" << 19 << 11 << 43;
    QTest::newRow("2.789 from 19 teeth, below the smallest") << "2.789" << 19 << 11 << 1;
    QTest::newRow("11.111 from 9 teeth, above the largest") << "11.111" << 9 << 1 << 48;
    // 66 / 15 = 4.4; column 7 holds 4.40 at 66 teeth, row 14.
    QTest::newRow("4.400 from 15 teeth") << "4.400" << 15 << 7 << 14;
}

void ChartPageTest::locateFindsTheNearestCell()
{
    QFETCH(QString, newRatio);
    QFETCH(int, engineTeeth);
    QFETCH(int, col);
    QFETCH(int, row);

    page_->locate(newRatio, engineTeeth);
    const View view = viewOf(find::sgGear(page_));
    QCOMPARE(view.col, col);
    QCOMPARE(view.row, row);
    // Row first, then column, each from the view's start.
    QCOMPARE(view.topRow, firstFromStart(row, rowsShown()));
    QCOMPARE(view.leftCol, firstFromStart(col, colsShown()));
    QVERIFY(view.leftCol <= col && col <= find::sgGear(page_)->lastVisibleCol());
    QVERIFY(view.topRow <= row && row <= find::sgGear(page_)->lastVisibleRow());
    QVERIFY(errorBoxes_->seen().empty());
}

void ChartPageTest::newRatioAboveTheLargestScrollsToTheBottomLeft()
{
    // First to 4.00 at column 7, so that the grid has scrolled right and must come back.
    page_->locate(QStringLiteral("4.000"), 15);
    QCOMPARE(find::sgGear(page_)->col(), 7);

    page_->locate(QStringLiteral("12.000"), 15);
    StringGrid* grid = find::sgGear(page_);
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

void ChartPageTest::locatingTwiceLeavesCellAndView()
{
    page_->locate(QStringLiteral("4.000"), 15);
    const View first = viewOf(find::sgGear(page_));
    page_->locate(QStringLiteral("4.000"), 15);
    QCOMPARE(viewOf(find::sgGear(page_)), first);
}

void ChartPageTest::locatingTheCurrentCellAgainKeepsTheUsersScrolling()
{
    page_->locate(QStringLiteral("4.000"), 15);
    StringGrid* grid = find::sgGear(page_);
    QScrollBar* vertical = grid->verticalScrollBar();
    vertical->triggerAction(QAbstractSlider::SliderToMaximum);
    const int scrolledTop = grid->topRow();
    QVERIFY(scrolledTop > 8);
    // The search finds the current cell again; assigning it again does nothing, so the view
    // stays where the user scrolled it.
    page_->locate(QStringLiteral("4.000"), 15);
    QCOMPARE(grid->col(), 7);
    QCOMPARE(grid->row(), 8);
    QCOMPARE(grid->topRow(), scrolledTop);
}

void ChartPageTest::unreadableNewRatioThrowsAndKeepsTheCell()
{
    page_->locate(QStringLiteral("4.000"), 15);
    const View before = viewOf(find::sgGear(page_));
    QString message;
    try {
        page_->locate(QStringLiteral("4,0"), 15);
    } catch (const calc::ConversionError& error) {
        message = QString::fromStdString(error.what());
    }
    QCOMPARE(message, QStringLiteral("'4,0' is not a valid floating point value"));
    QCOMPARE(viewOf(find::sgGear(page_)), before);
    QVERIFY(errorBoxes_->seen().empty());
}

QTEST_MAIN(ChartPageTest)
#include "ChartPageTest.moc"
