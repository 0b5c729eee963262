#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

/// Runs `body` in a forked child process and returns the text it gave back
/// ("child failed" when it threw or died). Process-wide state the body
/// changes, and locks it takes, stay in the child.
inline std::string runInChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return "pipe failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::string result;
        try {
            result = body();
        } catch (...) {
            ::_exit(2);
        }
        const char* data = result.data();
        std::size_t left = result.size();
        while (left > 0) {
            const ssize_t written = ::write(fds[1], data, left);
            if (written <= 0) ::_exit(1);
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0) result.append(buffer, got);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "child failed";
}

/// The int that `body` gives back in a forked child; -1 when it threw or died.
inline int intFromChild(const std::function<int()>& body) {
    const std::string result = runInChild([&body] { return std::to_string(body()); });
    return result == "child failed" ? -1 : std::stoi(result);
}

/// Runs body in a forked child process and returns its exit code (or 128 +
/// the signal that ended it). For tests that send signals to the process or
/// change its namespaces: the test runner itself stays untouched. The body
/// says what went wrong on standard error and returns non-zero.
inline int run_in_child(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
            std::fprintf(stderr, "unexpected exception in the child\n");
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
