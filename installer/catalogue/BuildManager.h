#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>
#include <map>
#include <string>
#include <vector>

class Addon;
class Build;
class Opsys;
class Release;
class Repository;
struct Product;

/// The product catalogue of a run: every release that the catalogue lists
/// (in file order) and every add-on (ordered by version), as CatalogueReader
/// read them from the installation source, with the queries, the selection
/// of releases and the pruning that the run applies to them.
class BuildManager {
  public:
    typedef boost::shared_ptr<Release> release_ptr;
    typedef std::vector<release_ptr> releases_t;
    typedef boost::shared_ptr<Addon> addon_ptr;
    typedef std::vector<addon_ptr> addons_t;

    /// The product chosen when the operator names none.
    static const char* const DEFAULT_PRODUCT_ID;

    /// A walk over the catalogue (accept): every release with its builds,
    /// then every add-on.
    class Visitor {
      public:
        virtual void visit(release_ptr release) = 0;
        /// Called after the builds of release.
        virtual void leaveRelease(release_ptr release);
        virtual void visit(Addon& addon) = 0;
        virtual void visit(Build& build) = 0;
        virtual ~Visitor();
    };

    /// Values of the "hide_tags" control words, OR-ed into a release's
    /// hide_mask.
    enum HideTag {
        HIDE_NONE = 0,
        HIDE_CLI = 1,
        HIDE_WEB = 2,
        HIDE_INTERACTIVE = 3,
        HIDE_QUERY = 4,
        HIDE_OTHER = 8,
        HIDE_ALL = 15,
        HIDE_FILTERED = 256,
        HIDE_NONFILTERED = 512,
        HIDE_AUTOASSIGNED = 1024,
        HIDE_INANYCASE = 1792
    };

    /// An empty catalogue; CatalogueReader fills it from a source, tests
    /// through addRelease and addAddon.
    BuildManager();
    ~BuildManager();
    BuildManager(const BuildManager&) = delete;
    BuildManager& operator=(const BuildManager&) = delete;

    /// All releases (the set-aside ones, then the main list) when all is
    /// set, else the main list.
    releases_t getReleases(bool all) const;
    const addons_t& getAddons() const { return addons; }
    /// Appends release to the main list.
    void addRelease(const release_ptr& release);
    /// Inserts addon after every add-on of a lower or equal version.
    void addAddon(const addon_ptr& addon) { insertAddon(addon); }

    // Queries. "Main list" ones do not see the releases that the tier filter
    // set aside; the others do. The state queries need calculateReleasesState.
    release_ptr findRelease(const std::string& releaseId) const;
    /// Throws the Version error when version is empty or malformed.
    release_ptr findReleaseByVersion(const std::string& productId,
                                     const std::string& version) const;
    boost::shared_ptr<Product> getProduct(const std::string& productId) const;
    std::string getCurrentReleaseId(const std::string& productId) const;
    std::string getCurrentReleaseVersion(const std::string& productId) const;
    std::string getInstalledVersion(const std::string& productId) const;
    /// The product is installed, but its key package was left unfinished by
    /// the package manager (a cut run): the installed version is the one the
    /// package manager records for it, and the next run must finish it.
    bool isInstallationUnfinished(const std::string& productId) const;
    /// The installed version of a product that this catalogue offers no
    /// actual release for (neither the installed release nor one that may
    /// update it), also after removeNotActualReleases(); empty when the
    /// product is not installed or a release of it is actual.
    std::string getUnofferedInstalledVersion(const std::string& productId) const;
    /// An installed product that the catalogue offers no actual release for.
    struct UnofferedProduct {
        boost::shared_ptr<Product> product;
        std::string installedVersion;
    };
    /// Every installed product whose releases removeNotActualReleases()
    /// dropped, none of them actual, ordered by product id; empty before it.
    std::vector<UnofferedProduct> getUnofferedInstalledProducts() const;
    std::string getSelectedReleaseId(const std::string& productId) const;
    std::string getSelectedReleaseVersion(const std::string& productId) const;
    std::vector<std::string> getSelectedReleaseIds() const;
    bool isProductSelected(const std::string& productId) const;
    std::vector<std::string> getCurrentProductIds() const;
    std::vector<std::string> getCurrentReleaseNames() const;
    /// The release of productId with the highest version above "0"; the
    /// first one among equal versions.
    std::string getLatestReleaseId(const std::string& productId) const;

    /// Selects, among the releases of productId (of every product when it is
    /// empty), those whose id is releaseId and unselects the others. When
    /// nothing matches, throws and leaves every selection as it was.
    void selectRelease(const std::string& productId, const std::string& releaseId);
    /// Selects the latest release of the default product unless a release
    /// is current.
    void selectDefaultProductRelease();
    void unselectProductReleases(const std::string& productId);
    void unselectAllReleases();
    /// Rates every release of the main list against the installed packages.
    void calculateReleasesState(Repository& repository);
    void calculateReleasesState(Repository& repository, const Opsys& system);

    /// The catalogue just read made ready for a wizard, in the one order
    /// that keeps every notice: the releases rated, the notices of blocked
    /// upgrades collected (also of releases the pruning then drops), the
    /// releases that cannot be offered and those hidden from a clean
    /// installation dropped, and the tier filter applied (keep: the release
    /// ids the operator named).
    void prepareForWizard(Repository& repository, const std::vector<std::string>& tiers,
                          const std::vector<std::string>& keep, const Opsys& system);

    // Pruning, run in this order after calculateReleasesState.
    /// Replaces the blocking notices: installed products that the tiers
    /// offer newer releases of but that may not upgrade to all of them,
    /// and the running system when it is no longer supported.
    void checkUpgradeFromNotSupportedVersions(const std::vector<std::string>& tiers);
    void checkUpgradeFromNotSupportedVersions(const std::vector<std::string>& tiers,
                                              const Opsys& system);
    const std::vector<std::string>& getBlockingNotices() const { return blocking_notices; }
    /// Drops the releases that are not actual, then those of products that
    /// conflict with an installed product.
    void removeNotActualReleases();
    /// Drops the releases to install of products hidden for clean
    /// installation.
    void removeReleasesHiddenForCleanInstall();
    /// The tier filter: per product and tier the newest release carrying the
    /// tier stays (by version, wherever the catalogue lists it), current releases and those named
    /// in keep stay, a release promoted to a tier no earlier one took is set aside, the rest go. No
    /// tiers: nothing changes.
    void cropReleasesByTags(const std::vector<std::string>& tiers,
                            const std::vector<std::string>& keep);
    /// Drops release from the main list; nothing when it is gone or absent.
    void removeRelease(const boost::weak_ptr<Release>& release);

    /// Walks all releases (set-aside ones first) with their builds, then
    /// the add-ons.
    void accept(Visitor& visitor);

    /// The mask of a "hide_tags" text: the OR of its control words,
    /// separated by commas and blanks. Words are compared exactly; unknown
    /// ones (an empty word between two separators too) are logged and
    /// ignored.
    static int parseHideTags(const std::string& text);

  private:
    /// The notice for the installed product of release, or empty.
    std::string upgradeNotice(const release_ptr& release,
                              const std::vector<std::string>& tiers) const;
    void insertAddon(const addon_ptr& addon);

    releases_t releases;
    /// Releases that the tier filter set aside; still listed and walked.
    releases_t set_aside;
    addons_t addons;
    /// Localized notices of upgrades that cannot be offered.
    std::vector<std::string> blocking_notices;
    /// Product id to the product and its installed version, for the
    /// installed products whose releases removeNotActualReleases() dropped,
    /// none of them actual.
    std::map<std::string, UnofferedProduct> unoffered_installed;
};

/// The tier filter over releases, setting releases aside into setAside (see
/// BuildManager::cropReleasesByTags).
void cropReleaseList(BuildManager::releases_t& releases, BuildManager::releases_t& setAside,
                     const std::vector<std::string>& tiers, const std::vector<std::string>& keep);
