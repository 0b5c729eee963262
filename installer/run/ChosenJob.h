#pragma once

#include <string>

#include "installer/install/JobRecord.h"

class BuildManager;
class ComponentManager;

namespace driver {

/// Where installing release of product leaves it, against the installed
/// release the catalogue rated.
JobRecord::Change change_of(const BuildManager& catalogue, const std::string& product,
                            const std::string& release);

/// The job of a run whose change the operator chose in a wizard, from the
/// catalogue's selected release and the component tree's requests: the
/// first selected release's product and release, the components of that
/// product to be installed anew (every requested one, for a new product)
/// and those to be removed. Empty when no release is selected.
JobRecord job_of_choice(const BuildManager& catalogue, const ComponentManager& tree);

/// The same for a known change of product at release.
JobRecord job_of_choice(const std::string& product, const std::string& release,
                        JobRecord::Change change, const ComponentManager& tree);

}  // namespace driver
