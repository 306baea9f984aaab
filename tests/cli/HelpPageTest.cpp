// The help file's command line page shows the usage that pitwise --help writes, line for line, so
// that neither can change without the other.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/CommandLine.h"

namespace {

std::set<std::string> LinesOf(std::string_view text)
{
    std::set<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);)
        lines.insert(line);
    return lines;
}

std::string HelpFile()
{
    std::ifstream file(PITWISE_HELP_FILE, std::ios::binary);
    EXPECT_TRUE(file.is_open()) << PITWISE_HELP_FILE;
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// Text the help file could hold only as an entity would not be found as written.
TEST(HelpPageTest, TheUsageNeedsNoHtmlEntities)
{
    EXPECT_EQ(cli::HelpText().find_first_of("<>&"), std::string_view::npos);
}

TEST(HelpPageTest, TheHelpFileHoldsEveryLineOfTheUsage)
{
    const std::set<std::string> page = LinesOf(HelpFile());
    std::istringstream usage{std::string(cli::HelpText())};
    int lines = 0;
    for (std::string line; std::getline(usage, line);) {
        if (line.empty())
            continue;
        ++lines;
        EXPECT_TRUE(page.count(line)) << "not in the help file: \"" << line << '"';
    }
    EXPECT_GT(lines, 0);
}

// The usage stands in the page as one preformatted block, in the order --help writes it; the
// viewer wraps its long lines rather than have the reader scroll sideways.
TEST(HelpPageTest, TheHelpFileShowsTheUsageAsOneBlock)
{
    const std::string page = HelpFile();
    const std::string block =
        "<pre style=\"white-space: pre-wrap\">\n" + std::string(cli::HelpText()) + "</pre>";
    EXPECT_NE(page.find(block), std::string::npos);
    EXPECT_NE(page.find("<a href=\"#commandline\">"), std::string::npos);
    EXPECT_NE(page.find("<a name=\"commandline\"></a>"), std::string::npos);
}

}  // namespace
