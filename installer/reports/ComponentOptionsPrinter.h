#pragma once

#include <ostream>

#include "installer/components/DwComponent.h"
#include "installer/settings/ParamManager.h"

/// Writes the settings that a component owns, for the components listing:
/// each setting with its choices and its current or default value, the
/// sub-settings of each branch indented under a header.
class ComponentOptionsPrinter : public ParamManager::Visitor {
  public:
    ComponentOptionsPrinter(DwComponent::ptr component, std::ostream& out);

    void visit(const ParamPtr& param) override;
    void enterBranch(const std::shared_ptr<SubParams>& param, const std::string& value) override;
    void leaveBranch(const std::shared_ptr<SubParams>& param, const std::string& value) override;

    /// Settings printed.
    int count() const { return count_; }

  private:
    void putValueLine(const Param& param);

    DwComponent::ptr component_;
    std::ostream& out_;
    int indent_ = 4;
    bool belongs_ = false;
    int count_ = 0;
};
