/*
 * Holds numbered one-byte locks on a file shared between processes. The process keeps one
 * descriptor, opened by the first constructor or test that needs it, and a count of granted locks;
 * the destructor that brings the count to zero closes it. Sharing one descriptor matters because
 * POSIX drops a process's record locks on a file as soon as any of its descriptors for that file
 * is closed.
 */
#include "Lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Log.h"
#include "MessageFormat.h"
#include "Messages.h"
#include "error.h"

namespace {

std::string& lockPath() {
    static std::string path = "/tmp/zdm-installer.lock";
    return path;
}

int lock_fd = -1;
int held_locks = 0;

error lockError(int e_class, int e_repeat, int e_state, int e_support, const char* key,
                const std::string& system_text) {
    error e(e_class, e_repeat, e_state, e_support);
    e << format_message(Messages().get(key), lockPath(), system_text);
    return e;
}

void checkNumber(unsigned long number) {
    if (number >= 3) {
        error e(3, 1, 1, 3);
        e << Messages().get("err_bad_semnum");
        throw e;
    }
}

/// Opens the file in /tmp without following a link planted there, and
/// accepts only a regular file of our own user.
void openLockFile() {
    if (lock_fd >= 0) return;
    int fd = ::open(lockPath().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) throw lockError(4, 1, 1, 2, "err_lock_file", std::strerror(errno));
    struct stat st;
    // Checked on the open descriptor, not the path, so the file examined is the one that gets
    // locked.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        throw lockError(4, 1, 1, 2, "err_lock_file", "not a regular file of this user");
    }
    lock_fd = fd;
}

struct flock byteLock(short type, unsigned long number) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    // Number 2 covers just the byte at offset 2; a lock may lie past the end of the file, so the
    // file can stay empty.
    fl.l_start = static_cast<off_t>(number);
    fl.l_len = 1;
    return fl;
}

}  // namespace

const std::string& Lock::filePath() { return lockPath(); }

void Lock::setFilePath(const std::string& path) { lockPath() = path; }

Lock::Lock(unsigned long number, bool wait) : number_(number) {
    checkNumber(number);
    openLockFile();
    struct flock fl = byteLock(F_WRLCK, number);
    while (::fcntl(lock_fd, wait ? F_SETLKW : F_SETLK, &fl) != 0) {
        // A signal can interrupt the wait; the same request is then made again.
        if (errno == EINTR) continue;
        // POSIX allows either code for a byte another process holds.
        if (!wait && (errno == EAGAIN || errno == EACCES)) {
            error e(4, 2, 1, 1);
            e << Messages().get("err_lock_locked");
            throw e;
        }
        throw lockError(4, 2, 1, 2, "err_lock_failed", std::strerror(errno));
    }
    // Counted only once granted: a constructor that throws runs no destructor to take it back.
    ++held_locks;
}

Lock::~Lock() {
    if (lock_fd < 0) return;
    struct flock fl = byteLock(F_UNLCK, number_);
    while (::fcntl(lock_fd, F_SETLK, &fl) != 0) {
        if (errno == EINTR) continue;
        Log(Log::WARNING) << format_message(Messages().get("err_unlock_failed"), lockPath(),
                                            std::strerror(errno));
        break;
    }
    if (--held_locks > 0) return;
    if (::close(lock_fd) != 0)
        Log(Log::WARNING) << format_message(Messages().get("err_lock_shutdown"), lockPath())
                          << std::strerror(errno);
    lock_fd = -1;
}

int Lock::test(unsigned long number) {
    checkNumber(number);
    openLockFile();
    struct flock fl = byteLock(F_WRLCK, number);
    if (::fcntl(lock_fd, F_GETLK, &fl) != 0)
        throw lockError(4, 2, 1, 2, "err_lock_test", std::strerror(errno));
    // F_GETLK sets l_type to F_UNLCK when nothing conflicts, otherwise it describes one blocking
    // lock.
    return fl.l_type == F_UNLCK ? 0 : fl.l_pid;
}
