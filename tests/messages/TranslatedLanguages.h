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

namespace translation {

struct TranslatedLanguage {
    const char* code;
    /// The keys whose text the language keeps as in English (the program's
    /// name, sentence ends, the copyright line ...): these and no other.
    std::set<std::string> left_in_english;
};

/// One row a translated language, in the catalogue's order.
const std::vector<TranslatedLanguage>& translatedLanguages();

inline std::ostream& operator<<(std::ostream& out, const TranslatedLanguage& language) {
    return out << language.code;
}

}  // namespace translation
