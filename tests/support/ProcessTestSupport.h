#pragma once

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "Lock.h"
#include "Log.h"
#include "TempDir.h"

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

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

/// Waits up to `limit` for a file to appear; true when it did.
inline bool wait_for_file(const std::string& path,
                          std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (::access(path.c_str(), F_OK) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

/// A test that may reach the shared progress block: its System V objects
/// live in a private IPC namespace and its lock file in a temporary
/// directory, so a real installer on the machine is never touched. The log
/// goes to a file of the test (read back with logText()), not the console.
class PrivateRunTest {
  protected:
    PrivateRunTest() {
        in_private_namespace_ = ::unshare(CLONE_NEWIPC) == 0;
        Lock::setPathForTests(dir_.file("installer.lock"));
        Log::console_level = -1;
        Log::open(dir_.file("test.log"), true);
    }
    bool inPrivateNamespace() const { return in_private_namespace_; }
    std::string logText() const { return read_file(dir_.file("test.log")); }

    TempDir dir_;

  private:
    bool in_private_namespace_;
};

#define REQUIRE_PRIVATE_IPC() \
    ASSERT_TRUE(inPrivateNamespace()) << "unshare(CLONE_NEWIPC) failed; the tests run as root"
