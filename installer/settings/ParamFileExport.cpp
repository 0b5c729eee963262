#include "installer/settings/ParamFileExport.h"

#include <sys/stat.h>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/text/TextEscape.h"
#include "installer/settings/ParamChecks.h"

namespace {

[[noreturn]] void refusePath(const std::string& path, const char* reason) {
    error e = error::repository(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
    e << format_message("err_filewrite1", quote_string(path), reason);
    throw e;
}

bool hasControlCharacter(const std::string& path) {
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

}  // namespace

void ParamManager::ParamFileExport::checkPath(const std::string& path) {
    if (path[0] != '/') refusePath(path, "the path is not absolute");
    if (param_checks::hasParentComponent(path)) refusePath(path, "the path holds a '..' component");
    if (hasControlCharacter(path)) refusePath(path, "the path holds a control character");
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return;
    if (S_ISLNK(st.st_mode)) refusePath(path, "it is a symbolic link");
    if (S_ISDIR(st.st_mode)) refusePath(path, "it is a directory");
    if (!S_ISREG(st.st_mode)) refusePath(path, "it is not a regular file");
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
