// The web backend's component tree answer, per product in tree order with the changeset's
// marks, and the answer naming what the resolution added or removed.
#include "installer/web/ComponentsAnswer.h"

#include <tinyxml.h>

#include <set>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/text/XmlText.h"
#include "common/transport/BackendProtocol.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/DwComponent.h"
#include "installer/components/DwRadioGroup.h"

namespace {

const char kComponentsUnit[] = "installer/web/ComponentsAnswer";

const char* boolean_text(bool value) { return value ? "true" : "false"; }

// A missing build, release or product is an internal error, so callers may dereference the result
// and its product unchecked.
boost::shared_ptr<Release> release_of(const boost::shared_ptr<Build>& build) {
    boost::shared_ptr<Release> release = build ? build->getRelease() : boost::shared_ptr<Release>();
    if (!release || !release->product) THROW_INTERNAL_ERROR(kComponentsUnit);
    return release;
}

/// The first child element called name whose attribute has the value.
TiXmlElement* find_child(TiXmlElement* parent, const char* name, const char* attribute,
                         const std::string& value) {
    for (TiXmlElement* child = parent->FirstChildElement(name); child;
         child = child->NextSiblingElement(name)) {
        // Attribute() gives null when the attribute is absent; such a child is passed over.
        const char* actual = child->Attribute(attribute);
        if (actual && value == actual) return child;
    }
    return nullptr;
}

void append_component(TiXmlElement& parent, const DwComponent& component, const char* type) {
    TiXmlElement* element = add_xml_child(parent, "component");
    set_xml_attribute(*element, "id", component.name);
    set_xml_attribute(*element, "description", component.description);
    element->SetAttribute("type", type);
}

/// Writes the tree under the answer's "products", one walk.
class ComponentSender : public ComponentManager::Visitor {
  public:
    // "products" is added at once, so the answer has it even when the walk writes nothing. The
    // hidden ids go into a set because each visited component is looked up there.
    ComponentSender(TiXmlElement* root, const ComponentsChangeset* changeset,
                    const std::vector<std::string>& hidden)
        : products_(add_xml_child(*root, "products")),
          changeset_(changeset),
          hidden_(hidden.begin(), hidden.end()) {}

    void visit(const DwComponent::ptr& component) override {
        // Both tests come before locateParent(), which creates the product element: a product
        // whose components are all skipped gets an element only if it has a group.
        if (hidden_.count(component->getProductId())) return;
        if (!component->isShown()) return;
        TiXmlElement* element = add_xml_child(*locateParent(component->getBuild()), "component");
        set_xml_attribute(*element, "id", component->name);
        element->SetAttribute("action", component->getInstallModeName());
        element->SetAttribute("serverbuildtime",
                              std::to_string(component->getAvailableBuildTime()));
        element->SetAttribute("localbuildtime", std::to_string(component->getInstalledBuildTime()));
        set_xml_attribute(*element, "serverversion", component->getAvailableVersion());
        set_xml_attribute(*element, "localversion", component->getInstalledVersion());
        element->SetAttribute("markedForInstall",
                              boolean_text(changeset_->isMarkedForInstall(component)));
        // The same call decides between "remove" and "denied-remove" in
        // sendComponentsDependenciesInfo, so a removal denied there shows as "false" here for the
        // same changeset.
        element->SetAttribute("markedForRemove",
                              boolean_text(changeset_->isMarkedForRemove(component, true)));
        element->SetAttribute("installed", boolean_text(component->isInstalled()));
        element->SetAttribute("uninstall_support", boolean_text(component->isRemovable()));
        // Written only when true; a reader must take its absence as not required.
        if (component->isRequired()) element->SetAttribute("required", "true");
        set_xml_attribute(*element, "description", component->description);
    }
    // The element is placed before the group is pushed, because stack_ must still describe the
    // enclosing groups at that point. Once pushed, whatever is visited next lands inside this
    // group.
    void enterGroup(const boost::shared_ptr<DwGroup>& group) override {
        TiXmlElement* element = add_xml_child(*locateParent(group->getBuild()), "group");
        set_xml_attribute(*element, "name", group->getName());
        set_xml_attribute(*element, "description", group->getDescription());
        stack_.emplace_back("group", group->getName());
    }
    void enterRadioGroup(const boost::shared_ptr<DwRadioGroup>& group) override {
        TiXmlElement* element =
            add_xml_child(*locateParent(group->getBuild()), "alternative_components");
        set_xml_attribute(*element, "name", group->getName());
        set_xml_attribute(*element, "description", group->getDescription());
        element->SetAttribute("selected", boolean_text(group->hasSelected(nullptr)));
        // The element name is part of the entry, so a group and a radio group of the same name
        // stay apart in the lookup.
        stack_.emplace_back("alternative_components", group->getName());
    }
    // Each leave call must pair with an enter call, as pop_back on an empty stack is undefined.
    void leaveGroup(const boost::shared_ptr<DwGroup>&) override { stack_.pop_back(); }
    void leaveRadioGroup(const boost::shared_ptr<DwRadioGroup>&) override { stack_.pop_back(); }

  private:
    // Finds the element that new content belongs under, creating the product on first need, then
    // follows stack_ down from "components". With the entries ("group", "Tools") and
    // ("alternative_components", "DB") it returns the "DB" element inside "Tools". The first match
    // wins, so names must be unique among siblings of one kind.
    TiXmlElement* locateParent(const boost::shared_ptr<Build>& build) {
        const boost::shared_ptr<Release> release = release_of(build);
        const Product& product = *release->product;
        TiXmlElement* element = find_child(products_, "product", "id", product.id);
        if (!element) {
            element = add_xml_child(*products_, "product");
            set_xml_attribute(*element, "id", product.id);
            set_xml_attribute(*element, "name", product.name);
            // The product's attributes come from the first build met; later builds of the same
            // product reuse the element and leave them unchanged.
            element->SetAttribute("action", release->getUpdateAction());
            element->SetAttribute("uninstall_support", boolean_text(build->uninstall_support));
            add_xml_child(*element, "components");
        }
        TiXmlElement* parent = element->FirstChildElement("components");
        if (!parent) THROW_INTERNAL_ERROR(kComponentsUnit);
        for (const auto& entry : stack_) {
            parent = find_child(parent, entry.first.c_str(), "name", entry.second);
            // Reached when an enclosing group was not written under this product, for instance
            // when a group's member belongs to a build of another product.
            if (!parent) THROW_INTERNAL_ERROR(kComponentsUnit);
        }
        return parent;
    }

    TiXmlElement* products_;
    const ComponentsChangeset* changeset_;
    std::set<std::string> hidden_;
    // The open groups, outermost first, as element name and "name" attribute.
    std::vector<std::pair<std::string, std::string>> stack_;
};

/// The conflicting components, in tree order.
class ConflictingComponentsCollector : public ComponentManager::Visitor {
  public:
    ConflictingComponentsCollector(TiXmlElement& info, const ComponentsChangeset& changes)
        : info_(info), changes_(changes) {}
    void visit(const DwComponent::ptr& component) override {
        // Explicit requests are not left out here, so a component the user asked for can be listed
        // as a conflict.
        if (changes_.isConflicting(component)) append_component(info_, *component, "conflict");
    }

  private:
    TiXmlElement& info_;
    const ComponentsChangeset& changes_;
};

}  // namespace

void sendComponents(BackendProtocol& protocol, const ComponentManager* manager,
                    const std::vector<std::string>& hiddenProductIds,
                    const ComponentsChangeset* changeset) {
    // The test saves building the id list when debug messages are off. The ids logged are those of
    // the products left out.
    if (Log::admits(Log::DEBUG)) {
        std::string ids;
        for (const std::string& id : hiddenProductIds) ids += " '" + id + "'";
        Log(Log::DEBUG) << "DEBUG: BackendProtocol::sendComponents: show_prod_ids:" << ids;
    }
    // Checked before the sender is built, so a failure leaves no empty "products" in the answer.
    if (!manager) THROW_INTERNAL_ERROR(kComponentsUnit);
    ComponentSender sender(protocol.answerRoot(), ComponentsChangeset::getDefault(changeset),
                           hiddenProductIds);
    manager->accept(sender);
}

void sendComponentsDependenciesInfo(BackendProtocol& protocol, const ComponentManager* manager,
                                    const ComponentsChangeset& changes) {
    protocol.setStatus("warning");
    TiXmlElement info("dependencies_info");
    for (const auto& entry : changes.requests) {
        // If the user asked for A and the resolution added B, only B is listed.
        if (changes.isExplicit(entry.first)) continue;
        const DwComponent& component = *entry.first;
        if (entry.second == REQ_INSTALL) {
            append_component(info, component, "install");
        } else if (entry.second == REQ_REMOVE) {
            // The removal was requested, yet the changeset does not count it as marked: that is
            // the denied case.
            append_component(
                info, component,
                changes.isMarkedForRemove(entry.first, true) ? "remove" : "denied-remove");
        }
    }
    if (!manager) THROW_INTERNAL_ERROR(kComponentsUnit);
    // The conflicts follow the requests in the same element, so a component that is in both
    // appears twice with different types.
    ConflictingComponentsCollector collector(info, changes);
    manager->accept(collector);
    // InsertEndChild stores a copy, so the local element may go out of scope. Inserting last means
    // that an exception during the walk leaves no partial "dependencies_info" in the answer.
    protocol.answerRoot()->InsertEndChild(info);
}
