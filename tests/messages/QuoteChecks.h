#pragma once

// Checks that the tests of single translated languages share: the texts
// that a language's conventions fix, formatting with the values that the
// callers pass, the keys whose text equals English, and the choice of a
// language by locale name, through Messages::setLocale and from the
// environment of a fresh process.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "tests/support/MessageLanguages.h"
#include "tests/support/ScopedLocaleEnvironment.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace quote_checks {

using ::ownTexts;

/// A text that a language's conventions fix, whole or as a part of the text
/// of its key. `shown`, when set, is what the catalogue holds instead of the
/// quoted form, because that form has a fault (`why` names it); the quoted
/// form must then be gone.
struct QuotedText {
    enum Match { WHOLE, PART };
    const char* key;
    Match match;
    const char* quoted;
    const char* shown;
    const char* why;
};

inline void expectQuotedTexts(const MessageMap& texts, const std::vector<QuotedText>& quotes) {
    for (const QuotedText& q : quotes) {
        const auto found = texts.find(q.key);
        if (found == texts.end()) {
            ADD_FAILURE() << q.key << " has no text";
            continue;
        }
        const std::string& text = found->second;
        const std::string expected = q.shown ? q.shown : q.quoted;
        if (q.match == QuotedText::WHOLE) {
            EXPECT_EQ(expected, text) << q.key;
            if (q.shown) {
                EXPECT_NE(q.quoted, text) << q.key << ": " << q.why;
            }
        } else {
            EXPECT_NE(std::string::npos, text.find(expected)) << q.key << " lacks: " << expected;
            if (q.shown) {
                EXPECT_EQ(std::string::npos, text.find(q.quoted)) << q.key << ": " << q.why;
            }
        }
    }
}

/// The code points of a UTF-8 text (U+FFFD for a malformed sequence).
inline std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = (lead < 0x80 || (lead >= 0xC2 && lead < 0xF8)) && i + extra < text.size();
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(valid ? point : U'\uFFFD');
        i += valid ? extra + 1 : 1;
    }
    return points;
}

/// How many values the callers pass to a text: one per "%s" of the English
/// text, or up to the highest numbered "%N%" of the command help.
inline int valuesOfEnglish(const std::string& english) {
    static const std::regex placeholder(R"(%s|%([123])%)");
    int plain = 0, highest = 0;
    for (std::sregex_iterator it(english.begin(), english.end(), placeholder), end; it != end;
         ++it) {
        if ((*it)[1].matched)
            highest = std::max(highest, std::stoi((*it)[1].str()));
        else
            ++plain;
    }
    return highest ? highest : plain;
}

/// Why text does not format with `values` values (every error of
/// Boost.Format counts, a value left over too); empty when it formats.
inline std::string formatFailure(const std::string& text, int values) {
    try {
        boost::format format(text);
        for (int i = 1; i <= values; ++i) format % ("value" + std::to_string(i));
        (void)format.str();
        return std::string();
    } catch (const boost::io::format_error& e) {
        return e.what();
    }
}

/// Every text of the language formats with the English number of values.
inline void expectTextsFormatLikeEnglish(const MessageLanguage& language) {
    const MessageMap english = ownTexts(messageLanguages().front());
    for (const auto& entry : ownTexts(language)) {
        const auto original = english.find(entry.first);
        if (original == english.end()) {
            ADD_FAILURE() << entry.first << " is not an English key";
            continue;
        }
        EXPECT_EQ("", formatFailure(entry.second, valuesOfEnglish(original->second)))
            << language.code << " " << entry.first;
    }
}

/// The keys of the language whose text is the English text.
inline std::set<std::string> keysEqualToEnglish(const MessageLanguage& language) {
    const MessageMap english = ownTexts(messageLanguages().front());
    std::set<std::string> equal;
    for (const auto& entry : ownTexts(language))
        if (english.count(entry.first) && english.at(entry.first) == entry.second)
            equal.insert(entry.first);
    return equal;
}

/// The text of key in the current catalogue, filled with values.
inline std::string formatted(const char* key, std::initializer_list<const char*> values) {
    boost::format format(Messages().get(key));
    for (const char* value : values) format % value;
    return format.str();
}

/// A key's text filled with values, and what it then shows.
struct FormatRow {
    const char* key;
    std::vector<const char*> values;
    const char* shown;
};

/// Switches to language and fills each row's text as its callers do.
inline void expectRowsShow(const char* language, const std::vector<FormatRow>& rows) {
    ScopedLocaleEnvironment environment;
    Messages::setLocale(language);
    for (const FormatRow& row : rows) {
        boost::format format(Messages().get(row.key));
        for (const char* value : row.values) format % value;
        EXPECT_EQ(row.shown, format.str()) << language << " " << row.key;
    }
}

/// The help pages of the language describe what the English pages describe:
/// every deprecated option as accepted and ignored, no patch reinstallation
/// on upgrade, no mirroring among the obsolete options, the listing of
/// upgradable components, and only examples that the command interface
/// accepts.
inline void expectHelpContentLikeEnglish(const MessageMap& texts) {
    for (const char* option :
         {"--source-type", "--no-space-check", "--add-source", "--show-additional-source-types",
          "--show-additional-sources", "--allow-kernel-install", "--install-system-only",
          "--disable-major-updates", "--reinstall-patch", "--repatch", "--mirror-os"})
        EXPECT_NE(std::string::npos, texts.at("usage_deprecated").find(option)) << option;
    EXPECT_EQ(std::string::npos, texts.at("usage_upgrade").find("--reinstall-patch"));
    EXPECT_EQ(std::string::npos, texts.at("usage_obsolete").find("--mirror-os"));
    EXPECT_NE(std::string::npos, texts.at("usage_list").find("--show-upgradable-components"));
    EXPECT_NE(std::string::npos, texts.at("usage_cmd_list_tail").find("list %1% %2% --components"));
    EXPECT_EQ(std::string::npos, texts.at("usage_cmd_update_tail").find("--repatch"));
}

/// The help content as English, and the help-options page closed by one line
/// break as in English.
inline void expectHelpDescribesTheEnglishContent(const MessageLanguage& language) {
    const MessageMap texts = ownTexts(language);
    expectHelpContentLikeEnglish(texts);
    const std::string& end = texts.at("usage_end");
    EXPECT_EQ(1, std::count(end.begin(), end.end(), '\n')) << end;
}

/// The first key whose text the current catalogue shows differently from a
/// catalogue of language; empty when all agree.
inline std::string firstDifferentKey(const char* language) {
    Messages messages;
    for (const auto& entry : expectedTexts(messageLanguage(language)))
        if (messages.get(entry.first) != entry.second) return entry.first;
    return std::string();
}

/// A locale name given to Messages::setLocale and what it selects.
struct NameChoice {
    const char* name;
    const char* locale;    ///< the catalogue's locale name
    const char* language;  ///< whose texts it shows
};

inline void expectChoicesByName(const std::vector<NameChoice>& cases) {
    ScopedLocaleEnvironment environment;
    for (const NameChoice& c : cases) {
        Messages::setLocale(c.name);
        EXPECT_EQ(c.locale, Messages().getLocale()) << c.name;
        EXPECT_EQ("", firstDifferentKey(c.language))
            << c.name << ": not the texts of " << c.language;
    }
}

/// The locale environment of a fresh process and what it selects.
struct EnvironmentChoice {
    const char* lc_all;    ///< null: unset
    const char* lang;      ///< null: unset
    const char* locale;    ///< the catalogue's locale name
    const char* language;  ///< whose texts it shows
    bool unsupported;      ///< the warning about an unsupported locale is logged
};

inline std::ostream& operator<<(std::ostream& out, const EnvironmentChoice& c) {
    return out << "LC_ALL=" << (c.lc_all ? c.lc_all : "<unset>")
               << " LANG=" << (c.lang ? c.lang : "<unset>");
}

/// Runs in the fresh process: builds the catalogue from the environment and
/// exits with 0 when it is what the case says, else with 1 and the
/// differences on standard error.
[[noreturn]] inline void chooseFromEnvironment(const EnvironmentChoice& c) {
    std::string problems;
    {
        TempDir dir;
        Log::open(dir.file("log"), true);
        Messages messages;
        if (messages.getLocale() != c.locale) problems += "locale " + messages.getLocale() + "; ";
        const std::string key = firstDifferentKey(c.language);
        if (!key.empty()) problems += std::string("not the texts of ") + c.language + ": " + key;
        const bool warned =
            readFile(dir.file("log")).find(" is not supported, used en_US.") != std::string::npos;
        if (warned != c.unsupported) problems += warned ? "; warned" : "; no warning";
    }
    std::fputs(problems.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(problems.empty() ? 0 : 1);
}

/// Each case in a process of its own, because the environment is read only
/// on first use: the test binary run again, which runs just that case.
inline void expectChoicesFromEnvironment(const std::vector<EnvironmentChoice>& cases) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScopedLocaleEnvironment environment;
    for (const EnvironmentChoice& c : cases) {
        environment.set(c.lc_all, c.lang);
        EXPECT_EXIT(chooseFromEnvironment(c), ::testing::ExitedWithCode(0), "") << c;
    }
}

}  // namespace quote_checks
