#pragma once

#include "headers/checked_pointer.h"
#include "installer/reports/ReportSettings.h"
#include "installer/reports/Reporter.h"

class BuildManager;
class ComponentManager;
class ParamManager;

/// The components of the selected releases with their install modes (only
/// the upgradable ones with report.upgradable_only), in text, or in XML with
/// their versions and relations; with report.show_settings each with its
/// settings.
class ComponentsReporter : public Reporter {
  public:
    ComponentsReporter(BuildManager* catalogue, ComponentManager* components,
                       ParamManager* settings, const ReportSettings& report);
    std::ostream& put(std::ostream& out) const override;

  private:
    std::ostream& putText(std::ostream& out, bool upgradableOnly) const;
    std::ostream& putComponentsXml(std::ostream& out, bool upgradableOnly) const;

    checked_pointer<BuildManager> catalogue_;
    checked_pointer<ComponentManager> components_;
    checked_pointer<ParamManager> settings_;
    ReportSettings report_;
};
