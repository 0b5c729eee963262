// Runs one shell command line and joins the caller to it through a stream, so that its output
// is read while it is produced.
#include "common/system/SystemCmd.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/RawLogLines.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/system/ShellExec.h"

namespace {

const std::size_t kLoggerBlock = 4096;
/// The stdio buffer of a command's output read by the program.
const std::size_t kReadBuffer = 64 * 1024;

enum Read { LOGGED, NOTHING_NOW, ENDED };

/// Copies one block of at most 4096 bytes to the log, whole lines at a time.
Read logBlock(int fd, RawLogLines& lines) {
    char buffer[kLoggerBlock];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            lines.add(buffer, static_cast<std::size_t>(n));
            return LOGGED;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return NOTHING_NOW;
        return ENDED;  // end of file or a failure
    }
}

}  // namespace

void SystemCmd::StderrLogger::operator()() const {
    RawLogLines lines(Log::OPERATOR);
    struct pollfd fds[2] = {{fd_, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[0].revents != 0 && logBlock(fd_, lines) == ENDED) return;
        if (fds[1].revents != 0) {
            drain(lines);
            return;
        }
    }
}

/// The child has been reaped: what it wrote is in the pipe now. A background
/// process may still hold the write end, so read only what is there.
void SystemCmd::StderrLogger::drain(RawLogLines& lines) const {
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    while (logBlock(fd_, lines) == LOGGED) {
    }
}

SystemCmd::SystemCmd(const std::string& command, open_mode_t mode) : SystemCmd(command, mode, {}) {}

SystemCmd::SystemCmd(const std::string& command, open_mode_t mode,
                     const std::vector<std::pair<std::string, std::string>>& variables)
    : stream(nullptr), command_(command), status_(0), collected_(false) {
    Log(Log::INFO) << "deckwright: read output of " << redact_secrets(command_);

    ShellExec::Variables environment{{"LC_ALL", "C"}, {"LANG", "C"}};
    environment.insert(environment.end(), variables.begin(), variables.end());
    const ShellExec shell(command_, environment);
    const int stdio[3] = {mode == OPEN_WRITE ? output_.out() : STDIN_FILENO,
                          mode == OPEN_READ ? output_.in() : STDOUT_FILENO, error_.in()};
    if (mode == OPEN_READ) output_.widen();  // a package listing passes in a few turns
    int exec_errno = 0;
    const pid_t pid = shell.spawn(stdio, 127, &exec_errno);
    if (pid < 0) {
        error e = error::system(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_NONE);
        e << Messages().get("err_exec_forkfail")
          << format_message("err_exec_cmd", redact_secrets(command_));
        throw e;
    }
    child_.adopt(pid);
    if (exec_errno != 0)
        Log(Log::WARNING) << Messages().get("err_exec_execfail") << " ("
                          << std::strerror(exec_errno) << ")";

    error_.closeIn();
    if (mode == OPEN_READ) {
        output_.closeIn();
        stream = ::fdopen(output_.out(), "r");
        if (stream) {
            output_.releaseOut();  // the stream owns it now
            // Reads of a pipe's default 4 KiB cost a call each; a listing
            // of thousands of packages is read in far fewer.
            std::setvbuf(stream, nullptr, _IOFBF, kReadBuffer);
        }
    } else {
        output_.closeOut();
        stream = ::fdopen(output_.in(), "w");
        if (stream) output_.releaseIn();
    }
    if (!stream) {
        const int saved = errno;
        // Closing our ends first lets a child that writes a lot end too.
        output_.closeOut();
        output_.closeIn();
        error_.closeOut();
        child_.stop();
        close();
        error e = error::system(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_NONE);
        e << "SystemCmd: Can't create FILE from FD: " << std::strerror(saved);
        throw e;
    }
    logger_.reset(new std::thread(StderrLogger(error_.out(), logger_stop_.out())));
}

int SystemCmd::close() {
    collected_ = true;
    if (stream) {
        std::fclose(stream);
        stream = nullptr;
    }
    if (child_.owned()) {
        int status = 0;
        if (child_.reap(&status)) {
            status_ = status;
        } else {
            // Nobody may read a child we lost as a success.
            Log(Log::WARNING) << "Warning: SystemCmd: waitpid() failed: " << std::strerror(errno)
                              << " (Command was: '" << command_ << "')";
            status_ = 127 << 8;
        }
    }
    if ((status_ & 0x7f) != 0) return 127;
    return (status_ >> 8) & 0xff;
}

int SystemCmd::closeChecked() {
    const int code = close();
    if (code != 0) throw command_exit_error(command_, code);
    return 0;
}

SystemCmd::~SystemCmd() {
    Log(Log::DEBUG) << "SystemCmd::~SystemCmd() entry";
    if (!collected_) {
        Log(Log::INFO) << "Warning: SystemCmd exit code was not checked. "
                       << "(Command was: '" << command_ << "').";
        // Nobody waits for its result any more: the command ends now, with
        // everything it started.
        child_.stop();
        const int code = close();
        if (code != 0)
            Log(Log::WARNING) << "Warning: unhandled error in execution of command (" << code
                              << ") : " << command_;
    }
    stopLogger();
    Log(Log::DEBUG) << "SystemCmd::~SystemCmd() out";
}

/// The child has been reaped. The logger drains what the child left in the
/// pipe and ends; only then is the descriptor closed (by the pipe's
/// destructor), so the thread never reads a closed or reused descriptor.
void SystemCmd::stopLogger() {
    if (!logger_) return;
    const char wake = 1;
    write_fully(logger_stop_.in(), &wake, 1);
    logger_->join();
    logger_.reset();
}

std::string command_program_name(const std::string& command) {
    std::size_t pos = 0;
    while (pos < command.size()) {
        const std::size_t end = std::min(command.find(' ', pos), command.size());
        const std::string word = command.substr(pos, end - pos);
        if (!word.empty() && word != "env" && word != "sh" && word.find('=') == std::string::npos)
            return word;
        pos = end + 1;
    }
    return command;
}

error command_exit_error(const std::string& command, int code) {
    error e = error::system(error::REPEAT_MAY_HELP, error::STATE_UNSURE);
    e << "Error " << code << " in execution of " << command_program_name(command);
    return e;
}
