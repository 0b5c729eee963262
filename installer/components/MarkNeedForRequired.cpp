// What required components need: the closure of their dependencies, and its
// marking for installation.
#include "installer/components/MarkNeedForRequired.h"

#include <map>
#include <set>

#include "common/base/Log.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/MarkSpecifiedNamesComponents.h"

namespace {

/// The components a component needs, found by walking the tree once and
/// then following the needs of each found component through the others.
class ComponentsForCheckWith : public ComponentManager::Visitor {
  public:
    explicit ComponentsForCheckWith(const DwComponent::ptr& checked) : checked_(checked) {}

    void visit(const DwComponent::ptr& o) override {
        if (o->getInstallMode() == DwComponent::UP2DATE || o == checked_) return;
        if (checked_->dependsOn(o, nullptr)) {
            needed_.push_back(o);
        } else {
            open_.emplace(o, true);
        }
    }

    /// The names of the needed components not requested for installation,
    /// in order of discovery, each once.
    std::vector<std::string> close() {
        std::vector<std::string> names;
        std::set<std::string> seen;
        for (std::size_t i = 0; i < needed_.size(); ++i) {
            const comp_cptr_t current = needed_[i];
            for (auto& other : open_) {
                if (!other.second || !current->dependsOn(other.first, nullptr)) continue;
                needed_.push_back(other.first);
                other.second = false;
            }
            if (current->getRequest() != REQ_INSTALL && seen.insert(current->getName()).second)
                names.push_back(current->getName());
        }
        return names;
    }

  private:
    DwComponent::ptr checked_;
    std::vector<comp_cptr_t> needed_;
    /// Ordered by product, name, then object: the same discovery order in
    /// every run.
    std::map<comp_cptr_t, bool, ComponentsChangeset::ComponentOrder> open_;
};

}  // namespace

std::vector<std::string> ComponentManager::getComponentsForCheckWith(
    const DwComponent::ptr& component) const {
    ComponentsForCheckWith finder(component);
    accept(finder);
    return finder.close();
}

void ComponentManager::MarkNeedForRequired::visit(const DwComponent::ptr& component) {
    if (!component->isRequired()) return;
    const std::vector<std::string> names = manager_->getComponentsForCheckWith(component);
    {
        Log line{Log::DEBUG};
        line << "MarkNeedForRequired: for " << component->getName() << ' ' << component->description
             << " also need: ";
        for (const std::string& name : names) line << " '" << name << "'";
    }
    MarkSpecifiedNamesComponents marker(*manager_, component->getProductId(), names, REQ_INSTALL);
    manager_->accept(marker);
}
