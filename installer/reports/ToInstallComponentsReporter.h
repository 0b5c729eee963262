#pragma once

#include "headers/checked_pointer.h"
#include "installer/reports/Reporter.h"

class ComponentManager;

/// One line per component, for the problem report: its request, state,
/// name, what the run does with it and its installed and available versions.
class ToInstallComponentsReporter : public Reporter {
  public:
    explicit ToInstallComponentsReporter(ComponentManager* components);
    std::ostream& put(std::ostream& out) const override;

  private:
    checked_pointer<ComponentManager> components_;
};
