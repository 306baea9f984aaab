#include "ui/Gear.h"

namespace ui {

void TfGear::buildChartPage(QWidget*) {}
void TfGear::sbChartClick() { showPage(1); }

}  // namespace ui
