// The extension packages of a build file: asked of the extension catalogue
// feed and made from the build file's template element.
#include <tinyxml.h>

#include <list>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/packages/ExtCatalogPackage.h"
#include "installer/catalogue/BuildInfFileReader.h"
#include "installer/catalogue/ExtCatalogFeed.h"

namespace {

// The search for this text is not tied to the end of the address, so it may match in the middle.
const char* const kOldApiTail = "/api/v2/packages";

/// The feed address without an old-format API tail (cut at its last
/// occurrence), which is logged.
std::string withoutOldApiTail(const std::string& url) {
    // Whatever follows the match is dropped with it: "H/api/v2/packages/x" becomes "H", and an
    // address without the tail is returned unchanged.
    const std::size_t tail = url.rfind(kOldApiTail);
    if (tail == std::string::npos) return url;
    const std::string cut = url.substr(0, tail);
    Log(Log::OPERATOR) << format_message("old_format_api_ext_catalog_feed", url, cut);
    return cut;
}

// The pointers are borrowed from the record's components, which must outlive the list.
typedef std::list<BuildInfFile::component_t*> components_t;

/// The components without a description of their own, which may take an
/// extension's name.
components_t withoutDescription(const std::vector<BuildInfFile::component_t::ptr>& components) {
    components_t found;
    for (const auto& component : components) {
        if (component->isInclude()) continue;
        // The placeholder text counts as no description: a component "a" described as "a
        // (description empty)" is taken, one described as "a" is not.
        if (component->description.empty() ||
            component->description == component->name + " (description empty)")
            found.push_back(component.get());
    }
    return found;
}

bool hasKeyPackage(const BuildInfFile::component_t& component, const std::string& name) {
    for (const BuildInfFile::package_entry& entry : component.package_entries) {
        for (const std::string& key : entry.keypackages) {
            if (key == name) return true;
        }
    }
    return false;
}

/// Gives the first waiting component keyed by the package the item's name
/// as its description, once.
void nameComponent(components_t& waiting, const std::string& package, const std::string& name) {
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
        if (hasKeyPackage(**it, package)) {
            (*it)->description = name;
            // Erasing invalidates the iterator, so the return must follow at once. A named
            // component is no longer in the list, so a later item cannot overwrite its
            // description.
            waiting.erase(it);
            return;
        }
    }
}

}  // namespace

// An error while the feed is read or a package is made is only logged, and packages added before
// it stay in the record. A missing "url" is raised outside the try block and does reach the
// caller.
void BuildInfFileReader::readExtCatalog(const TiXmlElement* root) {
    if (context_.skip_ext_catalog) return;
    const TiXmlElement* catalog = root->FirstChildElement("ext_catalog");
    if (catalog == nullptr) {
        Log(Log::DEBUG) << "No ext_catalog section in this build";
        return;
    }
    const TiXmlElement* templ = catalog->FirstChildElement("package");
    if (templ == nullptr) Log(Log::DEBUG) << "No package section in ext_catalog section";
    // An address in the context wins, and the element's "url" attribute may then be absent.
    const std::string url =
        context_.ext_catalog_url.empty() ? required(catalog, "url") : context_.ext_catalog_url;
    try {
        addExtCatalogPackages(templ, withoutOldApiTail(url));
    } catch (const error& e) {
        Log(Log::INFO) << format_message("err_ext_catalog_collect_packages", e.message());
    }
}

void BuildInfFileReader::addExtCatalogPackages(const TiXmlElement* templ, const std::string& url) {
    components_t waiting = withoutDescription(record_.components);
    std::unique_ptr<ExtCatalog::Feed> feed =
        context_.make_feed ? context_.make_feed(url)
                           : std::make_unique<ExtCatalog::Feed>(url, context_.downloads);
    // The whole answer is fetched before the first package is made, so a failing feed adds none.
    const ExtCatalog::Feed::items_t items = feed->getPackages("unix", record_.version);
    for (const auto& item : items) {
        // Each item gets its own copy of the template, so the attributes set below replace the
        // template's values without changing the build file's element.
        TiXmlElement element = templ != nullptr ? *templ : TiXmlElement("package");
        const std::string name = "ext-" + item.first;
        element.SetAttribute("name", name.c_str());
        element.SetAttribute("file", "");
        element.SetAttribute("arch", "noarch");
        // The record already owns the package when this returns; the cast only opens it to the
        // setters below.
        const Package* made = createPackage(&element, Package::EXTCATALOG);
        auto* package = dynamic_cast<ExtCatalogPackage*>(const_cast<Package*>(made));
        if (package == nullptr) throw internalError(__LINE__, templ);
        package->setExtCode(item.first);
        package->setExtDisplayName(item.second.name);
        package->setExtDownloadUrl(item.second.download_url);
        record_.ext_catalog_packages.push_back(package);
        if (!item.second.name.empty()) nameComponent(waiting, name, item.second.name);
    }
}
