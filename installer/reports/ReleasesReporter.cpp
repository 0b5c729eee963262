// The releases listing: the catalogue's releases, or those that bring updates, of the
// selected products.
#include "installer/reports/ReleasesReporter.h"

#include <tinyxml.h>

#include <algorithm>

#include "common/base/Messages.h"
#include "common/text/XmlText.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/reports/ReportColumns.h"
#include "installer/reports/UpgradeCommandError.h"

namespace {

/// The releases of the selected products (all when none is selected).
BuildManager::releases_t selected_products_releases(const BuildManager::releases_t& releases,
                                                    const std::vector<std::string>& products) {
    // Without a selection nothing is filtered, and releases that have no product stay in.
    if (products.empty()) return releases;
    BuildManager::releases_t kept;
    // With a selection, a release that has no product cannot match. The order of the catalogue is
    // kept.
    for (const BuildManager::release_ptr& release : releases)
        if (release->product &&
            std::find(products.begin(), products.end(), release->product->id) != products.end())
            kept.push_back(release);
    return kept;
}

// A release that is not actual reads "none". That differs from "up2date", so the XML listing of
// updates keeps it.
std::string release_action(const Release& release) {
    return release.isActual() ? release.getUpdateModeText() : "none";
}

}  // namespace

ReleasesReporter::ReleasesReporter(BuildManager* catalogue, int mode,
                                   const ReportSettings& settings)
    : Reporter(STATUS_OK, "", ""), catalogue_(catalogue), mode_(mode), settings_(settings) {}

// Looks at the catalogue before the product selection is applied. A selection that matches nothing
// is therefore no error: the text shows its heading alone, the XML an empty "releases" element.
bool ReleasesReporter::reportsError() const {
    return mode_ != UPDATES_ONLY && catalogue_->getReleases(true).empty();
}

std::ostream& ReleasesReporter::put(std::ostream& out) const {
    if (reportsError())
        return out << Reporter(STATUS_ERROR, Messages().get("releases_reporter_list_empty"), "");
    // Only the listing of updates can get here with an empty catalogue, because reportsError() has
    // taken the other modes. The answer has status ok.
    if (catalogue_->getReleases(true).empty())
        return out << Reporter(STATUS_OK, Messages().get("releases_reporter_no_updates"), "");
    const bool upgrade = settings_.upgrade_command;
    if (xml_output_enabled()) {
        // In XML the error comes before any output, so no finished document precedes it. In text
        // the listing is written first, and operator<< still shows it when put throws.
        if (upgrade) throw upgrade_without_release_error("err_cmd_upgrade_no_release");
        return putReleasesXml(out);
    }
    putText(out);
    if (upgrade) throw upgrade_without_release_error("err_cmd_upgrade_no_release");
    return out;
}

void ReleasesReporter::putText(std::ostream& out) const {
    put_column(out, "--- prod_id", 12);
    out << " ";
    put_column(out, "release_id", 20);
    out << " ";
    put_column(out, "(description)", 40);
    out << " (tiers) ---\n";
    for (const BuildManager::release_ptr& release :
         selected_products_releases(catalogue_->getReleases(true), settings_.selected_products)) {
        // A release without a product gets a blank column, which keeps the later ones aligned.
        put_column(out, release->product ? release->product->id : "", 12);
        out << " ";
        put_column(out, release->id, 20);
        out << " ";
        put_column(out, "(" + release->name + ")", 40);
        // Only the tiers depend on this test; the release itself is listed either way.
        if (release->isVisible(BuildManager::HIDE_QUERY, settings_.no_tier_filter))
            out << " (" << release->getTagsText() << ")";
        out << "\n";
    }
    out << std::flush;
}

std::ostream& ReleasesReporter::putReleasesXml(std::ostream& out) const {
    TiXmlElement list("releases");
    for (const BuildManager::release_ptr& release :
         selected_products_releases(catalogue_->getReleases(true), settings_.selected_products)) {
        const std::string action = release_action(*release);
        // The action is worked out before the element is added, so a skipped release leaves
        // nothing in the list.
        if (mode_ == UPDATES_ONLY && action == "up2date") continue;
        TiXmlElement* element = add_xml_child(list, "release");
        set_xml_attribute(*element, "id", release->id);
        set_xml_attribute(*element, "codename", release->codename);
        set_xml_attribute(*element, "action", action);
        // Written in the listing of updates only; without component upgrades the attribute is
        // absent rather than empty.
        if (mode_ == UPDATES_ONLY && release->hasComponentUpgrades())
            set_xml_attribute(*element, "update_grade", "major");
        add_xml_text_child(*element, "description", release->name);
        add_xml_text_child(*element, "version", release->version.getEpochVersion());
        // The two version elements are optional: an empty value leaves its element out.
        if (!release->whp_api_version.empty())
            add_xml_text_child(*element, "whp_api_version", release->whp_api_version);
        if (!release->dispatcher_api_version.empty())
            add_xml_text_child(*element, "dispatcher_api_version", release->dispatcher_api_version);
    }
    return putXml(out, &list);
}
