#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "common/system/ShellExec.h"

/// A child process run as "/bin/sh -c <command>" with all three standard
/// descriptors on pipes, and the pump that feeds and drains them.
///
/// The child gets the installer's environment with LC_ALL, LANG and LANGUAGE
/// set to "C". wait() moves `in` into the child's standard input and the
/// child's standard output and error into `out` and `err` (which may be the
/// same stream) until the child has ended and everything it wrote has been
/// delivered. When the handle is cancellable, a stop that the operator
/// requested ends the child's process group and wait() then throws
/// Progress::Interrupted.
///
/// The child leads a process group of its own. A stop ends that whole group
/// (SIGTERM, then SIGKILL after a short grace; see ChildGroup), so nothing
/// the shell started outlives it; a command that ends by itself may leave
/// background processes running, as it meant to.
///
/// The streams are not owned and must outlive the handle. A handle destroyed
/// before its child was reaped ends the child's whole group the same way and
/// reaps the child.
class POpen {
  public:
    /// Starts the command in the installer's working directory. Throws error
    /// error::system(REPEAT_USELESS, STATE_UNSET) "err_exec_pipefail" or "err_exec_forkfail" +
    /// command.
    POpen(const std::string& command, std::istream& in, std::ostream& out, std::ostream& err);
    /// The same in `directory` (empty: unchanged; a failed chdir is not reported).
    POpen(const std::string& command, std::istream& in, std::ostream& out, std::ostream& err,
          const std::string& directory);
    /// The same with `environment` set for the child on top of the C locale.
    POpen(const std::string& command, std::istream& in, std::ostream& out, std::ostream& err,
          const std::string& directory, const ShellExec::Variables& environment);
    ~POpen();
    POpen(const POpen&) = delete;
    POpen& operator=(const POpen&) = delete;

    /// Let the operator's stop end this child (see the class comment).
    void setCancellable() { cancellable_ = true; }

    /// Pumps until the child has ended; returns its raw wait status. A shell
    /// that could not be executed gives exit code 251 and the line
    /// "execl: <reason>" on the error stream. With echo, input is copied to
    /// the installer's standard error and output to the log as it passes.
    /// Throws Progress::Interrupted (cancellable only) and error::system(REPEAT_MAY_HELP)
    /// when the pump itself fails (poll, or the child reaped by someone else).
    int wait(bool echo);

    /// True when the shell could not be started (exec failed); an exit code
    /// of 251 alone does not tell, a command may exit with it.
    bool shellFailed() const;

    struct rep;

  private:
    std::unique_ptr<rep> rep_;
    bool cancellable_;
};

/// Runs a command with an empty standard input and returns its exit code.
///
/// Null sinks discard that output; with echo the output also reaches the log.
/// Always cancellable (Progress::Interrupted). Whatever `check` says, a child
/// ended by a signal throws error::system(REPEAT_MAY_HELP, STATE_UNSET) "err_exec_signal" and a
/// shell that could not start throws error::system(REPEAT_USELESS, STATE_UNSET, SUPPORT_NEEDED)
/// "err_exec_execfail" (a command that exits with 251 itself is not such a failure). With check,
/// 127 throws error::system(REPEAT_USELESS, STATE_UNSET, SUPPORT_NEEDED) "err_exec_cmd_not_found"
/// and any other non-zero code an error with no codes set "err_exec_non_zero"; without check the
/// code is returned. A failure of the runner itself is always thrown, never read as status 0.
int exec_command(const std::string& command, bool echo, bool check, std::ostream* out,
                 std::ostream* err);
/// The same with `environment` set for the child (see ShellExec).
int exec_command(const std::string& command, bool echo, bool check, std::ostream* out,
                 std::ostream* err, const ShellExec::Variables& environment);
