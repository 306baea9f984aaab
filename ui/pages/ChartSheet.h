#pragma once
// The gear chart on paper: one drawing for the PDF file and the printed page (and its preview), so
// that what the printer gives is what the file holds.
//
// From the top of the first page: the report's title in the program's Arial bold, one line
// "label: text" for each input it was made for ("New Ratio: 4.000", "Marked cell: 15 engine
// teeth, 60 axle teeth: 4.00"), then each table under its name as 12 columns by 49 rows of the
// report's own cell texts, right-aligned in ruled cells, the headings (column 0 and row 0) bold on
// grey. The marked cell stands out in every table: on a highlighter yellow, bold and framed in
// black, so that it shows on a black-and-white printer too.
//
// The cells take the whole width of the page's printable area, their text as large as 8 points
// allows and smaller on a page too narrow for the widest text. Rows are as tall as lets the title,
// the inputs and the ratio table share the first page, within what reads well. A later table that
// does not fit below the one before starts a new page; one taller than a whole page (a landscape
// page) goes on over the next with its heading row repeated at the top.
#include "report/ChartExport.h"

class QPagedPaintDevice;

namespace ui {

// Draws the report on device, starting a new page for each page after the first. False when the
// device cannot be painted on (a file or printer that cannot be opened) or failed to finish.
[[nodiscard]] bool PaintChart(QPagedPaintDevice& device, const report::ChartReport& report);

}  // namespace ui
