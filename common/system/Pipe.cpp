// One pipe with both ends close-on-exec.
#include "common/system/Pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/base/error.h"

// Keeps the two descriptors of a kernel pipe in fds_, slot 0 for reading and slot 1 for writing,
// with -1 marking an end this object no longer owns. Closing and releasing both store that mark,
// and the accessors and destructor test for it.
Pipe::Pipe() {
    if (::pipe2(fds_, O_CLOEXEC) != 0) {
        error e = error::system(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_NONE);
        e << "Pipe: Can't create pipe: " << std::strerror(errno);
        // The destructor does not run after this throw, so the unset fds_ is not read.
        throw e;
    }
}

Pipe::~Pipe() {
    for (int fd : fds_)
        if (fd >= 0) ::close(fd);
}

void Pipe::widen() {
    const int kBulkOutputRoom = 256 * 1024;
    // Both descriptors refer to one kernel buffer, so either end can resize it.
    const int fd = fds_[0] >= 0 ? fds_[0] : fds_[1];
    if (fd >= 0) ::fcntl(fd, F_SETPIPE_SZ, kBulkOutputRoom);
}

int Pipe::out() const {
    if (fds_[0] < 0) {
        error e = error::internal(error::REPEAT_MAY_HELP);
        e << "Pipe: out() end is already closed";
        throw e;
    }
    return fds_[0];
}

int Pipe::in() const {
    if (fds_[1] < 0) {
        error e = error::internal(error::REPEAT_MAY_HELP);
        e << "Pipe: in() end is already closed";
        throw e;
    }
    return fds_[1];
}

int Pipe::releaseOut() {
    // Throws on a closed end before the slot changes.
    const int fd = out();
    fds_[0] = -1;
    return fd;
}

int Pipe::releaseIn() {
    const int fd = in();
    fds_[1] = -1;
    return fd;
}

void Pipe::closeOut() { closeEnd(0, "out"); }

void Pipe::closeIn() { closeEnd(1, "in"); }

void Pipe::closeEnd(int index, const char* name) {
    const int fd = fds_[index];
    if (fd < 0) return;
    // Cleared before close() so that, after the throw below, the destructor cannot close a number
    // the process may have reused.
    fds_[index] = -1;  // a failed close() on Linux has released the descriptor anyway
    if (::close(fd) != 0) {
        error e = error::system(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_NONE);
        e << "Pipe: " << static_cast<const void*>(this) << " Can't close " << name << " fd " << fd
          << ":" << std::strerror(errno);
        throw e;
    }
}
