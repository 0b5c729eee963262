// The package arguments of the transaction script's command line, and the checks of RPM
// version and architecture texts.
#include "installer/install/YumPackageArguments.h"

#include <cctype>

#include "common/text/TextEscape.h"
#include "installer/install/PackageWords.h"

namespace {

// Checks RPM version and architecture texts and builds the transaction script's package arguments
// from them. yumPackageArguments() hands the checks to packageWords() through kRpmGrammar, then
// quotes each accepted word for the shell behind its -r or -i. This helper judges one half of a
// version and refuses an empty one, so "1.0-" and "-1" both fail.
bool isRpmVersionPiece(const std::string& text, std::size_t begin, std::size_t end) {
    if (begin >= end) return false;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '+' &&
            c != '~' && c != '^') {
            return false;
        }
    }
    return true;
}

// Both checks have the same signature, so the compiler would not notice them swapped: architecture
// comes first, then version.
const PackageGrammar kRpmGrammar = {"the transaction script", isRpmArchText, isRpmVersionText};

}  // namespace

bool isRpmArchText(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

bool isRpmVersionText(const std::string& text) {
    std::size_t start = 0;
    if (!skipVersionEpoch(text, start)) return false;
    // Splits at the first dash after the epoch. "1:2.0-3" has start 2 and dash 5, giving "2.0" and
    // "3"; in "1-2-3" the second piece is "2-3", refused for its dash.
    const std::size_t dash = text.find('-', start);
    if (dash == std::string::npos) return isRpmVersionPiece(text, start, text.size());
    return isRpmVersionPiece(text, start, dash) && isRpmVersionPiece(text, dash + 1, text.size());
}

std::string yumPackageArguments(const cpkgs_t& list, Repository* repository) {
    std::string arguments;
    for (const PackageWord& word : packageWords(list, repository, kRpmGrammar)) {
        arguments += (word.removal ? " -r " : " -i ") + shell_quote(word.text);
    }
    return arguments;
}
