#pragma once

#include <boost/filesystem.hpp>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

/// A private temporary directory (mkdtemp under $TMPDIR or /tmp), removed
/// with everything in it when the guard goes out of scope (also when an
/// assertion fails).
class TempDir {
  public:
    explicit TempDir(const std::string& prefix = "deckwright-test") {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!::mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = buffer.data();
    }
    ~TempDir() {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// Removes the directory also when the process leaves by exit(), which
    /// destroys no object of the test: for a death test's child, which runs
    /// the test from its start with a directory of its own.
    void removeAtExit() const {
        static std::vector<std::string> paths;
        if (paths.empty())
            std::atexit([] {
                for (const std::string& path : paths) {
                    boost::system::error_code ignored;
                    boost::filesystem::remove_all(path, ignored);
                }
            });
        paths.push_back(path_);
    }

    const std::string& path() const { return path_; }
    /// The path of name inside the directory.
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    std::string operator/(const std::string& name) const { return file(name); }
    /// Writes content to the file name inside the directory; returns its path.
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
        out << content;
        if (!out) throw std::runtime_error("cannot write " + file(name));
        return file(name);
    }

  private:
    std::string path_;
};
