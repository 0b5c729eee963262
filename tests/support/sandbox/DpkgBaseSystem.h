#pragma once

// A throwaway root's dpkg database cut down to a base system: what a minimal
// server installs (the essential and required packages) and what apt needs,
// with everything those depend on. dpkg reads the file list of every
// installed package and apt its record each time they run; a development
// machine holds several hundred packages that no test's package ever
// depends on, and each run of dpkg or apt in a root paid for all of them.

#include <set>
#include <string>
#include <vector>

namespace sandbox {

class ThrowawayRoot;

/// The names of the packages in a dpkg status text that a base system keeps:
/// those marked Essential or Protected or of Priority required, those named
/// in `wanted`, and what these depend on (Pre-Depends, Depends; of an entry
/// with alternatives the first one installed, by name or through Provides).
/// Packages the text records as not installed are never kept.
std::set<std::string> baseSystemPackages(const std::string& status,
                                         const std::vector<std::string>& wanted);

/// Cuts the dpkg database of `root` down to baseSystemPackages(its status,
/// `wanted`): the status file keeps their records only, the trigger
/// interests of the others go, and the "available" file is emptied (apt
/// never reads it). The files of the packages left out stay on disk, unowned:
/// the machine's programs keep working inside. Does nothing in a root
/// without a dpkg database.
void trimToBaseSystem(const ThrowawayRoot& root, const std::vector<std::string>& wanted);

}  // namespace sandbox
