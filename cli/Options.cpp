/*
 * Sorts a command's words into positional ones and named options, checking each option against the
 * command's own list as it goes. The first problem throws, so an Options object that exists holds
 * only known options, none repeated. It keeps views, not copies, of the positional words and
 * values, so the argument strings must outlive it.
 */
#include "cli/Options.h"

#include <algorithm>

#include "cli/Quoted.h"

namespace cli {

Options::Options(std::string_view command, std::span<const std::string_view> args,
                 std::span<const OptionSpec> known)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || !arg.starts_with("--")) {
            positional_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        // Without "=", equals is npos and the substr keeps the whole word, so both forms of an
        // option are looked up the same way.
        const std::string_view name = arg.substr(0, equals);
        const auto option = std::ranges::find(known, name, &OptionSpec::name);
        if (option == known.end()) {
            throw OptionError("unknown option " + Quoted(name) + " for " + std::string(command)
                              + " (see pitwise --help)");
        }
        if (given_.count(std::string(name)) != 0)
            throw OptionError(std::string(name) + " is given twice");
        std::optional<std::string_view> value;
        if (option->accepts.empty()) {
            if (equals != std::string_view::npos)
                throw OptionError(std::string(name) + " takes no value");
        } else if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next word is taken as the value whatever it looks like: "--rpm --units" makes
            // "--units" the value of --rpm. Advancing i keeps it from being read again as a word
            // of its own.
            value = args[++i];
        } else {
            throw OptionError(std::string(name) + " needs " + std::string(option->accepts));
        }
        // A flag is stored with an empty value, so value() returns nullopt for it just as for an
        // option not given; has() tells the two apart.
        given_[std::string(name)] = value;
    }
}

std::optional<std::string_view> Options::value(std::string_view name) const
{
    const auto found = given_.find(std::string(name));
    return found == given_.end() ? std::nullopt : found->second;
}

char ReadDecimalMark(std::string_view text)
{
    // The lower bound shuts out blanks and control characters, and together the bounds shut out
    // bytes beyond ASCII whether char is signed or not.
    const bool usable =
        text.size() == 1 && text[0] > ' ' && text[0] < 0x7F
        && std::string_view("0123456789Ee+-").find(text[0]) == std::string_view::npos;
    if (!usable) {
        throw OptionError(
            "--decimal-mark must be one ASCII character other than a digit, \"E\", \"e\", \"+\", "
            "\"-\" or a blank, not "
            + Quoted(text));
    }
    return text[0];
}

}  // namespace cli
