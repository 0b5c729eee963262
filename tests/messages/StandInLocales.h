#pragma once

// Locale names that the machine need not have installed: the C library's
// UTF-8 locale stands in for each of them through LOCPATH, which the fresh
// processes of the language-choice tests inherit.

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"

namespace translation {

class StandInLocales {
  public:
    static constexpr const char* kLocaleData = "/usr/lib/locale/C.utf8";

    /// False where the C library's UTF-8 locale is missing; the test skips.
    static bool available() { return ::access(kLocaleData, R_OK) == 0; }

    explicit StandInLocales(const std::vector<const char*>& names)
        : links_(makeLinks(dir_, names)),
          leaks_("LSAN_OPTIONS", leakOptions(dir_).c_str()),
          path_("LOCPATH", dir_.path().c_str()) {}

    bool linked() const { return links_; }

  private:
    static bool makeLinks(const TempDir& dir, const std::vector<const char*>& names) {
        bool all = true;
        for (const char* name : names)
            all = ::symlink(kLocaleData, dir.file(name).c_str()) == 0 && all;
        return all;
    }

    /// The C library keeps the search path of LOCPATH allocated once it used it.
    static std::string leakOptions(const TempDir& dir) {
        const char* lsan = std::getenv("LSAN_OPTIONS");
        const std::string suppressions = dir.write("lsan.supp", "leak:__argz_add_sep\n");
        return (lsan ? std::string(lsan) + ":" : "") + "suppressions=" + suppressions;
    }

    TempDir dir_;
    bool links_;
    ScopedVariable leaks_;
    ScopedVariable path_;
};

}  // namespace translation
