#pragma once

#include <map>
#include <vector>

#include "installer/components/DwComponent.h"
#include "installer/settings/ParamManager.h"

class TiXmlElement;

/// Adds the settings that a component owns to its element of the XML
/// components listing, as an "options" child: one "option" per setting
/// with its type, the limits of its check and its current or default
/// value, "choice" children for a boolean or an enumeration, and the
/// sub-settings of each branch inside a "variant" (a group inside a
/// "group" with its description).
class ComponentOptionsXml : public ParamManager::Visitor {
  public:
    ComponentOptionsXml(DwComponent::ptr component, TiXmlElement& element);

    void visit(const ParamPtr& param) override;
    void enterBranch(const std::shared_ptr<SubParams>& param, const std::string& value) override;
    void leaveBranch(const std::shared_ptr<SubParams>& param, const std::string& value) override;

    /// Settings written.
    int count() const { return count_; }

  private:
    TiXmlElement& top();

    DwComponent::ptr component_;
    TiXmlElement& element_;
    TiXmlElement* options_ = nullptr;
    /// Where the next setting goes: "options", a "variant" or a "group".
    std::vector<TiXmlElement*> stack_;
    /// The element written for each branching setting, for its variants.
    std::map<const Param*, TiXmlElement*> written_;
    bool belongs_ = false;
    int count_ = 0;
};
