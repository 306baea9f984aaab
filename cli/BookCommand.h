#pragma once
// pitwise book: the set-up book from a script or a team's tooling, with no window and no display.
//
//   pitwise book add --engine 11 --axle 82 --rpm 14350 --tire 33.0625 --track "Glen Hollow"
//       -> "7" (the new set-up's id), after checking every input against the window's limits
//   pitwise book list [--search TEXT]     every set-up, newest first, with its ratio and weights
//   pitwise book show ID                  one set-up's fields and results
//   pitwise book diff ID ID               each field and result that differs
//   pitwise book delete ID
//   pitwise book export [ID...]           JSON (or --format csv) of the book or of those set-ups
//   pitwise book import FILE              JSON or CSV, every entry checked before any is stored;
//                                         a set-up the book already holds is not added again
// Options: --book PATH|URL (default: the user's own book, see book::Book::defaultLocation),
// --format text|csv|json (text by default; export: json by default).
//
// Exit status 0 after the results; 2 after a one-line message for a bad argument, with nothing
// changed; 1 after a message when the book cannot be used (locked, read-only, not a book, ...).
#include <ostream>
#include <span>
#include <string_view>

namespace cli {

// args: the arguments after "book".
int RunBook(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// What pitwise book --help writes.
std::string_view BookHelpText();

}  // namespace cli
