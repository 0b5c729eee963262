#pragma once

#include <string>
#include <utility>
#include <vector>

#include "installer/downloads/DownloadSettings.h"

class BuildManager;

namespace driver {

/// The catalogue demands another version of the installer: it is fetched
/// into the cache and checked, and replaces this process with the same
/// command line, own (the words the run was started with). Returns only by
/// ending the process; throws the fetch's `error`. The fetch goes with
/// downloads.
[[noreturn]] void upgrade_self(const std::vector<std::string>& own, const std::string& source,
                               const DownloadSettings& downloads);

/// The same for a wizard: the restarted installer gets the operator's
/// choices so far on its command line (source, target, the proxy of downloads, the selected
/// releases of catalogue when there is one) and the interaction mode
/// ("textUI", "webUI"), so that it goes on where this one was.
[[noreturn]] void upgrade_self_keeping_state(const std::vector<std::string>& own,
                                             const char* user_interaction_mode,
                                             const std::string& source, const std::string& target,
                                             const DownloadSettings& downloads,
                                             const BuildManager* catalogue);

/// (product id, release id) of every selected release, the set-aside ones
/// first.
std::vector<std::pair<std::string, std::string>> selected_releases(const BuildManager& catalogue);

}  // namespace driver
