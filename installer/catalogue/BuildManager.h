#pragma once

#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

class Addon;
class Build;
class FileFetcher;
class Release;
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
    /// failure is an `error`; a malformed file gives (1, 1, 1, 3) naming the
    /// file with the row and column, a catalogue that cannot be fetched
    /// "err_read_prodsinfo" (1, 1, 1, 2). SelfUpgrade::NeedSelfUpgrade
    /// passes through when a file asks for another installer version.
    BuildManager(FileFetcher& fetcher, const std::string& source_filename);
    ~BuildManager();
    BuildManager(const BuildManager&) = delete;
    BuildManager& operator=(const BuildManager&) = delete;

    /// All releases (the set-aside ones, then the main list) when all is
    /// set, else the main list.
    releases_t getReleases(bool all) const;
    const addons_t& getAddons() const { return addons; }
    /// Appends release to the main list.
    void addRelease(const release_ptr& release);

    /// The mask of a "hide_tags" text: the OR of its control words,
    /// separated by commas and blanks. Words are compared exactly; unknown
    /// ones (an empty word between two separators too) are logged and
    /// ignored.
    static int parseHideTags(const std::string& text);

  private:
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

    releases_t releases;
    /// Releases that the tier filter set aside; still listed and walked.
    releases_t set_aside;
    addons_t addons;
    /// Localized notices of upgrades that cannot be offered.
    std::vector<std::string> blocking_notices;
};
