// The builds of a release or an add-on, in document order, and the best of them for this
// system.
#include "installer/catalogue/BuildList.h"

#include "common/base/Log.h"
#include "common/system/Opsys.h"
#include "common/system/fileops.h"
#include "installer/catalogue/Build.h"

namespace {

/// The build names the system's version and environment exactly.
bool isExactFor(const Build& build, const Opsys& system) {
    return build.os_version == system.version() && build.environment == system.environment();
}

/// The choice among the fitting builds of one kind (supported or
/// deprecated): the first, unless a later one is exact for the system.
boost::shared_ptr<Build> chooseAmong(const BuildList& fitting, const Opsys& system) {
    boost::shared_ptr<Build> choice;
    for (const boost::shared_ptr<Build>& build : fitting) {
        if (!choice || isExactFor(*build, system)) choice = build;
    }
    return choice;
}

}  // namespace

boost::shared_ptr<Build> BuildList::getBestBuild(const Opsys& system) const {
    Log{Log::DEBUG} << "DEBUG: BuildList::getBestBuild for " << system;
    BuildList supported;
    BuildList deprecated;
    for (const boost::shared_ptr<Build>& build : *this) {
        if (!build->isCompatible(system)) {
            Log{Log::DEBUG} << "DEBUG: " << *build << " is not compatible";
            continue;
        }
        (build->deprecated ? deprecated : supported).add(build);
    }
    // A deprecated build is offered only when no supported one fits.
    return supported.empty() ? chooseAmong(deprecated, system) : chooseAmong(supported, system);
}

boost::shared_ptr<Build> BuildList::findByConfigName(const std::string& name) const {
    for (const boost::shared_ptr<Build>& build : *this) {
        if (fileops::basename(build->config) == name) return build;
    }
    return boost::shared_ptr<Build>();
}
