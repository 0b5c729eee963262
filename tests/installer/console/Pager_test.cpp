#include "installer/console/Pager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/Messages.h"

namespace {

// less reads its prompt option as a template: its own escapes keep every
// character of a translated text literal.
TEST(PagerTest, APromptTextIsEscapedForLess) {
    struct Case {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Use arrow keys", "Use arrow keys"},         {"100% done", "100\\% done"},
        {"Quit? 'q': yes.", "Quit\\? 'q'\\: yes\\."}, {"a\\b", "a\\\\b"},
        {"\"%f\" ?e(END)", "\"\\%f\" \\?e(END)"},     {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.escaped, Pager::escapePrompt(c.text)) << c.text;
}

// less's prompt line is the hint in the operator's language where less can
// show it whole (ASCII, narrower than the screen), and reaches less as one
// argument, with no shell between; elsewhere it names the key that leaves.
TEST(PagerTest, LessGetsThePromptInTheOperatorsLanguageAsOneArgument) {
    struct Case {
        const char* locale;
        int columns;
        const char* shown;
    } cases[] = {
        {"es_ES.UTF-8", 80,
         "Use las teclas de flecha para desplazarse y 'q' para volver al instalador"},
        {"it_IT.UTF-8", 100,
         "Usare i tasti freccia per spostarsi e 'q' per tornare al programma di installazione"},
        {"it_IT.UTF-8", 80, "[q]"},
        // less shows no letter beyond ASCII in its prompt line
        {"de_DE.UTF-8", 80, "[q]"},
        {"ja_JP.UTF-8", 80, "[q]"},
        {"en_US.UTF-8", 80, "Use arrow keys for navigation and 'q' to return to installer"},
        {"en_US.UTF-8", 60, "[q]"},
        {"en_US.UTF-8", 0, "Use arrow keys for navigation and 'q' to return to installer"},
    };
    for (const Case& c : cases) {
        Messages::setLocale(c.locale);
        const std::vector<std::string> arguments = Pager::lessArguments(c.columns);
        Messages::setLocale("en_US.UTF-8");
        const std::vector<std::string> expected = {"less", "-m", "-C",
                                                   std::string("-Pm") + c.shown};
        EXPECT_EQ(expected, arguments) << c.locale << " " << c.columns;
    }
}

// The paged text starts with the hint in the operator's language, broken
// between words to the screen's width, and an empty line.
TEST(PagerTest, TheHintHeadsThePagedTextInTheOperatorsLanguage) {
    Messages::setLocale("de_DE.UTF-8");
    const std::string paged = Pager::withHint("page\n", 60);
    Messages::setLocale("en_US.UTF-8");
    EXPECT_EQ(
        "Navigieren Sie mit den Pfeiltasten, mit 'q' kehren Sie zum\nInstaller zurück\n\npage\n",
        paged);
}

}  // namespace
