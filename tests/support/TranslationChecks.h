#pragma once

// Checks shared by the tests of the translated catalogues: the texts a
// language's style guide fixes, how each text formats with the values its
// callers pass, which texts stay English, and the choice of the language by
// its locale name in a process of its own.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Log.h"
#include "MessageLanguages.h"
#include "Messages.h"
#include "Rerun.h"
#include "TempDir.h"

namespace translation {

/// A text that the style guide of a language quotes.
enum class Quote {
    WHOLE,  ///< the whole text
    START,  ///< the text begins with it
    PART,   ///< the text holds it
};

struct QuotedText {
    const char* key;
    Quote kind;
    const char* text;
};

inline std::ostream& operator<<(std::ostream& out, const QuotedText& q) {
    return out << q.key << " \"" << q.text << "\"";
}

/// A quoted text (whole or in part) with an obvious fault, and the text the
/// catalogue holds instead.
struct CorrectedText {
    const char* key;
    Quote kind;
    const char* quoted;
    const char* text;
    const char* why;
};

/// The texts of the language's own units (console, web and error), by key.
inline MessageMap ownTexts(const MessageLanguage& language) {
    MessageMap texts;
    language.console(texts);
    language.web(texts);
    language.error(texts);
    return texts;
}

/// Whether text holds quote in the way kind says.
inline bool holds(const std::string& text, Quote kind, const std::string& quote) {
    switch (kind) {
        case Quote::WHOLE:
            return text == quote;
        case Quote::START:
            return text.rfind(quote, 0) == 0;
        case Quote::PART:
            return text.find(quote) != std::string::npos;
    }
    return false;
}

inline void expectQuotedTexts(const MessageMap& texts, const std::vector<QuotedText>& quotes) {
    for (const QuotedText& q : quotes) {
        auto found = texts.find(q.key);
        if (found == texts.end()) {
            ADD_FAILURE() << q << ": no such text";
        } else if (q.kind == Quote::WHOLE) {
            EXPECT_EQ(q.text, found->second) << q.key;
        } else {
            EXPECT_TRUE(holds(found->second, q.kind, q.text)) << q << " is not in:\n"
                                                              << found->second;
        }
    }
}

inline void expectCorrectedTexts(const MessageMap& texts,
                                 const std::vector<CorrectedText>& corrections) {
    for (const CorrectedText& c : corrections) {
        auto found = texts.find(c.key);
        if (found == texts.end()) {
            ADD_FAILURE() << c.key << ": no such text";
            continue;
        }
        EXPECT_TRUE(holds(found->second, c.kind, c.text))
            << c.key << " (" << c.why << "): \"" << c.text << "\" is not in:\n"
            << found->second;
        EXPECT_FALSE(holds(found->second, c.kind, c.quoted))
            << c.key << " keeps the fault: " << c.why;
    }
}

// Sample values that the command help is filled with: a product ID, a
// release version and a release ID, each easy to find in the result.
const char* const kSampleValues[] = {"prod-x", "9.8.7", "REL_X_9_8_7"};

/// Fills text the way its callers do, with as many values as the English
/// text of the key takes: one per "%s", or the three values of the command
/// help (a text may leave some of them unused). Empty when that fails; the
/// reason is then in failure.
inline std::string formatLikeEnglish(const std::string& text, const std::string& english,
                                     std::string& failure) {
    try {
        boost::format format(text);
        if (english.find("%1%") != std::string::npos || english.find("%2%") != std::string::npos ||
            english.find("%3%") != std::string::npos) {
            format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
            for (const char* value : kSampleValues) format % value;
        } else {
            std::size_t values = 0;
            for (std::size_t at = english.find("%s"); at != std::string::npos;
                 at = english.find("%s", at + 2))
                ++values;
            for (std::size_t i = 0; i < values; ++i) format % ("v" + std::to_string(i + 1));
        }
        failure.clear();
        return format.str();
    } catch (const boost::io::format_error& e) {
        failure = e.what();
        return std::string();
    }
}

/// The sample values in the order they appear in text.
inline std::vector<std::string> sampleValuesInOrder(const std::string& text) {
    std::map<std::size_t, std::string> found;
    for (const char* value : kSampleValues)
        for (std::size_t at = text.find(value); at != std::string::npos;
             at = text.find(value, at + 1))
            found[at] = value;
    std::vector<std::string> order;
    for (const auto& entry : found) order.push_back(entry.second);
    return order;
}

/// Every text of the language formats with the English number of values,
/// and each command's help page, put together from its texts as the console
/// prints it, formats with the sample values in the English order.
inline void expectTextsFormatLikeEnglish(const MessageLanguage& language) {
    const MessageMap english = ownTexts(messageLanguages().front());
    for (const auto& entry : ownTexts(language)) {
        std::string failure;
        formatLikeEnglish(entry.second, english.at(entry.first), failure);
        EXPECT_EQ("", failure) << language.code << " " << entry.first;
    }

    static const std::vector<std::vector<const char*>> pages = {
        {"usage_cmd_version"},
        {"usage_cmd_help"},
        {"usage_cmd_list_all"},
        {"usage_cmd_list", "usage_cmd_list_tail", "usage_selector"},
        {"usage_cmd_install", "usage_cmd_install_tail", "usage_selector", "usage_components"},
        {"usage_cmd_upgrade", "usage_cmd_upgrade_tail", "usage_selector"},
        {"usage_cmd_update", "usage_cmd_update_tail", "usage_product"},
        {"usage_cmd_add", "usage_cmd_add_remove_tail", "usage_product", "usage_components"},
        {"usage_cmd_remove", "usage_cmd_add_remove_tail", "usage_product", "usage_components"},
        {"usage_cmd_stop"},
    };
    const MessageMap texts = expectedTexts(language);
    for (const auto& page : pages) {
        std::string translated = texts.at("usage_cmd_prefix") + "command\n\n";
        std::string original = english.at("usage_cmd_prefix") + "command\n\n";
        for (const char* key : page) {
            translated += texts.at(key) + "\n";
            original += english.at(key) + "\n";
        }
        translated += texts.at("usage_verbose") + "\n";
        original += english.at("usage_verbose") + "\n";
        std::string failure;
        const std::string filled = formatLikeEnglish(translated, original, failure);
        EXPECT_EQ("", failure) << language.code << " " << page.front();
        const std::string filled_english = formatLikeEnglish(original, original, failure);
        EXPECT_EQ(sampleValuesInOrder(filled_english), sampleValuesInOrder(filled))
            << language.code << " " << page.front() << ":\n"
            << filled;
    }
}

/// The keys whose text equals the English text, separated by blanks.
inline std::string keysEqualToEnglish(const MessageLanguage& language,
                                      const std::set<std::string>& allowed) {
    const MessageMap english = ownTexts(messageLanguages().front());
    std::string keys;
    for (const auto& entry : ownTexts(language))
        if (entry.second == english.at(entry.first) && !allowed.count(entry.first))
            keys += (keys.empty() ? "" : " ") + entry.first;
    return keys;
}

// ---------------------------------------------------------------------------
// Language choice, each in a fresh process: the catalogue is built once per
// process, from the environment on first use or from a name given to
// Messages::setLocale.

enum class Source { ENVIRONMENT, SET_LOCALE };

struct LocaleChoice {
    Source source;
    const char* name;      ///< LANG (the other locale variables unset), or the name given
    const char* locale;    ///< the locale name the catalogue records
    const char* language;  ///< the code of the language whose texts it shows
    bool warned;           ///< whether the unsupported-locale warning is logged
};

inline std::ostream& operator<<(std::ostream& out, const LocaleChoice& c) {
    return out << (c.source == Source::ENVIRONMENT ? "LANG=" : "setLocale ") << c.name;
}

const char kChoiceRowVariable[] = "DECKWRIGHT_LOCALE_CHOICE_ROW";

/// Sets LANG to one value and unsets every other locale variable for the
/// life of the object; puts the old values back afterwards.
class LocaleEnvironment {
  public:
    explicit LocaleEnvironment(const char* lang) {
        for (const char* name : kNames) {
            if (const char* value = std::getenv(name)) saved_[name] = value;
            ::unsetenv(name);
        }
        ::setenv("LANG", lang, 1);
    }
    ~LocaleEnvironment() {
        for (const char* name : kNames) ::unsetenv(name);
        for (const auto& variable : saved_)
            ::setenv(variable.first.c_str(), variable.second.c_str(), 1);
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

  private:
    static constexpr const char* kNames[] = {
        "LC_ALL",  "LANG",       "LANGUAGE",     "LC_CTYPE",       "LC_NUMERIC",
        "LC_TIME", "LC_COLLATE", "LC_MONETARY",  "LC_MESSAGES",    "LC_PAPER",
        "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};
    std::map<std::string, std::string> saved_;
};

/// In the fresh process: builds the catalogue the way the row says, with the
/// log in a file of its own, and checks what came of it.
inline void checkChoiceHere(const LocaleChoice& c) {
    TempDir dir;
    Log::console_level = -1;
    Log::open(dir.file("log"), true);
    if (c.source == Source::SET_LOCALE) Messages::setLocale(c.name);
    Messages messages;
    EXPECT_EQ(c.locale, messages.getLocale()) << c;
    for (const auto& entry : expectedTexts(messageLanguage(c.language)))
        if (messages.get(entry.first) != entry.second) {
            ADD_FAILURE() << c << ": " << entry.first << " is not the text of " << c.language;
            break;
        }
    std::ifstream in(dir.file("log"));
    std::stringstream log;
    log << in.rdbuf();
    const bool warned = log.str().find(" is not supported, used en_US.") != std::string::npos;
    EXPECT_EQ(c.warned, warned) << c << ", the log:\n" << log.str();
}

/// Runs each row in a process of its own: the current test again, told the
/// row by the environment.
inline void expectLocaleChoices(const std::vector<LocaleChoice>& rows) {
    if (inRerun()) {
        const char* row = std::getenv(kChoiceRowVariable);
        ASSERT_NE(nullptr, row);
        checkChoiceHere(rows.at(std::stoul(row)));
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LocaleChoice& c = rows[i];
        LocaleEnvironment environment(c.source == Source::ENVIRONMENT ? c.name : "C");
        ::setenv(kChoiceRowVariable, std::to_string(i).c_str(), 1);
        const rerun::Result result = rerun::run({});
        ::unsetenv(kChoiceRowVariable);
        EXPECT_TRUE(WIFEXITED(result.status) && WEXITSTATUS(result.status) == 0 &&
                    result.output.find("[  PASSED  ] 1 test.") != std::string::npos)
            << c << ":\n"
            << result.output;
    }
}

}  // namespace translation
