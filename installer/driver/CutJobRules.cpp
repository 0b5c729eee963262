// The job of an earlier run cut after its package step began: read from its record, changes
// that cannot finish it refused, and this run's job joined with it.
#include "installer/driver/CutJobRules.h"

#include <algorithm>

#include <boost/algorithm/string/predicate.hpp>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/packages/Version.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/InstTypes.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/EachComponent.h"
#include "installer/driver/CommandNames.h"
#include "installer/install/InstallerSettings.h"
#include "installer/install/PackageRoles.h"
#include "installer/run/ChosenJob.h"
#include "installer/run/RunContext.h"

namespace {

using names_t = std::vector<std::string>;

bool among(const names_t& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// first, then those of second not in it, less those in without.
names_t joined(const names_t& first, const names_t& second, const names_t& without) {
    names_t all;
    for (const names_t* names : {&first, &second})
        for (const std::string& name : *names)
            if (!among(all, name) && !among(without, name)) all.push_back(name);
    return all;
}

std::string listed(const names_t& names, const char* separator = ", ") {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : separator) + name;
    return text;
}

/// names less those the offer lacks, which go to missing.
names_t offeredNames(const names_t& names, const std::set<std::string>& offered,
                     names_t& missing) {
    names_t kept;
    for (const std::string& name : names) {
        if (offered.empty() || offered.count(name) != 0)
            kept.push_back(name);
        else
            missing.push_back("component " + name);
    }
    return kept;
}

}  // namespace

namespace cut_policy {

JobRecord offered_part(const JobRecord& cut, const Offer& offer, names_t& missing) {
    missing.clear();
    if (!offer.product) {
        missing.push_back("product " + cut.product);
        return JobRecord();
    }
    JobRecord part = cut;
    if (!offer.release) {
        missing.push_back("release " + cut.release);
        // What can still be finished is the installed release's state.
        if (offer.installedRelease.empty() || offer.installedRelease == cut.release)
            return JobRecord();
        part.release = offer.installedRelease;
        part.operation = "update";
    }
    part.added = offeredNames(cut.added, offer.components, missing);
    part.removed = offeredNames(cut.removed, offer.components, missing);
    return part;
}

Verdict judge(const CutJobFiles::Found& found, const JobRecord& cut, const names_t& missing,
              const Run& run) {
    if (found.state == CutJobFiles::Found::DAMAGED)
        return run.explicitCommand ? Verdict::PROCEED : Verdict::UNREADABLE;
    if (found.state != CutJobFiles::Found::READ) return Verdict::PROCEED;
    if (cut.empty()) return run.explicitCommand ? Verdict::PROCEED : Verdict::UNFINISHABLE;
    for (const std::string& name : run.names)
        if (among(missing, "component " + name)) return Verdict::UNFINISHABLE;
    if (!run.selectsProduct || run.release != cut.release) return Verdict::OTHER_JOB;
    for (const std::string& name : run.removes)
        if (among(cut.added, name)) return Verdict::UNDOES_CUT_JOB;
    return Verdict::PROCEED;
}

bool finishes_own_job(const CutJobFiles::Found& found, const JobRecord& cut) {
    return found.state == CutJobFiles::Found::DAMAGED ||
           (found.state == CutJobFiles::Found::READ && cut.empty());
}

JobRecord merged_job(const JobRecord& own, const JobRecord& cut) {
    JobRecord job = own;
    job.added = joined(cut.added, own.added, own.removed);
    job.removed = joined(cut.removed, own.removed, own.added);
    if (cut.operation == "install" || cut.operation == "upgrade") job.operation = cut.operation;
    return job;
}

}  // namespace cut_policy

namespace driver {

namespace {

/// The command word of the run; the legacy interface by what it changes.
std::string operationOf(const RunContext& run, const Options& options, const std::string& product,
                        const Options::ProductSelection& selection, const std::string& release) {
    switch (options.commandKind) {
        case Options::COMMAND_INSTALL:
            return "install";
        case Options::COMMAND_UPDATE:
            return "update";
        case Options::COMMAND_UPGRADE:
            return "upgrade";
        case Options::COMMAND_ADD_REMOVE:
            return options.command == "remove" ? "remove" : "add";
        default:
            break;
    }
    const JobRecord::Change change = change_of(*run.catalogue, product, release);
    // A list of components only added or only removed is an add or a remove.
    const bool listed = selection.kind == Selections::SELECT_LISTED;
    return JobRecord::operationOf(change, listed && !selection.installComponents.empty(),
                                  listed && !selection.removeComponents.empty());
}

/// The id of the product's installed release, when the catalogue offers it.
std::string installedReleaseId(const BuildManager& catalogue, const std::string& product) {
    const std::string version = catalogue.getInstalledVersion(product);
    if (version.empty()) return std::string();
    try {
        const BuildManager::release_ptr release = catalogue.findReleaseByVersion(product, version);
        return release ? release->id : std::string();
    } catch (const error&) {
        return std::string();
    }
}

/// The components of product in the loaded builds; empty when none are loaded.
std::set<std::string> componentsOf(const RunContext& run, const std::string& product) {
    std::set<std::string> names;
    if (!run.tree) return names;
    forEachComponent(*run.tree, [&](const DwComponent::ptr& component) {
        if (component->getProductId() == product) names.insert(component->getName());
    });
    return names;
}

/// The refusal naming the command that finishes cut, one that can select
/// its release.
[[noreturn]] void refuse_for(const RunContext& run, const JobRecord& cut) {
    throw error::user(error::REPEAT_USELESS, error::STATE_BROKEN, error::SUPPORT_NONE)
        << format_message("status_installation_cut_by",
                          cut.finishingCommand(installedReleaseId(*run.catalogue, cut.product)));
}

/// What the package database tells of the products after a cut whose
/// record is lost, on a line of its own: the packages left unfinished and
/// the installed releases.
std::string packageFacts(const RunContext& run) {
    names_t unfinished;
    for (const auto& package : run.repository.unfinishedPackages())
        unfinished.push_back(package.first + " " + package.second);
    names_t installed;
    for (const BuildManager::release_ptr& release : run.catalogue->getReleases(true)) {
        const std::string& product = release->product->id;
        const std::string version = run.catalogue->getInstalledVersion(product);
        const std::string entry = product + " " + version;
        if (!version.empty() && !among(installed, entry)) installed.push_back(entry);
    }
    return "\n" + format_message("cut_record_found",
                                 unfinished.empty() ? "-" : listed(unfinished),
                                 installed.empty() ? "-" : listed(installed));
}

/// The components of product that are installed, and those of them or
/// others whose key package the package manager left unfinished; fixed:
/// those the catalogue never lets a run remove.
void componentStates(const RunContext& run, const std::string& product, names_t& installed,
                     names_t& unfinished, names_t& fixed) {
    forEachComponent(*run.tree, [&](const DwComponent::ptr& component) {
        if (component->getProductId() != product) return;
        if (!component->isRemovable()) fixed.push_back(component->getName());
        names_t packages;
        component->getPackageNames(packages);
        for (const std::string& name : packages)
            if (run.repository.isUnfinished(name)) {
                unfinished.push_back(component->getName());
                break;
            }
        if (component->isInstalled() || among(unfinished, component->getName()))
            installed.push_back(component->getName());
    });
}

/// The commands that finish the jobs a cut run of product may have had,
/// as far as the package database and the catalogue tell: the upgrade to
/// the latest release when it is newer than the installed one, the
/// installation of what is there (what is unfinished included), and the
/// addition or removal of each unfinished component.
names_t likelyCommands(const RunContext& run, const std::string& product) {
    names_t commands;
    names_t installed;
    names_t unfinished;
    names_t fixed;
    componentStates(run, product, installed, unfinished, fixed);
    const std::string current = installedReleaseId(*run.catalogue, product);
    const std::string version = run.catalogue->getInstalledVersion(product);
    const BuildManager::release_ptr latest =
        run.catalogue->findRelease(run.catalogue->getLatestReleaseId(product));
    if (!version.empty() && latest && latest->version > Version(version))
        commands.push_back("deckwright upgrade " + product + " " + latest->id);
    const std::string release = current.empty() ? selected_release_id(run, product) : current;
    if (!installed.empty() && !release.empty())
        commands.push_back("deckwright install " + release + " --components " +
                           listed(installed, ","));
    if (current.empty()) return commands;
    for (const std::string& component : unfinished)
        for (const char* operation : {"add", "remove"})
            // A removal the catalogue refuses finishes nothing.
            if (std::string(operation) == "add" || !among(fixed, component))
                commands.push_back(std::string("deckwright ") + operation + " " + product +
                                   " --components " + component);
    return commands;
}

/// One line for each likely command of the products the run selects
/// (none before the builds are loaded).
std::string likelyLines(const RunContext& run) {
    std::string lines;
    if (!run.tree) return lines;
    for (const auto& selection : run.selections.productSelections)
        for (const std::string& command : likelyCommands(run, selection.first))
            lines += "\n" + format_message("cut_record_likely", command);
    return lines;
}

[[noreturn]] void refuse_unreadable(const RunContext& run, const CutJobFiles::Found& found) {
    throw error::user(error::REPEAT_USELESS, error::STATE_BROKEN, error::SUPPORT_NONE)
        << format_message("cut_record_unreadable", run.cutJob().files().record(),
                          found.why, packageFacts(run))
        << likelyLines(run);
}

/// The refusal of a cut job that this source offers only part of, or none
/// (then with the commands that finish what the run's products show).
[[noreturn]] void refuse_unfinishable(const RunContext& run, const JobRecord& recorded,
                                      const JobRecord& part, const names_t& missing) {
    Log(Log::WARNING) << "The source does not offer what the cut run's job names: "
                      << listed(missing);
    error refusal = error::user(error::REPEAT_USELESS, error::STATE_BROKEN, error::SUPPORT_NONE);
    if (part.empty())
        refusal << format_message("cut_job_unfinishable_elsewhere", recorded.finishingCommand(),
                                  listed(missing))
                << likelyLines(run);
    else
        refusal << format_message("cut_job_unfinishable", recorded.finishingCommand(),
                                  listed(missing), part.finishingCommand());
    throw refusal;
}


}  // namespace

bool product_step_cut(RunContext& run) {
    for (const auto& package : run.repository.unfinishedPackages())
        if (isProductPackage(run.repository, package.first)) return true;
    return false;
}

CutJobFiles::Found cut_job(RunContext& run) {
    const CutJobFiles::Found found = run.cutJob().find(product_step_cut(run));
    if (found.state == CutJobFiles::Found::READ)
        Log(Log::WARNING) << "An earlier run was cut before it finished: '"
                          << found.job.finishingCommand() << "' finishes it";
    return found;
}

JobRecord offered_cut_job(const RunContext& run, const JobRecord& cut, names_t& missing) {
    cut_policy::Offer offer;
    // What the source offers is what its catalogue held as read: the run's
    // own pruning (an installed bootstrapper may hide releases) offers no less.
    offer.product = run.offeredProducts.count(cut.product) != 0;
    offer.release = run.offeredReleases.count(cut.release) != 0;
    offer.installedRelease = installedReleaseId(*run.catalogue, cut.product);
    // The loaded builds are those of the selected release: they tell the
    // components of the job's release only when it is that one.
    if (selected_release_id(run, cut.product) == cut.release)
        offer.components = componentsOf(run, cut.product);
    return cut_policy::offered_part(cut, offer, missing);
}

std::string selected_release_id(const RunContext& run, const std::string& product) {
    for (const std::string& id : run.catalogue->getSelectedReleaseIds()) {
        const BuildManager::release_ptr release = run.catalogue->findRelease(id);
        if (release && release->product && release->product->id == product) return id;
    }
    return std::string();
}

void refuse_other_job(const RunContext& run, const CutJobFiles::Found& found, const JobRecord& cut,
                      const names_t& missing) {
    cut_policy::Run asked;
    const Options::command_kind_t kind = run.options.commandKind;
    asked.explicitCommand = kind == Options::COMMAND_INSTALL ||
                            kind == Options::COMMAND_UPGRADE ||
                            kind == Options::COMMAND_ADD_REMOVE;
    const auto selection = run.selections.productSelections.find(found.job.product);
    if (selection != run.selections.productSelections.end()) {
        asked.names = joined(selection->second.installComponents,
                             selection->second.removeComponents, {});
        asked.selectsProduct = !cut.empty();
        asked.release = selected_release_id(run, found.job.product);
        asked.removes = selection->second.removeComponents;
    }
    switch (cut_policy::judge(found, cut, missing, asked)) {
        case cut_policy::Verdict::PROCEED:
            return;
        case cut_policy::Verdict::UNREADABLE:
            refuse_unreadable(run, found);
        case cut_policy::Verdict::UNFINISHABLE:
            refuse_unfinishable(run, found.job, cut, missing);
        case cut_policy::Verdict::UNDOES_CUT_JOB:
            Log(Log::WARNING) << "The run removes what the cut run was adding";
            break;
        case cut_policy::Verdict::OTHER_JOB:
            Log(Log::WARNING) << "The run selects "
                              << (asked.release.empty() ? "no release" : asked.release) << " of '"
                              << cut.product << "', the cut run installed " << cut.release;
            break;
    }
    if (!missing.empty()) refuse_unfinishable(run, found.job, cut, missing);
    refuse_for(run, cut);
}

void refuse_unoffered_release(RunContext& run) {
    if (run.selections.action != Selections::ACTION_CHANGE) return;
    const CutJobFiles::Found found = cut_job(run);
    if (found.state != CutJobFiles::Found::READ) return;
    names_t missing;
    const JobRecord part = offered_cut_job(run, found.job, missing);
    Log(Log::WARNING) << "The run selects a release that is not offered, the cut run installed "
                      << found.job.release << " of '" << found.job.product << "'";
    if (!missing.empty()) refuse_unfinishable(run, found.job, part, missing);
    refuse_for(run, found.job);
}

void refuse_unselectable_cut_job(RunContext& run) {
    if (run.options.commandKind == Options::COMMAND_NONE) return;
    const CutJobFiles::Found found = cut_job(run);
    if (found.state != CutJobFiles::Found::READ) return;
    const names_t& words = run.options.selectors;
    if (!among(words, found.job.product) && !among(words, found.job.release)) return;
    names_t missing;
    const JobRecord part = offered_cut_job(run, found.job, missing);
    if (!missing.empty()) refuse_unfinishable(run, found.job, part, missing);
}

std::vector<std::string> preset_of_build(const ComponentManager& tree, const std::string& product,
                                         const std::string& preset) {
    names_t components;
    bool found = false;
    forEachComponent(tree, [&](const DwComponent::ptr& component) {
        if (found || component->getProductId() != product || !component->getBuild() ||
            !component->getBuild()->build_file)
            return;
        for (const BuildInfFile::insttype_t& type :
             component->getBuild()->build_file->installation_types)
            if (boost::iequals(type.name, preset)) {
                components = type.components;
                found = true;
                return;
            }
    });
    return components;
}

JobRecord job_of_run(const RunContext& run, const Options& options, const std::string& product,
                     const Options::ProductSelection& selection, const JobRecord& cut) {
    JobRecord job;
    job.product = product;
    job.release = selected_release_id(run, product);
    job.operation = operationOf(run, options, product, selection, job.release);
    job.added = selection.installComponents;
    const InstTypes& types = run.tree->getInstTypes();
    // Without types (an installed release) the cut job names the preset's
    // components.
    if (selection.kind == Selections::SELECT_PRESET && types.findProduct(product) != types.end())
        job.added = joined(
            command_names::presetOf(types.getProduct(product), selection.installationType)
                .components,
            job.added, selection.removeComponents);
    else if (selection.kind == Selections::SELECT_PRESET)
        job.added = joined(preset_of_build(*run.tree, product, selection.installationType),
                           job.added, selection.removeComponents);
    job.removed = selection.removeComponents;
    return cut_policy::merged_job(job, cut);
}

}  // namespace driver
