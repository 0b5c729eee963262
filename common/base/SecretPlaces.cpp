// Where an occurrence of a secret's text stands, which decides whether the masking shows
// it: a whole value is masked, a word of the program's own messages is not.
#include "common/base/SecretPlaces.h"

namespace secret_places {

namespace {

enum WordKind { NO_WORD, ASCII_WORD, MULTIBYTE_WORD };

WordKind kindOf(char byte) {
    const unsigned char c = static_cast<unsigned char>(byte);
    if (c >= 0x80) return MULTIBYTE_WORD;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (c >= '0' && c <= '9') || c == '_' ? ASCII_WORD : NO_WORD;
}

bool isWordByte(char byte) { return kindOf(byte) != NO_WORD; }

bool isJoiner(char byte) { return byte == '-' || byte == '.'; }

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// Whether a percent escape ("%3D") ends at `at`: a separator encoded, as in
/// "pw%3Dvalue", not the end of a word.
bool escapeEndsAt(std::string_view text, std::size_t at) {
    return at >= 2 && text[at - 2] == '%' && isHexDigit(text[at - 1]) && isHexDigit(text[at]);
}

/// Whether the word that ends (step 1) or starts (step -1) at edge goes on
/// at the byte next to it.
bool goesOn(std::string_view text, std::size_t edge, int step) {
    const WordKind kind = kindOf(text[edge]);
    if (kind == NO_WORD) return false;
    const std::size_t next = edge + static_cast<std::size_t>(step);
    if (next >= text.size()) return false;  // also past the start, wrapped round
    if (step < 0 && escapeEndsAt(text, next)) return false;
    if (kindOf(text[next]) == kind) return true;
    const std::size_t beyond = next + static_cast<std::size_t>(step);
    return isJoiner(text[next]) && beyond < text.size() && kindOf(text[beyond]) == kind;
}

/// Separators longer than this part words that no phrase joins.
constexpr std::size_t kLongestGap = 8;

/// What separates two words, with every run of blanks and line ends as one blank.
std::string gapText(std::string_view gap) {
    std::string out;
    for (char c : gap) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (!blank)
            out += c;
        else if (out.empty() || out.back() != ' ')
            out += ' ';
    }
    return out;
}

/// The occurrence [begin, end) with the word before it and what separates
/// them; empty when no word comes before it closely enough.
std::string phraseBefore(std::string_view text, std::size_t begin, std::size_t end) {
    std::size_t gap = begin;
    while (gap > 0 && !isWordByte(text[gap - 1]) && begin - gap < kLongestGap) --gap;
    if (gap == 0 || !isWordByte(text[gap - 1])) return std::string();
    std::size_t word = gap;
    while (word > 0 && isWordByte(text[word - 1])) --word;
    return std::string(text.substr(word, gap - word)) + gapText(text.substr(gap, begin - gap)) +
           std::string(text.substr(begin, end - begin));
}

/// The occurrence [begin, end) with what follows it and the word after it;
/// empty when no word follows closely enough.
std::string phraseAfter(std::string_view text, std::size_t begin, std::size_t end) {
    std::size_t gap = end;
    while (gap < text.size() && !isWordByte(text[gap]) && gap - end < kLongestGap) ++gap;
    if (gap == text.size() || !isWordByte(text[gap])) return std::string();
    std::size_t word = gap;
    while (word < text.size() && isWordByte(text[word])) ++word;
    return std::string(text.substr(begin, end - begin)) + gapText(text.substr(end, gap - end)) +
           std::string(text.substr(gap, word - gap));
}

}  // namespace

bool standsWhole(std::string_view text, std::size_t begin, std::size_t end) {
    if (begin >= end) return false;
    return !goesOn(text, begin, -1) && !goesOn(text, end - 1, 1);
}

std::unordered_set<std::string> ownPhrases(const std::string& value,
                                           const std::vector<std::string>& texts) {
    std::unordered_set<std::string> phrases;
    if (value.empty()) return phrases;
    for (const std::string& text : texts) {
        for (std::size_t at = text.find(value); at != std::string::npos;
             at = text.find(value, at + 1)) {
            const std::size_t end = at + value.size();
            if (!standsWhole(text, at, end)) continue;
            for (std::string phrase : {phraseBefore(text, at, end), phraseAfter(text, at, end)})
                if (!phrase.empty()) phrases.insert(std::move(phrase));
        }
    }
    return phrases;
}

bool inOwnPhrase(std::string_view text, std::size_t begin, std::size_t end,
                 const std::unordered_set<std::string>& phrases) {
    if (phrases.empty()) return false;
    const std::string before = phraseBefore(text, begin, end);
    if (!before.empty() && phrases.count(before)) return true;
    const std::string after = phraseAfter(text, begin, end);
    return !after.empty() && phrases.count(after) != 0;
}

}  // namespace secret_places
