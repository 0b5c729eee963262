// Replaces a file as a whole or not at all: a private temporary file in the target's
// folder, flushed to disk and then linked or renamed into place.
#include "common/base/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"

namespace {

/// How much of the target's name a named temporary file repeats, so that an
/// operator can tell whose it is while the name stays far below NAME_MAX.
const std::size_t kNamePrefix = 32;
/// Attempts at a free temporary name before giving up.
const int kNameAttempts = 100;

/// Six letters and digits, different at every call (collisions are caught by
/// O_EXCL or EEXIST and tried again).
std::string randomSuffix() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static thread_local std::uint64_t state =
        static_cast<std::uint64_t>(::getpid()) << 32 ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // splitmix64
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    std::string suffix;
    for (int i = 0; i < 6; ++i, z /= 62) suffix += kLetters[z % 62];
    return suffix;
}

/// A fresh hidden name for a temporary file beside `name`.
std::string temporaryName(const std::string& name) {
    return "." + name.substr(0, kNamePrefix) + "." + randomSuffix();
}

/// Links the unnamed file fd into folder as name. AT_EMPTY_PATH needs a
/// capability the program may lack; the descriptor's entry under /proc does
/// the same without it.
int linkDescriptor(int fd, int folder, const std::string& name) {
    if (::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno != ENOENT && errno != EPERM) return -1;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW);
}

}  // namespace

AtomicFile::AtomicFile(const std::string& target, mode_t mode, Existing existing)
    : target_(target), mode_(mode), existing_(existing), folder_(-1), fd_(-1) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : target.substr(0, slash);
    name_ = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name_.empty()) fail("err_filewrite1", EISDIR);
    folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) fail("err_filewrite1", errno);
    openTemporary();
}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::openTemporary() {
    fd_ = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ >= 0) return;
    // EOPNOTSUPP: the file system has no unnamed files; EISDIR: the kernel
    // does not know O_TMPFILE.
    if (errno != EOPNOTSUPP && errno != EISDIR) {
        const int saved = errno;
        discard();
        fail("err_filewrite1", saved);
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = temporaryName(name_);
        fd_ = ::openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       0600);
        if (fd_ >= 0) {
            temporary_ = name;
            return;
        }
        if (errno != EEXIST) break;
    }
    const int saved = errno;
    discard();
    fail("err_filewrite1", saved);
}

void AtomicFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlinkat(folder_, temporary_.c_str(), 0);
    temporary_.clear();
    if (folder_ >= 0) ::close(folder_);
    folder_ = -1;
}

void AtomicFile::fail(const char* key, int error_number) const {
    error e = error::system(error::REPEAT_MAY_HELP);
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

void AtomicFile::setPermissions() {
    mode_t mode = mode_;
    struct stat old;
    if (existing_ == Existing::keep &&
        ::fstatat(folder_, name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 07777;
        struct stat own;
        if (::fstat(fd_, &own) != 0) fail("err_filewrite2", errno);
        // Before fchmod: changing the owner clears the set-id bits.
        if ((own.st_uid != old.st_uid || own.st_gid != old.st_gid) &&
            ::fchown(fd_, old.st_uid, old.st_gid) != 0)
            fail("err_filewrite2", errno);
    }
    if (::fchmod(fd_, mode) != 0) fail("err_filewrite2", errno);
}

void AtomicFile::renameOverTarget(const std::string& from) {
    if (::renameat(folder_, from.c_str(), folder_, name_.c_str()) != 0)
        fail("err_filewrite2", errno);
    temporary_.clear();
}

void AtomicFile::linkAsTarget() {
    if (linkDescriptor(fd_, folder_, name_) == 0) return;
    if (errno != EEXIST) fail("err_filewrite2", errno);
    // A link cannot replace a name: give the file a name of its own first.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = temporaryName(name_);
        if (linkDescriptor(fd_, folder_, name) == 0) {
            temporary_ = name;
            renameOverTarget(name);
            return;
        }
        if (errno != EEXIST) break;
    }
    fail("err_filewrite2", errno);
}

void AtomicFile::putInPlace() {
    if (temporary_.empty())
        linkAsTarget();
    else
        renameOverTarget(temporary_);
}

void AtomicFile::commit() {
    if (fd_ < 0) fail("err_filewrite2", EBADF);
    setPermissions();
    if (::fsync(fd_) != 0) fail("err_filewrite2", errno);
    putInPlace();
    // The content is on disk already; close() has nothing left to report.
    ::close(fd_);
    fd_ = -1;
    // The new name lasts only once the folder is on disk too. Some file
    // systems cannot flush a folder; the content is in place either way.
    ::fsync(folder_);
    discard();
}

void AtomicFile::replace(const std::string& target, const std::string& content, mode_t mode,
                         Existing existing) {
    AtomicFile file(target, mode, existing);
    file.write(content);
    file.commit();
}
