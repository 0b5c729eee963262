#pragma once

#include "headers/checked_pointer.h"
#include "installer/reports/Reporter.h"

class BuildManager;

/// The products of the catalogue, each once, in the order of their first
/// release.
class ProductsReporter : public Reporter {
  public:
    explicit ProductsReporter(BuildManager* catalogue);
    std::ostream& put(std::ostream& out) const override;

  private:
    checked_pointer<BuildManager> catalogue_;
};
