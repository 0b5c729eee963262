#pragma once

#include <string>

#include "common/base/Log.h"
#include "tests/support/TextFiles.h"

/// How often part appears in text (matches do not overlap).
inline int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

/// The log of a test in a file of the test's own (the console shows
/// nothing), read back with text().
class TestLog {
  public:
    explicit TestLog(const std::string& path) : path_(path) {
        Log::console_level = -1;
        restart();
    }
    /// Starts the file again, empty.
    void restart() const { Log::open(path_, true); }
    std::string text() const { return readFile(path_); }

  private:
    std::string path_;
};

/// Sets the log file's level for a scope and puts the earlier one back, also
/// when the scope is left by an exception.
class FileLogLevel {
  public:
    explicit FileLogLevel(Log::level_t level) : saved_(Log::file_level) { Log::file_level = level; }
    ~FileLogLevel() { Log::file_level = saved_; }
    FileLogLevel(const FileLogLevel&) = delete;
    FileLogLevel& operator=(const FileLogLevel&) = delete;

  private:
    Log::level_t saved_;
};
