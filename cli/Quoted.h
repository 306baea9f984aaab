#pragma once
// A bad argument as the command line's messages show it: in quotes, safe to write to a terminal
// and on one line, whatever was given. Characters that would act on the terminal are escaped
// ("\e", "\n", "\x9B"), and a long argument is cut in the middle so that the message stays short.
//   "20"                 ->  '20'
//   "\x1B]0;t\a"         ->  '\e]0;t\a'
//   "1\n2"               ->  '1\n2'
//   200 times "9"        ->  29 times "9", "...", 28 times "9", in quotes
#include <string>
#include <string_view>

namespace cli {

std::string Quoted(std::string_view text);

}  // namespace cli
