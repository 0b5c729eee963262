#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/progress/Lock.h"

namespace test_main {

/// The folder of this test process's instance lock file, made in $TMPDIR
/// (or /tmp), and the descriptor of the folder it was made in.
std::string lockFolder;
int tmpFolder = -1;
pid_t owner = 0;

/// Names the process's lock folder to the test binary run again as a death
/// test's child, which ends without running exit handlers.
const char kParentFolderVariable[] = "DECKWRIGHT_TEST_LOCK_FOLDER";

/// Removes the lock file, the folders of the death tests' children inside,
/// and the folder itself when the process that made them ends: not in a
/// forked child that exits, and by the descriptor of the folder they were
/// made in, so also when a test has mounted a tmpfs over /tmp since.
void removeLockFolder() {
    if (::getpid() != owner || tmpFolder < 0) return;
    const std::string name = lockFolder.substr(lockFolder.rfind('/') + 1);
    const int folder = ::openat(tmpFolder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        if (DIR* entries = ::fdopendir(::dup(folder))) {
            while (const dirent* entry = ::readdir(entries)) {
                const std::string child = entry->d_name;
                if (child.rfind("child-", 0) != 0) continue;
                const int inner = ::openat(folder, child.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (inner >= 0) {
                    ::unlinkat(inner, "installer.lock", 0);
                    ::close(inner);
                }
                ::unlinkat(folder, child.c_str(), AT_REMOVEDIR);
            }
            ::closedir(entries);
        }
        ::unlinkat(folder, "installer.lock", 0);
        ::close(folder);
    }
    ::unlinkat(tmpFolder, name.c_str(), AT_REMOVEDIR);
}

bool isDeathTestChild(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).find("gtest_internal_run_death_test") != std::string::npos)
            return true;
    return false;
}

/// The program's instance lock is /tmp/zdm-installer.lock, the machine's:
/// a test that reaches it (every progress update does) would share it with
/// a real installer and with every other test process, and leave it
/// behind. Each test process takes a lock file of its own instead.
/// A death test's child (this binary run again) takes its folder inside
/// its parent's, which removes it: the child ends without exit handlers.
void usePrivateLockFile(bool death_test_child) {
    const char* parent = std::getenv(kParentFolderVariable);
    if (death_test_child && parent && *parent) {
        std::string pattern = std::string(parent) + "/child-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data())) {
            lockFolder = buffer.data();
            Lock::setPathForTests(lockFolder + "/installer.lock");
            return;
        }
    }
    const char* base = std::getenv("TMPDIR");
    const std::string tmp = base && *base ? base : "/tmp";
    std::string pattern = tmp + "/deckwright-test-lock-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    tmpFolder = ::open(tmp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (tmpFolder < 0 || !::mkdtemp(buffer.data())) {
        std::fprintf(stderr, "cannot make a folder for the test's lock file in %s\n", tmp.c_str());
        std::exit(2);
    }
    lockFolder = buffer.data();
    owner = ::getpid();
    ::setenv(kParentFolderVariable, lockFolder.c_str(), 1);
    std::atexit(removeLockFolder);
    std::at_quick_exit(removeLockFolder);  // a test's deadline (Deadline.h)
    Lock::setPathForTests(lockFolder + "/installer.lock");
}

}  // namespace test_main

// Like the program, the tests treat a write to a closed pipe as a failed write.
// Its output goes out line by line, also into a pipe (a test run again in a
// fresh process), so that a test ended at its time-out shows how far it got.
int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    test_main::usePrivateLockFile(test_main::isDeathTestChild(argc, argv));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
