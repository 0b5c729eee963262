#include "common/system/RunningCommand.h"

#include <sys/types.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/SystemCmd.h"

namespace {

struct FreeLineBuffer {
    void operator()(char* buffer) const { std::free(buffer); }
};

void readStreamLines(std::FILE* stream, const std::function<void(std::string_view)>& visit) {
    std::unique_ptr<char, FreeLineBuffer> buffer;
    std::size_t capacity = 0;
    for (;;) {
        char* data = buffer.release();
        const ssize_t length = ::getline(&data, &capacity, stream);
        buffer.reset(data);
        if (length < 0 && std::ferror(stream) && errno == EINTR) {
            // A signal (the operator's stop) cut the read: a stop is an
            // interruption, never a failure of the command; anything else
            // reads on.
            std::clearerr(stream);
            Progress::interruption_point();
            continue;
        }
        if (length < 0) break;
        Progress::interruption_point();
        std::size_t size = std::size_t(length);
        if (size > 0 && data[size - 1] == '\n') --size;
        visit(std::string_view(data, size));
    }
    if (std::ferror(stream)) {
        error e = error::system(error::REPEAT_MAY_HELP);
        e << "Failed to read the output of a command";
        throw e;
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
