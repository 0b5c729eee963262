// A build file given as the catalogue: one product, one release, one build.
#include <boost/make_shared.hpp>

#include "common/base/error.h"
#include "common/system/fileops.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/CatalogueReader.h"
#include "installer/catalogue/CatalogueXml.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

namespace {

/// The shown name of the products that a build file names only by id.
std::string productName(const std::string& id) {
    if (id == "vexon") return "Vexon";
    if (id == "pagefoundry") return "PageFoundry";
    if (id == "keyway") return "Keyway";
    return id;
}

boost::shared_ptr<Product> productOf(const BuildInfFile& file) {
    auto product = boost::make_shared<Product>();
    product->id = file.product_id;
    product->name = productName(file.product_id);
    product->keypackages = file.keypackages;
    product->upgrade_code = file.upgrade_code;
    product->product_code = file.product_code;
    return product;
}

}  // namespace

void CatalogueReader::readBuildFileAsCatalogue(const std::string& path) {
    const std::string name = fileops::basename(path);
    // Only the product, the release and the system are wanted here: the
    // extension catalogue is asked when the build is loaded, and a build file
    // read as the catalogue demands no installer version.
    BuildReadContext context = BuildReadContext::ofRun(settings_);
    context.skip_ext_catalog = true;
    context.check_required_version = nullptr;
    const BuildInfFile file(path, name, context);

    // A product section that could not be read leaves the id empty: there is
    // no product to offer then, and no file name to make of it.
    checkFileNameId(file.product_id, "product id", path, nullptr);
    BuildManager::release_ptr release;
    try {
        release = boost::make_shared<Release>(productOf(file), file.release_id, file.release_name,
                                              file.codename, file.version,
                                              file.upgrade_allowed_from, "0.0");
    } catch (error& e) {
        rethrowAt(e, path, nullptr);
    }
    auto build = boost::make_shared<Build>(release, file.os_name, file.os_vendor, file.os_version,
                                           file.os_arch, file.os_release_name, file.environment,
                                           name, file.deprecated);
    build->parameters_file = file.parameters_file;
    release->addBuild(build);
    catalogue_.addRelease(release);
}
