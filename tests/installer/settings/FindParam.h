#pragma once

#include <memory>
#include <string>

#include "installer/settings/ParamManager.h"

/// The first setting with id anywhere in the manager's tree (all branches,
/// whatever the values); null when there is none.
inline ParamPtr findParamIn(const ParamPtr& param, const std::string& id) {
    if (param->getId() == id) return param;
    const auto branching = std::dynamic_pointer_cast<SubParams>(param);
    if (!branching) return ParamPtr();
    for (const std::string& key : branching->getBranchKeys())
        for (const ParamPtr& child : branching->getBranch(key))
            if (ParamPtr found = findParamIn(child, id)) return found;
    return ParamPtr();
}

inline ParamPtr findParam(const ParamManager& manager, const std::string& id) {
    for (const ParamPtr& param : manager.getSettings())
        if (ParamPtr found = findParamIn(param, id)) return found;
    return ParamPtr();
}
