#pragma once

#include "headers/checked_pointer.h"
#include "installer/reports/ReportSettings.h"
#include "installer/reports/Reporter.h"

class BuildManager;

/// The releases of the catalogue (mode 0), or those that bring updates
/// (mode 1), limited to the products the settings select; for the "upgrade"
/// command followed by the error that asks for a release.
class ReleasesReporter : public Reporter {
  public:
    enum { ALL_RELEASES = 0, UPDATES_ONLY = 1 };

    ReleasesReporter(BuildManager* catalogue, int mode, const ReportSettings& settings);
    std::ostream& put(std::ostream& out) const override;
    /// An error when the catalogue offers no release to list, except for
    /// the listing of updates, where none is the answer.
    bool reportsError() const override;

  private:
    void putText(std::ostream& out) const;
    std::ostream& putReleasesXml(std::ostream& out) const;

    checked_pointer<BuildManager> catalogue_;
    int mode_;
    ReportSettings settings_;
};
