#pragma once

#include <string>

#include "common/base/Log.h"
#include "tests/support/TextFiles.h"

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
