// What the installers take for their lock file in a folder others may write:
// each rule of "an installer made it" (root's, a regular file, mode 0600, one
// name) refuses what only it refuses, and a replacement is kept apart from
// other installers only in a folder that only root may write.
#include "common/progress/LockFileEntry.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "common/base/FileDescriptor.h"
#include "tests/support/Rerun.h"
#include "tests/support/TempDir.h"

namespace lock_file_entry_test {

/// What became of the entry at the lock path.
enum class Outcome { USED, REPLACED, REFUSED };

struct EntryRow {
    const char* what;
    std::function<void(const std::string& path, const TempDir& dir)> plant;
    Outcome outcome;
    std::string words;  ///< in the warning (REPLACED) or the reason (REFUSED)
};

ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

void rootFile(const std::string& path, mode_t mode) {
    const FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    ASSERT_GE(fd.get(), 0);
    ASSERT_EQ(0, ::fchmod(fd.get(), mode));
}

TEST(LockFileEntry, EachRuleOfAnInstallersFileRefusesWhatOnlyItRefuses) {
    // A FIFO opened for writing only blocks or fails without a reader: the
    // test holds one, so that the entry is opened and judged by its kind.
    FileDescriptor reader;
    const EntryRow rows[] = {
        {"an installer's lock file: root's, regular, 0600, one name",
         [](const std::string& path, const TempDir&) { rootFile(path, 0600); }, Outcome::USED, ""},
        {"root's file others may read",
         [](const std::string& path, const TempDir&) { rootFile(path, 0640); }, Outcome::REPLACED,
         "was a file of user root (uid 0)"},
        {"root's file of mode 0600 with a second name",
         [](const std::string& path, const TempDir& dir) {
             rootFile(dir.file("other-name"), 0600);
             ASSERT_EQ(0, ::link(dir.file("other-name").c_str(), path.c_str()));
         },
         Outcome::REPLACED, "was a file of user root (uid 0)"},
        {"another user's regular file of mode 0600 with one name",
         [](const std::string& path, const TempDir&) {
             rootFile(path, 0600);
             ASSERT_EQ(0, ::chown(path.c_str(), 65534, 65534));
         },
         Outcome::REPLACED, "was a file of user nobody (uid 65534)"},
        {"root's FIFO of mode 0600 that a reader holds open",
         [&reader](const std::string& path, const TempDir&) {
             ASSERT_EQ(0, ::mkfifo(path.c_str(), 0600));
             reader.reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
             ASSERT_GE(reader.get(), 0);
         },
         Outcome::REFUSED, "not a regular file"},
        {"another user's FIFO that a reader holds open",
         [&reader](const std::string& path, const TempDir&) {
             ASSERT_EQ(0, ::mkfifo(path.c_str(), 0600));
             ASSERT_EQ(0, ::chown(path.c_str(), 65534, 65534));
             reader.reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
             ASSERT_GE(reader.get(), 0);
         },
         Outcome::REPLACED, "was a FIFO of user nobody (uid 65534)"},
    };
    for (const EntryRow& row : rows) {
        TempDir dir("deckwright-lock-entry");
        const std::string path = dir.file("zdm-installer.lock");
        row.plant(path, dir);
        const ino_t before = inodeOf(path);
        std::string reason, warning;
        const FileDescriptor fd(openLockFileEntry(path, reason, warning));
        struct stat opened {};
        switch (row.outcome) {
            case Outcome::USED:
                ASSERT_GE(fd.get(), 0) << row.what << ": " << reason;
                ASSERT_EQ(0, ::fstat(fd.get(), &opened));
                EXPECT_EQ(before, opened.st_ino) << row.what;
                EXPECT_EQ("", warning) << row.what;
                break;
            case Outcome::REPLACED:
                ASSERT_GE(fd.get(), 0) << row.what << ": " << reason;
                ASSERT_EQ(0, ::fstat(fd.get(), &opened));
                EXPECT_NE(before, opened.st_ino) << row.what;
                EXPECT_EQ(inodeOf(path), opened.st_ino) << row.what;
                EXPECT_TRUE(S_ISREG(opened.st_mode)) << row.what;
                EXPECT_EQ(0u, opened.st_uid) << row.what;
                EXPECT_EQ(0600u, opened.st_mode & 07777) << row.what;
                EXPECT_NE(std::string::npos, warning.find(row.words))
                    << row.what << ": " << warning;
                break;
            case Outcome::REFUSED:
                EXPECT_LT(fd.get(), 0) << row.what;
                EXPECT_EQ(row.words, reason) << row.what;
                EXPECT_EQ(before, inodeOf(path)) << row.what << ": left as it was";
                break;
        }
        reader.reset();
    }
}

// The lock that keeps two installers' replacements apart lies beside the
// lock file only in a folder that only root may write; any other folder
// (writable by the group, by others, or another user's) would let a user
// take it first, so it goes to /run.
TEST(LockFileEntry, ReplacementsAreKeptApartOnlyInAFolderOnlyRootWrites) {
    if (!inRerun()) return expectRerunPasses({"--mount"});
    ASSERT_EQ(0, ::mount("tmpfs", "/run", "tmpfs", 0, "mode=0755")) << std::strerror(errno);
    const struct {
        const char* what;
        mode_t mode;
        uid_t owner;
        bool beside;  ///< the lock of replacements beside the lock file, else in /run
    } rows[] = {
        {"root's folder that only root writes", 0755, 0, true},
        {"root's folder the group may write", 0775, 0, false},
        {"root's folder others may write", 0757, 0, false},
        {"another user's folder that only its owner writes", 0755, 65534, false},
    };
    for (const auto& row : rows) {
        TempDir dir("deckwright-lock-folder");
        const std::string folder = dir.file("locks");
        ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
        ASSERT_EQ(0, ::chmod(folder.c_str(), row.mode));
        ASSERT_EQ(0, ::chown(folder.c_str(), row.owner, row.owner));
        const std::string path = folder + "/zdm-installer.lock";
        std::string reason, warning;
        const FileDescriptor fd(openLockFileEntry(path, reason, warning));
        EXPECT_GE(fd.get(), 0) << row.what << ": " << reason;
        const std::string lock = "zdm-installer.lock.replacing";
        EXPECT_EQ(row.beside, boost::filesystem::exists(folder + "/" + lock)) << row.what;
        EXPECT_EQ(!row.beside, boost::filesystem::exists("/run/" + lock)) << row.what;
        boost::filesystem::remove("/run/" + lock);
    }
}

}  // namespace lock_file_entry_test
