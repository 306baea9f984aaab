/*
 * Presents the chart grid to assistive technology as a table, with one lightweight interface for
 * each cell or heading. The table and child calls translate their own numbering into the grid's
 * (col, row) and end in gridCell, which makes an interface on first request and keeps its id in
 * cells_. The cells store only the grid and their position, so texts, rectangles and states are
 * read from the widget at each call. Cells find their table again through Qt's lookup for the
 * widget, and the table's destructor deletes the interfaces it registered.
 */
#include "ui/accessibility/GridAccessible.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "ui/widgets/StringGrid.h"

namespace ui {
namespace {

// The offset between table and grid numbering: table column 0 is grid column 1. It has to agree
// with the fixedCount of both grid axes, from which kRows and kColumns are worked out.
constexpr int kFixed = 1;  // the heading column and row of the grid
constexpr int kCellCount = GridAccessible::kRows * GridAccessible::kColumns;
// With 48 rows and 11 columns this is 528 + 11 + 48 = 587 children, the empty corner not counted.
constexpr int kChildCount = kCellCount + GridAccessible::kColumns + GridAccessible::kRows;

// The grid's cell of a child index; the inverse of childIndexOf.
std::pair<int, int> gridCellOf(int index)
{
    // Index 12 is 12 % 11 + 1 = 2 and 12 / 11 + 1 = 2, the grid's cell (2, 2).
    if (index < kCellCount)
        return {index % GridAccessible::kColumns + kFixed,
                index / GridAccessible::kColumns + kFixed};
    // What remains counts through the headings: index 530 leaves 2, the column heading (3, 0), and
    // index 540 leaves 12, past the 11 column headings, so the row heading (0, 2).
    index -= kCellCount;
    if (index < GridAccessible::kColumns)
        return {index + kFixed, 0};
    return {0, index - GridAccessible::kColumns + kFixed};
}

// A cell or heading of the grid. It has no object of its own: the grid's interface makes it,
// registers it and deletes it with itself.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCellAccessible(StringGrid* grid, int col, int row) : grid_(grid), col_(col), row_(row) {}

    // The QPointer turns null when the widget is destroyed, so an interface that a client still
    // holds reports itself invalid instead of reading a dead grid.
    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!grid_)
            return {};
        switch (t) {
        case QAccessible::Name:
        case QAccessible::Value: return CellName(grid_, col_, row_);
        case QAccessible::Description:
            if (isHeading())
                return {};
            return QStringLiteral("%1 engine teeth, %2 axle teeth")
                .arg(CellName(grid_, col_, 0), CellName(grid_, 0, row_));
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!grid_)
            return {};
        // An empty rectangle is taken to mean that the cell is not on view at the present scroll
        // position; state() reads it the same way and reports the cell invisible and offscreen.
        const QRect cell = grid_->cellRect(col_, row_);
        if (cell.isEmpty())
            return {};
        // The cell's rectangle is relative to the viewport, while accessibility clients expect
        // screen coordinates.
        return {grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }

    QAccessible::Role role() const override
    {
        if (row_ == 0)
            return QAccessible::ColumnHeader;
        if (col_ == 0)
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!grid_)
            return state;
        state.readOnly = true;
        if (grid_->cellRect(col_, row_).isEmpty() || !grid_->isVisible()) {
            state.invisible = true;
            state.offscreen = true;
        }
        // Headings are neither selectable nor focusable. The current cell stays selected when the
        // keyboard focus goes elsewhere, but is focused only while the grid has it.
        if (!isHeading()) {
            state.selectable = true;
            state.focusable = true;
            state.selected = isCurrent();
            state.focused = isCurrent() && grid_->hasFocus();
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the class has two interface bases at different addresses, and the
        // caller reads the void pointer as the table cell one.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return !isHeading() && isCurrent(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        // The flag is false for a cell in the heading row, so a column heading does not name
        // itself as its own header.
        return headerAt(col_, 0, row_ != 0);
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        return headerAt(0, row_, col_ != 0);
    }
    // Headers stand outside the table's rows and columns; each is still at the index of the
    // column or row it heads.
    int columnIndex() const override { return col_ == 0 ? -1 : col_ - kFixed; }
    // Grid row 1 is table row 0; a column heading lies in no table row and answers -1.
    int rowIndex() const override { return row_ == 0 ? -1 : row_ - kFixed; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool isHeading() const { return col_ == 0 || row_ == 0; }
    bool isCurrent() const { return col_ == grid_->col() && row_ == grid_->row(); }

    // Fetches the heading through the table, so that it is the same registered interface a client
    // gets as a child. Without a table to ask, the list is empty.
    QList<QAccessibleInterface*> headerAt(int col, int row, bool has) const
    {
        auto* table = dynamic_cast<GridAccessible*>(parent());
        if (!has || table == nullptr)
            return {};
        return {table->gridCell(col, row)};
    }

    QPointer<StringGrid> grid_;
    int col_;
    int row_;
};

}  // namespace

GridAccessible::GridAccessible(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

GridAccessible::~GridAccessible()
{
    // Qt's registry owns the interfaces, so they are released by id and not with delete. as_const
    // keeps the loop from detaching the hash.
    for (const QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
}

StringGrid* GridAccessible::grid() const { return static_cast<StringGrid*>(widget()); }

int GridAccessible::childIndexOf(int col, int row)
{
    // The limits are inclusive because these are grid coordinates, heading included: columns run
    // from 0 to 11 and rows from 0 to 48.
    if (col < 0 || row < 0 || col > kColumns || row > kRows || (col == 0 && row == 0))
        return -1;
    if (row == 0)
        return kCellCount + col - kFixed;
    if (col == 0)
        return kCellCount + kColumns + row - kFixed;
    // Cell (2, 2) gives 1 * 11 + 1 = 12, which gridCellOf turns back into (2, 2). The two
    // functions must change together, since the hash keys and the child order both rest on them.
    return (row - kFixed) * kColumns + (col - kFixed);
}

// All lookups of cells and headings come through here, which keeps one interface, and so one id,
// for each position. The hash is mutable because a const query may have to create the entry.
QAccessibleInterface* GridAccessible::gridCell(int col, int row) const
{
    const int index = childIndexOf(col, row);
    if (index < 0)
        return nullptr;
    if (const auto found = cells_.constFind(index); found != cells_.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* cell = new GridCellAccessible(grid(), col, row);
    // Registering hands the new object to Qt, which is why only its id is kept here.
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const
{
    const QWidget* viewport = grid()->viewport();
    const QPoint local = viewport->mapFromGlobal(QPoint(x, y));
    // A point on a scroll bar or outside the grid lies outside the viewport and hits no child.
    if (!viewport->rect().contains(local))
        return nullptr;
    // The scroll position goes in with the pixel, as the same point shows another cell after
    // scrolling. A hit on the corner or beyond the last cell becomes null in gridCell.
    return gridCell(StringGrid::kColumns.at(local.x(), grid()->leftCol()),
                    StringGrid::kRows.at(local.y(), grid()->topRow()));
}

QAccessibleInterface* GridAccessible::child(int index) const
{
    // The lower bound cannot be left to gridCell: index -1 would work out as column 0, row 1 and
    // return a row heading.
    if (index < 0 || index >= kChildCount)
        return nullptr;
    const auto [col, row] = gridCellOf(index);
    return gridCell(col, row);
}

int GridAccessible::childCount() const { return kChildCount; }

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr)
        return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    // Searches only the interfaces made so far, comparing ids; the hash key is the child index
    // itself. A child that this table did not make gives -1.
    for (auto it = cells_.constBegin(); it != cells_.constEnd(); ++it) {
        if (it.value() == id)
            return it.key();
    }
    return -1;
}

QAccessibleInterface* GridAccessible::focusChild() const
{
    if (!grid()->hasFocus())
        return nullptr;
    return gridCell(grid()->col(), grid()->row());
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* GridAccessible::caption() const { return nullptr; }

QAccessibleInterface* GridAccessible::summary() const { return nullptr; }

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const
{
    // Checked before the offset is added, because row -1 would otherwise become grid row 0 and
    // return a column heading.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return nullptr;
    return gridCell(column + kFixed, row + kFixed);
}

// Must agree with selectedCells, which lists just the grid's current cell.
int GridAccessible::selectedCellCount() const { return 1; }

QList<QAccessibleInterface*> GridAccessible::selectedCells() const
{
    return {gridCell(grid()->col(), grid()->row())};
}

QString GridAccessible::columnDescription(int column) const
{
    if (column < 0 || column >= kColumns)
        return {};
    return CellName(grid(), column + kFixed, 0);
}

QString GridAccessible::rowDescription(int row) const
{
    if (row < 0 || row >= kRows)
        return {};
    return CellName(grid(), 0, row + kFixed);
}

// The grid selects one cell, never a whole row or column.
int GridAccessible::selectedColumnCount() const { return 0; }
int GridAccessible::selectedRowCount() const { return 0; }
int GridAccessible::columnCount() const { return kColumns; }
int GridAccessible::rowCount() const { return kRows; }
QList<int> GridAccessible::selectedColumns() const { return {}; }
QList<int> GridAccessible::selectedRows() const { return {}; }
bool GridAccessible::isColumnSelected(int) const { return false; }
bool GridAccessible::isRowSelected(int) const { return false; }
bool GridAccessible::selectRow(int) { return false; }
bool GridAccessible::selectColumn(int) { return false; }
bool GridAccessible::unselectRow(int) { return false; }
bool GridAccessible::unselectColumn(int) { return false; }

// The cells read the grid's texts live and their number never changes, so a new chart leaves
// nothing to bring up to date.
void GridAccessible::modelChange(QAccessibleTableModelChangeEvent*) {}

}  // namespace ui
