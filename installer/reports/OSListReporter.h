#pragma once

#include "headers/checked_pointer.h"
#include "installer/reports/Reporter.h"

class BuildManager;

/// The operating systems of the selected releases' builds, with the build
/// file of each. Text only.
class OSListReporter : public Reporter {
  public:
    explicit OSListReporter(BuildManager* catalogue);
    std::ostream& put(std::ostream& out) const override;

  private:
    checked_pointer<BuildManager> catalogue_;
};
