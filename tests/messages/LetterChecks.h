#pragma once

// The characters a language's texts are written in. Every text may hold
// printable ASCII and the line feed, and the tab where the language's rules
// set help texts in columns; beyond ASCII, what the language's own rule
// accepts (its letters, marks and the keys that may hold them). A failure
// names the language, the key and the character.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/messages/TextScan.h"
#include "tests/messages/TranslationRules.h"
#include "tests/support/MessageLanguages.h"

namespace translation {

/// The code points of a UTF-8 text; a malformed text fails the test.
inline std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> points;
    std::size_t bad = 0;
    EXPECT_TRUE(decodeUtf8(text, points, bad)) << "malformed UTF-8 at byte " << bad;
    return points;
}

enum class Tab { FORBIDDEN, ALLOWED };

/// Whether key's text may hold c, a character beyond ASCII.
typedef std::function<bool(const std::string& key, char32_t c)> LetterRule;

inline void expectLetters(const std::string& code, const MessageMap& texts,
                          const LetterRule& beyond_ascii, Tab tab = Tab::FORBIDDEN) {
    for (const auto& entry : texts) {
        std::vector<char32_t> points;
        std::size_t bad = 0;
        if (!decodeUtf8(entry.second, points, bad)) {
            ADD_FAILURE() << code << " " << entry.first << ": malformed UTF-8 at byte " << bad;
            continue;
        }
        for (char32_t c : points) {
            const bool ascii =
                c == '\n' || (c == '\t' && tab == Tab::ALLOWED) || (c >= 0x20 && c < 0x7F);
            EXPECT_TRUE(ascii || (c >= 0x80 && beyond_ascii(entry.first, c)))
                << code << " " << entry.first << ": " << codePointName(c);
        }
    }
}

/// Every character of the language's own texts beyond ASCII is one of
/// `allowed` (the letters and marks its rules name).
inline void expectOnlyTheseBeyondAscii(const std::string& code, const std::set<char32_t>& allowed,
                                       Tab tab = Tab::FORBIDDEN) {
    expectLetters(
        code, ownTexts(code),
        [&allowed](const std::string&, char32_t c) { return allowed.count(c) != 0; }, tab);
}

/// Every character beyond ASCII in one unit of the language is one of
/// `allowed`, or stands inside one of the `words` that the language's rules
/// name for it.
inline void expectLettersOfUnit(const std::string& code, MessageSet set,
                                const std::set<char32_t>& allowed,
                                const std::vector<std::string>& words = {},
                                Tab tab = Tab::FORBIDDEN) {
    MessageMap texts = unitTexts(messageLanguage(code), set);
    for (auto& entry : texts)
        for (const std::string& word : words)
            for (std::size_t at = entry.second.find(word); at != std::string::npos;
                 at = entry.second.find(word))
                entry.second.erase(at, word.size());
    expectLetters(
        code, texts, [&allowed](const std::string&, char32_t c) { return allowed.count(c) != 0; },
        tab);
}

}  // namespace translation
