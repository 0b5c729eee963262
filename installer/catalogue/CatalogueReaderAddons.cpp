// Reading of the add-on files.
#include <tinyxml.h>

#include <boost/make_shared.hpp>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/packages/Version.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/Addon.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/CatalogueReader.h"
#include "installer/catalogue/CatalogueXml.h"

namespace {

/// Add-ons are ordered by their version: a text that is no version stops
/// the reading here, naming the place, not later while sorting.
void checkAddonVersion(const std::string& version, const std::string& path,
                       const TiXmlElement* element) {
    // The Version object is dropped at once: constructing it is the whole check. An error it
    // raises goes on with the file and the element's place added.
    try {
        Version check(version);
    } catch (error& e) {
        rethrowAt(e, path, element);
    }
}

// Refuses two different gaps: no compatibility_info element, and one that yields no range. Only
// the first compatibility_info child is read.
void readCompatibility(const TiXmlElement* element, Addon& addon, const std::string& path) {
    const TiXmlElement* info = element->FirstChildElement("compatibility_info");
    if (!info) throwReadingError("Absent compatibility_info in addon", path, element);
    for (const TiXmlElement* range : tinybind::children(info, "compatible")) {
        // The try stands inside the loop so that a refused range is reported at its own row and
        // column, not at those of the release.
        try {
            addon.addCompatible(tinybind::get_attribute_or_empty(range, "product_id"),
                                tinybind::get_attribute_or_empty(range, "from_version"),
                                tinybind::get_attribute_or_empty(range, "to_version"));
        } catch (error& e) {
            rethrowAt(e, path, range);
        }
    }
    if (!addon.hasCompatible())
        throwReadingError("Absent compatibility info in addon " + addon.id, path, element);
}

}  // namespace

void CatalogueReader::parseAddon(const ProductRef& entry, const std::string& path) {
    Log{Log::DEBUG} << "DEBUG: CatalogueReader::parseAddon: " << path;
    try {
        tinybind::Document document(path);
        const TiXmlElement* root = document.root("addon");
        // Build configs are relative to the folder of the add-on file: the reference "a/b/x.xml"
        // gives "a/b".
        const std::string dir = referenceDir(entry.reference);
        for (const TiXmlElement* element : tinybind::children(root, "release")) {
            auto addon = boost::make_shared<Addon>(
                tinybind::get_attribute_or_empty(element, "id"),
                tinybind::get_attribute_or_empty(element, "name"),
                tinybind::get_attribute_or_empty(element, "version"), entry.lazy);
            // Version and ranges are checked before addAddon, so a release that fails either check
            // does not enter the catalogue.
            checkAddonVersion(addon->version, path, element);
            readCompatibility(element, *addon, path);
            // Unlike a product release, an add-on joins the catalogue before its builds are read;
            // one without builds therefore stays there and only causes the warning below.
            catalogue_.addAddon(addon);
            for (const TiXmlElement* build : tinybind::children(element, "build")) {
                // The null release marks the difference from product builds: an add-on's build
                // belongs to no Release.
                addon->builds.add(readBuild(build, BuildManager::release_ptr(), dir, path));
                Log{Log::DEBUG} << "Addon add " << *addon->builds.back();
            }
            if (addon->builds.empty())
                Log{Log::WARNING} << "In Addon " << addon->id << " no builds";
        }
    } catch (const tinybind::err& e) {
        throwParseError(path, e);
    }
}
