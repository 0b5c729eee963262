#pragma once

// Checks of how a language's texts serve their users: the console's status
// line under the language, the group hint that the components page's script
// fills, and the letters beyond ASCII that each of the language's units holds.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "tests/messages/TextScan.h"
#include "tests/messages/TranslationRules.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/MessageLanguages.h"

namespace translation {

/// In the console wizard, a language of the single-width table redraws the
/// status line in place (checked in a process of its own).
inline void expectStatusLineRedrawnInPlace(const std::string& code) {
    const std::string enabled = runInChild([&code] {
        Messages::setLocale(code);
        Log::status_line = true;
        return std::string(Log::isStatusLineEnabled() ? "yes" : "no");
    });
    EXPECT_EQ("yes", enabled) << code;
}

/// The page script fills the group hint's two placeholders by name: the
/// group's count of selected components, then its total. Both show.
inline void expectGroupHintShowsBothCounts(const std::string& code) {
    std::string hint =
        expectedTexts(messageLanguage(code)).at("web_components_group_hint_selected");
    const std::vector<std::pair<std::string, std::string>> fields = {{"#{selected}", "3"},
                                                                     {"#{total}", "12"}};
    for (const auto& field : fields) {
        const std::size_t at = hint.find(field.first);
        ASSERT_NE(std::string::npos, at) << code << ": " << field.first;
        hint.replace(at, field.first.size(), field.second);
    }
    EXPECT_EQ(std::string::npos, hint.find("#{")) << code << ": " << hint;
    EXPECT_NE(std::string::npos, hint.find("3")) << code << ": " << hint;
    EXPECT_NE(std::string::npos, hint.find("12")) << code << ": " << hint;
}

/// Every character beyond ASCII in one unit of the language is one of
/// `allowed`, or stands inside one of the `words` that the language's rules
/// name for it.
inline void expectLettersOfUnit(const std::string& code, MessageSet set,
                                const std::set<char32_t>& allowed,
                                const std::vector<std::string>& words = {}) {
    for (const auto& entry : unitTexts(messageLanguage(code), set)) {
        std::string text = entry.second;
        for (const std::string& word : words)
            for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word))
                text.erase(at, word.size());
        std::vector<char32_t> code_points;
        std::size_t bad = 0;
        ASSERT_TRUE(decodeUtf8(text, code_points, bad)) << code << " " << entry.first;
        for (char32_t c : code_points)
            EXPECT_TRUE(c < 0x80 || allowed.count(c))
                << code << " " << entry.first << ": " << codePointName(c);
    }
}

}  // namespace translation
