#pragma once

// How a language's texts take the values their callers pass: every text
// against the values of its English text, and single texts filled with
// given values.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <string>
#include <vector>

#include "tests/messages/TranslationRules.h"
#include "tests/support/MessageLanguages.h"

namespace translation {

/// The values a caller passes for a text: one per "%s", or the product ID,
/// version and release ID of the command help. Each value is a marker that
/// shows where it landed.
inline std::vector<std::string> valuesFor(const std::string& english) {
    for (const char* numbered : {"%1%", "%2%", "%3%"})
        if (english.find(numbered) != std::string::npos) return {"<P1>", "<V2>", "<R3>"};
    std::vector<std::string> values;
    for (std::size_t at = english.find("%s"); at != std::string::npos;
         at = english.find("%s", at + 2))
        values.push_back("<S" + std::to_string(values.size() + 1) + ">");
    return values;
}

/// The text filled with values as the callers do; the help texts may leave a
/// value unused, every other text takes exactly its values.
inline std::string formatted(const std::string& text, const std::vector<std::string>& values) {
    boost::format format(text);
    if (values.size() == 3 && values[0] == "<P1>")
        format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
    for (const std::string& value : values) format % value;
    return format.str();
}

/// The markers in a filled text, in order: "<S1>", "<P1>", "<V2>", "<R3>".
/// Scanned by hand: every text of every language passes here, and a regular
/// expression took most of the language tests' time.
inline std::vector<std::string> markers(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        if (at + 1 >= text.size() || std::string("SPVR").find(text[at + 1]) == std::string::npos)
            continue;
        std::size_t end = at + 2;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end == at + 2 || end >= text.size() || text[end] != '>') continue;
        found.push_back(text.substr(at, end + 1 - at));
        at = end;
    }
    return found;
}

/// Every text of the language formats with the values of its English text,
/// without an exception, and the values land in the English order.
inline void expectTextsFormatWithEnglishValues(const std::string& code) {
    const MessageMap english = ownTexts("en_US");
    for (const auto& entry : ownTexts(code)) {
        const auto original = english.find(entry.first);
        if (original == english.end()) {
            ADD_FAILURE() << code << " " << entry.first << " is not an English key";
            continue;
        }
        const std::vector<std::string> values = valuesFor(original->second);
        try {
            EXPECT_EQ(markers(formatted(original->second, values)),
                      markers(formatted(entry.second, values)))
                << code << " " << entry.first << ": the values land elsewhere";
        } catch (const boost::io::format_error& e) {
            ADD_FAILURE() << code << " " << entry.first << ": " << e.what();
        }
    }
}

/// text filled with values as the callers fill it.
inline std::string filled(const std::string& text, const std::vector<const char*>& values) {
    boost::format format(text);
    for (const char* value : values) format % value;
    return format.str();
}

/// A key's text filled with values, and what it then shows.
struct FormatRow {
    const char* key;
    std::vector<const char*> values;
    const char* expected;
};

/// Fills each row's text in the catalogue of the language (English under
/// its own texts) as its callers do.
inline void expectFormatted(const std::string& code, const std::vector<FormatRow>& rows) {
    const MessageMap texts = expectedTexts(messageLanguage(code));
    for (const FormatRow& row : rows)
        EXPECT_EQ(row.expected, filled(texts.at(row.key), row.values)) << code << " " << row.key;
}

/// Every error text of the language holds as many line feeds as its English
/// text: the console breaks the lines where English breaks them.
inline void expectErrorLineFeedsAsEnglish(const std::string& code) {
    const MessageMap& english = englishTexts(MessageSet::ERROR);
    for (const auto& entry : unitTexts(messageLanguage(code), MessageSet::ERROR)) {
        const std::string& original = english.at(entry.first);
        EXPECT_EQ(std::count(original.begin(), original.end(), '\n'),
                  std::count(entry.second.begin(), entry.second.end(), '\n'))
            << code << " " << entry.first;
    }
}

}  // namespace translation
