#include "ui/Gear.h"

namespace ui {

void TfGear::buildWeightPage(QWidget*) {}
void TfGear::connectWeightPage() {}
void TfGear::recalculateWeights() {}
void TfGear::seLRChange(SpinEdit*) {}
void TfGear::seLRExit(SpinEdit*) {}
void TfGear::seLFLKeyDown(SpinEdit*, int, Qt::KeyboardModifiers) {}
void TfGear::seLFLKeyUp(SpinEdit*, int, Qt::KeyboardModifiers) {}

}  // namespace ui
