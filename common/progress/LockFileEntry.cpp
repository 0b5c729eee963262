// Opens the installer's lock file, or puts a new one in its place, refusing links, other
// owners and anything but a regular file.
#include "common/progress/LockFileEntry.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/path.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/base/FileDescriptor.h"
#include "common/text/RandomToken.h"

namespace {

/// What the lock path holds.
struct Entry {
    enum Kind { lockFile, missing, stranger, refused };
    Kind kind = missing;
    FileDescriptor fd;   ///< lockFile: the file, open
    struct stat st {};   ///< stranger: what was seen
    std::string reason;  ///< refused: why
};

/// Whether an opened file is one that an installer made: nobody else can
/// open it, and no other name of it can be changed through it.
bool madeByAnInstaller(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_uid == 0 && st.st_nlink == 1 &&
           (st.st_mode & 07777) == 0600;
}

/// Looks at the entry at path, opening it when it is a lock file.
void look(const std::string& path, Entry& entry) {
    // O_NONBLOCK keeps a FIFO at the path from blocking the open; it does not
    // change how the record locks wait.
    entry.fd.reset(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (entry.fd.get() < 0) {
        const int failure = errno;
        // Also gone since the open: a user may remove its own entry at any time.
        if (::lstat(path.c_str(), &entry.st) != 0) {
            entry.kind = Entry::missing;
        } else if (entry.st.st_uid != 0) {
            entry.kind = Entry::stranger;
        } else {  // root's folder, link or FIFO
            entry.kind = Entry::refused;
            entry.reason = std::strerror(failure);
        }
        return;
    }
    if (::fstat(entry.fd.get(), &entry.st) != 0) {
        entry.kind = Entry::refused;
        entry.reason = std::strerror(errno);
    } else if (madeByAnInstaller(entry.st)) {
        entry.kind = Entry::lockFile;
        return;
    } else if (entry.st.st_uid == 0 && !S_ISREG(entry.st.st_mode)) {
        entry.kind = Entry::refused;
        entry.reason = "not a regular file";
    } else {
        entry.kind = Entry::stranger;
    }
    entry.fd.reset();
}

/// Whether only root may put entries in the open folder dir.
bool onlyRootWrites(int dir) {
    struct stat st;
    return ::fstat(dir, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == 0 &&
           (st.st_mode & 022) == 0;
}

/// An exclusive lock that keeps the replacements of the entry at one lock
/// path apart, on a file in a folder that only root may write: the lock
/// file's own when it is such, else /run. Holds nothing when neither is.
class ReplacementLock {
  public:
    explicit ReplacementLock(const std::string& lock_path) {
        const boost::filesystem::path path(lock_path);
        const std::string name = path.filename().string() + ".replacing";
        const std::string own = path.parent_path().empty() ? "." : path.parent_path().string();
        for (const std::string& folder : {own, std::string("/run")}) {
            const FileDescriptor dir(
                ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (dir.get() < 0 || !onlyRootWrites(dir.get())) continue;
            fd_.reset(
                ::openat(dir.get(), name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (fd_.get() >= 0 && lockWhole()) return;
            fd_.reset();
        }
    }

  private:
    bool lockWhole() {
        while (::flock(fd_.get(), LOCK_EX) != 0)
            if (errno != EINTR) return false;
        return true;
    }

    FileDescriptor fd_;
};

/// A new private file beside the lock path under a random name. Removed
/// again unless it was put in place.
class FreshFile {
  public:
    /// fd() is -1, with errno set, when the file cannot be made. Throws
    /// error::system when the random source fails.
    explicit FreshFile(const std::string& lock_path) {
        const std::string name = lock_path + "." + random_hex(8);
        fd_.reset(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd_.get() < 0) return;
        name_ = name;
        // Whatever the process's umask: a lock file that others can open
        // could be read-locked by any of them.
        if (::fchmod(fd_.get(), 0600) != 0) {
            const int failure = errno;
            fd_.reset();
            errno = failure;
        }
    }
    ~FreshFile() {
        if (!placed_ && !name_.empty()) ::unlink(name_.c_str());
    }
    FreshFile(const FreshFile&) = delete;
    FreshFile& operator=(const FreshFile&) = delete;

    int fd() const { return fd_.get(); }
    int release() { return fd_.release(); }

    /// Puts the file at lock_path in one step, in place of whatever entry is
    /// there, which then has this file's former name (displaced()). Returns
    /// 0, or the system's error number.
    int putInPlace(const std::string& lock_path) {
        if (::renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, lock_path.c_str(), RENAME_EXCHANGE) ==
            0) {
            placed_ = displaced_ = true;
            return 0;
        }
        // The path is empty, or the file system cannot exchange two entries:
        // a rename replaces any entry but a folder.
        if (errno != ENOENT && errno != EINVAL) return errno;
        if (::rename(name_.c_str(), lock_path.c_str()) != 0) return errno;
        placed_ = true;
        return 0;
    }

    /// The name of the entry taken away from the lock path, or "".
    std::string displaced() const { return displaced_ ? name_ : std::string(); }

  private:
    FileDescriptor fd_;
    std::string name_;
    bool placed_ = false;
    bool displaced_ = false;
};

/// "user <name> (uid <n>)", or "uid <n>" when the user database has no name.
std::string ownerText(uid_t uid) {
    std::vector<char> buffer(16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    const std::string number = "uid " + std::to_string(uid);
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return std::string("user ") + found->pw_name + " (" + number + ")";
    return number;
}

const char* kindText(mode_t mode) {
    if (S_ISREG(mode)) return "file";
    if (S_ISLNK(mode)) return "symbolic link";
    if (S_ISDIR(mode)) return "folder";
    if (S_ISFIFO(mode)) return "FIFO";
    return "special file";
}

/// Removes the entry taken away from the lock path, now at name, without
/// following it: a link's target stays as it is, and a folder kept filled
/// stays where it is. Returns what it was, for the warning.
std::string removeDisplaced(const std::string& path, const std::string& name, struct stat st) {
    ::lstat(name.c_str(), &st);  // else what the last look saw
    if (::unlink(name.c_str()) != 0 && errno == EISDIR) ::rmdir(name.c_str());
    return "The lock file " + path + " was a " + kindText(st.st_mode) + " of " +
           ownerText(st.st_uid) + ", which no installer makes; it was removed and made again.";
}

/// Puts a new lock file at path in place of the entry seen there.
int replace(const std::string& path, const Entry& seen, std::string& reason, std::string& warning) {
    FreshFile fresh(path);
    const int failure = fresh.fd() < 0 ? errno : fresh.putInPlace(path);
    if (failure != 0) {
        reason = std::strerror(failure);
        return -1;
    }
    if (!fresh.displaced().empty()) warning = removeDisplaced(path, fresh.displaced(), seen.st);
    return fresh.release();
}

}  // namespace

int openLockFileEntry(const std::string& path, std::string& reason, std::string& warning) {
    Entry entry;
    look(path, entry);
    if (entry.kind == Entry::stranger || entry.kind == Entry::missing) {
        const ReplacementLock serialised(path);
        look(path, entry);  // another installer may have put its file there meanwhile
        if (entry.kind == Entry::stranger || entry.kind == Entry::missing)
            return replace(path, entry, reason, warning);
    }
    if (entry.kind == Entry::refused) {
        reason = entry.reason;
        return -1;
    }
    return entry.fd.release();
}
