// The chart as a screen reader reads it through Qt's accessibility interfaces, on the chart page
// shown alone and, for the Chart button, in the real main window: a table of 48 x 11 ratio cells
// with the engine sprocket teeth as column headers and the axle sprocket teeth as row headers, each
// cell and heading named by its text without the leading blanks, and the grid's current cell as the
// table's one selected cell, moved by the Chart button and the keys. Ctrl+C copies the current
// cell.
//
// Expected texts are worked out by hand: table row r, column c is the grid's row r + 1 and column
// c + 1, that is 53 + r axle teeth over 9 + c engine teeth, to three significant digits: row 0,
// column 0 is 53 / 9 = 5.889 "5.89"; row 7, column 6 is 60 / 15 "4.00"; row 0, column 10 is
// 53 / 19 = 2.789 "2.79"; row 47, column 0 is 100 / 9 = 11.11 "11.10"; row 8, column 6 is
// 61 / 15 = 4.067 "4.07"; row 7, column 7 is 60 / 16 "3.75"; row 11, column 7 is 64 / 16 "4.00";
// row 7, column 10 is 60 / 19 = 3.158 "3.16".
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include <memory>

#include "calc/NumberText.h"
#include "tests/support/Controls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/UserInput.h"
#include "ui/pages/ChartPage.h"
#include "ui/widgets/StringGrid.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

namespace {

constexpr ui::Page kChartPage = ui::Page::Chart;

QAccessibleInterface* tableOf(ui::StringGrid* grid)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(grid);
    return face != nullptr && face->tableInterface() != nullptr ? face : nullptr;
}

QString nameOf(QAccessibleInterface* face)
{
    return face != nullptr ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The table's one selected cell as "row, column: name".
QString selectedCell(QAccessibleInterface* table)
{
    const QList<QAccessibleInterface*> cells = table->tableInterface()->selectedCells();
    if (cells.size() != 1)
        return QStringLiteral("%1 cells selected").arg(cells.size());
    QAccessibleTableCellInterface* cell = cells.front()->tableCellInterface();
    return QStringLiteral("%1, %2: %3")
        .arg(cell->rowIndex())
        .arg(cell->columnIndex())
        .arg(nameOf(cells.front()));
}

}  // namespace

class AccessibleTableTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void isATableOfTheRatioCells();
    void headers_data();
    void headers();
    void cells_data();
    void cells();
    void everyChildKnowsItsIndex();
    void cellsLieOnTheGrid();

    void locatingMovesTheSelection();
    void chartButtonSelectsAndFocusesTheCell_data();
    void chartButtonSelectsAndFocusesTheCell();
    void keysMoveTheSelectedCell_data();
    void keysMoveTheSelectedCell();
    void ctrlCCopiesTheCurrentCell_data();
    void ctrlCCopiesTheCurrentCell();

private:
    ui::StringGrid* grid() const { return find::sgGear(page_); }
    // What the Chart button does on the page with the gear page's first new ratio.
    void locate();

    const ui::DesignScale scale_ = ui::DesignScale::ofProgramScreen();
    std::unique_ptr<ui::ChartPage> page_;
};

void AccessibleTableTest::initTestCase() { ui::PrepareApplication(QLocale::c()); }

void AccessibleTableTest::init()
{
    page_ = std::make_unique<ui::ChartPage>();
    QVERIFY(pagefixture::showAlone(page_.get(), scale_));
    grid()->setFocus(Qt::TabFocusReason);
}

void AccessibleTableTest::cleanup() { page_.reset(); }

void AccessibleTableTest::locate() { page_->locate(QStringLiteral("4.000"), 15); }

void AccessibleTableTest::isATableOfTheRatioCells()
{
    QAccessibleInterface* table = tableOf(grid());
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Gear Chart"));
    QCOMPARE(table->tableInterface()->rowCount(), 48);
    QCOMPARE(table->tableInterface()->columnCount(), 11);
    // The ratio cells, then a header for each column and each row; no corner, no scroll bars.
    QCOMPARE(table->childCount(), 48 * 11 + 11 + 48);
    QCOMPARE(table->tableInterface()->cellAt(48, 0), nullptr);
    QCOMPARE(table->tableInterface()->cellAt(0, 11), nullptr);
    QCOMPARE(table->tableInterface()->selectedCellCount(), 1);
    QCOMPARE(table->tableInterface()->selectedRowCount(), 0);
    QCOMPARE(table->tableInterface()->selectedColumnCount(), 0);
}

void AccessibleTableTest::headers_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("columnHeader");
    QTest::addColumn<QString>("rowHeader");
    QTest::newRow("first cell") << 0 << 0 << "9"
                                << "53";
    QTest::newRow("15 and 60 teeth") << 7 << 6 << "15"
                                     << "60";
    QTest::newRow("last cell") << 47 << 10 << "19"
                               << "100";
}

void AccessibleTableTest::headers()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, columnHeader);
    QFETCH(QString, rowHeader);

    QAccessibleInterface* table = tableOf(grid());
    QVERIFY(table);
    QAccessibleTableCellInterface* cell =
        table->tableInterface()->cellAt(row, column)->tableCellInterface();
    QVERIFY(cell);
    const QList<QAccessibleInterface*> columnHeaders = cell->columnHeaderCells();
    const QList<QAccessibleInterface*> rowHeaders = cell->rowHeaderCells();
    QCOMPARE(columnHeaders.size(), 1);
    QCOMPARE(rowHeaders.size(), 1);
    QCOMPARE(columnHeaders.front()->role(), QAccessible::ColumnHeader);
    QCOMPARE(rowHeaders.front()->role(), QAccessible::RowHeader);
    QCOMPARE(nameOf(columnHeaders.front()), columnHeader);
    QCOMPARE(nameOf(rowHeaders.front()), rowHeader);
    QCOMPARE(table->tableInterface()->columnDescription(column), columnHeader);
    QCOMPARE(table->tableInterface()->rowDescription(row), rowHeader);
    // A header is a child of the table like any cell, and heads its own column or row.
    QVERIFY(table->indexOfChild(columnHeaders.front()) >= 48 * 11);
    QCOMPARE(columnHeaders.front()->parent(), table);
    QCOMPARE(columnHeaders.front()->tableCellInterface()->columnIndex(), column);
    QCOMPARE(rowHeaders.front()->tableCellInterface()->rowIndex(), row);
}

void AccessibleTableTest::cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("53 / 9") << 0 << 0 << "5.89"
                            << "9 engine teeth, 53 axle teeth";
    QTest::newRow("60 / 15") << 7 << 6 << "4.00"
                             << "15 engine teeth, 60 axle teeth";
    QTest::newRow("53 / 19, the smallest") << 0 << 10 << "2.79"
                                           << "19 engine teeth, 53 axle teeth";
    QTest::newRow("100 / 9, the largest") << 47 << 0 << "11.10"
                                          << "9 engine teeth, 100 axle teeth";
}

void AccessibleTableTest::cells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QAccessibleInterface* table = tableOf(grid());
    QVERIFY(table);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), name);
    QCOMPARE(cell->text(QAccessible::Description), description);
    QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
    QCOMPARE(cell->tableCellInterface()->table(), table);
    QCOMPARE(cell->parent(), table);
    QCOMPARE(table->indexOfChild(cell), row * 11 + column);
    // The same interface every time, so that a reader can hold on to it.
    QCOMPARE(table->tableInterface()->cellAt(row, column), cell);
    QCOMPARE(QAccessible::accessibleInterface(QAccessible::uniqueId(cell)), cell);
}

void AccessibleTableTest::everyChildKnowsItsIndex()
{
    QAccessibleInterface* table = tableOf(grid());
    QVERIFY(table);
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* child = table->child(i);
        QVERIFY2(child != nullptr, qPrintable(QString::number(i)));
        QCOMPARE(table->indexOfChild(child), i);
        QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(QString::number(i)));
        QVERIFY2(!child->text(QAccessible::Name).startsWith(QLatin1Char(' ')),
                 qPrintable(QString::number(i)));
    }
    QCOMPARE(table->child(table->childCount()), nullptr);
}

void AccessibleTableTest::cellsLieOnTheGrid()
{
    ui::StringGrid* sgGear = grid();
    locate();
    QAccessibleInterface* table = tableOf(sgGear);
    QVERIFY(table);

    // The current cell, shown: where the grid draws it, and found there.
    QAccessibleInterface* cell = table->tableInterface()->cellAt(7, 6);
    const QRect drawn = sgGear->cellRect(7, 8);
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(cell->rect(), QRect(sgGear->viewport()->mapToGlobal(drawn.topLeft()), drawn.size()));
    QVERIFY(!cell->state().invisible);
    QCOMPARE(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);

    // The last cell lies beyond the shown part of the grid.
    QAccessibleInterface* last = table->tableInterface()->cellAt(47, 10);
    QVERIFY(sgGear->cellRect(11, 48).isEmpty());
    QVERIFY(last->rect().isEmpty());
    QVERIFY(last->state().invisible);
}

void AccessibleTableTest::locatingMovesTheSelection()
{
    QAccessibleInterface* table = tableOf(grid());
    QVERIFY(table);
    QCOMPARE(selectedCell(table), QStringLiteral("0, 0: 5.89"));
    QAccessibleInterface* first = table->tableInterface()->cellAt(0, 0);
    QVERIFY(first->state().selected);
    QVERIFY(first->state().focused);
    QCOMPARE(table->focusChild(), first);

    locate();
    QCOMPARE(selectedCell(table), QStringLiteral("7, 6: 4.00"));
    QAccessibleInterface* current = table->tableInterface()->cellAt(7, 6);
    QVERIFY(current->state().selected);
    QVERIFY(current->state().focused);
    QVERIFY(current->tableCellInterface()->isSelected());
    QCOMPARE(table->focusChild(), current);
    QVERIFY(!first->state().selected);
    QVERIFY(!first->state().focused);
    QVERIFY(!first->tableCellInterface()->isSelected());

    // Without the focus the cell is still the selected one, but no longer focused.
    grid()->clearFocus();
    QVERIFY(current->state().selected);
    QVERIFY(!current->state().focused);
    QCOMPARE(table->focusChild(), nullptr);
}

void AccessibleTableTest::chartButtonSelectsAndFocusesTheCell_data()
{
    QTest::addColumn<int>("engineClicks");
    QTest::addColumn<int>("axleClicks");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("4.000 from 15 and 60") << 0 << 0 << 7 << 6;
    // 4.000 again, now searched from the column of 16 teeth.
    QTest::newRow("4.000 from 16 and 64") << 1 << 4 << 11 << 7;
}

void AccessibleTableTest::chartButtonSelectsAndFocusesTheCell()
{
    QFETCH(int, engineClicks);
    QFETCH(int, axleClicks);
    QFETCH(int, row);
    QFETCH(int, column);

    page_.reset();
    ui::ProgramWindows windows = ui::CreateProgramWindows(std::nullopt, {});
    ui::TfGear& w = *windows.fGear;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (int i = 0; i < engineClicks; ++i)
        userinput::clickArrow(userinput::arrowsOf(find::seEG(w)), true);
    for (int i = 0; i < axleClicks; ++i)
        userinput::clickArrow(userinput::arrowsOf(find::seAG(w)), true);
    QCOMPARE(find::eNewRatio(w)->text(), QStringLiteral("4.000"));

    QTest::mouseClick(find::sbChart(w), Qt::LeftButton);
    QCOMPARE(w.page(), kChartPage);
    QAccessibleInterface* table = tableOf(find::sgGear(w));
    QVERIFY(table);
    QCOMPARE(selectedCell(table), QStringLiteral("%1, %2: 4.00").arg(row).arg(column));
    QAccessibleInterface* current = table->tableInterface()->cellAt(row, column);
    QVERIFY(current->state().selected);
    QVERIFY(current->state().focused);
    QCOMPARE(table->focusChild(), current);
}

void AccessibleTableTest::keysMoveTheSelectedCell_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("selected");
    QTest::newRow("Down") << int(Qt::Key_Down) << "8, 6: 4.07";
    QTest::newRow("Right") << int(Qt::Key_Right) << "7, 7: 3.75";
    QTest::newRow("End") << int(Qt::Key_End) << "7, 10: 3.16";
}

void AccessibleTableTest::keysMoveTheSelectedCell()
{
    QFETCH(int, key);
    QFETCH(QString, selected);

    locate();
    QAccessibleInterface* table = tableOf(grid());
    QVERIFY(table);
    QCOMPARE(selectedCell(table), QStringLiteral("7, 6: 4.00"));
    QTest::keyClick(grid(), Qt::Key(key));
    QCOMPARE(selectedCell(table), selected);
    QVERIFY(table->focusChild()->state().focused);
    QCOMPARE(table->focusChild(), table->tableInterface()->selectedCells().front());
}

void AccessibleTableTest::ctrlCCopiesTheCurrentCell_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("copied");
    QTest::newRow("the cell the Chart button's search selects") << int(Qt::Key_unknown) << "4.00";
    QTest::newRow("after End") << int(Qt::Key_End) << "3.16";
    QTest::newRow("after Ctrl+End") << int(Qt::Key_End) + int(Qt::ControlModifier) << "5.26";
}

void AccessibleTableTest::ctrlCCopiesTheCurrentCell()
{
    QFETCH(int, key);
    QFETCH(QString, copied);

    locate();
    if (key & Qt::ControlModifier)
        userinput::ctrlKey(grid(), key & ~Qt::KeyboardModifierMask);
    else if (key != Qt::Key_unknown)
        QTest::keyClick(grid(), Qt::Key(key));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    userinput::ctrlKey(grid(), Qt::Key_C);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

QTEST_MAIN(AccessibleTableTest)
#include "AccessibleTableTest.moc"
