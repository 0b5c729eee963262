#pragma once

#include "headers/checked_pointer.h"
#include "installer/reports/Reporter.h"

class BuildManager;

/// The releases of the catalogue (mode 0), or those that bring updates
/// (mode 1), limited to the products the command line selects.
class ReleasesReporter : public Reporter {
  public:
    enum { ALL_RELEASES = 0, UPDATES_ONLY = 1 };

    ReleasesReporter(BuildManager* catalogue, int mode);
    std::ostream& put(std::ostream& out) const override;

  private:
    void putText(std::ostream& out) const;
    std::ostream& putReleasesXml(std::ostream& out) const;

    checked_pointer<BuildManager> catalogue_;
    int mode_;
};
