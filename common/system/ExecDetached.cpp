// Starts a shell command as a program that outlives the installer, in a session of its own.
#include "common/system/ExecDetached.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/base/FileDescriptor.h"
#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/system/Cgroups.h"
#include "common/system/ShellExec.h"

namespace {

/// What the two children tell the parent before the exec.
struct Report {
    enum Kind { GRANDCHILD = 1, FORK_FAILED = 2, CGROUP = 3 };
    int kind;
    int index;
    int value;  ///< pid, errno, or 0 for a successful cgroup write
};

// The command goes through redact_secrets first, as it does in the log line, so neither text
// carries it raw.
error detachedError(const char* key, const std::string& command) {
    error e = error::system(error::REPEAT_USELESS, error::STATE_UNSET);
    e << Messages().get(key) << format_message("err_exec_cmd", redact_secrets(command));
    return e;
}

/// The input as the program's standard input: an unlinked in-memory file,
/// filled now, read whenever the program likes.
int inputFile(const std::string& input, const std::string& command) {
    FileDescriptor fd(::memfd_create("deckwright-input", MFD_CLOEXEC));
    // A failed memfd_create ends the test before any write. The write leaves the offset at the
    // end, and the program inherits that offset, so without the rewind it would read end of file
    // at once.
    if (fd.get() < 0 || !write_fully(fd.get(), input.data(), input.size()) ||
        ::lseek(fd.get(), 0, SEEK_SET) != 0)
        throw detachedError("err_exec_pipefail", command);
    return fd.release();
}

int openNull(int flags) {
    const int fd = ::open("/dev/null", flags | O_CLOEXEC);
    if (fd < 0) {
        error e = error::system(error::REPEAT_USELESS, error::STATE_UNSET);
        e << "Unable to open '/dev/null': " << std::strerror(errno);
        throw e;
    }
    return fd;
}

/// First child: a session of its own, then the grandchild, then gone.
[[noreturn]] void intermediateChild(const ShellExec& shell, const int stdio[3],
                                    const std::vector<const char*>& cgroups, int report_fd,
                                    int exec_fd) {
    ::setsid();
    // The fork follows setsid so that the grandchild belongs to the new session without leading
    // it; a process that is not the leader cannot gain a controlling terminal by opening one.
    // _Fork runs no atfork handlers, which could wait on locks copied from the parent.
    const pid_t pid = ::_Fork();
    if (pid < 0) {
        Report r = {Report::FORK_FAILED, 0, errno};
        write_fully(report_fd, &r, sizeof r);
        ::_exit(1);
    }
    // Exiting right away orphans the grandchild, which is then adopted, and lets the parent's
    // waitpid return without waiting for the program.
    if (pid > 0) {
        Report r = {Report::GRANDCHILD, 0, pid};
        write_fully(report_fd, &r, sizeof r);
        ::_exit(0);
    }
    // Paths are tried in order until one write returns 0, and each attempt is reported, so the
    // parent's list of results lines up with the front of the candidate list. If none works, the
    // program is started all the same.
    for (std::size_t i = 0; i < cgroups.size(); ++i) {
        Report r = {Report::CGROUP, static_cast<int>(i), move_into_cgroup(cgroups[i])};
        write_fully(report_fd, &r, sizeof r);
        if (r.value == 0) break;
    }
    shell.execInChild(stdio, exec_fd, 251);
}

// Blocks until no process holds the write end, which is close-on-exec, so a successful exec ends
// the loop. Two processes write to this pipe, but records this small are written atomically and
// never interleave. A short read counts as the end.
std::vector<Report> readReports(int fd) {
    std::vector<Report> reports;
    Report r;
    for (;;) {
        ssize_t n = ::read(fd, &r, sizeof r);
        if (n < 0 && errno == EINTR) continue;
        if (n != static_cast<ssize_t>(sizeof r)) break;
        reports.push_back(r);
    }
    return reports;
}

// A successful exec closes the pipe with nothing written, so end of file gives 0; a full int is
// the errno of the failure.
int readExecErrno(int fd) {
    int value = 0;
    ssize_t n;
    do n = ::read(fd, &value, sizeof value);
    while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(sizeof value) ? value : 0;
}

}  // namespace

void exec_detached(const std::string& command, const std::string* input) {
    Log(Log::INFO) << "Execute command " << redact_secrets(command);
    const ShellExec shell(command);
    FileDescriptor in(input ? inputFile(*input, command) : openNull(O_RDONLY));
    FileDescriptor out(openNull(O_WRONLY));
    const int stdio[3] = {in.get(), out.get(), out.get()};

    const std::vector<std::string> cgroups = cgroup_detach_candidates(cgroup_root());
    // The pointers borrow from `cgroups`, which must stay unchanged until after the fork. Building
    // them here spares the child any allocation.
    std::vector<const char*> cgroup_paths;
    for (const std::string& path : cgroups) cgroup_paths.push_back(path.c_str());

    int report[2], exec_report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) throw detachedError("err_exec_pipefail", command);
    // Each pair is wrapped before the next call that can throw, so a failing second pipe2 does not
    // leak the first pipe.
    FileDescriptor report_in(report[0]), report_out(report[1]);
    if (::pipe2(exec_report, O_CLOEXEC) != 0) throw detachedError("err_exec_pipefail", command);
    FileDescriptor exec_in(exec_report[0]), exec_out(exec_report[1]);

    const pid_t child = ::fork();
    if (child == 0) intermediateChild(shell, stdio, cgroup_paths, report_out.get(), exec_out.get());
    if (child < 0) {
        Log(Log::WARNING) << Messages().get("err_exec_forkfail") << " (" << std::strerror(errno)
                          << ").";
        throw detachedError("err_exec_forkfail", command);
    }
    // The parent's own write ends must go before reading: while they are open, the reads below
    // never see end of file.
    report_out.reset();
    exec_out.reset();
    in.reset();
    out.reset();
    int status = 0;
    // Waiting before reading cannot deadlock, since this child writes a single small record into
    // an empty pipe. Its status is ignored because the records tell the outcome.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    // End of file once the grandchild has exec'd or ended.
    std::vector<int> cgroup_errors;
    bool moved = false, forked = false;
    // The child and the grandchild run side by side, so a CGROUP record can arrive before
    // GRANDCHILD. The loop therefore collects flags and does not rely on order.
    for (const Report& r : readReports(report_in.get())) {
        if (r.kind == Report::GRANDCHILD) forked = true;
        if (r.kind == Report::FORK_FAILED) {
            Log(Log::WARNING) << Messages().get("err_exec_forkfail") << " ("
                              << std::strerror(r.value) << ").";
            throw detachedError("err_exec_forkfail", command);
        }
        if (r.kind == Report::CGROUP) {
            cgroup_errors.push_back(r.value);
            moved = moved || r.value == 0;
        }
    }
    // Reached without a FORK_FAILED record when the first child died before it could report
    // anything.
    if (!forked) throw detachedError("err_exec_forkfail", command);
    log_cgroup_results(cgroups, cgroup_errors, moved);
    const int exec_errno = readExecErrno(exec_in.get());
    if (exec_errno != 0)
        Log(Log::WARNING) << Messages().get("err_exec_execfail") << " ("
                          << std::strerror(exec_errno) << ")";
}
