#pragma once

#include <string>
#include <vector>

#include "common/system/ProxySettings.h"
#include "common/transport/BackendProtocol.h"
#include "installer/plan/ComponentsExamine.h"

class BackendProtocol;
class BuildManager;

/// What the preferences page shows.
struct PreferencesView {
    std::string source_url;
    std::string default_mirror;  ///< the product's own mirror: type "vexon"
    bool locked = false;         ///< the options fix the source
    std::string target_path;
    ProxySettings proxy;
};

/// "preferences": the source ("vexon", "local" for an absolute path, else
/// "mirror") with the target, and the proxy. A stored proxy password is
/// shown as BackendProtocol::kPasswordPlaceholder, never as itself.
void sendPreferences(BackendProtocol& protocol, const PreferencesView& view);

/// What the progress answer reports of a running installation.
struct ProgressView {
    std::string console;    ///< the console text, ready for the page
    bool finished = false;  ///< the job ended and no console text is left
    bool success = false;
    /// The operator's stop ended the installation; stopLeft says what it
    /// left on the system ("" when unknown).
    bool stopped = false;
    std::string stopLeft;
    int webPort = BackendProtocol::kWebPort;
    long progressTimeout = 30;  ///< the options' web_progress_info_connection_timeout
};

/// What a progress answer tells of a release of the catalogue, taken once
/// on the loop's thread before the installation starts: the installation's
/// thread rates the releases again while it runs, and the answers never
/// read them meanwhile.
struct ProgressRelease {
    std::string name;  ///< the name the installation registers its packages under
    std::string productId;
    std::string productName;
    std::string action;
    std::string version;
    std::string codename;
};

/// The selected releases of the catalogue, as progress answers tell them.
std::vector<ProgressRelease> progressReleases(const BuildManager& catalogue);

/// The progress "products" (one per release being installed, or, before the
/// installation registered its packages, the selected releases as
/// "waiting"), then "console", for an installation that the operator's
/// stop ended "stopped" with what the stop left as its text, and "options".
void sendProgress(BackendProtocol& protocol, const ProgressView& view,
                  const std::vector<ProgressRelease>& releases);

/// Status "ok" and "examine" with one "warning" per examination result.
void sendExamineResults(BackendProtocol& protocol,
                        const std::vector<ComponentsExamine::Result>& results);
