#pragma once
// The program's own colours, applied in one place each.
class QWidget;

namespace ui {

// A field in the design's white: a white ground (as a text field and as a plain widget) with black
// text. The gear page's inputs and results, the tire fields and the spin edits' text all use it.
void MakeWhiteField(QWidget* field);

}  // namespace ui
