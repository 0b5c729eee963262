/*
 * Checks AtomicFile from outside, through folder listings, inodes, modes, open descriptors and the
 * order of its flushes. The program defines its own fsync, which notes what is flushed while
 * flushWatch points at a watch and then makes the real call. One case runs again in a process of
 * its own, because it installs a system call filter that stays until the process ends. The
 * ownership case gives files to user 65534 and expects new ones to belong to user 0, so the
 * program has to run as root.
 */
#include "common/base/AtomicFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cerrno>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "tests/support/Rerun.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

// Every fsync of this test program comes here first, so that a test can see
// what was flushed and when; the real system call follows.
namespace {

// State of one descriptor just before its flush, taken then because the name and content may
// differ once the replacement is over.
struct Flush {
    bool directory = false;
    // Matched after the replacement with the inode behind the target's name; giving a file a name
    // or renaming it keeps its inode.
    ino_t inode = 0;
    std::string content;     ///< of a regular file, at the moment of the flush
    bool wasTarget = false;  ///< the watched path named this file already
};

struct FlushWatch {
    std::string target;  ///< the path whose file a flush is compared with
    std::vector<Flush> flushes;
};
// Null turns recording off. It points at a local of the test that watches, so it must be null
// again before that local goes out of scope.
FlushWatch* flushWatch = nullptr;

// Runs before the real flush, so the order of the records is the order in which the flushes began.
// A descriptor that fstat refuses leaves no record.
void recordFlush(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return;
    Flush flush;
    flush.directory = S_ISDIR(st.st_mode);
    flush.inode = st.st_ino;
    // The writer's descriptor is write-only: read the file through its own.
    if (S_ISREG(st.st_mode)) flush.content = readFile("/proc/self/fd/" + std::to_string(fd));
    struct stat target;
    // A target that does not exist yet makes stat fail and gives false. The device is compared
    // too, since inode numbers are unique only within one file system.
    flush.wasTarget = ::stat(flushWatch->target.c_str(), &target) == 0 &&
                      target.st_ino == st.st_ino && target.st_dev == st.st_dev;
    flushWatch->flushes.push_back(flush);
}

}  // namespace

// A definition in the program takes precedence over the C library's, so AtomicFile's calls arrive
// here. The raw system call is needed because calling fsync by name would recurse; like the
// library function it returns -1 and sets errno on failure.
extern "C" int fsync(int fd) {
    if (flushWatch) recordFlush(fd);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

namespace bfs = boost::filesystem;

// Names starting with a dot are included, so a hidden temporary file shows up in the comparisons;
// "." and ".." are left out by the iterator.
std::set<std::string> namesIn(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : bfs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

// Uses lstat, so a link would be described itself and not its destination. A failure marks the
// test as failed but goes on with an all-zero result.
struct stat statOf(const std::string& path) {
    struct stat st = {};
    if (::lstat(path.c_str(), &st) != 0) ADD_FAILURE() << "lstat " << path;
    return st;
}

/// Makes this process's file systems look as if they had no unnamed temporary
/// files: every openat() with O_TMPFILE fails with EOPNOTSUPP. For a process
/// of its own (a rerun), since the filter cannot be removed.
bool refuseUnnamedTemporaryFiles() {
#if defined(__x86_64__)
    const unsigned arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    const unsigned arch = AUDIT_ARCH_AARCH64;
#else
    // The filter compares system call numbers, which differ between architectures; false makes the
    // calling test fail at its assertion.
    return false;
#endif
    // The last two numbers of a jump say how many instructions to skip when the test holds and
    // when it does not. A foreign architecture falls to the first ALLOW; a call other than openat
    // skips 3, to the last ALLOW. O_TMPFILE contains the O_DIRECTORY bit, which is masked out so
    // that plain folder opens still work; with the remaining bit set in the flags (args[2]) the
    // call returns EOPNOTSUPP.
    struct sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog program = {static_cast<unsigned short>(sizeof filter / sizeof filter[0]),
                                 filter};
    // Without CAP_SYS_ADMIN the kernel takes a filter only after no_new_privs is set, hence this
    // order.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

/// The descriptors of this process open on regular files without a name that
/// were made in folder itself. The folder is told by the descriptor's link,
/// not by the file system: the process may hold other unnamed files of the
/// same disk that it did not open (ctest hands each test its log file, which
/// a second ctest in the same tree replaces and so leaves without a name).
std::vector<struct stat> unnamedFilesOpenIn(const std::string& folder) {
    // The links in /proc show resolved paths, so the folder must be resolved as well. The final
    // slash keeps "/tmp/ab/x" from counting as inside "/tmp/a".
    const std::string inside = bfs::canonical(folder).string() + "/";
    std::vector<struct stat> found;
    for (const auto& entry : bfs::directory_iterator("/proc/self/fd")) {
        struct stat st;
        boost::system::error_code failed;
        const std::string link = bfs::read_symlink(entry.path(), failed).string();
        // For the folder "/tmp/a" a link "/tmp/a/#12 (deleted)" passes, while "/tmp/a/sub/#12
        // (deleted)" is skipped for its second slash. A descriptor closed since the listing began
        // fails in read_symlink and is skipped too.
        if (failed || link.compare(0, inside.size(), inside) != 0 ||
            link.find('/', inside.size()) != std::string::npos)
            continue;
        // stat through the /proc entry reaches the open file even when no name is left; a link
        // count of 0 is what marks it as unnamed.
        if (::stat(entry.path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 0)
            found.push_back(st);
    }
    return found;
}

// A child is killed 200 times with an uncommitted AtomicFile open. The target must then hold one
// of the complete versions, and the folder nothing else.
TEST(AtomicFileTest, KilledWhileWritingLeavesNoTemporaryFile) {
    TempDir dir("deckwright-atomic");
    const std::string target = dir.write("settings.ini", "first\n");
    std::set<std::string> complete = {"first\n"};
    const std::string chunk(4096, 'c');
    for (int round = 0; round < 200; ++round) {
        // Varies the child's work: round 5 commits 2 versions first and then writes 2 chunks of
        // the file that stays unfinished.
        const int earlier = round % 3, chunks = 1 + round % 4;
        // Contents are added before the fork, since the child's own changes to the set would not
        // reach the parent.
        for (int i = 0; i < earlier; ++i) complete.insert("version " + std::to_string(i) + "\n");
        int ready[2];
        ASSERT_EQ(0, ::pipe2(ready, O_CLOEXEC));
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int i = 0; i < earlier; ++i)
                AtomicFile::replace(target, "version " + std::to_string(i) + "\n");
            AtomicFile file(target);
            for (int i = 0; i < chunks; ++i) file.write(chunk);
            // The byte is sent after the chunks are written and before any commit, so the kill
            // falls in the unfinished state and not at a random moment.
            if (::write(ready[1], "w", 1) != 1) ::_exit(1);
            for (;;) ::pause();  // killed here, in the middle of a write
        }
        ::close(ready[1]);
        char byte;
        // The parent has closed its own write end, so a child that dies early gives end of file, a
        // read of 0, instead of a wait without end.
        ASSERT_EQ(1, ::read(ready[0], &byte, 1)) << "the writer died by itself in round " << round;
        ::close(ready[0]);
        ::kill(pid, SIGKILL);
        int status;
        // Waiting until the child is gone makes sure its descriptors are closed before the next
        // round and the final listing.
        ASSERT_EQ(pid, ::waitpid(pid, &status, 0));
    }
    EXPECT_EQ(std::set<std::string>{"settings.ini"}, namesIn(dir.path()));
    // An unfinished file would consist of the letter c, which is in no complete version. The
    // message is cut to 80 characters because such content can reach 16384 bytes.
    EXPECT_EQ(1u, complete.count(readFile(target))) << readFile(target).substr(0, 80);
}

TEST(AtomicFileTest, TheTargetIsUntouchedUntilCommitAndTheNewContentHasNoNameMeanwhile) {
    TempDir dir("deckwright-atomic");
    const std::string target = dir.write("repo.list", "old\n");
    const ino_t oldInode = statOf(target).st_ino;
    {
        // Asks for 0644, yet the file is expected to be 0600 as long as it is uncommitted.
        AtomicFile file(target, 0644);
        file.write("new content\n");
        EXPECT_EQ("old\n", readFile(target));
        EXPECT_EQ(oldInode, statOf(target).st_ino);
        EXPECT_EQ(std::set<std::string>{"repo.list"}, namesIn(dir.path()));
        const std::vector<struct stat> unnamed = unnamedFilesOpenIn(dir.path());
        ASSERT_EQ(1u, unnamed.size()) << "the new content is not in an unnamed file of the folder";
        EXPECT_EQ(0600u, unnamed[0].st_mode & 07777) << "the temporary file is not private";
        // "new content\n" is 12 bytes; finding them all shows that write has passed them to the
        // file and holds none back in memory.
        EXPECT_EQ(12, unnamed[0].st_size);
    }  // destroyed without commit
    EXPECT_EQ("old\n", readFile(target));
    EXPECT_EQ(std::set<std::string>{"repo.list"}, namesIn(dir.path()));
    EXPECT_TRUE(unnamedFilesOpenIn(dir.path()).empty());

    AtomicFile::replace(target, "new content\n");
    EXPECT_EQ("new content\n", readFile(target));
    EXPECT_EQ(std::set<std::string>{"repo.list"}, namesIn(dir.path()));
}

TEST(AtomicFileTest, WithoutUnnamedFilesAShortPrivateNameBesideTheTargetIsUsedAndRemoved) {
    // The first run only starts the rerun and takes over its result, so the filter is not
    // installed in the process that runs the other tests.
    if (!inRerun()) return expectRerunPasses();
    ASSERT_TRUE(refuseUnnamedTemporaryFiles());
    TempDir dir("deckwright-atomic");
    // File names end at 255 bytes on the usual Linux file systems. With a target of 250, a
    // temporary name made by adding a longer suffix would not fit, hence the check for at most 48
    // characters.
    for (const std::string& name : {std::string("options.ini"), std::string(250, 'n')}) {
        const std::string target = dir.write(name, "old\n");
        {
            AtomicFile file(target);
            file.write("new\n");
            EXPECT_EQ("old\n", readFile(target));
            std::set<std::string> names = namesIn(dir.path());
            // The target and one temporary file; with the target's name erased, the one left is
            // the temporary.
            ASSERT_EQ(2u, names.size());
            names.erase(name);
            const std::string temporary = *names.begin();
            EXPECT_EQ('.', temporary[0]) << temporary;
            EXPECT_GE(48u, temporary.size()) << temporary;
            EXPECT_EQ(0600u, statOf(dir / temporary).st_mode & 07777) << temporary;
        }
        EXPECT_EQ(std::set<std::string>{name}, namesIn(dir.path()));
        AtomicFile::replace(target, "new\n");
        EXPECT_EQ("new\n", readFile(target));
        EXPECT_EQ(std::set<std::string>{name}, namesIn(dir.path()));
        bfs::remove(target);
    }
}

TEST(AtomicFileTest, TargetNamesNearTheSystemsLimitAreWrittenAndReplaced) {
    TempDir dir("deckwright-atomic");
    // 255 is the longest name allowed. The first replace creates the target and the second goes
    // over an existing file, and both must work at that length.
    for (std::size_t length : {200u, 250u, 255u}) {
        const std::string target = dir / std::string(length, 'l');
        AtomicFile::replace(target, "first\n");
        EXPECT_EQ("first\n", readFile(target)) << length;
        AtomicFile::replace(target, "second\n");
        EXPECT_EQ("second\n", readFile(target)) << length;
        EXPECT_EQ(1u, namesIn(dir.path()).size()) << length;
        bfs::remove(target);
    }
}

// One row of the mode test. oldMode and oldOwner are used only when exists is true, and the owner
// numbers stand for both user and group.
struct ModeCase {
    const char* what;
    bool exists;
    mode_t oldMode;
    uid_t oldOwner;
    mode_t mode;
    AtomicFile::Existing existing;
    mode_t expectedMode;
    uid_t expectedOwner;
};

TEST(AtomicFileTest, ReplacingAFileKeepsItsModeAndOwnerUnlessAskedOtherwise) {
    const AtomicFile::Existing keep = AtomicFile::Existing::keep;
    const AtomicFile::Existing replace = AtomicFile::Existing::replace;
    // Under keep an existing file's mode and owner win over the mode passed: 0600 stays 0600
    // although 0644 is given. Under replace the same file ends as 0644, owned by root. For a new
    // file the passed mode applies.
    const ModeCase cases[] = {
        {"new file", false, 0, 0, 0644, keep, 0644, 0},
        {"new private file", false, 0, 0, 0600, keep, 0600, 0},
        {"private file", true, 0600, 0, 0644, keep, 0600, 0},
        {"file of another user", true, 0640, 65534, 0644, keep, 0640, 65534},
        {"set-user-id file of another user", true, 04755, 65534, 0644, keep, 04755, 65534},
        {"mode asked for", true, 0600, 65534, 0644, replace, 0644, 0},
    };
    ::umask(022);
    for (const ModeCase& c : cases) {
        TempDir dir("deckwright-atomic");
        const std::string target = dir / "file";
        if (c.exists) {
            dir.write("file", "old\n");
            // The owner is changed before the mode because chown may clear the set-user-id bit,
            // which would spoil the 04755 row.
            ASSERT_EQ(0, ::chown(target.c_str(), c.oldOwner, c.oldOwner)) << c.what;
            ASSERT_EQ(0, ::chmod(target.c_str(), c.oldMode)) << c.what;
        }
        AtomicFile::replace(target, "new\n", c.mode, c.existing);
        const struct stat st = statOf(target);
        EXPECT_EQ(c.expectedMode, st.st_mode & 07777) << c.what;
        EXPECT_EQ(c.expectedOwner, st.st_uid) << c.what;
        EXPECT_EQ(c.expectedOwner, st.st_gid) << c.what;
        EXPECT_EQ("new\n", readFile(target)) << c.what;
    }
}

TEST(AtomicFileTest, TheContentIsFlushedBeforeItTakesTheTargetsNameAndTheFolderAfter) {
    TempDir dir("deckwright-atomic");
    for (bool exists : {true, false}) {
        const std::string target = dir / "options.ini";
        if (exists) dir.write("options.ini", "old\n");
        FlushWatch watch;
        watch.target = target;
        // Watching covers just the replace call, so flushes made elsewhere cannot get into the
        // records.
        flushWatch = &watch;
        AtomicFile::replace(target, "new content\n");
        flushWatch = nullptr;

        const ino_t inode = statOf(target).st_ino;
        const ino_t folder = statOf(dir.path()).st_ino;
        // The number of records stands for "not found", as no valid index reaches it.
        std::size_t content = watch.flushes.size(), folderAfter = watch.flushes.size();
        for (std::size_t i = 0; i < watch.flushes.size(); ++i) {
            const Flush& f = watch.flushes[i];
            // The first flush of the new file's inode is the one judged; later ones are passed
            // over.
            if (!f.directory && f.inode == inode && content == watch.flushes.size()) {
                content = i;
                EXPECT_EQ("new content\n", f.content) << "flushed before it was whole";
                EXPECT_FALSE(f.wasTarget) << "flushed after it took the target's name";
            }
            // Counts a folder flush only after the content's. Records of file then folder give
            // content 0 and folderAfter 1 of 2; in the reverse order folderAfter stays 2 and the
            // check below fails.
            if (f.directory && f.inode == folder && content < i) folderAfter = i;
        }
        EXPECT_LT(content, watch.flushes.size()) << "the new content was never flushed";
        EXPECT_LT(folderAfter, watch.flushes.size()) << "the folder was not flushed after";
        bfs::remove(target);
    }
}

TEST(AtomicFileTest, FailuresNameTheTargetAndLeaveNothing) {
    TempDir dir("deckwright-atomic");
    const std::string missing = dir / "missing/file";
    try {
        // The failure is expected from the constructor, before anything is written.
        AtomicFile file(missing);
        ADD_FAILURE() << "a file was made in a missing folder";
    } catch (const error& e) {
        EXPECT_NE(std::string::npos, e.message().find(missing)) << e.message();
        EXPECT_EQ(4, e.e_class);
    }
    const std::string target = dir.write("file", "old\n");
    AtomicFile file(target);
    file.write("new\n");
    file.commit();
    // A second commit is refused with an error and must leave the content of the first in place.
    EXPECT_THROW(file.commit(), error);
    EXPECT_EQ("new\n", readFile(target));
    EXPECT_EQ(std::set<std::string>{"file"}, namesIn(dir.path()));
}

}  // namespace
