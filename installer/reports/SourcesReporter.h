#pragma once

#include "headers/checked_pointer.h"
#include "installer/reports/Reporter.h"

class SourceManager;

/// The configuration lines of the products' package sources (other sources
/// are left out), without their credentials.
class SourcesReporter : public Reporter {
  public:
    explicit SourcesReporter(SourceManager* sources);
    std::ostream& put(std::ostream& out) const override;

  private:
    checked_pointer<SourceManager> sources_;
};
