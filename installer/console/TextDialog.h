#pragma once

#include <initializer_list>
#include <string>

class ConsoleIo;

/// The console routines that every page and question shares: the screen
/// header, prompts, answer parsing, key hints, passwords, "press Enter"
/// messages and the end of input. Pages derive from it privately.
///
/// Every read is preceded by Progress::interruption_point, so a stop
/// request ends a waiting page. End of input (Ctrl+D, a closed standard
/// input) throws the "err_user_lost" error: error::system with no advice
/// and no word on the system's state, so that its report is its text alone.
class TextDialog {
  public:
    /// A parsed answer to a choice prompt.
    struct Answer {
        enum Kind { NOTHING = 0, LETTER = 1, NUMBER = 2 };
        int kind = NOTHING;
        /// The letter in upper case, or the number; -1 while nothing parsed.
        int value = -1;
        bool isLetter(char letter) const { return kind == LETTER && value == letter; }
    };

    /// io is borrowed and must outlive the dialog.
    explicit TextDialog(ConsoleIo& io) : io_(io) {}

    /// The answer as typed (no trimming): one letter (either case), or
    /// decimal digits up to 2147483647 ("007" is 7); anything else is
    /// NOTHING.
    static Answer parseAnswer(const std::string& text);
    /// The bracketed hint of a page with count numbered lines: "b/q" without
    /// any, letters + "/1" with one, letters + "/1-" + count with more.
    static std::string keyHint(const std::string& letters, long count);
    /// The key that reads a tall page in the pager again, on request.
    static const char kPageKey = 'V';
    /// The hint of keyHint() with kPageKey among its letters: "F/b/q/v/1-5".
    static std::string withPageKey(const std::string& hint);

  protected:
    /// A number right-aligned in two columns, as numbered lines show it.
    static std::string numberColumn(long number);
    ConsoleIo& io() const { return io_; }
    /// Writes text to the screen, its control characters made visible.
    void print(const std::string& text) const;
    /// Writes the text of a message key.
    void say(const char* key) const;
    /// Clears the screen (or prints five newlines with the no-clear switch),
    /// then the title, a newline, a rule of 79 "=" (as wide as the screen on
    /// a narrower one) and an empty line. The page is collected from here
    /// until its first question: one taller than the screen goes through
    /// the pager before it is shown, unless it redraws the page shown last
    /// (the same title).
    void showHeader(const std::string& title) const;
    /// The rows that text takes on a screen of columns (0: unbroken lines).
    static long screenRows(const std::string& text, long columns);
    /// Prints " [shown]: " (nothing when shown is empty), reads a line and
    /// parses it, or defaultAnswer for an empty line.
    Answer askChoice(const std::string& shown, const std::string& defaultAnswer) const;
    /// Prints prompt, " [defaultText]" when there is one and ": "; returns
    /// the line, or defaultText for an empty line.
    std::string askText(const std::string& prompt, const std::string& defaultText) const;
    /// Reads a password without echo, twice when a new one is typed, until
    /// both agree; Enter keeps the default (shown as one "*" per character).
    std::string askPassword(const std::string& prompt, const std::string& defaultText) const;
    /// The legend: its header and one line per action key, each followed by
    /// a newline, an empty line, then the prompt (without a newline). On a
    /// page that can be taller than the terminal, the legend also offers
    /// kPageKey, and the next askChoice takes it: the page is read in the
    /// pager again, then shown as before.
    void showLegend(std::initializer_list<const char*> actions, const char* prompt) const;
    /// Prints the text, logs it as a warning and waits for Enter.
    void showMessageAndWait(const std::string& text) const;

    /// Throws the "err_user_lost" error.
    [[noreturn]] static void throwUserLost();

  private:
    /// Shows the page collected since the header, through the pager when
    /// it is taller than the screen or offers kPageKey, unless it redraws
    /// the page shown last; nothing when none is collected.
    void showPage() const;
    /// Whether the page collected so far, with one more legend line, the
    /// empty line and the prompt's line (its key hint as long as the longest
    /// is), can be taller than the terminal.
    bool mayBeTallerThanScreen(const char* prompt) const;
    /// The page shown last, through the pager and then as it was shown.
    void showPageAgain() const;
    /// Reads one line after the interruption point; false at end of input.
    bool readLine(std::string& line) const;

    ConsoleIo& io_;
    /// The legend of the page offers kPageKey.
    mutable bool pageKeyOffered_ = false;
    /// The page shown last, as it was broken for the screen.
    mutable std::string shownPage_;
};
