// A command that a runner started: its output to read and, once it has ended, its exit code.
#include "common/system/RunningCommand.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/SystemCmd.h"

namespace {

/// The size of one read. A line longer than that grows the buffer.
constexpr std::size_t kBlock = 64 * 1024;
/// How often a reader that waits for output looks at the stop request: a
/// stop recorded by another thread (the web backend's, or a signal that
/// another thread received) interrupts no read of this one.
constexpr int kStopCheckMs = 100;

[[noreturn]] void throwReadFailure() {
    error e = error::system(error::REPEAT_MAY_HELP);
    e << "Failed to read the output of a command";
    throw e;
}

/// Hands visit each whole line of data[0, size), without its line end, and
/// returns the length of the line begun at the end that is still open. The
/// first `known` bytes hold no line end (the open line of the last read), so
/// a long line is searched once, not again with every read that adds to it.
std::size_t visitWholeLines(const char* data, std::size_t known, std::size_t size,
                            const std::function<void(std::string_view)>& visit) {
    const char* line = data;
    const char* search = data + known;
    const char* const end = data + size;
    while (const void* found = std::memchr(search, '\n', std::size_t(end - search))) {
        const char* const lineEnd = static_cast<const char*>(found);
        Progress::interruption_point();
        visit(std::string_view(line, std::size_t(lineEnd - line)));
        line = search = lineEnd + 1;
    }
    return std::size_t(end - line);
}

/// Waits until the descriptor has output (or its end) to read; a stop that
/// may be honoured now throws on the way.
void awaitOutput(int fd) {
    for (;;) {
        Progress::interruption_point();
        struct pollfd wanted = {fd, POLLIN, 0};
        const int ready = ::poll(&wanted, 1, kStopCheckMs);
        if (ready > 0) return;
        // A failed poll is left to the read, which reports it.
        if (ready < 0 && errno != EINTR) return;
    }
}

/// Reads the next block after the open line of buf; 0 at the end. A stream
/// over a descriptor is read from the descriptor itself (its stdio buffer is
/// never filled), so that the wait for output can be cut by a stop; a stream
/// without one (in memory) through stdio.
std::size_t readBlock(std::FILE* stream, char* into) {
    const int fd = ::fileno(stream);
    if (fd < 0) {
        const std::size_t got = std::fread(into, 1, kBlock, stream);
        if (got == 0 && std::ferror(stream)) throwReadFailure();
        return got;
    }
    for (;;) {
        awaitOutput(fd);
        const ssize_t got = ::read(fd, into, kBlock);
        if (got >= 0) return static_cast<std::size_t>(got);
        // A signal (the operator's stop) cut the read: a stop is an
        // interruption, never a failure of the command; anything else reads
        // on.
        if (errno != EINTR && errno != EAGAIN) throwReadFailure();
    }
}

/// Reads the stream in blocks and splits the lines in the buffer: the open
/// line at the end of a block moves to the front and the next block goes
/// after it. A last line without a line end is a line too.
void readStreamLines(std::FILE* stream, const std::function<void(std::string_view)>& visit) {
    std::vector<char> buffer(kBlock);
    std::size_t open = 0;  // the bytes of the open line, at the front
    for (;;) {
        if (buffer.size() - open < kBlock) buffer.resize(open + kBlock);
        const std::size_t got = readBlock(stream, buffer.data() + open);
        if (got == 0) break;
        const std::size_t size = open + got;
        const std::size_t rest = visitWholeLines(buffer.data(), open, size, visit);
        if (rest > 0 && rest < size) std::memmove(buffer.data(), buffer.data() + size - rest, rest);
        open = rest;
    }
    if (open > 0) {
        Progress::interruption_point();
        visit(std::string_view(buffer.data(), open));
    }
}

}  // namespace

RunningCommand::~RunningCommand() = default;

void RunningCommand::stop() {}

void RunningCommand::closeChecked() {
    const int code = close();
    if (code != 0) throw command_exit_error(command_, code);
}

std::vector<std::string> RunningCommand::readLines() {
    std::vector<std::string> lines;
    eachLine([&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

void RunningCommand::eachLine(const std::function<void(std::string_view line)>& visit) {
    try {
        readStreamLines(output(), visit);
    } catch (...) {
        // Nobody reads the rest: the command ends now instead of running on
        // (or waiting for output that nobody takes) while close() waits.
        stop();
        close();
        throw;
    }
}
