// The walk that collects the bootstrapper actions of one sequence and stage: the components'
// own actions and those of their builds.
#include "installer/loader/SequenceGetter.h"

#include "common/base/Log.h"
#include "installer/catalogue/Build.h"

namespace Bootstrapper {

// Gathers the bootstrapper actions that fit one sequence and stage into the caller's list, in two
// steps. During the component walk, visit() appends the matching actions of each component that
// takes part and records in products_ whether its product is installed or removed.
// collectBuildActions() has to follow the walk because it works from that record, so build actions
// land behind the component ones. The list is held by reference and must outlive this object,
// while match_ is a copy whose operation the methods overwrite.
SequenceGetter::SequenceGetter(const SequenceMatch& match, actions_t& list, bool all_installed)
    : match_(match), list_(list), all_installed_(all_installed) {}

void SequenceGetter::visit(const DwComponent::ptr& component) {
    collectOwn(*component);
    noteProduct(*component);
}

std::string SequenceGetter::matchText() const {
    return match_.sequence + "/" + match_.stage + "/" + match_.operation;
}

bool SequenceGetter::takesPart(const DwComponent& component) const {
    const request_mode_t request = component.getRequest();
    if (request == REQ_INSTALL) return true;
    if (request == REQ_REMOVE) return false;
    // Without an explicit request, an installed component takes part only when it is partially
    // upgraded or the caller asked for all installed ones.
    return component.isInstalled() && (component.isPartialUpgrade() || all_installed_);
}

void SequenceGetter::collectOwn(const DwComponent& component) {
    if (!takesPart(component) || component.actions.empty()) {
        Log(Log::DEBUG) << component.getName() << ": do not run component specific actions for "
                        << matchText();
        return;
    }
    // Set anew for each component; takesPart() has turned away those requested for removal, so
    // only the install operation can apply.
    match_.operation = OPERATION_INSTALL;
    Log(Log::DEBUG) << component.getName() << ": get component specific actions for "
                    << matchText();
    appendMatching(component.actions);
}

void SequenceGetter::noteProduct(const DwComponent& component) {
    const std::string product = component.getProductId();
    if (component.willBeInstalled()) {
        products_[product] = INSTALL;
    } else if (component.willBeRemoved()) {
        auto found = products_.find(product);
        // INSTALL wins in whatever order the components come: removed then installed ends as
        // INSTALL, and installed then removed stays INSTALL. REMOVE remains only if no visited
        // component of the product is to be installed. A product whose components do neither gets
        // no entry and therefore no build actions.
        if (found == products_.end() || found->second != INSTALL) products_[product] = REMOVE;
    }
}

void SequenceGetter::collectBuildActions(const ComponentManager& manager) {
    for (const auto& product : products_) {
        match_.operation = product.second == INSTALL ? OPERATION_INSTALL : OPERATION_REMOVE;
        Log(Log::DEBUG) << product.first << ": get build specific actions for " << matchText();
        appendMatching(manager.getBaseComponent(product.first)->getBuild()->actions);
    }
}

void SequenceGetter::appendMatching(const actions_t& actions) {
    for (const action_ptr& action : actions)
        if (action->matches(match_)) list_.push_back(action);
}

}  // namespace Bootstrapper
