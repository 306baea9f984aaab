#include <QLocale>

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "ui/window/Startup.h"

int main(int argc, char* argv[])
{
    // The command line needs no display, so it runs before anything of the window exists.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (const auto status =
            cli::Run(args, ui::RegionalDecimalMark(QLocale::system()), std::cout, std::cerr))
        return *status;
    return ui::RunPitwise(argc, argv);
}
