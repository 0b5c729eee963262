#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sandbox {

/// Makes the tree `name` into `target` (a folder that does not exist yet)
/// with `make`, once per build of the test sandbox: the first process keeps
/// what `make` wrote in the build tree, later ones copy it. CTest runs every
/// test of a binary as a process of its own, so a suite's shared fixture is
/// made again for each test; trees that take long to make and never change
/// once made (the sample mirror's signed repositories) are kept here instead.
///
/// `make` must be code of the sandbox library, or the program's own file
/// must be among `sources`: the entry is known by its name (no dots), the
/// library the program was linked with and the contents of the files and
/// folders in `sources` (what `make` reads), wherever they lie. A program
/// linked before the library was last built may hold older code, so it
/// makes its tree itself, outside the cache. Processes that ask for an
/// entry of the same name at once wait for the one that makes it; a maker
/// that fails or is killed leaves no entry behind. Throws what `make`
/// throws, or std::runtime_error.
void makeCachedTree(const std::string& name, const std::vector<std::string>& sources,
                    const std::function<void(const std::string& folder)>& make,
                    const std::string& target);

}  // namespace sandbox
