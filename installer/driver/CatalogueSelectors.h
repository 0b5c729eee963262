#pragma once

#include <string>
#include <vector>

#include "installer/driver/SelectorCatalog.h"

class BuildManager;

/// The selector words' view of the loaded catalogue (BuildManager): its
/// releases with their products, versions and tiers, and the installed
/// products.
class CatalogueSelectors : public SelectorCatalog {
  public:
    explicit CatalogueSelectors(const BuildManager& catalogue) : catalogue_(catalogue) {}

    std::vector<Release> releases() const override;
    bool findRelease(const std::string& release_id, Release& found) const override;
    bool findReleaseByVersion(const std::string& product_id, const std::string& version,
                              Release& found) const override;
    std::vector<std::string> getCurrentProductIds() const override;

  private:
    const BuildManager& catalogue_;
};
