#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

/// A command line run as "/bin/sh -c <command>", prepared for vfork.
///
/// Everything the child needs (argument vector, environment, working
/// directory) is built when the object is made, in the parent. Between vfork
/// and exec the child then calls only async-signal-safe functions: it puts the
/// given descriptors on 0, 1 and 2, marks every other descriptor close-on-exec,
/// restores the default action of SIGPIPE (which the program itself ignores)
/// and an empty signal mask, changes directory and execs. When exec fails it
/// reports errno to the parent and leaves with _exit.
class ShellExec {
  public:
    typedef std::vector<std::pair<std::string, std::string>> Variables;

    /// The child gets the process's environment as it is now, with the
    /// variables of `replaced` set to the given values, and starts in
    /// `directory` (empty: the current one; a failed chdir is not reported).
    ShellExec(const std::string& command, const Variables& replaced = Variables(),
              const std::string& directory = std::string());
    ShellExec(const ShellExec&) = delete;
    ShellExec& operator=(const ShellExec&) = delete;

    /// Starts the child with vfork and execs with stdio[0..2] as the child's descriptors 0, 1 and 2
    /// (a descriptor may be its own target: 0, 1, 2 keep the parent's). The
    /// child leads a process group of its own (its id is the child's pid), so
    /// that a ChildGroup can end everything the command starts; it ignores
    /// SIGTTIN and SIGTTOU, so that the terminal never stops it there.
    /// Waits only until the child has exec'd or failed to. Returns the pid,
    /// or -1 with errno set when no child could be made. *exec_errno is 0
    /// after a successful exec, else the errno of the failed exec or of the
    /// failed setpgid (the child then exits with `failure_status`).
    pid_t spawn(const int stdio[3], int failure_status, int* exec_errno) const;

    /// The child side of spawn() for callers that fork themselves (the
    /// detached runner): never returns. On a failed exec it writes the errno
    /// (an int) to report_fd when that is >= 0, then _exits.
    [[noreturn]] void execInChild(const int stdio[3], int report_fd,
                                  int failure_status) const noexcept;

    const std::string& command() const { return command_; }

  private:
    /// The child side of spawn(), between vfork and exec.
    [[noreturn]] void childAfterVfork(const int stdio[3], int report_fd,
                                      int failure_status) const noexcept;

    std::string command_;
    std::string directory_;
    std::vector<std::string> environment_;
    std::vector<char*> argv_;
    std::vector<char*> envp_;
    int max_fd_;
};

/// Writes all of data to fd, retrying after EINTR and partial writes; false
/// when a write fails. Async-signal-safe.
bool write_fully(int fd, const void* data, std::size_t size) noexcept;
