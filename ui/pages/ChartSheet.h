#pragma once
// The gear chart on paper: one drawing for the PDF file and the printed page (and its preview), so
// that what the printer gives is what the file holds.
//
// Every page opens with the report's title in the program's Arial bold, "page N of M" at the right
// of the same line, and one line "label: text" for each input it was made for ("New Ratio:
// 4.000", "Marked cell: 15 engine teeth, 60 axle teeth: 4.00", "RPMs: 5500", "Tire Cir.: 33"), so
// that a page pinned up alone still says what it shows. Each table begins a page of its own, under
// its name, as 12 columns by 49 rows of the report's own cell texts, right-aligned in ruled cells,
// the headings (column 0 and row 0) bold on grey. The marked cell stands out in every table: on a
// highlighter yellow, bold and framed in black, so that it shows on a black-and-white printer too.
//
// A table is as large as the page allows: the cells take the whole width of the printable area
// and the rows the whole height under the head, the text as large as both allow from 10 to 16
// points (10.9 on upright A4, 10.1 on Letter). A page too low for 49 rows of 10 points (a
// landscape page) goes on over the next, its heading row repeated at the top; a page too narrow
// for 10 points across makes the text smaller. The print passes speeds with one decimal
// (report::ChartSpeeds::decimals).
#include "report/ChartExport.h"

class QPagedPaintDevice;

namespace ui {

// Draws the report on device, starting a new page for each page after the first. False when the
// device cannot be painted on (a file or printer that cannot be opened) or failed to finish.
[[nodiscard]] bool PaintChart(QPagedPaintDevice& device, const report::ChartReport& report);

}  // namespace ui
