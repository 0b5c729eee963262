// Explanations of a failed resolution, in the operator's language: why a
// requested package had to be black-listed, following the reasons through
// the packages that could have resolved its requirements.
//
// Every text goes through format_message, which never throws on a text
// that lost or gained a "%s": the explanation is written on the way to the
// real dependency error, which must reach the operator whatever happens here.
#include <sstream>

#include "common/base/FormatMessage.h"
#include "common/packages/DependencyFile.h"
#include "common/packages/Version.h"
#include "common/resolver/FunctionTrace.h"
#include "common/resolver/PkgManagerImpl.h"

void PkgManagerImpl::explainProblem(const Package* package, std::set<const Package*>& explained) {
    FunctionTrace trace([&] { return "explainProblem for " + package->toString(); });
    const auto found = blackList_.find(package);
    if (found == blackList_.end()) {
        Log(Log::WARNING) << "There is no explanation for the \"" << package->getName()
                          << "\" package.";
        return;
    }
    const Reason::ptr reason = found->second;
    explained.insert(package);
    Log(Log::WARNING) << "Searching problems for the \"" << package->getName() << "\" package.";
    if (auto unresolved = std::dynamic_pointer_cast<ReasonUnresolved>(reason)) {
        const Dependency::ptr& d = unresolved->dependency;
        Log(Log::WARNING) << "    "
                          << format_message("err_dep_from_pkg_unresolved", package->toString(),
                                            d->toString());
        const Repository::provides_range_t resolved = repository_.getResolved(*d);
        const std::vector<Dependency::ptr> providers(resolved.begin(), resolved.end());
        if (providers.empty()) {
            Log(Log::WARNING) << format_message("err_deps_install_build", d->toString(),
                                                package->toString());
        }
        for (const Dependency::ptr& provider : providers) {
            const Package* owner = provider->owner;
            Log(Log::WARNING) << "    The \"" << *owner << "\" package resolves \"" << *d << "\".";
            if (!explained.count(owner)) explainProblem(owner, explained);
        }
    } else if (auto clash = std::dynamic_pointer_cast<ReasonClash>(reason)) {
        explainClash(clash->package, clash->newPackage);
    } else {
        Log(Log::WARNING) << "Unknown reason type encountered.";
    }
}

void PkgManagerImpl::explainClash(const Package* first, const Package* second) {
    Log(Log::WARNING) << clashText(first, second);
}

namespace {

/// The file path that both packages provide, not as a directory; empty when
/// none.
std::string sharedFile(const Package* first, const Package* second) {
    for (const Dependency::ptr& a : first->getProvides()) {
        auto fileA = dynamic_cast<const DependencyFile*>(a.get());
        if (!fileA || fileA->isDirectory()) continue;
        for (const Dependency::ptr& b : second->getProvides()) {
            auto fileB = dynamic_cast<const DependencyFile*>(b.get());
            if (fileB && !fileB->isDirectory() && fileA->getName() == fileB->getName())
                return a->toString();
        }
    }
    return std::string();
}

/// The first conflicts entry of first that second satisfies.
Dependency::ptr conflictEntry(const Package* first, const Package* second) {
    for (const Dependency::ptr& entry : first->getConflicts()) {
        if (second->satisfies(*entry)) return entry;
    }
    return nullptr;
}

}  // namespace

std::string PkgManagerImpl::clashText(const Package* first, const Package* second) {
    std::ostringstream text;
    if (first->getName() == second->getName() &&
        first->getVersion().compare(second->getVersion()) < 0) {
        text << format_message("err_pkg_downgrade", first->getName(),
                               first->getVersion().toString(), second->getVersion().toString())
             << "\n";
        return text.str();
    }
    text << format_message("err_pkg_clash", first->toString(), second->toString()) << "\n";
    const std::string file = sharedFile(first, second);
    if (!file.empty()) {
        text << format_message("err_pkg_fileconfl", file) << "\n";
        return text.str();
    }
    const Package* holder = first;
    Dependency::ptr entry = conflictEntry(first, second);
    if (!entry) {
        holder = second;
        entry = conflictEntry(second, first);
    }
    if (!entry) {
        text << ".\n";
        return text.str();
    }
    text << format_message("err_pkg_depconfl", holder->toString(), entry->toString()) << "\n";
    // Which requirements of the necessary list chose each side.
    auto reasons = [&](const Package* chosen, const Package* other) {
        bool headed = false;
        for (Package* requirer : repository_.findRequirersOf(chosen)) {
            if (!inNecessaryList(requirer)) continue;
            for (const Dependency::ptr& d : requirer->getRequires()) {
                if (!chosen->satisfies(*d) || other->satisfies(*d)) continue;
                if (!headed)
                    text << format_message("pkg_select_reason", chosen->toString()) << "\n";
                headed = true;
                text << format_message("pkg_select_depend", d->toString(), requirer->toString())
                     << "\n";
            }
        }
    };
    reasons(first, second);
    reasons(second, first);
    return text.str();
}
