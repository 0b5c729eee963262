// The words that name a package list on apt-get's command line, and the checks of Debian
// version and architecture texts.
#include "installer/install/AptPackageWords.h"

#include <cctype>

#include "common/text/TextEscape.h"
#include "installer/install/PackageWords.h"

namespace {

// An empty text fails here, so a caller must leave out an absent architecture rather than pass it
// in. The hyphen is let through for names such as "kfreebsd-amd64".
bool isAptArchText(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text) {
        // isalnum() is undefined for negative values, which a plain char can hold for bytes above
        // 0x7f, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    }
    return true;
}

const PackageGrammar kAptGrammar = {"apt-get", isAptArchText, isAptVersionText};

}  // namespace

bool isAptVersionText(const std::string& text) {
    std::size_t start = 0;
    if (!skipVersionEpoch(text, start)) return false;
    if (start >= text.size() || !std::isdigit(static_cast<unsigned char>(text[start]))) {
        return false;
    }
    // For "1:2.36-9" the scan starts at the 2, past the epoch.
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '+' && c != '~' &&
            c != '-' && c != ':') {
            return false;
        }
    }
    return true;
}

std::string aptPackageWords(const cpkgs_t& list, Repository* repository) {
    std::string words;
    for (const PackageWord& word : packageWords(list, repository, kAptGrammar)) {
        // The hyphen joins the name before quoting, so that apt-get receives both as one word and
        // reads it as a removal.
        words += " " + shell_quote(word.removal ? word.text + "-" : word.text);
    }
    return words;
}
