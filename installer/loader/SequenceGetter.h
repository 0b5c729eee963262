#pragma once

#include <map>
#include <string>

#include "installer/catalogue/BootstrapperAction.h"
#include "installer/components/ComponentManager.h"

namespace Bootstrapper {

/// The walk that collects the actions of one match (getActionsSequence):
/// the components' own actions as it visits them, and for each product
/// whether its components stay or all go.
class SequenceGetter : public ComponentManager::Visitor {
  public:
    SequenceGetter(const SequenceMatch& match, actions_t& list, bool all_installed);

    void visit(const DwComponent::ptr& component) override;

    /// Appends the components' own actions of the component, when it takes
    /// part.
    void collectOwn(const DwComponent& component);
    /// After the walk: the build actions of each product, by ascending id.
    void collectBuildActions(const ComponentManager& manager);

  private:
    enum ProductState { REMOVE = 1, INSTALL = 2 };

    bool takesPart(const DwComponent& component) const;
    void noteProduct(const DwComponent& component);
    void appendMatching(const actions_t& actions);
    std::string matchText() const;

    SequenceMatch match_;
    actions_t& list_;
    bool all_installed_;
    std::map<std::string, ProductState> products_;
};

}  // namespace Bootstrapper
