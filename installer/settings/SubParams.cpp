// The setting whose value selects a branch of child settings, and the branches it owns.
#include "installer/settings/SubParams.h"

#include "common/base/Log.h"
#include "common/base/error.h"

SubParams::SubParams(owner_t component, std::string id)
    : Param(std::move(component), std::move(id)) {}

// Only the selected branch counts: with branches "a" and "b" and the value "a", an unanswered
// child of "b" does not matter. A child that is itself a SubParams applies the same test to its
// own branch.
bool SubParams::isDefined() const {
    if (!hasValue()) return false;
    const auto branch = branches_.find(getValue());
    if (branch == branches_.end()) return true;
    for (const ParamPtr& child : branch->second)
        if (!child->isDefined()) return false;
    return true;
}

void SubParams::addToBranch(const std::string& key, ParamPtr child) {
    // operator[] creates the missing branch, and children keep the order in which they were added.
    branches_[key].push_back(std::move(child));
}

SubParams::children_t SubParams::getBranch(const std::string& key) const {
    Log(Log::DEBUG) << "DEBUG: SubParams::getBranch: br=" << key << ", param ID " << getId();
    const auto branch = branches_.find(key);
    // Callers test hasBranch() first when the key may be unknown.
    if (branch == branches_.end()) THROW_INTERNAL_ERROR("installer/settings/SubParams");
    return branch->second;
}

std::vector<std::string> SubParams::getBranchKeys() const {
    std::vector<std::string> keys;
    for (const auto& branch : branches_) keys.push_back(branch.first);
    return keys;
}
