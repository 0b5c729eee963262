#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "installer/console/ConsoleIo.h"
#include "installer/console/TextDlgMaker.h"
#include "tests/support/TextFiles.h"

/// A console session of a test: the operator's answers, one line each, and
/// what the dialogs printed. Headers print five newlines instead of clearing
/// the screen. Without a final newline the last answer is
/// followed by end of input, as after Ctrl+D.
class ConsoleScript {
  public:
    explicit ConsoleScript(const std::string& typed = std::string())
        : in_(typed), io_(in_, out_, -1, 0, ConsoleIo::Clearing::BLANK_LINES), maker_(io_) {}
    /// The answers, each followed by Enter.
    ConsoleScript(std::initializer_list<const char*> answers) : ConsoleScript(lines(answers)) {}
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
};

/// A stored screen may name a message of the catalogue as "{{key}}", or as
/// "{{key|argument}}" for one with a "%s" place, where the page prints it: the
/// screen then follows the catalogue's wording instead of copying it.
/// `replace` is called with each name and the text it stands for.
template <typename Replace>
void forEachMessageName(const std::string& stored, Replace replace) {
    for (std::string::size_type open = stored.find("{{"); open != std::string::npos;
         open = stored.find("{{", open + 2)) {
        const std::string::size_type close = stored.find("}}", open);
        if (close == std::string::npos) return;
        const std::string name = stored.substr(open, close + 2 - open);
        const std::string inner = name.substr(2, name.size() - 4);
        const std::string::size_type bar = inner.find('|');
        replace(name, bar == std::string::npos
                          ? Messages().get(inner)
                          : format_message(inner.substr(0, bar).c_str(), inner.substr(bar + 1)));
    }
}

inline void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::string::size_type at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// Compares a screen with the one stored under expected/, its message names
/// filled in; with DW_UPDATE_SCREENS=1 in the environment the stored screen is
/// written instead, keeping the message names it had (review the difference
/// before committing it).
inline void expectScreen(const std::string& name, const std::string& screen) {
    const std::string path = std::string(CONSOLE_EXPECTED_DIR) + "/" + name;
    const std::string stored = readFile(path);
    const char* update = std::getenv("DW_UPDATE_SCREENS");
    if (update && std::string(update) == "1") {
        std::string kept = screen;
        forEachMessageName(stored, [&kept](const std::string& messageName,
                                           const std::string& text) {
            replaceAll(kept, text, messageName);
        });
        std::ofstream(path, std::ios::binary) << kept;
        return;
    }
    std::string expected = stored;
    forEachMessageName(stored, [&expected](const std::string& messageName,
                                           const std::string& text) {
        replaceAll(expected, messageName, text);
    });
    EXPECT_EQ(expected, screen) << "stored screen " << name;
}
