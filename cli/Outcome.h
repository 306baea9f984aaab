#pragma once
// How a command of the command line ends, the same for every command: its results written whole
// on out and exit status 0, or one message on err and a status that says what went wrong.
//   BadArgument{"pitwise: EG must be ..."}   ->  that line on err, status 2
//   Failure{"pitwise: ... holds no set-up 7"} ->  that line on err, status 1
//   any other std::exception "disk I/O error" ->  "pitwise: disk I/O error" on err, status 1
//   out not writable                          ->  "pitwise: the results could not be written", 1
#include <ostream>
#include <string>

namespace cli {

constexpr int kBadArgument = 2;
constexpr int kFailed = 1;

// A bad argument; message is the whole line, "pitwise: " included. Nothing has been changed.
struct BadArgument {
    std::string message;
};

// Good arguments that cannot be carried out; message is the whole line, "pitwise: " included.
struct Failure {
    std::string message;
};

// Call only inside a catch block: tells the exception being handled on err and returns the exit
// status for it. An exception of any other type is thrown on.
int TellFailure(std::ostream& err);

// Writes results on out and returns 0, or 1 after saying on err that they could not be written.
int WriteResults(const std::string& results, std::ostream& out, std::ostream& err);

}  // namespace cli
