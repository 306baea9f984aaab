#include "ui/Gear.h"

namespace ui {

void TfGear::buildGearPage(QWidget*) {}
void TfGear::connectGearPage() {}
void TfGear::recalculateGear() {}
void TfGear::seEGChange() {}
void TfGear::eNTCChange() {}
void TfGear::sbTCUpClick(QObject*) {}
void TfGear::sbTCDownClick(QObject*) {}
void TfGear::seRPMKeyDown(int, Qt::KeyboardModifiers) {}
void TfGear::seRPMKeyUp(int, Qt::KeyboardModifiers) {}

}  // namespace ui
