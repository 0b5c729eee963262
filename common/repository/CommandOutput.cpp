/*
 * Drains a command's output stream through one growing line buffer, and closes the command only
 * when the reading throws.
 */
#include "common/repository/CommandOutput.h"

#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/SystemCmd.h"

namespace {

struct FreeDeleter {
    void operator()(char* buffer) const { std::free(buffer); }
};

std::vector<std::string> readLines(std::FILE* stream) {
    std::vector<std::string> lines;
    std::unique_ptr<char, FreeDeleter> buffer;
    std::size_t capacity = 0;
    for (;;) {
        // getline may move or grow the buffer, so it is released first and owned again before the
        // interruption point can throw.
        char* data = buffer.release();
        const ssize_t length = ::getline(&data, &capacity, stream);
        buffer.reset(data);
        if (length < 0) break;
        Progress::interruption_point();
        std::size_t size = std::size_t(length);
        // Only one newline goes: "a\n" gives "a", "\n" an empty line, and an unterminated last
        // line stays whole.
        if (size > 0 && data[size - 1] == '\n') --size;
        lines.emplace_back(data, size);
    }
    // getline returns -1 at the end and on failure alike; ferror tells them apart.
    if (std::ferror(stream)) {
        error e(4, 2, 1, 2);
        e << "Failed to read the output of a command";
        throw e;
    }
    return lines;
}

}  // namespace

std::vector<std::string> readOutputLines(SystemCmd& command) {
    try {
        return readLines(command.stream);
    } catch (...) {
        command.close();
        throw;
    }
}
