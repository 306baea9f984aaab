#pragma once
// The program's own colours, applied in one place each. The windows keep the design's colours
// whatever the desktop's theme, so that every text keeps its contrast under a dark scheme too:
// white pages and fields, black text, and the classic grey button face with its white highlight
// and dark grey shadow. The error box and the help viewer, windows of their own, follow the
// desktop.
#include <QColor>
#include <QPalette>

class QWidget;

namespace ui {

// The classic face of buttons, headings and the About box.
inline const QColor kButtonFace{192, 192, 192};
inline const QColor kButtonShadow{128, 128, 128};
inline const QColor kButtonHighlight{255, 255, 255};

// The design's palette for a window of the program: window is its background (white for the main
// window, the button face for the About box), in every colour group.
QPalette DesignPalette(const QColor& window);

// A field in the design's white: a white ground (as a text field and as a plain widget) with black
// text. The gear page's inputs and results, the tire fields and the spin edits' text all use it.
void MakeWhiteField(QWidget* field);

}  // namespace ui
