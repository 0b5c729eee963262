#pragma once

// The checker that every translated catalogue unit passes. It compares each
// translated text with the English text of its key under the rules the
// program's use of the texts imposes, and names every broken rule with the
// language, the key and the rule.
//
// The catalogue test runs it over every language. A language's test file
// (messages/translation_<code>_test.cpp, built into the same binary)
// registers the departures its language's rules name with
// RegisterExpectations (TranslationRules.h), so that the run over every
// language accepts them, and may check single texts itself:
//
//     EXPECT_EQ("", translation::describe(translation::TranslationChecker().checkText(
//                       "ko_KR", translation::MessageSet::CONSOLE, "yesno_retry", text)));

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/MessageLanguages.h"
#include "tests/messages/TranslationRules.h"

namespace translation {

enum class Rule {
    KEY_SET,        ///< the unit holds exactly the translated keys of its set
    PLACEHOLDERS,   ///< "%s" count, numbered directives in English order, client fields
    FORMAT,         ///< the text formats with the values its callers feed
    FIXED_WORDS,    ///< options, commands, letters, names ... as in English
    WEB_MARKUP,     ///< the tags of the English web text, references well formed
    SCRIPT_STRING,  ///< fits a single-quoted script string (and an attribute)
    PLAIN_TEXT,     ///< no markup or entity that the English text lacks
    EDGES,          ///< leading and trailing blanks and line feeds as English
    CHARACTERS,     ///< UTF-8; no control, no-break, direction or separator character
};
const char* ruleName(Rule rule);

/// One broken rule.
struct Failure {
    std::string language;
    std::string key;
    Rule rule;
    std::string detail;
};
bool operator==(const Failure& a, const Failure& b);
/// "de_DE web_caption [web markup]: tags <script> ..., English none".
std::ostream& operator<<(std::ostream& out, const Failure& failure);
/// The failures one per line; empty when there are none.
std::string describe(const std::vector<Failure>& failures);

class TranslationChecker {
  public:
    explicit TranslationChecker(Expectations expectations = defaultExpectations());

    /// Every rule for all units of a language, its fill routines and the
    /// help of every command. A language whose three units are empty shows
    /// English and passes; once one unit holds texts, all three must hold
    /// their set's translated keys.
    std::vector<Failure> checkLanguage(const MessageLanguage& language) const;

    /// Every rule for one unit's texts (what it fills into an empty map),
    /// as language; an empty unit passes.
    std::vector<Failure> checkUnit(const std::string& language, MessageSet set,
                                   const MessageMap& texts) const;

    /// The text rules for one text of key (not the key set).
    std::vector<Failure> checkText(const std::string& language, MessageSet set,
                                   const std::string& key, const std::string& text) const;

    /// The help of every command, joined from catalogue (English with the
    /// language's texts over it) as the console joins it, formatted with the
    /// example values.
    std::vector<Failure> checkCommandHelp(const std::string& language,
                                          const MessageMap& catalogue) const;

    /// The English texts against themselves: the absolute rules and the
    /// consistency of the tables (every fixed word in its English text).
    std::vector<Failure> checkEnglish() const;

  private:
    Expectations expectations_;
};

/// The keys of a language's units whose text equals the English one.
std::vector<std::string> keysEqualToEnglish(const MessageLanguage& language);

}  // namespace translation
