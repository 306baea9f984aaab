#pragma once
// The racer's questions on the command line, each a command with named options, written as text
// (the default), as one JSON object (--format json) or, for solve, as CSV (--format csv):
//   pitwise rollout 15 60 33 --rpm 5500     ->  "Ratio: 4.000", "Rollout in inches: 8.250", ...
//   pitwise solve --engine 15 --axle 60 --tire 33 --logged-rpm 6000 --target-rpm 6300
//   pitwise balance 55 65 85 95 --minimum 320 --front 42 --left 49
//   pitwise chain 10 80 --centre 300mm --pitch 219
//   pitwise tire --engine 15 --axle 60 --rpm 6000 --speed 45mph --tire 31
// JSON numbers are written at full double precision with "." whatever the decimal mark; text
// numbers carry the decimal mark. The arithmetic is calc::plan's; this only reads and writes.
#include <span>
#include <string>
#include <string_view>

namespace cli {

// The command a command line names, when it is one of these: the first word, after any leading
// "--decimal-mark C". Nothing for the window's own commands.
bool NamesPlanCommand(std::span<const std::string_view> args);

// The results of a command line for which NamesPlanCommand holds. regionalDecimalMark as for Run.
// Throws OptionError with a one-line message (no "pitwise: " prefix) for a bad argument.
std::string RunPlanCommand(std::span<const std::string_view> args, char regionalDecimalMark);

}  // namespace cli
