// The checks that every translated language runs alike, each over the table
// of languages and their own data (TranslatedLanguages.cpp).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "tests/messages/FormattedTexts.h"
#include "tests/messages/TranslatedLanguages.h"
#include "tests/messages/TranslationChecker.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/MessageLanguages.h"

namespace {

using translation::TranslatedLanguage;

class TranslatedLanguageTest : public ::testing::TestWithParam<TranslatedLanguage> {
  protected:
    const char* code() const { return GetParam().code; }
};

TEST_P(TranslatedLanguageTest, OnlyTheNamedTextsEqualEnglish) {
    const std::vector<std::string> equal = translation::keysEqualToEnglish(messageLanguage(code()));
    const std::set<std::string>& left = GetParam().left_in_english;
    for (const std::string& key : equal)
        EXPECT_EQ(1u, left.count(key)) << code() << " " << key << " is left in English";
    const std::set<std::string> equal_keys(equal.begin(), equal.end());
    for (const std::string& key : left)
        EXPECT_EQ(1u, equal_keys.count(key))
            << code() << " " << key << " is translated; it stays English";
}

TEST_P(TranslatedLanguageTest, EveryTextFormatsWithTheEnglishValuesInTheirOrder) {
    translation::expectTextsFormatWithEnglishValues(code());
}

TEST_P(TranslatedLanguageTest, ChosenByNameAndFromTheEnvironmentOfAFreshProcess) {
    translation::expectChoicesInFreshProcesses(code(), GetParam().choices);
}

// A character that takes two terminal columns would break the redrawing of
// the status line: under such a language the console writes each status on
// a line of its own, under French it redraws it again (checked in a process
// of its own).
TEST_P(TranslatedLanguageTest, StatusLineIsRedrawnInPlaceUnlessCharactersTakeTwoColumns) {
    const std::string shown = runInChild([this] {
        Log::status_line = true;
        Messages::setLocale(code());
        const bool redrawn = Log::isStatusLineEnabled();
        Messages::setLocale("fr_FR");
        const bool french = Log::isStatusLineEnabled();
        return std::string(redrawn ? "redrawn" : "not redrawn") + "/" +
               (french ? "redrawn" : "not redrawn");
    });
    const bool redrawn = GetParam().status_line == translation::StatusLine::REDRAWN;
    EXPECT_EQ(std::string(redrawn ? "redrawn" : "not redrawn") + "/redrawn", shown) << code();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedLanguageTest,
                         ::testing::ValuesIn(translation::translatedLanguages()),
                         [](const ::testing::TestParamInfo<TranslatedLanguage>& info) {
                             return std::string(info.param.code);
                         });

TEST(TranslatedLanguagesTest, TheTableHoldsEveryTranslatedLanguageOnce) {
    std::vector<std::string> codes;
    for (const TranslatedLanguage& language : translation::translatedLanguages())
        codes.push_back(language.code);
    EXPECT_EQ(translatedLanguageCodes(), codes);
}

}  // namespace
