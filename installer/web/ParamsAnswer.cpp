// The web backend's settings answer, nested as the settings nest with secret values shown
// as a placeholder, and the placeholders dropped again from what the page sends back.
#include "installer/web/ParamsAnswer.h"

#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/text/XmlText.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/loader/ComponentParamOwner.h"
#include "installer/settings/ParamEnum.h"
#include "installer/settings/ParamManager.h"

namespace {

// Turns one walk over the settings into a tree of XML elements, and filters what a page submits.
// ParamSender is the visitor: visit writes a setting, the enter and leave calls keep stack_ as the
// path of open tags, and locate replays that path below the product or component that owns the
// setting. Parents are looked up again by tag and attribute instead of through kept pointers, so a
// setting must be written before anything nested in it. SecretFinder gathers the ids of defined
// secrets, and keepUnchangedSecrets uses them to erase returned placeholders.
const char kParamsUnit[] = "installer/web/ParamsAnswer";

struct TagStep {
    std::string element;
    std::string attribute;  ///< empty: the first child of that name
    std::string value;
};

// Searches direct children only and returns the first match. With an attribute given, a child that
// lacks it is passed over; null means that no child fits.
TiXmlElement* child_of(TiXmlElement* parent, const TagStep& step) {
    for (TiXmlElement* child = parent->FirstChildElement(step.element.c_str()); child;
         child = child->NextSiblingElement(step.element.c_str())) {
        if (step.attribute.empty()) return child;
        const char* actual = child->Attribute(step.attribute.c_str());
        if (actual && step.value == actual) return child;
    }
    return nullptr;
}

/// The child, made with its identifying attributes when missing.
TiXmlElement* child_or_new(TiXmlElement* parent, const TagStep& step) {
    if (TiXmlElement* found = child_of(parent, step)) return found;
    TiXmlElement* made = add_xml_child(*parent, step.element.c_str());
    if (!step.attribute.empty()) set_xml_attribute(*made, step.attribute.c_str(), step.value);
    return made;
}

// An owner of another kind, or one without a component, is an internal error, so callers get a
// component they can dereference.
DwComponent::ptr component_of(const Param::owner_t& owner) {
    const ComponentParamOwner* component = dynamic_cast<const ComponentParamOwner*>(owner.get());
    if (!component || !component->getComponent()) THROW_INTERNAL_ERROR(kParamsUnit);
    return component->getComponent();
}

// A defined value wins over the default even when it is empty. The placeholder stands in only for
// a non-empty secret, so the page can tell a stored secret from an empty one.
std::string shown_value(const Param& param) {
    if (param.isDefined())
        return param.isSecret() && !param.getValue().empty() ? BackendProtocol::kPasswordPlaceholder
                                                             : param.getValue();
    return param.hasDefault() ? param.getDefault() : std::string();
}

/// How the answer nests a setting and what hangs below it.
enum class Nesting {
    FLAT,      ///< a <setting> with nothing below
    GROUP,     ///< a <group> whose children follow it, with no <setting> of its own
    CHOICES,   ///< a <setting> whose <choice>s each hold the <settings> of their branch
    SWITCHED,  ///< a <setting> whose <settings> hold the children shown when it is on
};

Nesting nesting_of(const Param& param) {
    // There is no default label, so a compiler that checks enum switches can report a kind added
    // without a nesting; the throw below catches a value outside the listed ones.
    switch (param.kind()) {
        case Param::Kind::GROUP:
            return Nesting::GROUP;
        case Param::Kind::ENUM:
            return Nesting::CHOICES;
        case Param::Kind::BOOLEAN:
            return Nesting::SWITCHED;
        case Param::Kind::STRING:
        case Param::Kind::PASSWORD:
        case Param::Kind::PATH:
        case Param::Kind::INTEGER:
        case Param::Kind::FLOAT:
        case Param::Kind::EMAIL:
        case Param::Kind::DOMAIN_NAME:
        case Param::Kind::HOST_NAME:
        case Param::Kind::URL:
        case Param::Kind::STATIC_TEXT:
        case Param::Kind::HIDDEN:
            return Nesting::FLAT;
    }
    THROW_INTERNAL_ERROR(kParamsUnit);
}

/// Writes the settings of one walk.
class ParamSender : public ParamManager::Visitor {
  public:
    // The "products" element is added on construction, so the answer holds it even when the walk
    // visits no setting.
    explicit ParamSender(BackendProtocol& protocol)
        : protocol_(protocol), products_(add_xml_child(*protocol.answerRoot(), "products")) {}

    void visit(const ParamPtr& param) override {
        const Nesting nesting = nesting_of(*param);
        // A group's element is made in enterSubParams, where its children are about to follow.
        if (nesting == Nesting::GROUP) return;
        TiXmlElement setting("setting");
        set_xml_attribute(setting, "id", param->getId());
        setting.SetAttribute("type", param->getTypeName());
        const std::string value = shown_value(*param);
        set_xml_attribute(setting, "value", value);
        add_xml_text_child(setting, "name", param->getName());
        add_xml_text_child(setting, "description", param->getDescription());
        add_xml_text_child(setting, "error-message", param->getErrorMessage());
        // A refused value replaces the "value" attribute written above with the entered text, or
        // with nothing for a secret, so refused secret input is not sent back. The local value is
        // unchanged, so the choices' "default" below still comes from the stored or default value.
        if (!param->isValid()) {
            protocol_.setStatus("bad_values");
            add_xml_text_child(setting, "error", param->getErrorMessage());
            set_xml_attribute(setting, "value",
                              param->isSecret() ? std::string() : param->getInput());
        }
        if (nesting == Nesting::CHOICES) {
            for (const auto& choice : static_cast<const ParamEnum&>(*param).getChoices()) {
                // Set inside the loop, so an enumeration without choices gets no "default";
                // further rounds write the same value again.
                set_xml_attribute(setting, "default", value);
                TiXmlElement* element = add_xml_child(setting, "choice");
                set_xml_attribute(*element, "id", choice.first);
                add_xml_text_child(*element, "name", choice.second);
            }
        }
        // InsertEndChild stores a copy of the local element, so everything below the setting must
        // be in place before this call.
        locate(*param)->InsertEndChild(setting);
    }
    void enterSubParams(const std::shared_ptr<SubParams>& param) override {
        switch (nesting_of(*param)) {
            case Nesting::GROUP: {
                TiXmlElement* group = add_xml_child(*locate(*param), "group");
                add_xml_text_child(*group, "description", param->getDescription());
                stack_.push_back({"group", "", ""});
                return;
            }
            case Nesting::CHOICES:
                stack_.push_back({"setting", "id", param->getId()});
                return;
            case Nesting::SWITCHED:
                // The setting's step goes first so that locate resolves to the element visit
                // wrote, and "settings" is created inside it. For a boolean "a" the stack grows by
                // setting[id=a] and settings, the two steps leaveSubParams removes.
                stack_.push_back({"setting", "id", param->getId()});
                add_xml_child(*locate(*param), "settings");
                stack_.push_back({"settings", "", ""});
                return;
            case Nesting::FLAT:
                return;
        }
    }
    void enterBranch(const std::shared_ptr<SubParams>& param, const std::string& value) override {
        if (nesting_of(*param) != Nesting::CHOICES) return;
        // The choice element already exists from visit; only its "settings" is new. For setting
        // "db" and value "x" the path becomes setting[id=db], choice[id=x], settings. A value that
        // is not among the choices makes locate throw.
        stack_.push_back({"choice", "id", value});
        add_xml_child(*locate(*param), "settings");
        stack_.push_back({"settings", "", ""});
    }
    void leaveBranch(const std::shared_ptr<SubParams>& param, const std::string&) override {
        // Drops the choice and its settings but keeps the enumeration's own step for the next
        // branch; leaveSubParams removes that one.
        if (nesting_of(*param) == Nesting::CHOICES) stack_.resize(stack_.size() - 2);
    }
    void leaveSubParams(const std::shared_ptr<SubParams>& param) override {
        // The number of steps removed here must match what enterSubParams pushed for the same
        // nesting, or later settings would be looked up under the wrong path.
        switch (nesting_of(*param)) {
            case Nesting::SWITCHED:
                stack_.resize(stack_.size() - 2);
                return;
            case Nesting::GROUP:
            case Nesting::CHOICES:
                stack_.pop_back();
                return;
            case Nesting::FLAT:
                return;
        }
    }

  private:
    /// The element that receives param's element.
    TiXmlElement* locate(const Param& param) {
        const Param::owners_t& owners = param.getComponents();
        if (owners.empty()) THROW_INTERNAL_ERROR(kParamsUnit);
        // The first owner decides the product, also for a setting that several components share.
        const DwComponent::ptr component = component_of(owners.front());
        const boost::shared_ptr<Release> release = component->getBuild()
                                                       ? component->getBuild()->getRelease()
                                                       : boost::shared_ptr<Release>();
        if (!release || !release->product) THROW_INTERNAL_ERROR(kParamsUnit);
        // Looked up before it is created, so that the name is written only once, when the product
        // first appears; the component below is handled the same way.
        TiXmlElement* container = child_of(products_, {"product", "id", release->product->id});
        if (!container) {
            container = child_or_new(products_, {"product", "id", release->product->id});
            set_xml_attribute(*container, "name", release->product->name);
        }
        if (owners.size() == 1) {
            container = child_or_new(container, {"components", "", ""});
            TiXmlElement* owner = child_of(container, {"component", "id", component->name});
            if (!owner) {
                owner = child_or_new(container, {"component", "id", component->name});
                set_xml_attribute(*owner, "description", component->description);
            }
            container = owner;
        }
        container = child_or_new(container, {"settings", "", ""});
        // Missing steps are not created here. A nested setting must therefore start from the same
        // container as its parent: if the parent has one owner and the child two, the child starts
        // in the product's settings, the parent's step is not found there, and the error is
        // thrown.
        for (const TagStep& step : stack_) {
            TiXmlElement* next = child_of(container, step);
            if (!next) {
                error e = internal_error(kParamsUnit, __LINE__);
                e.push_back();
                e << "in iterate tag stack: can't find node <" << step.element;
                if (!step.attribute.empty())
                    e << "[" << step.attribute << "]='" << step.value << "'";
                e << ">";
                throw e;
            }
            container = next;
        }
        return container;
    }

    BackendProtocol& protocol_;
    TiXmlElement* products_;
    // The open tags below the container's "settings", outermost first; empty for a top-level
    // setting.
    std::vector<TagStep> stack_;
};

/// Every setting by id, nested ones included.
class SecretFinder : public ParamManager::Visitor {
  public:
    void visit(const ParamPtr& param) override {
        // Secrets without a value are left out, so text equal to the placeholder submitted for one
        // of them is kept as entered.
        if (param->isSecret() && param->isDefined()) secrets.push_back(param->getId());
    }
    std::vector<std::string> secrets;
};

}  // namespace

void sendComponentParams(BackendProtocol& protocol, ParamManager* manager) {
    Log(Log::DEBUG) << "DEBUG: BackendProtocol::sendComponentParams entry";
    if (!manager) THROW_INTERNAL_ERROR(kParamsUnit);
    ParamSender sender(protocol);
    manager->accept(sender, ParamPtr(), ParamManager::EDITABLE_ONLY);
}

void keepUnchangedSecrets(BackendProtocol::ComponentParams& values, ParamManager& manager) {
    SecretFinder finder;
    manager.accept(finder, ParamPtr(), ParamManager::ALL);
    for (auto& product : values)
        for (const std::string& id : finder.secrets) {
            // The loop runs over the secret ids and not over the product's map, so erasing an
            // entry does not disturb it.
            const auto entry = product.second.find(id);
            if (entry != product.second.end() &&
                entry->second == BackendProtocol::kPasswordPlaceholder)
                product.second.erase(entry);
        }
}
