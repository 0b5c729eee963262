#pragma once

#include <string>
#include <vector>

#include "common/repository/Repository.h"
#include "installer/components/ComponentManager.h"

/// The components that the resolver's answer touches beyond the operator's
/// choice: unselected components whose packages are pulled in as
/// dependencies, and installed components whose key packages a synthetic
/// remover takes away. The front ends tell the operator, ask or refuse.
class AffectedComponents {
  public:
    /// The names of the unselected components that carry build packages of
    /// the resolved list that no selected component names: sorted, each once.
    static std::vector<std::string> needAlsoInstall(const ComponentManager& manager,
                                                    const cpkgs_t& packages);
    /// The installed components, not requested for removal, whose key
    /// packages the removers of the resolved list obsolete (directly or by
    /// an obsoletes entry naming them). With denying given: when some of
    /// them deny implicit removal, only those, and *denying is true;
    /// otherwise all of them and *denying is false.
    static std::vector<comp_cptr_t> needAlsoRemove(const ComponentManager& manager,
                                                   const cpkgs_t& packages, Repository& repository,
                                                   bool* denying);
};
