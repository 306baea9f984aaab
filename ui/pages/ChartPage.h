#pragma once
// The chart page (page 1 of the notebook): the gear chart in the grid sgGear, which fills the
// page. The chart is built once, with the page, and never changes; the grid's current cell is its
// state, moved by the user or by locate(), which the Chart button runs each time it opens the page.
// Besides it the page keeps, while it lives, only what the user chose for the chart's export: the
// Include speeds check and the print dialog's settings.
//
// The chart also leaves the program from here. A right click on the grid (or its Menu key) opens a
// menu of Copy cell (Ctrl+C), Copy chart, Save as CSV (Ctrl+S), Save as PDF, Print (Ctrl+P),
// Print preview and the check Include speeds; the keys work while the grid has the focus. Copy
// cell copies the current cell as the grid's own Ctrl+C does; the rest take the whole chart as
// report::MakeChartReport makes it for the gear page's inputs at that moment: the cell the Chart
// button would select now is marked, wherever the current cell has moved since, and with Include
// speeds checked the speed tables are worked out at the gear page's RPM and tire. Copy chart puts
// report::TabSeparated on the clipboard; the saves ask for a file name and write report::Csv or
// the ChartSheet drawing, whole or not at all; Print asks the system's print dialog and Print
// preview shows the pages first. A file or printer that cannot be written is told in the error
// box, and nothing is reported done.
#include <QWidget>

#include <functional>
#include <memory>

#include "calc/NumberText.h"
#include "report/ChartExport.h"
#include "ui/pages/NotebookPage.h"

class QAction;
class QMenu;
class QPrinter;

namespace ui {

class StringGrid;

class ChartPage final : public NotebookPage {
    Q_OBJECT

public:
    // What the gear page holds now: its new ratio and engine teeth for the mark, its RPM and tire
    // for the speeds. Without it the chart leaves unmarked and Include speeds is unavailable.
    using GearInputs = std::function<report::ChartInputs()>;

    // decimalMark: the one the chart's ratios are written in and the Chart button's ratio is read
    // with.
    explicit ChartPage(GearInputs gearInputs = {}, char decimalMark = calc::kDefaultDecimalMark,
                       QWidget* parent = nullptr);
    ~ChartPage() override;

    // Makes the cell whose ratio is nearest newRatioText, searched from the column of engineTeeth,
    // the grid's current cell and scrolls it into view: the row first, then the column. Throws
    // ConversionError when newRatioText is not a number, leaving the current cell where it was.
    void locate(const QString& newRatioText, int engineTeeth);

    // An entry at the end of the grid's menu, below the chart's own.
    void addContextAction(QAction* action);

    QWidget* firstTabStop() const override;

    // The cells keep their design size whatever the window's scale, and so does their text: the
    // window's 10-point font at the screen's resolution alone.
    void setCellFontPixelSize(int pixels);
    // The cells at the window's unscaled size.
    void applyWindowFont(const WindowFontSizes& sizes) override;
    // The grid fills the page, and its cells are not scaled with the window.
    void relayout(const DesignScale&) override {}
    // The chart is built once, with the page.
    void recalculate() override {}

    // The chart as it would leave the program now. Throws ConversionError when the gear page's
    // new ratio text is not a number.
    report::ChartReport exportReport() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenu();
    void sgGearMenu(QPoint globalPosition);

    // The menu's handlers.
    void copyCell();
    void copyChart();
    void saveAsCsv();
    void saveAsPdf();
    void print();
    void printPreview();

    // The file name the user picks in the save dialog, empty when they cancel.
    QString askFileName(const QString& title, const QString& filter, const QString& suffix);
    // The printer the print dialogs share while the page lives, so that the user's choices last.
    QPrinter& printer();

    GearInputs gearInputs_;
    StringGrid* sgGear = nullptr;
    QMenu* menu_ = nullptr;
    QAction* copyCellAction_ = nullptr;
    QAction* copyChartAction_ = nullptr;
    QAction* saveCsvAction_ = nullptr;
    QAction* savePdfAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* previewAction_ = nullptr;
    QAction* includeSpeedsAction_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace ui
