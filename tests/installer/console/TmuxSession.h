#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "tests/support/TempDir.h"

/// text in POSIX single quotes for /bin/sh (the sandbox tests link none of
/// the program's code).
inline std::string quotedForShell(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// A tmux server of the test's own (its socket in a temporary folder) with
/// one window running a command on a real terminal: keys are sent as an
/// operator types them and the screen is read back. The server and the
/// command end with the object.
class TmuxSession {
  public:
    /// Starts command (a shell line) in a window of width x height.
    TmuxSession(const std::string& command, int width = 100, int height = 45)
        : socket_(dir_.file("tmux.sock")) {
        const std::string fifo = dir_.file("output");
        if (mkfifo(fifo.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
        output_ = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (output_ < 0) throw std::runtime_error("cannot open the output pipe");
        // The window stays open after the command, so its exit status can be read.
        tmux("new-session -d -x " + std::to_string(width) + " -y " + std::to_string(height) + " " +
             quotedForShell(command + "; echo \"[exited $?]\"; exec sleep 3600"));
        tmux("pipe-pane " + quotedForShell("exec cat > " + quotedForShell(fifo)));
    }
    ~TmuxSession() {
        std::system(("env -u TMUX tmux -S " + quotedForShell(socket_) + " kill-server 2>/dev/null")
                        .c_str());
        close(output_);
    }
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    /// Types text and Enter.
    void typeLine(const std::string& text) {
        if (!text.empty()) tmux("send-keys -l " + quotedForShell(text));
        tmux("send-keys Enter");
    }
    /// Sends tmux key names ("C-d", "q", "Enter").
    void keys(const std::string& names) { tmux("send-keys " + names); }

    /// The visible screen, one line per row (tmux leaves out the blanks at
    /// the end of a row).
    std::string screen() { return tmux("capture-pane -p"); }

    /// Waits until the screen shows text (checked after every change the
    /// terminal reports, at most timeout); returns the screen, or throws
    /// with the last screen when the text never came.
    std::string waitFor(const std::string& text,
                        std::chrono::seconds timeout = std::chrono::seconds(60)) {
        return waitForEither(text, text, timeout);
    }
    /// As waitFor, until the screen shows one of two texts.
    std::string waitForEither(const std::string& text, const std::string& other,
                              std::chrono::seconds timeout = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            const std::string shown = screen();
            if (shown.find(text) != std::string::npos || shown.find(other) != std::string::npos)
                return shown;
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the screen never showed \"" + text + "\":\n" + shown);
            awaitOutput();
        }
    }

    /// Waits until the screen no longer shows text (a pager was left).
    void waitWithout(const std::string& text,
                     std::chrono::seconds timeout = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (std::string shown = screen(); shown.find(text) != std::string::npos;
             shown = screen()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the screen kept \"" + text + "\":\n" + shown);
            awaitOutput();
        }
    }

  private:
    /// Waits until the command writes to its terminal again (tmux copies
    /// the pane's output into the pipe), or a short while: the screen is
    /// read again after either.
    void awaitOutput() {
        pollfd ready{output_, POLLIN, 0};
        if (poll(&ready, 1, 200) <= 0) return;
        char buffer[4096];
        while (read(output_, buffer, sizeof buffer) > 0) {
        }
    }

    std::string tmux(const std::string& arguments) {
        const std::string command =
            "env -u TMUX tmux -S " + quotedForShell(socket_) + " " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "re");
        if (!pipe) throw std::runtime_error("cannot run tmux");
        std::string output;
        char buffer[4096];
        std::size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        const int status = pclose(pipe);
        if (status != 0) throw std::runtime_error("tmux " + arguments + ": " + output);
        return output;
    }

    TempDir dir_;
    std::string socket_;
    int output_ = -1;
};
