#include "common/base/Messages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "common/base/Log.h"
#include "tests/support/MessageLanguages.h"
#include "tests/support/ScopedLocaleEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

// The fixed second line of the warning about an unsupported locale name.
const char* const kSupportedLine =
    "Supported locales are: ar_*.UTF-8 ca_ES.UTF-8 cs_CZ.UTF-8 da_DK.UTF-8 de_DE.UTF-8 "
    "el_GR.UTF-8 en_US.UTF-8 es_ES.UTF-8 fi_FI.UTF-8 fr_FR.UTF-8 he_IL.UTF-8 hu_HU.UTF-8 "
    "id_ID.UTF-8 it_IT.UTF-8 ja_JP.UTF-8 ko_KR.UTF-8 ms_MY.UTF-8 nb_NO.UTF-8 nl_NL.UTF-8 "
    "pl_PL.UTF-8 pt_BR.UTF-8 pt_PT.UTF-8 ro_RO.UTF-8 ru_RU.UTF-8 sv_SE.UTF-8 th_TH.UTF-8 "
    "tl_PH.UTF-8 tr_TR.UTF-8 uk_UA.UTF-8 vi_VN.UTF-8 zh_CN.UTF-8 zh_TW.UTF-8 ";

typedef std::vector<std::string> Lines;

Lines unsupportedWarnings(const std::string& name) {
    return {"Warning: Locale " + name + " is not supported, used en_US.", kSupportedLine};
}

Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// The lines of a log file from byte offset on, without their time stamps.
Lines logLines(const std::string& path, std::streamoff offset = 0) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(offset);
    static const std::regex stamp(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{6}\] )");
    Lines lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(std::regex_replace(line, stamp, ""));
    return lines;
}

std::string envOrUnset(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "<unset>";
}

/// Sends the log to a file of its own for the life of the object, at the
/// debug level, and reads back what was logged meanwhile.
class LogCapture {
  public:
    LogCapture() : path_(dir_.path() + "/log"), saved_level_(Log::file_level) {
        Log::open(path_, true);
        offset_ = static_cast<std::streamoff>(boost::filesystem::file_size(path_));
        Log::file_level = Log::DEBUG;
    }
    ~LogCapture() { Log::file_level = saved_level_; }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// What was logged since the capture began (or since the last call).
    Lines take() {
        Lines lines = logLines(path_, offset_);
        offset_ = static_cast<std::streamoff>(boost::filesystem::file_size(path_));
        return lines;
    }

  private:
    TempDir dir_;
    std::string path_;
    int saved_level_;
    std::streamoff offset_ = 0;
};

// ---------------------------------------------------------------------------
// Language choice: the environment on first use, or a name given directly.

enum class Source { ENVIRONMENT, NAME };
enum class Warnings { NONE, UNSUPPORTED, UNAVAILABLE };

struct ChoiceCase {
    Source source;
    const char* lc_all;         ///< environment rows: LC_ALL (null: unset)
    const char* name;           ///< environment rows: LANG (null: unset); else the name
    const char* reported_name;  ///< environment rows: the message locale name logged
    const char* locale;         ///< the catalogue's locale name
    const char* language;       ///< whose texts it shows
    Warnings warnings;
    const char* lc_messages = nullptr;  ///< environment rows: LC_MESSAGES (null: unset)
    const char* lc_time = nullptr;      ///< environment rows: LC_TIME (null: unset)
};

std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) {
    if (c.source == Source::NAME) return out << "name '" << c.name << "'";
    out << "LC_ALL=" << (c.lc_all ? c.lc_all : "<unset>")
        << " LANG=" << (c.name ? c.name : "<unset>");
    if (c.lc_messages) out << " LC_MESSAGES=" << c.lc_messages;
    if (c.lc_time) out << " LC_TIME=" << c.lc_time;
    return out;
}

/// Runs in a fresh process: builds the catalogue of the case and writes what
/// came of it to report (locale name, LC_ALL, LANG, first differing key),
/// followed by the log.
[[noreturn]] void reportChoice(const ChoiceCase& c, const std::string& report,
                               const std::string& log) {
    Log::open(log, true);
    std::string locale, mismatch;
    if (c.source == Source::ENVIRONMENT) {
        locale = Messages().getLocale();
        mismatch = firstKeyShownOtherwise(c.language);
    } else {
        Messages::messages_rep rep(c.name);
        locale = rep.locale;
        const MessageMap expected = shownTexts(messageLanguage(c.language));
        if (rep.texts != expected) mismatch = "texts differ";
    }
    std::ofstream out(report);
    out << locale << '\n'
        << envOrUnset("LC_ALL") << '\n'
        << envOrUnset("LANG") << '\n'
        << mismatch << '\n';
    for (const std::string& line : logLines(log)) out << line << '\n';
    out.close();
    std::_Exit(out ? 0 : 1);
}

Lines expectedChoiceLog(const ChoiceCase& c) {
    Lines lines;
    if (c.source == Source::ENVIRONMENT)
        lines.push_back(std::string("Environment locale name is '") + c.reported_name + "'");
    switch (c.warnings) {
        case Warnings::NONE:
            break;
        case Warnings::UNSUPPORTED:
            lines =
                lines + unsupportedWarnings(c.source == Source::NAME ? c.name : c.reported_name);
            break;
        case Warnings::UNAVAILABLE:
            lines = lines +
                    Lines{"Can't create locale object, check your locale settings.",
                          "Deckwright will use en_US locale."} +
                    unsupportedWarnings("");
            break;
    }
    return lines;
}

TEST(LocaleChoiceTest, EnvironmentOrNameChoosesLanguageAndLocaleName) {
    const Source ENV = Source::ENVIRONMENT, NAME = Source::NAME;
    const Warnings NONE = Warnings::NONE, UNSUPPORTED = Warnings::UNSUPPORTED,
                   UNAVAILABLE = Warnings::UNAVAILABLE;
    const ChoiceCase cases[] = {
        {ENV, nullptr, "de_DE.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "de_DE", NONE},
        {ENV, nullptr, "fr_FR.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8", "fr_FR", NONE},
        {ENV, nullptr, "ja_JP.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", "ja_JP", NONE},
        {ENV, nullptr, "pt_BR.UTF-8", "pt_BR.UTF-8", "pt_BR.UTF-8", "pt_BR", NONE},
        {ENV, nullptr, "en_US.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "en_US", NONE},
        // LC_ALL outranks LANG
        {ENV, "fr_FR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8", "fr_FR", NONE},
        // any Arabic country by pattern, recorded as "ar"
        {ENV, nullptr, "ar_EG.UTF-8", "ar_EG.UTF-8", "ar", "ar", NONE},
        {ENV, nullptr, "ar_SA.UTF-8", "ar_SA.UTF-8", "ar", "ar", NONE},
        // only the exact spelling counts
        {ENV, nullptr, "de_DE.utf8", "de_DE.utf8", "en_US", "en_US", UNSUPPORTED},
        {ENV, nullptr, "en_GB.UTF-8", "en_GB.UTF-8", "en_US", "en_US", UNSUPPORTED},
        {ENV, nullptr, "C.UTF-8", "C.UTF-8", "en_US", "en_US", UNSUPPORTED},
        {ENV, nullptr, "C", "C", "C", "en_US", NONE},
        {ENV, nullptr, nullptr, "C", "C", "en_US", NONE},
        // a locale this system cannot create
        {ENV, nullptr, "is_IS.UTF-8", "is_IS.UTF-8", "en_US", "en_US", UNAVAILABLE},
        // The language follows the message category alone (LC_ALL, then
        // LC_MESSAGES, then LANG), not the name of the mixed locale.
        {ENV, nullptr, "de_DE.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "de_DE", NONE, nullptr,
         "en_GB.UTF-8"},
        {ENV, nullptr, "en_US.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8", "fr_FR", NONE, "fr_FR.UTF-8"},
        {ENV, nullptr, "C", "pt_BR.UTF-8", "pt_BR.UTF-8", "pt_BR", NONE, "pt_BR.UTF-8",
         "ja_JP.UTF-8"},
        {ENV, nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8", "de_DE", NONE, "de_DE.UTF-8"},
        {ENV, nullptr, "fr_FR.UTF-8", "en_GB.UTF-8", "en_US", "en_US", UNSUPPORTED, "en_GB.UTF-8"},
        {ENV, "ja_JP.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", "ja_JP", NONE,
         "de_DE.UTF-8", "en_GB.UTF-8"},
        // a category the system cannot create still spoils the whole environment
        {ENV, nullptr, "de_DE.UTF-8", "de_DE.UTF-8", "en_US", "en_US", UNAVAILABLE, nullptr,
         "is_IS.UTF-8"},
        {NAME, nullptr, "ar.UTF-8", nullptr, "ar.UTF-8", "ar", NONE},
        {NAME, nullptr, "POSIX", nullptr, "POSIX", "en_US", NONE},
        {NAME, nullptr, "en_US", nullptr, "en_US", "en_US", NONE},
        {NAME, nullptr, "zh_TW.UTF-8", nullptr, "zh_TW.UTF-8", "zh_TW", NONE},
        {NAME, nullptr, "ar_EG.utf8", nullptr, "en_US", "en_US", UNSUPPORTED},
        {NAME, nullptr, "ar_EGY.UTF-8", nullptr, "en_US", "en_US", UNSUPPORTED},
        {NAME, nullptr, "de_DE", nullptr, "en_US", "en_US", UNSUPPORTED},
        {NAME, nullptr, "", nullptr, "en_US", "en_US", UNSUPPORTED},
    };
    // Each case needs a process of its own: the environment is read once, on
    // first use. The child is this binary run again, which finds the report
    // directory through the environment.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static const char* const kDirVariable = "DECKWRIGHT_MESSAGES_TEST_DIR";
    std::optional<TempDir> own_dir;
    if (!std::getenv(kDirVariable)) {
        own_dir.emplace();
        ::setenv(kDirVariable, own_dir->path().c_str(), 1);
    }
    const std::string dir = std::getenv(kDirVariable);
    ScopedLocaleEnvironment environment;

    int row = 0;
    for (const ChoiceCase& c : cases) {
        const std::string report = dir + "/report" + std::to_string(row);
        const std::string log = dir + "/log" + std::to_string(row++);
        environment.set(c.lc_all, c.source == Source::ENVIRONMENT ? c.name : "C");
        environment.add("LC_MESSAGES", c.lc_messages);
        environment.add("LC_TIME", c.lc_time);
        EXPECT_EXIT(reportChoice(c, report, log), ::testing::ExitedWithCode(0), "") << c;

        std::ifstream in(report);
        Lines lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        if (lines.size() < 4) {
            ADD_FAILURE() << c << ": no report";
            continue;
        }
        EXPECT_EQ(c.locale, lines[0]) << c;
        const bool reset = c.warnings == Warnings::UNAVAILABLE;
        const std::string lang = c.source == Source::NAME ? "C" : c.name ? c.name : "<unset>";
        EXPECT_EQ(reset ? "C" : c.lc_all ? c.lc_all : "<unset>", lines[1]) << c;
        EXPECT_EQ(reset ? "C" : lang, lines[2]) << c;
        EXPECT_EQ("", lines[3]) << c << ": the texts are not those of " << c.language;
        EXPECT_EQ(expectedChoiceLog(c), Lines(lines.begin() + 4, lines.end())) << c;
    }
    if (own_dir) ::unsetenv(kDirVariable);
}

// ---------------------------------------------------------------------------
// Language switch.

struct SwitchCase {
    const char* requested;
    const char* tried;        ///< the name after ".UTF-8" was added
    const char* locale;       ///< the catalogue's locale name
    const char* language;     ///< whose texts it shows
    const char* system_name;  ///< the system's name for the locale; null: none
    const char* exported;     ///< LC_ALL and LANG afterwards
    bool unsupported;         ///< the name gives English with the two warnings
};

Lines expectedSwitchLog(const SwitchCase& c) {
    Lines lines{std::string("Messages::setLocale: try to create object for locale: ") + c.tried};
    std::string name = c.tried;
    if (name.size() > 3 && name[2] == '-') name[2] = '_';
    if (c.unsupported) lines = lines + unsupportedWarnings(name);
    if (c.system_name) {
        lines.push_back(std::string("DEBUG: Messages::setLocale: check locale ") + c.system_name);
    } else {
        lines.push_back("DEBUG: Messages::setLocale: check locale ");
        lines.push_back("Warning: locale name " + name + " is not valid, use 'C' instead");
    }
    lines.push_back(std::string("DEBUG: Messages::setLocale: updated locale in environment to: ") +
                    c.exported);
    return lines;
}

TEST(SetLocaleTest, SwitchesTextsAndExportsTheLocale) {
    const SwitchCase cases[] = {
        {"fr_FR", "fr_FR.UTF-8", "fr_FR.UTF-8", "fr_FR", "fr_FR.UTF-8", "fr_FR.UTF-8", false},
        {"pt-BR", "pt-BR.UTF-8", "pt_BR.UTF-8", "pt_BR", "pt_BR.UTF-8", "pt_BR.UTF-8", false},
        {"ja_JP.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", "ja_JP", "ja_JP.UTF-8", "ja_JP.UTF-8", false},
        {"ar-SA", "ar-SA.UTF-8", "ar", "ar", "ar_SA.UTF-8", "ar_SA.UTF-8", false},
        // Arabic texts, but the system has no locale of that name
        {"ar", "ar.UTF-8", "ar.UTF-8", "ar", nullptr, "C", false},
        {"en_GB.UTF-8", "en_GB.UTF-8", "en_US", "en_US", "en_GB.UTF-8", "en_GB.UTF-8", true},
        // a name with a "." keeps its spelling; only the dash is mended
        {"de-DE.utf8", "de-DE.utf8", "en_US", "en_US", "de_DE.utf8", "de_DE.utf8", true},
        {"de_DE", "de_DE.UTF-8", "de_DE.UTF-8", "de_DE", "de_DE.UTF-8", "de_DE.UTF-8", false},
    };
    ScopedLocaleEnvironment environment;
    LogCapture log;
    for (const SwitchCase& c : cases) {
        Messages::setLocale(c.requested);
        EXPECT_EQ(c.locale, Messages().getLocale()) << c.requested;
        EXPECT_EQ("", firstKeyShownOtherwise(c.language))
            << c.requested << ": not the texts of " << c.language;
        EXPECT_EQ(c.exported, envOrUnset("LC_ALL")) << c.requested;
        EXPECT_EQ(c.exported, envOrUnset("LANG")) << c.requested;
        EXPECT_EQ(expectedSwitchLog(c), log.take()) << c.requested;
    }
}

TEST(SetLocaleTest, MissingKeyYieldsPlaceholderAndOneWarningPerCatalogue) {
    ScopedLocaleEnvironment environment;
    Messages::setLocale("de_DE");
    LogCapture log;
    const std::string key = "no_such_key_anywhere";
    const std::string& first = Messages().get(key);
    const std::string& second = Messages().get(key.c_str());
    EXPECT_EQ(key + "_(non_localized)", first);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Lines{"Warning: unlocalized key " + key}, log.take());

    // A switch makes a new catalogue current, which warns again; the texts
    // handed out before stay readable.
    Messages::setLocale("fr_FR");
    Messages::setLocale("de_DE");
    log.take();
    EXPECT_EQ(key + "_(non_localized)", Messages().get(key));
    EXPECT_EQ(key + "_(non_localized)", Messages().get(key));
    EXPECT_EQ(Lines{"Warning: unlocalized key " + key}, log.take());
    EXPECT_EQ(key + "_(non_localized)", first);
}

TEST(SetLocaleTest, SupportedLanguagesInFixedOrder) {
    const Messages::languages_t languages = Messages::getSupportedLanguages();
    ASSERT_EQ(32u, languages.size());
    EXPECT_EQ(std::make_pair(std::string("en_US"), std::string("English")), languages.front());
    EXPECT_EQ(std::make_pair(std::string("zh_TW"), std::string("Chinese (Traditional)")),
              languages.back());
    for (std::size_t i = 0; i < languages.size(); ++i) {
        EXPECT_EQ(messageLanguages()[i].code, languages[i].first) << i;
        EXPECT_EQ(messageLanguages()[i].display_name, languages[i].second) << i;
    }
}

// ---------------------------------------------------------------------------
// Threads: lookups on several threads while another switches the language.

TEST(MessagesThreadTest, LookupsStayValidWhileAnotherThreadSwitches) {
    const char* const switches[] = {"de_DE", "fr_FR", "ar-SA", "en_GB.UTF-8", "ja_JP", "pt-BR"};
    const std::set<std::string> names = {"de_DE.UTF-8", "fr_FR.UTF-8", "ar",
                                         "en_US",       "ja_JP.UTF-8", "pt_BR.UTF-8"};
    const char* const missing = "no_such_key_in_threads";
    // Every text a key may show under one of the languages switched to.
    std::map<std::string, std::set<std::string>> allowed;
    for (const char* code : {"de_DE", "fr_FR", "ar", "en_US", "ja_JP", "pt_BR"})
        for (const auto& entry : shownTexts(messageLanguage(code)))
            allowed[entry.first].insert(entry.second);
    allowed[missing].insert(std::string(missing) + "_(non_localized)");
    std::vector<std::string> keys;
    for (const auto& entry : allowed) keys.push_back(entry.first);

    ScopedLocaleEnvironment environment;
    Messages::setLocale(switches[0]);
    std::atomic<bool> done{false};
    std::atomic<int> bad{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&, t] {
            Messages messages;
            std::vector<std::pair<const std::string*, const std::string*>> kept;  // (key, text)
            for (std::size_t i = static_cast<std::size_t>(t); !done || i < 4000; i += 7) {
                const std::string& key = keys[i % keys.size()];
                const std::string& text = messages.get(key);
                if (!allowed.at(key).count(text)) ++bad;
                if (!names.count(messages.getLocale())) ++bad;
                if (i % 97 == 0) kept.emplace_back(&key, &text);
            }
            // Texts handed out before a switch are still the texts they were.
            for (const auto& k : kept)
                if (!allowed.at(*k.first).count(*k.second)) ++bad;
        });
    }
    for (int round = 0; round < 40; ++round)
        for (const char* name : switches) Messages::setLocale(name);
    done = true;
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(0, bad.load());
}

TEST(MessagesThreadTest, FirstUseNeverUndoesAConcurrentSwitch) {
    ScopedLocaleEnvironment environment;
    environment.set(nullptr, "de_DE.UTF-8");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back([] { (void)Messages().get("err_not_root"); });
    threads.emplace_back([] { Messages::setLocale("fr_FR"); });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ("fr_FR.UTF-8", Messages().getLocale());
}

}  // namespace
