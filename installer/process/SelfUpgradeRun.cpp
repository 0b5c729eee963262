// The installer's self-upgrade: the version the catalogue demands fetched into the cache
// and run with the same command line, or a wizard's choices so far.
#include "installer/process/SelfUpgradeRun.h"

#include "common/system/SystemCommandRunner.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/downloads/SelfUpgrade.h"

namespace driver {

// The fetch comes first, so an error from it leaves this process in place with nothing restarted.
// The function is [[noreturn]], which makes it a rule that restart() never comes back: falling off
// the end here would be undefined behaviour.
void upgrade_self(const std::vector<std::string>& own, const std::string& source,
                  const DownloadSettings& downloads) {
    SystemCommandRunner runner;
    const std::string path = SelfUpgrade::get_new_version(source, downloads, runner);
    SelfUpgrade::restart(path, SelfUpgrade::restart_with(own));
}

// Follows the same two steps as upgrade_self() and differs in the command line, which is built
// from the wizard's state as well as from own.
void upgrade_self_keeping_state(const std::vector<std::string>& own,
                                const char* user_interaction_mode, const std::string& source,
                                const std::string& target, const DownloadSettings& downloads,
                                const BuildManager* catalogue) {
    SystemCommandRunner runner;
    const std::string path = SelfUpgrade::get_new_version(source, downloads, runner);
    // A null catalogue gives an empty list, the same as a catalogue with nothing selected.
    const std::vector<std::pair<std::string, std::string>> releases =
        catalogue ? selected_releases(*catalogue)
                  : std::vector<std::pair<std::string, std::string>>();
    SelfUpgrade::restart(
        path, SelfUpgrade::get_arguments_with_state(own, user_interaction_mode, source, target,
                                                    downloads.proxy, releases));
}

std::vector<std::pair<std::string, std::string>> selected_releases(const BuildManager& catalogue) {
    std::vector<std::pair<std::string, std::string>> selected;
    // The pairs keep the order of getReleases(), and a product with two selected releases appears
    // twice, as (p, r1) and (p, r2).
    for (const BuildManager::release_ptr& release : catalogue.getReleases(true))
        if (release->selected) selected.emplace_back(release->product->id, release->id);
    return selected;
}

}  // namespace driver
