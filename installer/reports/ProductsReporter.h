#pragma once

#include "headers/checked_pointer.h"
#include "installer/reports/ReportSettings.h"
#include "installer/reports/Reporter.h"

class BuildManager;

/// The products of the catalogue, each once, in the order of their first
/// release; for the "upgrade" command (settings.upgrade_command) followed by
/// the error that asks for a release.
class ProductsReporter : public Reporter {
  public:
    ProductsReporter(BuildManager* catalogue, const ReportSettings& settings);
    std::ostream& put(std::ostream& out) const override;
    /// An error when the catalogue offers no release to list.
    bool reportsError() const override;

  private:
    checked_pointer<BuildManager> catalogue_;
    ReportSettings settings_;
};
