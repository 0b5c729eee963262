#pragma once

// Checks of one translated language: its own texts against the English ones
// (quoted texts, formatting, texts left equal to English) and the language
// that a fresh process chooses by locale name or from its environment.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "tests/messages/TranslationChecker.h"
#include "tests/messages/TranslationRules.h"
#include "tests/support/MessageLanguages.h"
#include "tests/support/Rerun.h"
#include "tests/support/TempDir.h"

namespace language_checks {

using ::ownTexts;

using translation::englishOnlyKeys;

typedef void (*Fill)(MessageMap&);

/// One message set: its fill function in a language and the number of texts
/// a translated unit of it holds.
struct UnitOfSet {
    const char* name;
    Fill MessageLanguage::*fill;
    std::size_t translated_keys;
};

inline const std::vector<UnitOfSet>& unitsOfSets() {
    static const std::vector<UnitOfSet> units = {
        {"error", &MessageLanguage::error, 222},
        {"console", &MessageLanguage::console, 248},
        {"web", &MessageLanguage::web, 129},
    };
    return units;
}

inline MessageMap filledBy(const MessageLanguage& language, const UnitOfSet& unit) {
    MessageMap texts;
    (language.*unit.fill)(texts);
    return texts;
}

inline const MessageLanguage& english() { return messageLanguages().front(); }

/// The keys of a that b lacks, apart from those in `except`, separated by
/// blanks.
inline std::string keysOnlyIn(const MessageMap& a, const MessageMap& b,
                              const std::set<std::string>& except) {
    std::string list;
    for (const auto& entry : a)
        if (!b.count(entry.first) && !except.count(entry.first))
            list += (list.empty() ? "" : " ") + entry.first;
    return list;
}

/// Fills text as its callers do, with as many values as the English text of
/// its key takes: one per "%s", or the product ID, release version and
/// release ID of the command help (which may leave some unused). Empty when
/// it formats; what Boost.Format objected to otherwise.
inline std::string formatFailure(const std::string& english_text, const std::string& text) {
    try {
        boost::format format(text);
        if (english_text.find("%1%") != std::string::npos ||
            english_text.find("%2%") != std::string::npos ||
            english_text.find("%3%") != std::string::npos) {
            format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
            format % "vexon" % "12.5.30" % "VEXON_12_5_30";
        } else {
            for (std::size_t at = english_text.find("%s"); at != std::string::npos;
                 at = english_text.find("%s", at + 2))
                format % "x";
        }
        (void)format.str();
        return std::string();
    } catch (const boost::io::format_error& e) {
        return e.what();
    }
}

/// The keys whose text in the language is the English text.
inline std::set<std::string> keysEqualToEnglishSet(const MessageLanguage& language) {
    const std::vector<std::string> keys = translation::keysEqualToEnglish(language);
    return std::set<std::string>(keys.begin(), keys.end());
}

/// A text that the language's description quotes. `stored` is null when the
/// catalogue holds the quote as it stands; otherwise it is the corrected text
/// and `fault` says what was wrong with the quote.
struct QuotedText {
    const char* key;
    const char* quote;
    const char* stored;
    const char* fault;
};

inline std::ostream& operator<<(std::ostream& out, const QuotedText& q) { return out << q.key; }

/// The texts that every language of the console and web units keeps as in
/// English: the program's name, the empty sentence of the error report and
/// the sentence ends that a page puts after other texts.
inline std::vector<QuotedText> textsSameInEveryLanguage() {
    return {
        {"Deckwright", "Vexon Installer", nullptr, nullptr},
        {"web_caption", "Vexon Installer", nullptr, nullptr},
        {"web_intro2", "Vexon Installer", nullptr, nullptr},
        {"error_rep_none", "", nullptr, nullptr},
        {"web_selfupgrade_autorefresh3", ".", nullptr, nullptr},
        {"web_warn_server_end", ".", nullptr, nullptr},
    };
}

inline void expectQuotedTexts(const MessageLanguage& language,
                              const std::vector<QuotedText>& quoted) {
    const MessageMap own = ownTexts(language);
    for (const QuotedText& q : quoted) {
        auto found = own.find(q.key);
        if (found == own.end()) {
            ADD_FAILURE() << language.code << " lacks " << q.key;
            continue;
        }
        EXPECT_EQ(q.stored ? q.stored : q.quote, found->second) << language.code << " " << q;
        if (q.stored) {
            EXPECT_STRNE(q.quote, q.stored) << q << ": the correction changes nothing";
        }
    }
}

/// A piece that the text of a key must hold (a quoted word, prefix or form).
struct Fragment {
    const char* key;
    const char* piece;
};

inline void expectFragments(const MessageLanguage& language, const std::vector<Fragment>& rows) {
    const MessageMap own = ownTexts(language);
    for (const Fragment& row : rows) {
        auto found = own.find(row.key);
        ASSERT_NE(own.end(), found) << language.code << " lacks " << row.key;
        EXPECT_NE(std::string::npos, found->second.find(row.piece))
            << language.code << " " << row.key << " lacks \"" << row.piece << "\"";
    }
}

/// The language's units hold exactly the translated keys of their sets:
/// every English key but the English-only ones, each once.
inline void expectTranslatedKeysOnly(const MessageLanguage& language) {
    for (const UnitOfSet& unit : unitsOfSets()) {
        const MessageMap english_texts = filledBy(english(), unit);
        const MessageMap texts = filledBy(language, unit);
        EXPECT_EQ(unit.translated_keys, texts.size()) << unit.name;
        EXPECT_EQ("", keysOnlyIn(english_texts, texts, englishOnlyKeys()))
            << unit.name << " lacks keys";
        EXPECT_EQ("", keysOnlyIn(texts, english_texts, {})) << unit.name << " extra keys";
        for (const std::string& key : englishOnlyKeys())
            EXPECT_EQ(0u, texts.count(key)) << key << " is English-only";
    }
}

/// Every text of the language formats with the values of its English text.
inline void expectEveryTextFormats(const MessageLanguage& language) {
    const MessageMap english_texts = ownTexts(english());
    for (const auto& entry : ownTexts(language))
        EXPECT_EQ("", formatFailure(english_texts.at(entry.first), entry.second)) << entry.first;
}

/// Every option name of an English text stands in the translation, and each
/// legend line begins with the action letter of the English one.
inline void expectOptionNamesAndLegendLetters(const MessageLanguage& language) {
    const MessageMap english_texts = ownTexts(english());
    static const std::regex option(R"((^|[^\w-])(--?[a-z][a-z0-9-]*))");
    for (const auto& entry : ownTexts(language)) {
        const std::string& original = english_texts.at(entry.first);
        for (std::sregex_iterator it(original.begin(), original.end(), option), end; it != end;
             ++it)
            EXPECT_NE(std::string::npos, entry.second.find((*it)[2].str()))
                << entry.first << " lacks " << (*it)[2];
        if (entry.first.rfind("wizard_legend_", 0) == 0 && original[0] == '(') {
            EXPECT_EQ(original.substr(0, 3), entry.second.substr(0, 3)) << entry.first;
        }
    }
}

/// The command help, filled with a product ID, a version and a release ID,
/// shows the example lines and values of the English help.
inline void expectCommandHelpExamples(const MessageLanguage& language) {
    struct HelpCase {
        const char* key;
        std::vector<const char*> pieces;
    };
    const HelpCase cases[] = {
        {"usage_cmd_list_tail",
         {"    list vexon\n", "    list vexon all\n", "    list vexon testing\n",
          "    list vexon 12.5.30 --components\n", "    list VEXON_12_5_30 --presets\n"}},
        {"usage_cmd_install_tail",
         {"    install\n", "    install testing\n", "    install vexon 12.5.30\n",
          "    install VEXON_12_5_30 --preset Full --without java horde\n"}},
        {"usage_cmd_upgrade_tail",
         {"    upgrade vexon 12.5.30\n", "    upgrade VEXON_12_5_30\n",
          "    upgrade vexon stable\n"}},
        {"usage_cmd_update_tail",
         {"    update\n", "    update vexon\n", "'vexon'", "    update --panel-only\n"}},
        {"usage_selector", {"'vexon'", "'12.5.30'", "'VEXON_12_5_30'", "'stable'", "'all'"}},
        {"usage_product", {"'vexon'"}},
    };
    const MessageMap own = ownTexts(language);
    for (const HelpCase& c : cases) {
        boost::format format(own.at(c.key));
        format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
        const std::string text = (format % "vexon" % "12.5.30" % "VEXON_12_5_30").str();
        for (const char* piece : c.pieces)
            EXPECT_NE(std::string::npos, text.find(piece)) << c.key << " lacks " << piece;
    }
}

/// At most the keys in `allowed` have the English text in the language.
inline void expectEnglishOnlyWhereAllowed(const MessageLanguage& language,
                                          const std::set<std::string>& allowed) {
    for (const std::string& key : keysEqualToEnglishSet(language))
        EXPECT_EQ(1u, allowed.count(key)) << key << " is left in English";
}

// ---------------------------------------------------------------------------
// The language a fresh process chooses.

/// One way for a fresh process to come to its language: its environment
/// (LC_ALL and LANG as given, every other locale variable unset), or
/// Messages::setLocale with a name.
struct ChoiceRow {
    const char* lc_all;      ///< environment rows: LC_ALL (null: unset)
    const char* lang;        ///< environment rows: LANG (null: unset)
    const char* set_locale;  ///< the name given to setLocale; null for environment rows
    const char* locale;      ///< the catalogue's locale name afterwards
    const char* language;    ///< whose texts the catalogue shows
    bool warns;              ///< the unsupported-locale warning is logged
};

inline std::ostream& operator<<(std::ostream& out, const ChoiceRow& row) {
    if (row.set_locale) return out << "setLocale(\"" << row.set_locale << "\")";
    return out << "LC_ALL=" << (row.lc_all ? row.lc_all : "<unset>")
               << " LANG=" << (row.lang ? row.lang : "<unset>");
}

/// Sets the locale variables of one row for the life of the object and puts
/// the previous ones back afterwards.
class ScopedLocaleVariables {
  public:
    explicit ScopedLocaleVariables(const ChoiceRow& row) {
        for (const char* name : kNames) {
            if (const char* value = std::getenv(name)) saved_[name] = value;
            ::unsetenv(name);
        }
        if (row.lc_all) ::setenv("LC_ALL", row.lc_all, 1);
        if (row.lang) ::setenv("LANG", row.lang, 1);
    }
    ~ScopedLocaleVariables() {
        for (const char* name : kNames) ::unsetenv(name);
        for (const auto& variable : saved_)
            ::setenv(variable.first.c_str(), variable.second.c_str(), 1);
    }
    ScopedLocaleVariables(const ScopedLocaleVariables&) = delete;
    ScopedLocaleVariables& operator=(const ScopedLocaleVariables&) = delete;

  private:
    static constexpr const char* kNames[] = {
        "LC_ALL",  "LANG",       "LANGUAGE",     "LC_CTYPE",       "LC_NUMERIC",
        "LC_TIME", "LC_COLLATE", "LC_MONETARY",  "LC_MESSAGES",    "LC_PAPER",
        "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};
    std::map<std::string, std::string> saved_;
};

const char kChoiceRowVariable[] = "DECKWRIGHT_TRANSLATION_CHOICE_ROW";

/// Inside the fresh process: builds the catalogue the row's way and checks
/// its locale name, its texts and the warning.
inline void checkChoiceHere(const ChoiceRow& row) {
    TempDir dir;
    const std::string log = dir.file("log");
    Log::open(log, true);
    if (row.set_locale) Messages::setLocale(row.set_locale);
    Messages messages;
    EXPECT_EQ(row.locale, messages.getLocale()) << row;

    std::size_t differing = 0;
    std::string first;
    for (const auto& entry : expectedTexts(messageLanguage(row.language))) {
        if (messages.get(entry.first) == entry.second) continue;
        if (differing++ == 0) first = entry.first;
    }
    EXPECT_EQ(0u, differing) << row << ": texts are not those of " << row.language
                             << ", first differing key " << first;

    bool warned = false;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find("is not supported, used en_US.") != std::string::npos) warned = true;
    EXPECT_EQ(row.warns, warned) << row << ": the unsupported-locale warning";
}

/// Runs each row in a fresh run of the current test (the environment is
/// read once per process, on first use). The test that calls this must do
/// nothing else: each fresh run repeats its body up to this call.
inline void expectChoicesInFreshProcesses(const std::vector<ChoiceRow>& rows) {
    if (inRerun()) {
        const char* index = std::getenv(kChoiceRowVariable);
        ASSERT_NE(nullptr, index);
        checkChoiceHere(rows.at(std::stoul(index)));
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ScopedLocaleVariables variables(rows[i]);
        ::setenv(kChoiceRowVariable, std::to_string(i).c_str(), 1);
        const rerun::Result result = rerun::run({});
        EXPECT_TRUE(WIFEXITED(result.status) && WEXITSTATUS(result.status) == 0 &&
                    result.output.find("[  PASSED  ] 1 test.") != std::string::npos)
            << rows[i] << " in a fresh process:\n"
            << result.output;
    }
    ::unsetenv(kChoiceRowVariable);
}

}  // namespace language_checks
