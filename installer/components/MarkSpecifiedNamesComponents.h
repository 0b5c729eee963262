#pragma once

#include <set>
#include <string>
#include <vector>

#include "installer/components/ComponentManager.h"
#include "installer/components/DwRadioGroup.h"

class ComponentManager::MarkSpecifiedNamesComponents : public ComponentManager::Visitor {
  public:
    /// The manager is the one whose tree is walked (the visitor needs no
    /// more of it).
    MarkSpecifiedNamesComponents(ComponentManager& /*manager*/, const std::string& product_filter,
                                 const std::vector<std::string>& names, request_mode_t request)
        : filter_(product_filter), request_(request),
          names_(names.begin(), names.end()) {}

    void visit(const DwComponent::ptr& component) override;
    void enterRadioGroup(const DwRadioGroup::ptr& group) override;
    void finish() override;

  private:
    /// Takes the name off the names still to find when it is there and the
    /// product passes the filter.
    bool take(const std::string& name, const std::string& product_id);

    std::string filter_;
    request_mode_t request_;
    std::set<std::string> names_;
};
