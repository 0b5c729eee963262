// The locale-choice probe: a small test program that the language tests start
// once per way to a language (LanguageChoice.h). It builds the catalogue from
// its own environment, or from the locale name it is told, and checks what
// that gives; its one test passes or fails accordingly.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/messages/LanguageChoice.h"

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

TEST(LocaleChoiceProbe, ChosenAsTold) {
    using namespace translation;
    const std::string code = variable(kProbeCode);
    ASSERT_FALSE(code.empty()) << "started without " << kProbeCode;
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
