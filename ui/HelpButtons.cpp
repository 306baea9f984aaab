#include "ui/Gear.h"

namespace ui {

void TfGear::SpeedButton2Click() {}
void TfGear::spHelpClick() {}

}  // namespace ui
