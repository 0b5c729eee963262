// The demonstration that `make demo` runs (the README's first command), run
// as it is: the sample mirror installed in a throwaway root, each command
// shown as it runs, and the README's sample of its output showing the same
// commands.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/sandbox/ChildProcess.h"

namespace {

/// The commands a text shows ("$ " lines, less the prompt), the port of the
/// mirror on 127.0.0.1 left out: each run of the demo serves it on another.
std::vector<std::string> shownCommands(const std::string& text) {
    static const std::regex port("127\\.0\\.0\\.1:[0-9]+");
    std::vector<std::string> commands;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("$ ", 0) == 0)
            commands.push_back(std::regex_replace(line.substr(2), port, "127.0.0.1:PORT"));
    return commands;
}

/// The line of the program's log that records the command line it was
/// given: each word of `command` quoted, as the log quotes them.
std::string loggedCommandLine(const std::string& command) {
    std::istringstream words(command);
    std::string line = "Command line arguments: ";
    for (std::string word; words >> word;) line += "'" + word + "' ";
    return line + "\n";
}

std::string readmeSample() {
    std::ifstream in(README_FILE);
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    const std::size_t start = readme.find("```text\n== The sample mirror");
    return readme.substr(start, readme.find("\n```\n", start + 1) - start);
}

TEST(Demo, InstallsTheSampleProductInAThrowawayRoot) {
    sandbox::ChildProcess demo({DECKWRIGHT_DEMO, "--log"});
    const std::string out = demo.readAll();
    const int status = demo.wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    for (const char* shown :
         {"vexon        (Vexon)", "Installing packages", "The changes were applied successfully.",
          "  vx-base\t18.0.1-1", "  vx-web-apache\t18.0.1-1", "  vx-mail-postfix\t18.0.1-1",
          "  vx-bootstrap\t18.0.1-1"})
        EXPECT_NE(std::string::npos, out.find(shown)) << shown << "\n" << out;
    EXPECT_EQ(std::string::npos, out.find("vx-mail-webmail\t")) << "not in the preset\n" << out;
    EXPECT_EQ(std::string::npos, out.find("ended with exit status")) << out;

    // Each run of the program got the command line the demo shows, word for
    // word (its log, which the demo shows last, records what it was given).
    std::vector<std::string> shown;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("$ deckwright ", 0) == 0) shown.push_back(line.substr(2));
    ASSERT_EQ(3u, shown.size()) << out;
    for (const std::string& command : shown) {
        EXPECT_NE(std::string::npos, command.find(" --source http://127.0.0.1:")) << command;
        EXPECT_NE(std::string::npos, out.find(loggedCommandLine(command)))
            << "run otherwise than shown: " << command << "\n" << out;
    }

    // The README's sample shows the commands the demo shows (less the log).
    std::vector<std::string> demo_commands = shownCommands(out);
    ASSERT_FALSE(demo_commands.empty());
    EXPECT_EQ("cat /var/log/vexon/install/deckwright3.log", demo_commands.back());
    demo_commands.pop_back();
    EXPECT_EQ(demo_commands, shownCommands(readmeSample())) << readmeSample();
}

}  // namespace
