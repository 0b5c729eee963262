#pragma once

#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/CatalogueSettings.h"

class FileFetcher;
class TiXmlElement;

/// Reads the product catalogue of a source into a BuildManager: the
/// catalogue file (a vendors list, a product file or a build file), then the
/// product and add-on files that it names, each fetched through the fetcher.
/// Releases are added in file order, add-ons by version. The fetcher and the
/// catalogue are not owned and must outlive the reader.
class CatalogueReader {
  public:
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

    /// The settings say whether the self-upgrade check runs and whether and
    /// where build files ask the extension catalogue.
    CatalogueReader(FileFetcher& fetcher, const CatalogueSettings& settings,
                    BuildManager& catalogue);
    CatalogueReader(const CatalogueReader&) = delete;
    CatalogueReader& operator=(const CatalogueReader&) = delete;

    /// Reads the catalogue named source_filename (empty: "products.inf3",
    /// then "versions.inf3" when the first cannot be fetched) and the files
    /// that it names. Every failure is an `error`; a malformed file gives
    /// error::repository() naming the file with the row and column, a
    /// catalogue that cannot be fetched "err_read_prodsinfo"
    /// error::repository(REPEAT_USELESS, STATE_STABLE, SUPPORT_MAYBE).
    /// SelfUpgrade::NeedSelfUpgrade passes through when a file asks for
    /// another installer version (unless the settings disable the
    /// self-upgrade). What was read before a failure stays in the catalogue.
    void read(const std::string& source_filename);

  private:
    /// The local path of the catalogue file, fetched as read() says.
    std::string fetchCatalogue(const std::string& source_filename);
    void readCatalogue(const std::string& path);
    void readVendors(const TiXmlElement* root, const std::string& path,
                     std::vector<ProductRef>& products, std::vector<ProductRef>& addonRefs);
    void readProductFile(const ProductRef& entry, const std::string& path);
    void readReleases(const TiXmlElement* root, const boost::shared_ptr<Product>& product,
                      const std::string& dir, const std::string& path);
    void readRelease(const TiXmlElement* element, const boost::shared_ptr<Product>& product,
                     const std::string& dir, const std::string& path);
    boost::shared_ptr<Build> readBuild(const TiXmlElement* element,
                                       const BuildManager::release_ptr& release,
                                       const std::string& dir, const std::string& path);
    void parseAddon(const ProductRef& entry, const std::string& path);
    void readBuildFileAsCatalogue(const std::string& path);

    FileFetcher& fetcher_;
    CatalogueSettings settings_;
    BuildManager& catalogue_;
};
