// A download into a local file, emptied before each retry, a link in its place refused.
#include "installer/downloads/FileTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"

namespace {

/// Writes every byte of the parts, going on after short writes; false when a
/// write fails or takes nothing.
bool writeParts(int fd, iovec* parts, int count) {
    while (count > 0) {
        if (parts->iov_len == 0) {
            ++parts;
            --count;
            continue;
        }
        const ssize_t n = ::writev(fd, parts, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        std::size_t done = static_cast<std::size_t>(n);
        while (count > 0 && done >= parts->iov_len) {
            done -= parts->iov_len;
            ++parts;
            --count;
        }
        if (count > 0) {
            parts->iov_base = static_cast<char*>(parts->iov_base) + done;
            parts->iov_len -= done;
        }
    }
    return true;
}

/// Removes a regular file or a symbolic link (not what it points to) at
/// path; false with errno set when something else is there or the removal
/// fails.
bool removeLeftover(const std::string& path) {
    struct stat there {};
    if (::lstat(path.c_str(), &there) != 0) return false;
    if (!S_ISREG(there.st_mode) && !S_ISLNK(there.st_mode)) {
        errno = EEXIST;
        return false;
    }
    return ::unlink(path.c_str()) == 0;
}

}  // namespace

FileTarget::FileTarget(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        const int reason = errno;
        throw error::system() << format_message("err_filewrite1", path, std::strerror(reason));
    }
}

std::unique_ptr<FileTarget> FileTarget::unnamedIn(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    std::unique_ptr<FileTarget> file(new FileTarget());
    file->path_ = folder;
    file->fd_ = fd;
    file->unnamed_ = true;
    return file;
}

FileTarget::~FileTarget() { close(); }

bool FileTarget::link(const std::string& path) const {
    // Giving a descriptor a name needs CAP_DAC_READ_SEARCH; its /proc link
    // does without.
    if (::linkat(fd_, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno == EEXIST) return false;
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

void FileTarget::nameAs(const std::string& path) {
    if (!finish()) throw error::system() << format_message("err_no_space2");
    if (!link(path) && (errno != EEXIST || !removeLeftover(path) || !link(path))) {
        const int reason = errno;
        throw error::system() << format_message("err_filewrite1", path, std::strerror(reason));
    }
    unnamed_ = false;
    path_ = path;
}

std::size_t FileTarget::write(const char* data, std::size_t size) {
    if (pending_.size() + size < kBatchBytes) {
        if (pending_.capacity() < kBatchBytes) pending_.reserve(kBatchBytes);
        pending_.insert(pending_.end(), data, data + size);
        return size;
    }
    return writeThrough(data, size) ? size : 0;
}

bool FileTarget::writeThrough(const char* data, std::size_t size) {
    iovec parts[2] = {{pending_.data(), pending_.size()}, {const_cast<char*>(data), size}};
    const bool written = fd_ >= 0 && writeParts(fd_, parts, 2);
    pending_.clear();
    return written;
}

bool FileTarget::restart() {
    pending_.clear();
    return fd_ >= 0 && ::ftruncate(fd_, 0) == 0 && ::lseek(fd_, 0, SEEK_SET) == 0;
}

bool FileTarget::finish() { return writeThrough(nullptr, 0); }

bool FileTarget::close() {
    if (fd_ < 0) return true;
    const bool flushed = pending_.empty() || writeThrough(nullptr, 0);
    const int result = ::close(fd_);
    fd_ = -1;
    return flushed && result == 0;
}
