#pragma once
// The error box: the message followed by ".", titled with the application title (at most 63
// characters), a stop icon and one OK button; modal until the user presses OK. Its objectName is
// "errorBox".
#include <QString>

namespace ui {

void ShowErrorBox(const QString& message);

}  // namespace ui
