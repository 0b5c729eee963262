#pragma once

#include <cstdlib>
#include <map>
#include <string>

/// Saves the locale variables of the environment (LC_ALL, LANG, LANGUAGE,
/// every LC_* category and LOCPATH), lets a test set them, and puts them back
/// when it goes out of scope.
class ScopedLocaleEnvironment {
  public:
    ScopedLocaleEnvironment() {
        for (const char* name : kNames)
            if (const char* value = std::getenv(name)) saved_[name] = value;
    }
    ~ScopedLocaleEnvironment() {
        clear();
        for (const auto& variable : saved_)
            ::setenv(variable.first.c_str(), variable.second.c_str(), 1);
    }
    ScopedLocaleEnvironment(const ScopedLocaleEnvironment&) = delete;
    ScopedLocaleEnvironment& operator=(const ScopedLocaleEnvironment&) = delete;

    /// Only LC_ALL and LANG as given (null: unset), every other one unset.
    void set(const char* lc_all, const char* lang) {
        clear();
        if (lc_all) ::setenv("LC_ALL", lc_all, 1);
        if (lang) ::setenv("LANG", lang, 1);
    }
    /// One more variable on top of set() (null: left unset).
    void add(const char* name, const char* value) {
        if (value) ::setenv(name, value, 1);
    }

  private:
    static void clear() {
        for (const char* name : kNames) ::unsetenv(name);
    }
    static constexpr const char* kNames[] = {
        "LC_ALL",       "LANG",           "LANGUAGE",          "LC_CTYPE",
        "LC_NUMERIC",   "LC_TIME",        "LC_COLLATE",        "LC_MONETARY",
        "LC_MESSAGES",  "LC_PAPER",       "LC_NAME",           "LC_ADDRESS",
        "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION", "LOCPATH"};
    std::map<std::string, std::string> saved_;
};
