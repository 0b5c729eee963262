/*
 * Turns a catalogue into text, so that a whole catalogue can be checked with one string
 * comparison. dumpCatalogue goes through the releases, set-aside ones included, writes a product's
 * line before the first of its releases, and puts the add-ons last. The helpers append to one
 * stream and share nothing else. Most optional fields are written only when they are set, so a
 * value that was lost or wrongly added changes the text.
 */
#include "tests/installer/catalogue/CatalogueDump.h"

#include <set>
#include <sstream>

#include "installer/catalogue/Addon.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

namespace {

// Puts the separator before each item but the first: {"a", "b"} gives "a,b", and an empty list
// gives an empty string.
std::string joined(const std::vector<std::string>& items, const char* separator = ",") {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? separator : "") + items[i];
    return text;
}

void dumpProduct(std::ostream& out, const Product& product) {
    out << "product " << product.id << " '" << product.name << "'";
    if (product.hidden_to_install) out << " hidden_to_install";
    // Two levels of lists need two separators: the groups {a, b} and {c} come out as "a,b|c".
    std::vector<std::string> groups;
    for (const auto& group : product.keypackages) groups.push_back(joined(group));
    out << " keypackages=" << joined(groups, "|");
    if (!product.upgrade_code.empty()) out << " upgrade_code=" << joined(product.upgrade_code);
    if (!product.product_code.empty()) out << " product_code=" << joined(product.product_code);
    if (!product.incompatible_with.empty())
        out << " incompatible_with=" << joined(product.incompatible_with);
    if (!product.active_icon.empty()) out << " active_icon=" << product.active_icon;
    if (!product.disabled_icon.empty()) out << " disabled_icon=" << product.disabled_icon;
    if (!product.product_site.empty()) out << " product_site=" << product.product_site;
    if (!product.kb_article_upgrade_from_not_supported_versions.empty())
        out << " kb_article=" << product.kb_article_upgrade_from_not_supported_versions;
    out << "\n";
}

void dumpBuild(std::ostream& out, const Build& build) {
    // The record's main part comes from Build's own stream operator; the fields added below are
    // the ones tested separately.
    out << "  " << build;
    if (!build.base_dir.empty()) out << " base_dir=" << build.base_dir;
    if (!build.os_release_name.empty()) out << " os_release_name=" << build.os_release_name;
    if (build.deprecated) out << " deprecated";
    // Builds of add-ons have no release and show this mark. On a build listed under a release it
    // would reveal a missing link back.
    if (!build.getRelease()) out << " no-release";
    out << "\n";
}

void dumpRelease(std::ostream& out, const Release& release) {
    out << "release " << release.id << " '" << release.name << "' of "
        << (release.product ? release.product->id : "?") << " version=" << release.version
        << " upgrade_allowed_from=" << release.upgrade_allowed_from
        << " nokeyupdate_from=" << release.nokeyupdate_from;
    if (!release.codename.empty()) out << " codename=" << release.codename;
    // Written even when empty, so that a release without tags reads "tags=" and differs from one
    // with the default.
    out << " tags=" << release.tags.toString();
    if (!release.promoted_tags.empty()) out << " promoted=" << release.promoted_tags.toString();
    if (release.hide_mask) out << " hide_mask=" << release.hide_mask;
    if (!release.details_url.empty()) out << " details_url=" << release.details_url;
    if (!release.whp_api_version.empty()) out << " whp_api=" << release.whp_api_version;
    if (!release.dispatcher_api_version.empty())
        out << " dispatcher_api=" << release.dispatcher_api_version;
    if (!release.caution.empty()) out << " caution='" << release.caution << "'";
    out << "\n";
    for (const auto& pair : release.best_with)
        out << "  best_with " << pair.first << " " << pair.second << "\n";
    for (const auto& build : release.builds) dumpBuild(out, *build);
}

}  // namespace

std::string dumpCatalogue(const BuildManager& catalogue) {
    std::ostringstream out;
    std::set<const Product*> shown;
    for (const auto& release : catalogue.getReleases(true)) {
        // insert() reports true just for the first sight of a pointer, which gives one line per
        // product object. Products are compared by address, not by id, and a release without a
        // product skips this step and shows "?" as its owner.
        if (release->product && shown.insert(release->product.get()).second)
            dumpProduct(out, *release->product);
        dumpRelease(out, *release);
    }
    for (const auto& addon : catalogue.getAddons()) {
        out << "addon " << addon->id << " '" << addon->name << "' version=" << addon->version
            << (addon->lazy ? " lazy" : "") << "\n";
        for (const auto& range : addon->compatible)
            out << "  compatible " << range.prod_id << " " << range.from << " " << range.to << "\n";
        for (const auto& build : addon->builds) dumpBuild(out, *build);
    }
    return out.str();
}
