// The non-interactive command line: catalogue queries and listings answered, and for a
// change the requests made, the system examined, packages resolved and installed.
#include "installer/driver/NonInteractiveDriver.h"

#include <iostream>
#include <vector>

#include "common/base/CustomerFeedback.h"
#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "installer/catalogue/InstTypes.h"
#include "installer/catalogue/ReleasesCompatibilityChecker.h"
#include "installer/components/MarkComponentsForUpgrade.h"
#include "installer/configurators/RepositoryProcessor.h"
#include "installer/downloads/SelfUpgrade.h"
#include "installer/driver/CatalogueSelectors.h"
#include "installer/driver/CommandNames.h"
#include "installer/driver/CutJobRules.h"
#include "installer/driver/Selectors.h"
#include "installer/options/Options.h"
#include "installer/options/RunSwitches.h"
#include "installer/process/SelfUpgradeRun.h"
#include "installer/process/SystemExit.h"
#include "installer/reports/ComponentsReporter.h"
#include "installer/reports/InstallationTypesReporter.h"
#include "installer/reports/OSListReporter.h"
#include "installer/reports/PackagesReporter.h"
#include "installer/reports/ProductsReporter.h"
#include "installer/reports/ReleasesReporter.h"
#include "installer/reports/SourcesReporter.h"
#include "installer/run/InstallRun.h"
#include "installer/run/InstallSequence.h"
#include "installer/run/LoggedAffected.h"
#include "installer/run/RunContext.h"
#include "installer/run/RunReports.h"

namespace driver {

namespace {

/// Writes the answer of a query and ends the program, as a failed run when
/// the answer is an error.
[[noreturn]] void answer(const Reporter& reporter, const Options& options) {
    std::cout << reporter;
    if (reporter.reportsError()) exit_error(options);
    exit_success(options);
}

}  // namespace

/// What the command line asks of the listings.
ReportSettings reportSettings(const Options& options, const Selections& selections) {
    ReportSettings settings;
    settings.upgrade_command = options.command == "upgrade";
    for (const Options::ReleaseSelection& selection : selections.releaseSelections)
        settings.selected_products.push_back(selection.productId);
    settings.no_tier_filter = selections.tiers.empty();
    settings.upgradable_only = selections.action == Selections::ACTION_UPGRADABLE_COMPONENTS;
    settings.show_settings = options.showOptions;
    return settings;
}

namespace {

error userError(error::Support support) {
    return error::user(error::REPEAT_USELESS, error::STATE_STABLE, support);
}

/// The catalogue read, rated against the installed packages, and the
/// command's selector words turned into the run's selections, which the
/// context and the caller's failure handler take.
void readCatalogue(RunContext& run, Selections& selections) {
    run.readCatalogue();
    run.catalogue->calculateReleasesState(run.repository);
    if (run.options.command.empty()) return;
    try {
        selections = Selectors::interpret(run.options, CatalogueSelectors(*run.catalogue));
    } catch (const error&) {
        // The command the status names for a cut job whose release or
        // product the source dropped: say so, not only that it is unknown.
        refuse_unselectable_cut_job(run);
        throw;
    }
    run.selections = selections;
}

/// The catalogue listings that need no build: each ends the program.
void answerCatalogueQueries(RunContext& run, const Options& options) {
    BuildManager& catalogue = *run.catalogue;
    const Selections& chosen = run.selections;
    if (chosen.action == Selections::ACTION_LIST_ALL_RELEASES) {
        catalogue.cropReleasesByTags({}, {});
        answer(ReleasesReporter(&catalogue, 0, reportSettings(options, chosen)), options);
    }
    if (chosen.action == Selections::ACTION_PRODUCTS) {
        catalogue.removeNotActualReleases();
        answer(ProductsReporter(&catalogue, reportSettings(options, chosen)), options);
    }
    if (chosen.action != Selections::ACTION_OS_LIST) {
        catalogue.removeNotActualReleases();
        catalogue.cropReleasesByTags(chosen.tiers, chosen.releaseIds);
    }
    if (chosen.releaseSelections.empty())
        throw userError(error::SUPPORT_MAYBE) << Messages().get("releases_no_selected");
    try {
        run.selectRequestedReleases();
        record_product_versions(catalogue);
    } catch (const error&) {
        // The listing of releases is written even when the one asked for is
        // not offered, unless it would leave out an installed product
        // without a word: its installed release is not offered here.
        if (chosen.action == Selections::ACTION_RELEASES) {
            for (const Options::ReleaseSelection& selection : chosen.releaseSelections)
                if (!catalogue.getUnofferedInstalledVersion(selection.productId).empty())
                    throw not_installed_error(catalogue, selection.productId, error::SUPPORT_NONE);
            answer(ReleasesReporter(&catalogue, 0, reportSettings(options, chosen)), options);
        }
        refuse_unoffered_release(run);
        throw;
    }
    if (chosen.action == Selections::ACTION_OS_LIST) answer(OSListReporter(&catalogue), options);
}

/// The listings of the loaded builds and the system's state.
void answerTreeQueries(RunContext& run, const Options& options) {
    const Selections& chosen = run.selections;
    if (chosen.action == Selections::ACTION_COMPONENTS ||
        chosen.action == Selections::ACTION_UPGRADABLE_COMPONENTS) {
        if (options.showOptions) run.settings->applyOptions();
        answer(ComponentsReporter(run.catalogue.get(), run.tree.get(), run.settings.get(),
                                  reportSettings(options, chosen)),
               options);
    }
    if (chosen.action == Selections::ACTION_RELEASES)
        answer(ReleasesReporter(run.catalogue.get(), 0, reportSettings(options, chosen)), options);
    if (chosen.action == Selections::ACTION_CHECK_UPDATES)
        answer(ReleasesReporter(run.catalogue.get(), 1, reportSettings(options, chosen)), options);
}

/// A product whose key package a cut run left unfinished is installed, but
/// not complete: an installation or the same upgrade may run again to finish it.
bool installedUnfinished(const RunContext& run, const std::string& product) {
    return run.catalogue->isInstallationUnfinished(product);
}

/// finishing: the run finishes a cut job of the product at the selected
/// release, which counts as not complete whatever the packages say (a cut
/// after the package step leaves them installed, its POST actions undone).
void checkCommandAgainstInstalled(const RunContext& run, const Options& options,
                                  const std::string& product, bool finishing) {
    const std::string installed = run.catalogue->getInstalledVersion(product);
    const std::string selected = run.catalogue->getSelectedReleaseVersion(product);
    const bool complete = !installedUnfinished(run, product) && !finishing;
    if (options.commandKind == Options::COMMAND_INSTALL && !installed.empty() && complete)
        throw userError(error::SUPPORT_NONE)
            << format_message("err_prod_ver_already_installed", installed, product);
    if (options.commandKind == Options::COMMAND_UPGRADE) {
        if (installed.empty())
            throw not_installed_error(*run.catalogue, product, error::SUPPORT_NONE);
        if (installed == selected && complete)
            throw userError(error::SUPPORT_NONE)
                << format_message("err_prod_ver_already_installed", installed, product);
    }
}

/// A change of an installed product whose last run was cut in its package
/// step (update, upgrade, add, remove) finishes that run too: every
/// component not up to date, the one holding the unfinished key package
/// among them, is upgraded to the selected release. An installation
/// selects its components itself, unless it finishes a cut job: then it
/// installs the union of the cut job's and its own (the cut job's
/// bootstrapper may have made the release look installed already).
void finishCutRun(RunContext& run, const Options& options, const std::string& product,
                  const Options::ProductSelection& selection, bool finishing) {
    const bool install = options.commandKind == Options::COMMAND_INSTALL;
    if (!(installedUnfinished(run, product) || finishing) || (install && !finishing)) return;
    if (selection.kind != Selections::SELECT_LISTED &&
        selection.kind != Selections::SELECT_UPGRADE && !install)
        return;
    // An update of every upgradable component does it already.
    if (selection.kind == Selections::SELECT_UPGRADE && selection.componentClasses.empty()) return;
    Log(Log::WARNING) << "Product '" << product
                      << "' was left unfinished by an earlier run: its components that are not "
                         "up to date are upgraded too";
    ComponentManager::MarkComponentsForUpgrade upgrade({});
    run.tree->accept(upgrade);
    upgrade.apply(*run.tree);
}

void selectPreset(RunContext& run, const Options& options, const std::string& product,
                  const Options::ProductSelection& selection, bool finishing) {
    if (!run.catalogue->getInstalledVersion(product).empty() &&
        !installedUnfinished(run, product) && !finishing)
        throw userError(error::SUPPORT_NONE) << Messages().get("err_no_inst_types");
    const InstTypes& types = run.tree->getInstTypes();
    if (finishing && types.findProduct(product) == types.end()) {
        // An installed release has no types: its build file names the
        // preset's components, which the run installs with the cut job's.
        const std::vector<std::string> preset =
            preset_of_build(*run.tree, product, selection.installationType);
        Log(Log::DEBUG) << "Components from preset '" << selection.installationType
                        << "' of the installed release are selected: " << log_name_list(preset);
        apply_component_lists(*run.tree, product, preset, {});
        if (!selection.installComponents.empty() || !selection.removeComponents.empty())
            apply_component_lists(*run.tree, product, selection.installComponents,
                                  selection.removeComponents);
        return;
    }
    Log(Log::DEBUG) << "Components from preset '" << selection.installationType << "' are selected";
    const InstTypes::type_t& type = command_names::presetOf(
        run.tree->getInstTypes().getProduct(product), selection.installationType);
    if (type.kind == InstTypes::KIND_CUSTOM && options.command.empty())
        throw userError(error::SUPPORT_NONE)
            << Messages().get("err_custom_installation_in_non_interactive_mode");
    run.tree->selectByInstallationType(product, selection.installationType);
    if (!selection.installComponents.empty() || !selection.removeComponents.empty())
        apply_component_lists(*run.tree, product, selection.installComponents,
                              selection.removeComponents);
}

/// An installation of a product that is installed already, while an earlier
/// installation was cut after its package step: the run changes nothing
/// and completes that one instead of refusing.
bool completesInterruptedInstall(RunContext& run, const Options& options,
                                 const std::string& product) {
    if (options.commandKind != Options::COMMAND_INSTALL ||
        run.catalogue->getInstalledVersion(product).empty() || installedUnfinished(run, product) ||
        !interrupted_run_found(run))
        return false;
    Log(Log::WARNING) << "Product '" << product
                      << "' is installed, but an earlier installation did not finish: it is "
                         "completed instead";
    return true;
}

/// The components that the command line selects for product.
void selectComponents(RunContext& run, const Options& options, const std::string& product,
                      const Options::ProductSelection& selection, bool finishing) {
    switch (selection.kind) {
        case Selections::SELECT_ALL:
            Log(Log::DEBUG) << "All components selected to install";
            ComponentManager::setRequestForAll(run.tree->getNodes(), REQ_INSTALL, "", false);
            return;
        case Selections::SELECT_REMOVE_ALL:
            Log(Log::DEBUG) << "All components selected to remove";
            ComponentManager::setRequestForAll(run.tree->getNodes(), REQ_REMOVE, "", false);
            return;
        case Selections::SELECT_UPGRADE: {
            Log(Log::DEBUG) << "The following components selected for upgrade: "
                            << log_name_list(selection.componentClasses);
            ComponentManager::MarkComponentsForUpgrade upgrade(selection.componentClasses);
            run.tree->accept(upgrade);
            upgrade.apply(*run.tree);
            return;
        }
        case Selections::SELECT_PRESET:
            selectPreset(run, options, product, selection, finishing);
            return;
        case Selections::SELECT_LISTED:
            Log(Log::DEBUG) << "Components selected for installation: "
                            << log_name_list(selection.installComponents);
            Log(Log::DEBUG) << "Components selected for remove: "
                            << log_name_list(selection.removeComponents);
            apply_component_lists(*run.tree, product, selection.installComponents,
                                  selection.removeComponents);
            return;
        default:
            throw userError(error::SUPPORT_MAYBE) << Messages().get("err_no_command");
    }
}

/// cut: the job of a cut run of this product at the selected release, or
/// the empty record. The run finishes it together with its own change: the
/// components the cut run added and removed are requested again, unless the
/// command line asks the opposite.
void applySelection(RunContext& run, const Options& options, const std::string& product,
                    const Options::ProductSelection& selection, const JobRecord& cut) {
    const bool finishing = !cut.empty();
    if (!finishing && completesInterruptedInstall(run, options, product)) return;
    checkCommandAgainstInstalled(run, options, product, finishing);
    finishCutRun(run, options, product, selection, finishing);
    Log(Log::DEBUG) << "Determining components selection from command line options for product '"
                    << product << "'";
    selectComponents(run, options, product, selection, finishing);
    if (run.job.empty()) run.job = job_of_run(run, options, product, selection, cut);
    if (!finishing) return;
    Log(Log::WARNING) << "The run finishes the cut run's job: '" << cut.finishingCommand() << "'";
    const JobRecord& joined = run.job.product == product ? run.job : cut;
    apply_component_lists(*run.tree, product, joined.added, joined.removed);
}

/// The command line's part of the sequence: a failed examination refuses
/// the run, the package steps begin the installation's stage, a dry run
/// answers the resolved list, and what the resolution adds or removes is
/// logged.
class CommandLinePresenter : public LoggedAffected {
  public:
    CommandLinePresenter(RunContext& run, const Options& options)
        : LoggedAffected(options.removeEverything ? LoggedAffected::EVERYTHING_MAY_GO
                                                  : LoggedAffected::DENIALS_HOLD),
          run_(run),
          options_(options) {}
    void examinationFailed(ComponentsExamine& examination) override {
        refuse_failed_examination(examination);
    }
    void packageStepsBegin() override { Progress::stage(2, 3); }
    void resolved(const cpkgs_t& packages) override {
        if (run_.selections.action != Selections::ACTION_PACKAGES) return;
        std::vector<Package*> listed;
        for (const Package* package : packages) listed.push_back(const_cast<Package*>(package));
        answer(PackagesReporter(listed, &run_.repository, RunSwitches::xml_output), options_);
    }

  private:
    RunContext& run_;
    const Options& options_;
};

/// The cut job that the run finishes for the product of selection: the
/// recorded one (as far as the source offers it); the run's own when the
/// record cannot be read or the source offers nothing of it (the rules let
/// only a command that names its job go on then); none for another product.
JobRecord finishedJob(const RunContext& run, const Options& options,
                      const CutJobFiles::Found& found, const JobRecord& cut,
                      const std::pair<const std::string, Options::ProductSelection>& selection) {
    if (cut_policy::finishes_own_job(found, cut))
        return job_of_run(run, options, selection.first, selection.second, JobRecord());
    return selection.first == cut.product ? cut : JobRecord();
}

/// The change: requests, examination, resolution and installation.
void change(RunContext& run, const Options& options) {
    const CutJobFiles::Found found = cut_job(run);
    std::vector<std::string> missing;
    const JobRecord cut = found.state == CutJobFiles::Found::READ
                              ? offered_cut_job(run, found.job, missing)
                              : JobRecord();
    refuse_other_job(run, found, cut, missing);
    for (const auto& selection : run.selections.productSelections)
        applySelection(run, options, selection.first, selection.second,
                       finishedJob(run, options, found, cut, selection));
    request_package_removals(*run.tree, run.repository, options.removePackages);
    RepositoryProcessor processor(&run.repository, run.fetcher.get(), run.sources.get(),
                                  run.configurator->get());
    run.tree->accept(processor);
    InstallSequence sequence(run);
    CommandLinePresenter presenter(run, options);
    sequence.run(presenter);
}

/// The operator's feedback options: stored, and the run ends there.
[[noreturn]] void storeFeedbackChoice(const Options& options, Selections::action_t action) {
    switch (action) {
        case Selections::ACTION_FEEDBACK_ON:
            set_customer_feedback_enabled(true);
            break;
        case Selections::ACTION_FEEDBACK_OFF:
            set_customer_feedback_enabled(false);
            break;
        case Selections::ACTION_FEEDBACK_PRODUCT:
            write_customer_feedback_product(options.feedbackProduct);
            break;
        default:
            write_customer_feedback_group_id(options.feedbackGroupId);
            break;
    }
    answer(Reporter(Reporter::STATUS_OK, "", ""), options);
}

}  // namespace

void work_noninteractive(const Options& options, Selections& selections,
                         const DownloadSettings& downloads, CommandRunner& runner) {
    if (selections.action >= Selections::ACTION_FEEDBACK_ON &&
        selections.action <= Selections::ACTION_FEEDBACK_GROUP)
        storeFeedbackChoice(options, selections.action);
    set_customer_feedback_default_on();
    // Nothing below asks for the installed packages before the catalogue is
    // read: dpkg's query runs while its files download.
    RunContext run(options, downloads, runner, RunContext::READ_INSTALLED_WITH_CATALOGUE);
    try {
        readCatalogue(run, selections);
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        upgrade_self(options.arguments(), options.source.str(), downloads);
    }
    answerCatalogueQueries(run, options);
    ReleasesCompatibilityChecker::refuseIncompatible(*run.catalogue, &run.repository);
    try {
        // A build file may demand another installer as well.
        run.loadBuilds(false);
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        upgrade_self(options.arguments(), options.source.str(), downloads);
    }
    command_names::refuseUnknownSettings(*run.settings, options, run.selections);
    if (run.selections.action == Selections::ACTION_INSTALLATION_TYPES)
        answer(InstallationTypesReporter(&run.tree->getInstTypes()), options);
    run.sources->addSystemExtensionsSource(run.tree.get());
    if (run.selections.action == Selections::ACTION_SOURCES)
        answer(SourcesReporter(run.sources.get()), options);
    run.configure();
    run.checkComponentStatus();
    answerTreeQueries(run, options);
    change(run, options);
}

}  // namespace driver
