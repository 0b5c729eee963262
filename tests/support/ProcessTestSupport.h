#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "common/base/Log.h"
#include "common/progress/Lock.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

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

/// Waits up to `limit` for a file to hold exactly `text`; true when it did.
inline bool wait_for_text(const std::string& path, const std::string& text,
                          std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (::access(path.c_str(), F_OK) == 0 && readFile(path) == text) return true;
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
    std::string logText() const { return readFile(dir_.file("test.log")); }

    TempDir dir_;

  private:
    bool in_private_namespace_;
};

#define REQUIRE_PRIVATE_IPC() \
    ASSERT_TRUE(inPrivateNamespace()) << "unshare(CLONE_NEWIPC) failed; the tests run as root"

/// Call in a child made by run_in_child: moves the child into a private
/// mount namespace and mounts a file without execute permission (made in
/// `dir`) over /bin/sh, so that starting a shell fails there. False, with the
/// reason on standard error, when that cannot be set up.
inline bool hide_shell_in_private_namespace(const std::string& dir) {
    const std::string fake = dir + "/not-executable";
    { std::ofstream(fake) << "#!/nothing\n"; }
    ::chmod(fake.c_str(), 0644);
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(fake.c_str(), "/bin/sh", nullptr, MS_BIND, nullptr) != 0) {
        std::perror("mount namespace");
        return false;
    }
    return true;
}
