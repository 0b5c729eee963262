#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "installer/console/ConsoleIo.h"
#include "installer/console/TextDlgMaker.h"
#include "installer/options/RunSwitches.h"
#include "tests/support/TextFiles.h"

/// A console session of a test: the operator's answers, one line each, and
/// what the dialogs printed. Headers print five newlines instead of clearing
/// the screen while it exists. Without a final newline the last answer is
/// followed by end of input, as after Ctrl+D.
class ConsoleScript {
  public:
    explicit ConsoleScript(const std::string& typed = std::string())
        : in_(typed), io_(in_, out_), maker_(io_), saved_no_clear_(RunSwitches::no_clear) {
        RunSwitches::no_clear = true;
    }
    /// The answers, each followed by Enter.
    ConsoleScript(std::initializer_list<const char*> answers) : ConsoleScript(lines(answers)) {}
    ~ConsoleScript() { RunSwitches::no_clear = saved_no_clear_; }
    ConsoleScript(const ConsoleScript&) = delete;
    ConsoleScript& operator=(const ConsoleScript&) = delete;

    ConsoleIo& io() { return io_; }
    TextDlgMaker& maker() { return maker_; }
    std::string screen() const { return out_.str(); }

    static std::string lines(std::initializer_list<const char*> answers) {
        std::string typed;
        for (const char* answer : answers) typed += std::string(answer) + "\n";
        return typed;
    }

  private:
    std::istringstream in_;
    std::ostringstream out_;
    ConsoleIo io_;
    TextDlgMaker maker_;
    bool saved_no_clear_;
};

/// Compares a screen with the one stored under expected/; with
/// DW_UPDATE_SCREENS=1 in the environment the stored screen is written
/// instead (review the difference before committing it).
inline void expectScreen(const std::string& name, const std::string& screen) {
    const std::string path = std::string(CONSOLE_EXPECTED_DIR) + "/" + name;
    const char* update = std::getenv("DW_UPDATE_SCREENS");
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << screen;
        return;
    }
    EXPECT_EQ(readFile(path), screen) << "stored screen " << name;
}
