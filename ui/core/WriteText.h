#pragma once
// The program's writes of a field's text: unchanged text raises no change event, and an error
// raised by the change event comes back out of the call (RethrowHeldError). A label takes the size
// of its new text, and tells assistive technology of it as a line edit does of its own: its name
// and its text both changed; nothing is raised when the text is the same.
#include <QString>

class QLabel;
class QLineEdit;

namespace ui {

void WriteText(QLineEdit* field, const QString& text);
void WriteText(QLabel* label, const QString& text);

}  // namespace ui
