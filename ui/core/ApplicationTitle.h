#pragma once
// The application title: the caption of the error box and of the help viewer when its file has
// none. "Pitwise" once start-up has set it; empty before.
#include <QString>

namespace ui {

QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

}  // namespace ui
