#pragma once

#include <ostream>
#include <string>

#include "installer/components/DwComponent.h"
#include "installer/settings/ParamManager.h"

/// Writes the settings that a component owns, for the components listing:
/// each setting with its type and what its check accepts, its choices and
/// its current or default value, the sub-settings of each branch indented
/// under a header.
class ComponentOptionsPrinter : public ParamManager::Visitor {
  public:
    ComponentOptionsPrinter(DwComponent::ptr component, std::ostream& out);

    void visit(const ParamPtr& param) override;
    void enterBranch(const std::shared_ptr<SubParams>& param, const std::string& value) override;
    void leaveBranch(const std::shared_ptr<SubParams>& param, const std::string& value) override;

    /// Settings printed.
    int count() const { return count_; }

    // What the text and the XML listings share.

    /// Whether component is the first owner of param.
    static bool ownedBy(const Param& param, const DwComponent::ptr& component);
    /// Whether the listings leave param out: the header of a group, a hidden setting.
    static bool leftOut(const Param& param);
    /// Whether param is a group, whose branch the listings show under its description.
    static bool isGroup(const Param& param);
    /// The value the listings show: the current one (current set) or else the
    /// default; false when there is neither. Booleans show as "yes" or "no",
    /// passwords as one "*" per character.
    static bool shownValue(const Param& param, bool& current, std::string& value);
    /// The branch value as the listings name it ("yes" for a boolean's branch).
    static std::string variantName(const Param& param, const std::string& value);

  private:
    void putTypeLine(const Param& param);
    void putValueLine(const Param& param);

    DwComponent::ptr component_;
    std::ostream& out_;
    int indent_ = 4;
    bool belongs_ = false;
    int count_ = 0;
};
