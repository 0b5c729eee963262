#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/sandbox/ChildProcess.h"

/// Milliseconds of the wall clock, which the browser's Date.now() shares.
inline long long wallClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// A line of the program's output and when the test read it.
struct OutputLine {
    long long at_ms;
    std::string text;
};

/// The program's output, read on a thread of its own as it comes, each line
/// with the time it came. Nobody else reads the pipe: once it is full, the
/// program stops at its next console line with its log's lock held, and its
/// wizard with it.
class ProgramOutputReader {
  public:
    explicit ProgramOutputReader(sandbox::ChildProcess& child)
        : thread_([this, &child] { read(child); }) {}
    /// Returns once the output has ended: stop the program first.
    ~ProgramOutputReader() { thread_.join(); }
    ProgramOutputReader(const ProgramOutputReader&) = delete;
    ProgramOutputReader& operator=(const ProgramOutputReader&) = delete;

    /// Waits until a line holds text; false when the output ended first.
    bool waitFor(const std::string& text) {
        std::unique_lock<std::mutex> lock(mutex_);
        std::size_t looked = 0;
        for (;;) {
            for (; looked < lines_.size(); ++looked)
                if (lines_[looked].text.find(text) != std::string::npos) return true;
            if (ended_) return false;
            grown_.wait(lock);
        }
    }
    /// Waits until the output has ended (the program and its children are gone).
    void waitForEnd() {
        std::unique_lock<std::mutex> lock(mutex_);
        grown_.wait(lock, [this] { return ended_; });
    }
    std::vector<OutputLine> lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    std::string text() const {
        std::string text;
        for (const OutputLine& line : lines()) text += line.text + "\n";
        return text;
    }

  private:
    void read(sandbox::ChildProcess& child) {
        std::string line;
        while (child.readLine(&line)) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(OutputLine{wallClockMs(), line});
            grown_.notify_all();
        }
        std::lock_guard<std::mutex> lock(mutex_);
        ended_ = true;
        grown_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable grown_;
    std::vector<OutputLine> lines_;
    bool ended_ = false;
    std::thread thread_;
};
