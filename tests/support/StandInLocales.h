#pragma once

// Locales that a test names without the machine having them: a folder for
// LOCPATH in which each name is a link to the C library's UTF-8 locale, so
// that only the program's own comparison of the name decides. The C library
// keeps LOCPATH's search path allocated once it used it, which the leak
// checker would report; the object adds a suppression for it.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"

class StandInLocales {
  public:
    /// The locale every stand-in is a link to.
    static constexpr const char* kLocaleData = "/usr/lib/locale/C.utf8";
    static bool available() { return ::access(kLocaleData, R_OK) == 0; }

    /// Links the names; LOCPATH and LSAN_OPTIONS point at them until the
    /// object goes.
    explicit StandInLocales(const std::vector<std::string>& names)
        : locpath_("LOCPATH", linked(names).c_str()),
          leaks_("LSAN_OPTIONS", leakOptions().c_str()) {}

    const std::string& path() const { return dir_.path(); }

  private:
    const std::string& linked(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            if (::symlink(kLocaleData, dir_.file(name).c_str()) != 0)
                throw std::runtime_error("cannot link the locale " + name);
        return dir_.path();
    }
    std::string leakOptions() const {
        const char* lsan = std::getenv("LSAN_OPTIONS");
        const std::string suppressions = dir_.write("lsan.supp", "leak:__argz_add_sep\n");
        return (lsan ? std::string(lsan) + ":" : "") + "suppressions=" + suppressions;
    }

    TempDir dir_;
    ScopedVariable locpath_;
    ScopedVariable leaks_;
};

/// The same stand-ins as a folder to lay over the system's locale folder
/// (/usr/lib/locale) in a private mount namespace, instead of through
/// LOCPATH: the C library then leaves nothing allocated, and the leak
/// checker has nothing to look up at exit (which took a third of a second).
/// The folder holds a copy of the C library's UTF-8 locale, each name a link
/// to it.
class StandInLocaleFolder {
  public:
    explicit StandInLocaleFolder(const std::vector<std::string>& names) {
        std::filesystem::copy(StandInLocales::kLocaleData, dir_.file("C.utf8"),
                              std::filesystem::copy_options::recursive);
        for (const std::string& name : names)
            if (::symlink("C.utf8", dir_.file(name).c_str()) != 0)
                throw std::runtime_error("cannot link the locale " + name);
    }
    const std::string& path() const { return dir_.path(); }

  private:
    TempDir dir_;
};
