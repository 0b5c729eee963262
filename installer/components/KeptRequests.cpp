// The components' own requests as they were when a tree was made, put back when a choice
// that was not taken goes.
#include "installer/components/KeptRequests.h"

#include "installer/components/EachComponent.h"

KeptRequests::KeptRequests(const ComponentManager& tree) {
    forEachComponent(tree, [this](const DwComponent::ptr& component) {
        requests_.emplace_back(component, component->getRequest());
    });
}

KeptRequests::~KeptRequests() {
    if (kept_) return;
    for (const auto& entry : requests_) entry.first->setRequest(entry.second);
}
