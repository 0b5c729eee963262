#pragma once

#include <boost/shared_ptr.hpp>
#include <map>
#include <string>
#include <vector>

#include "common/packages/Version.h"
#include "installer/catalogue/BuildList.h"
#include "installer/catalogue/TagSet.h"

class Opsys;
class Repository;
struct Product;

/// One release of a product, as the catalogue lists it, with its builds for
/// the operating systems it supports. Held through boost::shared_ptr.
///
/// A release holds its product and its builds; a build refers to its
/// release only weakly (Build::getRelease), so a catalogue that is dropped
/// is freed as a whole. Whoever keeps builds keeps the catalogue (the build
/// manager) alive as long as it needs to reach their releases.
class Release {
  public:
    /// Parses the three version texts; an empty or invalid one throws the
    /// `error` of Version ("err_empty_version").
    Release(const boost::shared_ptr<Product>& product, const std::string& id,
            const std::string& name, const std::string& codename, const std::string& version,
            const std::string& upgrade_allowed_from, const std::string& nokeyupdate_from);
    Release(const Release&) = delete;
    Release& operator=(const Release&) = delete;

    /// Appends build to builds.
    void addBuild(const boost::shared_ptr<Build>& build);

    // ---- Builds (ReleaseBuilds.cpp) -----------------------------------------

    /// The build of this release to install on system (BuildList::getBestBuild),
    /// logged; empty when none fits.
    boost::shared_ptr<Build> getBestBuild(const Opsys& system) const;
    /// Whether a build that is not deprecated fits system.
    bool hasSupportedBuild(const Opsys& system) const;

    // ---- Rating against the installed system (ReleaseState.cpp) ------------

    /// The installed version of the product ("epoch:version", no release) of
    /// the first key package found installed, groups and names in catalogue
    /// order; empty when none is. Only installed (SYSTEM) packages count,
    /// never packages of the mirror or of a build in the same repository.
    std::string calculate_current_release(Repository& repository) const;
    /// The same for the first key package that the package manager left
    /// unfinished (Repository::unfinishedVersion): a run that was cut while
    /// it installed or upgraded the product; empty when none was.
    std::string calculate_unfinished_release(Repository& repository) const;
    /// Rates the release against the installed packages and system (the
    /// running system by default): installed_version, release_state and,
    /// for an actual release, update_mode. A release that is not actual has
    /// no update mode (MODE_NOT_CALCULATED), also when it had one before.
    void calculateState(Repository& repository);
    void calculateState(Repository& repository, const Opsys& system);
    /// release_state is actual; an internal error before the check.
    bool isActual() const;
    /// The installed version equals version; an internal error before the check.
    bool isCurrent() const;
    /// update_mode of an actual release; an internal error otherwise.
    int getUpdateMode() const;
    /// "install", "update", "upgrade" or "up2date" for reports.
    std::string getUpdateModeText() const;
    /// "install", "upgrade" or "up2date" for the web interface.
    std::string getUpdateAction() const;
    /// A component of the current, up-to-date release can be upgraded.
    void noteComponentUpgrade();
    bool hasComponentUpgrades() const { return has_component_upgrades; }
    /// Records an available component that is not installed (current release only).
    void addNotInstalledComponent(const std::string& component);
    /// "" for the current release, else caution.
    std::string getCaution() const;
    /// details_url with its "[NAME]" placeholders substituted.
    std::string getDetailsUrl() const;
    /// Whether this release's product declares other's product incompatible.
    bool isIncompatibleWith(const Release& other) const;
    void setTags(const std::string& text) { tags.assign(text); }
    void setPromotedTags(const std::string& text) { promoted_tags.assign(text); }
    /// "currently installed", the tier that kept the release, or its tiers.
    std::string getTagsText() const;
    /// Whether the release is shown to the work modes of mask; noFilter: no
    /// tier filter applies (the run gives no tiers, or lists every release).
    bool isVisible(int mask, bool noFilter) const;

    /// Installation states (release_state).
    enum { STATE_NOT_CHECKED = 0, STATE_NOT_ACTUAL = 1, STATE_ACTUAL = 2 };
    /// Update modes (update_mode).
    enum {
        MODE_NOT_CALCULATED = 0,
        MODE_INSTALL = 1,
        MODE_MINOR_UPGRADE = 2,
        MODE_MAJOR_UPGRADE = 3,
        MODE_UP2DATE = 4
    };

    /// Product id to version text, from the "best_with" elements; several
    /// versions of one product stay in document order.
    std::multimap<std::string, std::string> best_with;
    boost::shared_ptr<Product> product;
    std::string id;
    std::string name;
    std::string codename;
    Version version;
    Version upgrade_allowed_from;
    Version nokeyupdate_from;
    std::string details_url;
    std::string whp_api_version;
    std::string dispatcher_api_version;
    int release_state = STATE_NOT_CHECKED;
    int update_mode = MODE_NOT_CALCULATED;
    /// Installed version of the product; empty when it is not installed.
    std::string installed_version;
    /// installed_version is that of a key package left unfinished.
    bool installation_unfinished = false;
    std::string caution;
    BuildList builds;
    bool selected = false;
    /// Tiers of the release; none means "stable".
    TagSet tags{true};
    /// Tiers to which the release is promoted; none means none.
    TagSet promoted_tags{false};
    /// The tier that kept the release through the tier filter.
    std::string kept_by_tag;
    /// Visibility mask of the "hide_tags" control words (BuildManager::parseHideTags).
    int hide_mask = 0;
    std::vector<std::string> not_installed_components;
    bool has_component_upgrades = false;
};

/// The release's name, or its id when the name is empty: how logs name it.
std::string releaseLabel(const Release& release);
