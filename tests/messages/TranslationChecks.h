#pragma once

// Checks that the test of each translated language runs on its own texts:
// the texts its description quotes, the values each text takes, the texts
// that stay English, and how the language is chosen by name and from the
// environment (each in a process of its own).

#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/format.hpp>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "tests/messages/TextScan.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/MessageLanguages.h"
#include "tests/support/Rerun.h"
#include "tests/support/StandInLocales.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"

namespace translation {

using ::ownTexts;

enum class Match { WHOLE, PART };

/// A text that the description of a language quotes: the whole text of key
/// or a part of it; with a null key, a term that some text of the language
/// uses. `held` is what the catalogue holds instead where the quote has an
/// obvious fault (a word glued to a value, an entity in a plain text, a
/// translated file or command name); null when the quote is the text.
struct QuotedText {
    const char* key;
    Match match;
    const char* quoted;
    const char* held;
};

inline std::ostream& operator<<(std::ostream& out, const QuotedText& q) {
    return out << (q.key ? q.key : "<any text>") << " quoting \"" << q.quoted << "\"";
}

inline void expectQuotedTexts(const std::string& code, const std::vector<QuotedText>& rows) {
    const MessageMap texts = expectedTexts(messageLanguage(code));
    for (const QuotedText& row : rows) {
        const std::string wanted = row.held ? row.held : row.quoted;
        if (!row.key) {
            bool used = false;
            for (const auto& entry : texts)
                used = used || entry.second.find(wanted) != std::string::npos;
            EXPECT_TRUE(used) << row;
            continue;
        }
        const auto found = texts.find(row.key);
        ASSERT_NE(texts.end(), found) << row;
        const std::string& text = found->second;
        if (row.match == Match::WHOLE) {
            EXPECT_EQ(wanted, text) << row;
            if (row.held) {
                EXPECT_NE(row.quoted, text) << row << ": the fault is back";
            }
        } else {
            EXPECT_NE(std::string::npos, text.find(wanted)) << row << "\ntext: " << text;
            if (row.held) {
                EXPECT_EQ(std::string::npos, text.find(row.quoted)) << row << ": the fault is back";
            }
        }
    }
}

/// The values a caller passes for a text: one per "%s", or the product ID,
/// version and release ID of the command help. Each value is a marker that
/// shows where it landed.
inline std::vector<std::string> valuesFor(const std::string& english) {
    static const std::regex numbered("%[123]%");
    if (std::regex_search(english, numbered)) return {"<P1>", "<V2>", "<R3>"};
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

/// The markers in a filled text, in order.
inline std::vector<std::string> markers(const std::string& text) {
    static const std::regex marker("<[SPVR][0-9]+>");
    return {std::sregex_token_iterator(text.begin(), text.end(), marker), {}};
}

/// Every text of the language formats with the values of its English text,
/// without an exception, and the values land in the English order.
inline void expectTextsFormatWithEnglishValues(const std::string& code) {
    const MessageMap english = ownTexts("en_US");
    for (const auto& entry : ownTexts(code)) {
        const std::string& english_text = english.at(entry.first);
        const std::vector<std::string> values = valuesFor(english_text);
        try {
            EXPECT_EQ(markers(formatted(english_text, values)),
                      markers(formatted(entry.second, values)))
                << code << " " << entry.first;
        } catch (const boost::io::format_error& e) {
            ADD_FAILURE() << code << " " << entry.first << ": " << e.what();
        }
    }
}

struct FormatRow {
    const char* key;
    std::vector<const char*> values;
    const char* expected;
};

inline void expectFormatted(const std::string& code, const std::vector<FormatRow>& rows) {
    const MessageMap texts = expectedTexts(messageLanguage(code));
    for (const FormatRow& row : rows) {
        boost::format format(texts.at(row.key));
        for (const char* value : row.values) format % value;
        EXPECT_EQ(row.expected, format.str()) << code << " " << row.key;
    }
}

/// The keys of the language's own units whose text is the English one.
inline std::set<std::string> keysEqualToEnglish(const std::string& code) {
    const MessageMap english = ownTexts("en_US");
    std::set<std::string> equal;
    for (const auto& entry : ownTexts(code))
        if (english.at(entry.first) == entry.second) equal.insert(entry.first);
    return equal;
}

/// The first key whose text the current catalogue shows differently from
/// the catalogue of language; empty when all agree.
inline std::string firstMismatch(const std::string& language) {
    Messages messages;
    for (const auto& entry : expectedTexts(messageLanguage(language)))
        if (messages.get(entry.first) != entry.second) return entry.first;
    return std::string();
}

/// A locale name and what it gives: the catalogue's name and whose texts.
struct ChoiceCase {
    const char* name;
    const char* locale;
    const char* language;
};

inline std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) {
    return out << "'" << c.name << "'";
}

/// Messages::setLocale with each name, each in a forked process.
inline void expectSetLocaleChooses(const std::vector<ChoiceCase>& cases) {
    for (const ChoiceCase& c : cases) {
        const std::string result = runInChild([&c] {
            Messages::setLocale(c.name);
            return Messages().getLocale() + "\n" + firstMismatch(c.language);
        });
        EXPECT_EQ(std::string(c.locale) + "\n", result)
            << c << ": expected the texts of " << c.language;
    }
}

/// The locale variables a run of the program may look at.
inline const std::vector<const char*>& localeVariables() {
    static const std::vector<const char*> names = {
        "LC_ALL",  "LANG",       "LANGUAGE",     "LC_CTYPE",       "LC_NUMERIC",
        "LC_TIME", "LC_COLLATE", "LC_MONETARY",  "LC_MESSAGES",    "LC_PAPER",
        "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};
    return names;
}

const char kCaseVariable[] = "DECKWRIGHT_TRANSLATION_CASE";

/// The catalogue that a fresh process builds from LANG=name (every other
/// locale variable unset). Call from the test body: the test runs again in a
/// new process for each case, which checks that case and nothing else.
/// English rows also expect the warning about the unsupported name.
inline void expectEnvironmentChooses(const std::vector<ChoiceCase>& cases) {
    if (inRerun()) {
        const ChoiceCase& c = cases.at(std::stoul(std::getenv(kCaseVariable)));
        TempDir dir;
        Log::open(dir / "log", true);
        EXPECT_EQ(c.locale, Messages().getLocale()) << c;
        EXPECT_EQ("", firstMismatch(c.language)) << c << ": expected the texts of " << c.language;
        std::ifstream in(dir / "log");
        const std::string log{std::istreambuf_iterator<char>(in), {}};
        const bool warned = log.find("is not supported, used en_US.") != std::string::npos;
        EXPECT_EQ(std::string(c.language) == "en_US", warned) << c << "\nlog:\n" << log;
        return;
    }
    std::map<std::string, std::string> saved;
    for (const char* name : localeVariables())
        if (const char* value = std::getenv(name)) saved[name] = value;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (const char* name : localeVariables()) ::unsetenv(name);
        ::setenv("LANG", cases[i].name, 1);
        ::setenv(kCaseVariable, std::to_string(i).c_str(), 1);
        SCOPED_TRACE(cases[i].name);
        expectRerunPasses();
    }
    ::unsetenv(kCaseVariable);
    for (const char* name : localeVariables()) ::unsetenv(name);
    for (const auto& variable : saved) ::setenv(variable.first.c_str(), variable.second.c_str(), 1);
}

/// Every character of the language's own texts beyond ASCII is one of
/// `allowed` (the letters and marks its rules name); a failure names the key
/// and the character.
inline void expectOnlyTheseBeyondAscii(const std::string& code,
                                       const std::set<char32_t>& allowed) {
    for (const auto& entry : ownTexts(code)) {
        std::vector<char32_t> code_points;
        std::size_t bad = 0;
        ASSERT_TRUE(decodeUtf8(entry.second, code_points, bad)) << entry.first;
        for (char32_t c : code_points)
            EXPECT_TRUE(c < 0x80 || allowed.count(c)) << entry.first << ": " << codePointName(c);
    }
}

/// expectEnvironmentChooses on a machine that need not have the language's
/// locale: the C library's UTF-8 locale stands in under each case's name, so
/// that only the catalogue's exact comparison of the name decides. Skips the
/// test where the C library has no UTF-8 locale data.
inline void expectEnvironmentChoosesUnderLocaleNames(const std::vector<ChoiceCase>& cases) {
    if (!StandInLocales::available()) GTEST_SKIP() << "no " << StandInLocales::kLocaleData;
    std::vector<std::string> names;
    for (const ChoiceCase& c : cases) names.push_back(c.name);
    const StandInLocales locales(names);
    expectEnvironmentChooses(cases);
}

}  // namespace translation
