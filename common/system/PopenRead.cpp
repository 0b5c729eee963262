// The output of a short query command as trimmed lines.
#include "common/system/PopenRead.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/system/ChildGroup.h"
#include "common/system/Pipe.h"
#include "common/system/ShellExec.h"
#include "common/system/SystemCmd.h"

namespace {

// Runs a query command through the shell and turns its standard output into trimmed pieces of
// text. popen_read_lines gives the child a pipe as its standard output, puts the process under a
// ChildGroup and reads to end of file before it reaps, so a command with much output can't hang on
// a full pipe while its parent waits. readLines gathers the bytes and takeLines cuts them. The
// pieces reach the caller only when reading, reaping and exit status all succeeded; otherwise an
// error is thrown and they are dropped.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/// Longest piece of a line that becomes one element.
const std::size_t kLinePiece = 4095;

std::string trimmed(const char* begin, const char* end) {
    while (begin < end && isBlank(*begin)) ++begin;
    while (end > begin && isBlank(end[-1])) --end;
    return std::string(begin, end);
}

/// Splits text into pieces that end after a line feed or after kLinePiece
/// bytes, trimmed, and appends them; the unfinished rest stays in text. NUL
/// bytes are data like any other.
void takeLines(std::string& text, bool at_end, std::vector<std::string>& lines) {
    // start walks over the text and the consumed part is erased once after the loop, so the rest
    // isn't moved again for each piece.
    std::size_t start = 0;
    for (;;) {
        const std::size_t left = text.size() - start;
        const std::size_t feed = text.find('\n', start);
        std::size_t length;
        // The line feed counts towards the piece. With start 0, a feed at index 4094 ends a piece
        // of 4095 bytes; a feed at index 4095 is left over, and the next round turns it into an
        // empty element of its own.
        if (feed != std::string::npos && feed - start < kLinePiece)
            length = feed - start + 1;
        else if (left >= kLinePiece)
            length = kLinePiece;
        else if (at_end && left > 0)
            length = left;
        else
            break;
        lines.push_back(trimmed(text.data() + start, text.data() + start + length));
        start += length;
    }
    text.erase(0, start);
}

/// The lines of everything read from fd until end of file; false when a
/// read fails.
bool readLines(int fd, std::vector<std::string>& lines) {
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        pending.append(buffer, static_cast<std::size_t>(n));
        // The read of 0 bytes still has to come through here: with at_end set, a last line without
        // a line feed is taken instead of staying in pending.
        takeLines(pending, n == 0, lines);
        if (n == 0) return true;
    }
}

error executionError(const char* what, const std::string& program) {
    error e = error::system(error::REPEAT_MAY_HELP, error::STATE_UNSURE);
    e << what << program << "'";
    return e;
}

}  // namespace

std::vector<std::string> popen_read_lines(const std::string& command,
                                          const std::string& arguments) {
    const std::string line = arguments.empty() ? command : command + " " + arguments;
    const std::string program = command_program_name(line);
    Log(Log::DEBUG) << "Get output from command '" << redact_secrets(line) << "'";

    const ShellExec shell(line);
    Pipe output;
    const int stdio[3] = {STDIN_FILENO, output.in(), STDERR_FILENO};
    int exec_errno = 0;
    const pid_t pid = shell.spawn(stdio, 127, &exec_errno);
    // errno is copied at once, before a later call can change it. When the fork worked, exec_errno
    // decides, and it is still 0 if nothing was reported there.
    const int start_errno = pid < 0 ? errno : exec_errno;
    // Whatever leaves this function early ends the command's whole group.
    ChildGroup child(pid);
    if (start_errno != 0) {
        Log(Log::INFO) << "popen() error: " << std::strerror(start_errno);
        throw executionError("Can't execute '", program);
    }
    // The parent must give up its own write end: while it is open, the read never sees end of
    // file.
    output.closeIn();

    std::vector<std::string> lines;
    const bool read = readLines(output.out(), lines);
    if (!read) child.stop();
    output.closeOut();

    int status = 0;
    const bool reaped = child.reap(&status);
    if (!read || !reaped || status != 0) {
        if (!reaped) Log(Log::INFO) << "pclose() error: " << std::strerror(errno);
        Log(Log::DEBUG) << "Execution of '" << program
                        << "' via popen() failed - pclose() returned " << (reaped ? status : -1);
        throw executionError("Error in execution of '", program);
    }
    return lines;
}

std::string popen_read_line(const std::string& command, const std::string& arguments) {
    const std::vector<std::string> lines = popen_read_lines(command, arguments);
    // Only a command that wrote nothing at all gets here. Output of a single line feed gives one
    // empty element, and the result is then an empty string.
    if (lines.empty()) {
        error e = error::system(error::REPEAT_MAY_HELP, error::STATE_UNSURE);
        e << format_message("err_empty_output", command_program_name(command))
          << format_message("err_exec_cmd", redact_secrets(command));
        throw e;
    }
    return lines.front();
}
