#pragma once

#include <cstddef>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "installer/components/DwComponent.h"
#include "installer/components/RequestMode.h"

/// Tentative requests for components, apart from the components' own
/// requests until the component manager writes them into the tree: what the
/// operator asked for and what the resolution adds. Every question about
/// what will happen to a component is asked here; without an entry the
/// component's own request answers.
///
/// The changeset also remembers which components the operator named
/// explicitly and which ended in a conflict. Both marks belong to a
/// component of a product: a component of the same name in another product
/// is neither explicit nor conflicting because of it.
///
/// A null changeset pointer given to any operation of the component tree
/// stands for the process-wide default changeset (getDefault).
class ComponentsChangeset {
  public:
    /// Orders entries by product id, then name, then object; two pointers to
    /// one component are one key, and the order (and so the printed form and
    /// the resolution's walk) is the same in every run.
    struct ComponentOrder {
        bool operator()(const comp_cptr_t& a, const comp_cptr_t& b) const;
    };
    typedef std::map<comp_cptr_t, request_mode_t, ComponentOrder> requests_t;
    /// A mark: (product id, component name).
    typedef std::pair<std::string, std::string> mark_t;

    class MarkAllComponents;
    class MarkComponentsByName;

    /// The argument when it is not null; otherwise the process-wide default
    /// changeset, created empty on first use (without a lock, before threads
    /// start) and kept until the process ends.
    static ComponentsChangeset* getDefault(ComponentsChangeset* changeset);
    static const ComponentsChangeset* getDefault(const ComponentsChangeset* changeset);
    static ComponentsChangeset* getDefault(std::nullptr_t) {
        return getDefault(static_cast<ComponentsChangeset*>(nullptr));
    }

    bool hasRequest(const comp_cptr_t& comp) const;
    /// The entry's request; REQ_UNSPECIFIED without one.
    request_mode_t getRequest(const comp_cptr_t& comp) const;
    /// Creates or overwrites the entry.
    void setRequest(const comp_cptr_t& comp, request_mode_t request) { requests[comp] = request; }

    // Questions on one component. A null component is an internal error; the
    // four "will be" questions also need the component's install mode and
    // are internal errors before it is computed, whatever the entry.

    bool isMarkedForInstall(const comp_cptr_t& comp) const;
    /// With an entry REQ_REMOVE: true, except that with respect_denial a
    /// component that denies implicit removal must also be explicit.
    bool isMarkedForRemove(const comp_cptr_t& comp, bool respect_denial) const;
    bool willBeInstalled(const comp_cptr_t& comp) const;
    bool willBeInstalledOlder(const comp_cptr_t& comp) const;
    bool willBeInstalledNew(const comp_cptr_t& comp) const;
    bool willBeNotInstalled(const comp_cptr_t& comp) const;

    /// Whether the operator named this component (false for null).
    bool isExplicit(const comp_cptr_t& comp) const;
    void markExplicit(const comp_cptr_t& comp);
    /// Whether the resolution found this component in conflict (false for null).
    bool isConflicting(const comp_cptr_t& comp) const;
    void markConflicting(const comp_cptr_t& comp);
    /// The names of the conflicting components, ascending, each once.
    std::vector<std::string> getConflicts() const;

    /// Components to be removed that deny implicit removal and are not
    /// explicit, in entry order.
    std::vector<comp_cptr_t> getDeniedImplicitRemovals() const;
    /// Installed components to be removed that their build or the catalogue
    /// keeps (uninstall support off), in entry order.
    std::vector<comp_cptr_t> getProtectedRemovals() const;
    /// Throws error::user with each protected removal's refusal and its
    /// reason (DwComponent::removalRefusal), one per line; nothing when
    /// there is none. Every front end refuses by it.
    void refuseProtectedRemovals() const;
    /// Installed components to be removed that are not explicit, in entry
    /// order: what a removal takes with it.
    std::vector<comp_cptr_t> getImplicitRemovalsOfInstalled() const;
    /// Names of the components whose entry is the request, ascending by
    /// bytes, repeats kept.
    std::vector<std::string> getNamesByRequest(request_mode_t request) const;
    /// getNamesByRequest of REQ_LEAVE, REQ_INSTALL, REQ_REMOVE without the
    /// explicit components.
    std::vector<std::string> getImplicitlyLeftNames() const;
    std::vector<std::string> getImplicitlyInstalledNames() const;
    std::vector<std::string> getImplicitlyRemovedNames() const;
    bool hasImplicitChanges() const;

    /// "ComponentsChangeset[ !+p/a (conflict), =p/b ] (! is explicit, = is
    /// leave, + is install, ~ is remove)": each entry with "!" when explicit,
    /// its request's sign, product id, "/", name, and " (conflict)".
    void print(std::ostream& out) const;

    requests_t requests;
    std::set<mark_t> explicit_marks;
    std::set<mark_t> conflict_marks;

  private:
    std::vector<std::string> getImplicitNames(request_mode_t request) const;
};

std::ostream& operator<<(std::ostream& out, const ComponentsChangeset& changeset);
