// Reads a configuration file that steers a run as root only when nobody but root can have
// written it.
#include "installer/options/TrustedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/base/FileDescriptor.h"

namespace {

/// Empty when the opened file may be trusted, otherwise the reason.
std::string distrust(const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return "it is not a regular file";
    if (st.st_uid != 0 && st.st_uid != ::geteuid())
        return "it is owned by user id " + std::to_string(st.st_uid) +
               ", neither root nor the user running the installer";
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return "it is writable by group or others";
    return std::string();
}

}  // namespace

TrustedFile::Status TrustedFile::read(const std::string& path, std::string& text,
                                      std::string& why) {
    text.clear();
    why.clear();
    // Non-blocking, so that a FIFO planted under the name cannot stop the run.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat st;
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        why = std::strerror(errno);
        return OPEN_FAILED;
    }
    why = distrust(st);
    if (!why.empty()) return UNTRUSTED;

    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) return READ;
        if (got < 0) {
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            text.clear();
            return OPEN_FAILED;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}
