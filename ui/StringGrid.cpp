/*
 * Shows a chart of text cells beside fixed heading columns and rows, with one current cell. Two
 * positions make up the view: col_ and row_ for the current cell, leftCol_ and topRow_ for the
 * first normal cell drawn. Keys, clicks and the setters go through moveCurrent, which clamps the
 * cell and scrolls until it shows; the scroll bars change leftCol_ and topRow_ alone. Both paths
 * end in updateScrollBars, which writes the position back into the bars, and in a repaint.
 * Painting and hit testing share the same cell sizes and first shown cell.
 */
#include "ui/StringGrid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace ui {
namespace {

// Heading lines are drawn dark and the lines between normal cells light, so that the headings
// stand out as raised buttons against the white table.
const QColor kFixedLineColour(Qt::black);
const QColor kLineColour(192, 192, 192);
const QColor kCellColour(Qt::white);
const QColor kCellTextColour(Qt::black);

constexpr int kTextInset = 2;

}  // namespace

// Adds up cells after the headings until one no longer fits. The line after the last cell may fall
// outside, hence the limit of client plus one line. With one heading, cells of 50, lines of 1 and
// a client of 203, starting at 1: the edges are 102, 153 and 204 against a limit of 204, so the
// answer is 3. If nothing fits, it is firstShown itself.
int LastFullyVisible(int firstShown, int fixedCount, int count, int fixedExtent, int cellExtent,
                     int lineWidth, int clientExtent)
{
    const int limit = clientExtent + lineWidth;
    int edge = fixedCount * (fixedExtent + lineWidth);
    int last = firstShown;
    for (int i = firstShown; i < count; ++i) {
        edge += cellExtent + lineWidth;
        if (edge > limit)
            break;
        last = i;
    }
    return last;
}

// Scrolls as little as possible: a target before the view becomes the first cell, one fully in
// view changes nothing, and one beyond it becomes the last that fits. With one heading, cells of
// 50, lines of 1 and a client of 203, target 6 from first 1 walks back over 5 and 4 and returns 4.
int FirstShownFor(int target, int firstShown, int fixedCount, int count, int fixedExtent,
                  int cellExtent, int lineWidth, int clientExtent)
{
    if (target < firstShown)
        return target;
    if (target <= LastFullyVisible(firstShown, fixedCount, count, fixedExtent, cellExtent,
                                   lineWidth, clientExtent))
        return firstShown;

    const int limit = clientExtent + lineWidth;
    int edge = fixedCount * (fixedExtent + lineWidth) + cellExtent + lineWidth;
    // Not even the target fits beside the headings, so it goes first and at least its beginning
    // shows.
    if (edge > limit)
        return target;
    int first = target;
    while (first > fixedCount && edge + cellExtent + lineWidth <= limit) {
        edge += cellExtent + lineWidth;
        --first;
    }
    return first;
}

StringGrid::StringGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tells Qt not to clear the viewport before painting, so paintEvent must fill the whole
    // exposed area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    updateScrollBars();
}

// update only queues the repaint, so it may come before the caller's change: painting waits for
// the event loop. A caller that keeps the reference and writes later gets no repaint from that.
calc::GearChart& StringGrid::cells()
{
    viewport()->update();
    return chart_;
}

void StringGrid::setCol(int col)
{
    col = std::clamp(col, kFixedCols, colCount() - 1);
    if (col != col_)
        moveCurrent(col, row_);
}

void StringGrid::setRow(int row)
{
    row = std::clamp(row, kFixedRows, rowCount() - 1);
    if (row != row_)
        moveCurrent(col_, row);
}

int StringGrid::lastVisibleCol() const
{
    return LastFullyVisible(leftCol_, kFixedCols, colCount(), kColWidth, kColWidth, kLineWidth,
                            viewport()->width());
}

int StringGrid::lastVisibleRow() const
{
    return LastFullyVisible(topRow_, kFixedRows, rowCount(), kRowHeight, kRowHeight, kLineWidth,
                            viewport()->height());
}

// The furthest useful scroll: the first column that must lead for the last one to show in full. It
// is kFixedCols when all columns fit.
int StringGrid::maxLeftCol() const
{
    return FirstShownFor(colCount() - 1, kFixedCols, kFixedCols, colCount(), kColWidth, kColWidth,
                         kLineWidth, viewport()->width());
}

int StringGrid::maxTopRow() const
{
    return FirstShownFor(rowCount() - 1, kFixedRows, kFixedRows, rowCount(), kRowHeight,
                         kRowHeight, kLineWidth, viewport()->height());
}

// Gives -1 for a normal column scrolled off to the left. There is no check on the right, so
// callers compare the result with the viewport width.
int StringGrid::colLeft(int col) const
{
    if (col < kFixedCols)
        return col * (kColWidth + kLineWidth);
    if (col < leftCol_)
        return -1;
    return kFixedCols * (kColWidth + kLineWidth) + (col - leftCol_) * (kColWidth + kLineWidth);
}

int StringGrid::rowTop(int row) const
{
    if (row < kFixedRows)
        return row * (kRowHeight + kLineWidth);
    if (row < topRow_)
        return -1;
    return kFixedRows * (kRowHeight + kLineWidth) + (row - topRow_) * (kRowHeight + kLineWidth);
}

// Empty for a cell outside the chart or wholly out of view. A cell cut by the viewport's edge
// still gets its full size.
QRect StringGrid::cellRect(int col, int row) const
{
    if (col < 0 || col >= colCount() || row < 0 || row >= rowCount())
        return {};
    const int x = colLeft(col);
    const int y = rowTop(row);
    if (x < 0 || y < 0 || x >= viewport()->width() || y >= viewport()->height())
        return {};
    return {x, y, kColWidth, kRowHeight};
}

// A line belongs to the cell before it, so that a click anywhere in the grid's drawn area hits a
// cell.
int StringGrid::colAt(int x) const
{
    // Needed before the division, which rounds towards zero and would place a small negative x in
    // column 0.
    if (x < 0)
        return -1;
    const int fixedEdge = kFixedCols * (kColWidth + kLineWidth);
    const int col = x < fixedEdge ? x / (kColWidth + kLineWidth)
                                  : leftCol_ + (x - fixedEdge) / (kColWidth + kLineWidth);
    return col < colCount() ? col : -1;
}

int StringGrid::rowAt(int y) const
{
    if (y < 0)
        return -1;
    const int fixedEdge = kFixedRows * (kRowHeight + kLineWidth);
    const int row = y < fixedEdge ? y / (kRowHeight + kLineWidth)
                                  : topRow_ + (y - fixedEdge) / (kRowHeight + kLineWidth);
    return row < rowCount() ? row : -1;
}

// Takes positions beyond the ends, so the key handler can pass row_ - 1 from the first row without
// a check. std::clamp needs its low bound not above its high one, so the chart must have at least
// one normal column and row.
void StringGrid::moveCurrent(int col, int row)
{
    col_ = std::clamp(col, kFixedCols, colCount() - 1);
    row_ = std::clamp(row, kFixedRows, rowCount() - 1);
    setTopLeft(FirstShownFor(col_, leftCol_, kFixedCols, colCount(), kColWidth, kColWidth,
                             kLineWidth, viewport()->width()),
               FirstShownFor(row_, topRow_, kFixedRows, rowCount(), kRowHeight, kRowHeight,
                             kLineWidth, viewport()->height()));
    viewport()->update();
}

void StringGrid::setTopLeft(int leftCol, int topRow)
{
    leftCol_ = leftCol;
    topRow_ = topRow;
    updateScrollBars();
    viewport()->update();
}

void StringGrid::updateScrollBars()
{
    // Setting a bar calls scrollContentsBy at once. Without the flag, moving the horizontal bar
    // would make it read the vertical bar's old value back into topRow_.
    syncingScrollBars_ = true;
    // The ranges always take in the position itself, so that the bars never move the view by
    // clamping their values.
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(kFixedCols, std::max(maxLeftCol(), leftCol_));
    horizontal->setSingleStep(1);
    // A page is the number of columns shown in full, at least one: columns 3 to 7 make 5.
    horizontal->setPageStep(std::max(1, lastVisibleCol() - leftCol_ + 1));
    horizontal->setValue(leftCol_);
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(kFixedRows, std::max(maxTopRow(), topRow_));
    vertical->setSingleStep(1);
    vertical->setPageStep(std::max(1, lastVisibleRow() - topRow_ + 1));
    vertical->setValue(topRow_);
    syncingScrollBars_ = false;
}

// Acts on moves made with the bars themselves. Their values are cell indexes, not pixels, so the
// distances passed in are not used. The current cell stays where it is and may scroll out of view.
void StringGrid::scrollContentsBy(int, int)
{
    if (syncingScrollBars_)
        return;
    leftCol_ = horizontalScrollBar()->value();
    topRow_ = verticalScrollBar()->value();
    updateScrollBars();
    viewport()->update();
}

// The first shown cell can only move back here. A view that shrinks keeps it, even if the current
// cell drops out of sight.
void StringGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A client that grew would otherwise leave empty space after the last cell while cells before
    // the first shown one stay hidden.
    leftCol_ = std::min(leftCol_, maxLeftCol());
    topRow_ = std::min(topRow_, maxTopRow());
    updateScrollBars();
    viewport()->update();
}

// Room for the headings, five normal columns and ten normal rows, plus the frame and both scroll
// bars.
QSize StringGrid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return {kFixedCols * (kColWidth + kLineWidth) + 5 * (kColWidth + kLineWidth) + frame
                + verticalScrollBar()->sizeHint().width(),
            kFixedRows * (kRowHeight + kLineWidth) + 10 * (kRowHeight + kLineWidth) + frame
                + horizontalScrollBar()->sizeHint().height()};
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        moveCurrent(col_, row_ - 1);
        break;
    case Qt::Key_Down:
        moveCurrent(col_, row_ + 1);
        break;
    case Qt::Key_Left:
        moveCurrent(col_ - 1, row_);
        break;
    case Qt::Key_Right:
        moveCurrent(col_ + 1, row_);
        break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        // The view moves by a page along with the current cell, as far as the ends allow.
        const int page = std::max(1, lastVisibleRow() - topRow_ + 1);
        const int step = event->key() == Qt::Key_PageDown ? page : -page;
        // The view goes first, so that the current cell keeps its place in it. With rows 1 to 10
        // shown and row 4 current, Page Down makes row 11 the first and row 14 current, and
        // moveCurrent has nothing left to scroll. Near an end the view stops at the clamp while
        // the cell goes on to the last row.
        setTopLeft(leftCol_, std::clamp(topRow_ + step, kFixedRows, maxTopRow()));
        moveCurrent(col_, row_ + step);
        break;
    }
    case Qt::Key_Home:
        moveCurrent(kFixedCols, ctrl ? kFixedRows : row_);
        break;
    case Qt::Key_End:
        moveCurrent(colCount() - 1, ctrl ? rowCount() - 1 : row_);
        break;
    default:
        // Leaves other keys to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const int col = colAt(pos.x());
    const int row = rowAt(pos.y());
    // Shuts out clicks on headings as well as the -1 that colAt and rowAt give outside the cells.
    if (col >= kFixedCols && row >= kFixedRows)
        moveCurrent(col, row);
}

// The press did all there is to do; the release is the grid's too, not its parent's.
void StringGrid::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// The dotted rectangle is drawn only with focus, so gaining or losing it needs a repaint.
void StringGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void StringGrid::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void StringGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), kCellColour);

    const int width = viewport()->width();
    const int height = viewport()->height();
    std::vector<int> cols;
    for (int c = 0; c < kFixedCols; ++c)
        cols.push_back(c);
    // Runs until a column starts beyond the edge, so a partly visible last one is drawn too,
    // unlike in lastVisibleCol.
    for (int c = leftCol_; c < colCount() && colLeft(c) < width; ++c)
        cols.push_back(c);
    std::vector<int> rows;
    for (int r = 0; r < kFixedRows; ++r)
        rows.push_back(r);
    for (int r = topRow_; r < rowCount() && rowTop(r) < height; ++r)
        rows.push_back(r);

    for (int r : rows)
        for (int c : cols)
            paintCell(painter, c, r);

    // Each cell's line runs along its right and lower edges, corner included; the headings' dark
    // lines go last so that they stay unbroken where they meet the light ones.
    for (bool fixedPass : {false, true}) {
        for (int r : rows) {
            for (int c : cols) {
                const bool fixed = c < kFixedCols || r < kFixedRows;
                if (fixed != fixedPass)
                    continue;
                const int x = colLeft(c);
                const int y = rowTop(r);
                painter.fillRect(x + kColWidth, y, kLineWidth, kRowHeight + kLineWidth,
                                 fixed ? kFixedLineColour : kLineColour);
                painter.fillRect(x, y + kRowHeight, kColWidth + kLineWidth, kLineWidth,
                                 fixed ? kFixedLineColour : kLineColour);
            }
        }
    }

    if (hasFocus()) {
        const QRect current = cellRect(col_, row_);
        if (!current.isEmpty())
            paintFocusRect(painter, current);
    }
}

void StringGrid::paintCell(QPainter& painter, int col, int row) const
{
    const QRect cell(colLeft(col), rowTop(row), kColWidth, kRowHeight);
    QColor text = kCellTextColour;
    if (col < kFixedCols || row < kFixedRows) {
        painter.fillRect(cell, palette().color(QPalette::Button));
        painter.fillRect(cell.left(), cell.top(), cell.width(), 1, palette().color(QPalette::Light));
        painter.fillRect(cell.left(), cell.top(), 1, cell.height(), palette().color(QPalette::Light));
        text = palette().color(QPalette::ButtonText);
    } else if (col == col_ && row == row_) {
        // The current cell keeps the same colours whether or not the window is active.
        painter.fillRect(cell, palette().color(QPalette::Active, QPalette::Highlight));
        text = palette().color(QPalette::Active, QPalette::HighlightedText);
    }

    // The ground is already painted by now, so an empty cell still shows its heading or highlight
    // colour.
    const std::string& content = chart_.cell(col, row);
    if (content.empty())
        return;
    painter.save();
    // Keeps long text out of the neighbouring cell; the restore below lifts the clip before the
    // next cell is painted.
    painter.setClipRect(cell);
    painter.setPen(text);
    painter.setFont(font());
    const QPoint origin(cell.left() + kTextInset, cell.top() + kTextInset + fontMetrics().ascent());
    painter.drawText(origin, QString::fromStdString(content));
    painter.restore();
}

// Every other pixel along the cell's edge, as the classic dotted focus rectangle is drawn.
void StringGrid::paintFocusRect(QPainter& painter, const QRect& cell) const
{
    painter.save();
    painter.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
    for (int x = cell.left(); x <= cell.right(); ++x) {
        for (int y : {cell.top(), cell.bottom()}) {
            if ((x + y) % 2 == 0)
                painter.drawPoint(x, y);
        }
    }
    // Leaves out the top and bottom rows, whose corners the first loop has drawn. Testing x + y
    // keeps the dots alternating around the corners.
    for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
        for (int x : {cell.left(), cell.right()}) {
            if ((x + y) % 2 == 0)
                painter.drawPoint(x, y);
        }
    }
    painter.restore();
}

}  // namespace ui
