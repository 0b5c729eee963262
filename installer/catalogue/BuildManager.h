#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>
#include <string>
#include <vector>

#include "installer/catalogue/CatalogueSettings.h"

class Addon;
class Build;
class FileFetcher;
class Opsys;
class Release;
class Repository;
class TiXmlElement;
struct Product;

/// The product catalogue of a run: every release that the catalogue lists
/// (in file order) and every add-on (ordered by version), read once from
/// the installation source by the constructor.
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

    /// One entry of a vendors list (or made up for a product file given as
    /// the catalogue). It lives only while the catalogue is read.
    struct ProductRef {
        std::string id;
        std::string name;
        /// Path of the product or add-on file, relative to the source.
        std::string reference;
        bool hidden_to_install = false;
        /// A "lazy_addon" entry.
        bool lazy = false;
        std::vector<std::string> incompatible_with;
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

    /// Reads the catalogue named source_filename (empty: "products.inf3",
    /// then "versions.inf3" when the first cannot be fetched) through
    /// fetcher, and the product and add-on files that it names. Every
    /// failure is an `error`; a malformed file gives error::repository() naming the
    /// file with the row and column, a catalogue that cannot be fetched
    /// "err_read_prodsinfo" error::repository(REPEAT_USELESS, STATE_STABLE, SUPPORT_MAYBE).
    /// SelfUpgrade::NeedSelfUpgrade passes through when a file asks for another installer version
    /// (unless the settings disable the self-upgrade). The settings also say whether and where
    /// build files ask the extension catalogue.
    BuildManager(FileFetcher& fetcher, const std::string& source_filename,
                 const CatalogueSettings& settings);
    /// An empty catalogue; releases and add-ons come through addRelease and
    /// addAddon.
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
    /// The tier filter: per product and tier the first release carrying the
    /// tier stays, current releases and those named in keep stay, a release
    /// promoted to a tier no earlier one took is set aside, the rest go.
    /// No tiers: nothing changes.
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
    /// The local path of the catalogue file, fetched as the constructor says.
    std::string fetchCatalogue(FileFetcher& fetcher, const std::string& source_filename);
    void readCatalogue(FileFetcher& fetcher, const std::string& path);
    void readVendors(const TiXmlElement* root, const std::string& path,
                     std::vector<ProductRef>& products, std::vector<ProductRef>& addonRefs);
    void readProductFile(const ProductRef& entry, const std::string& path);
    void readReleases(const TiXmlElement* root, const boost::shared_ptr<Product>& product,
                      const std::string& dir, const std::string& path);
    void readRelease(const TiXmlElement* element, const boost::shared_ptr<Product>& product,
                     const std::string& dir, const std::string& path);
    boost::shared_ptr<Build> readBuild(const TiXmlElement* element, const release_ptr& release,
                                       const std::string& dir, const std::string& path);
    void parseAddon(const ProductRef& entry, const std::string& path);
    void insertAddon(const addon_ptr& addon);
    void readBuildFileAsCatalogue(const std::string& path);

    CatalogueSettings settings_;
    releases_t releases;
    /// Releases that the tier filter set aside; still listed and walked.
    releases_t set_aside;
    addons_t addons;
    /// Localized notices of upgrades that cannot be offered.
    std::vector<std::string> blocking_notices;
};

/// The tier filter over releases, setting releases aside into setAside (see
/// BuildManager::cropReleasesByTags).
void cropReleaseList(BuildManager::releases_t& releases, BuildManager::releases_t& setAside,
                     const std::vector<std::string>& tiers, const std::vector<std::string>& keep);
