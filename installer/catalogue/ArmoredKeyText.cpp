// The OpenPGP key of a build file ("gpg_public_key") in the armoured form that gpg reads.
#include "installer/catalogue/ArmoredKeyText.h"

#include <sstream>
#include <vector>

namespace {

const char kBegin[] = "-----BEGIN PGP PUBLIC KEY BLOCK-----";
const char kEnd[] = "-----END PGP PUBLIC KEY BLOCK-----";

bool isBase64Text(const std::string& word) {
    for (char c : word) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '+' && c != '/' && c != '=') return false;
    }
    return !word.empty();
}

/// The first line of the body: base64 of a full line's length (armor lines
/// are 64 or 76 characters), where no header word can be as long.
bool startsBody(const std::string& word) { return word.size() >= 40 && isBase64Text(word); }

}  // namespace

std::string restore_armored_key_lines(const std::string& text) {
    if (text.find('\n') != std::string::npos) return text;
    const std::size_t begin = text.find(kBegin);
    const std::size_t end = text.find(kEnd);
    if (begin == std::string::npos || end == std::string::npos || end < begin) return text;
    std::istringstream words(
        text.substr(begin + sizeof kBegin - 1, end - begin - sizeof kBegin + 1));
    std::vector<std::string> body;
    std::string word;
    bool in_body = false;
    while (words >> word) {
        in_body = in_body || startsBody(word);
        if (!in_body) continue;  // an armor header
        if (!isBase64Text(word)) return text;
        body.push_back(word);
    }
    if (body.empty()) return text;
    std::string armored = std::string(kBegin) + "\n\n";
    for (const std::string& line : body) armored += line + "\n";
    return armored + kEnd + "\n";
}
