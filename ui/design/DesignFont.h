#pragma once
// The design's typeface: Arial, bold, at a pixel size. On a system without Arial, fontconfig's
// aliases put the metric-compatible Liberation Sans in its place.
//   DesignFont("arial", 13)  -> arial, bold, 13 pixels
#include <QFont>
#include <QString>

namespace ui {

// name: as the design spells it ("arial" for the window, "Arial" for the toolbar and the About
// box); pixels: the height in Qt's logical pixels.
QFont DesignFont(const QString& name, int pixels, bool bold = true);

}  // namespace ui
