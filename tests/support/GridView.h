#pragma once
// What the chart grid shows, for the tests of the chart page alone and in the window: the current
// cell and the first shown column and row, and the scroll arithmetic worked out by hand for a
// client of a given size (every cell and heading extent + 1 pixels with its line).
//   QCOMPARE(viewOf(grid), (View{7, 8, 4, 1}));
#include <QString>
#include <QtTest>

#include "ui/widgets/StringGrid.h"

namespace gridview {

struct View {
    int col = 1, row = 1, leftCol = 1, topRow = 1;

    friend bool operator==(const View&, const View&) = default;
};

// Beside the type rather than in QTest, so that QCOMPARE finds it by the argument's namespace: an
// overload added to QTest after <QtTest> is not seen from inside QTest::qCompare.
inline char* toString(const View& view)
{
    return QTest::toString(QStringLiteral("col %1, row %2, leftCol %3, topRow %4")
                               .arg(view.col)
                               .arg(view.row)
                               .arg(view.leftCol)
                               .arg(view.topRow));
}

inline View viewOf(const ui::StringGrid* grid)
{
    return {grid->col(), grid->row(), grid->leftCol(), grid->topRow()};
}

// The number of whole cells of extent + 1 that fit after a heading of the same size.
inline int cellsShown(int client, int extent) { return (client + 1 - (extent + 1)) / (extent + 1); }

// The first shown column (row) once target is scrolled into view from the start.
inline int firstFromStart(int target, int shown)
{
    return target <= shown ? 1 : target + 1 - shown;
}

}  // namespace gridview
