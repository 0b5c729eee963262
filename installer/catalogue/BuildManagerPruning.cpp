// Narrowing the main release list to what may be offered on this system.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

namespace build_manager_pruning {
const char* const kUnit = "installer/catalogue/BuildManagerPruning";
}  // namespace build_manager_pruning

namespace {

typedef std::map<std::string, std::string> installed_versions_t;

/// Collects the releases of the main list whose product conflicts with an
/// installed product, looking at each product once.
class to_remove : public BuildManager::Visitor {
  public:
    to_remove(const BuildManager::releases_t& mainList, const installed_versions_t& installed)
        : mainList(mainList), installed(installed) {}

    void visit(BuildManager::release_ptr release) override {
        const std::string& productId = release->product->id;
        if (!examined.insert(productId).second) return;
        const auto found = installed.find(productId);
        if (found == installed.end()) return;
        for (const auto& other : mainList) {
            if (other->product->id == productId || drop.count(other)) continue;
            if (!release->isIncompatibleWith(*other) && !other->isIncompatibleWith(*release))
                continue;
            Log{Log::DEBUG} << "DEBUG: drop " << other->id << " because version " << found->second
                            << " of conflicting product '" << productId
                            << "' is already installed.";
            drop.insert(other);
        }
    }
    void visit(Addon&) override {}
    void visit(Build&) override {}

    std::set<BuildManager::release_ptr> drop;

  private:
    const BuildManager::releases_t& mainList;
    const installed_versions_t& installed;
    std::set<std::string> examined;
};

/// The installed version of every product that any release knows of, the
/// set-aside releases and the ones not offered included.
installed_versions_t installedVersions(const BuildManager::releases_t& all) {
    installed_versions_t versions;
    for (const auto& release : all)
        if (!release->installed_version.empty())
            versions.insert({release->product->id, release->installed_version});
    return versions;
}

}  // namespace

void BuildManager::prepareForWizard(Repository& repository, const std::vector<std::string>& tiers,
                                    const std::vector<std::string>& keep, const Opsys& system) {
    calculateReleasesState(repository, system);
    checkUpgradeFromNotSupportedVersions(tiers, system);
    removeNotActualReleases();
    removeReleasesHiddenForCleanInstall();
    cropReleasesByTags(tiers, keep);
}

void BuildManager::removeNotActualReleases() {
    Log{Log::DEBUG} << "DEBUG: Removing not actual releases...";
    // Installed versions are gathered and the catalogue walked before the
    // releases not offered go: an installed product whose release is no
    // longer offered still conflicts with what it conflicts with.
    const installed_versions_t installed = installedVersions(getReleases(true));
    releases_t offered;
    for (const auto& release : releases)
        if (release->isActual()) offered.push_back(release);
    for (const auto& release : getReleases(true)) {
        if (release->installed_version.empty()) continue;
        const std::string& productId = release->product->id;
        const bool kept = std::any_of(offered.begin(), offered.end(), [&](const release_ptr& r) {
            return r->product->id == productId;
        });
        if (!kept)
            unoffered_installed.insert({productId, {release->product, installed.at(productId)}});
    }
    to_remove visitor(offered, installed);
    accept(visitor);
    releases.swap(offered);
    releases.erase(
        std::remove_if(releases.begin(), releases.end(),
                       [&visitor](const release_ptr& r) { return visitor.drop.count(r) != 0; }),
        releases.end());
    Log{Log::DEBUG} << "DEBUG: Removing not actual releases: done";
}

void BuildManager::removeReleasesHiddenForCleanInstall() {
    const std::string what =
        "DEBUG: Removing releases of products that are hidden for clean installation";
    Log{Log::DEBUG} << what << "...";
    for (const auto& release : releases)
        if (release->update_mode == Release::MODE_NOT_CALCULATED)
            THROW_INTERNAL_ERROR(build_manager_pruning::kUnit);
    releases.erase(std::remove_if(releases.begin(), releases.end(),
                                  [](const release_ptr& r) {
                                      return r->update_mode == Release::MODE_INSTALL &&
                                             r->product->hidden_to_install;
                                  }),
                   releases.end());
    Log{Log::DEBUG} << what << ": done";
}

void BuildManager::removeRelease(const boost::weak_ptr<Release>& release) {
    // A release whose owner is gone is in no list: nothing to remove.
    const release_ptr target = release.lock();
    if (!target) return;
    const auto found = std::find(releases.begin(), releases.end(), target);
    if (found != releases.end()) releases.erase(found);
}
