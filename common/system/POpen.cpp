#include "common/system/POpen.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/Pipe.h"
#include "common/system/ShellExec.h"
#include "common/system/SystemCmd.h"

namespace {

const std::size_t kInputBlock = 4096;
const std::size_t kOutputBlock = 65536;
/// How often a cancellable pump looks at the stop request when nothing else
/// wakes it; also the exit check when the system offers no process handle.
const int kIdleWakeMs = 100;
/// Without a process handle and with every pipe closed, only the exit is
/// left to wait for.
const int kExitCheckMs = 5;

std::string commandLine(const std::string& key, const std::string& command) {
    return Messages().get(key) + format_message("err_exec_cmd", redact_secrets(command));
}

error execError(int e_class, int e_repeat, int e_state, int e_support, const std::string& line) {
    error e(e_class, e_repeat, e_state, e_support);
    e << line;
    return e;
}

void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

/// A handle that becomes readable when the child ends, so that an idle pump
/// sleeps in poll() instead of asking waitpid() over and over; -1 when the
/// kernel has none.
int openProcessHandle(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

}  // namespace

struct POpen::rep {
    std::string command;
    Pipe input;
    Pipe output;
    Pipe errors;
    pid_t pid = -1;
    int process_handle = -1;
    bool reaped = false;
    int status = 0;
    std::istream* in;
    std::ostream* out;
    std::ostream* err;
    std::string exec_failure;  ///< what perror() in the child would have said

    char input_buffer[kInputBlock];
    std::size_t input_length = 0;
    std::size_t input_offset = 0;

    rep(const std::string& c, std::istream& i, std::ostream& o, std::ostream& e)
        : command(c), in(&i), out(&o), err(&e) {}
    ~rep();
    rep(const rep&) = delete;
    rep& operator=(const rep&) = delete;

    void start(const std::string& directory);
    bool pumpInput(bool echo);
    enum Moved { DATA, EMPTY, END };
    Moved pumpOutput(Pipe& pipe, std::ostream& sink, bool echo);
    void drain(Pipe& pipe, std::ostream& sink, bool echo);
    bool reapIfEnded();
};

void POpen::rep::start(const std::string& directory) {
    const ShellExec shell(command, {{"LC_ALL", "C"}, {"LANG", "C"}, {"LANGUAGE", "C"}}, directory);
    const int stdio[3] = {input.out(), output.in(), errors.in()};
    int exec_errno = 0;
    pid = shell.spawn(stdio, 251, &exec_errno);
    if (pid < 0) {
        Log(Log::WARNING) << Messages().get("err_exec_forkfail") << " (" << std::strerror(errno)
                          << ").";
        throw execError(4, 1, 0, 2, commandLine("err_exec_forkfail", command));
    }
    // Only the child holds these now: end of file arrives when it is done.
    input.closeOut();
    output.closeIn();
    errors.closeIn();
    setNonBlocking(input.in());
    setNonBlocking(output.out());
    setNonBlocking(errors.out());
    process_handle = openProcessHandle(pid);
    if (exec_errno != 0) exec_failure = std::string("execl: ") + std::strerror(exec_errno) + "\n";
    Log(Log::DEBUG) << "POpen (child pid=" << pid << "): " << redact_secrets(command);
}

/// Feeds the child; false once the input side is closed.
bool POpen::rep::pumpInput(bool echo) {
    if (input_offset == input_length) {
        input_offset = input_length = 0;
        if (!in->good()) {
            input.closeIn();  // the child sees end of file
            return false;
        }
        in->read(input_buffer, sizeof input_buffer);
        input_length = static_cast<std::size_t>(in->gcount());
        if (input_length == 0) return true;
    }
    ssize_t n = ::write(input.in(), input_buffer + input_offset, input_length - input_offset);
    if (n < 0) {
        if (errno == EAGAIN || errno == EINTR) return true;
        input.closeIn();  // the child stopped reading
        return false;
    }
    if (echo) write_fully(STDERR_FILENO, input_buffer + input_offset, static_cast<std::size_t>(n));
    input_offset += static_cast<std::size_t>(n);
    return true;
}

/// Moves one block to the sink; at end of file (or a failed read) the pipe
/// is closed.
POpen::rep::Moved POpen::rep::pumpOutput(Pipe& pipe, std::ostream& sink, bool echo) {
    static thread_local char buffer[kOutputBlock];
    for (;;) {
        ssize_t n = ::read(pipe.out(), buffer, sizeof buffer);
        if (n > 0) {
            sink.write(buffer, n);
            if (echo) Log(Log::ERROR, Log::PART).writeRaw(buffer, static_cast<int>(n));
            return DATA;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return EMPTY;
        pipe.closeOut();
        return END;
    }
}

/// After the child was reaped: take what it left in the pipe. A background
/// process of the command may still hold the write end, so stop as soon as
/// the pipe is empty instead of waiting for end of file.
void POpen::rep::drain(Pipe& pipe, std::ostream& sink, bool echo) {
    while (pipe.isOutOpen() && pumpOutput(pipe, sink, echo) == DATA) {
    }
}

bool POpen::rep::reapIfEnded() {
    int st = 0;
    pid_t r;
    do r = ::waitpid(pid, &st, WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r < 0) {
        // The child was reaped elsewhere: its status is unknown, not 0.
        error e(4, 2, 1, 2);
        e << "POpen: waitpid() failed: " << std::strerror(errno);
        reaped = true;
        throw e;
    }
    if (r != pid) return false;
    status = st;
    reaped = true;
    return true;
}

POpen::POpen(const std::string& command, std::istream& in, std::ostream& out, std::ostream& err)
    : POpen(command, in, out, err, std::string()) {}

POpen::POpen(const std::string& command, std::istream& in, std::ostream& out, std::ostream& err,
             const std::string& directory)
    : cancellable_(false) {
    try {
        rep_.reset(new rep(command, in, out, err));
    } catch (const error&) {
        throw execError(4, 1, 0, 2, commandLine("err_exec_pipefail", command));
    }
    rep_->start(directory);
}

/// A child nobody waited for (the wait threw, or was never called) is not
/// left behind as a zombie or a runaway: it is killed and reaped.
POpen::rep::~rep() {
    if (pid > 0 && !reaped) {
        Log(Log::WARNING) << "Warning: POpen: killing unfinished child " << pid << ": "
                          << redact_secrets(command);
        ::kill(pid, SIGKILL);
        int st;
        while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
        }
    }
    if (process_handle >= 0) ::close(process_handle);
}

POpen::~POpen() = default;

int POpen::wait(bool echo) {
    rep& r = *rep_;
    if (!r.exec_failure.empty()) {
        r.err->write(r.exec_failure.data(), static_cast<std::streamsize>(r.exec_failure.size()));
        if (echo)
            Log(Log::ERROR, Log::PART)
                .writeRaw(r.exec_failure.data(), static_cast<int>(r.exec_failure.size()));
        r.exec_failure.clear();
    }
    while (!r.reaped) {
        struct pollfd fds[4];
        int n = 0, in_i = -1, out_i = -1, err_i = -1, proc_i = -1;
        if (r.input.isInOpen()) fds[in_i = n++] = {r.input.in(), POLLOUT, 0};
        if (r.output.isOutOpen()) fds[out_i = n++] = {r.output.out(), POLLIN, 0};
        if (r.errors.isOutOpen()) fds[err_i = n++] = {r.errors.out(), POLLIN, 0};
        if (r.process_handle >= 0) fds[proc_i = n++] = {r.process_handle, POLLIN, 0};
        int timeout = cancellable_ ? kIdleWakeMs : -1;
        if (r.process_handle < 0) timeout = n == 0 ? kExitCheckMs : kIdleWakeMs;
        if (::poll(fds, static_cast<nfds_t>(n), timeout) < 0 && errno != EINTR) {
            error e(4, 2, 1, 2);
            e << "POpen: poll() failed: " << std::strerror(errno);
            throw e;
        }
        if (in_i >= 0 && fds[in_i].revents != 0) {
            if (fds[in_i].revents & POLLOUT)
                r.pumpInput(echo);
            else
                r.input.closeIn();  // the child closed its input
        }
        if (out_i >= 0 && fds[out_i].revents != 0) r.pumpOutput(r.output, *r.out, echo);
        if (err_i >= 0 && fds[err_i].revents != 0) r.pumpOutput(r.errors, *r.err, echo);
        if (cancellable_ && Progress::take_stop_request()) {
            Log(Log::DEBUG) << "DEBUG: send SIGTERM to child process " << r.pid
                            << " because Vexon Installer was canceled by user.";
            ::kill(r.pid, SIGTERM);
        }
        if (proc_i < 0 || fds[proc_i].revents != 0) r.reapIfEnded();
    }
    r.drain(r.output, *r.out, echo);
    r.drain(r.errors, *r.err, echo);
    r.input.closeIn();
    if (cancellable_) Progress::interruption_point();
    return r.status;
}

int exec_command(const std::string& command, bool echo, bool check, std::ostream* out,
                 std::ostream* err) {
    std::istringstream nothing;
    std::ostream discard(nullptr);  // a stream without a buffer drops what it is given
    POpen child(command, nothing, out ? *out : discard, err ? *err : discard);
    child.setCancellable();
    const int status = child.wait(echo);
    Progress::interruption_point();

    const int signal = status & 0x7f;
    if (signal >= 1 && signal <= 126) {
        Log(Log::WARNING) << Messages().get("err_exec_signal") << " (" << signal << ")";
        throw execError(4, 2, 0, 2, commandLine("err_exec_signal", command));
    }
    if (signal != 0)
        Log(Log::DEBUG) << "DEBUG: child exit status is " << status
                        << ", but I expected WIFEXITED(status)";
    const int code = (status >> 8) & 0xff;
    if (code == 251) throw execError(4, 1, 0, 3, commandLine("err_exec_execfail", command));
    if (check && code == 127) {
        const std::string text =
            format_message("err_exec_cmd_not_found", command_program_name(command));
        throw execError(4, 1, 0, 3, text + format_message("err_exec_cmd", redact_secrets(command)));
    }
    if (check && code != 0) {
        const std::string text =
            format_message("err_exec_non_zero", command_program_name(command), code);
        throw execError(0, 0, 0, 0, text + format_message("err_exec_cmd", redact_secrets(command)));
    }
    return code;
}
