// Where the console dialogs read and write: the terminal (input, screen, passwords without
// echo, clearing), or streams in tests.
#include "installer/console/ConsoleIo.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <iostream>

namespace {

/// Switches the echo of a terminal off for its lifetime.
class EchoOff {
  public:
    explicit EchoOff(int fd) : fd_(fd) {
        if (fd_ < 0 || !isatty(fd_) || tcgetattr(fd_, &saved_) != 0) {
            // -1 marks that nothing was changed: the destructor then restores nothing, and
            // active() is false.
            fd_ = -1;
            return;
        }
        termios quiet = saved_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        // TCSAFLUSH also discards input that was typed but not yet read from the terminal.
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

ConsoleIo::ConsoleIo(std::istream& in, std::ostream& out, int echo_fd, int width, Clearing clearing)
    : in_(in),
      out_(out),
      echo_fd_(echo_fd),
      clearing_(clearing),
      wrapper_(out.rdbuf(), width),
      screen_(&wrapper_) {}

ConsoleIo::~ConsoleIo() {
    if (wrapper_.collecting()) writeBroken(takePage());
    screen_.flush();
}

ConsoleIo& ConsoleIo::standard(Clearing clearing) {
    const int fallbackWidth = 80;
    // The streams are bound once, at the first call; the terminal flag, the clearing mode and the
    // size are refreshed at each call.
    static ConsoleIo io(std::cin, std::cout, STDIN_FILENO, fallbackWidth);
    io.terminal_ = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
    io.clearing_ = clearing;
    io.measureScreen();
    return io;
}

void ConsoleIo::measureScreen() {
    // The size belongs to standard output, so an object writing to another stream keeps its width.
    // A zero from the terminal leaves the earlier value.
    if (&out_ != &std::cout || !isatty(STDOUT_FILENO)) return;
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return;
    if (size.ws_col > 0) wrapper_.setWidth(size.ws_col);
    if (size.ws_row > 0) rows_ = size.ws_row;
}

void ConsoleIo::startPage(const std::string& title) {
    // The comparison needs the previous title, so it precedes the assignment. An untitled page
    // never counts as a redraw.
    redrawing_ = !title.empty() && title == page_title_;
    page_title_ = title;
    // Lines are broken while they are collected, so the width must be current before collecting
    // starts.
    measureScreen();
    wrapper_.startCollecting();
}

std::string ConsoleIo::takePage() { return wrapper_.takeCollected(); }

void ConsoleIo::writeBroken(const std::string& text) {
    // Pending screen text goes out first to keep the order; the text then bypasses the wrapper and
    // is not broken again.
    screen_.flush();
    out_ << text;
    out_.flush();
}

bool ConsoleIo::readLine(std::string& line) {
    screen_.flush();
    line.clear();
    // A last line without a newline still counts as read; only the next call returns false.
    const bool read = static_cast<bool>(std::getline(in_, line));
    // The operator's Enter took the cursor to a new line.
    wrapper_.restartLine();
    return read;
}

bool ConsoleIo::readSecretLine(std::string& line) {
    screen_.flush();
    line.clear();
    bool read = false;
    bool terminal_newline = false;
    {
        // The inner block restores the echo before anything more is written.
        EchoOff quiet(echo_fd_);
        terminal_newline = quiet.active();
        read = static_cast<bool>(std::getline(in_, line));
    }
    // When echo was not switched off here, as with piped input, the newline is written by hand.
    if (!terminal_newline) screen_ << "\n";
    wrapper_.restartLine();
    return read;
}

void ConsoleIo::clearScreen() {
    if (clearing_ == Clearing::BLANK_LINES) {
        // These go through the wrapper, so they become part of a page being collected, while the
        // clear sequence below goes straight to the output.
        screen_ << "\n\n\n\n\n";
        return;
    }
    screen_.flush();
    out_ << "\033[H\033[2J\033[3J";
    out_.flush();
    wrapper_.restartLine();
}
