#pragma once
// A failed save as an error box shows it: what could not be saved, where, and why, with the path
// (and a folder the reason names) shortened in the middle where it would not fit half the screen's
// width, so that the folder it starts in and the file's name both stay in view.
//   SaveFailureText("Cannot save the chart as", {"/tmp/a.csv", "is a device, not a file"})
//     -> "Cannot save the chart as '/tmp/a.csv': is a device, not a file"
#include <QString>

#include "files/SaveFile.h"

namespace ui {

QString ShownPath(const QString& path);

QString SaveFailureText(const QString& what, const files::SaveFailure& failure);

}  // namespace ui
