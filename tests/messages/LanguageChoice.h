#pragma once

// How a fresh process comes to a language: by a locale name given to
// Messages::setLocale, or from its environment (LC_ALL and LANG). Each row
// runs in a fresh process, because the catalogue reads the environment once
// per process, on first use: the small locale-choice probe (made from
// locale_choice_probe.cpp), which starts far faster than a test binary that
// holds every translation test. The locale names of the environment rows
// stand in for locales of the machine (StandInLocaleFolder, laid over the
// system's locales in the probe's own mount namespace), so that only the
// catalogue's own comparison of the name decides.

#include <gtest/gtest.h>

#include <algorithm>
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
    std::string lc_all;      ///< environment rows: LC_ALL (empty: unset)
    std::string lang;        ///< environment rows: LANG (empty: unset)
    std::string set_locale;  ///< the name given to setLocale; empty for environment rows
    std::string locale;
    std::string language;
    std::string lc_time;  ///< environment rows: LC_TIME on top (empty: unset)
};

/// Messages::setLocale(name).
inline LocaleChoice byName(const std::string& name, const std::string& locale,
                           const std::string& language) {
    return {"", "", name, locale, language, ""};
}
/// LANG=lang, every other locale variable unset.
inline LocaleChoice fromLang(const std::string& lang, const std::string& locale,
                             const std::string& language) {
    return {"", lang, "", locale, language, ""};
}
/// LC_ALL=lc_all over LANG=lang.
inline LocaleChoice fromLcAll(const std::string& lc_all, const std::string& lang,
                              const std::string& locale, const std::string& language) {
    return {lc_all, lang, "", locale, language, ""};
}
/// LANG=lang with LC_TIME=lc_time: the language follows the message
/// category, not the time category.
inline LocaleChoice fromLangWithTime(const std::string& lang, const std::string& lc_time,
                                     const std::string& locale, const std::string& language) {
    return {"", lang, "", locale, language, lc_time};
}

/// The ways to a language of the form "xx_YY" that every such language
/// passes: its code, with '-' for '_' and with ".UTF-8" by name; its exact
/// name from LANG and from LC_ALL over another language; and English for
/// its code without ".UTF-8" or with ".utf8".
inline std::vector<LocaleChoice> standardChoices(const std::string& code) {
    const std::string utf8 = code + ".UTF-8";
    std::string hyphen = code;
    hyphen[2] = '-';
    return {
        byName(code, utf8, code),         byName(hyphen, utf8, code),
        byName(utf8, utf8, code),         byName(code + ".utf8", "en_US", "en_US"),
        fromLang(utf8, utf8, code),       fromLcAll(utf8, "de_DE.UTF-8", utf8, code),
        fromLang(code, "en_US", "en_US"), fromLang(code + ".utf8", "en_US", "en_US"),
    };
}

inline std::ostream& operator<<(std::ostream& out, const LocaleChoice& row) {
    if (!row.set_locale.empty()) return out << "setLocale(\"" << row.set_locale << "\")";
    out << "LC_ALL=" << (row.lc_all.empty() ? "<unset>" : row.lc_all)
        << " LANG=" << (row.lang.empty() ? "<unset>" : row.lang);
    if (!row.lc_time.empty()) out << " LC_TIME=" << row.lc_time;
    return out;
}

// What the probe is told besides its locale environment.
const char kProbeCode[] = "DECKWRIGHT_CHOICE_CODE";
const char kProbeSetLocale[] = "DECKWRIGHT_CHOICE_SET_LOCALE";
const char kProbeLocale[] = "DECKWRIGHT_CHOICE_LOCALE";
const char kProbeLanguage[] = "DECKWRIGHT_CHOICE_LANGUAGE";
/// The stand-in locale folder the probe lays over the system's (empty: none).
const char kProbeLocales[] = "DECKWRIGHT_CHOICE_LOCALES";

/// Inside the fresh process: builds the catalogue the row's way and checks
/// its locale name, its texts and the warning.
inline void checkChoiceHere(const std::string& code, const LocaleChoice& row) {
    TempDir dir;
    const std::string log = dir.file("log");
    Log::open(log, true);
    if (!row.set_locale.empty()) Messages::setLocale(row.set_locale);
    EXPECT_EQ(row.locale, Messages().getLocale()) << code << " " << row;
    EXPECT_EQ("", firstKeyShownOtherwise(row.language))
        << code << " " << row << ": the first text that is not one of " << row.language;
    std::ifstream in(log);
    const std::string logged{std::istreambuf_iterator<char>(in), {}};
    const bool warned = logged.find("is not supported, used en_US.") != std::string::npos;
    EXPECT_EQ(row.language == "en_US", warned)
        << code << " " << row << ": the unsupported-locale warning; log:\n"
        << logged;
}

/// Runs each row in a fresh locale-choice probe (`probe` is its path).
inline void expectChoicesInFreshProcesses(const std::string& probe, const std::string& code,
                                          const std::vector<LocaleChoice>& rows) {
    if (!StandInLocales::available()) GTEST_SKIP() << "no " << StandInLocales::kLocaleData;
    for (const LocaleChoice& row : rows) {
        ScopedLocaleEnvironment environment;
        environment.set(row.lc_all.empty() ? nullptr : row.lc_all.c_str(),
                        row.lang.empty() ? nullptr : row.lang.c_str());
        environment.add("LC_TIME", row.lc_time.empty() ? nullptr : row.lc_time.c_str());
        std::vector<std::string> names;
        for (const std::string& name : {row.lc_all, row.lang, row.lc_time})
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        std::unique_ptr<StandInLocaleFolder> locales;
        if (!names.empty()) locales.reset(new StandInLocaleFolder(names));
        const rerun::Result result =
            rerun::runCollecting({probe}, {{kProbeCode, code},
                                           {kProbeSetLocale, row.set_locale},
                                           {kProbeLocale, row.locale},
                                           {kProbeLanguage, row.language},
                                           {kProbeLocales, locales ? locales->path() : ""}});
        EXPECT_TRUE(rerun::passedOneTest(result))
            << code << " " << row << " in a fresh process:\n"
            << result.output;
    }
}

}  // namespace translation
