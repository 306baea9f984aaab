#pragma once
// A set-up's printed sheet, one page: a heading with the track, session and date, every field
// and every result with its label, the planner tabs' lines, the notes, and a blank lap-time table
// for the session. Drawn onto a printer or a PDF writer alike.
#include <QList>
#include <QPair>
#include <QString>

#include "book/Setup.h"

class QPagedPaintDevice;

namespace ui {

using SheetLines = QList<QPair<QString, QString>>;

// False when the device could not be painted on (a printer that failed, a file not writable).
bool PaintSetupSheet(QPagedPaintDevice& device, const book::Setup& setup,
                     const SheetLines& plannerLines);

}  // namespace ui
