// The products listing: each product of the catalogue once.
#include "installer/reports/ProductsReporter.h"

#include <tinyxml.h>

#include <set>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/reports/ReportColumns.h"
#include "installer/reports/UpgradeCommandError.h"
#include "common/text/XmlText.h"

namespace {

/// The products of releases, each the first time its id is met.
std::vector<const Product*> products_once(const BuildManager::releases_t& releases) {
    std::vector<const Product*> products;
    std::set<std::string> seen;
    for (const BuildManager::release_ptr& release : releases)
        if (release->product && seen.insert(release->product->id).second)
            products.push_back(release->product.get());
    return products;
}

/// The lines that name the installed products whose installed release the
/// catalogue does not offer, each ending in a line end.
std::string unoffered_lines(const std::vector<BuildManager::UnofferedProduct>& unoffered) {
    std::string lines;
    for (const BuildManager::UnofferedProduct& installed : unoffered)
        lines += format_message("err_installed_release_not_offered", installed.installedVersion,
                                installed.product->id) +
                 "\n";
    return lines;
}

/// Adds one "installed_not_offered" per product to list, with the product's
/// "id" and "description" as "product" has them and its installed
/// "version".
void add_unoffered_xml(TiXmlElement& list,
                       const std::vector<BuildManager::UnofferedProduct>& unoffered) {
    for (const BuildManager::UnofferedProduct& installed : unoffered) {
        TiXmlElement* element = add_xml_child(list, "installed_not_offered");
        set_xml_attribute(*element, "id", installed.product->id);
        set_xml_attribute(*element, "description", installed.product->name);
        set_xml_attribute(*element, "version", installed.installedVersion);
    }
}

/// Nothing to list: the error, which names the installed products the
/// catalogue does not offer (in XML also as elements of "products").
std::ostream& put_empty(std::ostream& out,
                        const std::vector<BuildManager::UnofferedProduct>& unoffered) {
    std::string message = Messages().get("releases_reporter_list_empty");
    if (unoffered.empty()) return out << Reporter(Reporter::STATUS_ERROR, message, "");
    message += "\n" + unoffered_lines(unoffered);
    message.pop_back();
    TiXmlElement list("products");
    add_unoffered_xml(list, unoffered);
    return Reporter(Reporter::STATUS_ERROR, message, "").putStatus(out, &list);
}

}  // namespace

ProductsReporter::ProductsReporter(BuildManager* catalogue, const ReportSettings& settings)
    : Reporter(STATUS_OK, "", ""), catalogue_(catalogue), settings_(settings) {}

bool ProductsReporter::reportsError() const { return catalogue_->getReleases(true).empty(); }

std::ostream& ProductsReporter::put(std::ostream& out) const {
    const BuildManager::releases_t releases = catalogue_->getReleases(true);
    const std::vector<BuildManager::UnofferedProduct> unoffered =
        catalogue_->getUnofferedInstalledProducts();
    if (reportsError()) return put_empty(out, unoffered);
    const bool upgrade = settings_.upgrade_command;
    if (xml_output_enabled()) {
        if (upgrade) throw upgrade_without_release_error("err_cmd_upgrade_no_product");
        TiXmlElement list("products");
        for (const Product* product : products_once(releases)) {
            TiXmlElement* element = add_xml_child(list, "product");
            set_xml_attribute(*element, "id", product->id);
            set_xml_attribute(*element, "description", product->name);
        }
        add_unoffered_xml(list, unoffered);
        return putXml(out, &list);
    }
    put_column(out, "--- prod_id", 12);
    out << " ";
    put_column(out, "(description) ---", 40);
    out << "\n";
    for (const Product* product : products_once(releases)) {
        put_column(out, product->id, 12);
        out << " ";
        put_column(out, "(" + product->name + ")", 40);
        out << "\n";
    }
    out << unoffered_lines(unoffered) << std::flush;
    if (upgrade) throw upgrade_without_release_error("err_cmd_upgrade_no_product");
    return out;
}
