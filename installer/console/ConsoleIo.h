#pragma once

#include <iosfwd>
#include <string>

/// Where the console dialogs read and write: the operator's input, the
/// screen, how a password is read without echo, and how the screen is
/// cleared. standard() is the process's own terminal; tests hand in
/// streams of their own.
class ConsoleIo {
  public:
    /// in and out are borrowed and must outlive the object. echo_fd is the
    /// descriptor whose echo is switched off while a password is read (-1:
    /// none, as for streams that are no terminal).
    ConsoleIo(std::istream& in, std::ostream& out, int echo_fd = -1);
    ConsoleIo(const ConsoleIo&) = delete;
    ConsoleIo& operator=(const ConsoleIo&) = delete;

    /// Standard input and output; echo is switched off on standard input
    /// when it is a terminal.
    static ConsoleIo& standard();

    /// The process's own terminal (standard()): pagers may take it over.
    bool isTerminal() const { return terminal_; }

    std::istream& in() const { return in_; }
    std::ostream& out() const { return out_; }

    /// Reads one line without its newline; false at end of input or on an
    /// input error.
    bool readLine(std::string& line);
    /// Reads one line with the terminal's echo switched off (and put back,
    /// also when the read fails), then writes the newline the operator's
    /// Enter did not show. False at end of input or on an input error.
    bool readSecretLine(std::string& line);
    /// Clears the screen: the terminal's clear sequence (the text of the
    /// "clear" command for any ANSI terminal), written to the output.
    void clearScreen();

  private:
    std::istream& in_;
    std::ostream& out_;
    int echo_fd_;
    bool terminal_ = false;
};
