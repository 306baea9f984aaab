/*
 * Fills a page with one grid holding the gear chart, built in the constructor; locate() later
 * searches that same chart and moves the grid's current cell.
 */
#include "ui/ChartPage.h"

#include <QVBoxLayout>

#include "calc/Chart.h"
#include "calc/NumberText.h"
#include "ui/StringGrid.h"

namespace ui {

ChartPage::ChartPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("page1"));
    sgGear = new StringGrid(this);
    sgGear->setObjectName(QStringLiteral("sgGear"));
    sgGear->setAccessibleName(QStringLiteral("Gear Chart"));
    sgGear->setAccessibleDescription(
        QStringLiteral("Gear ratios: engine sprocket teeth across, axle sprocket teeth down"));
    sgGear->setChart(calc::BuildGearChart());

    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->addWidget(sgGear);
}

void ChartPage::locate(const QString& newRatioText, int engineTeeth)
{
    // The text is parsed before the grid is touched, so a conversion error leaves the current cell
    // alone.
    const calc::ChartCell nearest = calc::FindNearestRatio(
        sgGear->chart(), calc::ParseReal(newRatioText.toStdString()), engineTeeth);
    sgGear->setRowAndCol(nearest.row, nearest.column);
}

QWidget* ChartPage::firstTabStop() const { return sgGear; }

void ChartPage::setCellFontPixelSize(int pixels)
{
    // Changing a copy of the grid's own font keeps its family and weight; only the size differs.
    QFont font = sgGear->font();
    font.setPixelSize(pixels);
    sgGear->setFont(font);
}

}  // namespace ui
