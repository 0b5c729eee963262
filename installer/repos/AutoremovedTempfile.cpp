// A private temporary file (mode 0600) below a root folder, filled with a text and removed
// when its guard goes.
#include "installer/repos/AutoremovedTempfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/base/error.h"

namespace {

[[noreturn]] void throwTempfileError(int code) {
    error e = error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
    e << "Can not create temporary file to store gpg public key: " << std::strerror(code);
    throw e;
}

bool writeWhole(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

AutoremovedTempfile::AutoremovedTempfile(const std::string& root, const std::string& pattern,
                                         const std::string& text)
    : root_(root) {
    const std::string full = root + pattern;
    std::vector<char> name(full.begin(), full.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) throwTempfileError(errno);
    path_ = std::string(name.data()).substr(root.size());
    const bool written = writeWhole(fd, text + "\n");
    const int write_errno = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(name.data());
        throwTempfileError(written ? errno : write_errno);
    }
}

AutoremovedTempfile::~AutoremovedTempfile() { ::unlink((root_ + path_).c_str()); }
