// The installation of the chosen change in its one order of steps, from examination to
// apply, as every front end runs it.
#include "installer/run/InstallSequence.h"

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/Version.h"
#include "common/system/Opsys.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/install/ComponentTree.h"
#include "installer/install/Installer.h"
#include "installer/install/InstallerFactory.h"
#include "installer/plan/AffectedComponents.h"
#include "installer/plan/ComponentsExamine.h"
#include "installer/run/ChosenJob.h"
#include "installer/run/InstallRun.h"
#include "installer/run/RunContext.h"
#include "installer/run/RunReports.h"

namespace {

// Takes one installation through its steps as a state machine over the run's catalogue, tree and
// settings. The steps call advance, which moves stage_ along kTransitions or throws an internal
// error when the step is not allowed yet. plan examines, applies the settings, prepares, resolves
// and settles; run then applies the result unless the presenter refused it. prepare builds an
// installer on a copy of the tree, and resolve keeps a pointer to that installer's package list,
// which check, settle and apply read.
const char kSequenceUnit[] = "installer/run/InstallSequence";

/// After an update that found nothing to update: each selected product of
/// which the catalogue offers a newer release than the installed one, with
/// the command that upgrades to it; "update" never crosses releases.
void pointToUpgrades(const BuildManager& catalogue) {
    for (const std::string& id : catalogue.getSelectedReleaseIds()) {
        const BuildManager::release_ptr selected = catalogue.findRelease(id);
        if (!selected) continue;
        const std::string& product = selected->product->id;
        const std::string installed = catalogue.getInstalledVersion(product);
        const BuildManager::release_ptr latest =
            catalogue.findRelease(catalogue.getLatestReleaseId(product));
        // The order of the tests matters: Version is not built from an empty text and a null
        // latest is not dereferenced. With 1.2 installed, a latest release 1.3 is offered, while
        // 1.2 or 1.1 is not.
        if (installed.empty() || !latest || !(latest->version > Version(installed))) continue;
        Log(Log::OPERATOR) << format_message("update_newer_release_offered", product, latest->id,
                                          product, latest->id);
    }
}

}  // namespace

// A presenter that does not override this ends plan with an internal error. An override that
// returns lets plan go on despite the failed examination.
void InstallSequence::Presenter::examinationFailed(ComponentsExamine&) {
    THROW_INTERNAL_ERROR(kSequenceUnit);
}

/// The steps each stage allows, and where they lead. The first block is the
/// one order; the second the web wizard's components page, which settles a
/// selection before it is examined.
struct InstallSequence::Transition {
    Step step;
    Stage from;
    Stage to;
};

// A pair of step and starting stage occurs once, so the order of the rows has no effect. Rows that
// lead back to their own stage allow a step to be repeated, and PREPARE also leads back from a
// resolved or settled selection. Both blocks meet in SETTLED, the one stage that allows APPLY;
// nothing leads out of APPLIED, so a sequence applies once.
const InstallSequence::Transition InstallSequence::kTransitions[] = {
    {Step::EXAMINE, Stage::NEW, Stage::EXAMINED},
    {Step::EXAMINE, Stage::EXAMINED, Stage::EXAMINED},
    {Step::APPLY_SETTINGS, Stage::EXAMINED, Stage::SETTINGS_APPLIED},
    {Step::APPLY_SETTINGS, Stage::SETTINGS_APPLIED, Stage::SETTINGS_APPLIED},
    {Step::PREPARE, Stage::SETTINGS_APPLIED, Stage::PREPARED},
    {Step::PREPARE, Stage::PREPARED, Stage::PREPARED},
    {Step::PREPARE, Stage::RESOLVED, Stage::PREPARED},
    {Step::PREPARE, Stage::SETTLED, Stage::PREPARED},
    {Step::RESOLVE, Stage::PREPARED, Stage::RESOLVED},
    {Step::SETTLE, Stage::RESOLVED, Stage::SETTLED},
    {Step::APPLY_SETTINGS, Stage::SETTLED, Stage::SETTLED},
    {Step::APPLY, Stage::SETTLED, Stage::APPLIED},

    {Step::PREPARE, Stage::NEW, Stage::PREPARED_AHEAD},
    {Step::PREPARE, Stage::PREPARED_AHEAD, Stage::PREPARED_AHEAD},
    {Step::PREPARE, Stage::RESOLVED_AHEAD, Stage::PREPARED_AHEAD},
    {Step::PREPARE, Stage::SETTLED_AHEAD, Stage::PREPARED_AHEAD},
    {Step::RESOLVE, Stage::PREPARED_AHEAD, Stage::RESOLVED_AHEAD},
    {Step::SETTLE, Stage::RESOLVED_AHEAD, Stage::SETTLED_AHEAD},
    {Step::EXAMINE, Stage::SETTLED_AHEAD, Stage::EXAMINED_AHEAD},
    {Step::EXAMINE, Stage::EXAMINED_AHEAD, Stage::EXAMINED_AHEAD},
    {Step::APPLY_SETTINGS, Stage::EXAMINED_AHEAD, Stage::SETTLED},
};

InstallSequence::InstallSequence(RunContext& run) : run_(run) {}

// The members go in reverse order: the installer before the tree copy it
// works on.
InstallSequence::~InstallSequence() = default;

// The stage changes before the step does its work, so a step that throws later leaves the new
// stage behind. A step that is not allowed leaves the stage as it was.
void InstallSequence::advance(Step step) {
    for (const Transition& transition : kTransitions) {
        if (transition.step != step || transition.from != stage_) continue;
        stage_ = transition.to;
        return;
    }
    THROW_INTERNAL_ERROR(kSequenceUnit);
}

// The stage alone is not enough: when the installer's resolve() throws, the stage is already a
// resolved one while resolved_ is still the null that prepare() set.
bool InstallSequence::listResolved() const {
    return resolved_ && (stage_ == Stage::RESOLVED || stage_ == Stage::SETTLED ||
                         stage_ == Stage::RESOLVED_AHEAD || stage_ == Stage::SETTLED_AHEAD ||
                         stage_ == Stage::EXAMINED_AHEAD);
}

bool InstallSequence::plan(Presenter& presenter) {
    // The result object is handed over with the failure, so the presenter can show it and decide
    // by throwing or returning.
    if (!examine()) presenter.examinationFailed(examination());
    applySettings();
    presenter.packageStepsBegin();
    prepare();
    presenter.resolved(resolve());
    return settle(presenter);
}

void InstallSequence::run(Presenter& presenter) {
    if (plan(presenter)) apply();
}

bool InstallSequence::examine() {
    if (!run_.tree) THROW_INTERNAL_ERROR(kSequenceUnit);
    advance(Step::EXAMINE);
    // Dropping the old object gives a repeated examination fresh results. It happens after
    // advance, so a refused step keeps the earlier ones.
    examine_.reset();
    return examination().doPreExamine(run_.options.skipComponentsCheck);
}

ComponentsExamine& InstallSequence::examination() {
    if (!run_.tree) THROW_INTERNAL_ERROR(kSequenceUnit);
    // Built on first need and then kept, so apply() works with the same object, and the results in
    // it, that examine() used.
    if (!examine_)
        examine_.reset(new ComponentsExamine(
            run_.tree.get(), run_.fetcher.get(),
            ComponentsExamine::Settings::fromOptions(run_.options, &run_.runner,
                                                     run_.options.target + "/examine", Opsys())));
    return *examine_;
}

void InstallSequence::applySettings() {
    if (!run_.settings) THROW_INTERNAL_ERROR(kSequenceUnit);
    advance(Step::APPLY_SETTINGS);
    run_.settings->applyOptions();
}

void InstallSequence::prepare() {
    if (!run_.catalogue || !run_.tree) THROW_INTERNAL_ERROR(kSequenceUnit);
    advance(Step::PREPARE);
    // Cleared before the old installer is destroyed, so that listResolved() answers false until
    // the next resolve() instead of vouching for the old list.
    resolved_ = nullptr;
    driver::record_product_versions(*run_.catalogue);
    driver::record_install_info(*run_.catalogue, *run_.tree);
    // The installer was given a pointer to the tree copy, so it has to go before the copy is
    // replaced.
    installer_.reset();
    // The installer works on this copy; the examination, the choice of the job and
    // present_affected keep reading the run's own tree.
    tree_.reset(new ComponentTree(*run_.tree));
    InstallerSettings settings = InstallerSettings::forRun(run_.options);
    // The command line's run names its job; a wizard's is the choice as it
    // stands at this preparation (the operator may have gone back).
    settings.job = run_.job.empty() ? driver::job_of_choice(*run_.catalogue, *run_.tree) : run_.job;
    settings.cutJob = run_.sharedCutJob();
    installer_ =
        createInstaller(*run_.configurator->get(), &run_.repository, tree_.get(), settings);
}

const cpkgs_t& InstallSequence::resolve() {
    // Fetched before advance, so that a missing installer, as after a prepare() that failed
    // halfway, throws without moving the stage.
    Installer& planned = installer();
    advance(Step::RESOLVE);
    resolved_ = &planned.resolve();
    driver::record_packages_info(installer_->getPackages(), run_.repository);
    return *resolved_;
}

void InstallSequence::check() {
    if (!listResolved()) THROW_INTERNAL_ERROR(kSequenceUnit);
    installer_->checkPackageSet();
}

bool InstallSequence::settle(Presenter& presenter) {
    advance(Step::SETTLE);
    // An empty list has nothing to check or to ask about. True still lets apply() run, which may
    // have an interrupted earlier run to complete.
    if (resolved_->empty()) return true;
    check();
    return driver::present_affected(*run_.tree, *resolved_, run_.repository, presenter);
}

void InstallSequence::apply() { apply(examination()); }

void InstallSequence::apply(ComponentsExamine& examine) {
    advance(Step::APPLY);
    // Three outcomes follow: a list with packages is installed; with an empty one an interrupted
    // earlier run is completed; and when there was none, the operator is told that everything is
    // in place.
    if (!resolved_->empty()) {
        driver::install_run(run_, examine, *installer_);
        return;
    }
    if (driver::complete_interrupted_run(run_, *installer_)) return;
    Log(Log::OPERATOR) << Messages().get("components_allready_installed");
    if (run_.options.commandKind == Options::COMMAND_UPDATE) pointToUpgrades(*run_.catalogue);
}

Installer& InstallSequence::installer() const {
    if (!installer_) THROW_INTERNAL_ERROR(kSequenceUnit);
    return *installer_;
}

namespace driver {

bool present_affected(const ComponentManager& tree, const cpkgs_t& resolved, Repository& repository,
                      InstallSequence::Presenter& presenter) {
    const std::vector<std::string> added = AffectedComponents::needAlsoInstall(tree, resolved);
    if (!added.empty()) presenter.showAdded(added);
    bool denying = false;
    const std::vector<comp_cptr_t> removed =
        AffectedComponents::needAlsoRemove(tree, resolved, repository, &denying);
    // Without further removals the presenter is not asked and the answer is yes. Additions are
    // merely shown, so a refusal can come from allowRemovals alone, which also learns through
    // denying what needAlsoRemove reported.
    return removed.empty() || presenter.allowRemovals(removed, denying);
}

}  // namespace driver
