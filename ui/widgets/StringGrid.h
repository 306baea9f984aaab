#pragma once
// The grid that shows the gear chart: 12 columns by 49 rows of texts, whose column 0 and row 0 are
// headings that never scroll. The texts it shows are the chart it holds (chart()); nothing else is
// kept, so a search over the chart reads exactly what the user sees.
//
// Every cell is 64 x 24 pixels with a 1-pixel line to its right and below it, whatever the window's
// scale. Normal cells are white; the headings are in the button face with a light line along their
// top and left edges; the current cell is always in the highlight colours, with a dotted focus
// rectangle while the grid has the keyboard focus. Texts start 2 pixels in from a cell's top-left
// corner and are cut at its edges. Both scroll bars are always shown and move by whole cells.
//
// The current cell (col, row) is the grid's only state; it starts at column 1, row 1 and is never a
// heading. Arrow keys move it by one cell, Page Up and Page Down by a page of rows (and the view
// with it), Home and End to the first and last scrollable column, Ctrl+Home and Ctrl+End to the
// first and last cell; a left click selects the cell under the pointer, and while the button is
// held the current cell follows the pointer (one cell, never a range). A move scrolls the new
// current cell into view as GridAxis::firstShownFor says, for columns and rows separately. Nothing
// can be edited, range-selected, sized or moved. Ctrl+C (and the platform's other Copy keys) puts
// the current cell's text on the clipboard without its leading blanks ("4.00"). Keys the grid
// does not use go on to its parent.
//
// A right click or the Menu key asks for the grid's menu (menuRequested) without moving the
// current cell: at the pointer, or from the keyboard at the current cell. The grid has no menu of
// its own; its page offers one.
//
// To assistive technology the grid is a table of the ratio cells with the headings as headers
// (GridAccessible), and every move of the current cell is announced.
#include <QAbstractScrollArea>

#include <QString>

#include "calc/Chart.h"

namespace ui {

// One direction of a grid: its columns across, or its rows down. The first fixedCount are
// headings, each fixedExtent long, that never scroll; the rest, to count - 1, scroll and are each
// cellExtent long; every one has a lineWidth line after it. clientExtent is the length of the area
// they are drawn in.
//
// The last fully visible one is the last, counting from firstShown, whose line still lies within
// clientExtent + lineWidth; firstShown itself always counts. Scrolling a target into view: a
// target from firstShown to the last fully visible needs no scrolling; one before firstShown
// becomes the first shown; one beyond becomes the last fully visible, with the smallest first
// shown that allows it, unless it cannot be fully visible even as the first shown, in which case
// it is the first. With the grid's columns (1 fixed, 12 in all, 64 long, 1-pixel lines):
//   kColumns.firstShownFor(7, 1, 440)   -> 3   (columns 1 to 5 fit: 65 + 5 * 65 = 390)
//   kColumns.firstShownFor(5, 1, 440)   -> 1   (already fully visible)
//   kColumns.firstShownFor(2, 4, 440)   -> 2   (before the first shown)
//   kColumns.firstShownFor(11, 1, 100)  -> 11  (does not fit even alone)
//   kColumns.lastFullyVisible(1, 440)   -> 5
//   kColumns.lastFullyVisible(9, 440)   -> 11  (none after the last)
// and with its rows (1 fixed, 49 in all, 24 long):
//   kRows.firstShownFor(48, 1, 249)     -> 40  (25 + 9 * 25 = 250 fits 249 + 1)
struct GridAxis {
    int fixedCount;
    int count;
    int fixedExtent;
    int cellExtent;
    int lineWidth;

    int lastFullyVisible(int firstShown, int clientExtent) const;
    int firstShownFor(int target, int firstShown, int clientExtent) const;
    // The largest first shown there is any point in: the one that shows the last fully, as
    // scrolling to it would.
    int maxFirstShown(int clientExtent) const;
    // Where one starts in the drawn area, or -1 while it is scrolled out before firstShown.
    int start(int index, int firstShown) const;
    // The one drawn at a position, or -1 where there is none. A line belongs to the one before
    // it, so that every position of the drawn area hits one.
    int at(int position, int firstShown) const;
};

class StringGrid : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(int col READ col WRITE setCol)
    Q_PROPERTY(int row READ row WRITE setRow)
    Q_PROPERTY(int leftCol READ leftCol)
    Q_PROPERTY(int topRow READ topRow)
    Q_PROPERTY(int colCount READ colCount CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount CONSTANT)

public:
    static constexpr GridAxis kColumns{1, calc::GearChart::kColumns, 64, 64, 1};
    static constexpr GridAxis kRows{1, calc::GearChart::kRows, 24, 24, 1};

    explicit StringGrid(QWidget* parent = nullptr);

    // The texts shown.
    const calc::GearChart& chart() const { return chart_; }
    void setChart(calc::GearChart chart);

    // The current cell. An assignment of the value already current does nothing; any other moves
    // the current cell and scrolls it into view. Values outside the scrollable columns (rows) are
    // taken as the nearest scrollable one.
    int col() const { return col_; }
    void setCol(int col);
    int row() const { return row_; }
    void setRow(int row);
    // setRow, then setCol, each moving and scrolling as it does alone, with the cell that the row
    // alone reached left unannounced: a reader hears only where the current cell ends up.
    void setRowAndCol(int row, int col);

    // The first shown scrollable column and row.
    int leftCol() const { return leftCol_; }
    int topRow() const { return topRow_; }

    int colCount() const { return kColumns.count; }
    int rowCount() const { return kRows.count; }

    // The last fully visible scrollable column and row (at least leftCol and topRow).
    int lastVisibleCol() const;
    int lastVisibleRow() const;

    // Where a cell is drawn in the viewport, lines excluded; empty when it is scrolled out of view.
    QRect cellRect(int col, int row) const;

    QSize sizeHint() const override;

    // What Ctrl+C does: the current cell's text, without its leading blanks, on the clipboard.
    void copyCurrentCell() const;

signals:
    // A menu is wanted at globalPosition, in screen coordinates.
    void menuRequested(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Makes the cell under a viewport position current, as a click there does; a position past
    // the viewport's edge takes the cell at the edge, so that dragging out scrolls on.
    void selectAt(QPoint position, bool clampToViewport);
    void moveCurrent(int col, int row);
    void setTopLeft(int leftCol, int topRow);
    void updateScrollBars();
    void paintCell(class QPainter& painter, int col, int row) const;
    void paintFocusRect(class QPainter& painter, const QRect& cell) const;

    calc::GearChart chart_;
    int col_ = kColumns.fixedCount;
    int row_ = kRows.fixedCount;
    int leftCol_ = kColumns.fixedCount;
    int topRow_ = kRows.fixedCount;
    // Set while the scroll bars are being brought in line with leftCol_ and topRow_, so that their
    // own value changes are not taken for the user's scrolling.
    bool syncingScrollBars_ = false;
    bool announceMoves_ = true;
};

// The text a cell is named by: the grid's text without its leading blanks.
//   "   4.00" -> "4.00"    "      9" -> "9"    "" -> ""
QString CellName(const StringGrid* grid, int col, int row);

}  // namespace ui
