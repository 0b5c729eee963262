#pragma once

// What each translated language's own rules fix for the checks that every
// language runs alike: the texts it leaves in English, how a fresh process
// chooses it by name and from its environment, and whether the console
// redraws its status line in place. translated_language_test.cpp runs these
// checks over every row; a language's own test file keeps only what no other
// language checks.

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/messages/LanguageChoice.h"

namespace translation {

/// Whether standardChoices(code) apply to the language, or only its own rows
/// (a language chosen by the names of several countries).
enum class LocaleNames { STANDARD, OWN_ONLY };

enum class StatusLine { REDRAWN, NOT_REDRAWN };

/// How the help-options page ends: with one line break as in English, or
/// as the language's own rules end it.
enum class HelpOptionsPage { CLOSED_AS_ENGLISH, CLOSED_OTHERWISE };

struct TranslatedLanguage {
    const char* code;
    /// The keys whose text the language keeps as in English (the program's
    /// name, sentence ends, the copyright line ...): these and no other.
    std::set<std::string> left_in_english;
    /// Locale names given to Messages::setLocale and locale environments of
    /// a fresh process, and what each gives, beyond standardChoices(code).
    std::vector<LocaleChoice> choices;
    /// Whether the console wizard redraws its status line in place: not
    /// where a character can take two terminal columns.
    StatusLine status_line = StatusLine::REDRAWN;
    LocaleNames names = LocaleNames::STANDARD;
    HelpOptionsPage help_options_page = HelpOptionsPage::CLOSED_AS_ENGLISH;
};

/// One row a translated language, in the catalogue's order.
const std::vector<TranslatedLanguage>& translatedLanguages();

/// Every way to the language: its own rows and, where they apply, the
/// standard ones.
std::vector<LocaleChoice> allChoices(const TranslatedLanguage& language);

inline std::ostream& operator<<(std::ostream& out, const TranslatedLanguage& language) {
    return out << language.code;
}

/// How a test handed a row by address names it.
inline void PrintTo(const TranslatedLanguage* language, std::ostream* out) {
    *out << language->code;
}

}  // namespace translation
