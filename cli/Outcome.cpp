#include "cli/Outcome.h"

#include <exception>

namespace cli {

int TellFailure(std::ostream& err)
{
    try {
        throw;
    } catch (const BadArgument& bad) {
        err << bad.message << '\n';
        return kBadArgument;
    } catch (const Failure& failure) {
        err << failure.message << '\n';
        return kFailed;
    } catch (const std::exception& error) {
        // The arguments are checked against the window's own limits, within which no calculation
        // fails; should one fail all the same, or the book fail under a command, it is told rather
        // than half written.
        err << "pitwise: " << error.what() << '\n';
        return kFailed;
    }
}

int WriteResults(const std::string& results, std::ostream& out, std::ostream& err)
{
    out << results;
    out.flush();
    if (!out) {
        err << "pitwise: the results could not be written\n";
        return kFailed;
    }
    return 0;
}

}  // namespace cli
