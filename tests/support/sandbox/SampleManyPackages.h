#pragma once

#include <string>
#include <vector>

namespace sandbox {

/// The packages addManyPackages adds: vx-extra-001 ... vx-extra-096.
std::vector<std::string> manyPackageNames();

/// Makes the copy of the sample mirror at site one whose recommended preset
/// installs a hundred packages on Debian 12: a component "extras" (needs
/// base) whose packages are those of manyPackageNames (18.0.1-1, each
/// depending on vx-base), added to the preset "recommended" of vexon-18.0's
/// Debian build and appended to the site's packages.txt. Call before the
/// packages are read and built.
void addManyPackages(const std::string& site);

}  // namespace sandbox
