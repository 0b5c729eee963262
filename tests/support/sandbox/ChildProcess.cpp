#include "tests/support/sandbox/ChildProcess.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace sandbox {
namespace {

/// How long a stopped group gets between SIGTERM and SIGKILL.
const int kGraceMilliseconds = 3000;

/// The program argv[0] names, looked up in PATH before fork (execvp may
/// allocate, which a child of a threaded process must not).
std::string resolveProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start);
        candidate = (candidate.empty() ? "." : candidate) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return name;
}

/// The caller's environment with `replaced` set, and room for LISTEN_PID.
std::vector<std::string> buildEnvironment(const ChildOptions& options) {
    std::vector<std::string> result;
    auto replacedHere = [&options](const std::string& entry) {
        for (const auto& variable : options.environment)
            if (entry.compare(0, variable.first.size() + 1, variable.first + "=") == 0) return true;
        return entry.compare(0, 10, "LISTEN_FDS") == 0 || entry.compare(0, 10, "LISTEN_PID") == 0;
    };
    for (char** entry = environ; entry && *entry; ++entry)
        if (!replacedHere(*entry)) result.push_back(*entry);
    for (const auto& variable : options.environment)
        result.push_back(variable.first + "=" + variable.second);
    if (options.listen_socket >= 0) {
        result.push_back("LISTEN_FDS=1");
        // Filled with the child's pid between fork and exec.
        result.push_back("LISTEN_PID=" + std::string(24, '\0'));
    }
    return result;
}

std::vector<char*> pointers(std::vector<std::string>& words) {
    std::vector<char*> result;
    for (std::string& word : words) result.push_back(&word[0]);
    result.push_back(nullptr);
    return result;
}

/// Child side: writes the decimal pid into the LISTEN_PID entry.
void fillListenPid(char* entry) noexcept {
    char digits[24];
    int count = 0;
    for (unsigned long value = static_cast<unsigned long>(::getpid()); value > 0; value /= 10)
        digits[count++] = static_cast<char>('0' + value % 10);
    char* out = entry + std::strlen("LISTEN_PID=");
    while (count > 0) *out++ = digits[--count];
    *out = '\0';
}

/// What the child gets: everything prepared before the vfork.
struct ChildSetup {
    const char* program;
    char* const* argv;
    char* const* envp;
    char* listen_pid_entry;
    int null_fd;
    int output_fd;
    int error_fd;
    int listen_socket;
    const char* directory;
    pid_t parent;
    int report_fd;
};

/// Child side of the vfork: the child shares the test's memory until it
/// execs, so no handler of the test may run in it. Every caught signal goes
/// back to its default action, SIGPIPE too (the tests ignore it, the
/// programs they start expect the default); other ignored ones stay ignored,
/// as exec keeps them. Signals are unblocked only after this.
void defaultSignalActions() noexcept {
    struct sigaction dfl;
    std::memset(&dfl, 0, sizeof dfl);
    dfl.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal == SIGKILL || signal == SIGSTOP) continue;
        struct sigaction current;
        if (::sigaction(signal, nullptr, &current) != 0) continue;
        if (current.sa_handler == SIG_DFL || (current.sa_handler == SIG_IGN && signal != SIGPIPE))
            continue;
        ::sigaction(signal, &dfl, nullptr);
    }
}

/// Everything the child does between vfork and exec: system calls only, and
/// no write to the test's memory but the child's own LISTEN_PID entry.
[[noreturn]] void execChild(const ChildSetup& setup) noexcept {
    const char* const program = setup.program;
    const int null_fd = setup.null_fd, output_fd = setup.output_fd, error_fd = setup.error_fd;
    const int listen_socket = setup.listen_socket, report_fd = setup.report_fd;
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != setup.parent) ::_exit(127);
    defaultSignalActions();
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    int failed = 0;
    if (::dup2(null_fd, 0) < 0 || ::dup2(output_fd, 1) < 0 ||
        ::dup2(error_fd >= 0 ? error_fd : output_fd, 2) < 0)
        failed = errno;
    if (!failed && listen_socket >= 0) {
        if (listen_socket == 3 ? ::fcntl(3, F_SETFD, 0) != 0 : ::dup2(listen_socket, 3) < 0)
            failed = errno;
        fillListenPid(setup.listen_pid_entry);
    }
    ::close_range(listen_socket >= 0 ? 4 : 3, ~0U, CLOSE_RANGE_CLOEXEC);
    if (!failed && setup.directory[0] != '\0' && ::chdir(setup.directory) != 0) failed = errno;
    if (!failed) {
        ::execve(program, setup.argv, setup.envp);
        failed = errno;
    }
    // report_fd is close-on-exec: the parent reads end of file after a
    // successful exec and the errno after a failed one.
    ssize_t ignored = ::write(report_fd, &failed, sizeof failed);
    (void)ignored;
    ::_exit(127);
}

/// Starts the child; answers its pid, or -1 with errno set.
///
/// vfork, not fork: the child borrows the test's memory until it execs,
/// instead of a copy of it. A copy of a process under AddressSanitizer
/// costs the copy of its page tables, and then a page fault on every page
/// the test writes afterwards; a test that runs hundreds of commands in a
/// root spent most of its time there. Every signal stays blocked in the
/// parent meanwhile, so that none is handled in the child.
pid_t spawn(const ChildSetup& setup) {
    sigset_t all, previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid = ::vfork();
    if (pid == 0) execChild(setup);
    const int saved = errno;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = saved;
    return pid;
}

/// Waits up to `milliseconds` for pid (a child) to end, without reaping it.
bool waitForExit(pid_t pid, int milliseconds) {
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        struct pollfd entry = {pidfd, POLLIN, 0};
        int ready;
        do ready = ::poll(&entry, 1, milliseconds);
        while (ready < 0 && errno == EINTR);
        ::close(pidfd);
        return ready > 0;
    }
    for (int waited = 0; waited <= milliseconds; waited += 10) {
        siginfo_t info;
        info.si_pid = 0;
        if (::waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            return true;
        ::usleep(10000);
    }
    return false;
}

}  // namespace

bool CommandResult::succeeded() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

int CommandResult::exitCode() const {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const ChildOptions& options) {
    if (argv.empty()) throw std::invalid_argument("ChildProcess: empty argument vector");
    const std::string program = resolveProgram(argv[0]);
    std::vector<std::string> words = argv;
    std::vector<char*> argv_pointers = pointers(words);
    std::vector<std::string> environment = buildEnvironment(options);
    std::vector<char*> envp = pointers(environment);
    char* listen_pid_entry = options.listen_socket >= 0 ? envp[envp.size() - 2] : nullptr;

    int output[2], report[2];
    const int null_fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    int error_fd = -1;
    if (!options.error_file.empty())
        error_fd = ::open(options.error_file.c_str(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (null_fd < 0 || (!options.error_file.empty() && error_fd < 0) ||
        ::pipe2(output, O_CLOEXEC) != 0) {
        const int saved = errno;
        if (null_fd >= 0) ::close(null_fd);
        if (error_fd >= 0) ::close(error_fd);
        throw std::runtime_error("cannot prepare " + program + ": " + std::strerror(saved));
    }
    if (::pipe2(report, O_CLOEXEC) != 0) {
        const int saved = errno;
        ::close(null_fd);
        if (error_fd >= 0) ::close(error_fd);
        ::close(output[0]);
        ::close(output[1]);
        throw std::runtime_error("cannot prepare " + program + ": " + std::strerror(saved));
    }
    const ChildSetup setup = {program.c_str(),
                              argv_pointers.data(),
                              envp.data(),
                              listen_pid_entry,
                              null_fd,
                              output[1],
                              error_fd,
                              options.listen_socket,
                              options.directory.c_str(),
                              ::getpid(),
                              report[1]};
    pid_ = spawn(setup);
    const int fork_errno = errno;
    ::close(null_fd);
    if (error_fd >= 0) ::close(error_fd);
    ::close(output[1]);
    ::close(report[1]);
    if (pid_ < 0) {
        ::close(output[0]);
        ::close(report[0]);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(fork_errno));
    }
    ::setpgid(pid_, pid_);  // also here, so that a stop right away reaches the group
    output_fd_ = output[0];
    int exec_errno = 0;
    ssize_t got;
    do got = ::read(report[0], &exec_errno, sizeof exec_errno);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof exec_errno)) {
        reap(false);
        ::close(output_fd_);
        output_fd_ = -1;
        throw std::runtime_error("cannot run " + describeCommand(argv) + ": " +
                                 std::strerror(exec_errno));
    }
}

ChildProcess::~ChildProcess() {
    stop();
    if (output_fd_ >= 0) ::close(output_fd_);
}

bool ChildProcess::fillBuffer() {
    if (output_fd_ < 0) return false;
    char chunk[8192];
    ssize_t got;
    do got = ::read(output_fd_, chunk, sizeof chunk);
    while (got < 0 && errno == EINTR);
    if (got <= 0) {
        ::close(output_fd_);
        output_fd_ = -1;
        return false;
    }
    buffer_.append(chunk, static_cast<std::size_t>(got));
    return true;
}

bool ChildProcess::readLine(std::string* line) {
    std::size_t end;
    while ((end = buffer_.find('\n')) == std::string::npos)
        if (!fillBuffer()) break;
    if (end == std::string::npos) {
        if (buffer_.empty()) return false;
        end = buffer_.size();
    }
    *line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return true;
}

std::string ChildProcess::readAll() {
    while (fillBuffer()) {
    }
    std::string text;
    text.swap(buffer_);
    return text;
}

bool ChildProcess::readAllWithin(std::chrono::milliseconds limit, std::string* text) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool ended = output_fd_ < 0;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        struct pollfd entry = {output_fd_, POLLIN, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) break;
        if (ready > 0) ended = !fillBuffer();
    }
    text->clear();
    text->swap(buffer_);
    return ended;
}

int ChildProcess::reap(bool stop_first) {
    if (reaped_ || pid_ <= 0) return status_;
    if (stop_first) {
        ::kill(-pid_, SIGTERM);
        if (!waitForExit(pid_, kGraceMilliseconds)) ::kill(-pid_, SIGKILL);
    }
    // Wait without reaping first: while the leader is a zombie its pid cannot
    // be reused, so the group signal below reaches only what is left of it.
    siginfo_t info;
    while (::waitid(P_PID, pid_, &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    ::kill(-pid_, SIGKILL);
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    return status_;
}

int ChildProcess::wait() { return reap(false); }

int ChildProcess::stop() { return reap(true); }

CommandResult runCommand(const std::vector<std::string>& argv, const ChildOptions& options) {
    CommandResult result;
    ChildProcess child(argv, options);
    if (child.readAllWithin(options.limit, &result.output)) {
        result.status = child.wait();
        return result;
    }
    child.stop();
    result.status = 124 << 8;  // as timeout(1) reports it
    result.output += "\n[" + describeCommand(argv) + " did not end within " +
                     std::to_string(options.limit.count() / 1000) + " seconds; it was stopped]\n";
    return result;
}

std::string runChecked(const std::vector<std::string>& argv, const ChildOptions& options) {
    CommandResult result = runCommand(argv, options);
    if (!result.succeeded())
        throw std::runtime_error(describeCommand(argv) + " failed with exit code " +
                                 std::to_string(result.exitCode()) + ":\n" + result.output);
    return result.output;
}

std::string describeCommand(const std::vector<std::string>& argv) {
    std::string text;
    for (const std::string& word : argv) {
        if (!text.empty()) text += ' ';
        const bool plain = !word.empty() && word.find_first_of(" \t\n'\"\\$`") == std::string::npos;
        text += plain ? word : "'" + word + "'";
    }
    return text;
}

}  // namespace sandbox
