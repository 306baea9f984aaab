#pragma once
// A set-up's printed sheet as the book window prints it: the report's one-page sheet
// (report::PaintSetupSheet: the set-up, its results, notes and a blank lap-time table), with the
// planner tabs' lines put at the head of the notes, since they are worked out by the tabs and are
// not part of the stored set-up. Drawn onto a printer or a PDF writer alike.
#include <QList>
#include <QPair>
#include <QString>

#include "book/Setup.h"

class QPagedPaintDevice;

namespace ui {

using SheetLines = QList<QPair<QString, QString>>;

// The set-up as the sheet prints it: "Ballast: 4.5 lb" lines, then a blank line and the notes.
book::Setup WithSheetLines(book::Setup setup, const SheetLines& plannerLines);

// False when the device could not be painted on (a printer that failed, a file not writable).
bool PaintSetupSheet(QPagedPaintDevice& device, const book::Setup& setup,
                     const SheetLines& plannerLines);

}  // namespace ui
