// The group of settings declared together, with no value of its own.
#include "installer/settings/ParamGroup.h"

ParamGroup::ParamGroup(owner_t component, const std::string& description)
    : SubParams(std::move(component), "__SUBGROUP") {
    setTexts("__group_cant_have_name__", description, "__group_cant_have_errmsg__");
}

bool ParamGroup::isDefined() const {
    if (!hasBranch(std::string())) return true;
    for (const ParamPtr& child : getBranch(std::string()))
        if (!child->isDefined()) return false;
    return true;
}
