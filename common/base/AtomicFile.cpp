#include "common/base/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"

AtomicFile::AtomicFile(const std::string& target, mode_t mode)
    : target_(target), temporary_(target + ".XXXXXX"), mode_(mode), fd_(-1) {
    fd_ = ::mkostemp(&temporary_[0], O_CLOEXEC);
    if (fd_ < 0) {
        const int saved = errno;
        temporary_.clear();
        fail("err_filewrite1", saved);
    }
}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

void AtomicFile::fail(const char* key, int error_number) const {
    error e(4, 2, 1, 2);
    e << format_message(key, target_, std::strerror(error_number));
    throw e;
}

void AtomicFile::write(const char* data, std::size_t size) {
    if (fd_ < 0) fail("err_filewrite2", EBADF);
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            fail("err_filewrite2", errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void AtomicFile::commit() {
    if (fd_ < 0) fail("err_filewrite2", EBADF);
    if (::fchmod(fd_, mode_) != 0 || ::fsync(fd_) != 0) fail("err_filewrite2", errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail("err_filewrite2", errno);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) fail("err_filewrite2", errno);
    temporary_.clear();
}

void AtomicFile::replace(const std::string& target, const std::string& content, mode_t mode) {
    AtomicFile file(target, mode);
    file.write(content);
    file.commit();
}
