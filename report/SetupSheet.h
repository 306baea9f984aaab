#pragma once
// A set-up sheet to print or keep as PDF: one page with the set-up's inputs and conditions, the
// results calc works out from them (ratio, speed, new ratio, weight shares), the notes, and a blank
// lap-time table to fill in at the track. Drawn with QPainter on any paint device, so the window's
// print dialog and the PDF file draw the same page; no widgets.
//
//   SaveSetupSheetPdf(setup, "/tmp/heat2.pdf")  -> one A4 page reading, among others,
//       "Pitwise set-up sheet", "Glen Hollow · Heat 2 · 2026-06-14 10:30 UTC", "Ratio 7.455",
//       "Lap times", and the rows "1" to "15" of the lap-time table
#include <QPainter>
#include <QRectF>
#include <QString>

#include "book/Setup.h"

namespace report {

// The number of empty rows in the lap-time table.
inline constexpr int kLapRows = 15;

// Draws the sheet into page (in the painter's units), scaled to fit it.
void PaintSetupSheet(QPainter& painter, const QRectF& page, const book::Setup& setup);

// Writes the sheet as a one-page PDF at path. Returns an empty text, or what went wrong, naming
// the file. Needs a QGuiApplication (the offscreen platform will do) for its fonts.
QString SaveSetupSheetPdf(const book::Setup& setup, const QString& path);

}  // namespace report
