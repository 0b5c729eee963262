// The operator's choice of releases, and the walk over the catalogue.

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "installer/catalogue/Addon.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

// Keeps the choice of releases as a selected flag on the releases themselves, and walks the
// catalogue for visitors. Selecting and unselecting cover getReleases(true), so set-aside releases
// take part as well. The default choice comes from getLatestReleaseId and is applied through
// selectRelease, which checks that the release exists before it changes a flag.
const char* const BuildManager::DEFAULT_PRODUCT_ID = "vexon";

// Does nothing by default, so a visitor that needs no step after a release's builds can leave it
// out.
void BuildManager::Visitor::leaveRelease(release_ptr) {}

BuildManager::Visitor::~Visitor() = default;

namespace {

// An empty product id lets every release through, including those without a product, which a given
// id rejects.
bool examined(const Release& release, const std::string& productId) {
    return productId.empty() || (release.product && release.product->id == productId);
}

}  // namespace

void BuildManager::selectRelease(const std::string& productId, const std::string& releaseId) {
    const releases_t all = getReleases(true);
    bool anyExamined = false;
    bool anyMatched = false;
    // This pass only looks. Flags change once a match is certain, so a wrong id cannot wipe the
    // earlier selection.
    for (const auto& release : all) {
        if (!examined(*release, productId)) continue;
        anyExamined = true;
        anyMatched = anyMatched || release->id == releaseId;
    }
    if (anyMatched) {
        // The other examined releases are cleared by the same assignment. With a product id, other
        // products keep their choice; with an empty one, their flags are cleared too.
        for (const auto& release : all)
            if (examined(*release, productId)) release->selected = release->id == releaseId;
        return;
    }
    // Nothing matches: the earlier selection stays as it was.
    const std::string label =
        productId.empty() ? format_text("<default=%s>", DEFAULT_PRODUCT_ID) : productId;
    error failure =
        error::repository(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
    // Tells an unknown product from a known product that lacks the release.
    if (!anyExamined)
        failure << format_message("err_no_product_id", label);
    else
        failure << format_message("err_no_release_id", releaseId, label);
    throw failure << "\n" << Messages().get("err_no_prod_rel_id_advice");
}

void BuildManager::selectDefaultProductRelease() {
    const std::string prefix =
        "DEBUG: Selecting release of default product if no releases are current";
    Log{Log::DEBUG} << prefix << "...";
    // A current release of any product is enough to leave the selection alone.
    for (const auto& release : releases) {
        if (!release->isCurrent()) continue;
        Log{Log::DEBUG} << prefix << ": nothing to do, there are current releases";
        return;
    }
    const std::string latest = getLatestReleaseId(DEFAULT_PRODUCT_ID);
    if (latest.empty()) {
        Log{Log::DEBUG} << prefix << ": nothing to do, cannot select latest release id for "
                        << DEFAULT_PRODUCT_ID;
        return;
    }
    // The id was just found in the main list under this product, so selectRelease has a match.
    selectRelease(DEFAULT_PRODUCT_ID, latest);
    Log{Log::DEBUG} << prefix << ": done, selected " << DEFAULT_PRODUCT_ID << "/" << latest;
}

void BuildManager::unselectProductReleases(const std::string& productId) {
    for (const auto& release : getReleases(true))
        if (release->product && release->product->id == productId) release->selected = false;
}

void BuildManager::unselectAllReleases() {
    for (const auto& release : getReleases(true)) release->selected = false;
}

// A release's builds are visited between visit and leaveRelease for that release; add-ons follow
// after all releases.
void BuildManager::accept(Visitor& visitor) {
    for (const auto& release : getReleases(true)) {
        visitor.visit(release);
        for (const auto& build : release->builds) visitor.visit(*build);
        visitor.leaveRelease(release);
    }
    for (const auto& addon : addons) visitor.visit(*addon);
}
