// Every language is chosen by its locale name through Messages::setLocale and
// from the environment, each in a fresh process: the environment is read
// once per process, on the first lookup.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "tests/support/MessageLanguages.h"
#include "tests/support/Rerun.h"
#include "tests/support/ScopedLocaleEnvironment.h"
#include "tests/support/StandInLocales.h"
#include "tests/support/TempDir.h"

namespace {

class LanguageChoiceTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LanguageChoiceTest, ChosenByNameInAFreshProcess) {
    if (!inRerun()) return expectRerunPasses();
    const std::string code = GetParam();
    Messages::setLocale(code);
    EXPECT_EQ(code + ".UTF-8", Messages().getLocale());
    EXPECT_EQ("", firstKeyShownOtherwise(code));
}

TEST_P(LanguageChoiceTest, ChosenFromAMixedEnvironmentInAFreshProcess) {
    const std::string code = GetParam();
    // Arabic is chosen by the name of any Arabic country and recorded as "ar".
    const std::string name = code == "ar" ? "ar_EG.UTF-8" : code + ".UTF-8";
    if (!inRerun()) {
        if (!StandInLocales::available()) GTEST_SKIP() << "no " << StandInLocales::kLocaleData;
        // The time category names another locale: the language follows
        // the message category.
        ScopedLocaleEnvironment environment;
        environment.set(nullptr, name.c_str());
        environment.add("LC_TIME", "en_GB.UTF-8");
        const StandInLocales locales({name, "en_GB.UTF-8"});
        return expectRerunPasses();
    }
    EXPECT_EQ(code == "ar" ? "ar" : name, Messages().getLocale());
    EXPECT_EQ("", firstKeyShownOtherwise(code));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageChoiceTest,
                         ::testing::ValuesIn(translatedLanguageCodes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
