#pragma once

#include <boost/filesystem.hpp>
#include <cstdlib>
#include <stdexcept>
#include <string>

/// A private directory under /tmp (mode 0700, made by mkdtemp) that is
/// removed with everything in it when the object goes, even after a failed
/// assertion.
class ScopedTempDir {
public:
    explicit ScopedTempDir(const std::string& prefix = "deckwright-test") {
        std::string pattern = "/tmp/" + prefix + ".XXXXXX";
        if (::mkdtemp(&pattern[0]) == nullptr) throw std::runtime_error("mkdtemp " + pattern);
        path_ = pattern;
    }
    ~ScopedTempDir() {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(path_, ignored);
    }
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
