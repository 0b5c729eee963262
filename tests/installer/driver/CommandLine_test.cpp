// The program's command line handed to the options: the first word chooses
// the grammar, and the options built from every source read it through the
// reader the program installs. Each case runs in a fresh process with an
// empty home (IN_PRIVATE_HOME), so no rc file or options.ini of the machine
// takes part.
#include "installer/driver/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/options/Options.h"
#include "tests/support/ArgumentVector.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/ScopedVariable.h"

namespace {

TEST(CommandLine, TheFirstWordChoosesTheGrammar) {
    IN_PRIVATE_HOME();
    ScopedVariable secret("WEB_SECRET", nullptr), xdg("XDG_CONFIG_HOME", nullptr),
        debug("VEXON_INSTALLER_DEBUG", nullptr);
    struct {
        std::vector<std::string> arguments;
        Options::mode_t mode;
        Options::action_t action;
        const char* command;
    } const cases[] = {
        {{"deckwright"}, Options::MODE_CONSOLE, Selections::ACTION_NONE, ""},
        {{"deckwright", "--web-interface", "--without-ssl"},
         Options::MODE_WEB,
         Selections::ACTION_NONE,
         ""},
        {{"deckwright", "install", "--dry-run"},
         Options::MODE_NONINTERACTIVE,
         Selections::ACTION_PACKAGES,
         "install"},
        {{"deckwright", "version"}, Options::MODE_VERSION, Selections::ACTION_NONE, "version"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        std::vector<char*> argv = argumentVector(arguments);
        const Options o(static_cast<int>(arguments.size()), argv.data(), &CommandLine::parse);
        EXPECT_EQ(c.mode, o.mode) << c.arguments.back();
        EXPECT_EQ(c.action, o.given.action) << c.arguments.back();
        EXPECT_EQ(c.command, o.command) << c.arguments.back();
    }
}

}  // namespace
