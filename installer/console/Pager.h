#pragma once

#include <string>
#include <vector>

class ConsoleIo;

/// Pages a long text on the operator's terminal: through "less" when it
/// runs, else "/bin/more", else printed as it is. The pagers run from
/// argument vectors, without a shell; the paged text reaches them only
/// through their standard input. On a ConsoleIo that is no terminal (tests, a pipe) the text is
/// printed.
class Pager {
  public:
    explicit Pager(ConsoleIo& io) : io_(io) {}
    /// Shows text and returns when the operator left the pager. False when
    /// the caller must still wait for Enter (more, or no pager at all): the
    /// text may not have stayed on the screen long enough to be read.
    bool show(const std::string& text);
    /// Lets the operator read text in a pager on the terminal and returns
    /// when they left it; prints nothing itself. False when no pager ran
    /// (no terminal, or neither pager could be started).
    bool browse(const std::string& text);
    /// The argument vector of less on a screen of columns (0: unknown): its
    /// prompt (see prompt()), escaped, in one word.
    static std::vector<std::string> lessArguments(int columns);
    /// less's prompt line: the catalogue's "pager_prompt" in the current
    /// language when less can show it whole, that is when it is ASCII (less
    /// garbles every other character in its prompt line: "zurück" shows as
    /// "zur^@¼ck") and narrower than the screen (less cuts a longer one at
    /// its start); else kKeyPrompt. The hint in the operator's language
    /// heads the text in less all the same (withHint).
    static std::string prompt(int columns);
    /// The prompt where the hint cannot stand: the key that leaves less.
    static const char kKeyPrompt[];
    /// The catalogue's "pager_prompt" in the current language, broken into
    /// lines of columns at word boundaries, then an empty line, then text.
    static std::string withHint(const std::string& text, int columns);
    /// text made literal in a less prompt template: a backslash goes before
    /// each of less's prompt characters % ? : . and backslash itself.
    static std::string escapePrompt(const std::string& text);

  private:
    /// pipeInto less, the hint heading the text.
    bool pipeIntoLess(const std::string& text);
    /// Writes text into the standard input of the pager run from arguments
    /// (no shell) and waits for it; the pager keeps the terminal for its
    /// output and keys. False when it could not be started.
    bool pipeInto(const std::vector<std::string>& arguments, const std::string& text);

    ConsoleIo& io_;
};
