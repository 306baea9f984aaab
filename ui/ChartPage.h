#pragma once
// The chart page (page 1 of the notebook): the gear chart in the grid sgGear, which fills the
// page. The chart is built once, with the page, and never changes; the grid's current cell is the
// page's only state, moved by the user or by locate(), which the Chart button runs each time it
// opens the page.
#include <QWidget>

namespace ui {

class StringGrid;

class ChartPage : public QWidget {
    Q_OBJECT

public:
    explicit ChartPage(QWidget* parent = nullptr);

    // Makes the cell whose ratio is nearest newRatioText, searched from the column of engineTeeth,
    // the grid's current cell and scrolls it into view: the row first, then the column. Throws
    // ConversionError when newRatioText is not a number, leaving the current cell where it was.
    void locate(const QString& newRatioText, int engineTeeth);

    QWidget* firstTabStop() const;

    // The cells keep their design size whatever the window's scale, and so does their text: the
    // window's 10-point font at the screen's resolution alone.
    void setCellFontPixelSize(int pixels);

private:
    StringGrid* sgGear = nullptr;
};

}  // namespace ui
