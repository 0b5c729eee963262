// The lines of the products' parameters files: every setting with an accepted value,
// secure ones included, written in the parameters-file format.
#include "installer/settings/ParamFileExport.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/base/FileDescriptor.h"
#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/text/TextEscape.h"
#include "installer/settings/ParamChecks.h"

namespace {

[[noreturn]] void refusePath(const std::string& path, const std::string& reason) {
    error e = error::repository(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
    e << format_message("err_filewrite1", quote_string(path), reason);
    throw e;
}

/// The non-empty components of a path, in order.
std::vector<std::string> pathComponents(const std::string& path) {
    std::vector<std::string> components;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

bool hasControlCharacter(const std::string& path) {
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

}  // namespace

void ParamManager::ParamFileExport::preparePath(const std::string& path) {
    if (path.empty()) return;
    if (path[0] != '/') refusePath(path, "the path is not absolute");
    if (param_checks::hasParentComponent(path)) refusePath(path, "the path holds a '..' component");
    if (hasControlCharacter(path)) refusePath(path, "the path holds a control character");
    // Each folder opened from the one before without following a link: a
    // link anywhere along the path could lead the file anywhere.
    FileDescriptor folder(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) refusePath(path, std::strerror(errno));
    const std::vector<std::string> components = pathComponents(path);
    for (std::size_t i = 0; i + 1 < components.size(); ++i) {
        const char* name = components[i].c_str();
        int next = ::openat(folder.get(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // A missing folder (the product's own, on a first installation) is
        // made, root's and readable by all as /etc's folders are; the file
        // itself stays 0600.
        if (next < 0 && errno == ENOENT) {
            if (::mkdirat(folder.get(), name, 0755) != 0 && errno != EEXIST)
                refusePath(path, std::strerror(errno));
            next = ::openat(folder.get(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (next < 0) {
            struct stat st;
            if (::fstatat(folder.get(), name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
                refusePath(path, "a folder along the path is a symbolic link");
            refusePath(path, std::strerror(errno));
        }
        folder.reset(next);
    }
    struct stat st;
    if (components.empty() ||
        ::fstatat(folder.get(), components.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (S_ISLNK(st.st_mode)) refusePath(path, "it is a symbolic link");
    if (S_ISDIR(st.st_mode)) refusePath(path, "it is a directory");
    if (!S_ISREG(st.st_mode)) refusePath(path, "it is not a regular file");
    // Only what looks like an earlier run's file is replaced (and removed
    // at the end): anything else there is someone's own file.
    if (st.st_uid != 0) refusePath(path, "it is not owned by root");
    if ((st.st_mode & 07777) != 0600) refusePath(path, "it is readable or writable by others");
    if (st.st_nlink != 1) refusePath(path, "it has more than one link");
}

ParamManager::ParamFileExport::file_t& ParamManager::ParamFileExport::fileOf(
    const std::string& product, const std::string& path) {
    for (file_t& file : files_)
        if (file.productId == product) return file;
    // Two products whose builds name one path share the file.
    for (file_t& file : files_)
        if (file.path == path) return file;
    Log(Log::DEBUG) << "DEBUG: ParamManager::ParamFileExport::file_t::file_t create " << path;
    files_.push_back(file_t{product, path, std::string()});
    return files_.back();
}

void ParamManager::ParamFileExport::visit(const ParamPtr& param) {
    if (!param->hasValue()) return;
    for (const Param::owner_t& owner : param->getComponents()) {
        const std::string path = owner->getParametersFilePath();
        // A build that names no parameters file gets none.
        if (path.empty()) continue;
        file_t& file = fileOf(owner->getProductId(), path);
        Log(Log::DEBUG) << "DEBUG: export to file param " << param->getId() << "="
                        << (param->isSecret() ? "***" : quote_string(param->getValue())) << " file "
                        << file.path;
        file.text += param->getId() + "=" + quote_string(param->getValue()) + "\n";
    }
}
