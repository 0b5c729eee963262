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

const char* const Lock::kDefaultPath = "/tmp/zdm-installer.lock";

namespace {

const unsigned long kLockCount = 3;

/// The process's view of the lock file: its descriptor and how many Lock
/// objects hold each byte.
struct LockFile {
    std::mutex mutex;
    std::string path = Lock::kDefaultPath;
    int fd = -1;
    unsigned holders[kLockCount] = {};

    unsigned held() const { return holders[0] + holders[1] + holders[2]; }
};

LockFile& lockFile();

/// A forked child holds none of its parent's record locks; it keeps the
/// inherited descriptor and starts with an empty table.
void forgetLocksInChild() {
    LockFile& file = lockFile();
    for (unsigned& count : file.holders) count = 0;
}

LockFile& lockFile() {
    // Never destroyed: Lock objects may outlive the static destructors.
    static LockFile* file = [] {
        ::pthread_atfork(nullptr, nullptr, forgetLocksInChild);
        return new LockFile;
    }();
    return *file;
}

error lockError(int e_class, int e_repeat, int e_state, int e_support, const std::string& text) {
    error e(e_class, e_repeat, e_state, e_support);
    e << text;
    return e;
}

void checkNumber(unsigned long number) {
    if (number >= kLockCount) throw lockError(3, 1, 1, 3, format_message("err_bad_semnum"));
}

/// Why an opened lock file is not to be trusted, or the empty text.
std::string distrust(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return std::strerror(errno);
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    if (st.st_uid != 0) return "owned by user " + std::to_string(st.st_uid) + ", not by root";
    return std::string();
}

/// Opens the lock file unless it is open. Called with the mutex held.
void openLockFile(LockFile& file) {
    if (file.fd >= 0) return;
    // O_NONBLOCK keeps a FIFO planted at the path from blocking the open; it
    // does not change how the record locks wait.
    const int fd =
        ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0)
        throw lockError(4, 1, 1, 2,
                        format_message("err_lock_file", file.path, std::strerror(errno)));
    const std::string reason = distrust(fd);
    if (!reason.empty()) {
        ::close(fd);
        throw lockError(4, 1, 1, 2, format_message("err_lock_file", file.path, reason));
    }
    file.fd = fd;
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

}  // namespace

Lock::Lock(unsigned long number, bool wait) : number_(number) {
    checkNumber(number);
    LockFile& file = lockFile();
    // Held across a waiting take too: the byte is either ours or being
    // waited for, never half counted.
    std::lock_guard<std::mutex> guard(file.mutex);
    openLockFile(file);
    if (file.holders[number] == 0) {
        struct flock lock = byteLock(F_WRLCK, number);
        if (fcntlRetrying(file.fd, wait ? F_SETLKW : F_SETLK, &lock) != 0) {
            if (!wait && (errno == EAGAIN || errno == EACCES))
                throw lockError(4, 2, 1, 1, format_message("err_lock_locked"));
            throw lockError(4, 2, 1, 2,
                            format_message("err_lock_failed", file.path, std::strerror(errno)));
        }
    }
    ++file.holders[number];
}

Lock::~Lock() {
    LockFile& file = lockFile();
    std::lock_guard<std::mutex> guard(file.mutex);
    if (file.fd < 0 || file.holders[number_] == 0) return;
    if (--file.holders[number_] == 0) {
        struct flock lock = byteLock(F_UNLCK, number_);
        if (fcntlRetrying(file.fd, F_SETLK, &lock) != 0)
            logQuietly(Log::ERROR,
                       format_message("err_unlock_failed", file.path, std::strerror(errno)));
    }
    if (file.held() == 0) closeLockFile(file);
}

int Lock::test(unsigned long number) {
    checkNumber(number);
    LockFile& file = lockFile();
    std::lock_guard<std::mutex> guard(file.mutex);
    openLockFile(file);
    struct flock lock = byteLock(F_WRLCK, number);
    if (fcntlRetrying(file.fd, F_GETLK, &lock) != 0)
        throw lockError(4, 2, 1, 2,
                        format_message("err_lock_test", file.path, std::strerror(errno)));
    return lock.l_type == F_UNLCK ? 0 : static_cast<int>(lock.l_pid);
}

void Lock::setPathForTests(const std::string& path) {
    LockFile& file = lockFile();
    std::lock_guard<std::mutex> guard(file.mutex);
    if (file.fd >= 0 && file.held() == 0) closeLockFile(file);  // left open by a test()
    file.path = path;
}
