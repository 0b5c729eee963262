#pragma once

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"

/// Locales that a test names without the machine having them: each name is a
/// link to the C library's UTF-8 locale in a directory of our own, which
/// LOCPATH points to for the life of the object (fresh processes inherit it).
/// The leak checker is told to pass over the search path that the C library
/// keeps allocated once it loaded a locale from LOCPATH.
class StandInLocales {
  public:
    static const char* data() { return "/usr/lib/locale/C.utf8"; }
    /// Whether the C library's UTF-8 locale is there to stand in.
    static bool available() { return ::access(data(), R_OK) == 0; }

    explicit StandInLocales(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            if (::symlink(data(), dir_.file(name).c_str()) != 0)
                throw std::runtime_error("cannot link the locale " + name);
        locpath_.reset(new ScopedVariable("LOCPATH", dir_.path().c_str()));
        const char* lsan = std::getenv("LSAN_OPTIONS");
        const std::string suppressions = dir_.write("lsan.supp", "leak:__argz_add_sep\n");
        leaks_.reset(new ScopedVariable(
            "LSAN_OPTIONS",
            ((lsan ? std::string(lsan) + ":" : "") + "suppressions=" + suppressions).c_str()));
    }
    StandInLocales(const StandInLocales&) = delete;
    StandInLocales& operator=(const StandInLocales&) = delete;

  private:
    TempDir dir_;
    std::unique_ptr<ScopedVariable> locpath_;
    std::unique_ptr<ScopedVariable> leaks_;
};
