/*
 * Decides whether a file name taken from a mirror may be used below a local folder.
 * checkMirrorPath looks at the text alone, while checkInsideFolder follows the symbolic links on
 * disk and compares the real places. Both throw the same repository error when they refuse.
 */
#include "installer/sources/MirrorPath.h"

#include <boost/filesystem.hpp>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"

namespace {

bool isControl(char c) {
    // Without the cast, bytes from 0x80 up could be negative where char is signed and would count
    // as control characters.
    const unsigned char u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
}

std::string shown(const std::string& name) {
    std::string text = name;
    for (char& c : text)
        if (isControl(c)) c = '?';
    return text;
}

[[noreturn]] void refuse(const std::string& name, const std::string& folder) {
    throw error::repository() << format_message("err_unsafe_file_name", shown(name), folder);
}

bool hasParentComponent(const std::string& name) {
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        // Only a whole component counts: "a/../b" is refused, "a..b" is not.
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

/// The real path of `path`: every symbolic link followed, also one at the
/// end whose target does not exist (yet), with the missing rest appended.
boost::filesystem::path realPath(std::string text) {
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    // Trailing slashes are gone by now, because "link/" would name the link's target and not the
    // link.
    boost::filesystem::path path(text);
    boost::system::error_code failure;
    for (int links = 0; boost::filesystem::is_symlink(path, failure); ++links) {
        const boost::filesystem::path target = boost::filesystem::read_symlink(path, failure);
        // An empty path means failure. Forty links are followed; a further one, as in a loop,
        // gives up.
        if (failure || links == 40) return boost::filesystem::path();
        // A relative target counts from the folder that holds the link.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    boost::filesystem::path real = boost::filesystem::weakly_canonical(path, failure);
    return failure ? boost::filesystem::path() : real;
}

}  // namespace

bool isSafeMirrorPath(const std::string& name) {
    if (!name.empty() && name[0] == '/') return false;
    for (char c : name)
        if (isControl(c)) return false;
    return !hasParentComponent(name);
}

void checkMirrorPath(const std::string& name, const std::string& folder) {
    if (!isSafeMirrorPath(name)) refuse(name, folder);
}

void checkInsideFolder(const std::string& path, const std::string& folder) {
    const boost::filesystem::path real_folder = realPath(folder);
    const boost::filesystem::path real = realPath(path);
    if (real_folder.empty() || real.empty()) refuse(path, folder);
    // Compared component by component: "/srv/t2" is not inside "/srv/t".
    const boost::filesystem::path relative = real.lexically_relative(real_folder);
    // For the folder "/srv/t", "/srv/t/a" gives "a" and passes, "/srv/t2/x" gives "../t2/x" and is
    // refused, and the folder itself gives "." and is refused too.
    if (relative.empty() || *relative.begin() == ".." || relative == ".") refuse(path, folder);
}
