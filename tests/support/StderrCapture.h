#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <thread>

/// Sends file descriptor 2 through a pipe for its lifetime. text() ends the
/// capture and returns everything written meanwhile.
class StderrCapture {
  public:
    StderrCapture() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[1]);
        reader_ = std::thread([this, in = fds[0]] {
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(in, buffer, sizeof buffer)) > 0) text_.append(buffer, n);
            ::close(in);
        });
    }
    ~StderrCapture() { finish(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    const std::string& text() {
        finish();
        return text_;
    }

  private:
    void finish() {
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);  // closes the last write end of the pipe
            ::close(saved_);
            saved_ = -1;
        }
        if (reader_.joinable()) reader_.join();
    }

    int saved_ = -1;
    std::thread reader_;
    std::string text_;
};
