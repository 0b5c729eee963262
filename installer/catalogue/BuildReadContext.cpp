#include "installer/catalogue/BuildReadContext.h"

#include "installer/options/Options.h"
#include "installer/sources/SelfUpgrade.h"

BuildReadContext BuildReadContext::ofRun() {
    BuildReadContext context;
    context.system = Opsys();
    const Options& options = Options::instance();
    context.skip_ext_catalog = options.skipExtCatalog();
    context.ext_catalog_url = options.extCatalogUrl;
    context.check_required_version = [](const TiXmlElement* root) {
        SelfUpgrade::check_required_DW_version(root);
    };
    return context;
}
