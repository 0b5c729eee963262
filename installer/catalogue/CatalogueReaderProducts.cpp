// Reading of the product files: the product, its releases and their builds.
#include <tinyxml.h>

#include <boost/make_shared.hpp>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/CatalogueReader.h"
#include "installer/catalogue/CatalogueXml.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/downloads/SelfUpgrade.h"

namespace {

// The second argument is the bare path when there is no element to point at, otherwise the text
// made by fileAt.
[[noreturn]] void throwProductError(const char* key, const std::string& fileAndPlace) {
    throw error::repository() << format_message(key, fileAndPlace);
}

/// The optional "src" attribute of the first child named name.
std::string childSource(const TiXmlElement* root, const char* name) {
    // A missing element and a missing "src" both give the empty string, so neither is an error.
    const TiXmlElement* child = root->FirstChildElement(name);
    return child ? tinybind::get_attribute_or_empty(child, "src") : std::string();
}

// Both element names are read by the same code; nothing later tells them apart.
bool isReleaseElement(const TiXmlElement* element) {
    return element->ValueStr() == "release" || element->ValueStr() == "release_1";
}

/// A required release attribute; missing, it throws key with the file and
/// the element's place.
std::string releaseAttribute(const TiXmlElement* element, const char* name, const char* key,
                             const std::string& path) {
    // Only a missing attribute is refused. One written as name="" passes here and reaches the
    // Release constructor as an empty string.
    const char* value = element->Attribute(name);
    if (!value) throw error::repository() << format_message(key, path, rowCol(element));
    return value;
}

// The build counterpart of releaseAttribute. The message gets the place with the file name in it:
// for p.xml at row 5, column 3 it is " (p.xml: row 5, col 3)", where a release gives " (row 5, col
// 3)". An empty value passes here too.
std::string buildAttribute(const TiXmlElement* element, const char* name, const char* key,
                           const std::string& path) {
    const char* value = element->Attribute(name);
    if (!value) throw error::repository() << format_message(key, path, placeInFile(path, element));
    return value;
}

// Fills release.best_with from the optional compatibility_info. Its absence is normal for a
// release, while readCompatibility refuses it for an add-on. Once a best_with entry is present,
// its product id and each of its version texts must be non-empty.
void parseBestWith(const TiXmlElement* element, Release& release, const std::string& path) {
    const TiXmlElement* info = element->FirstChildElement("compatibility_info");
    if (!info) {
        Log{Log::DEBUG} << "parseBestWith: no compatibility info in " << release.name;
        return;
    }
    for (const TiXmlElement* best : tinybind::children(info, "best_with")) {
        const std::string productId = tinybind::get_attribute_or_empty(best, "product_id");
        if (productId.empty()) throwReadingError("Empty prod_id in best_with", path, best);
        for (const TiXmlElement* version : tinybind::children(best, "version")) {
            const std::string text = tinybind::get_text(version);
            if (text.empty()) {
                throwReadingError("Empty version in prod_id=" + productId + " in best_with", path,
                                  version);
            }
            Log{Log::DEBUG} << "parseBestWith: product " << release.name << " best with "
                            << productId << " " << text;
            // Each version element gives its own pair, so a product with versions 1.0 and 2.0 is
            // put in twice, once per version. A best_with without version elements adds nothing.
            release.best_with.emplace(productId, text);
        }
    }
}

}  // namespace

// Reads one product file into a Product shared by all its releases, then hands over to
// readReleases, which fills the catalogue. Identity and visibility come from the catalogue entry;
// key packages, codes, icons and links come from the file.
void CatalogueReader::readProductFile(const ProductRef& entry, const std::string& path) {
    Log{Log::DEBUG} << "Try to read and parse " << path;
    try {
        // Load failures leave this call as repository errors with the given message key. The catch
        // at the end serves binding errors from the reads that follow.
        const std::unique_ptr<tinybind::Document> document =
            loadCatalogueDocument(path, "err_inf3_parse");
        const TiXmlElement* root = document->RootElement();
        // Without a root element there is no row or column to name, so the message gets the path
        // alone.
        if (!root) throwProductError("err_inf3_root", path);
        if (root->ValueStr() != "product")
            throwProductError("err_inf3_nonprod", fileAt(path, root));
        // The file's own id must be present and non-empty, but it is not used further: product->id
        // is taken from the entry.
        const char* id = root->Attribute("id");
        if (!id || !*id) throwProductError("err_inf3_noid", fileAt(path, root));
        // The required installer version is looked at before the product's content, so a file
        // meant for another version is dealt with before its details are read.
        SelfUpgrade::check_required_DW_version(root, settings_.self_upgrade);

        auto product = boost::make_shared<Product>();
        readKeyPackageGroups(root, product->keypackages, product->upgrade_code,
                             product->product_code);
        // At least one group is needed and the first must hold a name; later groups are not
        // checked here. The order of the two tests matters, because front() on an empty vector is
        // undefined.
        if (product->keypackages.empty() || product->keypackages.front().empty())
            throwProductError("err_prod_keypkg", fileAt(path, root));
        product->id = entry.id;
        product->name = entry.name;
        product->hidden_to_install = entry.hidden_to_install;
        product->incompatible_with = entry.incompatible_with;
        product->active_icon = childSource(root, "active_icon");
        product->disabled_icon = childSource(root, "disabled_icon");
        product->product_site = childSource(root, "product_site");
        product->kb_article_upgrade_from_not_supported_versions =
            childSource(root, "kb_article_upgrade_from_not_supported_versions");
        // The releases come last: each keeps the shared product, whose fields are all filled by
        // now.
        readReleases(root, product, referenceDir(entry.reference), path);
    } catch (const tinybind::err& e) {
        throwParseError(path, e);
    }
}

void CatalogueReader::readReleases(const TiXmlElement* root,
                                   const boost::shared_ptr<Product>& product,
                                   const std::string& dir, const std::string& path) {
    bool any = false;
    // One walk with a filter keeps "release" and "release_1" elements in the order of the file; a
    // separate walk for each name would regroup them.
    for (const TiXmlElement* element : tinybind::children(root, "")) {
        if (!isReleaseElement(element)) continue;
        any = true;
        readRelease(element, product, dir, path);
    }
    // The flag is set before readRelease, so a release that is skipped for having no builds still
    // counts. The error is only for a file with no release element at all.
    if (!any) throwProductError("err_inf3_norel", fileAt(path, root));
}

// Builds one Release with its builds and adds it to the catalogue as the last step. An exception
// on the way leaves this release out, but releases read earlier from the same file have already
// been added.
void CatalogueReader::readRelease(const TiXmlElement* element,
                                  const boost::shared_ptr<Product>& product, const std::string& dir,
                                  const std::string& path) {
    const std::string id = releaseAttribute(element, "id", "err_inf3_relid", path);
    const std::string name = releaseAttribute(element, "name", "err_inf3_relname", path);
    const std::string version = releaseAttribute(element, "version", "err_inf3_relver", path);
    const std::string upgradeFrom =
        releaseAttribute(element, "upgrade_allowed_from", "err_inf3_upgalw", path);
    // The fallback "0.1.2" applies only when the attribute is absent; an empty attribute is passed
    // on as an empty string.
    const char* nokey = element->Attribute("nokeyupdate_from");
    BuildManager::release_ptr release;
    // Errors of the constructor know nothing of the file, so the release element's place is added
    // here.
    try {
        release = boost::make_shared<Release>(product, id, name,
                                              tinybind::get_attribute_or_empty(element, "codename"),
                                              version, upgradeFrom, nokey ? nokey : "0.1.2");
    } catch (error& e) {
        rethrowAt(e, path, element);
    }
    release->details_url = tinybind::get_attribute_or_empty(element, "details_url");
    // An absent list is the empty set; a present but empty one holds the
    // empty tier.
    if (const char* tags = element->Attribute("tags")) release->tags.assign(tags);
    if (const char* tags = element->Attribute("promoted_tags")) release->promoted_tags.assign(tags);
    release->hide_mask =
        BuildManager::parseHideTags(tinybind::get_attribute_or_empty(element, "hide_tags"));
    release->whp_api_version = tinybind::get_attribute_or_empty(element, "whp_api_version");
    release->dispatcher_api_version =
        tinybind::get_attribute_or_empty(element, "dispatcher_api_version");
    if (const TiXmlElement* caution = element->FirstChildElement("caution"))
        release->caution = tinybind::get_text(caution, true);

    // Returning here means that a release without builds never reaches addRelease, and its
    // best_with entries are not read either.
    if (!element->FirstChildElement("build")) {
        Log{Log::WARNING} << "In release " << id << " no builds";
        return;
    }
    // Each build is given the release it belongs to, so the release has to exist before the first
    // build is read.
    for (const TiXmlElement* build : tinybind::children(element, "build"))
        release->addBuild(readBuild(build, release, dir, path));
    parseBestWith(element, *release, path);
    catalogue_.addRelease(release);
}

// Serves both products and add-ons; parseAddon passes a null release, so release must not be
// dereferenced here. Environment and deprecated are optional, the other attributes must be
// present.
boost::shared_ptr<Build> CatalogueReader::readBuild(const TiXmlElement* element,
                                                    const BuildManager::release_ptr& release,
                                                    const std::string& dir,
                                                    const std::string& path) {
    const std::string osName = buildAttribute(element, "os_name", "err_inf3_osname", path);
    const std::string osVendor = buildAttribute(element, "os_vendor", "err_inf3_vndr", path);
    const std::string osVersion = buildAttribute(element, "os_version", "err_inf3_osver", path);
    const std::string osArch = buildAttribute(element, "os_arch", "err_inf3_osarch", path);
    const std::string environment = tinybind::get_attribute_or_empty(element, "environment");
    std::string config = buildAttribute(element, "config", "err_inf3_bcfg", path);
    // An empty config is let through, since checkCataloguePath would refuse it. The check must see
    // the text as written, before dir is put in front: with dir "p/v1", an absolute "/x" would
    // become "p/v1//x" and no longer look absolute.
    if (!config.empty()) checkCataloguePath(config, "config of a build", path, element);
    if (!dir.empty()) config = dir + "/" + config;
    // The empty literal stands in the place of the OS release name, which readBuildFileAsCatalogue
    // fills from the build file and a build element does not supply.
    auto build =
        boost::make_shared<Build>(release, osName, osVendor, osVersion, osArch, "", environment,
                                  config, tinybind::get_attribute_or_empty(element, "deprecated"));
    build->base_dir = dir;
    return build;
}
