// Coarse selections: a request for everything, an installation type of a
// product, and packages upgraded without their component.
#include <boost/pointer_cast.hpp>
#include <sstream>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/packages/Package.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/DwRadioGroup.h"
#include "installer/components/DwSubGroup.h"
#include "installer/components/MarkComponentsByName.h"

namespace {

// Sets requests for many components at once, by two routes. The direct one, setRequestForAll,
// walks the nodes and stores into the components without resolving dependencies; storeRequest
// filters there, passing over components in ERROR mode, hidden ones if asked, and required ones
// when the request is REQ_LEAVE. The other turns the names of an installation type into a
// changeset that must resolve before it is applied. Packages to upgrade without a component are
// merely collected in a list.
void storeRequest(const DwComponent::ptr& c, request_mode_t request, bool skip_hidden) {
    if (skip_hidden && !c->isShown()) return;
    if (c->getInstallMode() == DwComponent::ERROR) return;
    if (request == REQ_LEAVE && c->isRequired()) return;
    c->setRequest(request);
}

}  // namespace

void ComponentManager::setRequestForAll(const nodes_t& nodes, request_mode_t request,
                                        const std::string& product_id, bool skip_hidden) {
    for (const DwCompNode::ptr& node : nodes) {
        if (!product_id.empty() && node->getProductId() != product_id) continue;
        if (auto sub = boost::dynamic_pointer_cast<DwSubGroup>(node)) {
            // The product was matched on the subgroup, so its children are taken without a further
            // product test.
            setRequestForAll(sub->getChildren(), request, std::string(), skip_hidden);
        } else if (auto radio = boost::dynamic_pointer_cast<DwRadioGroup>(node)) {
            // Only one alternative of a radio group gets the request, since its alternatives
            // exclude each other.
            storeRequest(radio->getSelectedOrDefault(nullptr), request, skip_hidden);
        } else if (auto c = boost::dynamic_pointer_cast<DwComponent>(node)) {
            storeRequest(c, request, skip_hidden);
        } else {
            // Reached by a null node or one of an unknown kind.
            THROW_INTERNAL_ERROR("installer/components/ComponentManagerSelection");
        }
    }
}

void ComponentManager::selectByInstallationType(const std::string& product_id,
                                                const std::string& type_name) {
    Log{Log::INFO} << "Select components by installation type: product = " << product_id
                   << ", installation type = " << type_name;
    chosen_inst_types_[product_id] = type_name;
    const InstTypes::product_t& product = inst_types_.getProduct(product_id);
    const InstTypes::type_t& type = product.getType(type_name);

    const std::vector<std::string>* names = &type.components;
    if (type.kind == InstTypes::KIND_FULL) {
        // The full type skips the changeset and the resolver and includes hidden components.
        setRequestForAll(nodes_, REQ_INSTALL, std::string(), false);
        return;
    }
    if (type.kind == InstTypes::KIND_CUSTOM) {
        // The custom choice starts from the product's first (typical) type.
        names = &product.types.front().components;
        if (names->empty()) {
            // With no names to start from, the base component alone is requested, still by way of
            // the resolver.
            requestComponentState(getBaseComponent(product_id), REQ_INSTALL);
            return;
        }
    }
    ComponentsChangeset changeset;
    ComponentsChangeset::MarkComponentsByName marker(&changeset, product_id, *names, REQ_INSTALL,
                                                     true, unknown_names_);
    // The walk fills the changeset through the marker, so it has to come before the resolution.
    accept(marker);
    resolveAndApplyChanges(&changeset);
}

// Calls add up: packages are appended to those of earlier calls, and one passed twice is listed
// twice.
void ComponentManager::markAdditionalPackagesForUpgrade(const cpkgs_t& packages) {
    std::ostringstream listed;
    for (const Package* package : packages) listed << *package << ' ';
    if (packages.empty()) listed << "(empty)";
    Log{Log::DEBUG} << "DEBUG ComponentManager::markAdditionalPackagesForUpgrade: " << listed.str();
    additional_upgrades_.insert(additional_upgrades_.end(), packages.begin(), packages.end());
}
