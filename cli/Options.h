#pragma once
// Named options for the commands that take them: "--name VALUE" or "--name=VALUE" for an option
// with a value, "--name" alone for a flag. A word that does not start with "--" is positional
// (so "-5" reaches the command as a number to be told out of range), and after "--" every word
// is. An option not in the command's list, a value missing, or an option given twice throws
// OptionError with a one-line message naming the option:
//   Options({"rollout", "15", "--rpm", "5500"}, known)  ->  positional {"rollout", "15"},
//                                                           value("--rpm") == "5500"
//   Options({"rollout", "--rpm"}, known)   throws "--rpm needs a whole number of RPM"
//   Options({"rollout", "--speed", "1"}, known) throws "unknown option '--speed' for rollout
//                                                        (see pitwise --help)"
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OptionSpec {
    std::string_view name;     // with its dashes: "--rpm"
    std::string_view accepts;  // what its value may be, for the message; empty for a flag
};

class Options {
public:
    // command: the command's name, for the messages.
    Options(std::string_view command, std::span<const std::string_view> args,
            std::span<const OptionSpec> known);

    std::optional<std::string_view> value(std::string_view name) const;
    bool has(std::string_view name) const { return given_.count(std::string(name)) != 0; }
    const std::vector<std::string_view>& positional() const { return positional_; }

private:
    std::map<std::string, std::optional<std::string_view>> given_;
    std::vector<std::string_view> positional_;
};

// --decimal-mark's value: one ASCII character that cannot be taken for part of a number or for a
// gap between numbers, or OptionError.
//   ","  ->  ','        "e", "5", " ", ",," throw "--decimal-mark must be one ASCII character ..."
char ReadDecimalMark(std::string_view text);

}  // namespace cli
