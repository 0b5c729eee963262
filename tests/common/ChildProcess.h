#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>

/// Runs body in a forked child and returns its exit status, or -1 when the
/// child did not exit normally. For tests that change process-wide state
/// (user ids, resource limits) without touching the test process. The child
/// leaves with _exit, so no test framework code runs twice.
inline int runInChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        int code = 100;
        try {
            code = body();
        } catch (...) {
            code = 101;
        }
        ::_exit(code);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
