// The web backend's releases answer: each product of the catalogue with its releases for
// this system, and the proposals of the releases compatibility check.
#include "installer/web/ReleasesAnswer.h"

#include <tinyxml.h>

#include "common/base/Log.h"
#include "common/text/XmlText.h"
#include "common/transport/BackendProtocol.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/InstTypes.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"

namespace {

// Builds the products of the answer in one pass over the catalogue: ReleasesWriter opens a product
// element when the product id changes and appends releases below it. The current product's
// elements and its highlighted release id are kept between calls, so releases of one product must
// arrive next to each other, or that product would get a second element. Installation types are
// added only for a selected release whose product has some. Separately, sendBestWithInfo copies
// finished compatibility reports into the answer.
void appendReleaseInstallTypes(TiXmlElement& element, const Release& release,
                               const InstTypes& types) {
    const InstTypes::products_t::const_iterator product = types.findProduct(release.product->id);
    if (product == types.end() || product->types.empty()) return;
    Log(Log::DEBUG) << "DEBUG: BackendProtocol::appendReleaseInstallTypes: release " << release.id
                    << " has filled in installation types, appending them to response.";
    TiXmlElement* list = add_xml_child(element, "installation_types");
    for (const InstTypes::type_t& type : product->types) {
        TiXmlElement* entry = add_xml_child(*list, "type");
        set_xml_attribute(*entry, "name", type.names.empty() ? std::string() : type.names.front());
        set_xml_attribute(*entry, "description", type.description);
    }
}

// One build with support is enough; null entries are passed over.
bool any_build_uninstalls(const Release& release) {
    for (const auto& build : release.builds)
        if (build && build->uninstall_support) return true;
    return false;
}

/// Writes the releases of one catalogue walk into their product elements.
class ReleasesWriter {
  public:
    // Keeps references and a plain pointer to its arguments, so they must outlive the writer.
    ReleasesWriter(TiXmlElement& products, const BuildManager& catalogue,
                   const ComponentManager* manager, const ReleasesAnswerSettings& settings)
        : products_(products), catalogue_(catalogue), manager_(manager), settings_(settings) {}

    void add(const Release& release) {
        const Product& product = *release.product;
        // Releases of products A, A, B open two elements: one at the first call, when product_ is
        // still null, and one when the id changes to B.
        if (!product_ || product.id != product_id_) startProduct(product);
        // Checked after the product was started, so a product without a build for the system still
        // appears, with an empty "releases". A null system turns the filter off.
        if (settings_.system && !release.hasSupportedBuild(*settings_.system)) return;
        TiXmlElement* element = add_xml_child(*releases_, "release");
        set_xml_attribute(*element, "id", release.id);
        set_xml_attribute(*element, "version", release.version.getEpochVersion());
        set_xml_attribute(*element, "name", release.name);
        set_xml_attribute(*element, "codename", release.codename);
        if (release.isVisible(BuildManager::HIDE_WEB, settings_.noTierFilter))
            set_xml_attribute(*element, "display_tag", release.getTagsText());
        // This mark follows the id picked in startProduct, which may be only the latest release,
        // so it can differ from the release.selected flag tested below.
        if (release.id == selected_id_) element->SetAttribute("selected", "true");
        element->SetAttribute("action", release.getUpdateAction());
        // Both attributes are limited to a current release; the count is written even when it is
        // 0.
        if (release.isCurrent()) {
            element->SetAttribute("num_of_not_installed_components",
                                  std::to_string(release.not_installed_components.size()));
            if (any_build_uninstalls(release)) element->SetAttribute("uninstall_support", "true");
        }
        if (!release.getDetailsUrl().empty())
            set_xml_attribute(*element, "details_url", release.getDetailsUrl());
        if (manager_ && release.selected)
            appendReleaseInstallTypes(*element, release, manager_->getInstTypes());
    }

  private:
    void startProduct(const Product& product) {
        product_id_ = product.id;
        product_ = add_xml_child(products_, "product");
        set_xml_attribute(*product_, "name", product.name);
        set_xml_attribute(*product_, "id", product.id);
        const std::string installed = catalogue_.getInstalledVersion(product.id);
        // Without an installed version the attribute is absent, not empty.
        if (!installed.empty()) set_xml_attribute(*product_, "current_version", installed);
        if (catalogue_.isProductSelected(product.id)) product_->SetAttribute("selected", "true");
        if (!product.product_site.empty())
            set_xml_attribute(*add_xml_child(*product_, "product_site"), "src",
                              product.product_site);
        releases_ = add_xml_child(*product_, "releases");
        selected_id_ = catalogue_.getSelectedReleaseId(product.id);
        // Without a selection the latest release is highlighted, so the page has a preset choice.
        if (selected_id_.empty()) selected_id_ = catalogue_.getLatestReleaseId(product.id);
    }

    TiXmlElement& products_;
    const BuildManager& catalogue_;
    const ComponentManager* manager_;
    const ReleasesAnswerSettings& settings_;
    std::string product_id_;
    std::string selected_id_;
    // Points into the tree under products_, which owns the element; releases_ belongs to the same
    // product and changes together with it.
    TiXmlElement* product_ = nullptr;
    TiXmlElement* releases_ = nullptr;
};

}  // namespace

void sendReleases(BackendProtocol& protocol, const BuildManager& catalogue,
                  const ComponentManager* manager, const ReleasesAnswerSettings& settings) {
    TiXmlElement products("products");
    ReleasesWriter writer(products, catalogue, manager, settings);
    // add dereferences release.product unchecked, so entries without one must be dropped here.
    for (const BuildManager::release_ptr& release : catalogue.getReleases(true))
        if (release && release->product) writer.add(*release);
    if (settings.feedbackUndecided) products.SetAttribute("customer_feedback_required", "true");
    // Inserts a copy of the local tree, so releases and attributes have to be complete by now.
    protocol.answerRoot()->InsertEndChild(products);
}

void sendBestWithInfo(BackendProtocol& protocol,
                      const std::vector<ReleasesCompatibilityChecker::BestWithReport>& reports) {
    // Set even when reports is empty; the answer then holds an empty "bestwith_info".
    protocol.setStatus("warning");
    TiXmlElement* info = add_xml_child(*protocol.answerRoot(), "bestwith_info");
    for (const auto& report : reports) {
        TiXmlElement* product = add_xml_child(*info, "product");
        set_xml_attribute(*product, "id", report.productId);
        set_xml_attribute(*product, "description", report.productName);
        set_xml_attribute(*product, "version", report.version);
        for (const auto& entry : report.entries) {
            TiXmlElement* best = add_xml_child(*product, "bestwith");
            set_xml_attribute(*best, "id", entry.productId);
            set_xml_attribute(*best, "description", entry.productName);
            set_xml_attribute(*best, "version", entry.bestVersion);
            // The two versions belong to the same product: "version" 2.1 with "instead_of" 2.0
            // proposes 2.1 where 2.0 is selected.
            set_xml_attribute(*best, "instead_of", entry.selectedVersion);
        }
    }
}
