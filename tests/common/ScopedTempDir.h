#pragma once

#include <stdlib.h>

#include <boost/filesystem.hpp>
#include <fstream>
#include <stdexcept>
#include <string>

/// A fresh directory under the system's temporary directory, removed with
/// everything in it when the object goes out of scope (even when an assertion
/// failed).
class ScopedTempDir {
  public:
    ScopedTempDir() {
        std::string pattern =
            (boost::filesystem::temp_directory_path() / "dw-test.XXXXXX").string();
        if (!::mkdtemp(&pattern[0])) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScopedTempDir() {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(path_, ignored);
    }
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::string& path() const { return path_; }
    /// path() + "/" + name.
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    /// Writes content to the file name inside the directory and returns its path.
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
        out << content;
        if (!out) throw std::runtime_error("cannot write " + file(name));
        return file(name);
    }

  private:
    std::string path_;
};

/// The whole content of a file, or "<missing>" when it cannot be opened.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
