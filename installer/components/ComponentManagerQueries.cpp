// The small query visitors of the component manager and the base component.
#include <set>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "headers/checked_pointer.h"
#include "installer/catalogue/Build.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/EachComponent.h"

namespace component_manager_queries {
// Answers questions about the component tree, mostly by walking it with forEachComponent and a
// lambda that gathers into a captured local. The install mode and the request of a component are
// separate inputs, and a query may read one or both. The base component is found differently, by
// scanning the top-level nodes in their order. Most of the code only reads; selectBaseComponent
// changes a component, and getCurrentChanges fills the caller's changeset.
const char* const kUnit = "installer/components/ComponentManagerQueries";
}  // namespace component_manager_queries

// Starts from true and can only fall to false, so an empty tree counts as installed, while a
// single component in ERROR mode is enough for false.
bool ComponentManager::isAllInstalled() const {
    bool result = true;
    forEachComponent(*this, [&result](const DwComponent::ptr& c) {
        if (c->getInstallMode() != DwComponent::UP2DATE) result = false;
    });
    return result;
}

// A pending removal counts as a selection just as an install does; REQ_LEAVE does not.
bool ComponentManager::isAnySelected() const {
    bool result = false;
    forEachComponent(*this, [&result](const DwComponent::ptr& c) {
        if (c->getRequest() == REQ_INSTALL || c->getRequest() == REQ_REMOVE) result = true;
    });
    return result;
}

// Lists installs only, in the order of the walk, so a component marked for removal makes
// isAnySelected true yet is missing here.
std::vector<std::string> ComponentManager::getSelection() const {
    std::vector<std::string> names;
    forEachComponent(*this, [&names](const DwComponent::ptr& c) {
        if (c->getRequest() == REQ_INSTALL) names.push_back(c->getFullName());
    });
    return names;
}

// Goes the opposite way to applyChanges: the state the components already hold becomes entries of
// the changeset, each marked explicit. A component with no pending change gets no entry, which
// leaves the resolver free to decide about it.
void ComponentManager::getCurrentChanges(ComponentsChangeset* changeset) const {
    checked_pointer<ComponentsChangeset> target(changeset);
    forEachComponent(*this, [&target](const DwComponent::ptr& c) {
        if (c->getInstallMode() == DwComponent::ERROR) return;
        if (c->willBeInstalledOrUpgraded()) {
            target->setRequest(c, REQ_INSTALL);
        } else if (c->willBeRemoved()) {
            target->setRequest(c, REQ_REMOVE);
        } else {
            return;
        }
        target->markExplicit(c);
    });
}

bool ComponentManager::isSelectedFromRelease(const Release* release) const {
    bool result = false;
    forEachComponent(*this, [&result, release](const DwComponent::ptr& c) {
        // The build may be null, so it is tested before the release is read from it.
        if (c->getRequest() != REQ_INSTALL || !c->getBuild()) return;
        // Releases are compared by address, so an equal but separate Release object does not
        // match.
        if (c->getBuild()->getRelease().get() == release) result = true;
    });
    return result;
}

// The set merges names shared by several components and sorts them: lists {b, a} and {b} give {a,
// b}.
std::vector<std::string> ComponentManager::getKoTemplListToInstall() const {
    std::set<std::string> names;
    forEachComponent(*this, [&names](const DwComponent::ptr& c) {
        if (c->getRequest() == REQ_INSTALL)
            names.insert(c->os_templates.begin(), c->os_templates.end());
    });
    return std::vector<std::string>(names.begin(), names.end());
}

namespace {

// Looks at the given nodes only and does not descend into groups, which fail the cast and are
// skipped. An empty product id matches every product; the result is null when nothing fits.
DwComponent::ptr findTopLevel(const ComponentManager::nodes_t& nodes, const std::string& product_id,
                              bool base_only) {
    for (const DwCompNode::ptr& node : nodes) {
        DwComponent::ptr c = boost::dynamic_pointer_cast<DwComponent>(node);
        if (!c) continue;
        if (!product_id.empty() && c->getProductId() != product_id) continue;
        if (!base_only || c->getName() == "base") return c;
    }
    return DwComponent::ptr();
}

}  // namespace

// Makes two passes, so a component named "base" wins wherever it stands: for top-level components
// x, base the result is base, and x only if there were no base. It never returns null, but throws
// when the tree is empty or neither pass finds a component.
DwComponent::ptr ComponentManager::getBaseComponent(const std::string& product_id) const {
    if (nodes_.empty()) {
        error e = error::internal();
        e << format_message("err_binf3_nocomps2");
        throw e;
    }
    if (DwComponent::ptr base = findTopLevel(nodes_, product_id, true)) return base;
    if (DwComponent::ptr first = findTopLevel(nodes_, product_id, false)) return first;
    THROW_INTERNAL_ERROR(component_manager_queries::kUnit);
}

void ComponentManager::selectBaseComponent() {
    DwComponent::ptr base = getBaseComponent(std::string());
    // With uninstall support in the build the base component is neither selected nor required
    // here; a missing build does not stop the selection.
    if (base->getBuild() && base->getBuild()->uninstall_support) return;
    base->select();
    base->require();
}

// The first match wins, and an empty product id accepts any product. The result points into
// barred_, so it is valid only as long as that element stays in place; null means no match.
const ComponentManager::BarredAlternative* ComponentManager::findBarredAlternative(
    const std::string& product_id, const std::string& name) const {
    for (const BarredAlternative& barred : barred_) {
        if (!product_id.empty() && barred.component->getProductId() != product_id) continue;
        if (barred.component->getName() == name) return &barred;
    }
    return nullptr;
}
