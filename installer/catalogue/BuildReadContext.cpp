#include "installer/catalogue/BuildReadContext.h"

#include "installer/options/Options.h"

BuildReadContext BuildReadContext::ofRun() {
    BuildReadContext context;
    context.system = Opsys();
    const Options& options = Options::instance();
    context.skip_ext_catalog = options.skipExtCatalog();
    context.ext_catalog_url = options.extCatalogUrl;
    return context;
}
