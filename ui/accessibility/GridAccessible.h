#pragma once
// The chart grid as assistive technology meets it: a table of 48 rows by 11 columns of ratio
// cells, with headers, rather than the grid's own 49 x 12 with its headings inside. The 11 engine
// sprocket headings ("9" to "19") are the column headers, the 48 axle sprocket headings ("53" to
// "100") the row headers; the empty corner is left out. Table row r is the grid's row r + 1 and
// table column c its column c + 1.
//
// Every cell and heading is named by the text it shows without the blanks that lead it, so the
// cell "   4.00" is "4.00" and the heading "      9" is "9"; a ratio cell is described by its pair
// of sprockets ("15 engine teeth, 60 axle teeth"). The grid's current cell is the table's one
// selected cell, and its focused cell while the grid has the keyboard focus. Each move of the
// current cell, by a key, a click or the Chart button's search, raises the selection events of
// the cells it leaves and enters and, while the grid has the focus, the focus event of the new
// cell; so does the grid taking the focus. A reader then says, for example, "4.00, 15, 60".
//
// Children, by index: the ratio cells row by row (table row r, column c at r * 11 + c), then the
// 11 column headers, then the 48 row headers. The scroll bars are not children: the current cell
// scrolls itself into view.
#include <QAccessibleWidget>
#include <QHash>

#include "ui/widgets/StringGrid.h"

namespace ui {

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The data cells; the fixed row and column are the headers.
    static constexpr int kRows = StringGrid::kRows.count - StringGrid::kRows.fixedCount;
    static constexpr int kColumns = StringGrid::kColumns.count - StringGrid::kColumns.fixedCount;

    explicit GridAccessible(StringGrid* grid);
    ~GridAccessible() override;

    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The child index of the grid's cell (col, row), heading or ratio; -1 for the empty corner and
    // outside the grid.
    static int childIndexOf(int col, int row);

    // The interface of the grid's cell (col, row), made once and kept while the grid lives.
    QAccessibleInterface* gridCell(int col, int row) const;

    StringGrid* grid() const;

private:
    mutable QHash<int, QAccessible::Id> cells_;
};

}  // namespace ui
