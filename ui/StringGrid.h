#pragma once
// The grid that shows the gear chart: 12 columns by 49 rows of texts, whose column 0 and row 0 are
// headings that never scroll. The texts it shows are the chart it holds (cells()); nothing else is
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
// first and last cell; a left click selects the cell under the pointer. A move scrolls the new
// current cell into view by FirstShownFor, for columns and rows separately. Nothing can be edited,
// range-selected, sized or moved.
#include <QAbstractScrollArea>

#include "calc/Chart.h"

namespace ui {

// The first shown scrollable column (or row) after scrolling target into view, given the first
// shown one now. Columns 0 to fixedCount - 1 are fixed, each fixedExtent wide; columns fixedCount
// to count - 1 scroll, each cellExtent wide; every column has a lineWidth line after it.
// clientExtent is the width of the area the columns are drawn in.
//
// The last fully visible column is the last one, counting from firstShown, whose right line still
// lies within clientExtent + lineWidth; firstShown itself always counts. A target from firstShown
// to that column needs no scrolling; a target before firstShown becomes the first shown; a target
// beyond becomes the last fully visible column, with the smallest first shown column that allows
// it, unless it cannot be fully visible even as the first shown, in which case it is the first.
// With the grid's columns (1 fixed, 12 in all, 64 wide, 1-pixel lines):
//   FirstShownFor(7, 1, 1, 12, 64, 64, 1, 440)  -> 3   (columns 1 to 5 fit: 65 + 5 * 65 = 390)
//   FirstShownFor(5, 1, 1, 12, 64, 64, 1, 440)  -> 1   (already fully visible)
//   FirstShownFor(2, 4, 1, 12, 64, 64, 1, 440)  -> 2   (before the first shown)
//   FirstShownFor(11, 1, 1, 12, 64, 64, 1, 100) -> 11  (does not fit even alone)
// and with its rows (1 fixed, 49 in all, 24 high):
//   FirstShownFor(48, 1, 1, 49, 24, 24, 1, 249) -> 40  (25 + 9 * 25 = 250 fits 249 + 1)
int FirstShownFor(int target, int firstShown, int fixedCount, int count, int fixedExtent,
                  int cellExtent, int lineWidth, int clientExtent);

// The last fully visible column (or row) when firstShown is the first shown, in the terms of
// FirstShownFor; at least firstShown.
//   LastFullyVisible(1, 1, 12, 64, 64, 1, 440) -> 5
//   LastFullyVisible(9, 1, 12, 64, 64, 1, 440) -> 11  (no column after the last)
int LastFullyVisible(int firstShown, int fixedCount, int count, int fixedExtent, int cellExtent,
                     int lineWidth, int clientExtent);

class StringGrid : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(int col READ col WRITE setCol)
    Q_PROPERTY(int row READ row WRITE setRow)
    Q_PROPERTY(int leftCol READ leftCol)
    Q_PROPERTY(int topRow READ topRow)
    Q_PROPERTY(int colCount READ colCount CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount CONSTANT)

public:
    static constexpr int kFixedCols = 1;
    static constexpr int kFixedRows = 1;
    static constexpr int kColWidth = 64;
    static constexpr int kRowHeight = 24;
    static constexpr int kLineWidth = 1;

    explicit StringGrid(QWidget* parent = nullptr);

    // The texts shown. Writing through the non-const overload repaints the grid.
    calc::GearChart& cells();
    const calc::GearChart& cells() const { return chart_; }

    // The current cell. An assignment of the value already current does nothing; any other moves
    // the current cell and scrolls it into view. Values outside the scrollable columns (rows) are
    // taken as the nearest scrollable one.
    int col() const { return col_; }
    void setCol(int col);
    int row() const { return row_; }
    void setRow(int row);

    // The first shown scrollable column and row.
    int leftCol() const { return leftCol_; }
    int topRow() const { return topRow_; }

    int colCount() const { return calc::GearChart::kColumns; }
    int rowCount() const { return calc::GearChart::kRows; }

    // The last fully visible scrollable column and row (at least leftCol and topRow).
    int lastVisibleCol() const;
    int lastVisibleRow() const;

    // Where a cell is drawn in the viewport, lines excluded; empty when it is scrolled out of view.
    QRect cellRect(int col, int row) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The column (row) shown at a viewport x (y), or -1 where there is none.
    int colAt(int x) const;
    int rowAt(int y) const;
    int colLeft(int col) const;
    int rowTop(int row) const;
    // The largest leftCol (topRow) there is any point in: the one that shows the last column (row)
    // fully, as scrolling to it would.
    int maxLeftCol() const;
    int maxTopRow() const;
    void moveCurrent(int col, int row);
    void setTopLeft(int leftCol, int topRow);
    void updateScrollBars();
    void paintCell(class QPainter& painter, int col, int row) const;
    void paintFocusRect(class QPainter& painter, const QRect& cell) const;

    calc::GearChart chart_;
    int col_ = kFixedCols;
    int row_ = kFixedRows;
    int leftCol_ = kFixedCols;
    int topRow_ = kFixedRows;
    // Set while the scroll bars are being brought in line with leftCol_ and topRow_, so that their
    // own value changes are not taken for the user's scrolling.
    bool syncingScrollBars_ = false;
};

}  // namespace ui
