#include "common/system/RunningCommand.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/SystemCmd.h"

namespace {

/// The size of one read. A line longer than that grows the buffer.
constexpr std::size_t kBlock = 64 * 1024;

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

/// Reads the stream in blocks and splits the lines in the buffer: the open
/// line at the end of a block moves to the front and the next block goes
/// after it. A last line without a line end is a line too.
void readStreamLines(std::FILE* stream, const std::function<void(std::string_view)>& visit) {
    std::vector<char> buffer(kBlock);
    std::size_t open = 0;  // the bytes of the open line, at the front
    for (;;) {
        if (buffer.size() - open < kBlock) buffer.resize(open + kBlock);
        const std::size_t got = std::fread(buffer.data() + open, 1, kBlock, stream);
        const bool failed = std::ferror(stream) != 0;
        const int failure = errno;
        const std::size_t size = open + got;
        const std::size_t rest = visitWholeLines(buffer.data(), open, size, visit);
        if (rest > 0 && rest < size) std::memmove(buffer.data(), buffer.data() + size - rest, rest);
        open = rest;
        if (got == kBlock) continue;
        if (failed) {
            if (failure != EINTR) throwReadFailure();
            // A signal (the operator's stop) cut the read: a stop is an
            // interruption, never a failure of the command; anything else
            // reads on.
            std::clearerr(stream);
            Progress::interruption_point();
            continue;
        }
        if (std::feof(stream)) break;
    }
    if (open > 0) {
        Progress::interruption_point();
        visit(std::string_view(buffer.data(), open));
    }
}

}  // namespace

RunningCommand::~RunningCommand() = default;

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
        close();
        throw;
    }
}
