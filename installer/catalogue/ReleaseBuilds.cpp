// The build of a release that fits the running system.
#include "common/base/Log.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Release.h"

// Picks the build that fits a system and logs the choice; hasSupportedBuild goes through the same
// selection, so asking it writes the same log lines.
boost::shared_ptr<Build> Release::getBestBuild(const Opsys& system) const {
    Log{Log::DEBUG} << "Select best build of " << id << " for current OS";
    boost::shared_ptr<Build> best = builds.getBestBuild(system);
    if (best) {
        Log{Log::INFO} << "The getBestBuild function has selected the build " << best->config
                       << " for installation.";
    }
    return best;
}

bool Release::hasSupportedBuild(const Opsys& system) const {
    const boost::shared_ptr<Build> best = getBestBuild(system);
    // The pointer is tested first because no build may fit.
    return best && !best->deprecated;
}
