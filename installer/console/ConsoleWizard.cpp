// The console wizard: its pages from welcome to the installation as a state machine that
// redoes only what a changed answer invalidates.
#include "installer/console/ConsoleWizard.h"

#include <algorithm>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/InstTypes.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/configurators/ConfiguratorChoice.h"
#include "installer/console/ConsoleIo.h"
#include "installer/console/DlgComponents.h"
#include "installer/console/DlgInstTypes.h"
#include "installer/console/DlgOptions.h"
#include "installer/console/DlgPackages.h"
#include "installer/console/DlgReleases.h"
#include "installer/console/TextDlgMaker.h"
#include "installer/console/WizardWork.h"
#include "installer/downloads/DownloadSettings.h"
#include "installer/downloads/SelfUpgrade.h"
#include "installer/install/Installer.h"
#include "installer/loader/ProductInf3FileGuard.h"
#include "installer/options/Options.h"
#include "installer/plan/ComponentsExamine.h"
#include "installer/process/SelfUpgradeRun.h"
#include "installer/run/InstallRun.h"
#include "installer/run/InstallSequence.h"
#include "installer/run/RunContext.h"
#include "installer/run/RunReports.h"

namespace {

/// " 'a' 'b'": names in a log line.
std::string loggedNames(const std::vector<std::string>& names) {
    // Each name brings its own leading space, so callers end their text right after the colon. The
    // names a and b give " 'a' 'b'", and an empty list adds nothing.
    std::string text;
    for (const std::string& name : names) text += " '" + name + "'";
    return text;
}

// Builds the error for a run that the operator stops by answering no. The mark keeps a deliberate
// refusal from being treated as a problem to report. Callers stream the message text into the
// result before throwing it.
error refusal(error::Class e_class) {
    error refused(e_class, error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
    refused.addMark(error::NO_PROBLEM_REPORT);
    return refused;
}

}  // namespace

ConsoleWizard::ConsoleWizard(const Options& options, const DownloadSettings& downloads,
                             DlgMaker& maker, CommandRunner& runner)
    : options_(options), downloads_(downloads), maker_(maker), runner_(runner) {}

// Defined here because the header only forward-declares most of the types held by unique_ptr, and
// deleting them needs the complete types. Members go in reverse order of declaration, so sequence_
// and the pages are destroyed before run_, whose objects they were made from.
ConsoleWizard::~ConsoleWizard() = default;

// Besides FORWARD, BACK and QUIT a step may answer NO, as resolve() does. That matches no branch
// below, so state_ stays and the same step runs again. BACK on the welcome page likewise just
// shows it again.
bool ConsoleWizard::run() {
    {
        // The inner block ends this guard before the loop starts, so it covers start() alone and
        // is not still alive when install() reports its own outcome.
        const Progress::OutcomeKept kept;
        start();
    }
    for (;;) {
        // Handled ahead of the guard below, since the installation must be able to change the
        // status. After a false answer install() has already set state_ to the releases page, so
        // the loop simply goes on.
        if (state_ == State::INSTALL) {
            if (install()) return true;
            continue;
        }
        // The pages change nothing whose outcome the status tells: a stop
        // or a quit on them leaves the last run's outcome in the status.
        const Progress::OutcomeKept kept;
        const int result = runState();
        if (result == QUIT) return false;
        if (result == FORWARD) {
            state_ = next(state_);
            // Remembered for the steps without a page, which answer with passOn(). Going back from
            // the types page, BUILDS finds its work done, returns BACK as well, and the operator
            // lands on the releases page instead of being sent forward again.
            result_ = FORWARD;
        } else if (result == BACK && state_ > State::HELLO) {
            state_ = previous(state_);
            result_ = BACK;
        }
    }
}

// Needs the sequence_ that resolve() planned. The only way to INSTALL leads through the components
// step, which moves forward only once a plan stands.
bool ConsoleWizard::install() {
    // A new run: the status tells its outcome from here on.
    Progress::begin_change();
    Progress::stage(2, 3);
    try {
        sequence_->apply();
        return true;
    } catch (error& failed) {
        // Without a newer build a repeat would meet the same files, so the failure goes on to the
        // caller unchanged and is reported there.
        if (!newBuildPublished()) throw;
        driver::send_failure_report(failed);
        // The error is caught by reference, so the mark is still on it if the operator declines
        // and it is rethrown below.
        failed.addMark(error::NO_PROBLEM_REPORT);
        // The status tells this failure until another installation starts.
        Progress::fail(failed.report());
        if (!maker_.askYesNo(failed.report() + "\n" + Messages().get("install_again"), true)) throw;
    }
    Log(Log::INFO) << "The product configuration was changed. This could happen because there is "
                      "a new version available.";
    // The flag is static and outlives this attempt. Left set, it would make the next failure look
    // as if yet another build had been published.
    ProductInf3FileGuard::buildChanged = false;
    // The catalogue and the builds are read anew, the releases page first.
    state_ = State::RELEASES;
    // With done_ at HELLO, releases() reads the catalogue again and does not take its shortcut for
    // an unchanged selection. Even the same releases therefore have their builds loaded anew.
    done_ = State::HELLO;
    result_ = FORWARD;
    return false;
}

bool ConsoleWizard::newBuildPublished() {
    // Released here, where no exception is on its way, each guard fetches
    // its build file again and notes whether the source serves another.
    run_->guards.clear();
    return ProductInf3FileGuard::buildChanged;
}

// Chooses the starting point. Without an interaction mode set, the defaults stand and the welcome
// page comes first. With one but no releases given, the wizard opens on the releases page. With
// releases given, it starts at BUILDS and does here what releases() would have done.
void ConsoleWizard::start() {
    // Created before any early return, because every later step works on run_.
    run_.reset(new RunContext(options_, downloads_, runner_));
    if (!options_.interactionModeSet) return;
    if (run_->selections.releaseSelections.empty()) {
        state_ = State::RELEASES;
        done_ = State::HELLO;
        return;
    }
    // Releases chosen on the command line: the wizard starts with them.
    try {
        loadCatalogue();
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        upgradeSelf(nullptr);
    }
    run_->selectRequestedReleases();
    driver::record_product_versions(*run_->catalogue);
    // The page is made although it is not shown now. If the operator goes back to it, done_ is
    // already past HELLO and releases() would run it without creating it.
    releases_ =
        maker_.makeReleases(run_->catalogue.get(), &run_->repository, run_->selections.allVersions);
    releases_->advancedSettings = advanced_.get();
    // Recorded so that going back and confirming the same releases counts as no change and keeps
    // the loaded builds.
    previousReleases_ = run_->catalogue->getSelectedReleaseIds();
    state_ = State::BUILDS;
    // RELEASES, not BUILDS: builds() passes on when done_ is above RELEASES, and here it still has
    // to load them.
    done_ = State::RELEASES;
}

// Relies on the enumerators standing in page order without gaps. PACKAGES leads to INSTALL, and
// run() never steps on from INSTALL, so the result stays within the enumeration.
ConsoleWizard::State ConsoleWizard::next(State state) {
    return static_cast<State>(static_cast<int>(state) + 1);
}

// The caller steps back only from states above HELLO, so NOTHING is never reached.
ConsoleWizard::State ConsoleWizard::previous(State state) {
    return static_cast<State>(static_cast<int>(state) - 1);
}

int ConsoleWizard::runState() {
    switch (state_) {
        case State::HELLO:
            return hello();
        case State::RELEASES:
            return releases();
        case State::BUILDS:
            return builds();
        case State::TYPES:
            return types();
        case State::COMPONENTS:
            return components();
        case State::SETTINGS:
            return settings();
        case State::PACKAGES:
            return packages();
        // Neither state has a step here: run() handles INSTALL itself, and state_ never becomes
        // NOTHING. Getting here means the state machine is broken, hence the internal error.
        case State::NOTHING:
        case State::INSTALL:
            break;
    }
    THROW_INTERNAL_ERROR("installer/console/ConsoleWizard");
}

int ConsoleWizard::hello() {
    if (!hello_) hello_ = maker_.makeHello();
    const int result = hello_->run();
    // The maximum keeps later work. If done_ is COMPONENTS and the operator has gone back to the
    // welcome page, a plain assignment would drop it to HELLO and force the catalogue to be read
    // again.
    if (result == FORWARD) done_ = std::max(done_, State::HELLO);
    return result;
}

void ConsoleWizard::loadCatalogue() {
    // Made before the catalogue is read, because releases() shows this page when the reading
    // fails. It replaces the object that a releases page points to through advancedSettings, so
    // releases() drops the old page first.
    advanced_ = maker_.makeAdvSettings(options_.source.str(), options_.target, options_.proxy,
                                       options_.downloadRetryCount);
    run_->readCatalogue();
    prepare_catalogue(*run_);
}

int ConsoleWizard::releases() {
    if (run_->configurator) (*run_->configurator)->rollback();
    if (done_ <= State::HELLO) {
        releases_.reset();
        try {
            loadCatalogue();
            run_->catalogue->selectDefaultProductRelease();
        } catch (const SelfUpgrade::NeedSelfUpgrade&) {
            upgradeSelf(nullptr);
        } catch (error& unreadable) {
            if (maker_.askYesNo(
                    unreadable.message() + "\n" + Messages().get("question_show_settings"), true)) {
                // The answer of this page is ignored, since the error is rethrown whatever the
                // operator does there. noBack makes the page offer quitting only.
                advanced_->noBack = true;
                advanced_->run();
            }
            // The operator has seen the reason; the run still fails, so that
            // scripts around the wizard see it.
            unreadable.addMark(error::NO_PROBLEM_REPORT);
            throw;
        }
        releases_ = maker_.makeReleases(run_->catalogue.get(), &run_->repository,
                                        run_->selections.allVersions);
        releases_->advancedSettings = advanced_.get();
    }
    for (const std::string& notice : run_->catalogue->getBlockingNotices())
        maker_.showMessage(notice);
    const int result = releases_->run();
    if (result != FORWARD) return result;
    const std::vector<std::string> ids = run_->catalogue->getSelectedReleaseIds();
    // Same releases and work beyond HELLO: everything loaded for them stands. The second condition
    // matters after a failed installation, when the ids may be equal but the builds must still be
    // reloaded.
    if (ids == previousReleases_ && done_ > State::HELLO) return FORWARD;
    done_ = State::HELLO;
    previousReleases_ = ids;
    Log(Log::INFO) << "Product page: selected releases:" << loggedNames(ids);
    driver::record_product_versions(*run_->catalogue);
    done_ = State::RELEASES;
    return FORWARD;
}

// A step without a page. It loads the builds once for each new selection of releases and otherwise
// passes on in the direction the operator is moving.
int ConsoleWizard::builds() {
    if (done_ > State::RELEASES) return passOn();
    try {
        load_builds(*run_, maker_);
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        // The catalogue goes along, so the releases chosen on the page survive the change of
        // program. The calls made while the catalogue is still being read pass null instead.
        upgradeSelf(run_->catalogue.get());
    }
    const std::string warning = driver::get_repositories_warning(run_->configurator->get());
    if (!warning.empty() &&
        !maker_.askYesNo(warning + "\n" + Messages().get("question_continue"), true)) {
        // A no ends the whole run instead of leading back to the releases page.
        throw refusal(error::REPOSITORY) << Messages().get("err_stopped_by_user");
    }
    done_ = State::BUILDS;
    return FORWARD;
}

int ConsoleWizard::types() {
    if (done_ <= State::BUILDS) {
        run_->checkComponentStatus();
        const DwComponent::ptr base = run_->tree->getBaseComponent("");
        // Only an upgradable base component is selected here. One that is not installed yet is
        // selected by the DlgComponents constructor.
        if (base->getInstallMode() == DwComponent::UPGRADE) run_->tree->selectBaseComponent();
        types_ = maker_.makeInstTypes(run_->catalogue.get(), &run_->tree->getInstTypes());
    }
    // With no product to choose a type for, the page is skipped and the new products go to the
    // components page instead.
    if (types_->choice.empty()) {
        customProducts_ = run_->newProducts();
        return passOn();
    }
    const int result = types_->run();
    if (result != FORWARD) return result;
    if (types_->choice != previousTypes_) {
        done_ = State::BUILDS;
    } else {
        // A components page requested now or last time means the types are applied again even if
        // they are equal. If showComponents has since been switched off, customProducts_ still
        // holds the products added for it and has to be rebuilt.
        componentsRequested_ = componentsRequested_ || types_->showComponents;
        if (componentsRequested_) {
            done_ = State::BUILDS;
        } else if (done_ > State::BUILDS) {
            return FORWARD;
        }
    }
    applyTypes();
    done_ = State::TYPES;
    return FORWARD;
}

// Writes the chosen types into the tree and rebuilds customProducts_, the products whose
// components the next page offers. An empty set makes components() skip that page.
void ConsoleWizard::applyTypes() {
    previousTypes_ = types_->choice;
    customProducts_ = run_->newProducts();
    componentsRequested_ = false;
    for (const auto& chosen : types_->choice) {
        const std::string& product = chosen.first;
        Log(Log::INFO) << "Installation types page: product: " << product
                       << ", installation type: " << chosen.second;
        const bool skip_hidden = false;
        // Clears the requests of the whole product, hidden components included, before the type
        // makes its selection. Otherwise marks from a type chosen earlier would mix with the new
        // ones.
        ComponentManager::setRequestForAll(run_->tree->getNodes(), REQ_LEAVE, product, skip_hidden);
        run_->tree->selectByInstallationType(product, chosen.second);
        const InstTypes::type_t& type =
            run_->tree->getInstTypes().getProduct(product).getType(chosen.second);
        if (type.kind == InstTypes::KIND_CUSTOM) {
            customProducts_.insert(product);
        } else {
            customProducts_.erase(product);
        }
        // Comes after the erase above on purpose: a product with a ready-made type is taken out
        // there and put back here when the operator asked to see the components.
        if (types_->showComponents) {
            customProducts_.insert(product);
            componentsRequested_ = true;
        }
    }
    driver::record_install_info(*run_->catalogue, *run_->tree);
}

int ConsoleWizard::components() {
    // Made even when no page will be shown, because the DlgComponents constructor also prepares
    // the tree: it selects a base component not yet installed and requests what the selected
    // components require.
    if (done_ <= State::TYPES)
        components_ = maker_.makeComponents(run_->tree.get(), run_->catalogue.get());
    if (customProducts_.empty()) {
        if (done_ > State::TYPES) return passOn();
    } else {
        components_->productIds = customProducts_;
        components_->interruptedRunFound = driver::interrupted_run_found(*run_);
        const int result = components_->run();
        if (result != FORWARD) return result;
        // Compares with the selection that the last resolution started from. A difference lowers
        // done_ and resolves again, while an equal one keeps the existing plan, provided that one
        // was completed.
        if (run_->tree->getSelection() != previousSelection_) {
            done_ = State::TYPES;
        } else if (done_ > State::TYPES) {
            return FORWARD;
        }
    }
    return resolve();
}

namespace {

/// The console's part of the sequence: the operator answers whether a
/// failed examination may be passed over, what the resolution adds is
/// shown, and the operator answers whether the components it removes may go.
class AskedAffected : public InstallSequence::Presenter {
  public:
    explicit AskedAffected(DlgMaker& maker) : maker_(maker) {}
    void examinationFailed(ComponentsExamine& examination) override {
        const std::string results =
            ComponentsExamine::formatResults(ExamineResultFormatter(), examination.pre_results);
        Messages texts;
        // The default is no, unlike the wizard's other questions, so pressing Enter alone does not
        // pass over a failed examination.
        const bool go_on = maker_.askYesNo(texts.get("examine_unpassed") + "\n" + results + "\n" +
                                               texts.get("examine_skip_yesno") + "\n" +
                                               texts.get("question_continue"),
                                           false);
        // Sent before the answer is acted on, so both going on and stopping are reported.
        driver::send_examination_report(results, go_on);
        if (go_on) return;
        error refused = refusal(error::SYSTEM);
        refused << texts.get("err_examine_stopped");
        refused.push_back() << texts.get("err_stopped_by_user");
        throw refused;
    }
    void showAdded(const std::vector<std::string>& names) override {
        std::string listed;
        for (const std::string& name : names) listed += (listed.empty() ? "" : ", ") + name;
        maker_.showMessage(Messages().get("need_also_message") + listed);
    }
    bool allowRemovals(const std::vector<comp_cptr_t>& removed, bool denying) override {
        const std::string text = Messages().get(denying ? "components_deny_implicit_remove"
                                                        : "need_also_remove_message") +
                                 "\n" + driver::component_list_text(removed);
        // A denied removal leaves nothing to choose, so the operator only gets a message and the
        // answer is false.
        if (denying) {
            maker_.showMessage(text);
            return false;
        }
        return maker_.askYesNo(text + "\n" + Messages().get("question_continue"), true);
    }

  private:
    DlgMaker& maker_;
};

}  // namespace

int ConsoleWizard::resolve() {
    // Taken before planning, so components() later compares against what was selected going in.
    previousSelection_ = run_->tree->getSelection();
    Log(Log::INFO) << "The following components were selected:" << loggedNames(previousSelection_);
    // Reset separately so that the old sequence is destroyed before the new one is built on the
    // same run context. A single reset(new ...) would have both alive for a moment.
    sequence_.reset();
    sequence_.reset(new InstallSequence(*run_));
    AskedAffected asked(maker_);
    if (!sequence_->plan(asked)) {
        // Without a components page the same answer would only come back:
        // the operator goes back to the page where the choice can change.
        return customProducts_.empty() ? BACK : NO;
    }
    done_ = State::COMPONENTS;
    return FORWARD;
}

int ConsoleWizard::settings() {
    if (run_->settings->countComponentsWithSettings() == 0) {
        Log(Log::DEBUG)
            << "DEBUG: Skipping the component options page because no components need to be set up";
        return passOn();
    }
    if (done_ <= State::COMPONENTS || !settings_) {
        Log(Log::INFO) << "Custom configuration page: create";
        settings_ = maker_.makeOptions(run_->settings.get());
    }
    const int result = settings_->run();
    Log(Log::INFO) << "Custom configuration page: close";
    return result;
}

void ConsoleWizard::upgradeSelf(const BuildManager* catalogue) {
    driver::upgrade_self_keeping_state(options_.arguments(), "textUI", options_.source.str(),
                                       options_.target, downloads_, catalogue);
}

int ConsoleWizard::packages() {
    // Made anew on each visit, because resolve() may have replaced sequence_ since the last one
    // and the package list belongs to its installer.
    packages_ = maker_.makePackages(sequence_->installer().getPackages(), &run_->repository);
    return packages_->run();
}

namespace driver {

bool work_interactive(const Options& options, const DownloadSettings& downloads,
                      CommandRunner& runner) {
    TextDlgMaker maker(ConsoleIo::standard(options.noClearScreen ? ConsoleIo::Clearing::BLANK_LINES
                                                                 : ConsoleIo::Clearing::CLEAR));
    // Declared after maker, so the wizard, which only borrows it, is destroyed first.
    ConsoleWizard wizard(options, downloads, maker, runner);
    try {
        return wizard.run();
    } catch (error& failed) {
        driver::send_failure_report(failed);
        // Reported once: the run function sends no second report.
        failed.addMark(error::NO_PROBLEM_REPORT);
        Progress::fail(failed.report());
        // Rethrows the same object with its mark, so the caller still learns that the run failed.
        throw;
    }
}

}  // namespace driver
