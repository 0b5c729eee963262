#include "installer/reports/ProductsReporter.h"

#include <tinyxml.h>

#include <set>
#include <vector>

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

}  // namespace

ProductsReporter::ProductsReporter(BuildManager* catalogue, const ReportSettings& settings)
    : Reporter(STATUS_OK, "", ""), catalogue_(catalogue), settings_(settings) {}

std::ostream& ProductsReporter::put(std::ostream& out) const {
    const BuildManager::releases_t releases = catalogue_->getReleases(true);
    if (releases.empty())
        return out << Reporter(STATUS_ERROR, Messages().get("releases_reporter_list_empty"), "");
    const bool upgrade = settings_.upgrade_command;
    if (xml_output_enabled()) {
        if (upgrade) throw upgrade_without_release_error("err_cmd_upgrade_no_product");
        TiXmlElement list("products");
        for (const Product* product : products_once(releases)) {
            TiXmlElement* element = add_xml_child(list, "product");
            set_xml_attribute(*element, "id", product->id);
            set_xml_attribute(*element, "description", product->name);
        }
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
    out << std::flush;
    if (upgrade) throw upgrade_without_release_error("err_cmd_upgrade_no_product");
    return out;
}
