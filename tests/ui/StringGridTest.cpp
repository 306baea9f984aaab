// The chart grid on its own: the scrolling rule as a table of widths, then the widget driven by
// real key presses and clicks, and its drawing checked pixel by pixel on a grab.
//
// Most widget cases use a client area of 440 x 249 pixels. With the heading column and row
// (64 + 1 and 24 + 1 pixels) and cells of 64 + 1 by 24 + 1, that shows columns 1 to 5 in full
// (65 + 5 * 65 = 390 <= 441; a sixth would end at 455) and rows 1 to 9 (25 + 9 * 25 = 250 <= 250).
// So a page is 9 rows, the last column 11 is fully shown from column 7 on
// (65 + 5 * 65 <= 441) and the last row 48 from row 40 on (25 + 9 * 25 <= 250).
#include <QScrollBar>
#include <QTestEventList>
#include <QtTest>

#include <memory>

#include "calc/Chart.h"
#include "ui/widgets/StringGrid.h"

using ui::StringGrid;

namespace {

const QSize kClient(440, 249);

struct Cell {
    int col = 1, row = 1, leftCol = 1, topRow = 1;
};

Cell stateOf(const StringGrid& grid)
{
    return {grid.col(), grid.row(), grid.leftCol(), grid.topRow()};
}

// The viewport's point a given number of pixels into a cell drawn with the view at its start, or
// scrolled as the grid is now.
QPoint into(const StringGrid& grid, int col, int row, int dx, int dy)
{
    const QRect cell = grid.cellRect(col, row);
    return cell.topLeft() + QPoint(dx, dy);
}

}  // namespace

Q_DECLARE_METATYPE(Cell)

class StringGridTest : public QObject {
    Q_OBJECT

private slots:
    void scrollRule_data();
    void scrollRule();
    void lastFullyVisible_data();
    void lastFullyVisible();

    void init();
    void cleanup();

    void startsAtTheFirstScrollableCell();
    void keyboard_data();
    void keyboard();
    void click_data();
    void click();
    void clickTakesTheFocus();
    void dragMovesTheCurrentCell_data();
    void dragMovesTheCurrentCell();
    void assigningTheCurrentValueDoesNothing();
    void assignmentsScrollTheCellIntoView_data();
    void assignmentsScrollTheCellIntoView();
    void scrollBarsFollowTheView();
    void scrollBarMovesTheViewNotTheCurrentCell();
    void growingClientScrollsBackToFill();
    void cellSizeIgnoresTheFont();

    void drawsCellsHeadingsAndLines();
    void drawsTheCurrentCellHighlighted();
    void focusRectangleOnlyWhileFocused();
    void textStartsTwoPixelsInAndIsCutAtTheCell();
    void headingsStayWhileScrolled();

private:
    void setClient(QSize client);
    QImage grab() const { return grid_->viewport()->grab().toImage(); }
    QColor pixel(const QImage& image, QPoint at) const { return image.pixelColor(at); }

    std::unique_ptr<StringGrid> grid_;
};

void StringGridTest::scrollRule_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("firstShown");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("client");
    QTest::addColumn<int>("expected");

    // Columns: one fixed, 12 in all, 64 wide. Client 440: columns run to 65 + k * 65 and must end
    // by 441, so 5 fit.
    QTest::newRow("col 3 shown from 1") << 3 << 1 << 12 << 64 << 440 << 1;
    QTest::newRow("col 5, last fully shown from 1") << 5 << 1 << 12 << 64 << 440 << 1;
    // 65 + (7 - f) * 65 <= 441 needs f >= 2.
    QTest::newRow("col 6, partly shown from 1") << 6 << 1 << 12 << 64 << 440 << 2;
    // 65 + (8 - f) * 65 <= 441 needs f >= 3.
    QTest::newRow("col 7 from 1") << 7 << 1 << 12 << 64 << 440 << 3;
    QTest::newRow("col 11 from 1") << 11 << 1 << 12 << 64 << 440 << 7;
    QTest::newRow("col 11 from 3") << 11 << 3 << 12 << 64 << 440 << 7;
    QTest::newRow("col 11 from 7, already in view") << 11 << 7 << 12 << 64 << 440 << 7;
    // From 9 only three columns remain, all shown.
    QTest::newRow("col 11 from 9, the end in view") << 11 << 9 << 12 << 64 << 440 << 9;
    QTest::newRow("col 2 before the first shown 4") << 2 << 4 << 12 << 64 << 440 << 2;
    QTest::newRow("col 4, the first shown 4") << 4 << 4 << 12 << 64 << 440 << 4;
    QTest::newRow("col 1 before the first shown 7") << 1 << 7 << 12 << 64 << 440 << 1;
    // Client 389: the fifth column's line at 389 is just inside 389 + 1.
    QTest::newRow("col 5, client 389, line on the edge") << 5 << 1 << 12 << 64 << 389 << 1;
    // Client 388: only 4 fit (65 + 4 * 65 = 325, 390 > 389), so column 5 needs f = 2.
    QTest::newRow("col 5, client 388, one pixel short") << 5 << 1 << 12 << 64 << 388 << 2;
    QTest::newRow("col 9, client 388") << 9 << 1 << 12 << 64 << 388 << 6;
    // Client 129: one column fits exactly (65 + 65 = 130 <= 130).
    QTest::newRow("col 7, client 129, room for one") << 7 << 1 << 12 << 64 << 129 << 7;
    QTest::newRow("col 1, client 129") << 1 << 1 << 12 << 64 << 129 << 1;
    // Client 100: not even one column fits; the first shown still counts as shown.
    QTest::newRow("col 1, client 100, the first shown counts") << 1 << 1 << 12 << 64 << 100 << 1;
    QTest::newRow("col 2, client 100, nothing fits") << 2 << 1 << 12 << 64 << 100 << 2;
    QTest::newRow("col 11, client 100, nothing fits") << 11 << 1 << 12 << 64 << 100 << 11;
    QTest::newRow("col 11, client 2000, everything fits") << 11 << 1 << 12 << 64 << 2000 << 1;

    // Rows: one fixed, 49 in all, 24 high. Client 249: rows end at 25 + k * 25 and must end by
    // 250, so 9 fit.
    QTest::newRow("row 8 from 1") << 8 << 1 << 49 << 24 << 249 << 1;
    QTest::newRow("row 9, line on the edge") << 9 << 1 << 49 << 24 << 249 << 1;
    // 25 + (11 - f) * 25 <= 250 needs f >= 2.
    QTest::newRow("row 10 from 1") << 10 << 1 << 49 << 24 << 249 << 2;
    // 25 + (49 - f) * 25 <= 250 needs f >= 40.
    QTest::newRow("row 48 from 1") << 48 << 1 << 49 << 24 << 249 << 40;
    QTest::newRow("row 48 from 40, in view") << 48 << 40 << 49 << 24 << 249 << 40;
    QTest::newRow("row 40 from 41, before") << 40 << 41 << 49 << 24 << 249 << 40;
    QTest::newRow("row 1 from 40") << 1 << 40 << 49 << 24 << 249 << 1;
    // Client 248: 8 fit, so row 9 needs 25 + (10 - f) * 25 <= 249, f >= 2.
    QTest::newRow("row 9, client 248") << 9 << 1 << 49 << 24 << 248 << 2;
    QTest::newRow("row 48, client 248") << 48 << 1 << 49 << 24 << 248 << 41;
    QTest::newRow("row 30, client 20, nothing fits") << 30 << 5 << 49 << 24 << 20 << 30;
}

void StringGridTest::scrollRule()
{
    QFETCH(int, target);
    QFETCH(int, firstShown);
    QFETCH(int, count);
    QFETCH(int, extent);
    QFETCH(int, client);
    QFETCH(int, expected);
    const ui::GridAxis axis{1, count, extent, extent, 1};
    QCOMPARE(axis.firstShownFor(target, firstShown, client), expected);
}

void StringGridTest::lastFullyVisible_data()
{
    QTest::addColumn<int>("firstShown");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("client");
    QTest::addColumn<int>("expected");

    QTest::newRow("columns from 1, client 440") << 1 << 12 << 64 << 440 << 5;
    QTest::newRow("columns from 4, client 440") << 4 << 12 << 64 << 440 << 8;
    QTest::newRow("columns from 9, client 440, stops at the last") << 9 << 12 << 64 << 440 << 11;
    QTest::newRow("columns from 1, client 389") << 1 << 12 << 64 << 389 << 5;
    QTest::newRow("columns from 1, client 388") << 1 << 12 << 64 << 388 << 4;
    QTest::newRow("columns from 3, client 100, first counts") << 3 << 12 << 64 << 100 << 3;
    QTest::newRow("rows from 1, client 249") << 1 << 49 << 24 << 249 << 9;
    QTest::newRow("rows from 40, client 249") << 40 << 49 << 24 << 249 << 48;
    QTest::newRow("rows from 45, client 249") << 45 << 49 << 24 << 249 << 48;
    QTest::newRow("rows from 1, client 2000") << 1 << 49 << 24 << 2000 << 48;
}

void StringGridTest::lastFullyVisible()
{
    QFETCH(int, firstShown);
    QFETCH(int, count);
    QFETCH(int, extent);
    QFETCH(int, client);
    QFETCH(int, expected);
    const ui::GridAxis axis{1, count, extent, extent, 1};
    QCOMPARE(axis.lastFullyVisible(firstShown, client), expected);
}

void StringGridTest::init()
{
    grid_ = std::make_unique<StringGrid>();
    grid_->setChart(calc::BuildGearChart());
    grid_->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid_.get()));
    setClient(kClient);
    grid_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(grid_.get()));
    grid_->setFocus();
    QVERIFY(grid_->hasFocus());
}

void StringGridTest::cleanup() { grid_.reset(); }

void StringGridTest::setClient(QSize client)
{
    const QSize around = grid_->size() - grid_->viewport()->size();
    grid_->resize(client + around);
    QCOMPARE(grid_->viewport()->size(), client);
}

void StringGridTest::startsAtTheFirstScrollableCell()
{
    QCOMPARE(grid_->col(), 1);
    QCOMPARE(grid_->row(), 1);
    QCOMPARE(grid_->leftCol(), 1);
    QCOMPARE(grid_->topRow(), 1);
    QCOMPARE(grid_->colCount(), 12);
    QCOMPARE(grid_->rowCount(), 49);
    QCOMPARE(grid_->property("col").toInt(), 1);
    QCOMPARE(grid_->property("topRow").toInt(), 1);
    QCOMPARE(grid_->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(grid_->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(grid_->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(grid_->horizontalScrollBar()->isVisible());
    QVERIFY(grid_->verticalScrollBar()->isVisible());
    // The texts shown are the chart the grid holds.
    QCOMPARE(grid_->chart().cell(7, 8), std::string("   4.00"));
    QCOMPARE(grid_->chart().cell(0, 48), std::string("     100"));
}

void StringGridTest::keyboard_data()
{
    QTest::addColumn<int>("startCol");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<Cell>("expected");

    const auto keys = [](std::initializer_list<Qt::Key> list, Qt::KeyboardModifiers mods = {}) {
        QTestEventList events;
        for (Qt::Key key : list)
            events.addKeyClick(key, mods);
        return events;
    };
    using K = Qt::Key;

    QTest::newRow("Down from 1,1") << 1 << 1 << keys({K::Key_Down}) << Cell{1, 2, 1, 1};
    QTest::newRow("Right from 1,1") << 1 << 1 << keys({K::Key_Right}) << Cell{2, 1, 1, 1};
    QTest::newRow("Up at row 1 stays") << 1 << 1 << keys({K::Key_Up}) << Cell{1, 1, 1, 1};
    QTest::newRow("Left at column 1 stays") << 1 << 1 << keys({K::Key_Left}) << Cell{1, 1, 1, 1};
    QTest::newRow("Down at row 48 stays") << 1 << 48 << keys({K::Key_Down}) << Cell{1, 48, 1, 40};
    QTest::newRow("Right at column 11 stays")
        << 11 << 1 << keys({K::Key_Right}) << Cell{11, 1, 7, 1};
    // Column 6 is only partly shown from column 1: it scrolls in by one column.
    QTest::newRow("Right from column 5 scrolls")
        << 5 << 1 << keys({K::Key_Right}) << Cell{6, 1, 2, 1};
    QTest::newRow("Down from row 9 scrolls") << 1 << 9 << keys({K::Key_Down}) << Cell{1, 10, 1, 2};
    // From 48 (shown from 40), eight steps up reach row 40 without scrolling, the ninth scrolls.
    QTest::newRow("Up 8 times from row 48") << 1 << 48
                                            << keys({K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Up,
                                                     K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Up})
                                            << Cell{1, 40, 1, 40};
    QTest::newRow("Up 9 times from row 48")
        << 1 << 48
        << keys({K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Up,
                 K::Key_Up, K::Key_Up})
        << Cell{1, 39, 1, 39};
    QTest::newRow("Left from column 7 shown from 3")
        << 7 << 1 << keys({K::Key_Left, K::Key_Left, K::Key_Left, K::Key_Left, K::Key_Left})
        << Cell{2, 1, 2, 1};
    QTest::newRow("Shift+Down moves like Down")
        << 1 << 1 << keys({K::Key_Down}, Qt::ShiftModifier) << Cell{1, 2, 1, 1};

    // A page is the 9 rows shown; the view moves with the current cell as far as row 40 allows.
    QTest::newRow("PageDown from 1,1") << 1 << 1 << keys({K::Key_PageDown}) << Cell{1, 10, 1, 10};
    QTest::newRow("PageDown twice from 3,4")
        << 3 << 4 << keys({K::Key_PageDown, K::Key_PageDown}) << Cell{3, 22, 1, 19};
    // Row 45 is shown from 37; a page on is 54 and 46, cut to 48 and 40.
    QTest::newRow("PageDown from row 45")
        << 1 << 45 << keys({K::Key_PageDown}) << Cell{1, 48, 1, 40};
    QTest::newRow("PageDown at row 48 stays")
        << 1 << 48 << keys({K::Key_PageDown}) << Cell{1, 48, 1, 40};
    QTest::newRow("PageUp from row 48") << 1 << 48 << keys({K::Key_PageUp}) << Cell{1, 39, 1, 31};
    QTest::newRow("PageUp from row 5") << 1 << 5 << keys({K::Key_PageUp}) << Cell{1, 1, 1, 1};
    QTest::newRow("PageUp at row 1 stays") << 1 << 1 << keys({K::Key_PageUp}) << Cell{1, 1, 1, 1};
    QTest::newRow("PageDown keeps the column")
        << 9 << 1 << keys({K::Key_PageDown}) << Cell{9, 10, 5, 10};

    QTest::newRow("End from 1,1") << 1 << 1 << keys({K::Key_End}) << Cell{11, 1, 7, 1};
    QTest::newRow("End keeps the row") << 1 << 20 << keys({K::Key_End}) << Cell{11, 20, 7, 12};
    QTest::newRow("End at column 11 stays") << 11 << 1 << keys({K::Key_End}) << Cell{11, 1, 7, 1};
    QTest::newRow("Home from column 11") << 11 << 1 << keys({K::Key_Home}) << Cell{1, 1, 1, 1};
    QTest::newRow("Home at column 1 stays") << 1 << 1 << keys({K::Key_Home}) << Cell{1, 1, 1, 1};
    QTest::newRow("Ctrl+End from 1,1")
        << 1 << 1 << keys({K::Key_End}, Qt::ControlModifier) << Cell{11, 48, 7, 40};
    QTest::newRow("Ctrl+Home from 11,48")
        << 11 << 48 << keys({K::Key_Home}, Qt::ControlModifier) << Cell{1, 1, 1, 1};
}

void StringGridTest::keyboard()
{
    QFETCH(int, startCol);
    QFETCH(int, startRow);
    QFETCH(QTestEventList, keys);
    QFETCH(Cell, expected);

    grid_->setRow(startRow);
    grid_->setCol(startCol);
    QCOMPARE(grid_->col(), startCol);
    QCOMPARE(grid_->row(), startRow);
    keys.simulate(grid_.get());
    const Cell shown = stateOf(*grid_);
    QCOMPARE(shown.col, expected.col);
    QCOMPARE(shown.row, expected.row);
    QCOMPARE(shown.leftCol, expected.leftCol);
    QCOMPARE(shown.topRow, expected.topRow);
}

void StringGridTest::click_data()
{
    QTest::addColumn<int>("startCol");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Cell>("expected");

    // With the view at 1,1, column c starts at 65 * c and row r at 25 * r.
    QTest::newRow("column 3 row 4")
        << 1 << 1 << QPoint(195 + 30, 100 + 12) << Qt::LeftButton << Cell{3, 4, 1, 1};
    QTest::newRow("column 5 row 9, the last fully shown")
        << 1 << 1 << QPoint(325 + 63, 225 + 23) << Qt::LeftButton << Cell{5, 9, 1, 1};
    // Column 6 runs from 390 to 453, cut at 439: it scrolls fully into view.
    QTest::newRow("partly shown column 6")
        << 1 << 1 << QPoint(390 + 20, 25 + 12) << Qt::LeftButton << Cell{6, 1, 2, 1};
    // A line belongs to the cell before it: x = 259 is the line after column 3 (195 to 258).
    QTest::newRow("line after column 3")
        << 1 << 1 << QPoint(259, 50 + 5) << Qt::LeftButton << Cell{3, 2, 1, 1};
    QTest::newRow("heading column")
        << 2 << 2 << QPoint(30, 100 + 12) << Qt::LeftButton << Cell{2, 2, 1, 1};
    QTest::newRow("heading row") << 2 << 2 << QPoint(195 + 30, 10) << Qt::LeftButton
                                 << Cell{2, 2, 1, 1};
    QTest::newRow("corner") << 2 << 2 << QPoint(10, 10) << Qt::LeftButton << Cell{2, 2, 1, 1};
    QTest::newRow("right button") << 1 << 1 << QPoint(195 + 30, 100 + 12) << Qt::RightButton
                                  << Cell{1, 1, 1, 1};
    // Shown from column 7 the last column ends at 389; right of it there is no cell.
    QTest::newRow("beyond the last column")
        << 11 << 1 << QPoint(420, 25 + 12) << Qt::LeftButton << Cell{11, 1, 7, 1};
    // Shown from 7 and 40, the cell at 65 + 30, 25 + 12 is column 7, row 40.
    QTest::newRow("scrolled view")
        << 11 << 48 << QPoint(65 + 30, 25 + 12) << Qt::LeftButton << Cell{7, 40, 7, 40};
}

void StringGridTest::click()
{
    QFETCH(int, startCol);
    QFETCH(int, startRow);
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Cell, expected);

    grid_->setRow(startRow);
    grid_->setCol(startCol);
    QTest::mouseClick(grid_->viewport(), button, {}, at);
    const Cell shown = stateOf(*grid_);
    QCOMPARE(shown.col, expected.col);
    QCOMPARE(shown.row, expected.row);
    QCOMPARE(shown.leftCol, expected.leftCol);
    QCOMPARE(shown.topRow, expected.topRow);
}

void StringGridTest::dragMovesTheCurrentCell_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Cell>("expected");
    // With the view at 1,1, column c starts at 65 * c and row r at 25 * r; the client is 440 x 249.
    QTest::newRow("column 3 row 4 to column 5 row 9")
        << QPoint(195 + 30, 100 + 12) << QPoint(325 + 63, 225 + 23) << Qt::LeftButton
        << Cell{5, 9, 1, 1};
    // Column 6 runs from 390 to 453, cut at 439: reaching it scrolls it fully into view.
    QTest::newRow("onto the partly shown column 6")
        << QPoint(130 + 10, 50 + 10) << QPoint(390 + 20, 25 + 12) << Qt::LeftButton
        << Cell{6, 1, 2, 1};
    // Below the grid the pointer stands for the cell at its edge: row 9, the last shown.
    QTest::newRow("out past the bottom")
        << QPoint(130 + 10, 50 + 10) << QPoint(65 + 10, 300) << Qt::LeftButton << Cell{1, 9, 1, 1};
    // Over the headings, the first scrollable cell beside them.
    QTest::newRow("over the row headings")
        << QPoint(195 + 30, 100 + 12) << QPoint(20, 100 + 12) << Qt::LeftButton << Cell{1, 4, 1, 1};
    QTest::newRow("with the right button")
        << QPoint(195 + 30, 100 + 12) << QPoint(325 + 63, 225 + 23) << Qt::RightButton
        << Cell{1, 1, 1, 1};
}

// While the left button is held the current cell follows the pointer, one cell and never a range,
// scrolling it into view as a click there would.
void StringGridTest::dragMovesTheCurrentCell()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Cell, expected);
    QWidget* viewport = grid_->viewport();
    QTest::mousePress(viewport, button, {}, from);
    // Through the cells between, as a hand moves.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(viewport, from + (to - from) * step / 4);
    const Cell shown = stateOf(*grid_);
    QTest::mouseRelease(viewport, button, {}, to);
    QCOMPARE(shown.col, expected.col);
    QCOMPARE(shown.row, expected.row);
    QCOMPARE(shown.leftCol, expected.leftCol);
    QCOMPARE(shown.topRow, expected.topRow);
    // The release leaves it there.
    QCOMPARE(stateOf(*grid_).col, expected.col);
    QCOMPARE(stateOf(*grid_).row, expected.row);
}

void StringGridTest::clickTakesTheFocus()
{
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    grid_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(grid_.get()));
    grid_->clearFocus();
    QVERIFY(!grid_->hasFocus());
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, QPoint(130 + 10, 50 + 10));
    QVERIFY(grid_->hasFocus());
    QCOMPARE(grid_->col(), 2);
    QCOMPARE(grid_->row(), 2);
}

void StringGridTest::assigningTheCurrentValueDoesNothing()
{
    // Scroll the current cell 1,1 out of view with the scroll bars, as a user would.
    grid_->verticalScrollBar()->setValue(20);
    grid_->horizontalScrollBar()->setValue(5);
    QCOMPARE(grid_->topRow(), 20);
    QCOMPARE(grid_->leftCol(), 5);

    grid_->setRow(1);
    grid_->setCol(1);
    grid_->setProperty("row", 1);
    QCOMPARE(grid_->topRow(), 20);
    QCOMPARE(grid_->leftCol(), 5);

    // A different value moves the cell and brings the view back to it, both ways.
    grid_->setRow(2);
    QCOMPARE(grid_->row(), 2);
    QCOMPARE(grid_->topRow(), 2);
    QCOMPARE(grid_->leftCol(), 1);
}

void StringGridTest::assignmentsScrollTheCellIntoView_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<Cell>("expected");

    QTest::newRow("row 8 then column 7") << 8 << 7 << Cell{7, 8, 3, 1};
    QTest::newRow("row 48 then column 1") << 48 << 1 << Cell{1, 48, 1, 40};
    QTest::newRow("row 12 then column 8") << 12 << 8 << Cell{8, 12, 4, 4};
    QTest::newRow("row 1 then column 11") << 1 << 11 << Cell{11, 1, 7, 1};
    QTest::newRow("row 43 then column 11") << 43 << 11 << Cell{11, 43, 7, 35};
    // Outside the scrollable cells an assignment takes the nearest one.
    QTest::newRow("row 0 then column 0") << 0 << 0 << Cell{1, 1, 1, 1};
    QTest::newRow("row 60 then column 20") << 60 << 20 << Cell{11, 48, 7, 40};
}

void StringGridTest::assignmentsScrollTheCellIntoView()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(Cell, expected);

    grid_->setRow(row);
    grid_->setCol(col);
    const Cell shown = stateOf(*grid_);
    QCOMPARE(shown.col, expected.col);
    QCOMPARE(shown.row, expected.row);
    QCOMPARE(shown.leftCol, expected.leftCol);
    QCOMPARE(shown.topRow, expected.topRow);
}

void StringGridTest::scrollBarsFollowTheView()
{
    QScrollBar* horizontal = grid_->horizontalScrollBar();
    QScrollBar* vertical = grid_->verticalScrollBar();
    QCOMPARE(horizontal->minimum(), 1);
    QCOMPARE(horizontal->maximum(), 7);
    QCOMPARE(horizontal->value(), 1);
    QCOMPARE(horizontal->pageStep(), 5);
    QCOMPARE(vertical->minimum(), 1);
    QCOMPARE(vertical->maximum(), 40);
    QCOMPARE(vertical->pageStep(), 9);

    grid_->setRow(30);
    grid_->setCol(9);
    // 25 + (31 - f) * 25 <= 250: f = 22; 65 + (10 - f) * 65 <= 441: f = 5.
    QCOMPARE(vertical->value(), 22);
    QCOMPARE(horizontal->value(), 5);
}

void StringGridTest::scrollBarMovesTheViewNotTheCurrentCell()
{
    QScrollBar* vertical = grid_->verticalScrollBar();
    QScrollBar* horizontal = grid_->horizontalScrollBar();
    // A click on the lower arrow of the vertical bar and on the page area of the horizontal one.
    const int arrow = vertical->width() / 2;
    QTest::mouseClick(vertical, Qt::LeftButton, {}, QPoint(arrow, vertical->height() - arrow));
    QCOMPARE(grid_->topRow(), 2);
    horizontal->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(grid_->leftCol(), 6);
    QCOMPARE(grid_->col(), 1);
    QCOMPARE(grid_->row(), 1);
    // The view stays where the bar left it until the current cell moves.
    QTest::keyClick(grid_.get(), Qt::Key_Down);
    QCOMPARE(grid_->row(), 2);
    QCOMPARE(grid_->topRow(), 2);
    QCOMPARE(grid_->leftCol(), 1);
}

void StringGridTest::growingClientScrollsBackToFill()
{
    grid_->setRow(48);
    grid_->setCol(11);
    QCOMPARE(grid_->topRow(), 40);
    QCOMPARE(grid_->leftCol(), 7);
    // 24 rows of 25 after the heading: the last row is fully shown from row 25 on; 8 columns of
    // 65: the last column from 4 on.
    setClient(QSize(65 + 8 * 65, 25 + 24 * 25));
    QCOMPARE(grid_->topRow(), 25);
    QCOMPARE(grid_->leftCol(), 4);
    QCOMPARE(grid_->verticalScrollBar()->maximum(), 25);
    QCOMPARE(grid_->horizontalScrollBar()->maximum(), 4);
    QCOMPARE(grid_->col(), 11);
    QCOMPARE(grid_->row(), 48);
}

void StringGridTest::cellSizeIgnoresTheFont()
{
    QFont large = grid_->font();
    large.setPixelSize(40);
    grid_->setFont(large);
    QCOMPARE(grid_->cellRect(0, 0), QRect(0, 0, 64, 24));
    QCOMPARE(grid_->cellRect(1, 1), QRect(65, 25, 64, 24));
    QCOMPARE(grid_->cellRect(5, 9), QRect(325, 225, 64, 24));
    QCOMPARE(grid_->lastVisibleCol(), 5);
    QCOMPARE(grid_->lastVisibleRow(), 9);
}

void StringGridTest::drawsCellsHeadingsAndLines()
{
    const QImage image = grab();
    const QPalette colours = grid_->palette();
    const QColor white(Qt::white);

    // Cell 2,3 ("   5.50") is white where its text does not reach.
    QCOMPARE(pixel(image, into(*grid_, 2, 3, 60, 20)), white);
    QCOMPARE(pixel(image, into(*grid_, 5, 9, 62, 22)), white);
    // Headings in the button face, with a light line along their top and left edges.
    QCOMPARE(pixel(image, into(*grid_, 0, 3, 60, 20)), colours.color(QPalette::Button));
    QCOMPARE(pixel(image, into(*grid_, 4, 0, 60, 20)), colours.color(QPalette::Button));
    QCOMPARE(pixel(image, into(*grid_, 0, 3, 30, 0)), colours.color(QPalette::Light));
    QCOMPARE(pixel(image, into(*grid_, 0, 3, 0, 12)), colours.color(QPalette::Light));
    QCOMPARE(pixel(image, into(*grid_, 4, 0, 30, 0)), colours.color(QPalette::Light));
    QCOMPARE(pixel(image, into(*grid_, 4, 0, 0, 12)), colours.color(QPalette::Light));
    // One-pixel lines after every cell: the pixels beside them are cell colour again.
    const QColor headingLine = pixel(image, QPoint(64, 100));
    const QColor cellLine = pixel(image, QPoint(129, 100));
    QVERIFY(headingLine != colours.color(QPalette::Button));
    QVERIFY(cellLine != white);
    QCOMPARE(pixel(image, QPoint(129, 49)), cellLine);
    QCOMPARE(pixel(image, QPoint(194, 124)), cellLine);
    QCOMPARE(pixel(image, QPoint(100, 124)), cellLine);
    QCOMPARE(pixel(image, QPoint(130, 120)), white);
    QCOMPARE(pixel(image, QPoint(128, 120)), white);
    QCOMPARE(pixel(image, QPoint(100, 123)), white);
    QCOMPARE(pixel(image, QPoint(100, 125)), white);
    QCOMPARE(pixel(image, QPoint(64, 10)), headingLine);
    QCOMPARE(pixel(image, QPoint(30, 24)), headingLine);
    QCOMPARE(pixel(image, QPoint(100, 24)), headingLine);
    QCOMPARE(pixel(image, QPoint(30, 124)), headingLine);
}

void StringGridTest::drawsTheCurrentCellHighlighted()
{
    grid_->setRow(3);
    grid_->setCol(2);
    grid_->clearFocus();
    const QImage image = grab();
    const QPalette colours = grid_->palette();
    const QColor highlight = colours.color(QPalette::Active, QPalette::Highlight);
    QCOMPARE(pixel(image, into(*grid_, 2, 3, 60, 20)), highlight);
    QCOMPARE(pixel(image, into(*grid_, 2, 3, 0, 0)), highlight);
    QCOMPARE(pixel(image, into(*grid_, 2, 3, 63, 23)), highlight);
    // The text of "   5.50" is drawn in the highlighted text colour.
    const QRect cell = grid_->cellRect(2, 3);
    bool textSeen = false;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            textSeen |=
                pixel(image, {x, y}) == colours.color(QPalette::Active, QPalette::HighlightedText);
    QVERIFY(textSeen);
    // The cell left behind is white again.
    QCOMPARE(pixel(image, into(*grid_, 1, 1, 60, 20)), QColor(Qt::white));
}

void StringGridTest::focusRectangleOnlyWhileFocused()
{
    const QPalette colours = grid_->palette();
    const QColor highlight = colours.color(QPalette::Active, QPalette::Highlight);
    const QColor dot = colours.color(QPalette::Active, QPalette::HighlightedText);
    QVERIFY(grid_->hasFocus());
    QImage image = grab();
    // Every other pixel along the edge of cell 1,1 (65,25 to 128,48).
    QCOMPARE(pixel(image, QPoint(65, 25)), dot);
    QCOMPARE(pixel(image, QPoint(66, 25)), highlight);
    QCOMPARE(pixel(image, QPoint(67, 25)), dot);
    QCOMPARE(pixel(image, QPoint(65, 27)), dot);
    QCOMPARE(pixel(image, QPoint(128, 48)), dot);
    QCOMPARE(pixel(image, QPoint(127, 48)), highlight);
    QCOMPARE(pixel(image, QPoint(128, 47)), highlight);
    QCOMPARE(pixel(image, QPoint(128, 46)), dot);
    QCOMPARE(pixel(image, QPoint(124, 44)), highlight);

    grid_->clearFocus();
    image = grab();
    QCOMPARE(pixel(image, QPoint(65, 25)), highlight);
    QCOMPARE(pixel(image, QPoint(67, 25)), highlight);
    QCOMPARE(pixel(image, QPoint(128, 48)), highlight);
}

void StringGridTest::textStartsTwoPixelsInAndIsCutAtTheCell()
{
    calc::GearChart chart = grid_->chart();
    chart.setCell(2, 2, "WWWWWWWWWWWWWWWWWWWW");
    chart.setCell(3, 2, "");
    grid_->setChart(std::move(chart));
    const QImage image = grab();
    const QColor white(Qt::white);
    const QRect cell = grid_->cellRect(2, 2);

    // Nothing in the two pixel columns and rows before the text; ink right after them.
    for (int x = cell.left(); x <= cell.right(); ++x) {
        QCOMPARE(pixel(image, {x, cell.top()}), white);
        QCOMPARE(pixel(image, {x, cell.top() + 1}), white);
    }
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        QCOMPARE(pixel(image, {cell.left(), y}), white);
        QCOMPARE(pixel(image, {cell.left() + 1, y}), white);
    }
    bool inkNearCorner = false;
    for (int x = cell.left() + 2; x < cell.left() + 8; ++x)
        for (int y = cell.top() + 2; y < cell.top() + 14; ++y)
            inkNearCorner |= pixel(image, {x, y}) != white;
    QVERIFY(inkNearCorner);
    // The long text stops at the cell: its line is whole and the next cell is white.
    const QColor cellLine = pixel(image, QPoint(cell.right() + 1, cell.bottom() + 10));
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        QCOMPARE(pixel(image, {cell.right() + 1, y}), cellLine);
    const QRect next = grid_->cellRect(3, 2);
    for (int x = next.left(); x <= next.right(); ++x)
        for (int y = next.top(); y <= next.bottom(); ++y)
            QCOMPARE(pixel(image, {x, y}), white);
    // A cell never written (column 0, row 0) is empty.
    const QColor face = grid_->palette().color(QPalette::Button);
    for (int x = 2; x < 64; ++x)
        for (int y = 2; y < 24; ++y)
            QCOMPARE(pixel(image, {x, y}), face);
}

void StringGridTest::headingsStayWhileScrolled()
{
    grid_->setRow(48);
    grid_->setCol(11);
    const QPalette colours = grid_->palette();
    const QImage image = grab();
    QCOMPARE(grid_->cellRect(0, 48), QRect(0, 225, 64, 24));
    QCOMPARE(grid_->cellRect(11, 0), QRect(325, 0, 64, 24));
    QCOMPARE(grid_->cellRect(6, 48), QRect());
    QCOMPARE(grid_->cellRect(11, 39), QRect());
    QCOMPARE(pixel(image, QPoint(30, 110)), colours.color(QPalette::Button));
    QCOMPARE(pixel(image, QPoint(100, 20)), colours.color(QPalette::Button));
    QCOMPARE(pixel(image, QPoint(325 + 60, 225 + 20)),
             colours.color(QPalette::Active, QPalette::Highlight));
    // Right of the last column there is no cell: plain white down to the bottom.
    for (int y = 0; y < kClient.height(); y += 7)
        QCOMPARE(pixel(image, QPoint(420, y)), QColor(Qt::white));
}

QTEST_MAIN(StringGridTest)
#include "StringGridTest.moc"
