// The byte locks of the installer's lock file that keep installer runs apart.
#include "common/progress/Lock.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/format.hpp>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/InstanceGuard.h"
#include "common/progress/LockFileEntry.h"

const char* const Lock::kDefaultPath = "/tmp/zdm-installer.lock";

namespace {

const unsigned long kLockCount = 3;

/// The process's view of the lock file: its descriptor and how many Lock
/// objects hold each byte.
struct LockFile {
    std::mutex mutex;
    std::string path = Lock::kDefaultPath;
    int fd = -1;
    dev_t device = 0;  ///< which file fd is, to tell whether the path still names it
    ino_t inode = 0;
    unsigned holders[kLockCount] = {};
    /// Bound while byte 0 is held: it outlives a removal of the file.
    InstanceGuard instance;

    unsigned held() const { return holders[0] + holders[1] + holders[2]; }
};

LockFile& lockFile();

/// A forked child holds none of its parent's record locks; it keeps the
/// inherited descriptor and starts with an empty table.
void forgetLocksInChild() {
    LockFile& file = lockFile();
    for (unsigned& count : file.holders) count = 0;
    file.instance.release();  // else the name would stay bound while the child lives
}

LockFile& lockFile() {
    // Never destroyed: Lock objects may outlive the static destructors.
    static LockFile* file = [] {
        ::pthread_atfork(nullptr, nullptr, forgetLocksInChild);
        return new LockFile;
    }();
    return *file;
}

error lockError(error e, const std::string& text) {
    e << text;
    return e;
}

void checkNumber(unsigned long number) {
    if (number >= kLockCount) throw lockError(error::internal(), format_message("err_bad_semnum"));
}

/// Why an opened lock file is not to be trusted, or the empty text: the
/// file of a process that does not run as root is not the installer's.
std::string distrust(int fd, struct stat& st) {
    if (::fstat(fd, &st) != 0) return std::strerror(errno);
    if (st.st_uid != 0) return "owned by user " + std::to_string(st.st_uid) + ", not by root";
    return std::string();
}

void logQuietly(Log::level_t level, const std::string& text);

/// The mark of an error that refuses the lock file itself.
const int kFileRefused = 0x4c4f434b;

error fileRefusal(const std::string& path, const std::string& reason) {
    error e = lockError(error::system(), format_message("err_lock_file", path, reason));
    e.addMark(kFileRefused);
    return e;
}

/// Opens the lock file unless it is open. Called with the mutex held.
void openLockFile(LockFile& file) {
    if (file.fd >= 0) return;
    std::string reason, warning;
    const int fd = openLockFileEntry(file.path, reason, warning);
    if (!warning.empty()) logQuietly(Log::WARNING, warning);
    if (fd < 0) throw fileRefusal(file.path, reason);
    struct stat st;
    reason = distrust(fd, st);
    if (!reason.empty()) {
        ::close(fd);
        throw fileRefusal(file.path, reason);
    }
    file.fd = fd;
    file.device = st.st_dev;
    file.inode = st.st_ino;
}

/// Whether the path still names the open lock file. A cleaner of /tmp may
/// have removed it (or put another file there): locks on the old file then
/// keep nobody out, since everyone who opens the path gets the new one.
bool stillAtPath(const LockFile& file) {
    struct stat st;
    return ::lstat(file.path.c_str(), &st) == 0 && st.st_dev == file.device &&
           st.st_ino == file.inode;
}

/// Logs a failure of a release, which must not throw.
void logQuietly(Log::level_t level, const std::string& text) {
    try {
        Log(level) << text;
    } catch (...) {
    }
}

/// Closes the lock file, which drops every record lock the process still
/// has on it. Logs a failure; the descriptor is gone either way.
void closeLockFile(LockFile& file) {
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0)
        logQuietly(Log::WARNING,
                   format_message("err_lock_shutdown", file.path) + std::strerror(errno));
}

struct flock byteLock(short type, unsigned long number) {
    struct flock lock;
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(number);
    lock.l_len = 1;
    return lock;
}

/// fcntl, asked again after an interruption by a signal.
int fcntlRetrying(int fd, int command, struct flock* lock) {
    int result;
    do {
        errno = 0;
        result = ::fcntl(fd, command, lock);
    } while (result != 0 && errno == EINTR);
    return result;
}

/// Requests byte number of the open lock file. Throws "err_lock_locked" when
/// another process holds it and wait is not set, "err_lock_failed" on any
/// other failure.
void requestByte(const LockFile& file, unsigned long number, bool wait) {
    struct flock lock = byteLock(F_WRLCK, number);
    if (fcntlRetrying(file.fd, wait ? F_SETLKW : F_SETLK, &lock) == 0) return;
    if (!wait && (errno == EAGAIN || errno == EACCES))
        throw lockError(
            error::system(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_NONE),
            format_message("err_lock_locked"));
    throw lockError(error::system(error::REPEAT_MAY_HELP),
                    format_message("err_lock_failed", file.path, std::strerror(errno)));
}

/// Opens the file that the path names now in place of the open one, and
/// takes the bytes that this process holds again there, without waiting:
/// another installer that took one of them meanwhile is running, and the
/// "err_lock_locked" error says so. After such a failure the process holds
/// no byte at all, and its Lock objects count none.
void followPath(LockFile& file) {
    closeLockFile(file);  // drops the locks that no longer keep anyone out
    try {
        openLockFile(file);
        if (file.held() == 0) return;
        logQuietly(Log::WARNING, "The lock file " + file.path +
                                     " was removed or replaced while this process held it;"
                                     " its locks are taken again on the new file.");
        for (unsigned long number = 0; number < kLockCount; ++number)
            if (file.holders[number] > 0) requestByte(file, number, false);
    } catch (...) {
        for (unsigned& count : file.holders) count = 0;
        file.instance.release();
        if (file.fd >= 0) closeLockFile(file);
        throw;
    }
}

/// Releases byte number of the open lock file; logs a failure.
void releaseByte(LockFile& file, unsigned long number) {
    struct flock lock = byteLock(F_UNLCK, number);
    if (fcntlRetrying(file.fd, F_SETLK, &lock) != 0)
        logQuietly(Log::ERROR,
                   format_message("err_unlock_failed", file.path, std::strerror(errno)));
}

/// Binds the instance guard beside a granted byte 0. The byte alone does
/// not keep a second instance out while the file is removed: it would lock
/// byte 0 of a new file at once. With wait, waits for the guard's holder;
/// without, gives byte 0 back and throws "err_lock_locked".
void takeInstanceGuard(LockFile& file, bool wait) {
    try {
        while (!file.instance.bind(file.path)) {
            if (!wait)
                throw lockError(
                    error::system(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_NONE),
                    format_message("err_lock_locked"));
            InstanceGuard::waitForHolder(file.path);
        }
    } catch (...) {
        releaseByte(file, 0);
        if (file.held() == 0) closeLockFile(file);
        throw;
    }
}

/// Opens the lock file, or the one that replaced it at the path.
void openCurrentLockFile(LockFile& file) {
    if (file.fd >= 0 && !stillAtPath(file)) followPath(file);
    openLockFile(file);
}

}  // namespace

Lock::Lock(unsigned long number, bool wait) : number_(number) {
    checkNumber(number);
    LockFile& file = lockFile();
    // Held across a waiting take too: the byte is either ours or being
    // waited for, never half counted.
    std::lock_guard<std::mutex> guard(file.mutex);
    openCurrentLockFile(file);
    if (file.holders[number] == 0) {
        requestByte(file, number, wait);
        // The file may have been removed between the opening and the grant
        // (or while the request waited): a lock counts only on the file that
        // the path names after it was granted.
        while (!stillAtPath(file)) {
            followPath(file);
            requestByte(file, number, wait);
        }
        if (number == 0) takeInstanceGuard(file, wait);
    }
    ++file.holders[number];
}

Lock::~Lock() {
    LockFile& file = lockFile();
    std::lock_guard<std::mutex> guard(file.mutex);
    if (file.fd < 0 || file.holders[number_] == 0) return;
    if (--file.holders[number_] == 0) {
        releaseByte(file, number_);
        if (number_ == 0) file.instance.release();
    }
    if (file.held() == 0) closeLockFile(file);
}

int Lock::test(unsigned long number) {
    checkNumber(number);
    LockFile& file = lockFile();
    std::lock_guard<std::mutex> guard(file.mutex);
    openCurrentLockFile(file);
    struct flock lock = byteLock(F_WRLCK, number);
    if (fcntlRetrying(file.fd, F_GETLK, &lock) != 0)
        throw lockError(error::system(error::REPEAT_MAY_HELP),
                        format_message("err_lock_test", file.path, std::strerror(errno)));
    return lock.l_type == F_UNLCK ? 0 : static_cast<int>(lock.l_pid);
}

bool Lock::refusedFile(const error& e) { return e.hasMark(kFileRefused); }

void Lock::setPathForTests(const std::string& path) {
    LockFile& file = lockFile();
    std::lock_guard<std::mutex> guard(file.mutex);
    if (file.fd >= 0 && file.held() == 0) closeLockFile(file);  // left open by a test()
    file.path = path;
}
