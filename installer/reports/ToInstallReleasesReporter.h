#pragma once

#include "headers/checked_pointer.h"
#include "installer/reports/Reporter.h"

class BuildManager;

/// One line per selected or installed release, for the problem report:
/// status, product, release, update mode and a note. A release whose
/// rating cannot be told reads "unknown" with the reason, so the report can
/// always be written.
class ToInstallReleasesReporter : public Reporter {
  public:
    explicit ToInstallReleasesReporter(BuildManager* catalogue);
    std::ostream& put(std::ostream& out) const override;

  private:
    checked_pointer<BuildManager> catalogue_;
};
