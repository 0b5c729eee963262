/*
 * Writes a download to a local file through a raw descriptor that the object owns from
 * construction until close(). A retry calls restart() to empty the same open file.
 */
#include "installer/sources/FileTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"

FileTarget::FileTarget(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        // Saved first, since building the message may change errno.
        const int reason = errno;
        throw error::system() << format_message("err_filewrite1", path, std::strerror(reason));
    }
}

FileTarget::~FileTarget() { close(); }

std::size_t FileTarget::write(const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd_, data + done, size - done);
        // A signal interrupted the call before anything was written, so the same piece is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

bool FileTarget::restart() {
    // ftruncate leaves the offset alone; without the lseek the next write would leave a gap of
    // zero bytes.
    return fd_ >= 0 && ::ftruncate(fd_, 0) == 0 && ::lseek(fd_, 0, SEEK_SET) == 0;
}

bool FileTarget::finish() { return fd_ >= 0; }

bool FileTarget::close() {
    if (fd_ < 0) return true;
    const int result = ::close(fd_);
    // Cleared even after a failure, so the destructor cannot close the descriptor twice.
    fd_ = -1;
    return result == 0;
}
