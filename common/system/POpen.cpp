// A child run as "/bin/sh -c <command>" with all three standard descriptors on pipes, and
// the pump that feeds and drains them.
#include "common/system/POpen.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/RawLogLines.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/ChildGroup.h"
#include "common/system/Pipe.h"
#include "common/system/ShellExec.h"
#include "common/system/SystemCmd.h"

namespace {

const std::size_t kInputBlock = 4096;
/// The most the pump takes from a pipe in one read.
const std::size_t kOutputBlock = 256 * 1024;
/// How often a cancellable pump looks at the stop request when nothing else
/// wakes it; also the exit check when the system offers no process handle.
const int kIdleWakeMs = 100;
/// Without a process handle and with every pipe closed, only the exit is
/// left to wait for.
const int kExitCheckMs = 5;

std::string commandLine(const std::string& key, const std::string& command) {
    return Messages().get(key) + format_message("err_exec_cmd", redact_secrets(command));
}

error execError(error e, const std::string& line) {
    e << line;
    return e;
}

/// The shell was reaped elsewhere (SIGCHLD ignored): its status is unknown,
/// which is a failure, never exit status 0.
error lostChildError() {
    error e = error::system(error::REPEAT_MAY_HELP);
    e << "POpen: waitpid() failed: " << std::strerror(errno);
    return e;
}

void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

/// The pump's read buffer, one per thread that pumps, made on its first use
/// (not a thread_local array: that would be part of every thread's static
/// storage, also of threads that never run a command).
char* outputBuffer() {
    static thread_local std::unique_ptr<char[]> buffer(new char[kOutputBlock]);
    return buffer.get();
}

}  // namespace

struct POpen::rep {
    std::string command;
    Pipe input;
    Pipe output;
    Pipe errors;
    /// The shell and what it started; its handle wakes an idle pump when the
    /// shell ends, so that the pump sleeps in poll() instead of asking
    /// waitpid() over and over.
    ChildGroup child;
    int status = 0;
    int exec_errno = 0;  ///< why the shell could not be started, 0 when it was
    std::istream* in;
    std::ostream* out;
    std::ostream* err;
    std::string exec_failure;  ///< what perror() in the child would have said
    /// Echoed output and errors reach the log a line at a time.
    RawLogLines echoed_output{Log::OPERATOR};
    RawLogLines echoed_errors{Log::OPERATOR};

    char input_buffer[kInputBlock];
    std::size_t input_length = 0;
    std::size_t input_offset = 0;

    rep(const std::string& c, std::istream& i, std::ostream& o, std::ostream& e)
        : command(c), in(&i), out(&o), err(&e) {}
    ~rep();
    rep(const rep&) = delete;
    rep& operator=(const rep&) = delete;

    void start(const std::string& directory, const ShellExec::Variables& environment);
    bool pumpInput(bool echo);
    enum Moved { DATA, EMPTY, END };
    Moved pumpOutput(Pipe& pipe, std::ostream& sink, RawLogLines* echo);
    void drain(Pipe& pipe, std::ostream& sink, RawLogLines* echo);
    bool shellEnded();
    void reap();
};

void POpen::rep::start(const std::string& directory, const ShellExec::Variables& environment) {
    ShellExec::Variables variables{{"LC_ALL", "C"}, {"LANG", "C"}, {"LANGUAGE", "C"}};
    variables.insert(variables.end(), environment.begin(), environment.end());
    const ShellExec shell(command, variables, directory);
    // With the default room a command that writes much fills the pipe over
    // and over and the pump wakes for every few KiB: widened, it takes bigger
    // reads (about a quarter less CPU for the pump on bulk output).
    output.widen();
    const int stdio[3] = {input.out(), output.in(), errors.in()};
    const pid_t pid = shell.spawn(stdio, 251, &exec_errno);
    if (pid < 0) {
        Log(Log::WARNING) << Messages().get("err_exec_forkfail") << " (" << std::strerror(errno)
                          << ").";
        throw execError(error::system(error::REPEAT_USELESS, error::STATE_UNSET),
                        commandLine("err_exec_forkfail", command));
    }
    child.adopt(pid);
    // Only the child holds these now: end of file arrives when it is done.
    input.closeOut();
    output.closeIn();
    errors.closeIn();
    setNonBlocking(input.in());
    setNonBlocking(output.out());
    setNonBlocking(errors.out());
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
POpen::rep::Moved POpen::rep::pumpOutput(Pipe& pipe, std::ostream& sink, RawLogLines* echo) {
    char* const buffer = outputBuffer();
    for (;;) {
        ssize_t n = ::read(pipe.out(), buffer, kOutputBlock);
        if (n > 0) {
            sink.write(buffer, n);
            if (echo) echo->add(buffer, static_cast<std::size_t>(n));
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
void POpen::rep::drain(Pipe& pipe, std::ostream& sink, RawLogLines* echo) {
    while (pipe.isOutOpen() && pumpOutput(pipe, sink, echo) == DATA) {
    }
}

/// The shell is left unreaped when it has ended: after a stop, the rest of
/// its group is signalled under its id first (reap()).
bool POpen::rep::shellEnded() {
    const ChildGroup::State state = child.state();
    if (state == ChildGroup::LOST) throw lostChildError();
    return state == ChildGroup::ENDED;
}

void POpen::rep::reap() {
    if (!child.reap(&status)) throw lostChildError();
}

POpen::POpen(const std::string& command, std::istream& in, std::ostream& out, std::ostream& err)
    : POpen(command, in, out, err, std::string()) {}

POpen::POpen(const std::string& command, std::istream& in, std::ostream& out, std::ostream& err,
             const std::string& directory)
    : POpen(command, in, out, err, directory, ShellExec::Variables()) {}

POpen::POpen(const std::string& command, std::istream& in, std::ostream& out, std::ostream& err,
             const std::string& directory, const ShellExec::Variables& environment)
    : cancellable_(false) {
    try {
        rep_.reset(new rep(command, in, out, err));
    } catch (const error&) {
        throw execError(error::system(error::REPEAT_USELESS, error::STATE_UNSET),
                        commandLine("err_exec_pipefail", command));
    }
    rep_->start(directory, environment);
}

/// A command nobody waited for (the wait threw, or was never called) is not
/// left behind as a zombie or a runaway: its whole group is ended and the
/// shell reaped. With our ends of the pipes closed first, a member that
/// writes gets a failed write at once.
POpen::rep::~rep() {
    if (!child.owned()) return;
    Log(Log::WARNING) << "Warning: POpen: killing unfinished child " << child.pid() << ": "
                      << redact_secrets(command);
    if (input.isInOpen()) ::close(input.releaseIn());
    for (Pipe* pipe : {&output, &errors})
        if (pipe->isOutOpen()) ::close(pipe->releaseOut());
    int st;
    child.terminate(&st);
}

POpen::~POpen() = default;

bool POpen::shellFailed() const { return rep_->exec_errno != 0; }

int POpen::wait(bool echo) {
    rep& r = *rep_;
    if (!r.exec_failure.empty()) {
        r.err->write(r.exec_failure.data(), static_cast<std::streamsize>(r.exec_failure.size()));
        if (echo)
            Log(Log::ERROR, Log::PART)
                .writeRaw(r.exec_failure.data(), static_cast<int>(r.exec_failure.size()));
        r.exec_failure.clear();
    }
    for (bool ended = false; !ended;) {
        struct pollfd fds[4];
        int n = 0, in_i = -1, out_i = -1, err_i = -1, proc_i = -1;
        if (r.input.isInOpen()) fds[in_i = n++] = {r.input.in(), POLLOUT, 0};
        if (r.output.isOutOpen()) fds[out_i = n++] = {r.output.out(), POLLIN, 0};
        if (r.errors.isOutOpen()) fds[err_i = n++] = {r.errors.out(), POLLIN, 0};
        if (r.child.handle() >= 0) fds[proc_i = n++] = {r.child.handle(), POLLIN, 0};
        int timeout = cancellable_ ? kIdleWakeMs : -1;
        if (r.child.handle() < 0) timeout = n == 0 ? kExitCheckMs : kIdleWakeMs;
        const int kill_due = r.child.msUntilKill();
        if (kill_due >= 0 && (timeout < 0 || kill_due < timeout)) timeout = kill_due;
        if (::poll(fds, static_cast<nfds_t>(n), timeout) < 0 && errno != EINTR) {
            error e = error::system(error::REPEAT_MAY_HELP);
            e << "POpen: poll() failed: " << std::strerror(errno);
            throw e;
        }
        if (in_i >= 0 && fds[in_i].revents != 0) {
            if (fds[in_i].revents & POLLOUT)
                r.pumpInput(echo);
            else
                r.input.closeIn();  // the child closed its input
        }
        if (out_i >= 0 && fds[out_i].revents != 0)
            r.pumpOutput(r.output, *r.out, echo ? &r.echoed_output : nullptr);
        if (err_i >= 0 && fds[err_i].revents != 0)
            r.pumpOutput(r.errors, *r.err, echo ? &r.echoed_errors : nullptr);
        if (!cancellable_) Progress::announce_held_stop();
        if (cancellable_ && !r.child.stopping() && Progress::take_stop_request()) {
            Log(Log::DEBUG) << "DEBUG: send SIGTERM to child process " << r.child.pid()
                            << " because Vexon Installer was canceled by user.";
            r.child.stop();  // the whole group; the pump goes on until the shell ends
        }
        r.child.killIfGraceOver();
        if (proc_i < 0 || fds[proc_i].revents != 0) ended = r.shellEnded();
    }
    r.reap();
    r.drain(r.output, *r.out, echo ? &r.echoed_output : nullptr);
    r.drain(r.errors, *r.err, echo ? &r.echoed_errors : nullptr);
    r.echoed_output.flush();
    r.echoed_errors.flush();
    r.input.closeIn();
    if (cancellable_) Progress::interruption_point();
    return r.status;
}

int exec_command(const std::string& command, bool echo, bool check, std::ostream* out,
                 std::ostream* err) {
    return exec_command(command, echo, check, out, err, ShellExec::Variables());
}

int exec_command(const std::string& command, bool echo, bool check, std::ostream* out,
                 std::ostream* err, const ShellExec::Variables& environment) {
    std::istringstream nothing;
    std::ostream discard(nullptr);  // a stream without a buffer drops what it is given
    POpen child(command, nothing, out ? *out : discard, err ? *err : discard, std::string(),
                environment);
    child.setCancellable();
    const int status = child.wait(echo);
    Progress::interruption_point();

    const int signal = status & 0x7f;
    if (signal >= 1 && signal <= 126) {
        Log(Log::WARNING) << Messages().get("err_exec_signal") << " (" << signal << ")";
        throw execError(error::system(error::REPEAT_MAY_HELP, error::STATE_UNSET),
                        commandLine("err_exec_signal", command));
    }
    if (signal != 0)
        Log(Log::DEBUG) << "DEBUG: child exit status is " << status
                        << ", but I expected WIFEXITED(status)";
    const int code = (status >> 8) & 0xff;
    // Only a shell that did not start is this failure: a command may exit 251 itself.
    if (child.shellFailed())
        throw execError(
            error::system(error::REPEAT_USELESS, error::STATE_UNSET, error::SUPPORT_NEEDED),
            commandLine("err_exec_execfail", command));
    if (check && code == 127) {
        const std::string text =
            format_message("err_exec_cmd_not_found", command_program_name(command));
        throw execError(
            error::system(error::REPEAT_USELESS, error::STATE_UNSET, error::SUPPORT_NEEDED),
            text + format_message("err_exec_cmd", redact_secrets(command)));
    }
    if (check && code != 0) {
        const std::string text =
            format_message("err_exec_non_zero", command_program_name(command), code);
        throw execError(error(), text + format_message("err_exec_cmd", redact_secrets(command)));
    }
    return code;
}
