// All typed settings of the components loaded in one run: built from the build files'
// declarations, walked by visitors, validated, saved and exported.
#include "installer/settings/ParamManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <unordered_set>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "installer/settings/SubstituteVariables.h"

namespace {

ParamManager* current_manager = nullptr;

/// Marks an id as being resolved for as long as it lives.
class Resolving {
  public:
    Resolving(std::unordered_set<std::string>& ids, const std::string& id) : ids_(ids), id_(id) {
        ids_.insert(id_);
    }
    ~Resolving() { ids_.erase(id_); }
    Resolving(const Resolving&) = delete;
    Resolving& operator=(const Resolving&) = delete;

  private:
    std::unordered_set<std::string>& ids_;
    const std::string& id_;
};

}  // namespace

ParamManager::ParamManager(const values_t& values, std::string saved_settings_path)
    : values_(&values), saved_settings_path_(std::move(saved_settings_path)) {
    current_manager = this;
}

ParamManager::~ParamManager() {
    saveOptionsFile();
    removeExportedFiles();
    if (current_manager == this) current_manager = nullptr;
}

ParamManager* ParamManager::current() { return current_manager; }

bool ParamManager::editable(const ParamPtr& param) const {
    return !param->hasComponentNotToInstall() && !param->is_readonly();
}

void ParamManager::accept(Visitor& visitor, const ParamPtr& start, Walk walk) {
    // A walk is one pass: each setting named by defaults is resolved once.
    ResolutionPass pass;
    bool active = !start;
    visitor.start();
    for (const ParamPtr& param : settings_) {
        if (walk == EDITABLE_ONLY && !editable(param)) continue;
        if (param == start) active = true;
        acceptParam(visitor, param, start, active);
    }
    visitor.finish();
}

void ParamManager::acceptParam(Visitor& visitor, const ParamPtr& param, const ParamPtr& start,
                               bool& active) {
    if (active) visitor.visit(param);
    const auto branching = std::dynamic_pointer_cast<SubParams>(param);
    if (!branching) return;
    if (active) visitor.enterSubParams(branching);
    std::vector<std::string> keys;
    if (!param->hasValue()) {
        keys = branching->getBranchKeys();
    } else if (branching->hasBranch(param->getValue())) {
        keys.push_back(param->getValue());
    }
    for (const std::string& key : keys) {
        if (active) visitor.enterBranch(branching, key);
        for (const ParamPtr& child : branching->getBranch(key)) {
            if (child == start) active = true;
            acceptParam(visitor, child, start, active);
        }
        if (active) visitor.leaveBranch(branching, key);
    }
    if (active) visitor.leaveSubParams(branching);
}

int ParamManager::countComponentsWithSettings() const {
    std::set<ParamOwner*> components;
    for (const ParamPtr& param : settings_) {
        if (!editable(param)) continue;
        for (const Param::owner_t& owner : param->getComponents()) components.insert(owner.get());
    }
    return static_cast<int>(components.size());
}

int ParamManager::countComponentsWithCompleteSettings() const {
    // A component is complete while none of its settings is unanswered.
    std::map<ParamOwner*, bool> complete;
    for (const ParamPtr& param : settings_) {
        if (!editable(param)) continue;
        const bool defined = param->isDefined();
        for (const Param::owner_t& owner : param->getComponents()) {
            auto entry = complete.emplace(owner.get(), true).first;
            entry->second = entry->second && defined;
        }
    }
    return static_cast<int>(std::count_if(complete.begin(), complete.end(),
                                          [](const auto& entry) { return entry.second; }));
}

ParamPtr ParamManager::topLevel(const std::string& id) const {
    const auto found = by_id_.find(id);
    return found == by_id_.end() ? ParamPtr() : found->second;
}

ParamManager::ResolutionPass::ResolutionPass() : manager_(ParamManager::current()) {
    if (manager_) manager_->openPass();
}

ParamManager::ResolutionPass::~ResolutionPass() {
    if (manager_) manager_->closePass();
}

void ParamManager::openPass() {
    if (passes_open_++ > 0) return;
    resolved_.clear();
    resolution_steps_ = 0;
}

void ParamManager::closePass() {
    if (--passes_open_ == 0) resolved_.clear();
}

void ParamManager::substituteParams(std::string& text) {
    // One pass keeps what each setting resolved to: defaults that name one
    // setting many times ("[c0][c0]", each of those "[c1][c1]", ...) or a
    // long chain of them then cost one resolution per setting, not one per
    // path or per top-level default. It also counts its steps and keeps
    // every text below a length, leaving the placeholder beyond either
    // limit: doubling defaults would otherwise fill the memory, and cycles
    // (whose cut values are not kept) take the time.
    ResolutionPass pass;
    substitute_variables(text);
    substitute_placeholders(text, [this, &text](const std::string& name, std::string& value) {
        return resolvePlaceholder(name, value) &&
               text.size() - name.size() - 2 + value.size() <= kMaxResolvedLength;
    });
}

bool ParamManager::resolvePlaceholder(const std::string& name, std::string& value) {
    const ParamPtr param = topLevel(name);
    if (!param) return false;
    if (++resolution_steps_ > kMaxResolutionSteps) {
        if (resolution_steps_ == kMaxResolutionSteps + 1)
            Log(Log::WARNING) << "Warning: the defaults of the settings name each other more than "
                              << kMaxResolutionSteps
                              << " times; the placeholders after that are left as they stand.";
        ++cuts_;
        return false;
    }
    // A default that leads back to a setting being resolved keeps its placeholder.
    if (resolving_.count(name) != 0) {
        ++cuts_;
        return false;
    }
    const auto known = resolved_.find(name);
    if (known != resolved_.end()) {
        value = known->second;
        return true;
    }
    const unsigned cuts = cuts_;
    {
        Resolving guard(resolving_, name);
        value = param->getValueOrDefault();
    }
    // What a cut left depends on where the resolution started.
    if (cuts == cuts_) resolved_.emplace(name, value);
    return true;
}

std::vector<std::string> ParamManager::getExportedFiles() const {
    std::vector<std::string> paths;
    for (const Written& file : exported_) paths.push_back(file.path);
    return paths;
}

void ParamManager::removeExportedFiles() noexcept {
    for (const Written& file : exported_) {
        struct stat now;
        if (::lstat(file.path.c_str(), &now) != 0) continue;
        if (!S_ISREG(now.st_mode) || now.st_dev != file.device || now.st_ino != file.inode) {
            Log(Log::WARNING) << "Warning: " << file.path
                              << " was replaced after it was written; it is left in place.";
            continue;
        }
        if (::unlink(file.path.c_str()) != 0)
            Log(Log::ERROR) << "ERROR: cannot remove " << file.path << ": " << std::strerror(errno);
    }
    exported_.clear();
}
