#include "common/progress/Lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <boost/filesystem.hpp>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <thread>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThrownError.h"

namespace {

/// Lock::test of one byte, asked by another process.
int testFromChild(unsigned long number) {
    return intFromChild([number] { return Lock::test(number); });
}

/// A child process that takes the given bytes (without waiting) and holds
/// them until release() or the end of the object.
class Holder {
  public:
    explicit Holder(std::initializer_list<unsigned long> bytes) {
        int ready[2], go[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(go, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            char answer = 'y';
            try {
                for (unsigned long number : bytes) new Lock(number, false);  // held until _exit
            } catch (...) {
                answer = 'n';
            }
            ssize_t written = ::write(ready[1], &answer, 1);
            char ignored;
            while (written == 1 && ::read(go[0], &ignored, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(go[0]);
        go_ = go[1];
        char answer = 'n';
        taken_ = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~Holder() { release(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    pid_t pid() const { return pid_; }
    bool taken() const { return taken_; }

    /// Ends the child, which drops its locks.
    void release() {
        if (go_ >= 0) ::close(go_);
        go_ = -1;
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    int go_ = -1;
    bool taken_ = false;
};

/// Whether this process has a descriptor open on `path`.
bool haveOpen(const std::string& path) {
    for (const auto& entry : boost::filesystem::directory_iterator("/proc/self/fd")) {
        boost::system::error_code ec;
        if (boost::filesystem::read_symlink(entry.path(), ec).string() == path) return true;
    }
    return false;
}

class LockTest : public ::testing::Test {
  protected:
    LockTest() : path_(dir_ / "zdm-installer.lock") { Lock::setPathForTests(path_); }

    TempDir dir_{"deckwright-lock"};
    std::string path_;
};

TEST_F(LockTest, AnotherProcessHoldingTheInstanceByteIsNamedAndKeepsUsOut) {
    Holder holder{0};
    ASSERT_TRUE(holder.taken());

    EXPECT_EQ(holder.pid(), Lock::test(0));
    EXPECT_EQ(0, Lock::test(2));
    try {
        Lock second(0, false);
        ADD_FAILURE() << "a second instance took byte 0";
    } catch (const error& e) {
        EXPECT_EQ(format_message("err_lock_locked") + "\n", e.message());
        expectCodes(e, 4, 2, 1, 1);
    }

    holder.release();
    EXPECT_EQ(0, Lock::test(0));
    Lock now(0, false);
    EXPECT_EQ(::getpid(), testFromChild(0));
}

TEST_F(LockTest, TheHolderSeesItsOwnByteFree) {
    Lock instance(0, false);
    EXPECT_EQ(0, Lock::test(0));
    EXPECT_EQ(::getpid(), testFromChild(0));
}

TEST_F(LockTest, BytesZeroAndTwoAreHeldTogetherAndTheFileClosesAfterTheLast) {
    {
        Lock instance(0, false);
        {
            Lock progress(2, true);
            EXPECT_EQ(::getpid(), testFromChild(0));
            EXPECT_EQ(::getpid(), testFromChild(2));
            EXPECT_EQ(0, testFromChild(1));
        }
        EXPECT_EQ(::getpid(), testFromChild(0));
        EXPECT_EQ(0, testFromChild(2));
        EXPECT_TRUE(haveOpen(path_));
    }
    EXPECT_EQ(0, testFromChild(0));
    EXPECT_FALSE(haveOpen(path_));
}

TEST_F(LockTest, AByteStaysLockedUntilItsLastLockInTheProcessGoes) {
    Lock outer(2, true);
    { Lock inner(2, false); }
    EXPECT_EQ(::getpid(), testFromChild(2));
}

TEST_F(LockTest, AForkedChildHoldsNoneOfItsParentsLocks) {
    Lock instance(0, false);
    // The child is refused byte 0 although its copy of the parent's table
    // counted it as held.
    EXPECT_EQ(1, intFromChild([] {
                  try {
                      Lock taken(0, false);
                      return 0;
                  } catch (const error&) {
                      return 1;
                  }
              }));
}

TEST_F(LockTest, AWaitingTakeBlocksUntilTheOtherProcessLetsGo) {
    Holder holder{2};
    ASSERT_TRUE(holder.taken());
    std::atomic<bool> taken{false};
    std::thread waiter([&taken] {
        Lock progress(2, true);
        taken = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(taken);
    holder.release();
    waiter.join();
    EXPECT_TRUE(taken);
}

TEST_F(LockTest, NumbersOfThreeOrMoreAreInternalErrorsAndOpenNothing) {
    const std::function<void()> calls[] = {
        [] { Lock::test(3); },
        [] { Lock taken(3, false); },
        [] { Lock taken(100, true); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "a lock number of 3 or more was accepted";
        } catch (const error& e) {
            EXPECT_EQ(format_message("err_bad_semnum") + "\n", e.message());
            expectCodes(e, 3, 1, 1, 3);
        }
    }
    EXPECT_FALSE(boost::filesystem::exists(boost::filesystem::symlink_status(path_)));
}

TEST_F(LockTest, ANewLockFileIsARootOwnedPrivateRegularFile) {
    ::umask(022);
    EXPECT_EQ(0, Lock::test(0));
    struct stat st;
    ASSERT_EQ(0, ::lstat(path_.c_str(), &st));
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(0600u, st.st_mode & 07777);
    EXPECT_EQ(0u, st.st_uid);
}

struct UntrustedCase {
    const char* what;
    std::function<void(const std::string& path, const std::string& dir)> plant;
    std::string reason;
};

TEST_F(LockTest, SomethingElseAtTheLockPathIsRefused) {
    const UntrustedCase cases[] = {
        {"a directory", [](const std::string& p, const std::string&) { ::mkdir(p.c_str(), 0700); },
         std::strerror(EISDIR)},
        {"a symbolic link to a root file",
         [](const std::string& p, const std::string& d) {
             const std::string target = d + "/target";
             ::close(::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
             ::symlink(target.c_str(), p.c_str());
         },
         std::strerror(ELOOP)},
        {"a dangling symbolic link",
         [](const std::string& p, const std::string& d) {
             ::symlink((d + "/nowhere").c_str(), p.c_str());
         },
         std::strerror(ELOOP)},
        {"a file of another user",
         [](const std::string& p, const std::string&) {
             ::close(::open(p.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
             if (::chown(p.c_str(), 65534, 65534) != 0) ADD_FAILURE() << "chown " << p;
         },
         "owned by user 65534, not by root"},
        {"a FIFO", [](const std::string& p, const std::string&) { ::mkfifo(p.c_str(), 0600); },
         std::strerror(ENXIO)},
    };
    for (const UntrustedCase& c : cases) {
        TempDir dir("deckwright-lock");
        const std::string path = dir / "zdm-installer.lock";
        c.plant(path, dir.path());
        Lock::setPathForTests(path);
        for (bool take : {false, true}) {
            try {
                if (take)
                    Lock taken(0, false);
                else
                    Lock::test(0);
                ADD_FAILURE() << c.what << " was taken as the lock file";
            } catch (const error& e) {
                EXPECT_EQ(format_message("err_lock_file", path, c.reason) + "\n", e.message())
                    << c.what;
                expectCodes(e, 4, 1, 1, 2);
            }
        }
        EXPECT_FALSE(boost::filesystem::exists(dir / "nowhere")) << c.what;
    }
}

}  // namespace
