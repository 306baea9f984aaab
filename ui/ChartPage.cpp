#include <QLineEdit>
#include <QVBoxLayout>

#include "calc/Chart.h"
#include "calc/NumberText.h"
#include "ui/Gear.h"
#include "ui/SpinEdit.h"
#include "ui/StringGrid.h"

namespace ui {

void TfGear::buildChartPage(QWidget* page)
{
    sgGear = new StringGrid(page);
    sgGear->setObjectName(QStringLiteral("sgGear"));
    sgGear->setAccessibleName(QStringLiteral("Gear Chart"));
    sgGear->setAccessibleDescription(
        QStringLiteral("Gear ratios: engine sprocket teeth across, axle sprocket teeth down"));
    calc::BuildGearChart(sgGear->cells());

    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->addWidget(sgGear);
}

void TfGear::sbChartClick()
{
    showPage(1);
    const calc::ChartCell nearest = calc::FindNearestRatio(
        sgGear->cells(), calc::ParseReal(eNewRatio->text().toStdString()), seEG->value());
    sgGear->setRow(nearest.row);
    sgGear->setCol(nearest.column);
}

}  // namespace ui
