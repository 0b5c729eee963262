#include "installer/console/ConsoleIo.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>

namespace {

/// Switches the echo of a terminal off for its lifetime.
class EchoOff {
  public:
    explicit EchoOff(int fd) : fd_(fd) {
        if (fd_ < 0 || !isatty(fd_) || tcgetattr(fd_, &saved_) != 0) {
            fd_ = -1;
            return;
        }
        termios quiet = saved_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        if (tcsetattr(fd_, TCSAFLUSH, &quiet) != 0) fd_ = -1;
    }
    ~EchoOff() {
        if (fd_ >= 0) tcsetattr(fd_, TCSAFLUSH, &saved_);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;
    /// The terminal itself shows the newline (ECHONL).
    bool active() const { return fd_ >= 0; }

  private:
    int fd_;
    termios saved_{};
};

}  // namespace

ConsoleIo::ConsoleIo(std::istream& in, std::ostream& out, int echo_fd)
    : in_(in), out_(out), echo_fd_(echo_fd) {}

ConsoleIo& ConsoleIo::standard() {
    static ConsoleIo io(std::cin, std::cout, STDIN_FILENO);
    io.terminal_ = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
    return io;
}

bool ConsoleIo::readLine(std::string& line) {
    out_.flush();
    line.clear();
    return static_cast<bool>(std::getline(in_, line));
}

bool ConsoleIo::readSecretLine(std::string& line) {
    out_.flush();
    line.clear();
    bool read = false;
    bool terminal_newline = false;
    {
        EchoOff quiet(echo_fd_);
        terminal_newline = quiet.active();
        read = static_cast<bool>(std::getline(in_, line));
    }
    if (!terminal_newline) out_ << "\n";
    return read;
}

void ConsoleIo::clearScreen() {
    out_ << "\033[H\033[2J\033[3J";
    out_.flush();
}
