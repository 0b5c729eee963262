#include "common/system/PopenRead.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/system/Pipe.h"
#include "common/system/ShellExec.h"
#include "common/system/SystemCmd.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string trimmed(const char* text) {
    const char* begin = text;
    const char* end = text + std::strlen(text);
    while (begin < end && isBlank(*begin)) ++begin;
    while (end > begin && isBlank(end[-1])) --end;
    return std::string(begin, end);
}

error executionError(const char* what, const std::string& program) {
    error e(4, 2, 2, 2);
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
    if (pid < 0 || exec_errno != 0) {
        Log(Log::INFO) << "popen() error: " << std::strerror(pid < 0 ? errno : exec_errno);
        if (pid > 0) ::waitpid(pid, nullptr, 0);
        throw executionError("Can't execute '", program);
    }
    output.closeIn();

    std::vector<std::string> lines;
    FILE* stream = ::fdopen(output.out(), "r");
    if (stream) {
        output.releaseOut();
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, stream)) lines.push_back(trimmed(buffer));
        std::fclose(stream);
    } else {
        output.closeOut();
    }

    int status = 0;
    pid_t r;
    do r = ::waitpid(pid, &status, 0);
    while (r < 0 && errno == EINTR);
    if (r < 0 || status != 0) {
        if (r < 0) Log(Log::INFO) << "pclose() error: " << std::strerror(errno);
        Log(Log::DEBUG) << "Execution of '" << program
                        << "' via popen() failed - pclose() returned " << (r < 0 ? -1 : status);
        throw executionError("Error in execution of '", program);
    }
    return lines;
}

std::string popen_read_line(const std::string& command, const std::string& arguments) {
    const std::vector<std::string> lines = popen_read_lines(command, arguments);
    if (lines.empty()) {
        error e(0, 0, 0, 0);
        e << format_message("err_empty_output", command_program_name(command))
          << format_message("err_exec_cmd", redact_secrets(command));
        throw e;
    }
    return lines.front();
}
