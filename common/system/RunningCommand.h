#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// A command that a CommandRunner started: its standard output to read and,
/// once it has ended, its exit code.
///
/// The reader reads output() to its end (or as far as it needs), then
/// collects the exit code with close() or closeChecked(). Destroying a command
/// nobody collected ends it (the real runner stops its whole process group).
/// One object belongs to the thread that started it; it is not copied.
class RunningCommand {
  public:
    explicit RunningCommand(const std::string& command) : command_(command) {}
    virtual ~RunningCommand();
    RunningCommand(const RunningCommand&) = delete;
    RunningCommand& operator=(const RunningCommand&) = delete;

    /// The command's standard output; null after close().
    virtual std::FILE* output() = 0;

    /// Closes the output, waits for the command's end and returns its exit
    /// code: 127 when it was ended by a signal or could not be executed.
    /// Later calls return the same code.
    virtual int close() = 0;

    /// Ends the command now with everything it started (the real runner
    /// signals its whole process group); close() then collects it. A command
    /// that has no process (a test's canned answer) has nothing to end.
    virtual void stop();

    /// close(), and throws error::system(REPEAT_MAY_HELP, STATE_UNSURE)
    /// "Error <code> in execution of <program>" for a code that is not 0.
    void closeChecked();

    /// Reads the output to its end, line by line without the line ends,
    /// calling the interruption point per line. The read is cancellable: a
    /// stop that may be honoured now ends the wait for output (within a
    /// tenth of a second, whichever thread recorded it) and throws
    /// Progress::Interrupted. A failure to read throws
    /// error::system(REPEAT_MAY_HELP); on any exception (a stop included) the
    /// reader gives the output up, so the command is ended (stop()) and
    /// collected before the exception passes. The exit code is left to
    /// collect otherwise.
    std::vector<std::string> readLines();

    /// The same, handing each line to visit instead of keeping it (the text
    /// lives only during the call), for readers that take lines apart in
    /// place. An exception from visit closes the command too and passes.
    void eachLine(const std::function<void(std::string_view line)>& visit);

    /// The command line as it was started.
    const std::string& command() const { return command_; }

  private:
    std::string command_;
};
