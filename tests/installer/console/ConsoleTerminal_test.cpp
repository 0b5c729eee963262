// The console dialogs on a real terminal (tmux): passwords typed without
// echo, Ctrl+D, the pager, the pages in languages whose texts are not
// ASCII, and texts and pages on a screen of 80 x 24.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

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
        // A home of its own: the pager keeps its history there.
        return "HOME=" + shell_quote(dir_.path()) + " LANG=" + lang + " LC_ALL=" + lang + " " +
               shell_quote(CONSOLE_PROBE) + " " + scenario + " " + shell_quote(result());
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

// The pager's hint is the operator's language, every character as the
// catalogue holds it.
TEST_F(ConsoleTerminalTest, ThePagerShowsThePackagesAndQReturnsToThePage) {
    struct Case {
        const char* lang;
        const char* code;
    } cases[] = {{"en_US.UTF-8", "en_US"}, {"es_ES.UTF-8", "es_ES"}, {"de_DE.UTF-8", "de_DE"}};
    for (const Case& c : cases) {
        TmuxSession session(probeCommand("packages", c.lang));
        session.waitFor("[F/b/q/s]:");
        session.typeLine("s");
        std::string screen = session.waitFor(consoleText(c.code, "pager_prompt"));
        EXPECT_NE(std::string::npos, screen.find("[I] vx-package-0-1.0")) << c.lang << screen;
        session.keys("q");
        session.waitFor("[F/b/q/s]:");
        session.typeLine("f");
        session.waitFor("[exited 0]");
        EXPECT_EQ("200\n", resultText()) << c.lang;
    }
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

/// The runs of characters between blanks that hold no byte beyond ASCII:
/// the words of a Latin text, and the Latin words within a Japanese one.
std::vector<std::string> latinWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (c != ' ' && c != '\n' && static_cast<unsigned char>(c) < 0x80) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

/// Whether word stands in row with a blank, a non-ASCII character or the
/// row's end on either side.
bool standsWhole(const std::string& row, const std::string& word) {
    const auto bounds = [&row](std::size_t at) {
        return at >= row.size() || row[at] == ' ' || static_cast<unsigned char>(row[at]) >= 0x80;
    };
    for (std::size_t at = row.find(word); at != std::string::npos; at = row.find(word, at + 1))
        if ((at == 0 || bounds(at - 1)) && bounds(at + word.size())) return true;
    return false;
}

std::string withoutBlanks(const std::string& text) {
    std::string kept;
    for (char c : text)
        if (c != ' ' && c != '\n') kept += c;
    return kept;
}

TEST_F(ConsoleTerminalTest, LongTextsBreakBetweenWordsAtTheScreensWidth) {
    struct Case {
        const char* lang;
        const char* code;
    } cases[] = {{"en_US.UTF-8", "en_US"}, {"ja_JP.UTF-8", "ja_JP"}};
    const std::string key = "os_win2008r2_not_supported_product_installed";
    for (const Case& c : cases) {
        TmuxSession session(probeCommand("message:" + key, c.lang), 80, 24);
        const std::string text = consoleText(c.code, key);
        ASSERT_GT(displayWidth(text), 160) << c.lang;
        const std::string screen = session.waitFor(consoleText(c.code, "message_press_enter"));
        std::istringstream lines(screen);
        std::vector<std::string> rows;
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(displayWidth(line), 80) << c.lang << ": " << line;
            rows.push_back(line);
        }
        // No word is cut in two: each stands whole on one row.
        for (const std::string& word : latinWords(text)) {
            bool whole = false;
            for (const std::string& row : rows) whole = whole || standsWhole(row, word);
            EXPECT_TRUE(whole) << c.lang << ": \"" << word << "\" is cut:\n" << screen;
        }
        // Nothing is lost at the breaks.
        EXPECT_NE(std::string::npos, withoutBlanks(screen).find(withoutBlanks(text)))
            << c.lang << "\n"
            << screen;
        session.typeLine("");
        session.waitFor("[exited 0]");
    }
}

TEST_F(ConsoleTerminalTest, APageTallerThanTheScreenIsPagedFromItsTop) {
    TmuxSession session(probeCommand("tall"), 80, 24);
    std::string screen = session.waitFor(
        "Use arrow keys for navigation and 'q' to return to installer", std::chrono::seconds(20));
    EXPECT_NE(std::string::npos, screen.find("Top of the tall page\n" + std::string(79, '=')))
        << screen;
    EXPECT_NE(std::string::npos, screen.find(" 1. line")) << screen;
    session.keys("q");
    // Back from the pager, the page ends with its question.
    screen = session.waitFor("[F/q/v/1-50]:");
    EXPECT_NE(std::string::npos, screen.find("50. line")) << screen;
    session.typeLine("q");
    session.waitFor("[exited 0]");
    EXPECT_EQ("202\n", resultText());
}

/// Whether the screen shows less: the top of the tall page, which the page
/// shown without the pager has scrolled away.
bool inThePager(const std::string& screen) { return screen.find(" 1. line") != std::string::npos; }

/// A language on a screen of a size.
struct LanguageOnScreen {
    const char* lang;
    const char* code;
    int width;
    int height;
    std::string where() const {
        return std::string(lang) + " " + std::to_string(width) + "x" + std::to_string(height);
    }
};

/// Types the number of a line of the tall page: the page is drawn again,
/// the line marked, without the pager.
void toggleWithoutThePager(TmuxSession& session, const std::string& number,
                           const std::string& where) {
    session.typeLine(number);
    const std::string screen = session.waitForEither(number + ". line [*]", " 1. line");
    EXPECT_FALSE(inThePager(screen)) << where << ", after " << number << ":\n" << screen;
    if (inThePager(screen)) session.keys("q");
    session.waitFor(number + ". line [*]");
}

// A tall page is paged when it is first shown; a toggle draws it again
// without the pager, so the operator's next number goes to the page.
TEST_F(ConsoleTerminalTest, ARedrawAfterAToggleIsNotPagedAgain) {
    const LanguageOnScreen cases[] = {{"en_US.UTF-8", "en_US", 80, 24},
                                      {"en_US.UTF-8", "en_US", 60, 20}};
    for (const LanguageOnScreen& c : cases) {
        TmuxSession session(probeCommand("tall", c.lang), c.width, c.height);
        session.waitFor(" 1. line");
        session.keys("q");
        session.waitFor("[F/q/v/1-50]:");
        for (const char* toggled : {"45", "48"}) toggleWithoutThePager(session, toggled, c.where());
        const std::string screen = session.waitFor("48. line [*]");
        EXPECT_NE(std::string::npos, screen.find("45. line [*]")) << screen;
        session.typeLine("q");
        session.waitFor("[exited 0]");
        EXPECT_EQ("202\n", resultText());
    }
}

// A tall page offers its legend's key for the pager, in the operator's
// language: the page is read from its top again on request, also after a
// toggle drew it without the pager, and the next number goes to the page.
TEST_F(ConsoleTerminalTest, ATallPageIsPagedAgainWhenAsked) {
    const LanguageOnScreen cases[] = {{"en_US.UTF-8", "en_US", 80, 24},
                                      {"de_DE.UTF-8", "de_DE", 80, 24},
                                      {"ja_JP.UTF-8", "ja_JP", 60, 20}};
    for (const LanguageOnScreen& c : cases) {
        TmuxSession session(probeCommand("tall", c.lang), c.width, c.height);
        session.waitFor(" 1. line");
        session.keys("q");
        std::string screen = session.waitFor("[F/q/v/1-50]:");
        const std::string legend = consoleText(c.code, "wizard_legend_v_view_page");
        EXPECT_NE(std::string::npos, screen.find(legend)) << c.where() << ":\n" << screen;
        toggleWithoutThePager(session, "45", c.where());
        session.typeLine("v");
        screen = session.waitFor(" 1. line");
        const std::string hint = consoleText(c.code, "pager_prompt");
        EXPECT_NE(std::string::npos, withoutBlanks(screen).find(withoutBlanks(hint)))
            << c.where() << ":\n" << screen;
        session.keys("q");
        screen = session.waitFor("[F/q/v/1-50]:");
        EXPECT_NE(std::string::npos, screen.find("45. line [*]")) << c.where() << ":\n" << screen;
        toggleWithoutThePager(session, "48", c.where());
        session.typeLine("q");
        session.waitFor("[exited 0]");
        EXPECT_EQ("202\n", resultText()) << c.where();
    }
}

// The pager's hint heads the paged text in the operator's language, broken
// at the screen's width and whole; less's own prompt line holds it only
// where less can show it whole.
TEST_F(ConsoleTerminalTest, ThePagersHintIsTheOperatorsLanguageAndWhole) {
    const LanguageOnScreen cases[] = {{"de_DE.UTF-8", "de_DE", 80, 24},
                                      {"ja_JP.UTF-8", "ja_JP", 80, 24},
                                      {"en_US.UTF-8", "en_US", 60, 20},
                                      {"de_DE.UTF-8", "de_DE", 60, 20},
                                      {"ja_JP.UTF-8", "ja_JP", 60, 20}};
    for (const LanguageOnScreen& c : cases) {
        const std::string where = c.where();
        TmuxSession session(probeCommand("tall", c.lang), c.width, c.height);
        const std::string screen = session.waitFor(" 1. line");
        const std::string hint = consoleText(c.code, "pager_prompt");
        EXPECT_NE(std::string::npos, withoutBlanks(screen).find(withoutBlanks(hint)))
            << where << ":\n" << screen;
        std::istringstream lines(screen);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(displayWidth(line), c.width) << where << ": " << line;
        // The rule under the title fits the screen: it does not wrap.
        const std::string rule(std::min(79, c.width), '=');
        EXPECT_NE(std::string::npos, screen.find("Top of the tall page\n" + rule + "\n\n"))
            << where << ":\n" << screen;
        session.keys("q");
        session.waitFor("[F/q/v/1-50]:");
        session.typeLine("q");
        session.waitFor("[exited 0]");
    }
}

}  // namespace
