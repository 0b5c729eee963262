// The console dialogs on a real terminal (tmux): passwords typed without
// echo, Ctrl+D, the pager, and the pages in languages whose texts are not
// ASCII.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/base/DisplayWidth.h"
#include "common/base/Messages.h"
#include "common/text/TextEscape.h"
#include "tests/installer/console/TmuxSession.h"
#include "tests/support/MessageLanguages.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace {

class ConsoleTerminalTest : public ::testing::Test {
  protected:
    /// The probe running scenario in a window, in the language of lang.
    std::string probeCommand(const std::string& scenario, const std::string& lang = "en_US.UTF-8") {
        return "LANG=" + lang + " LC_ALL=" + lang + " " + shell_quote(CONSOLE_PROBE) + " " +
               scenario + " " + shell_quote(result());
    }
    std::string result() const { return dir_.file("result"); }
    std::string resultText() const { return readFile(result()); }

  private:
    TempDir dir_;
};

TEST_F(ConsoleTerminalTest, APasswordIsTypedWithoutEchoAndMismatchesAskAgain) {
    TmuxSession session(probeCommand("password"));
    session.waitFor("Administrator's password:");
    session.typeLine("first-Secret");
    session.waitFor("Retype password:");
    session.typeLine("other-Secret");
    session.waitFor("The specified passwords do not match");
    session.typeLine("Tr0ub4dor&3");
    session.typeLine("Tr0ub4dor&3");
    const std::string screen = session.waitFor("[exited 0]");
    EXPECT_EQ("password Tr0ub4dor&3\n", resultText());
    for (const char* typed : {"first-Secret", "other-Secret", "Tr0ub4dor"}) {
        EXPECT_EQ(std::string::npos, screen.find(typed)) << screen;
    }
}

// A refused answer on the settings page is followed by the reason, in the
// operator's language, before the question comes again.
TEST_F(ConsoleTerminalTest, ARefusedSettingSaysWhyInTheOperatorsLanguage) {
    TmuxSession session(probeCommand("settings", "de_DE.UTF-8"));
    session.waitFor("[F/b/q]:");
    session.typeLine("f");
    session.waitFor("Port:");
    session.typeLine("80");
    const std::string screen = session.waitFor("Der Wert muss mindestens 1024 betragen.\nPort:");
    session.typeLine("8080");
    session.waitFor("[F/r]:");
    session.typeLine("f");
    session.waitFor("[exited 0]");
    EXPECT_EQ("200 8080\n", resultText()) << screen;
}

TEST_F(ConsoleTerminalTest, CtrlDEndsTheSessionWithItsOwnText) {
    TmuxSession session(probeCommand("hello"));
    session.waitFor("[F/q]:");
    session.keys("C-d");
    const std::string screen = session.waitFor("[exited 1]");
    EXPECT_NE(std::string::npos, screen.find(Messages().get("err_user_lost"))) << screen;
}

TEST_F(ConsoleTerminalTest, ThePagerShowsThePackagesAndQReturnsToThePage) {
    TmuxSession session(probeCommand("packages"));
    session.waitFor("[F/b/q/s]:");
    session.typeLine("s");
    std::string screen =
        session.waitFor("Use arrow keys for navigation and 'q' to return to installer");
    EXPECT_NE(std::string::npos, screen.find("[I] vx-package-0-1.0")) << screen;
    session.keys("q");
    session.waitFor("[F/b/q/s]:");
    session.typeLine("f");
    session.waitFor("[exited 0]");
    EXPECT_EQ("200\n", resultText());
}

/// The catalogue's own text of a key in a language, without the program's
/// fallbacks.
std::string consoleText(const std::string& code, const std::string& key) {
    for (const MessageLanguage& language : messageLanguages()) {
        if (code != language.code) continue;
        MessageMap texts;
        language.console(texts);
        return texts.at(key);
    }
    return std::string();
}

TEST_F(ConsoleTerminalTest, TheWelcomePageInGermanJapaneseAndArabic) {
    struct Case {
        const char* lang;
        const char* code;
    } cases[] = {{"de_DE.UTF-8", "de_DE"}, {"ja_JP.UTF-8", "ja_JP"}, {"ar_EG.UTF-8", "ar"}};
    const int width = 100;
    for (const Case& c : cases) {
        TmuxSession session(probeCommand("hello", c.lang), width);
        const std::string legend = consoleText(c.code, "wizard_legend_f_forward");
        const std::string screen = session.waitFor("[F/q]:");
        ASSERT_NE("", legend);
        EXPECT_NE(std::string::npos, screen.find(legend)) << c.lang << "\n" << screen;
        const std::string prompt = consoleText(c.code, "wizard_prompt_action");
        EXPECT_NE(std::string::npos, screen.find(prompt + " [F/q]:")) << c.lang << "\n" << screen;
        // The rule under the title and every line fit the window: wide
        // characters take their two columns and nothing wraps or spills.
        EXPECT_NE(std::string::npos, screen.find("\n" + std::string(79, '=') + "\n")) << c.lang;
        std::istringstream lines(screen);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(displayWidth(line), width) << c.lang << ": " << line;
        }
        session.typeLine("q");
        session.waitFor("[exited 0]");
        EXPECT_EQ("202\n", resultText()) << c.lang;
    }
}

}  // namespace
