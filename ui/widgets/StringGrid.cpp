/*
 * Draws a table of texts with one fixed heading column and row, and lets keyboard, mouse and
 * scroll bars move a current cell and the view over it. GridAxis does the arithmetic between
 * indexes and pixels for one direction, and StringGrid uses one axis for columns and one for rows.
 * Moving keys and the left button end in moveCurrent, which clamps the cell, scrolls it into view
 * through setTopLeft, repaints and announces the move, while the scroll bars arrive in
 * scrollContentsBy and move only the view. leftCol_ and topRow_ hold the view's position, and
 * updateScrollBars must follow a change of them.
 */
#include "ui/widgets/StringGrid.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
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

// The child index by which assistive technology knows the grid's cell: its index in the table the
// accessibility factory gives the grid, or -1 when the grid has no table (none is installed).
int accessibleCellIndex(StringGrid* grid, int col, int row)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface* table = face != nullptr ? face->tableInterface() : nullptr;
    if (table == nullptr)
        return -1;
    // The table's numbering leaves the headings out and takes the row first, so the grid's column
    // 1, row 1 is asked for as cellAt(0, 0).
    QAccessibleInterface* cell =
        table->cellAt(row - StringGrid::kRows.fixedCount, col - StringGrid::kColumns.fixedCount);
    return cell != nullptr ? face->indexOfChild(cell) : -1;
}

void raiseCellEvent(StringGrid* grid, QAccessible::Event type, int col, int row)
{
    const int index = accessibleCellIndex(grid, col, row);
    // An event whose child is -1 would speak of the grid as a whole, so nothing is sent when the
    // cell has no index.
    if (index < 0)
        return;
    QAccessibleEvent event(grid, type);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

// What the grid tells assistive technology (nothing while none is listening): its current cell
// moved from (oldCol, oldRow), or the grid took the keyboard focus on its current cell.
void announceCurrentCellMoved(StringGrid* grid, int oldCol, int oldRow)
{
    if (!QAccessible::isActive())
        return;
    // The old cell is deselected before the new one is selected. Focus is reported only while the
    // grid has it, since code can move the cell too, through setCol for example.
    raiseCellEvent(grid, QAccessible::SelectionRemove, oldCol, oldRow);
    raiseCellEvent(grid, QAccessible::Selection, grid->col(), grid->row());
    if (grid->hasFocus())
        raiseCellEvent(grid, QAccessible::Focus, grid->col(), grid->row());
}

void announceCurrentCellFocused(StringGrid* grid)
{
    if (QAccessible::isActive())
        raiseCellEvent(grid, QAccessible::Focus, grid->col(), grid->row());
}

int extentOf(const GridAxis& axis, int index)
{
    return index < axis.fixedCount ? axis.fixedExtent : axis.cellExtent;
}

// The headings, then the scrollable ones from firstShown on that start within clientExtent.
std::vector<int> shownOf(const GridAxis& axis, int firstShown, int clientExtent)
{
    std::vector<int> shown;
    for (int i = 0; i < axis.fixedCount; ++i)
        shown.push_back(i);
    for (int i = firstShown; i < axis.count && axis.start(i, firstShown) < clientExtent; ++i)
        shown.push_back(i);
    return shown;
}

}  // namespace

int GridAxis::lastFullyVisible(int firstShown, int clientExtent) const
{
    // The closing line may fall just outside the area. Counting from column 1 at 389 pixels,
    // column 5 still counts, as its line ends at 390; at 388 the answer is 4.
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

int GridAxis::firstShownFor(int target, int firstShown, int clientExtent) const
{
    if (target < firstShown)
        return target;
    if (target <= lastFullyVisible(firstShown, clientExtent))
        return firstShown;

    // Walks back from the target, adding cells before it while they all still fit. For column 7 at
    // 300 pixels the limit is 301: headings and target take 130, columns 6 and 5 bring it to 260,
    // and column 4 would need 325, so 5 comes first.
    const int limit = clientExtent + lineWidth;
    int edge = fixedCount * (fixedExtent + lineWidth) + cellExtent + lineWidth;
    if (edge > limit)
        return target;
    int first = target;
    while (first > fixedCount && edge + cellExtent + lineWidth <= limit) {
        edge += cellExtent + lineWidth;
        --first;
    }
    return first;
}

int GridAxis::maxFirstShown(int clientExtent) const
{
    // Reckoning from fixedCount makes the result independent of the present position. If
    // everything fits, the result is fixedCount and there is nothing to scroll; the columns need
    // 779 pixels for that, while 440 pixels give 7.
    return firstShownFor(count - 1, fixedCount, clientExtent);
}

int GridAxis::start(int index, int firstShown) const
{
    if (index < fixedCount)
        return index * (fixedExtent + lineWidth);
    if (index < firstShown)
        return -1;
    // With column 3 shown first, column 5 starts at 65 + 2 * 65 = 195. The result may lie past the
    // client extent; shownOf and cellRect compare the two themselves.
    return fixedCount * (fixedExtent + lineWidth) + (index - firstShown) * (cellExtent + lineWidth);
}

int GridAxis::at(int position, int firstShown) const
{
    if (position < 0)
        return -1;
    const int fixedEdge = fixedCount * (fixedExtent + lineWidth);
    // Dividing by extent plus line counts the line with the cell before it: with column 3 shown
    // first, position 129 is still column 3 and 130 is column 4.
    const int index = position < fixedEdge
                          ? position / (fixedExtent + lineWidth)
                          : firstShown + (position - fixedEdge) / (cellExtent + lineWidth);
    return index < count ? index : -1;
}

StringGrid::StringGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Qt then skips erasing the background, so paintEvent has to fill every pixel it is asked for.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    updateScrollBars();
}

void StringGrid::setChart(calc::GearChart chart)
{
    // The current cell and the scroll position stay as they are, because every chart has the same
    // number of columns and rows, fixed at compile time.
    chart_ = std::move(chart);
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
}

void StringGrid::setCol(int col)
{
    col = std::clamp(col, kColumns.fixedCount, kColumns.count - 1);
    if (col != col_)
        moveCurrent(col, row_);
}

void StringGrid::setRow(int row)
{
    row = std::clamp(row, kRows.fixedCount, kRows.count - 1);
    if (row != row_)
        moveCurrent(col_, row);
}

void StringGrid::setRowAndCol(int row, int col)
{
    const int oldCol = col_;
    const int oldRow = row_;
    // Each setter would announce its own move, so both are muted and one announcement, counted
    // from the original cell, follows. The flag has to be true again before any other move.
    announceMoves_ = false;
    setRow(row);
    setCol(col);
    announceMoves_ = true;
    if (col_ != oldCol || row_ != oldRow)
        announceCurrentCellMoved(this, oldCol, oldRow);
}

int StringGrid::lastVisibleCol() const
{
    return kColumns.lastFullyVisible(leftCol_, viewport()->width());
}

int StringGrid::lastVisibleRow() const
{
    return kRows.lastFullyVisible(topRow_, viewport()->height());
}

QRect StringGrid::cellRect(int col, int row) const
{
    if (col < 0 || col >= colCount() || row < 0 || row >= rowCount())
        return {};
    const int x = kColumns.start(col, leftCol_);
    const int y = kRows.start(row, topRow_);
    if (x < 0 || y < 0 || x >= viewport()->width() || y >= viewport()->height())
        return {};
    return {x, y, extentOf(kColumns, col), extentOf(kRows, row)};
}

void StringGrid::moveCurrent(int col, int row)
{
    const int oldCol = col_;
    const int oldRow = row_;
    // Clamping here lets the key handler pass row_ - 1 or col_ + 1 without checking the ends.
    col_ = std::clamp(col, kColumns.fixedCount, kColumns.count - 1);
    row_ = std::clamp(row, kRows.fixedCount, kRows.count - 1);
    // This runs even when the cell stays the same, so an arrow key pressed at the end of the table
    // brings a cell that was scrolled away back into view.
    setTopLeft(kColumns.firstShownFor(col_, leftCol_, viewport()->width()),
               kRows.firstShownFor(row_, topRow_, viewport()->height()));
    viewport()->update();
    if (announceMoves_ && (col_ != oldCol || row_ != oldRow))
        announceCurrentCellMoved(this, oldCol, oldRow);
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
    // QAbstractScrollArea calls scrollContentsBy as soon as a bar's value changes. Without the
    // flag, the horizontal setValue would make it read the vertical bar's old value into topRow_
    // and lose the new row.
    syncingScrollBars_ = true;
    // The ranges always take in the position itself, so that the bars never move the view by
    // clamping their values.
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(kColumns.fixedCount,
                         std::max(kColumns.maxFirstShown(viewport()->width()), leftCol_));
    horizontal->setSingleStep(1);
    horizontal->setPageStep(std::max(1, lastVisibleCol() - leftCol_ + 1));
    horizontal->setValue(leftCol_);
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(kRows.fixedCount,
                       std::max(kRows.maxFirstShown(viewport()->height()), topRow_));
    vertical->setSingleStep(1);
    vertical->setPageStep(std::max(1, lastVisibleRow() - topRow_ + 1));
    vertical->setValue(topRow_);
    syncingScrollBars_ = false;
}

void StringGrid::scrollContentsBy(int, int)
{
    if (syncingScrollBars_)
        return;
    // The bars count cells, not pixels, so their values are taken directly as indexes and the
    // deltas are not needed. The current cell stays put and may go out of view.
    leftCol_ = horizontalScrollBar()->value();
    topRow_ = verticalScrollBar()->value();
    updateScrollBars();
    viewport()->update();
}

void StringGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A client that grew would otherwise leave empty space after the last cell while cells before
    // the first shown one stay hidden.
    leftCol_ = std::min(leftCol_, kColumns.maxFirstShown(viewport()->width()));
    // The minimum only ever moves the view back. Growing from 249 to 299 pixels lowers the
    // furthest first row from 40 to 38, so a topRow_ of 40 becomes 38, while one of 20 stays.
    topRow_ = std::min(topRow_, kRows.maxFirstShown(viewport()->height()));
    updateScrollBars();
    viewport()->update();
}

QSize StringGrid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    // Five columns and ten rows besides the headings.
    return {kColumns.start(kColumns.fixedCount + 5, kColumns.fixedCount) + frame
                + verticalScrollBar()->sizeHint().width(),
            kRows.start(kRows.fixedCount + 10, kRows.fixedCount) + frame
                + horizontalScrollBar()->sizeHint().height()};
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        copyCurrentCell();
        event->accept();
        return;
    }
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up: moveCurrent(col_, row_ - 1); break;
    case Qt::Key_Down: moveCurrent(col_, row_ + 1); break;
    case Qt::Key_Left: moveCurrent(col_ - 1, row_); break;
    case Qt::Key_Right: moveCurrent(col_ + 1, row_); break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        // The view moves by a page along with the current cell, as far as the ends allow.
        const int page = std::max(1, lastVisibleRow() - topRow_ + 1);
        const int step = event->key() == Qt::Key_PageDown ? page : -page;
        // The view has to move first. With rows 1 to 9 shown and row 1 current, Page Down puts row
        // 10 on top; moveCurrent alone would scroll just far enough to show row 10 last, with row
        // 2 on top.
        setTopLeft(leftCol_, std::clamp(topRow_ + step, kRows.fixedCount,
                                        kRows.maxFirstShown(viewport()->height())));
        moveCurrent(col_, row_ + step);
        break;
    }
    case Qt::Key_Home: moveCurrent(kColumns.fixedCount, ctrl ? kRows.fixedCount : row_); break;
    case Qt::Key_End: moveCurrent(colCount() - 1, ctrl ? rowCount() - 1 : row_); break;
    default: event->ignore(); return;
    }
    event->accept();
}

void StringGrid::copyCurrentCell() const
{
    QGuiApplication::clipboard()->setText(CellName(this, col_, row_));
}

void StringGrid::contextMenuEvent(QContextMenuEvent* event)
{
    QPoint where = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // Below the current cell's text, where the eye already is; the middle of the view while
        // the cell is scrolled out of it.
        const QRect current = cellRect(col_, row_);
        const QPoint inViewport =
            current.isEmpty() ? viewport()->rect().center() : current.bottomLeft();
        where = viewport()->mapToGlobal(inViewport);
    }
    event->accept();
    emit menuRequested(where);
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    selectAt(event->position().toPoint(), false);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        selectAt(event->position().toPoint(), true);
    event->accept();
}

void StringGrid::selectAt(QPoint position, bool clampToViewport)
{
    if (clampToViewport) {
        // A pointer beyond the right edge is taken as the last pixel, whose cell may be partly
        // hidden. Making that cell current scrolls it fully into view, which is how a drag
        // scrolls.
        position.setX(std::clamp(position.x(), 0, viewport()->width() - 1));
        position.setY(std::clamp(position.y(), 0, viewport()->height() - 1));
    }
    int col = kColumns.at(position.x(), leftCol_);
    int row = kRows.at(position.y(), topRow_);
    if (clampToViewport) {
        // Over a heading or past the last cell, the nearest cell a click could select.
        if (col < 0)
            col = kColumns.count - 1;
        if (row < 0)
            row = kRows.count - 1;
        col = std::max(col, kColumns.fixedCount);
        row = std::max(row, kRows.fixedCount);
    }
    // Without clamping, -1 and the heading index 0 both fail the comparison with fixedCount. A
    // cell already current is skipped, so the many move events of a drag inside it cost no
    // repaint.
    if (col >= kColumns.fixedCount && row >= kRows.fixedCount && (col != col_ || row != row_))
        moveCurrent(col, row);
}

// The press did all there is to do; the release is the grid's too, not its parent's.
void StringGrid::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void StringGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The dotted rectangle is drawn only while the grid has the focus, so gaining and losing it
    // both need a repaint.
    viewport()->update();
    announceCurrentCellFocused(this);
}

void StringGrid::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void StringGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // The area right of the last column and below the last row gets no other paint, and normal
    // cells rely on this fill for their white.
    painter.fillRect(event->rect(), kCellColour);

    const std::vector<int> cols = shownOf(kColumns, leftCol_, viewport()->width());
    const std::vector<int> rows = shownOf(kRows, topRow_, viewport()->height());

    for (int r : rows)
        for (int c : cols)
            paintCell(painter, c, r);

    // Each cell's line runs along its right and lower edges, corner included; the headings' dark
    // lines go last so that they stay unbroken where they meet the light ones.
    for (bool fixedPass : {false, true}) {
        for (int r : rows) {
            for (int c : cols) {
                const bool fixed = c < kColumns.fixedCount || r < kRows.fixedCount;
                if (fixed != fixedPass)
                    continue;
                const int x = kColumns.start(c, leftCol_);
                const int y = kRows.start(r, topRow_);
                const int width = extentOf(kColumns, c);
                const int height = extentOf(kRows, r);
                const QColor& line = fixed ? kFixedLineColour : kLineColour;
                painter.fillRect(x + width, y, kColumns.lineWidth, height + kRows.lineWidth, line);
                painter.fillRect(x, y + height, width + kColumns.lineWidth, kRows.lineWidth, line);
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
    const QRect cell(kColumns.start(col, leftCol_), kRows.start(row, topRow_),
                     extentOf(kColumns, col), extentOf(kRows, row));
    QColor text = kCellTextColour;
    if (col < kColumns.fixedCount || row < kRows.fixedCount) {
        painter.fillRect(cell, palette().color(QPalette::Button));
        painter.fillRect(cell.left(), cell.top(), cell.width(), 1,
                         palette().color(QPalette::Light));
        painter.fillRect(cell.left(), cell.top(), 1, cell.height(),
                         palette().color(QPalette::Light));
        text = palette().color(QPalette::ButtonText);
    } else if (col == col_ && row == row_) {
        // The current cell keeps the same colours whether or not the window is active.
        painter.fillRect(cell, palette().color(QPalette::Active, QPalette::Highlight));
        text = palette().color(QPalette::Active, QPalette::HighlightedText);
    }

    const std::string& content = chart_.cell(col, row);
    if (content.empty())
        return;
    // The clip must not outlast this cell, or the next cells and the grid lines would be cut to
    // it.
    painter.save();
    painter.setClipRect(cell);
    painter.setPen(text);
    painter.setFont(font());
    // drawText takes the left end of the baseline, not the top corner, so the ascent is added to
    // the inset.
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
            // Testing the sum of the viewport coordinates keeps the dots alternating round the
            // corners: a cell at (65, 25) has a dot on its corner, as 90 is even, and the next one
            // at (67, 25).
            if ((x + y) % 2 == 0)
                painter.drawPoint(x, y);
        }
    }
    for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
        for (int x : {cell.left(), cell.right()}) {
            if ((x + y) % 2 == 0)
                painter.drawPoint(x, y);
        }
    }
    painter.restore();
}

QString CellName(const StringGrid* grid, int col, int row)
{
    const QString shown = QString::fromStdString(grid->chart().cell(col, row));
    qsizetype blanks = 0;
    // Only blanks in front are dropped, and a text of nothing but blanks gives an empty name.
    while (blanks < shown.size() && shown.at(blanks) == QLatin1Char(' '))
        ++blanks;
    return shown.mid(blanks);
}

}  // namespace ui
