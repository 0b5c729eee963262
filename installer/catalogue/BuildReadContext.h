#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/system/Opsys.h"
#include "installer/downloads/DownloadSettings.h"

class TiXmlElement;
struct CatalogueSettings;
namespace ExtCatalog {
class Feed;
}

/// What reading a build file takes from the run besides the file itself: the
/// running system (for the gpgcheck rule), whether and where to ask the
/// extension catalogue, the catalogue release the build belongs to, and the
/// self-upgrade check of the root element.
///
/// ofRun() gives the run's own; tests and tools set the fields they need.
struct BuildReadContext {
    /// The running system; only its family is read.
    Opsys system{"", "", "", "", ""};
    /// True: the run needs no extensions, the feed is not asked.
    bool skip_ext_catalog = true;
    /// The operator's feed address; empty: the build file's "ext_catalog" url.
    std::string ext_catalog_url;
    /// The catalogue release's id and version, taken when the build file's
    /// product section cannot be read (empty: nothing to fall back to).
    std::string catalogue_release_id;
    std::string catalogue_release_version;
    /// How the default feed downloads (proxy, certificates, retries).
    DownloadSettings downloads;
    /// Makes the feed of a base URL; empty: ExtCatalog::Feed over curl.
    std::function<std::unique_ptr<ExtCatalog::Feed>(const std::string& url)> make_feed;
    /// Looks at the root element before anything else of the file is read and
    /// may throw to have the installer upgrade itself first; empty: no check.
    std::function<void(const TiXmlElement* root)> check_required_version;

    /// The running system, and the extension and download settings and the
    /// self-upgrade check of the run's settings.
    static BuildReadContext ofRun(const CatalogueSettings& settings);
};
