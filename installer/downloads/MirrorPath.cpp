// Checks of the file names and paths a package source gives before they become local paths
// or parts of URLs.
#include "installer/downloads/MirrorPath.h"

#include <sys/stat.h>

#include <boost/filesystem.hpp>
#include <deque>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"

namespace {

bool isControl(char c) {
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
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

/// The components of a path, in order ("" and "." left out).
void prependComponents(const std::string& text, std::deque<std::string>& pending) {
    std::vector<std::string> components;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        const std::string component = text.substr(start, end - start);
        if (!component.empty() && component != ".") components.push_back(component);
        start = end + 1;
    }
    pending.insert(pending.begin(), components.begin(), components.end());
}

/// The real path of `path`, resolved one component at a time: a symbolic
/// link anywhere along it is replaced by its target, also one whose target
/// does not exist (a dangling link in the middle leads where it points, not
/// into a folder of its own name), and ".." goes up from what is resolved so
/// far. Components that do not exist are taken as they are. Empty after
/// more than 40 links.
boost::filesystem::path realPath(const std::string& text) {
    std::deque<std::string> pending;
    prependComponents(text, pending);
    boost::filesystem::path resolved = !text.empty() && text[0] == '/'
                                           ? boost::filesystem::path("/")
                                           : boost::filesystem::current_path();
    int links = 0;
    while (!pending.empty()) {
        const std::string component = pending.front();
        pending.pop_front();
        if (component == "..") {
            if (resolved.has_relative_path()) resolved = resolved.parent_path();
            continue;
        }
        const boost::filesystem::path next = resolved / component;
        struct stat st;
        if (::lstat(next.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            resolved = next;
            continue;
        }
        boost::system::error_code failure;
        const boost::filesystem::path target = boost::filesystem::read_symlink(next, failure);
        if (failure || ++links > 40) return boost::filesystem::path();
        if (target.is_absolute()) resolved = "/";
        prependComponents(target.string(), pending);
    }
    return resolved;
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
    if (relative.empty() || *relative.begin() == ".." || relative == ".") refuse(path, folder);
}
