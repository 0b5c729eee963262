// A command line run as "/bin/sh -c <command>", everything the child needs prepared before
// the fork.
#include "common/system/ShellExec.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

const char kShell[] = "/bin/sh";

/// Highest descriptor number the fallback close-on-exec sweep looks at.
int descriptorLimit() {
    struct rlimit rl;
    if (::getrlimit(RLIMIT_NOFILE, &rl) != 0 || rl.rlim_cur == RLIM_INFINITY) return 65536;
    return rl.rlim_cur > 65536 ? 65536 : static_cast<int>(rl.rlim_cur);
}

/// Child side: moves stdio[i] onto descriptor i. Sources below 3 that are not
/// their own target are first copied out of the way, so that no dup2 replaces
/// a descriptor another target still needs.
bool placeStdio(const int stdio[3]) noexcept {
    int source[3] = {stdio[0], stdio[1], stdio[2]};
    for (int i = 0; i < 3; ++i) {
        if (source[i] < 3 && source[i] != i) {
            source[i] = ::fcntl(source[i], F_DUPFD_CLOEXEC, 3);
            if (source[i] < 0) return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (source[i] == i) {
            // The parent's own descriptor; it may be closed, and stays so.
            if (::fcntl(i, F_SETFD, 0) != 0 && errno != EBADF) return false;
        } else if (::dup2(source[i], i) < 0) {
            return false;
        }
    }
    return true;
}

/// Child side: nothing but 0, 1 and 2 survives the exec.
void markOthersCloseOnExec(int max_fd) noexcept {
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
    for (int fd = 3; fd < max_fd; ++fd) {
        int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC)) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

/// A write to a pipe whose reader has gone must be a failed write, not the
/// end of the installer. The program's entry ignores SIGPIPE; a runner used
/// before that (or by another program, or after something gave SIGPIPE its
/// default action back) makes sure of it each time it starts a command.
void ignoreSigpipe() {
    struct sigaction current;
    if (::sigaction(SIGPIPE, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction ignore;
    std::memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, nullptr);
}

/// Child side of a vfork: the child shares the parent's memory until it
/// execs, so no handler of the program may run in it. Every caught signal
/// goes back to its default action (ignored ones stay ignored, as exec keeps
/// them); the caller unblocks signals only after this.
void resetCaughtSignals() noexcept {
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal == SIGKILL || signal == SIGSTOP) continue;
        struct sigaction current;
        if (::sigaction(signal, nullptr, &current) != 0) continue;
        if (current.sa_handler == SIG_IGN || current.sa_handler == SIG_DFL) continue;
        struct sigaction dfl;
        std::memset(&dfl, 0, sizeof dfl);
        dfl.sa_handler = SIG_DFL;
        ::sigaction(signal, &dfl, nullptr);
    }
}

/// Blocks every signal of the calling thread while it lives, so that none is
/// handled between vfork and exec in the child that shares our memory.
class AllSignalsBlocked {
  public:
    AllSignalsBlocked() {
        sigset_t all;
        sigfillset(&all);
        ::pthread_sigmask(SIG_SETMASK, &all, &previous_);
    }
    ~AllSignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    AllSignalsBlocked(const AllSignalsBlocked&) = delete;
    AllSignalsBlocked& operator=(const AllSignalsBlocked&) = delete;

  private:
    sigset_t previous_;
};

}  // namespace

bool write_fully(int fd, const void* data, std::size_t size) noexcept {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

ShellExec::ShellExec(const std::string& command, const Variables& replaced,
                     const std::string& directory)
    : command_(command), directory_(directory), max_fd_(descriptorLimit()) {
    ignoreSigpipe();
    for (char** e = environ; e && *e; ++e) {
        std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        bool overridden = false;
        for (const auto& v : replaced) overridden = overridden || v.first == name;
        if (!overridden) environment_.push_back(entry);
    }
    for (const auto& v : replaced) environment_.push_back(v.first + "=" + v.second);

    argv_ = {const_cast<char*>("sh"), const_cast<char*>("-c"), &command_[0], nullptr};
    for (std::string& entry : environment_) envp_.push_back(&entry[0]);
    envp_.push_back(nullptr);
}

void ShellExec::execInChild(const int stdio[3], int report_fd, int failure_status) const noexcept {
    struct sigaction dfl;
    std::memset(&dfl, 0, sizeof dfl);
    dfl.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &dfl, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    int failure = 0;
    if (!placeStdio(stdio)) {
        failure = errno;
    } else {
        markOthersCloseOnExec(max_fd_);
        if (!directory_.empty() && ::chdir(directory_.c_str()) != 0) {
            // not reported: the command runs where the installer runs
        }
        ::execve(kShell, argv_.data(), envp_.data());
        failure = errno;
    }
    if (report_fd >= 0) write_fully(report_fd, &failure, sizeof failure);
    ::_exit(failure_status);
}

void ShellExec::childAfterVfork(const int stdio[3], int report_fd,
                                int failure_status) const noexcept {
    resetCaughtSignals();
    // A group of its own, so that ending the command reaches everything
    // the shell started (see ChildGroup).
    if (::setpgid(0, 0) != 0) {
        const int failure = errno;
        write_fully(report_fd, &failure, sizeof failure);
        ::_exit(failure_status);
    }
    // That group is in the background of the installer's terminal: a
    // read from the terminal then fails and a write passes, instead of
    // stopping the command (and the installer waiting for it) for good.
    struct sigaction ignore;
    std::memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGTTIN, &ignore, nullptr);
    ::sigaction(SIGTTOU, &ignore, nullptr);
    execInChild(stdio, report_fd, failure_status);
}

pid_t ShellExec::spawn(const int stdio[3], int failure_status, int* exec_errno) const {
    *exec_errno = 0;
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return -1;
    // vfork, not fork: the child borrows our memory until it execs, instead
    // of a copy of it. A copy costs a page-table copy and then a page fault
    // with a TLB shootdown on every page the program's other threads write
    // meanwhile, which made each command of a busy multi-threaded installer
    // expensive. The child therefore only makes system calls, writes nothing
    // of ours, and runs none of our signal handlers.
    pid_t pid;
    int fork_errno;
    {
        AllSignalsBlocked blocked;
        pid = ::vfork();
        if (pid == 0) childAfterVfork(stdio, report[1], failure_status);
        fork_errno = errno;
    }
    ::close(report[1]);
    if (pid > 0) {
        // End of file as soon as the exec closed the child's copy.
        int value = 0;
        ssize_t n;
        do n = ::read(report[0], &value, sizeof value);
        while (n < 0 && errno == EINTR);
        if (n == static_cast<ssize_t>(sizeof value)) *exec_errno = value;
    }
    ::close(report[0]);
    errno = fork_errno;
    return pid;
}
