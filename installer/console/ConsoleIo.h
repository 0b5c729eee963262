#pragma once

#include <ostream>
#include <string>

#include "installer/console/WrappingStreamBuf.h"

/// Where the console dialogs read and write: the operator's input, the
/// screen, how a password is read without echo, and how the screen is
/// cleared. standard() is the process's own terminal; tests hand in
/// streams of their own.
///
/// What is written to out() is broken into lines of the screen's width at
/// word boundaries (WrappingStreamBuf). A page can be collected whole
/// before it is shown, so that one taller than the screen can be paged.
class ConsoleIo {
  public:
    /// How a new page clears the screen: the terminal's clear sequence, or
    /// five blank lines that leave the earlier pages in view (the operator's
    /// choice not to clear the screen).
    enum class Clearing { CLEAR, BLANK_LINES };

    /// in and out are borrowed and must outlive the object. echo_fd is the
    /// descriptor whose echo is switched off while a password is read (-1:
    /// none, as for streams that are no terminal). Lines are broken at
    /// width columns; 0 leaves them as they are.
    ConsoleIo(std::istream& in, std::ostream& out, int echo_fd = -1, int width = 0,
              Clearing clearing = Clearing::CLEAR);
    /// Writes what is still kept: a page never asked about is shown.
    ~ConsoleIo();
    ConsoleIo(const ConsoleIo&) = delete;
    ConsoleIo& operator=(const ConsoleIo&) = delete;

    /// Standard input and output; echo is switched off on standard input
    /// when it is a terminal. Lines are broken at the terminal's width (80
    /// columns when it tells none, or when the output is no terminal). The
    /// screen is cleared as the caller says from this call on.
    static ConsoleIo& standard(Clearing clearing = Clearing::CLEAR);

    /// The process's own terminal (standard()): pagers may take it over.
    bool isTerminal() const { return terminal_; }

    std::istream& in() const { return in_; }
    /// The screen: text written here is broken into lines that fit it.
    std::ostream& out() const { return screen_; }
    /// The rows of the screen (24 when the terminal tells none).
    int rows() const { return rows_; }
    /// Columns where lines are broken (0: nowhere).
    int columns() const { return wrapper_.width(); }

    /// Asks the terminal for its size again (it may have been resized);
    /// nothing for streams that are no terminal.
    void measureScreen();
    /// Keeps what is written from now on, until takePage(). title names the
    /// page: a page whose title is that of the page started before it is a
    /// redraw of that page (after a toggle, a refused answer).
    void startPage(const std::string& title = std::string());
    /// Whether the page being collected redraws the page shown before it.
    bool redrawingPage() const { return redrawing_; }
    bool collectingPage() const { return wrapper_.collecting(); }
    /// The lines kept since startPage(), already broken to the screen's
    /// width; nothing of them is written yet.
    std::string takePage();
    /// What is kept since startPage(), already broken, less the word still
    /// pending; it stays kept.
    const std::string& pageSoFar() const { return wrapper_.collected(); }
    /// Writes text that is already broken into lines (a page taken before).
    void writeBroken(const std::string& text);

    /// Reads one line without its newline; false at end of input or on an
    /// input error.
    bool readLine(std::string& line);
    /// Reads one line with the terminal's echo switched off (and put back,
    /// also when the read fails), then writes the newline the operator's
    /// Enter did not show. False at end of input or on an input error.
    bool readSecretLine(std::string& line);
    /// Clears the screen: the terminal's clear sequence (the text of the
    /// "clear" command for any ANSI terminal), written to the output; with
    /// Clearing::BLANK_LINES five line ends on the screen instead.
    void clearScreen();

  private:
    std::istream& in_;
    std::ostream& out_;
    int echo_fd_;
    Clearing clearing_;
    bool terminal_ = false;
    int rows_ = 24;
    std::string page_title_;
    bool redrawing_ = false;
    mutable WrappingStreamBuf wrapper_;
    mutable std::ostream screen_;
};
