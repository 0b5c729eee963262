#pragma once

#include "headers/checked_pointer.h"
#include "installer/reports/Reporter.h"

class InstTypes;

/// The installation types of the products that are not yet installed.
class InstallationTypesReporter : public Reporter {
  public:
    explicit InstallationTypesReporter(const InstTypes* types);
    std::ostream& put(std::ostream& out) const override;

  private:
    checked_pointer<const InstTypes> types_;
};
