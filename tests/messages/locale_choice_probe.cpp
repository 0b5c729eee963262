// The locale-choice probe: a small test program that the language tests start
// once per way to a language (LanguageChoice.h). In a mount namespace of its
// own it lays the stand-in locales it is given over the system's, builds the
// catalogue from its environment, or from the locale name it is told, and
// checks what that gives; its one test passes or fails accordingly.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/messages/LanguageChoice.h"
#include "tests/support/PrivateMounts.h"

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

TEST(LocaleChoiceProbe, ChosenAsTold) {
    using namespace translation;
    const std::string code = variable(kProbeCode);
    ASSERT_FALSE(code.empty()) << "started without " << kProbeCode;
    // The stand-in locales replace the system's before anything reads them.
    PrivateMounts mounts;
    const std::string locales = variable(kProbeLocales);
    if (!locales.empty()) {
        ASSERT_TRUE(mounts.bind(locales, "/usr/lib/locale")) << mounts.error();
    }
    LocaleChoice row;
    row.lc_all = variable("LC_ALL");
    row.lang = variable("LANG");
    row.lc_time = variable("LC_TIME");
    row.set_locale = variable(kProbeSetLocale);
    row.locale = variable(kProbeLocale);
    row.language = variable(kProbeLanguage);
    checkChoiceHere(code, row);
}

}  // namespace
