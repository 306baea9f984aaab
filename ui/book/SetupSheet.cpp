/*
 * Puts the planner lines into the notes of a copy of the set-up and has the report paint that copy
 * on the caller's device, so the stored set-up stays as it is.
 */
#include "ui/book/SetupSheet.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "report/SetupSheet.h"

namespace ui {

book::Setup WithSheetLines(book::Setup setup, const SheetLines& plannerLines)
{
    if (plannerLines.isEmpty())
        return setup;
    QStringList lines;
    for (const auto& [label, text] : plannerLines)
        lines.append(label + QStringLiteral(": ") + text);
    // Once joined, the empty entry becomes the blank line; without notes, no blank line trails.
    if (!setup.notes.isEmpty())
        lines << QString() << setup.notes;
    setup.notes = lines.join(QLatin1Char('\n'));
    return setup;
}

bool PaintSetupSheet(QPagedPaintDevice& device, const book::Setup& setup,
                     const SheetLines& plannerLines)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    report::PaintSetupSheet(painter, QRectF(painter.viewport()),
                            WithSheetLines(setup, plannerLines));
    return painter.end();
}

}  // namespace ui
