#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/system/ChildGroup.h"
#include "common/system/Pipe.h"

class RawLogLines;

/// Runs one shell command line and joins the caller to it through a stdio
/// stream, so that the caller can parse the output while it is produced.
///
/// The command runs as "/bin/sh -c <command>" with LC_ALL and LANG set to "C".
/// A thread of the object copies everything the child writes to its standard
/// error into the log as it comes. The caller reads `stream` to its end (read
/// mode) or writes it (write mode), then collects the exit code with close()
/// or closeChecked(). The child leads a process group of its own: the
/// destructor ends a command nobody collected together with everything it
/// started (SIGTERM, SIGKILL after a short grace; see ChildGroup), reaps it
/// and warns about it, then waits until the child's standard error has been
/// logged.
///
/// One object belongs to the thread that made it; it is not copied.
class SystemCmd {
  public:
    enum open_mode_t {
        OPEN_READ = 0,   ///< stream reads the child's standard output
        OPEN_WRITE = 1,  ///< stream writes the child's standard input
    };

    /// Starts the command. Throws error::system(REPEAT_MAY_HELP, STATE_STABLE, SUPPORT_NONE) when a
    /// pipe, the fork or the stream cannot be made. A shell that cannot be executed is logged as a
    /// warning and reads as exit code 127.
    SystemCmd(const std::string& command, open_mode_t mode);
    /// The same with these variables added to (or replaced in) the child's
    /// environment; their values never appear on the command line or in the log.
    SystemCmd(const std::string& command, open_mode_t mode,
              const std::vector<std::pair<std::string, std::string>>& variables);
    virtual ~SystemCmd();
    SystemCmd(const SystemCmd&) = delete;
    SystemCmd& operator=(const SystemCmd&) = delete;

    /// Closes the stream, reaps the child and returns its exit code; 127 when
    /// it was ended by a signal. Later calls return the same code.
    int close();
    /// close(), and throws error::system(REPEAT_MAY_HELP, STATE_UNSURE) "Error <code> in execution
    /// of <program>" for a code that is not 0.
    int closeChecked();
    /// Starts ending the command with everything it started (SIGTERM now,
    /// SIGKILL after the grace; see ChildGroup); close() reaps it.
    void stop() { child_.stop(); }

    /// The caller's side of the child; null after close().
    FILE* stream;

    /// Copies a descriptor to the log until end of file, or until it is told
    /// to stop and has drained what is already in the pipe.
    class StderrLogger {
      public:
        StderrLogger(int fd, int stop_fd) : fd_(fd), stop_fd_(stop_fd) {}
        void operator()() const;

      private:
        void drain(RawLogLines& lines) const;
        int fd_;
        int stop_fd_;
    };

  private:
    void stopLogger();

    std::string command_;
    ChildGroup child_;
    int status_;
    bool collected_;
    Pipe output_;
    Pipe error_;
    Pipe logger_stop_;
    std::unique_ptr<std::thread> logger_;
};

/// The program a command line runs, for failure texts: the first blank-separated
/// word that is not "env", not "sh" and holds no "="; the whole command when
/// no word qualifies.
std::string command_program_name(const std::string& command);

class error;
/// The error of a command that ended with a code other than 0:
/// error::system(REPEAT_MAY_HELP, STATE_UNSURE) "Error <code> in execution of <program>".
error command_exit_error(const std::string& command, int code);
