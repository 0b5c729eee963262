// The directory-path setting: absolute, of a restricted alphabet, without a ".." component.
#include "installer/settings/ParamPath.h"

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/system/fileops.h"
#include "installer/settings/ParamChecks.h"

namespace {

const char kPattern[] = "^/[[:alnum:]_[:blank:]()/.-]+$";

/// Whether the path has a root directory: it begins with "/", and not with
/// exactly two slashes and no further one (a network name).
bool isAbsolute(const std::string& text) {
    if (text.empty() || text[0] != '/') return false;
    if (text.size() > 1 && text[1] == '/' && (text.size() == 2 || text[2] != '/'))
        return text.find('/', 2) != std::string::npos;
    return true;
}

}  // namespace

ParamPath::ParamPath(owner_t component, std::string id, bool must_exist)
    : Param(std::move(component), std::move(id)), must_exist_(must_exist) {}

const char* ParamPath::refusal(const std::string& text) const {
    try {
        if (!isAbsolute(text)) return "param_path_not_full";
    } catch (...) {
        return "param_path_not_valid";
    }
    if (fileops::exists(text) && !fileops::is_directory(text)) return "param_path_not_directory";
    if (!param_checks::matches(kPattern, text)) {
        Log(Log::DEBUG) << "DEBUG: The regular expression " << kPattern
                        << " did not match the pattern " << text;
        return "param_path_contains_invalid_characters";
    }
    // "." may stand in a name ("/srv/example.com"); ".." would leave the folder.
    if (param_checks::hasParentComponent(text)) return "param_path_not_valid";
    if (must_exist_ && !fileops::exists(text)) return "param_path_not_exists";
    return nullptr;
}

bool ParamPath::validate(const std::string& text) {
    setCheckDetail(std::string());
    const char* key = refusal(text);
    if (key) setCheckDetail(format_message(key));
    return key == nullptr;
}

void ParamPath::storeValue(const std::string& text) {
    std::string path = text;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    setValueText(path);
}
