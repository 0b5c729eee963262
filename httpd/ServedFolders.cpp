// The folders files are served from, opened once, and paths opened only when they resolve
// beneath the folder they were built from.
#include "httpd/ServedFolders.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "common/base/FileDescriptor.h"
#include "httpd/ServerOptions.h"

namespace {

// Compares whole path parts: "/srv/www2" starts with "/srv/www", but the character after those 8
// is "2" and not "/", so it is outside. "/" needs its own branch, since "/etc" has no slash after
// the first. An empty text, which is a real path that could not be found, is beneath nothing.
bool beneath(const std::string& real, const std::string& folder) {
    if (real.empty() || folder.empty()) return false;
    if (folder == "/") return true;
    return real.compare(0, folder.size(), folder) == 0 &&
           (real.size() == folder.size() || real[folder.size()] == '/');
}

/// rest opened for reading beneath the folder; -1 with errno, ENOSYS when
/// the kernel has no openat2.
int openAt2Beneath(int folder, const std::string& rest) {
    struct open_how how = {};
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
    how.flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    // The kernel refuses an empty path; "." opens the folder itself.
    const std::string relative = rest.empty() ? std::string(".") : rest;
    return static_cast<int>(::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how));
}

/// The folder rest beneath folder, as an O_PATH descriptor.
int openFolderBeneath(int folder, const std::string& rest) {
    struct open_how how = {};
    how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    return static_cast<int>(::syscall(SYS_openat2, folder, rest.c_str(), &how, sizeof how));
}

// Keeps empty parts: "a/b.txt" gives "a" and "b.txt", "a/" gives "a" and "", and "" gives one
// empty part. The result thus has at least one part, which openParent() relies on when it takes
// the last.
std::vector<std::string> pathParts(const std::string& rest) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t slash = rest.find('/', start);
        if (slash == std::string::npos) slash = rest.size();
        parts.push_back(rest.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

}  // namespace

ServedFolders::~ServedFolders() {
    for (const Folder& folder : folders_)
        if (folder.fd >= 0) ::close(folder.fd);
}

void ServedFolders::open(const ServerOptions& options) {
    for (const Folder& folder : folders_)
        if (folder.fd >= 0) ::close(folder.fd);
    folders_.clear();
    std::vector<std::string> paths = {options.get(ServerOptions::kRoot)};
    for (const std::string& item : options.list(ServerOptions::kAliases)) {
        // An item "/docs=/srv/docs" adds "/srv/docs"; one without "=" names no folder and is
        // passed over.
        const std::size_t equals = item.find('=');
        if (equals != std::string::npos) paths.push_back(item.substr(equals + 1));
    }
    // A folder that cannot be opened is still listed, with fd -1, so that later lookups can try it
    // again.
    for (const std::string& path : paths)
        folders_.push_back({path, ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)});
}

// Tries the folders in order, the root first, and returns the first descriptor that opens. A
// failure in one folder only moves on to the next whose path starts the text.
int ServedFolders::openBeneath(const std::string& path) const {
    errno = ENOENT;
    for (const Folder& folder : folders_) {
        if (path.compare(0, folder.path.size(), folder.path) != 0) continue;
        // With the folder "." the path "./a/b.html" leaves "a/b.html". The leading slashes must
        // go, because RESOLVE_BENEATH refuses an absolute path.
        std::string rest = path.substr(folder.path.size());
        while (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
        // A folder made after the start is opened now.
        FileDescriptor late(
            folder.fd >= 0 ? -1 : ::open(folder.path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        const int base = folder.fd >= 0 ? folder.fd : late.get();
        if (base < 0) continue;
        int fd = openAt2Beneath(base, rest);
        if (fd >= 0) return fd;
        // Only a kernel without openat2 goes on to the comparison of real paths; any other error
        // is the answer for this folder.
        if (errno != ENOSYS) continue;
        if (!beneath(realPathOf(path), realPathOf(folder.path))) {
            errno = EXDEV;
            continue;
        }
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd >= 0) return fd;
    }
    return -1;
}

const ServedFolders::Folder* ServedFolders::folderOf(const std::string& path,
                                                     std::string* rest) const {
    for (const Folder& folder : folders_) {
        if (path.compare(0, folder.path.size(), folder.path) != 0) continue;
        *rest = path.substr(folder.path.size());
        // For the folder "/srv/www" the path "/srv/www2/x" leaves "2/x", which belongs to another
        // folder. A folder path that ends in "/" has already matched its slash.
        if (!rest->empty() && rest->front() != '/' && folder.path.back() != '/') continue;
        while (!rest->empty() && rest->front() == '/') rest->erase(0, 1);
        return &folder;
    }
    return nullptr;
}

// Walks from the served folder to the parent one part at a time, current being the folder reached
// so far. When the path has no folder part, the result is a duplicate of the served folder's
// descriptor.
int ServedFolders::openParent(const std::string& path, bool make, std::string* leaf) const {
    std::string rest;
    const Folder* folder = folderOf(path, &rest);
    if (!folder) {
        errno = ENOENT;
        return -1;
    }
    // A folder made after the start is opened now.
    FileDescriptor base(folder->fd >= 0
                            ? ::fcntl(folder->fd, F_DUPFD_CLOEXEC, 0)
                            : ::open(folder->path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (base.get() < 0) return -1;
    std::vector<std::string> parts = pathParts(rest);
    *leaf = parts.back();
    parts.pop_back();
    FileDescriptor current(::fcntl(base.get(), F_DUPFD_CLOEXEC, 0));
    std::string prefix;
    for (const std::string& part : parts) {
        // These parts are refused before any lookup, so "a//b" and "a/../b" both end in EXDEV.
        if (part.empty() || part == "." || part == "..") {
            errno = EXDEV;
            return -1;
        }
        prefix += (prefix.empty() ? "" : "/") + part;
        // Each step is looked up from the served folder again, so that a
        // link met on the way is followed only while it stays beneath it.
        int next = openFolderBeneath(base.get(), prefix);
        if (next < 0 && errno == ENOENT && make) {
            // The new folder is made in current, which the step before has checked. EEXIST means
            // that someone else made it meanwhile, which is as good; the lookup after it checks
            // the result either way.
            if (::mkdirat(current.get(), part.c_str(), 0755) != 0 && errno != EEXIST) return -1;
            next = openFolderBeneath(base.get(), prefix);
        }
        if (next < 0) return -1;
        current.reset(next);
    }
    // The caller uses the leaf as a plain name in the returned folder, so it must not stand for
    // that folder or the one above.
    if (*leaf == "." || *leaf == "..") {
        errno = EXDEV;
        return -1;
    }
    return current.release();
}

bool ServedFolders::contains(const std::string& path) const {
    // The path is opened for reading, so a file that the server may not read counts as not
    // contained.
    const int fd = openBeneath(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::string realPathOf(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}
