/*
 * Runs the text-mode dialogs on scripted consoles and checks what they return and what they show.
 * The typed input is fixed when a console is built. A dialog then comes from the console's maker
 * or is built on its io, run() consumes the input, and the result and the recorded screen are
 * compared. The first tests need no console and call the helpers of TextDialog directly. Most
 * wording is fetched from the message catalogue by key, so a reworded text does not break those
 * checks. Whole pages are compared with stored screens, where a changed wording does show.
 */
#include "installer/console/TextDialog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/base/Messages.h"
#include "common/system/ProxySettings.h"
#include "installer/console/TerminalText.h"
#include "installer/console/TextDlgAdvSettings.h"
#include "installer/console/TextDlgHello.h"
#include "installer/console/TextDlgPrompt.h"
#include "installer/console/TextDlgYesNo.h"
#include "installer/options/Options.h"
#include "tests/installer/console/ConsoleScript.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

namespace {

TEST(TextDialogTest, AnswersAreOneLetterOrAWholeNumberInRange) {
    struct Case {
        const char* typed;
        // 0 is a rejected answer, 1 a letter and 2 a number. The table holds the plain numbers of
        // Answer's kinds, so renumbering those breaks every row.
        int kind;
        // The letter in upper case, the number itself, or -1 for a rejected answer. Leading zeros
        // are allowed ("007" gives 7) but signs and blanks are not. 2147483647, the largest 32-bit
        // int, still passes, and 2147483648 is rejected instead of wrapping round.
        int value;
    } cases[] = {
        {"q", 1, 'Q'},
        {"Q", 1, 'Q'},
        {" q", 0, -1},
        {"12x", 0, -1},
        {"-1", 0, -1},
        {"0", 2, 0},
        {"007", 2, 7},
        {"99999999999", 0, -1},
        {"2147483647", 2, 2147483647},
        {"2147483648", 0, -1},
        {"", 0, -1},
        {"ab", 0, -1},
        {"+5", 0, -1},
        {"5 ", 0, -1},
    };
    for (const Case& c : cases) {
        const TextDialog::Answer answer = TextDialog::parseAnswer(c.typed);
        EXPECT_EQ(c.kind, answer.kind) << '"' << c.typed << '"';
        EXPECT_EQ(c.value, answer.value) << '"' << c.typed << '"';
    }
}

TEST(TextDialogTest, KeyHintsShowTheNumberedRange) {
    struct Case {
        const char* letters;
        // How many numbered entries the page has. With 0 the hint loses its leading "F/" and gets
        // no range, with 1 it ends in a bare "1", and from there on in "1-" and the count, so 12
        // gives "1-12".
        long count;
        const char* hint;
    } cases[] = {
        {"F/b/q", 0, "b/q"},
        {"F/b/q", 1, "F/b/q/1"},
        {"F/b/q", 12, "F/b/q/1-12"},
        {"B/q/a/d", 3, "B/q/a/d/1-3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.hint, TextDialog::keyHint(c.letters, c.count)) << c.letters << " " << c.count;
    }
}

// The key that pages a tall page again stands among the letters, before
// the numbers.
TEST(TextDialogTest, ThePagersKeyStandsBeforeTheNumbers) {
    // The key goes in front of the first part that is a number, or to the end when there is none:
    // "F/b/q/1" becomes "F/b/q/v/1", and "b/q" becomes "b/q/v".
    const struct {
        const char* hint;
        const char* withKey;
    } cases[] = {
        {"b/q", "b/q/v"},
        {"F/b/q/1", "F/b/q/v/1"},
        {"F/b/q/a/d/1-12", "F/b/q/a/d/v/1-12"},
        {"F/q/1-50", "F/q/v/1-50"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.withKey, TextDialog::withPageKey(c.hint)) << c.hint;
}

/// Runs a dialog on a console that ends after the given input.
template <class Make>
error endOfInputError(const std::string& typed, Make make) {
    ConsoleScript console(typed);
    // The dialog works on the console, so the console is declared first and destroyed last.
    auto dialog = make(console);
    return thrownError([&] { dialog->run(); });
}

TEST(TextDialogTest, EndOfInputEndsEveryKindOfQuestionWithTheLostSessionError) {
    const std::string lost = Messages().get("err_user_lost");
    struct Case {
        const char* what;
        const char* rejected;  ///< answers that ask again before the end of input
        // A plain function pointer is enough because the lambdas below capture nothing. It lets
        // one table hold makers of different dialogs.
        std::unique_ptr<Dialog> (*make)(ConsoleScript&);
    } cases[] = {
        {"choice", "x\n12x\n",
         [](ConsoleScript& c) -> std::unique_ptr<Dialog> { return c.maker().makeHello(); }},
        {"yes/no", "\nja\n",
         [](ConsoleScript& c) -> std::unique_ptr<Dialog> {
             // Enter is no answer to this question. If it were, the run on "\nja\n" would return
             // at its first line and throw nothing.
             return c.maker().makeYesNoDefaultNo("?");
         }},
        {"message", "",
         [](ConsoleScript& c) -> std::unique_ptr<Dialog> { return c.maker().makeMessage("m"); }},
        {"prompt", "",
         [](ConsoleScript& c) -> std::unique_ptr<Dialog> {
             // The prompt has a default, but the end of the input must not count as Enter: it has
             // to throw, not return "d".
             return c.maker().makePrompt("p", "d");
         }},
    };
    for (const Case& c : cases) {
        // The first run ends before any answer, the second after the rejected ones. Rows without
        // rejected answers run the same input twice.
        for (const char* typed : {"", c.rejected}) {
            const error e = endOfInputError(typed, c.make);
            EXPECT_EQ(lost + "\n", e.message()) << c.what << " after '" << typed << "'";
            // A session the operator ended asks nothing of the operator.
            EXPECT_EQ(e.message(), e.report()) << c.what;
            EXPECT_EQ(error::SYSTEM, e.e_class) << c.what;
        }
    }
}

TEST(TextDialogTest, TheWelcomePageRetriesWithoutRedrawingAndTakesNAsForward) {
    struct Case {
        std::string typed;
        int result;
        // Lines refused before one is taken: "b\n1\nf\n" refuses b and 1 and goes forward on f,
        // which makes 2.
        int retries;
    } cases[] = {
        {"\n", FORWARD, 0},   {"n\n", FORWARD, 0},       {"q\n", QUIT, 0},
        {" q\nQ\n", QUIT, 1}, {"b\n1\nf\n", FORWARD, 2},
    };
    const std::string retry = Messages().get("wizard_prompt_action_retry");
    for (const Case& c : cases) {
        ConsoleScript console(c.typed);
        EXPECT_EQ(c.result, console.maker().makeHello()->run()) << c.typed;
        const std::string screen = console.screen();
        // The keys are part of the searched text, so this also checks that each repeated question
        // offers F and q, and nothing else.
        EXPECT_EQ(c.retries, occurrences(screen, retry + " [F/q]: ")) << c.typed;
        EXPECT_EQ(1, occurrences(screen, Messages().get("hello_page_hdr"))) << c.typed;
    }
}

TEST(TextDialogTest, TheWelcomePageMatchesItsStoredScreen) {
    ConsoleScript console({"f"});
    console.maker().makeHello()->run();
    expectScreen("hello.txt", console.screen());
}

TEST(TextDialogTest, YesNoAnswersInAnyCaseAndEnterOnlyWithADefault) {
    struct Case {
        // False means that there is no default, not that the default is no: "\nn\n" is asked again
        // once before n answers it.
        bool defaultYes;
        std::string typed;
        int result;
        int retries;
    } cases[] = {
        {true, "\n", YES, 0},      {false, "\nn\n", NO, 1}, {true, "YES\n", YES, 0},
        {true, "Yes\n", YES, 0},   {false, "y\n", YES, 0},  {true, "nO\n", NO, 0},
        {true, "ja\nno\n", NO, 1},
    };
    for (const Case& c : cases) {
        ConsoleScript console(c.typed);
        EXPECT_EQ(c.result, console.maker().askYesNo("Go on?", c.defaultYes) ? YES : NO) << c.typed;
        // The capital letter marks the answer that Enter gives; two small letters mean that Enter
        // gives none.
        const std::string bracket = c.defaultYes ? " [Y/n]: " : " [y/n]: ";
        // Position 0 means that nothing is written before the question, which starts with a line
        // break of its own.
        EXPECT_EQ(0u, console.screen().find("\nGo on?" + bracket)) << console.screen();
        EXPECT_EQ(c.retries, occurrences(console.screen(), "Type Y for yes or N for no" + bracket))
            << c.typed;
    }
}

TEST(TextDialogTest, APromptKeepsItsDefaultOnEnter) {
    for (const auto& c : {std::make_pair("\n", "/srv"), std::make_pair("/opt\n", "/opt")}) {
        ConsoleScript console(c.first);
        auto prompt = console.maker().makePrompt("Folder", "/srv");
        EXPECT_EQ(DONE, prompt->run());
        EXPECT_EQ(c.second, prompt->answer);
        // Typed text is not part of the recorded screen, so both runs leave the same line, even
        // the one that answers "/opt".
        EXPECT_EQ("Folder [/srv]: ", console.screen());
    }
}

/// A dialog that asks one password, for the tests of the shared routine.
class PasswordQuestion : public Dialog, private TextDialog {
  public:
    PasswordQuestion(ConsoleIo& io, std::string defaultText)
        : TextDialog(io), default_(std::move(defaultText)) {}
    // The repeat and the comparison happen inside askPassword, so one run() may use up several
    // lines: "one\ntwo\nthree\nthree\n" takes four.
    int run() override {
        answer = askPassword("Password", default_);
        return DONE;
    }
    // Set only when askPassword returns; it stays empty if the input ends first and run() throws.
    std::string answer;

  private:
    std::string default_;
};

TEST(TextDialogTest, PasswordsAreTypedTwiceAndAskedAgainWhenTheyDiffer) {
    struct Case {
        const char* defaultText;
        // Enter takes an existing default at once, with no second typing. Without a default, empty
        // lines are passed over and do not count as a password.
        std::string typed;
        const char* answer;
        // Pairs that differed. "one" and "two" are dropped together, then "three" is typed twice
        // and accepted, which makes 1.
        int mismatches;
    } cases[] = {
        {"", "s3cret\ns3cret\n", "s3cret", 0},
        {"", "one\ntwo\nthree\nthree\n", "three", 1},
        {"old", "\n", "old", 0},
        {"", "\n\nabc\nabc\n", "abc", 0},
    };
    for (const Case& c : cases) {
        ConsoleScript console(c.typed);
        PasswordQuestion question(console.io(), c.defaultText);
        question.run();
        EXPECT_EQ(c.answer, question.answer) << c.typed;
        EXPECT_EQ(c.mismatches, occurrences(console.screen(), "do not match")) << c.typed;
    }
    ConsoleScript stars("\n");
    PasswordQuestion withDefault(stars.io(), "four");
    withDefault.run();
    // The default is shown as stars in place of its text, here four for "four".
    EXPECT_EQ(0u, stars.screen().find("Password [****]: ")) << stars.screen();
}

TEST(TextDialogTest, APasswordQuestionOnAClosedInputEndsTheSession) {
    // The input ends before any answer, after empty lines only, and between the first typing and
    // its repeat.
    for (const char* typed : {"", "\n\n", "first\n"}) {
        ConsoleScript console(typed);
        PasswordQuestion question(console.io(), "");
        const error e = thrownError([&] { question.run(); });
        EXPECT_EQ(Messages().get("err_user_lost") + "\n", e.message()) << '"' << typed << '"';
        // The pages come before any package is touched: the report says
        // nothing of packages.
        EXPECT_EQ(std::string::npos, e.report().find(Messages().get("error_sys_stable")))
            << e.report();
    }
}

TEST(TextDialogTest, CatalogueTextsCannotDriveTheTerminal) {
    struct Case {
        // A std::string, since a text may hold a NUL that would end a C string early. Where a hex
        // escape is followed by a character that is itself a hex digit, the literal is split, or
        // the digit would be read as part of the escape.
        std::string text;
        // Control characters appear as a caret and the character whose code differs by 64: ESC is
        // 27, and 27 + 64 = 91 is "[". DEL, 127, becomes "^?" by 127 - 64 = 63. Controls above
        // ASCII are written as their code point. Tabs, line breaks and printable UTF-8 pass
        // unchanged, including U+00A0, the first character after that upper control range.
        std::string shown;
    } cases[] = {
        {"plain\ttext\n", "plain\ttext\n"},
        {"red\033[31m", "red^[[31m"},
        {std::string("nul\0x", 5), "nul^@x"},
        {"del\x7f", "del^?"},
        {"csi\xc2\x9b"
         "2J",
         "csi<U+009B>2J"},
        {"\xe6\x97\xa5\xe6\x9c\xac", "\xe6\x97\xa5\xe6\x9c\xac"},
        {"\xc2\xa0nbsp", "\xc2\xa0nbsp"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, terminal_text(c.text));
    ConsoleScript console("\n");
    // An escape sequence that would set the terminal's window title, ended by the bell character.
    // The whole path through a dialog is checked here, not just the conversion.
    console.maker().showMessage("Caution: \033]0;owned\007");
    EXPECT_EQ(std::string::npos, console.screen().find('\033'));
    EXPECT_NE(std::string::npos, console.screen().find("Caution: ^[]0;owned^G"));
}

/// The screen with the rc file's place (which depends on the home folder of
/// the test's user) replaced by "<rc file>".
std::string withoutRcFile(std::string screen) {
    const std::string cfg = Messages().get("settings_page_cfg");
    const std::size_t at = screen.find(cfg);
    EXPECT_NE(std::string::npos, at) << screen;
    // EXPECT_NE records the failure but goes on, so the position has to be checked again before it
    // is used for replace().
    if (at == std::string::npos) return screen;
    // Replaces from the end of the label up to the line break, which stays. With the label at 10,
    // 5 characters long, and the line break at 40, that is 40 - 10 - 5 = 25 characters from
    // position 15.
    screen.replace(at + cfg.size(), screen.find('\n', at) - at - cfg.size(), "<rc file>");
    return screen;
}

TEST(TextDialogTest, AdvancedSettingsOfANetworkSourceShowTheProxyButNeverItsPassword) {
    ProxySettings proxy;
    proxy.host = "proxy.example.net";
    proxy.port = 8080;
    proxy.user = "alice";
    proxy.password = "hunter2";
    // "x" is refused first, so the stored screen also covers the repeated question.
    ConsoleScript console({"x", "b"});
    auto page =
        console.maker().makeAdvSettings("http://mirror.example.net/vx/", "/root/dl", proxy, 5);
    EXPECT_EQ(BACK, page->run());
    // Searched on the raw screen, before withoutRcFile() cuts a part out of it.
    EXPECT_EQ(std::string::npos, console.screen().find("hunter2"));
    const std::string screen = withoutRcFile(console.screen());
    expectScreen("advanced_network.txt", screen);
}

TEST(TextDialogTest, AdvancedSettingsOfALocalSourceShowOnlyTheSourceAndOfferOnlyQuitUnderNoBack) {
    ConsoleScript console({"b", "q"});
    auto page = console.maker().makeAdvSettings("/media/vexon", "/root/dl", ProxySettings(), 3);
    // Has to be set before run(), which then refuses the "b" and ends on the "q".
    page->noBack = true;
    EXPECT_EQ(QUIT, page->run());
    const std::string screen = withoutRcFile(console.screen());
    expectScreen("advanced_local_noback.txt", screen);
}

TEST(TextDialogTest, TheDefaultSourceIsNamedWithoutItsAddress) {
    ConsoleScript console({"q"});
    console.maker().makeAdvSettings(Options::kDefaultSource, "/root", ProxySettings(), 3)->run();
    // The line break right after the name shows that nothing, such as an address, follows it on
    // the line.
    EXPECT_NE(std::string::npos, console.screen().find(Messages().get("source_from_vexon") + "\n"));
    EXPECT_EQ(std::string::npos, console.screen().find(Options::kDefaultSource));
    EXPECT_NE(std::string::npos, console.screen().find(Messages().get("proxy_no_proxy")));
}

}  // namespace
