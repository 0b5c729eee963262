#pragma once

// Programs that the sandbox helpers start (package tools, the mirror server,
// the GnuPG agent, commands inside a throwaway root), with nothing of them
// left behind when a test ends, fails or is killed.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

/// How a command ended and what it wrote.
struct CommandResult {
    int status = -1;     ///< the wait status
    std::string output;  ///< standard output and error, interleaved as written

    /// True when the command exited with 0.
    bool succeeded() const;
    /// The exit code; 128 + the signal when a signal ended it.
    int exitCode() const;
};

/// What a started program gets besides its argument vector.
struct ChildOptions {
    /// Variables set or replaced in the child's environment (the rest is the
    /// caller's environment).
    std::vector<std::pair<std::string, std::string>> environment;
    /// Working directory of the child; empty: the caller's.
    std::string directory;
    /// Standard error goes to this file (appended) instead of the output pipe.
    std::string error_file;
    /// A listening socket handed over as descriptor 3 with LISTEN_FDS=1 and
    /// LISTEN_PID set to the child, the usual socket-activation convention;
    /// -1: none.
    int listen_socket = -1;
    /// runCommand's limit: a command whose output has not ended by then is
    /// stopped, and its result says so (exit code 124, and a last line
    /// naming the command) instead of holding the test until its time-out.
    std::chrono::milliseconds limit{std::chrono::minutes(5)};
};

/// A program started with vfork and exec, in a process group of its own, its
/// standard input on /dev/null and its standard output (and error, unless
/// redirected) on a pipe that the caller reads.
///
/// The child dies with the thread that started it (PR_SET_PDEATHSIG), so a
/// test that is killed leaves none behind; keep the object on the thread that
/// made it. Destroying the object stops the whole process group (SIGTERM,
/// SIGKILL after a short grace) and reaps the child. Not copied or moved.
class ChildProcess {
  public:
    /// Starts argv[0] (searched in PATH when it has no '/'). Throws
    /// std::runtime_error naming the program when it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& argv,
                          const ChildOptions& options = ChildOptions());
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    /// Reads the next line of output, without its line end; false at the end
    /// of the output.
    bool readLine(std::string* line);
    /// Reads the output to its end and returns what readLine has not.
    std::string readAll();
    /// readAll() with a deadline: false, with what came so far in *text, when
    /// the output has not ended within `limit` (a program still holds it
    /// open: the child, or one it left running).
    bool readAllWithin(std::chrono::milliseconds limit, std::string* text);

    /// Waits until the child ends, ends what is left of its process group and
    /// returns the wait status. Later calls return the same status.
    int wait();
    /// Signals the whole process group to stop (SIGTERM, then SIGKILL after a
    /// grace of a few seconds), reaps the child and returns its wait status.
    int stop();

  private:
    bool fillBuffer();
    int reap(bool stop_first);

    pid_t pid_ = -1;
    int output_fd_ = -1;
    bool reaped_ = false;
    int status_ = -1;
    std::string buffer_;
};

/// Runs argv to its end (or options.limit) and collects its output.
CommandResult runCommand(const std::vector<std::string>& argv,
                         const ChildOptions& options = ChildOptions());

/// runCommand, and throws std::runtime_error with the command line, its exit
/// code and its output when it fails. Returns the output.
std::string runChecked(const std::vector<std::string>& argv,
                       const ChildOptions& options = ChildOptions());

/// The argument vector as a readable line, for failure texts.
std::string describeCommand(const std::vector<std::string>& argv);

}  // namespace sandbox
