// The installation run's pieces: component and package requests applied and checked, the
// installation with its examinations, and an interrupted earlier run completed.
#include "installer/run/InstallRun.h"

#include <sys/stat.h>

#include <algorithm>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/Stopwatch.h"
#include "common/system/fileops.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/MarkComponentsByName.h"
#include "installer/configurators/RepositoryProcessor.h"
#include "installer/install/Installer.h"
#include "installer/install/InstallerSettings.h"
#include "installer/install/TimeReport.h"
#include "installer/options/Options.h"
#include "installer/plan/ComponentsExamine.h"
#include "installer/run/ReportError.h"
#include "installer/run/RunContext.h"

namespace driver {

namespace {

/// The cache of installed packages that earlier rpm readers left in /tmp.
const char kSystemPackagesCache[] = "/tmp/deckwright_system_packages.cache";

/// Removes the cache when it is root's own regular file. Anyone may take
/// that name in /tmp first: what another user put there (a folder, a link,
/// a file of theirs) is neither removed nor allowed to fail the run. Once
/// seen as root's, the file cannot be swapped in the sticky /tmp.
void removeSystemPackagesCache() {
    struct stat status;
    if (::lstat(kSystemPackagesCache, &status) != 0) return;
    if (!S_ISREG(status.st_mode) || status.st_uid != 0) {
        Log(Log::WARNING) << "Warning: " << kSystemPackagesCache
                          << " is left as it is: it is not root's own file";
        return;
    }
    fileops::remove(kSystemPackagesCache);
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

std::string examinationText(const std::vector<ComponentsExamine::Result>& results) {
    return ComponentsExamine::formatResults(ExamineResultFormatter(), results);
}

void installAndExamine(RunContext& run, ComponentsExamine& examine, Installer& installer) {
    RepositoryProcessor processor(&run.repository, run.fetcher.get(), run.sources.get(),
                                  run.configurator->get());
    run.tree->accept(processor);
    // The record is made before the catalogue's installed state is renewed:
    // it names the releases the run went from and to.
    ReportError::install_sender();
    TimeReport timeReport;
    try {
        installer.install();
    } catch (...) {
        timeReport.report(run.catalogue.get(), run.tree.get(), TimeReport::Outcome::FAILURE);
        throw;
    }
    // The packages are in: their sources and keys stay, also when a stop
    // that waited for the installation is honoured before the examination.
    installer.commitConfiguratorChanges();
    timeReport.report(run.catalogue.get(), run.tree.get(), TimeReport::Outcome::SUCCESS);
    run.catalogue->calculateReleasesState(run.repository);
    post_examine(run, installer, examine);
}

std::string names(const std::vector<comp_cptr_t>& components) {
    std::string text;
    for (const comp_cptr_t& component : components)
        text += (text.empty() ? "" : " ") + component->name;
    return text;
}

/// A component the catalogue keeps is never removed, named or not; and a
/// removal that would take installed components the operator did not name
/// with it lists them and waits until they are named too.
void refuseUnwantedRemovals(const ComponentsChangeset& changeset, bool removal_asked) {
    changeset.refuseProtectedRemovals();
    if (!removal_asked) return;
    const std::vector<comp_cptr_t> taken = changeset.getImplicitRemovalsOfInstalled();
    if (!taken.empty())
        throw error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE)
            << format_message("err_comps_remove_takes_others", component_list_text(taken),
                              names(taken));
}

/// An alternative that the installed one of its radio group may not be
/// switched to is gone from the tree: a request for it names the group and
/// the installed alternative to remove first, instead of an unknown name.
void refuseBarredAlternatives(const ComponentManager& tree, const std::string& product,
                              const std::vector<std::string>& install) {
    for (const std::string& name : install) {
        const ComponentManager::BarredAlternative* barred =
            tree.findBarredAlternative(product, name);
        if (!barred || !barred->installed) continue;
        throw error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE)
            << format_message("err_comp_switch_not_allowed", name, barred->group,
                              component_list_text({barred->installed}), barred->installed->name);
    }
}

}  // namespace

std::string log_name_list(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += " '" + name + "'";
    return text;
}

std::string component_list_text(const std::vector<comp_cptr_t>& components) {
    std::string text;
    for (const comp_cptr_t& component : components)
        text += (text.empty() ? "" : ", ") + component->description + " (" + component->name + ")";
    return text;
}

void apply_component_lists(ComponentManager& tree, const std::string& product,
                           const std::vector<std::string>& install,
                           const std::vector<std::string>& remove) {
    // A component named for installation and for removal is a conflict
    // whatever the relations say: the marks would otherwise cancel out.
    std::vector<std::string> both;
    for (const std::string& name : install)
        if (std::find(remove.begin(), remove.end(), name) != remove.end()) both.push_back(name);
    if (!both.empty())
        throw error::dependencies(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
            << Messages().get("err_deps_conflict") << joined(both);
    refuseBarredAlternatives(tree, product, install);
    ComponentsChangeset changeset;
    ComponentsChangeset::MarkComponentsByName installs(&changeset, product, install, REQ_INSTALL,
                                                       true, tree.unknownNames());
    tree.accept(installs);
    ComponentsChangeset::MarkComponentsByName removals(&changeset, product, remove, REQ_REMOVE,
                                                       true, tree.unknownNames());
    tree.accept(removals);
    tree.resolveComponents(&changeset);
    // A component that denies its implicit removal says so in its own words,
    // before the general refusal of removals the operator did not name.
    const std::vector<comp_cptr_t> denied = changeset.getDeniedImplicitRemovals();
    if (!denied.empty())
        throw error::dependencies(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
            << Messages().get("err_deps_deny_implicit_remove") << component_list_text(denied);
    refuseUnwantedRemovals(changeset, !remove.empty());
    const std::vector<std::string> conflicts = changeset.getConflicts();
    if (!conflicts.empty())
        throw error::dependencies(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
            << Messages().get("err_deps_conflict") << joined(conflicts);
    const std::vector<std::string> added = changeset.getImplicitlyInstalledNames();
    if (!added.empty())
        Log(Log::OPERATOR) << Messages().get("added_comps_by_deps") << log_name_list(added);
    const std::vector<std::string> removed = changeset.getImplicitlyRemovedNames();
    if (!removed.empty())
        Log(Log::OPERATOR) << Messages().get("removed_comps_by_deps") << log_name_list(removed);
    tree.applyChanges(changeset);
}

void install_run(RunContext& run, ComponentsExamine& examine, Installer& installer) {
    Progress::UnsafeToCancel unsafe;
    run.settings->exportToFiles();
    Stopwatch stopwatch;
    try {
        installAndExamine(run, examine, installer);
    } catch (...) {
        if (!examine.doFailurePostExamine())
            Log(Log::OPERATOR) << Messages().get("examine_post_results") << "\n"
                            << examinationText(examine.post_results);
        throw;
    }
    Log(Log::INFO) << Messages().get("Deckwright") << ": installation time " << stopwatch.elapsed()
                   << " sec.";
    Log(Log::OPERATOR) << "\n" << Messages().get("install_ok");
}

bool interrupted_run_found(RunContext& run) {
    return run.cutJob().flagged();
}

bool complete_interrupted_run(RunContext& run, Installer& installer) {
    Progress::UnsafeToCancel unsafe;
    if (!installer.completeInterruptedRun()) return false;
    installer.commitConfiguratorChanges();
    if (!run.options.skipCleanup) removeSystemPackagesCache();
    Log(Log::OPERATOR) << "\n" << Messages().get("install_ok");
    return true;
}

void post_examine(RunContext& run, Installer& installer, ComponentsExamine& examine) {
    installer.commitConfiguratorChanges();
    check_post_examinations(examine, run.options.skipComponentsCheck);
    if (!run.options.skipCleanup) removeSystemPackagesCache();
}

void check_post_examinations(ComponentsExamine& examine, bool only_always) {
    if (examine.doPostExamine(only_always)) return;
    if (ComponentsExamine::isAnyFailed(examine.post_results))
        throw error::packages(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE)
            << Messages().get("examine_unpassed") << "\n"
            << examinationText(examine.post_results);
    Log(Log::OPERATOR) << Messages().get("examine_post_results") << "\n"
                    << examinationText(examine.post_results);
}

void request_package_removals(ComponentManager& tree, Repository& repository,
                              const std::vector<std::string>& names) {
    for (const std::string& name : names)
        tree.addExplicitRemoval(repository.addRemoverFor(name, ""));
}

void refuse_failed_examination(const ComponentsExamine& examine) {
    if (ComponentsExamine::isAnyFailed(examine.pre_results))
        throw error::packages(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NEEDED)
            << Messages().get("examine_unpassed") << "\n"
            << examinationText(examine.pre_results);
}

}  // namespace driver
