// What reading a build file takes from the run besides the file: the running system, the
// self-upgrade check and the catalogue's settings.
#include "installer/catalogue/BuildReadContext.h"

#include "installer/catalogue/CatalogueSettings.h"
#include "installer/downloads/SelfUpgrade.h"

BuildReadContext BuildReadContext::ofRun(const CatalogueSettings& settings) {
    BuildReadContext context;
    context.system = Opsys();
    context.skip_ext_catalog = settings.skip_ext_catalog;
    context.ext_catalog_url = settings.ext_catalog_url;
    context.downloads = settings.downloads;
    const SelfUpgrade::Mode mode = settings.self_upgrade;
    context.check_required_version = [mode](const TiXmlElement* root) {
        SelfUpgrade::check_required_DW_version(root, mode);
    };
    return context;
}
