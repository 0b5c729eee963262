// Writing a resolved changeset into the components' own requests.
#include <set>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "headers/checked_pointer.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"

namespace {

/// Marks the components of one request of the changeset, by identity.
class MarkEntries : public ComponentManager::Visitor {
  public:
    // Collects the addresses of the entries that carry exactly this request. The pointers serve
    // only as keys for comparison and keep nothing alive, so the components must outlive the
    // marker.
    MarkEntries(const ComponentsChangeset& changeset, request_mode_t request) : request_(request) {
        for (const auto& entry : changeset.requests) {
            if (entry.second == request) wanted_.insert(entry.first.get());
        }
    }
    void visit(const DwComponent::ptr& c) override {
        // A match is erased as it is marked, so a component the walk offers twice is marked once;
        // one without a matching entry is left as it is.
        if (wanted_.erase(c.get())) ComponentManager::markComponent(c, request_);
    }

  private:
    request_mode_t request_;
    std::set<const DwComponent*> wanted_;
};

}  // namespace

// Turns a request into the call that fits the component's install mode. A request already met
// becomes leave(): REQ_INSTALL on an UP2DATE component, or REQ_REMOVE on one in INSTALL mode. In
// UPGRADE mode the same two requests lead to select() and remove().
void ComponentManager::markComponent(const DwComponent::ptr& c, request_mode_t request) {
    const DwComponent::install_mode_t mode = c->getInstallMode();
    if (mode == DwComponent::ERROR) {
        Log{Log::INFO} << " skip component " << c->getName() << ": not available";
        return;
    }
    if (request == REQ_LEAVE) {
        c->leave();
    } else if (request == REQ_INSTALL) {
        if (mode == DwComponent::UP2DATE)
            c->leave();
        else
            c->select();
    } else if (request == REQ_REMOVE) {
        if (mode == DwComponent::INSTALL)
            c->leave();
        else
            c->remove();
    } else {
        // REQ_UNSPECIFIED ends up here too, so a caller has to settle on a real request first.
        error e = error::internal();
        e << "MarkSpecifiedNamesComponents::visit: unexpected request_mode_t: " << int(request);
        throw e;
    }
}

// Walks the tree once per request, so removals are marked before installs and installs before
// leaves, whatever the order of the entries.
void ComponentManager::applyChanges(const ComponentsChangeset& changeset) {
    for (request_mode_t request : {REQ_REMOVE, REQ_INSTALL, REQ_LEAVE}) {
        MarkEntries marker(changeset, request);
        accept(marker);
    }
}

// The throw comes before applyChanges, so an unresolved changeset never reaches the components
// here, though the caller's changeset keeps what the resolver wrote into it.
void ComponentManager::resolveAndApplyChanges(ComponentsChangeset* changeset) {
    checked_pointer<ComponentsChangeset> checked(changeset);
    if (!resolveComponents(changeset)) {
        error e = error::dependencies();
        e << "Unable to resolve components request mode changeset due to inter-component "
             "dependencies. "
          << "You possibly need to remove some of the conflicting components. "
          << "Check '" << Log::getFileName() << "' for more details.";
        throw e;
    }
    applyChanges(*checked);
}

// Other components may change along with this one, as the resolver adds what the request entails.
// The changeset is local and is lost on a throw.
void ComponentManager::requestComponentState(const DwComponent::ptr& component,
                                             request_mode_t request) {
    ComponentsChangeset changeset;
    changeset.setRequest(component, request);
    if (!resolveComponents(&changeset)) {
        error e = error::dependencies();
        e << "Unable to change state for " << component->getFullName()
          << " due to inter-component dependencies. "
          << "Check '" << Log::getFileName() << "' for more details.";
        throw e;
    }
    applyChanges(changeset);
}
