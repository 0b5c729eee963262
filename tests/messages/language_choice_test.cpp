// Every language is chosen by its locale name through Messages::setLocale and
// from the environment, each in a fresh process: the environment is read
// once per process, on the first lookup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/messages/LanguageChoice.h"
#include "tests/support/MessageLanguages.h"

namespace {

class LanguageChoiceTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LanguageChoiceTest, ChosenByNameInAFreshProcess) {
    const std::string code = GetParam();
    translation::expectChoicesInFreshProcesses(
        DECKWRIGHT_LOCALE_CHOICE_PROBE, code, {translation::byName(code, code + ".UTF-8", code)});
}

// The time category names another locale: the language follows the message
// category. Arabic is chosen by the name of any Arabic country and recorded
// as "ar".
TEST_P(LanguageChoiceTest, ChosenFromAMixedEnvironmentInAFreshProcess) {
    const std::string code = GetParam();
    const std::string name = code == "ar" ? "ar_EG.UTF-8" : code + ".UTF-8";
    translation::expectChoicesInFreshProcesses(
        DECKWRIGHT_LOCALE_CHOICE_PROBE, code,
        {translation::fromLangWithTime(name, "en_GB.UTF-8", code == "ar" ? "ar" : name, code)});
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageChoiceTest,
                         ::testing::ValuesIn(translatedLanguageCodes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
