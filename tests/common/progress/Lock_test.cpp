#include "common/progress/Lock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/filesystem.hpp>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "common/base/FileDescriptor.h"
#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/InstanceGuard.h"
#include "tests/support/Deadline.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/Rerun.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

namespace {

/// Lock::test of one byte, asked by another process.
int testFromChild(unsigned long number) {
    return intFromChild([number] { return Lock::test(number); });
}

/// A child process that takes bytes (without waiting) when told to and holds
/// them until release() or the end of the object. Made by fork, so it starts
/// with whatever lock file this process has open.
class Holder {
  public:
    explicit Holder(std::initializer_list<unsigned long> bytes = {}) {
        int answers[2], commands[2];
        if (::pipe2(answers, O_CLOEXEC) != 0 || ::pipe2(commands, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(answers[0]);
            ::close(commands[1]);
            std::vector<std::unique_ptr<Lock>> held;  // until let go or _exit
            char number;
            while (::read(commands[0], &number, 1) == 1) {
                char answer = 'y';
                try {
                    if (number == kLetGo)
                        held.clear();
                    else
                        held.push_back(std::make_unique<Lock>(
                            static_cast<unsigned long>(number - '0'), false));
                } catch (...) {
                    answer = 'n';
                }
                if (::write(answers[1], &answer, 1) != 1) break;
            }
            ::_exit(0);
        }
        ::close(answers[1]);
        ::close(commands[0]);
        answers_ = answers[0];
        commands_ = commands[1];
        taken_ = true;
        for (unsigned long number : bytes) taken_ = take(number) && taken_;
    }
    ~Holder() { release(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    pid_t pid() const { return pid_; }
    /// Whether the child took every byte given to the constructor.
    bool taken() const { return taken_; }

    /// Whether the child took byte number now.
    bool take(unsigned long number) { return ask(number) && answer(); }
    /// Tells the child to take byte number; answer() says whether it did.
    bool ask(unsigned long number) {
        const char command = static_cast<char>('0' + number);
        return ::write(commands_, &command, 1) == 1;
    }
    bool answer() {
        char answer = 'n';
        return ::read(answers_, &answer, 1) == 1 && answer == 'y';
    }
    /// Lets every byte go that the child holds; it lives on.
    bool letGo() { return ::write(commands_, &kLetGo, 1) == 1 && answer(); }

    /// Ends the child, which drops its locks.
    void release() {
        if (commands_ >= 0) ::close(commands_);
        if (answers_ >= 0) ::close(answers_);
        commands_ = answers_ = -1;
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    static constexpr char kLetGo = 'x';

    pid_t pid_ = -1;
    int commands_ = -1;
    int answers_ = -1;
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

// The tests wait for other processes and threads to take or queue on a
// byte: one that never does fails, named, instead of hanging. They fork, so
// the limit is an alarm rather than a watchdog thread.
const bool kLockTestDeadlines = TestAlarmDeadlines::registerAll(300);

class LockTest : public ::testing::Test {
  protected:
    LockTest() : path_(dir_ / "zdm-installer.lock") { Lock::setPathForTests(path_); }

    TempDir dir_{"deckwright-lock"};
    std::string path_;
};

// Every progress update takes the lock file: a test process that used the
// machine's would share it with a real installer and leave it in /tmp.
TEST(TestProcessLockFile, IsNotTheMachines) {
    Lock::test(0);  // opens the lock file and keeps it open
    EXPECT_FALSE(haveOpen(Lock::kDefaultPath)) << "the test process opened " << Lock::kDefaultPath;
}

/// The lock file this process has open ("" when none).
std::string openLockFile() {
    for (const auto& entry : boost::filesystem::directory_iterator("/proc/self/fd")) {
        boost::system::error_code ec;
        const std::string target = boost::filesystem::read_symlink(entry.path(), ec).string();
        if (boost::algorithm::ends_with(target, "/installer.lock")) return target;
    }
    return std::string();
}

// A death test's child is this binary run again, and it ends without exit
// handlers: its lock folder lies inside this process's, which removes it,
// instead of staying behind in /tmp.
TEST(TestProcessLockFile, ADeathTestsChildTakesItsFolderInsideThisProcesss) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* parent = std::getenv("DECKWRIGHT_TEST_LOCK_FOLDER");
    ASSERT_TRUE(parent && *parent);
    EXPECT_EXIT(
        {
            Lock::test(0);
            std::fprintf(stderr, "lock file: %s\n", openLockFile().c_str());
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0),
        ::testing::HasSubstr("lock file: " + std::string(parent) + "/child-"));
}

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
    for (unsigned long number : {0ul, 2ul}) {
        auto held = std::make_unique<Lock>(number, true);
        // The child is refused the byte although its copy of the parent's
        // table counted it as held, and it shares the parent's open lock file.
        Holder child;
        EXPECT_FALSE(child.take(number)) << "byte " << number;
        // Once the parent lets go, the child that still has the inherited
        // descriptor keeps nobody out.
        held.reset();
        EXPECT_EQ(0, testFromChild(number)) << "byte " << number;
        EXPECT_TRUE(child.take(number)) << "byte " << number;
        EXPECT_EQ(child.pid(), Lock::test(number)) << "byte " << number;
    }
}

/// Whether /proc/locks shows process pid waiting for a lock on the file inode.
bool waitingOn(pid_t pid, ino_t inode) {
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream words(line);
        std::string number, arrow, kind, advisory, type, owner, file;
        words >> number >> arrow >> kind >> advisory >> type >> owner >> file;
        if (arrow == "->" && owner == std::to_string(pid) &&
            file.size() > std::to_string(inode).size() &&
            file.compare(file.rfind(':') + 1, std::string::npos, std::to_string(inode)) == 0)
            return true;
    }
    return false;
}

ino_t inodeOf(const std::string& path) {
    struct stat st = {};
    ::lstat(path.c_str(), &st);
    return st.st_ino;
}

TEST_F(LockTest, AWaitingTakeBlocksUntilTheOtherProcessLetsGo) {
    Holder holder{2};
    ASSERT_TRUE(holder.taken());
    std::atomic<bool> taken{false};
    std::thread waiter([&taken] {
        Lock progress(2, true);
        taken = true;
    });
    // The waiter is queued on the byte: until the holder lets go it stays so.
    const ino_t file = inodeOf(path_);
    while (!taken && !waitingOn(::getpid(), file))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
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

// Whatever the umask: a file of another mode would be no lock file to the
// next installer, which would replace it under its holder.
TEST_F(LockTest, ANewLockFileIsARootOwnedPrivateRegularFile) {
    const mode_t saved = ::umask(0);
    for (mode_t mask : {022, 0277, 0}) {
        TempDir dir("deckwright-lock");
        const std::string path = dir / "zdm-installer.lock";
        Lock::setPathForTests(path);
        ::umask(mask);
        EXPECT_EQ(0, Lock::test(0));
        struct stat st;
        ASSERT_EQ(0, ::lstat(path.c_str(), &st));
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(0600u, st.st_mode & 07777) << "umask " << std::oct << mask;
        EXPECT_EQ(0u, st.st_uid);
        EXPECT_EQ(1u, st.st_nlink);
    }
    ::umask(saved);
}

// A run started with standard input closed (from a service manager, say)
// gets descriptor 0 for what it opens first: the lock file is taken on it
// like on any other.
TEST_F(LockTest, TheLockFileIsTakenOnDescriptorZero) {
    const std::string result = runInChild([] {
        ::close(0);
        try {
            return std::to_string(Lock::test(0));
        } catch (...) {
            return std::string("refused");
        }
    });
    EXPECT_EQ("0", result);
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
                EXPECT_TRUE(Lock::refusedFile(e)) << c.what;
            }
        }
        EXPECT_FALSE(boost::filesystem::exists(dir / "nowhere")) << c.what;
    }
}

// A file of root's at the path that no installer made (one that others may
// open, and so read-lock, or one with another name too) is neither changed
// nor used: the entry is replaced by a new private file, and the file keeps
// its content, its mode and its other names.
TEST_F(LockTest, ARootFileThatNoInstallerMadeIsReplacedAndLeftAsItWas) {
    TestLog log(dir_ / "test.log");
    const struct {
        mode_t mode;
        bool linked;  ///< also linked under another name
    } rows[] = {{0644, false}, {0666, false},  {0604, false}, {0640, false}, {0400, false},
                {0700, false}, {04600, false}, {0644, true},  {0600, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << std::oct << row.mode << (row.linked ? " linked" : ""));
        TempDir dir("deckwright-lock");
        const std::string path = dir / "zdm-installer.lock";
        const std::string own = row.linked ? dir.write("root-file", "root's own") : path;
        if (!row.linked) dir.write("zdm-installer.lock", "root's own");
        ASSERT_EQ(0, ::chmod(own.c_str(), row.mode));
        if (row.linked) {
            ASSERT_EQ(0, ::link(own.c_str(), path.c_str()));
        }
        const FileDescriptor file(::open(own.c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_GE(file.get(), 0);
        Lock::setPathForTests(path);
        log.restart();

        EXPECT_EQ(0, Lock::test(0));
        try {
            Lock instance(0, false);
        } catch (const error& e) {
            ADD_FAILURE() << e.message();
        }
        struct stat was, now;
        ASSERT_EQ(0, ::fstat(file.get(), &was));
        EXPECT_EQ(row.mode, was.st_mode & 07777);
        EXPECT_EQ(row.linked ? 1u : 0u, was.st_nlink) << "only the name at the lock path goes";
        char content[32] = {};
        EXPECT_EQ("root's own",
                  std::string(content, ::pread(file.get(), content, sizeof content, 0)));
        ASSERT_EQ(0, ::lstat(path.c_str(), &now));
        EXPECT_NE(was.st_ino, now.st_ino);
        EXPECT_TRUE(S_ISREG(now.st_mode));
        EXPECT_EQ(0600u, now.st_mode & 07777);
        EXPECT_EQ(1u, now.st_nlink);
        EXPECT_NE(log.text().find("The lock file " + path + " was a file of user root (uid 0)"),
                  std::string::npos)
            << log.text();
    }
}

/// For a rerun under `unshare --mount`: a tmpfs of its own on /tmp, so that
/// the installer's own lock path can be used (instead of the test process's
/// lock file), opened by others and removed without touching the machine's.
::testing::AssertionResult privateTmp() {
    if (::mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0)
        return ::testing::AssertionFailure() << "mount tmpfs on /tmp: " << std::strerror(errno);
    // The lock that keeps replacements of the lock file apart is in /run.
    if (::mount("tmpfs", "/run", "tmpfs", 0, "mode=0755") != 0)
        return ::testing::AssertionFailure() << "mount tmpfs on /run: " << std::strerror(errno);
    Lock::setPathForTests(Lock::kDefaultPath);
    // A TMPDIR below the machine's /tmp is hidden by the new one.
    ::setenv("TMPDIR", "/tmp", 1);
    return ::testing::AssertionSuccess();
}

/// A child process that becomes the unprivileged user nobody, runs an action
/// as any local user could, reports its one-letter result ('u' when it could
/// not become nobody) and keeps what the action holds until the object ends.
class NobodyChild {
  public:
    /// action runs in the forked child; everything it needs is made before.
    explicit NobodyChild(const std::function<char()>& action) {
        int answer[2], go[2];
        if (::pipe2(answer, O_CLOEXEC) != 0 || ::pipe2(go, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(answer[0]);
            ::close(go[1]);
            const bool nobody =
                ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
            const char result = nobody ? action() : 'u';
            char ignored;
            if (::write(answer[1], &result, 1) == 1)
                while (::read(go[0], &ignored, 1) > 0) {
                }
            ::_exit(0);
        }
        ::close(answer[1]);
        ::close(go[0]);
        go_ = go[1];
        if (::read(answer[0], &result_, 1) != 1) result_ = '?';
        ::close(answer[0]);
    }
    ~NobodyChild() {
        ::close(go_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    NobodyChild(const NobodyChild&) = delete;
    NobodyChild& operator=(const NobodyChild&) = delete;

    char result() const { return result_; }

  private:
    pid_t pid_ = -1;
    int go_ = -1;
    char result_ = '?';
};

/// As nobody, opens the lock file for reading and read-locks bytes 0 to 2,
/// as any user could with a readable lock file; it keeps them until the
/// object ends. result(): 'y' locked, 'o' opened but not locked, 'n' not
/// opened, 'u' not nobody.
class Jammer : public NobodyChild {
  public:
    explicit Jammer(const std::string& path)
        : NobodyChild([&path] {
              const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
              if (fd < 0) return 'n';
              struct flock lock = {};
              lock.l_type = F_RDLCK;
              lock.l_whence = SEEK_SET;
              lock.l_len = 3;
              return ::fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'o';
          }) {}
};

// Any local user may put something at the lock path in /tmp before the
// installer looks: a file, a link to a file of root's, a FIFO, a folder
// (kept filled, too). None of them is a lock: each is taken away without
// following it, the lock file is made afresh, the installer starts, and a
// warning names the entry's owner.
TEST(LockFileTest, AnEntryOfAnotherUserAtThePathIsReplacedWithAWarning) {
    if (!inRerun()) return expectRerunPasses({"--mount"});
    ASSERT_TRUE(privateTmp());
    TempDir dir("deckwright-lock");
    TestLog log(dir / "test.log");
    const std::string path = Lock::kDefaultPath;
    const std::string target = dir / "root-file";
    const struct {
        const char* what;
        std::function<void()> plant;
    } rows[] = {
        {"file", [&] { ::close(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644)); }},
        {"symbolic link", [&] { ::symlink(target.c_str(), path.c_str()); }},
        {"FIFO", [&] { ::mkfifo(path.c_str(), 0666); }},
        {"folder", [&] { ::mkdir(path.c_str(), 0777); }},
        {"folder",
         [&] {
             ::mkdir(path.c_str(), 0777);
             ::close(::open((path + "/keep").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
         }},
    };
    for (const auto& row : rows) {
        std::ofstream(target) << "root's own";
        row.plant();
        ASSERT_EQ(0, ::lchown(path.c_str(), 65534, 65534)) << row.what;
        log.restart();
        try {
            EXPECT_EQ(0, Lock::test(0)) << row.what;
            Lock instance(0, false);
            Lock progress(2, false);
        } catch (const error& e) {
            ADD_FAILURE() << "the " << row.what << " kept the installer out: " << e.message();
        }
        EXPECT_NE(log.text().find(std::string("The lock file ") + path + " was a " + row.what +
                                  " of user nobody (uid 65534)"),
                  std::string::npos)
            << row.what << "\n"
            << log.text();
        struct stat st;
        ASSERT_EQ(0, ::lstat(path.c_str(), &st)) << row.what;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << row.what;
        EXPECT_EQ(0u, st.st_uid) << row.what;
        EXPECT_EQ(0600u, st.st_mode & 07777) << row.what;
        std::ifstream kept(target);
        EXPECT_EQ("root's own", std::string(std::istreambuf_iterator<char>(kept), {})) << row.what;
        ASSERT_EQ(0, ::unlink(path.c_str()));
        // The entry is gone too, but for a folder kept filled, moved aside.
        int left = 0;
        for (const auto& entry : boost::filesystem::directory_iterator("/tmp"))
            if (boost::algorithm::starts_with(entry.path().filename().string(),
                                              "zdm-installer.lock.")) {
                left += boost::filesystem::exists(entry.path() / "keep") ? 10 : 1;
                boost::filesystem::remove_all(entry.path());
            }
        EXPECT_EQ(&row == std::end(rows) - 1 ? 10 : 0, left) << row.what;
    }
}

// The lock that keeps replacements apart is not in /tmp, where any user
// could take it first and hold it: an installer that must replace the
// entry at the lock path is not kept waiting by such a user.
TEST(LockFileTest, AUserHoldingALockBesideTheLockFileKeepsNoInstallerWaiting) {
    if (!inRerun()) return expectRerunPasses({"--mount"});
    ASSERT_TRUE(privateTmp());
    const std::string path = Lock::kDefaultPath;
    NobodyChild user([&path] {
        const int held = ::open((path + ".replacing").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        const int planted = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        return held >= 0 && planted >= 0 && ::flock(held, LOCK_EX) == 0 ? 'y' : 'n';
    });
    ASSERT_EQ('y', user.result());
    const int status = run_in_child([] {
        ::alarm(30);
        try {
            Lock instance(0, false);
            return 0;
        } catch (const error& e) {
            std::fprintf(stderr, "%s", e.message().c_str());
            return 1;
        }
    });
    EXPECT_EQ(0, status) << "1: kept out, " << 128 + SIGALRM << ": kept waiting";
}

TEST(LockFileTest, AnUnprivilegedUserCannotJamALockFileLeftReadable) {
    if (!inRerun()) return expectRerunPasses({"--mount"});
    ASSERT_TRUE(privateTmp());
    const std::string path = Lock::kDefaultPath;
    // Left behind readable for all, as by an older program.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(0, ::fchmod(fd, 0644));
    ::close(fd);

    EXPECT_EQ(0, Lock::test(0));  // this installer looks first
    Jammer jammer(path);
    EXPECT_EQ('n', jammer.result()) << "y: nobody read-locked the bytes of the lock file";
    try {
        Lock instance(0, false);
        Lock progress(2, false);
    } catch (const error& e) {
        ADD_FAILURE() << "the installer is kept out: " << e.message();
    }
}

TEST(LockFileTest, TheHolderOfARemovedLockFileTakesItsBytesAgainOnTheNewOne) {
    if (!inRerun()) return expectRerunPasses({"--mount"});
    ASSERT_TRUE(privateTmp());
    Holder holder{0};
    ASSERT_TRUE(holder.taken());
    ASSERT_EQ(0, ::unlink(Lock::kDefaultPath));  // a cleaner of /tmp
    ASSERT_TRUE(holder.take(2));                 // the next progress update

    EXPECT_EQ(holder.pid(), Lock::test(0));
    EXPECT_EQ(holder.pid(), Lock::test(2));
    try {
        Lock second(0, false);
        ADD_FAILURE() << "a second instance took byte 0 of the new lock file";
    } catch (const error& e) {
        EXPECT_EQ(format_message("err_lock_locked") + "\n", e.message());
    }
}

// Between the removal and the holder's next take, only the instance guard
// keeps a second installer out: its byte 0 of the new file is free.
TEST(LockFileTest, ASecondInstanceIsRefusedWhileTheFirstHoldsARemovedFile) {
    if (!inRerun()) return expectRerunPasses({"--mount"});
    ASSERT_TRUE(privateTmp());
    Holder other;  // made first: it shares no descriptor with this process
    Holder holder{0};
    ASSERT_TRUE(holder.taken());
    ASSERT_EQ(0, ::unlink(Lock::kDefaultPath));  // a cleaner of /tmp
    EXPECT_FALSE(other.take(0)) << "a second installer started while the first runs";
    try {
        Lock second(0, false);
        ADD_FAILURE() << "a second instance took byte 0 while the first holds a removed file";
    } catch (const error& e) {
        EXPECT_EQ(format_message("err_lock_locked") + "\n", e.message());
        expectCodes(e, 4, 2, 1, 1);
    }
    // The refused takes left nothing behind: the holder goes on, on the new
    // file, and is seen there.
    EXPECT_TRUE(holder.take(2));
    EXPECT_EQ(holder.pid(), Lock::test(0));
    EXPECT_EQ(holder.pid(), Lock::test(2));

    // Once the holder ends, the next instance starts.
    holder.release();
    EXPECT_TRUE(other.take(0));
}

/// Whether /proc/locks shows process pid holding (not waiting for) a lock
/// on the file inode.
bool holdsOn(pid_t pid, ino_t inode);
ino_t inodeOf(const std::string& path);

// A waiting take of byte 0 waits for the holder of the guard, not only for
// the byte of the file it found.
TEST(LockFileTest, AWaitingInstanceWaitsForTheHolderOfARemovedFile) {
    if (!inRerun()) return expectRerunPasses({"--mount"});
    ASSERT_TRUE(privateTmp());
    Holder holder{0};
    ASSERT_TRUE(holder.taken());
    ASSERT_EQ(0, ::unlink(Lock::kDefaultPath));
    std::atomic<bool> taken{false};
    std::thread waiter([&taken] {
        Lock instance(0, true);
        taken = true;
    });
    // Byte 0 of the new file is this process's at once; the guard is not.
    while (!taken && !holdsOn(::getpid(), inodeOf(Lock::kDefaultPath)))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(taken) << "byte 0 was taken while the first instance runs";
    holder.release();
    waiter.join();
    EXPECT_TRUE(taken);
}

TEST(LockFileTest, ALockOnARemovedFileDoesNotCount) {
    if (!inRerun()) return expectRerunPasses({"--mount"});
    ASSERT_TRUE(privateTmp());
    Holder other;                 // made first: it shares no descriptor with this process
    EXPECT_EQ(0, Lock::test(0));  // opens the lock file and keeps it open
    ASSERT_EQ(0, ::unlink(Lock::kDefaultPath));
    ASSERT_TRUE(other.take(0));  // another installer starts: it makes a new file

    try {
        Lock second(0, false);
        ADD_FAILURE() << "byte 0 was taken on the removed file while another installer runs";
    } catch (const error& e) {
        EXPECT_EQ(format_message("err_lock_locked") + "\n", e.message());
        expectCodes(e, 4, 2, 1, 1);
    }
    EXPECT_EQ(other.pid(), Lock::test(0));
}

bool holdsOn(pid_t pid, ino_t inode) {
    std::ifstream locks("/proc/locks");
    std::string line;
    const std::string suffix = ":" + std::to_string(inode);
    while (std::getline(locks, line)) {
        std::istringstream words(line);
        std::string number, kind, advisory, type, owner, file;
        words >> number >> kind >> advisory >> type >> owner >> file;
        if (kind != "POSIX" || owner != std::to_string(pid) || file.size() < suffix.size())
            continue;
        if (file.compare(file.size() - suffix.size(), std::string::npos, suffix) == 0) return true;
    }
    return false;
}

TEST(LockFileTest, AWaitingTakeGrantedOnARemovedFileWaitsAgainOnTheNewOne) {
    if (!inRerun()) return expectRerunPasses({"--mount"});
    ASSERT_TRUE(privateTmp());
    Holder next;  // made first: it shares no descriptor with this process
    Holder first{2};
    ASSERT_TRUE(first.taken());
    const ino_t removed = inodeOf(Lock::kDefaultPath);

    std::atomic<bool> taken{false};
    std::thread waiter([&taken] {
        Lock progress(2, true);
        taken = true;
    });
    while (!waitingOn(::getpid(), removed))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(0, ::unlink(Lock::kDefaultPath));  // a cleaner of /tmp
    ASSERT_TRUE(next.take(2));                   // another process, on the new file
    const ino_t current = inodeOf(Lock::kDefaultPath);
    first.release();  // grants the wait, on the removed file

    while (!taken && !waitingOn(::getpid(), current))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(taken) << "byte 2 was taken on the removed file while another process held it";
    next.release();
    waiter.join();
    EXPECT_TRUE(taken);
}

/// The abstract socket address of the instance guard of the lock file at
/// path, as anyone can work it out (length 0 when it cannot).
struct GuardAddress {
    explicit GuardAddress(const std::string& path) {
        struct stat folder;
        if (::stat(boost::filesystem::path(path).parent_path().c_str(), &folder) != 0) return;
        const std::string name = "deckwright-instance/" + std::to_string(folder.st_dev) + ":" +
                                 std::to_string(folder.st_ino) + "/" +
                                 boost::filesystem::path(path).filename().string();
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, name.data(), name.size());
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    }
    sockaddr_un address{};
    socklen_t length = 0;
};

/// What a squatter of the guard's name does with it: binds it only, listens
/// on it, or listens and fills its queue of connections itself, so that a
/// connect waits until the squatter takes one, which it never does.
enum class Squat { BOUND, LISTENING, QUEUE_FULL };

/// Connects to the guard at its own address until the listener's queue is
/// full; the connections stay open for the life of the process.
bool fillQueue(const GuardAddress& guard) {
    for (int connection = 0; connection < 64; ++connection) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&guard.address), guard.length) != 0)
            return errno == EAGAIN;
    }
    return false;
}

/// As nobody, binds the abstract name of the instance guard of the lock file
/// at path (and does with it what squat says), as any local user could; it
/// keeps the name until the object ends. result(): 'y' done, 'n' not done,
/// 'u' not nobody.
class GuardSquatter : public NobodyChild {
  public:
    GuardSquatter(const std::string& path, Squat squat)
        : NobodyChild([guard = GuardAddress(path), squat] {
              if (guard.length == 0) return 'n';
              const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
              if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&guard.address),
                                   guard.length) != 0)
                  return 'n';
              if (squat == Squat::BOUND) return 'y';
              if (::listen(fd, squat == Squat::QUEUE_FULL ? 0 : 4) != 0) return 'n';
              return squat == Squat::LISTENING || fillQueue(guard) ? 'y' : 'n';
          }) {}
};

// Any local user may bind the guard's name before the installer: that
// holder is ignored, whether it listens or not, also when it never takes
// the connections it fills its queue with, and neither a take nor a
// waiting take is kept out or kept waiting.
TEST_F(LockTest, AGuardNameBoundByAnotherUserKeepsNoInstallerOut) {
    const struct {
        const char* what;
        Squat squat;
    } squats[] = {{"listening", Squat::LISTENING},
                  {"bound only", Squat::BOUND},
                  {"listening with a full queue", Squat::QUEUE_FULL}};
    for (const auto& row : squats) {
        SCOPED_TRACE(row.what);
        GuardSquatter squatter(path_, row.squat);
        ASSERT_EQ('y', squatter.result());
        for (bool wait : {false, true}) {
            // In a child that a bounded wait ends, so a take kept waiting
            // fails the test instead of hanging it.
            const int status = run_in_child([wait] {
                ::alarm(30);
                try {
                    Lock instance(0, wait);
                    return 0;
                } catch (const error& e) {
                    std::fprintf(stderr, "%s", e.message().c_str());
                    return 1;
                }
            });
            EXPECT_EQ(0, status) << (wait ? "waiting" : "") << " take: 1 kept out, "
                                 << 128 + SIGALRM << " kept waiting";
        }
    }
}

/// Whether the traced process stopped at the entry of a timed pause.
bool enteringPause(pid_t pid) {
    __ptrace_syscall_info info{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0 ||
        info.op != PTRACE_SYSCALL_INFO_ENTRY)
        return false;
#ifdef SYS_nanosleep
    if (info.entry.nr == SYS_nanosleep) return true;
#endif
    return info.entry.nr == SYS_clock_nanosleep;
}

// An installer binds its guard's name and then listens: in between, the
// next installer finds the name bound and nobody listening. It tries again
// before it takes the holder for a stranger. Here the holder listens only
// once the newcomer has found nobody there and pauses before its next try
// (traced, so that no timing decides): it is kept out.
TEST_F(LockTest, AHolderThatListensAfterTheFirstLookStillKeepsTheNextInstallerOut) {
    const GuardAddress guard(path_);
    ASSERT_GT(guard.length, 0u);
    const FileDescriptor holder(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ASSERT_EQ(0, ::bind(holder.get(), reinterpret_cast<const sockaddr*>(&guard.address),
                        guard.length))
        << std::strerror(errno);
    const std::string path = path_;
    std::fflush(nullptr);
    const pid_t newcomer = ::fork();
    if (newcomer == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        InstanceGuard mine;
        ::_exit(mine.bind(path) ? 0 : 1);
    }
    ASSERT_GT(newcomer, 0);
    int status = 0;
    ASSERT_EQ(newcomer, ::waitpid(newcomer, &status, 0));
    ::ptrace(PTRACE_SETOPTIONS, newcomer, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    bool listening = false;
    for (int signal = 0; !WIFEXITED(status) && !WIFSIGNALED(status);) {
        if (WIFSTOPPED(status) && WSTOPSIG(status) == (SIGTRAP | 0x80) && enteringPause(newcomer)) {
            listening = ::listen(holder.get(), 4) == 0;
            ::ptrace(PTRACE_DETACH, newcomer, nullptr, nullptr);
            ::waitpid(newcomer, &status, 0);
            break;
        }
        ::ptrace(PTRACE_SYSCALL, newcomer, nullptr, signal);
        ::waitpid(newcomer, &status, 0);
        const bool delivered = WIFSTOPPED(status) && WSTOPSIG(status) != (SIGTRAP | 0x80);
        signal = delivered ? WSTOPSIG(status) : 0;
    }
    EXPECT_TRUE(listening) << "the newcomer never paused";
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(1, WEXITSTATUS(status)) << "the holder was taken for a stranger";
}

// The name's holder changed between the installer's bind and its wait: a
// process of another user that listens there is not waited for, nor one
// whose queue is full.
TEST_F(LockTest, AWaitForTheGuardsHolderIgnoresAHolderOfAnotherUser) {
    for (Squat squat : {Squat::LISTENING, Squat::QUEUE_FULL}) {
        GuardSquatter squatter(path_, squat);
        ASSERT_EQ('y', squatter.result());
        const std::string path = path_;
        const int status = run_in_child([&path] {
            ::alarm(30);
            InstanceGuard::waitForHolder(path);
            return 0;
        });
        EXPECT_EQ(0, status) << 128 + SIGALRM << ": kept waiting"
                             << (squat == Squat::QUEUE_FULL ? " (full queue)" : "");
    }
}

/// A process of user nobody that puts a file at path again whenever it is
/// gone, as fast as it can, until the object ends. result(): 'y' racing,
/// 'u' not nobody.
class RacingUser {
  public:
    explicit RacingUser(const std::string& path) {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0) return;
        const char* name = path.c_str();
        pid_ = ::fork();
        if (pid_ == 0) {
            const bool nobody =
                ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // after setuid, which clears it
            const char result = nobody ? 'y' : 'u';
            if (::write(ready[1], &result, 1) == 1 && nobody)
                for (;;) {
                    const int fd =
                        ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
                    if (fd >= 0) ::close(fd);
                }
            ::_exit(0);
        }
        ::close(ready[1]);
        if (pid_ < 0 || ::read(ready[0], &result_, 1) != 1) result_ = '?';
        ::close(ready[0]);
    }
    ~RacingUser() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    RacingUser(const RacingUser&) = delete;
    RacingUser& operator=(const RacingUser&) = delete;

    char result() const { return result_; }

    /// Waits until the user's file is at path (again).
    static void waitForItsEntry(const std::string& path) {
        struct stat st;
        while (::lstat(path.c_str(), &st) != 0 || st.st_uid != 65534) ::sched_yield();
    }

  private:
    pid_t pid_ = -1;
    char result_ = '?';
};

// A local user puts a file at the lock path again the moment it is gone, so
// that every installer that makes the lock file races it: none may lose.
TEST(LockFileTest, AUserRemakingTheEntryInALoopNeverKeepsTheInstallerOut) {
    if (!inRerun()) return expectRerunPasses({"--mount"});
    ASSERT_TRUE(privateTmp());
    TempDir dir("deckwright-lock");
    TestLog log(dir / "test.log");
    const std::string path = Lock::kDefaultPath;
    RacingUser racer(path);
    ASSERT_EQ('y', racer.result());
    int refused = 0;
    std::string first;
    for (int run = 0; run < 100; ++run) {
        RacingUser::waitForItsEntry(path);
        try {
            Lock instance(0, false);
            Lock progress(2, false);
            struct stat st;
            ASSERT_EQ(0, ::lstat(path.c_str(), &st));
            EXPECT_EQ(0u, st.st_uid) << "run " << run;
            EXPECT_TRUE(haveOpen(path)) << "run " << run;
        } catch (const error& e) {
            if (refused++ == 0) first = e.message();
        }
        ASSERT_EQ(0, ::unlink(path.c_str()));  // a cleaner of /tmp: the next run races again
    }
    EXPECT_EQ(0, refused) << "runs refused of 100, the first: " << first;
}

// Installers that start together, each finding the user's entry, must all
// end up on one lock file: never do two of them hold byte 0 at once. The
// user also holds the name of the instance guard, which is then ignored, so
// the lock file alone keeps them apart.
TEST(LockFileTest, InstallersStartingTogetherAgainstARacingUserAgreeOnOneLockFile) {
    if (!inRerun()) return expectRerunPasses({"--mount"});
    ASSERT_TRUE(privateTmp());
    TempDir dir("deckwright-lock");
    TestLog log(dir / "test.log");
    const std::string path = Lock::kDefaultPath;
    GuardSquatter squatter(path, Squat::BOUND);
    ASSERT_EQ('y', squatter.result());
    RacingUser racer(path);
    ASSERT_EQ('y', racer.result());
    // None shares a descriptor with another: this process has no lock file open.
    Holder installers[6];
    for (int round = 0; round < 100; ++round) {
        RacingUser::waitForItsEntry(path);
        for (Holder& installer : installers) ASSERT_TRUE(installer.ask(0));
        int holders = 0;
        for (Holder& installer : installers) holders += installer.answer() ? 1 : 0;
        EXPECT_EQ(1, holders) << "installers holding byte 0 in round " << round;
        for (Holder& installer : installers) ASSERT_TRUE(installer.letGo());
        ASSERT_EQ(0, ::unlink(path.c_str()));
    }
}

}  // namespace
