#pragma once

#include <map>
#include <string>
#include <vector>

#include "installer/settings/Param.h"

/// A setting whose value selects a branch of child settings. The branches
/// are filled while the declarations are read and own their children.
class SubParams : public Param {
  public:
    typedef std::vector<ParamPtr> children_t;
    typedef std::map<std::string, children_t> branches_t;

    SubParams(owner_t component, std::string id);

    /// Answered when a value was accepted and every child of the branch that
    /// the value selects is (an empty branch, or a value that selects none,
    /// counts as answered).
    bool isDefined() const override;

    /// Appends child to the branch of key, creating the branch.
    void addToBranch(const std::string& key, ParamPtr child);
    /// A copy of the children of branch key; an unknown key is an internal error.
    children_t getBranch(const std::string& key) const;
    /// The branch keys in byte order.
    std::vector<std::string> getBranchKeys() const;
    bool hasBranch(const std::string& key) const { return branches_.count(key) != 0; }

  private:
    branches_t branches_;
};
