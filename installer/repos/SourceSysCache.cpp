// The installed packages of the system read from a package-description cache file (one that
// only root could have written) instead of the rpm or dpkg database.
#include "installer/repos/SourceSysCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/base/FileDescriptor.h"
#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/repository/Repository.h"

namespace {

// Reads a cache file of package records into the repository as SYSTEM packages, after checking the
// file through its open descriptor. The brief read opens and checks first, then hands the
// descriptor on for parsing. A refused file gives a warning and -1, and the run goes on without
// its packages; a failed open, parse or close throws.
error cacheFileError(const char* key, const std::string& path) {
    error e = error::system();
    e << format_message(key, path.c_str());
    return e;
}

void warnUntrustedCache(const std::string& path, const char* why) {
    Log(Log::WARNING) << "Warning: the package cache file " << path << " is ignored: " << why;
}

}  // namespace

SourceSysCache::SourceSysCache(Repository* repository, const std::string& path, uid_t trusted_owner)
    : Source(repository), path_(path), trusted_owner_(trusted_owner) {}

// The caller owns the returned descriptor and must close it; -1 means the refusal was already
// logged.
int SourceSysCache::openTrusted() const {
    // O_NONBLOCK: a planted FIFO must not hang the run before it is refused.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Saved at once, because later calls, logging included, may change errno.
        const int reason = errno;
        if (reason == ELOOP) {
            warnUntrustedCache(path_, "it is a symbolic link");
            return -1;
        }
        Log(Log::WARNING) << format_message("err_syscache_open", path_.c_str()) << ": "
                          << std::strerror(reason);
        throw cacheFileError("err_syscache_open", path_);
    }
    FileDescriptor guard(fd);
    struct stat status;
    const char* why = nullptr;
    // The descriptor is examined, not the path, so the file checked is the file read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        why = "it is not a regular file";
    } else if (status.st_uid != trusted_owner_) {
        // Ownership matters beside the mode bits: an owner can rewrite the file or change its mode
        // at will.
        why = "it belongs to another user";
    } else if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        // Mode 0644 passes, while 0664 leaves the group write bit 020 set and is refused.
        why = "others may write it";
    }
    if (why != nullptr) {
        warnUntrustedCache(path_, why);
        return -1;
    }
    // Gives up the guard's ownership; without this the descriptor would be closed on return, as it
    // is on the refusals above.
    return guard.release();
}

void SourceSysCache::readSystemPackagesBrief() {
    const int fd = openTrusted();
    if (fd >= 0) readTrusted(fd);
}

// Takes over fd: once fdopen succeeds the stream owns it and fclose closes both, so only the
// failure branch closes fd itself.
void SourceSysCache::readTrusted(int fd) {
    std::FILE* stream = ::fdopen(fd, "r");
    if (stream == nullptr) {
        ::close(fd);
        throw cacheFileError("err_syscache_open", path_);
    }
    try {
        repository().addFromCache(stream, Package::SYSTEM, Repository::DUPS_APPEND, this);
    } catch (const error& e) {
        std::fclose(stream);
        Log(Log::WARNING) << "Error: " << e.message();
        throw cacheFileError("err_syscache_read", path_);
    }
    if (std::fclose(stream) != 0) throw cacheFileError("err_syscache_read", path_);
}
