// The checks that every translated language runs alike, each over the table
// of languages and their own data (TranslatedLanguages.cpp).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "tests/messages/FormattedTexts.h"
#include "tests/messages/HelpChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TranslatedLanguages.h"
#include "tests/messages/TranslationChecker.h"
#include "tests/messages/TranslationRules.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/MessageLanguages.h"

namespace {

using translation::TranslatedLanguage;

/// The keys of a that b lacks, apart from those in `except`, separated by
/// blanks.
std::string keysOnlyIn(const MessageMap& a, const MessageMap& b,
                       const std::set<std::string>& except) {
    std::string list;
    for (const auto& entry : a)
        if (!b.count(entry.first) && !except.count(entry.first))
            list += (list.empty() ? "" : " ") + entry.first;
    return list;
}

// The rows are handed to the tests by address: every test process registers
// all of them, and a copy of a row (its key set, its locale choices) for each
// test was most of that process's start.
class TranslatedLanguageTest : public ::testing::TestWithParam<const TranslatedLanguage*> {
  protected:
    const TranslatedLanguage& language() const { return *GetParam(); }
    const char* code() const { return language().code; }
};

TEST_P(TranslatedLanguageTest, OnlyTheNamedTextsEqualEnglish) {
    const std::vector<std::string> equal = translation::keysEqualToEnglish(messageLanguage(code()));
    const std::set<std::string>& left = language().left_in_english;
    for (const std::string& key : equal)
        EXPECT_EQ(1u, left.count(key)) << code() << " " << key << " is left in English";
    const std::set<std::string> equal_keys(equal.begin(), equal.end());
    for (const std::string& key : left)
        EXPECT_EQ(1u, equal_keys.count(key))
            << code() << " " << key << " is translated; it stays English";
}

// Of the texts that every language may keep as in English (the program's
// name, the empty sentence, the sentence ends), those the language keeps
// show the English text itself.
TEST_P(TranslatedLanguageTest, TextsKeptAsInEnglishShowTheEnglishText) {
    std::vector<translation::QuotedText> kept;
    for (const translation::QuotedText& row : translation::textsSameInEveryLanguage())
        if (language().left_in_english.count(row.key)) kept.push_back(row);
    translation::expectQuotedTexts(code(), kept);
}

TEST_P(TranslatedLanguageTest, EveryTextFormatsWithTheEnglishValuesInTheirOrder) {
    translation::expectTextsFormatWithEnglishValues(code());
}

TEST_P(TranslatedLanguageTest, ChosenByNameAndFromTheEnvironmentOfAFreshProcess) {
    translation::expectChoicesInFreshProcesses(DECKWRIGHT_LOCALE_CHOICE_PROBE, code(),
                                               translation::allChoices(language()));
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
    const bool redrawn = language().status_line == translation::StatusLine::REDRAWN;
    EXPECT_EQ(std::string(redrawn ? "redrawn" : "not redrawn") + "/redrawn", shown) << code();
}

// The language's units hold exactly the translated keys of their sets:
// every English key but the English-only ones, each once.
TEST_P(TranslatedLanguageTest, UnitsHoldTheTranslatedKeysOnly) {
    const std::set<std::string>& english_only = translation::englishOnlyKeys();
    for (const translation::SetShape& shape : translation::setShapes()) {
        const MessageMap& english = translation::englishTexts(shape.set);
        const MessageMap texts = translation::unitTexts(messageLanguage(code()), shape.set);
        EXPECT_EQ(shape.translated_keys, texts.size()) << code() << " " << shape.name;
        EXPECT_EQ("", keysOnlyIn(english, texts, english_only))
            << code() << " " << shape.name << " lacks keys";
        EXPECT_EQ("", keysOnlyIn(texts, english, {}))
            << code() << " " << shape.name << " extra keys";
        for (const std::string& key : english_only)
            EXPECT_EQ(0u, texts.count(key)) << code() << " " << key << " is English-only";
    }
}

// Under the language the English-only keys show their English texts, and the
// catalogue holds the English keys and no other.
TEST_P(TranslatedLanguageTest, EnglishOnlyKeysShowTheirEnglishText) {
    const MessageMap texts = expectedTexts(messageLanguage(code()));
    const MessageMap english = ownTexts("en_US");
    for (const std::string& key : translation::englishOnlyKeys())
        EXPECT_EQ(english.at(key), texts.at(key)) << code() << " " << key;
    EXPECT_EQ(english.size(), texts.size()) << code();
}

TEST_P(TranslatedLanguageTest, OptionNamesAndLegendLettersAsInEnglish) {
    translation::expectOptionNamesAndLegendLetters(code());
}

TEST_P(TranslatedLanguageTest, HelpDescribesWhatTheEnglishHelpDescribes) {
    translation::expectHelpContentLikeEnglish(code());
    if (language().help_options_page == translation::HelpOptionsPage::CLOSED_AS_ENGLISH)
        translation::expectHelpOptionsPageClosedAsEnglish(code());
}

TEST_P(TranslatedLanguageTest, EveryCommandHelpFormatsWithTheSampleValues) {
    translation::expectEveryCommandHelpFormats(code());
}

// The page script fills the group hint's two placeholders by name: the
// group's count of selected components, then its total. Both show.
TEST_P(TranslatedLanguageTest, GroupHintShowsBothCounts) {
    std::string hint =
        expectedTexts(messageLanguage(code())).at("web_components_group_hint_selected");
    const std::vector<std::pair<std::string, std::string>> fields = {{"#{selected}", "3"},
                                                                     {"#{total}", "12"}};
    for (const auto& field : fields) {
        const std::size_t at = hint.find(field.first);
        ASSERT_NE(std::string::npos, at)
            << code() << " web_components_group_hint_selected lacks " << field.first;
        hint.replace(at, field.first.size(), field.second);
    }
    EXPECT_EQ(std::string::npos, hint.find("#{"))
        << code() << " web_components_group_hint_selected: " << hint;
    EXPECT_NE(std::string::npos, hint.find("3"))
        << code() << " web_components_group_hint_selected: " << hint;
    EXPECT_NE(std::string::npos, hint.find("12"))
        << code() << " web_components_group_hint_selected: " << hint;
}

std::vector<const TranslatedLanguage*> languageRows() {
    std::vector<const TranslatedLanguage*> rows;
    for (const TranslatedLanguage& language : translation::translatedLanguages())
        rows.push_back(&language);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedLanguageTest, ::testing::ValuesIn(languageRows()),
                         [](const ::testing::TestParamInfo<const TranslatedLanguage*>& info) {
                             return std::string(info.param->code);
                         });

TEST(TranslatedLanguagesTest, TheTableHoldsEveryTranslatedLanguageOnce) {
    std::vector<std::string> codes;
    for (const TranslatedLanguage& language : translation::translatedLanguages())
        codes.push_back(language.code);
    EXPECT_EQ(translatedLanguageCodes(), codes);
}

}  // namespace
