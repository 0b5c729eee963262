#pragma once

// How a fresh process comes to a language: by a locale name given to
// Messages::setLocale, or from its environment (LC_ALL and LANG). Each row
// runs in a fresh run of the current test, because the catalogue reads the
// environment once per process, on first use. The locale names of the
// environment rows stand in for locales of the machine (StandInLocales), so
// that only the catalogue's own comparison of the name decides.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "tests/support/MessageLanguages.h"
#include "tests/support/Rerun.h"
#include "tests/support/ScopedLocaleEnvironment.h"
#include "tests/support/StandInLocales.h"
#include "tests/support/TempDir.h"

namespace translation {

/// One way to a language and what it gives: the catalogue's locale name and
/// whose texts it shows. A row that falls back to English ("en_US") also
/// logs the warning about the unsupported locale; no other row does.
struct LocaleChoice {
    const char* lc_all;      ///< environment rows: LC_ALL (null: unset)
    const char* lang;        ///< environment rows: LANG (null: unset)
    const char* set_locale;  ///< the name given to setLocale; null for environment rows
    const char* locale;
    const char* language;
};

/// Messages::setLocale(name).
inline LocaleChoice byName(const char* name, const char* locale, const char* language) {
    return {nullptr, nullptr, name, locale, language};
}
/// LANG=lang, every other locale variable unset.
inline LocaleChoice fromLang(const char* lang, const char* locale, const char* language) {
    return {nullptr, lang, nullptr, locale, language};
}
/// LC_ALL=lc_all over LANG=lang.
inline LocaleChoice fromLcAll(const char* lc_all, const char* lang, const char* locale,
                              const char* language) {
    return {lc_all, lang, nullptr, locale, language};
}

inline std::ostream& operator<<(std::ostream& out, const LocaleChoice& row) {
    if (row.set_locale) return out << "setLocale(\"" << row.set_locale << "\")";
    return out << "LC_ALL=" << (row.lc_all ? row.lc_all : "<unset>")
               << " LANG=" << (row.lang ? row.lang : "<unset>");
}

const char kChoiceRowVariable[] = "DECKWRIGHT_TRANSLATION_CHOICE_ROW";

/// Inside the fresh process: builds the catalogue the row's way and checks
/// its locale name, its texts and the warning.
inline void checkChoiceHere(const std::string& code, const LocaleChoice& row) {
    TempDir dir;
    const std::string log = dir.file("log");
    Log::open(log, true);
    if (row.set_locale) Messages::setLocale(row.set_locale);
    EXPECT_EQ(row.locale, Messages().getLocale()) << code << " " << row;
    EXPECT_EQ("", firstKeyShownOtherwise(row.language))
        << code << " " << row << ": the first text that is not one of " << row.language;
    std::ifstream in(log);
    const std::string logged{std::istreambuf_iterator<char>(in), {}};
    const bool warned = logged.find("is not supported, used en_US.") != std::string::npos;
    EXPECT_EQ(std::string(row.language) == "en_US", warned)
        << code << " " << row << ": the unsupported-locale warning; log:\n"
        << logged;
}

/// Runs each row in a fresh run of the current test. The test that calls
/// this must do nothing else: each fresh run repeats its body up to this call.
inline void expectChoicesInFreshProcesses(const std::string& code,
                                          const std::vector<LocaleChoice>& rows) {
    if (inRerun()) {
        const char* index = std::getenv(kChoiceRowVariable);
        ASSERT_NE(nullptr, index);
        checkChoiceHere(code, rows.at(std::stoul(index)));
        return;
    }
    if (!StandInLocales::available()) GTEST_SKIP() << "no " << StandInLocales::kLocaleData;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ScopedLocaleEnvironment environment;
        environment.set(rows[i].lc_all, rows[i].lang);
        std::vector<std::string> names;
        for (const char* name : {rows[i].lc_all, rows[i].lang})
            if (name && (names.empty() || names.front() != name)) names.push_back(name);
        std::unique_ptr<StandInLocales> locales;
        if (!names.empty()) locales.reset(new StandInLocales(names));
        ::setenv(kChoiceRowVariable, std::to_string(i).c_str(), 1);
        const rerun::Result result = rerun::run({});
        EXPECT_TRUE(WIFEXITED(result.status) && WEXITSTATUS(result.status) == 0 &&
                    result.output.find("[  PASSED  ] 1 test.") != std::string::npos)
            << code << " " << rows[i] << " in a fresh process:\n"
            << result.output;
    }
    ::unsetenv(kChoiceRowVariable);
}

}  // namespace translation
