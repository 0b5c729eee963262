// Makes a folder that only the effective user can enter, refusing links and other users'
// folders without changing them.
#include "common/base/PrivateDirectory.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <boost/filesystem.hpp>
#include <cerrno>
#include <cstring>

#include "common/base/FileDescriptor.h"

namespace {

/// Why the path could not be opened as a folder.
std::string openFailure(const std::string& path, int reason) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return "it is a symbolic link";
    return std::strerror(reason);
}

}  // namespace

std::string make_private_directory(const std::string& path) {
    const boost::filesystem::path parent = boost::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        boost::system::error_code ec;
        boost::filesystem::create_directories(parent, ec);
        if (ec) return ec.message();
    }
    // mkdir's mode only loses bits to the umask, never gains any.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
    const FileDescriptor folder(
        ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() < 0) return openFailure(path, errno);
    struct stat st;
    if (::fstat(folder.get(), &st) != 0) return std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return std::strerror(ENOTDIR);
    if (st.st_uid != ::geteuid()) return "it belongs to user id " + std::to_string(st.st_uid);
    if ((st.st_mode & 07777) != 0700 && ::fchmod(folder.get(), 0700) != 0)
        return std::strerror(errno);
    return std::string();
}
