#pragma once

#include <string>

class ConsoleIo;

/// Pages a long text on the operator's terminal: through "less" when it
/// runs, else "/bin/more", else printed as it is. The pager commands are
/// fixed text; the paged text reaches them only through their standard
/// input. On a ConsoleIo that is no terminal (tests, a pipe) the text is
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

  private:
    /// Writes text into the standard input of the shell command and waits
    /// for it; the command keeps the terminal for its output and keys.
    /// False when it could not be started.
    bool pipeInto(const std::string& command, const std::string& text);

    ConsoleIo& io_;
};
