#pragma once

#include <string>
#include <vector>

/// What the selector words of the command interface need to know of the
/// product catalogue: its releases and the installed products. The driver
/// answers it from the catalogue's build manager; tests answer it from tables.
class SelectorCatalog {
  public:
    /// One release as the selectors see it.
    struct Release {
        std::string id;                 ///< release id ("VEXON_12_5_30")
        std::string productId;          ///< id of its product ("vexon")
        std::string version;            ///< version text ("12.5.30")
        std::vector<std::string> tags;  ///< release tiers ("stable", "testing")
    };

    virtual ~SelectorCatalog() = default;

    /// Every release of the catalogue, before any tier filtering.
    virtual std::vector<Release> releases() const = 0;
    /// The release with the id; false when there is none.
    virtual bool findRelease(const std::string& release_id, Release& found) const = 0;
    /// The release of the product with the version; false when there is none.
    virtual bool findReleaseByVersion(const std::string& product_id, const std::string& version,
                                      Release& found) const = 0;
    /// The ids of the installed products (those with a current release).
    virtual std::vector<std::string> getCurrentProductIds() const = 0;
};
