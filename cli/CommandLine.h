#pragma once
// The program's command line, for scripts: the gear and weight results and the gear chart as
// texts, with no window and no display. Standard C++ only.
//
//   pitwise gear 15 60 5500 33 34   ->  "Ratio: 4.000", "Speed in mph: 42.969", "Tire Cir.: 33  ",
//                                       "Tire Cir. in inches: 33.000", "New Tire Cir.: 34  ",
//                                       "New Tire Cir. in inches: 34.000", "New Ratio: 4.121"
//   pitwise weight 60 60 90 90      ->  "Total Weight: 300", "Front %: 40", "Rear %: 60",
//                                       "Cross %: 50", "Left %: 50"
//   pitwise chart --speed 5500 33 --format csv   ->  the chart and its speeds (report::Csv)
//   pitwise gear 20 60 5500 33      ->  exit status 2 and, on err only,
//                                       "pitwise: EG must be a whole number from 9 to 19, not '20'"
//
// Each result is a line "label: text" with the text exactly as the window shows it, trailing
// blanks of a whole-inch tire text included. Every result is worked out before the first is
// written, so a bad argument writes nothing on out.
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace cli {

// args: the arguments after the program name. regionalDecimalMark: the mark the window would use
// (ui::RegionalDecimalMark); --decimal-mark overrides it. The mark is handed to every text the run
// makes and reads, and to nothing else.
// Returns nullopt when the arguments are for the window: none at all, or a Qt option of the window
// first ("-platform offscreen", "-style=fusion", "-reverse"). Otherwise the exit status: 0 after
// the results, --help or --version; 2 after a one-line message on err for a bad argument; 1 after
// a message when the results could not be written to out (or, which the argument checks rule out,
// not worked out).
std::optional<int> Run(std::span<const std::string_view> args, char regionalDecimalMark,
                       std::ostream& out, std::ostream& err);

// What --help writes; the help file's command line page shows the same lines.
std::string_view HelpText();

}  // namespace cli
