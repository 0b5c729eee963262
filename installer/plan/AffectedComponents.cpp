// The components that a resolution touches beyond the operator's choice: unselected ones
// whose packages it installs or removes.
#include "installer/plan/AffectedComponents.h"

#include <map>
#include <set>
#include <unordered_set>

#include "common/base/Log.h"
#include "common/packages/Package.h"
#include "common/repository/RemoverMatch.h"
#include "installer/components/EachComponent.h"

namespace {

// Calls f once per listing, so a name found in several package entries comes more than once. The
// nokeypackages and keyprovides of an entry are not passed.
template <typename F>
void forEachKeyPackage(const DwComponent& component, F f) {
    for (const Component::package_entry& entry : component.package_entries)
        for (const std::string& name : entry.keypackages) f(name);
}

}  // namespace

std::vector<std::string> AffectedComponents::needAlsoInstall(const ComponentManager& manager,
                                                             const cpkgs_t& packages) {
    std::unordered_set<std::string> selected;
    std::map<std::string, std::string> carriers;
    // The walk over all components has to finish before any package is judged: a name may be
    // carried by an unselected component first and by a selected one later, and the selected one
    // must win.
    forEachComponent(manager, [&](const DwComponent::ptr& c) {
        // When several unselected components carry the same name, the last one in the walk is kept
        // as its carrier.
        auto note = [&](const std::string& name) {
            if (c->getRequest() == REQ_INSTALL)
                selected.insert(name);
            else
                carriers[name] = c->name;
        };
        // The list may hold null entries, which are skipped.
        for (const Package* p : c->packages)
            if (p) note(p->getName());
        forEachKeyPackage(*c, note);
    });
    // A set, so two pulled-in packages of one component give its name once, and the names come out
    // sorted.
    std::set<std::string> result;
    std::string named;
    for (const Package* p : packages) {
        if (p->getType() != Package::BUILD || selected.count(p->getName())) continue;
        auto carrier = carriers.find(p->getName());
        // A package that no component carries is left out of both the log line and the result.
        if (carrier == carriers.end()) continue;
        named += std::string(" '") + p->getName() + "'";
        result.insert(carrier->second);
    }
    Log(Log::INFO) << "The following packages from not selected components will be installed "
                      "because they are required by other components' packages you selected for "
                      "installation: "
                   << named;
    return std::vector<std::string>(result.begin(), result.end());
}

std::vector<comp_cptr_t> AffectedComponents::needAlsoRemove(const ComponentManager& manager,
                                                            const cpkgs_t& packages,
                                                            Repository& repository, bool* denying) {
    // Components are kept in the order of the walk, so that the result and
    // its log line never depend on where the objects lie in memory.
    typedef std::pair<int, comp_cptr_t> ranked_t;
    // Maps a key package name to its component, paired with the component's place in the walk. If
    // several components share the name, the last one is kept.
    std::map<std::string, ranked_t> carriers;
    int rank = 0;
    forEachComponent(manager, [&](const DwComponent::ptr& c) {
        // Counted before the filter below, so each component has a rank of its own, whether or not
        // it is installed.
        ++rank;
        if (!c->isInstalled() || c->getRequest() == REQ_REMOVE) return;
        forEachKeyPackage(*c, [&](const std::string& name) { carriers[name] = {rank, c}; });
    });
    std::map<int, comp_cptr_t> all;
    std::map<int, comp_cptr_t> deniers;
    auto hit = [&](const std::string& name) {
        auto carrier = carriers.find(name);
        if (carrier == carriers.end()) return;
        // Keyed by rank: a component hit through several packages is entered once.
        all.insert(carrier->second);
        if (carrier->second.second->deny_implicit_removal) deniers.insert(carrier->second);
    };
    for (const Package* p : packages) {
        // The removers are the packages of type DUMMY; other packages in the list are passed over,
        // whatever they obsolete.
        if (p->getType() != Package::DUMMY) continue;
        // Two sources are joined: the packages the repository finds obsoleted by the remover, and
        // the names in its own obsoletes entries. Names that are no key package of a carrier are
        // ignored by hit().
        for (const Package* obsoleted : repository.findObsoletedBy(p)) hit(obsoleted->getName());
        for (const Dependency::ptr& obsolete : p->getObsoletes()) hit(obsolete->getName());
    }
    // Say A and B are hit and only B denies implicit removal. With denying given, the result is B
    // alone and *denying becomes true; with a null denying, the result is A and B.
    const bool only_deniers = denying && !deniers.empty();
    // Written in both cases, so the caller need not set it beforehand.
    if (denying) *denying = only_deniers;
    std::vector<comp_cptr_t> result;
    std::string listed;
    for (const auto& entry : only_deniers ? deniers : all) {
        const comp_cptr_t& c = entry.second;
        listed += (listed.empty() ? "" : ", ") + c->description + " (" + c->name + ")";
        result.push_back(c);
    }
    Log(Log::INFO) << "The following components should be removed due to packages dependencies: "
                   << listed;
    return result;
}
