// The few values of the run's options and selections that reading the catalogue takes.
#include "installer/catalogue/CatalogueSettings.h"

#include "installer/options/Options.h"

CatalogueSettings CatalogueSettings::ofOptions(const Options& options, const Selections& selections,
                                               const DownloadSettings& downloads) {
    CatalogueSettings settings;
    settings.skip_ext_catalog = options.skipExtCatalog(selections);
    settings.ext_catalog_url = options.extCatalogUrl;
    settings.self_upgrade =
        options.disableSelfUpgrade ? SelfUpgrade::Mode::DISABLED : SelfUpgrade::Mode::UPGRADE;
    settings.downloads = downloads;
    return settings;
}
