#include "installer/driver/CutJob.h"

#include <algorithm>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/system/fileops.h"
#include "installer/catalogue/InstTypes.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/driver/CommandNames.h"
#include "installer/install/InstallerSettings.h"
#include "installer/run/ChosenJob.h"
#include "installer/run/RunContext.h"

namespace driver {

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
    const bool listed = selection.kind == Options::SELECT_LISTED;
    return JobRecord::operationOf(change, listed && !selection.installComponents.empty(),
                                  listed && !selection.removeComponents.empty());
}

/// Where the run's files lie: below the configurator's root, or before the
/// configurator is made, the machine's own (a real run's root).
std::string root_of(const RunContext& run) {
    return run.configurator ? run.configurator->get()->context().root : std::string();
}

[[noreturn]] void refuse_for(const JobRecord& cut) {
    throw error::user(error::REPEAT_USELESS, error::STATE_BROKEN, error::SUPPORT_NONE)
        << format_message("status_installation_cut_by", cut.finishingCommand());
}

}  // namespace

JobRecord cut_job(RunContext& run) {
    const std::string root = root_of(run);
    if (!fileops::exists(root + InstallerSettings().failureFlagFile)) return JobRecord();
    const JobRecord job = JobRecord::read(root + InstallerSettings().jobRecordFile());
    if (!job.empty())
        Log(Log::WARNING) << "An earlier run was cut before it finished: '"
                          << job.finishingCommand() << "' finishes it";
    return job;
}

std::string selected_release_id(const RunContext& run, const std::string& product) {
    for (const std::string& id : run.catalogue->getSelectedReleaseIds()) {
        const BuildManager::release_ptr release = run.catalogue->findRelease(id);
        if (release && release->product && release->product->id == product) return id;
    }
    return std::string();
}

void refuse_other_job(const RunContext& run, const JobRecord& cut) {
    if (cut.empty()) return;
    const bool selected = run.selections.productSelections.count(cut.product) != 0;
    const std::string release = selected_release_id(run, cut.product);
    if (selected && release == cut.release) return;
    Log(Log::WARNING) << "The run selects " << (release.empty() ? "no release" : release) << " of '"
                      << cut.product << "', the cut run installed " << cut.release;
    refuse_for(cut);
}

void refuse_unoffered_release(RunContext& run) {
    if (run.selections.action != Options::ACTION_CHANGE) return;
    const JobRecord cut = cut_job(run);
    if (cut.empty()) return;
    Log(Log::WARNING) << "The run selects a release that is not offered, the cut run installed "
                      << cut.release << " of '" << cut.product << "'";
    refuse_for(cut);
}

JobRecord job_of_run(const RunContext& run, const Options& options, const std::string& product,
                     const Options::ProductSelection& selection, const JobRecord& cut) {
    JobRecord job;
    job.product = product;
    job.release = selected_release_id(run, product);
    job.operation = operationOf(run, options, product, selection, job.release);
    names_t adds = selection.installComponents;
    const InstTypes& types = run.tree->getInstTypes();
    // Without types (an installed release) the cut job names the preset's
    // components.
    if (selection.kind == Options::SELECT_PRESET && types.findProduct(product) != types.end())
        adds = joined(command_names::presetOf(types.getProduct(product), selection.installationType)
                          .components,
                      adds, selection.removeComponents);
    const names_t& removes = selection.removeComponents;
    job.added = joined(cut.added, adds, removes);
    job.removed = joined(cut.removed, removes, adds);
    if (cut.operation == "install" || cut.operation == "upgrade") job.operation = cut.operation;
    return job;
}

}  // namespace driver
