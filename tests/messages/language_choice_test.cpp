// Every language is chosen by its locale name through Messages::setLocale and
// from the environment, each in a fresh process: the environment is read
// once per process, on the first lookup.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/MessageLanguages.h"
#include "common/base/Messages.h"
#include "tests/support/Rerun.h"
#include "tests/support/ScopedLocaleEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

/// The locale data of the C library's UTF-8 locale, which stands in for any
/// locale a test names, so that the test needs no locale of the system.
const char* const kLocaleData = "/usr/lib/locale/C.utf8";

/// A locale directory for LOCPATH in which each of the given names is a
/// locale (a link to kLocaleData), removed when the object goes.
class FakeLocales {
  public:
    explicit FakeLocales(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            if (::symlink(kLocaleData, dir_.file(name).c_str()) != 0)
                throw std::runtime_error("cannot link the locale " + name);
    }
    const std::string& path() const { return dir_.path(); }
    /// A suppression file for the leak checker: the C library keeps the
    /// search path of LOCPATH allocated after it loaded a locale from there.
    std::string leakSuppressions() const {
        return dir_.write("lsan.supp", "leak:__argz_add_sep\n");
    }

  private:
    TempDir dir_;
};

/// Sets an environment variable for the life of the object, then puts back
/// what was there.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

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
        if (::access(kLocaleData, R_OK) != 0) GTEST_SKIP() << "no " << kLocaleData;
        // The time category names another locale: the language follows
        // the message category.
        const FakeLocales locales({name, "en_GB.UTF-8"});
        ScopedLocaleEnvironment environment;
        environment.set(nullptr, name.c_str());
        environment.add("LC_TIME", "en_GB.UTF-8");
        environment.add("LOCPATH", locales.path().c_str());
        const char* lsan = std::getenv("LSAN_OPTIONS");
        const ScopedVariable leaks(
            "LSAN_OPTIONS",
            (lsan ? std::string(lsan) + ":" : "") + "suppressions=" + locales.leakSuppressions());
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
