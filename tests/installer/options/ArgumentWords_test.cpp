// The words a run was started with: which of them become secrets at once,
// and how they are shown in the log and on the console.
#include "installer/options/ArgumentWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/Redact.h"
#include "tests/support/ArgumentVector.h"

namespace {

ArgumentWords wordsOf(std::vector<std::string> arguments) {
    std::vector<char*> argv = argumentVector(arguments);
    return ArgumentWords(static_cast<int>(arguments.size()), argv.data());
}

bool isSecret(const std::string& value) {
    const std::string line = "value " + value + " here";
    return redact_secrets(line) != line;
}

// Registered before anything can log the words; every case has a password
// of its own, since the secrets stay registered for the process.
TEST(ArgumentWords, TheValueOfAProxyPasswordOptionIsASecretAtOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* password;
        bool secret;
    } const cases[] = {
        {"given apart, as the last word",
         {"deckwright", "--debug", "--proxy-password", "Apart-Last-401"},
         "Apart-Last-401",
         true},
        {"given after \"=\"", {"deckwright", "--proxy-password=Joined-402", "--debug"}, "Joined-402",
         true},
        {"the shortest abbreviation", {"deckwright", "--proxy-pa", "Abbrev-403"}, "Abbrev-403", true},
        {"an abbreviation other options share",
         {"deckwright", "--proxy-p", "Shared-404"},
         "Shared-404",
         false},
        {"an operand after \"--\"",
         {"deckwright", "--", "--proxy-password", "Operand-405"},
         "Operand-405",
         false},
        {"the value of another option", {"deckwright", "--proxy-host", "Host-406"}, "Host-406",
         false},
    };
    for (const Case& c : cases) {
        const ArgumentWords words = wordsOf(c.arguments);
        EXPECT_EQ(c.secret, isSecret(c.password)) << c.name;
        EXPECT_EQ(c.arguments, words.words()) << c.name;
    }
}

// The option as the last word has no value: nothing past the words is read
// (a sanitizer sees a read past them) and the words are shown as they are.
TEST(ArgumentWords, APasswordOptionWithoutValueReadsNothingPastTheWords) {
    const std::vector<std::string> arguments = {"deckwright", "--debug", "--proxy-password"};
    const ArgumentWords words = wordsOf(arguments);
    EXPECT_EQ(arguments, words.masked());
}

TEST(ArgumentWords, TheShownWordsHideEveryPasswordAndSettingByItsPlace) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> shown;
    } const cases[] = {
        {{"deckwright", "--set", "admin_password=x", "--proxy-password", "xy", "--debug"},
         {"deckwright", "--set", "***", "--proxy-password", "***", "--debug"}},
        {{"deckwright", "--set-option=a=b", "--proxy-pa=xy"},
         {"deckwright", "--set-option=***", "--proxy-pa=***"}},
        {{"deckwright", "--se", "x=y"}, {"deckwright", "--se", "x=y"}},
        {{"deckwright", "--source", "http://joe:Pw0rd@mirror.test/"},
         {"deckwright", "--source", "http://***@mirror.test/"}},
        {{"deckwright", "--", "--set-option", "x=y", "--proxy-password=xy"},
         {"deckwright", "--", "--set-option", "x=y", "--proxy-password=xy"}},
        {{"deckwright", "--debug", "--", "--proxy-pa", "xy"},
         {"deckwright", "--debug", "--", "--proxy-pa", "xy"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, wordsOf(c.arguments).masked());
}

TEST(ArgumentWords, TheLaunchStringQuotesEveryWordAndTheLoggedOneMasksThem) {
    const ArgumentWords words =
        wordsOf({"deckwright", "it's", "--proxy-password", "Pw-Launch-407", "--set=a=b"});
    EXPECT_EQ("'deckwright' 'it'\\''s' '--proxy-password' 'Pw-Launch-407' '--set=a=b' ",
              words.launchString());
    EXPECT_EQ("'deckwright' 'it'\\''s' '--proxy-password' '***' '--set=***' ",
              words.loggedLaunchString());
    EXPECT_EQ("", ArgumentWords().launchString());
}

}  // namespace
