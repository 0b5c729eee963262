// The settings a component owns, as the "options" child of its element in the XML
// components listing.
#include "installer/reports/ComponentOptionsXml.h"

#include <tinyxml.h>

#include "common/base/error.h"
#include "common/text/XmlText.h"
#include "installer/reports/ComponentOptionsPrinter.h"
#include "installer/settings/ParamEnum.h"
#include "installer/settings/SubParams.h"

// The element is kept by reference and must outlive this visitor; it gets no child until the first
// setting or group is written.
ComponentOptionsXml::ComponentOptionsXml(DwComponent::ptr component, TiXmlElement& element)
    : component_(std::move(component)), element_(element) {}

// Creates "options" on first use, so a component without settings of its own gets no empty
// element. From then on stack_ has "options" at its bottom, which keeps back() valid.
TiXmlElement& ComponentOptionsXml::top() {
    if (!options_) {
        options_ = add_xml_child(element_, "options");
        stack_.push_back(options_);
    }
    return *stack_.back();
}

void ComponentOptionsXml::visit(const ParamPtr& param) {
    // Ownership, omissions and shown values come from ComponentOptionsPrinter, so a change of
    // those rules there alters both listings.
    belongs_ = ComponentOptionsPrinter::ownedBy(*param, component_);
    if (!belongs_ || ComponentOptionsPrinter::leftOut(*param)) return;
    TiXmlElement* option = add_xml_child(top(), "option");
    set_xml_attribute(*option, "id", param->getId());
    set_xml_attribute(*option, "type", param->getTypeName());
    // Each limit becomes an attribute of its own name: ("min", "1") gives min with the value 1.
    for (const auto& limit : param->getLimits())
        set_xml_attribute(*option, limit.first.c_str(), limit.second);
    bool current = false;
    std::string value;
    if (ComponentOptionsPrinter::shownValue(*param, current, value))
        set_xml_attribute(*option, current ? "current" : "default", value);
    add_xml_text_child(*option, "description", param->getDescription());
    if (param->kind() == Param::Kind::BOOLEAN) {
        // These are the words shownValue() gives for a boolean, so the "current" or "default"
        // attribute matches one of the choice ids.
        for (const char* word : {"yes", "no"})
            set_xml_attribute(*add_xml_child(*option, "choice"), "id", word);
    } else if (param->kind() == Param::Kind::ENUM) {
        for (const auto& choice : static_cast<const ParamEnum&>(*param).getChoices())
            set_xml_attribute(*add_xml_text_child(*option, "choice", choice.second), "id",
                              choice.first);
    }
    // Kept so that enterBranch() can put the variants under this very option; the tree owns the
    // element, the map only points to it.
    written_[param.get()] = option;
    ++count_;
}

void ComponentOptionsXml::enterBranch(const std::shared_ptr<SubParams>& param,
                                      const std::string& value) {
    if (!belongs_) return;
    // Groups are left out by visit() and so are never in written_; they go directly to the present
    // top of the stack.
    if (ComponentOptionsPrinter::isGroup(*param)) {
        TiXmlElement* group = add_xml_child(top(), "group");
        add_xml_text_child(*group, "description", param->getDescription());
        stack_.push_back(group);
        return;
    }
    const auto written = written_.find(param.get());
    // A branch needs its option written first, so visit() has to come before enterBranch() for the
    // same setting.
    if (written == written_.end()) THROW_INTERNAL_ERROR("installer/reports/ComponentOptionsXml");
    TiXmlElement* variant = add_xml_child(*written->second, "variant");
    set_xml_attribute(*variant, "value", ComponentOptionsPrinter::variantName(*param, value));
    stack_.push_back(variant);
}

void ComponentOptionsXml::leaveBranch(const std::shared_ptr<SubParams>&, const std::string&) {
    // The bottom entry stays, since top() does not push "options" a second time and later settings
    // still need it.
    if (belongs_ && stack_.size() > 1) stack_.pop_back();
}
