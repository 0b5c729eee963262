// The changeset: tentative requests for components, apart from the tree until the component
// manager writes them, with the implicit changes and conflicts of a resolution.
#include "installer/components/ComponentsChangeset.h"

#include <algorithm>
#include <functional>

#include "common/base/error.h"
#include "installer/catalogue/Build.h"

namespace components_changeset {
// Answers what will happen to a component by looking for its entry in the request map first and
// asking the component's own request when there is none. The map holds a request per component
// object, while the explicit and conflict marks sit in separate sets keyed by product id and name,
// so a mark can exist without an entry. The list methods walk the map and combine requests, marks
// and the component's installed state. Nothing here writes a request back into a component. The
// "will be" questions need each component's install mode set beforehand.
const char* const kUnit = "installer/components/ComponentsChangeset";
}  // namespace components_changeset

namespace {

// Dereferences comp, so each caller rules out null first.
ComponentsChangeset::mark_t markOf(const comp_cptr_t& comp) {
    return ComponentsChangeset::mark_t(comp->getProductId(), comp->getName());
}

// A programming error of the caller: the method and the condition it broke.
[[noreturn]] void failPrecondition(const char* method, const char* condition, int line) {
    error e = internal_error(components_changeset::kUnit, line);
    e.push_back(error::INTERNAL, error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED);
    e << method << ": " << condition;
    throw e;
}

void requireComponent(const comp_cptr_t& comp, const char* method, int line) {
    if (!comp) failPrecondition(method, "comp", line);
}

// The "will be" questions need the mode whatever the entry says, so an
// unknown state is never answered as "not installed".
void requireChecked(const comp_cptr_t& comp, const char* method, int line) {
    // The null test comes first because the mode check below dereferences comp.
    if (!comp)
        failPrecondition(method, "comp && comp->getInstallMode() != DwComponent::NOT_CHECKED",
                         line);
    // Called only for its throw: while the mode is NOT_CHECKED it raises an internal error.
    // Without it, an entry such as REQ_REMOVE would be answered without the mode ever being read.
    comp->getInstallMode();
}

}  // namespace

bool ComponentsChangeset::ComponentOrder::operator()(const comp_cptr_t& a,
                                                     const comp_cptr_t& b) const {
    // Product id decides before name: p1/z sorts ahead of p2/a, and p1/a ahead of p1/z. Null
    // pointers skip this part because they have no mark.
    if (a && b && a != b) {
        const mark_t left = markOf(a);
        const mark_t right = markOf(b);
        if (left != right) return left < right;
    }
    // Reached for null, for the same object and for two objects with equal marks. Such twins keep
    // separate entries in the map but share one explicit or conflict mark. std::less gives a total
    // order even for unrelated pointers, which the built-in operator does not promise.
    return std::less<const DwComponent*>()(a.get(), b.get());
}

ComponentsChangeset* ComponentsChangeset::getDefault(ComponentsChangeset* changeset) {
    if (changeset) return changeset;
    // Held through a pointer that is not deleted, so no destructor runs at exit. Callers that pass
    // null share its requests and marks.
    static ComponentsChangeset* const theDefault = new ComponentsChangeset();
    return theDefault;
}

const ComponentsChangeset* ComponentsChangeset::getDefault(const ComponentsChangeset* changeset) {
    // The cast picks the non-const overload, so both overloads hand out the same default object.
    return changeset ? changeset : getDefault(static_cast<ComponentsChangeset*>(nullptr));
}

bool ComponentsChangeset::hasRequest(const comp_cptr_t& comp) const {
    return requests.count(comp) != 0;
}

// A stored REQ_UNSPECIFIED and a missing entry give the same answer here; hasRequest tells them
// apart.
request_mode_t ComponentsChangeset::getRequest(const comp_cptr_t& comp) const {
    const auto it = requests.find(comp);
    return it == requests.end() ? REQ_UNSPECIFIED : it->second;
}

bool ComponentsChangeset::isMarkedForInstall(const comp_cptr_t& comp) const {
    requireComponent(comp, "bool ComponentsChangeset::isMarkedForInstall(comp_cptr_t) const",
                     __LINE__);
    const auto it = requests.find(comp);
    // An entry replaces the component's own request completely: with an entry REQ_LEAVE the answer
    // is false even if the component itself requests REQ_INSTALL. The install mode is not read, so
    // this works before the status check.
    if (it == requests.end()) return comp->getRequest() == REQ_INSTALL;
    return it->second == REQ_INSTALL;
}

bool ComponentsChangeset::isMarkedForRemove(const comp_cptr_t& comp, bool respect_denial) const {
    requireComponent(comp, "bool ComponentsChangeset::isMarkedForRemove(comp_cptr_t, bool) const",
                     __LINE__);
    const auto it = requests.find(comp);
    // The component's own request is taken as it is; respect_denial affects only entries.
    if (it == requests.end()) return comp->getRequest() == REQ_REMOVE;
    if (it->second != REQ_REMOVE) return false;
    // For a denying component that is not explicit, an entry REQ_REMOVE gives false with
    // respect_denial and true without it.
    if (respect_denial && comp->deny_implicit_removal) return isExplicit(comp);
    return true;
}

bool ComponentsChangeset::willBeInstalled(const comp_cptr_t& comp) const {
    requireChecked(comp, "bool ComponentsChangeset::willBeInstalled(comp_cptr_t) const", __LINE__);
    const auto it = requests.find(comp);
    if (it == requests.end()) return comp->willBeInstalled();
    switch (it->second) {
        case REQ_INSTALL:
            // Only ERROR prevents installation, so an UP2DATE component with an install entry also
            // counts as installed. In mode ERROR willBeNotInstalled is false too, so neither
            // question may be replaced by negating the other.
            return comp->getInstallMode() != DwComponent::ERROR;
        case REQ_LEAVE:
            return comp->isInstalled();
        default:
            return false;
    }
}

bool ComponentsChangeset::willBeInstalledOlder(const comp_cptr_t& comp) const {
    requireChecked(comp, "bool ComponentsChangeset::willBeInstalledOlder(comp_cptr_t) const",
                   __LINE__);
    const auto it = requests.find(comp);
    if (it == requests.end()) return comp->willBeInstalledOlder();
    // UPGRADE means an older version is installed, and leaving it alone keeps that version. An
    // install entry would bring the new one, a remove entry none.
    return it->second == REQ_LEAVE && comp->getInstallMode() == DwComponent::UPGRADE;
}

bool ComponentsChangeset::willBeInstalledNew(const comp_cptr_t& comp) const {
    requireChecked(comp, "bool ComponentsChangeset::willBeInstalledNew(comp_cptr_t) const",
                   __LINE__);
    const auto it = requests.find(comp);
    if (it == requests.end()) return comp->willBeInstalledNew();
    switch (it->second) {
        case REQ_INSTALL:
            return comp->getInstallMode() != DwComponent::ERROR;
        case REQ_LEAVE:
            // A component left alone is new only if it already was: UP2DATE gives true, while
            // UPGRADE gives false and is reported by willBeInstalledOlder instead.
            return comp->getInstallMode() == DwComponent::UP2DATE;
        default:
            return false;
    }
}

bool ComponentsChangeset::willBeNotInstalled(const comp_cptr_t& comp) const {
    requireChecked(comp, "bool ComponentsChangeset::willBeNotInstalled(comp_cptr_t) const",
                   __LINE__);
    const auto it = requests.find(comp);
    if (it == requests.end()) return comp->willBeNotInstalled();
    switch (it->second) {
        case REQ_REMOVE:
            return true;
        case REQ_LEAVE:
            return !comp->isInstalled();
        default:
            return false;
    }
}

bool ComponentsChangeset::isExplicit(const comp_cptr_t& comp) const {
    return comp && explicit_marks.count(markOf(comp)) != 0;
}

void ComponentsChangeset::markExplicit(const comp_cptr_t& comp) {
    requireComponent(comp, "void ComponentsChangeset::markExplicit(comp_cptr_t)", __LINE__);
    // Adds no request: the component still needs an entry to appear in the lists below. Marking
    // twice changes nothing.
    explicit_marks.insert(markOf(comp));
}

bool ComponentsChangeset::isConflicting(const comp_cptr_t& comp) const {
    return comp && conflict_marks.count(markOf(comp)) != 0;
}

void ComponentsChangeset::markConflicting(const comp_cptr_t& comp) {
    requireComponent(comp, "void ComponentsChangeset::markConflicting(comp_cptr_t)", __LINE__);
    conflict_marks.insert(markOf(comp));
}

std::vector<std::string> ComponentsChangeset::getConflicts() const {
    // Conflicts in p/a and q/a are two marks but yield the single name a, because the set drops
    // the product id and repeats.
    std::set<std::string> names;
    for (const mark_t& mark : conflict_marks) names.insert(mark.second);
    return std::vector<std::string>(names.begin(), names.end());
}

std::vector<comp_cptr_t> ComponentsChangeset::getDeniedImplicitRemovals() const {
    std::vector<comp_cptr_t> denied;
    for (const auto& entry : requests) {
        // These are the entries for which isMarkedForRemove turns false once respect_denial is
        // set.
        if (entry.second == REQ_REMOVE && entry.first->deny_implicit_removal &&
            !isExplicit(entry.first))
            denied.push_back(entry.first);
    }
    return denied;
}

std::vector<comp_cptr_t> ComponentsChangeset::getProtectedRemovals() const {
    std::vector<comp_cptr_t> kept;
    for (const auto& entry : requests) {
        const DwComponent& component = *entry.first;
        // The request is tested first, so the install mode is needed only for entries to be
        // removed. Explicit marks play no part: naming a component does not lift its protection.
        if (entry.second != REQ_REMOVE || !component.isInstalled()) continue;
        if (!component.isRemovable()) kept.push_back(entry.first);
    }
    return kept;
}

void ComponentsChangeset::refuseProtectedRemovals() const {
    const std::vector<comp_cptr_t> kept = getProtectedRemovals();
    if (kept.empty()) return;
    std::string text;
    // The refusals are gathered before throwing, so one error reports them all. Each refusal is
    // itself two messages joined by a line break, so two components give four messages.
    for (const comp_cptr_t& component : kept)
        text += (text.empty() ? "" : "\n") + component->removalRefusal();
    throw error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE) << text;
}

std::vector<comp_cptr_t> ComponentsChangeset::getImplicitRemovalsOfInstalled() const {
    std::vector<comp_cptr_t> taken;
    for (const auto& entry : requests) {
        // isInstalled comes last because it needs the install mode; explicit entries and other
        // requests are passed over without reading it.
        if (entry.second == REQ_REMOVE && !isExplicit(entry.first) && entry.first->isInstalled())
            taken.push_back(entry.first);
    }
    return taken;
}

std::vector<std::string> ComponentsChangeset::getNamesByRequest(request_mode_t request) const {
    std::vector<std::string> names;
    for (const auto& entry : requests) {
        if (entry.second == request) names.push_back(entry.first->getName());
    }
    // Entries come by product id first, so p/b and q/a are collected as b, a and need sorting to
    // become a, b.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ComponentsChangeset::getImplicitNames(request_mode_t request) const {
    std::vector<std::string> names;
    for (const auto& entry : requests) {
        // The test is per component, not per name: with p/a explicit and q/a not, the name a is
        // still listed because of q/a.
        if (entry.second == request && !isExplicit(entry.first))
            names.push_back(entry.first->getName());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ComponentsChangeset::getImplicitlyLeftNames() const {
    return getImplicitNames(REQ_LEAVE);
}

std::vector<std::string> ComponentsChangeset::getImplicitlyInstalledNames() const {
    return getImplicitNames(REQ_INSTALL);
}

std::vector<std::string> ComponentsChangeset::getImplicitlyRemovedNames() const {
    return getImplicitNames(REQ_REMOVE);
}

bool ComponentsChangeset::hasImplicitChanges() const {
    // An implicit REQ_LEAVE entry counts as a change too, even if the component would have stayed
    // as it is anyway.
    return !getImplicitlyRemovedNames().empty() || !getImplicitlyInstalledNames().empty() ||
           !getImplicitlyLeftNames().empty();
}

namespace {
char requestSign(request_mode_t request) {
    switch (request) {
        case REQ_LEAVE:
            return '=';
        case REQ_INSTALL:
            return '+';
        case REQ_REMOVE:
            return '~';
        default:
            // Covers REQ_UNSPECIFIED, which setRequest can store like any other value.
            return '?';
    }
}
}  // namespace

void ComponentsChangeset::print(std::ostream& out) const {
    out << "ComponentsChangeset[";
    const char* separator = " ";
    // Walks entries only, so a mark on a component without an entry is not shown. The separator
    // starts as a space and becomes a comma after the first entry; an empty changeset prints its
    // brackets with one space between them.
    for (const auto& entry : requests) {
        out << separator;
        separator = ", ";
        if (isExplicit(entry.first)) out << '!';
        out << requestSign(entry.second) << entry.first->getProductId() << '/'
            << entry.first->getName();
        if (isConflicting(entry.first)) out << " (conflict)";
    }
    out << " ] (! is explicit, = is leave, + is install, ~ is remove)";
}

std::ostream& operator<<(std::ostream& out, const ComponentsChangeset& changeset) {
    changeset.print(out);
    return out;
}
