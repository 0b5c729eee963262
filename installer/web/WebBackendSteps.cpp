// The steps of the web backend: the work that the commands set off, run
// before the answer leaves. Each step names the stage that follows it.
#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "common/base/CustomerFeedback.h"
#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/Opsys.h"
#include "common/text/XmlText.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/downloads/SelfUpgrade.h"
#include "installer/web/ComponentsAnswer.h"
#include "installer/web/ParamsAnswer.h"
#include "installer/web/ReleasesAnswer.h"
#include "installer/web/WebBackend.h"

namespace {

/// The release that a selection of the command line names; empty (with a
/// warning in the log) when the catalogue has none such.
std::string command_line_release(const BuildManager& catalogue,
                                 const Options::ReleaseSelection& selection) {
    // The three kinds differ in what they ask of the catalogue: a release id must be found there
    // and belong to a product, the latest release is taken as the catalogue gives it, and the
    // remaining kind asks for the current release only when the product has an installed version.
    // An id still empty after this ends in the warning, which names the product when the selection
    // has no release id.
    std::string id;
    if (selection.kind == Selections::RELEASE_ID) {
        const BuildManager::release_ptr release = catalogue.findRelease(selection.releaseId);
        if (release && release->product) id = selection.releaseId;
    } else if (selection.kind == Selections::RELEASE_LATEST) {
        id = catalogue.getLatestReleaseId(selection.productId);
    } else if (!catalogue.getInstalledVersion(selection.productId).empty()) {
        id = catalogue.getCurrentReleaseId(selection.productId);
    }
    if (id.empty())
        Log(Log::WARNING) << "Error: Unable to get information about release "
                          << (selection.releaseId.empty() ? selection.productId
                                                          : selection.releaseId);
    return id;
}

}  // namespace

// The order follows what each step needs: releases are selected in a catalogue, builds are loaded
// for selected releases, and the preset and the later stages work on the tree that comes of the
// builds. Each step tests its own preconditions and returns when they are not met, so no results
// are passed between them here.
void WebBackend::runPendingSteps() {
    // While the self-upgrade runs no command is executed, so nothing waits;
    // the catalogue is read by the restarted program.
    if (self_upgrade_) return;
    stepCatalogue();
    stepReleases();
    stepBuilds();
    // The preset comes before the answers the commands left, which show the
    // components it chose; the steps after it come after them, so that the
    // page they lead to is the page the wizard is on.
    if (stage_ == Stage::PRESET) stepPreset();
    stepReleasesAnswer();
    stepTreeAnswer();
    runStagedSteps();
}

// Carries the wizard on without the operator as far as it will go. Steps talk to this loop through
// stage_ alone: a step that sets a new stage hands over to that stage's step, and one that sets
// WAITING ends the loop, since WAITING has no entry in the table.
void WebBackend::runStagedSteps() {
    // The step of each stage after the preset (whose step runs before the
    // answers, runPendingSteps); the stages not listed wait for the operator,
    // and a product choice is taken by stepReleases, which always runs.
    static const std::map<Stage, void (WebBackend::*)()> steps = {
        {Stage::COMPONENTS_CHOSEN, &WebBackend::stepComponentSelection},
        {Stage::EXAMINE, &WebBackend::stepExamination},
        {Stage::SETTINGS_PAGE, &WebBackend::stepSettingsPage},
        {Stage::SETTINGS_GIVEN, &WebBackend::stepSettingsValues},
        {Stage::INSTALL, &WebBackend::stepStartInstallation},
    };
    // A selection that is applied, passes the examination and leaves no setting open runs through
    // COMPONENTS_CHOSEN, EXAMINE, SETTINGS_PAGE and INSTALL in a single call.
    for (;;) {
        // Copied because the step changes stage_ itself; the comparison after it needs the old
        // value.
        const Stage stage = stage_;
        const auto step = steps.find(stage);
        if (step == steps.end()) return;
        (this->*step->second)();
        if (stage_ == stage) return;  // the step cannot run yet
    }
}

// Besides logging, this sets last_error_, which stops the steps that test it until a new catalogue
// reading or a new component selection clears it. The message is not sent to the page here;
// callers that want it in the current answer call sendError as well.
void WebBackend::failStep(const std::string& message) {
    Log(Log::ERROR) << "Error: " << message;
    // The pages at the moment of failure are kept so that stepComponentSelection can tell a
    // failure met from the components page on, which a new selection may cure, from an earlier
    // one.
    last_error_pages_ = pages_;
    last_error_ = message;
}

// Once self_upgrade_ is set, runPendingSteps returns at once, so this ends the normal course of
// the wizard in this process.
void WebBackend::startSelfUpgrade() {
    const std::string source = source_url_;
    SelfUpgradeFetch fetch = self_upgrade_fetch_;
    // The job gets its own copies of the source and the fetch function and does not capture this
    // object, so it shares no members with the code that goes on answering.
    self_upgrade_.reset(new SelfUpgradeJob([fetch, source] {
        // An empty fetch function is reported from inside the job, the same way as a fetch that
        // fails.
        if (!fetch) {
            error e = error::internal();
            e << "No self-upgrade in this program";
            throw e;
        }
        fetch(source);
    }));
}

void WebBackend::sendReleasesAnswer() {
    // The releases the command line and the console would offer: with a
    // build for this system, tags shown as the tier filter says.
    const Opsys system;
    ReleasesAnswerSettings answer;
    // Only the address of the local is stored, so the answer settings must not be kept beyond this
    // call.
    answer.system = &system;
    answer.noTierFilter = settings_.all_versions;
    answer.feedbackUndecided = is_customer_feedback_undecided();
    // The catalogue is dereferenced, so it must exist when this is called; stepReleasesAnswer
    // tests for it first. The tree is handed over as a pointer, as stepReleases may have dropped
    // it just before.
    sendReleases(protocol_, *session_.catalogue(), session_.tree(), answer);
}

// Doubles the first pause for each failure after the first, up to the longest one. With a first
// pause of 5 s, failures 1, 2 and 3 give 5, 10 and 20 s, as far as the limit allows. A count of 0
// gives the first pause too.
std::chrono::milliseconds WebBackend::cataloguePause(int failures,
                                                     std::chrono::milliseconds first) {
    const std::chrono::milliseconds longest = kLongestCataloguePause;
    std::chrono::milliseconds pause = std::min(first, longest);
    // The loop ends as soon as the limit is reached, so a long row of failures cannot overflow the
    // doubling.
    for (int i = 1; i < failures && pause < longest; ++i) pause = std::min(pause * 2, longest);
    return pause;
}

void WebBackend::failCatalogue(const error& e) {
    // Counted before the pause is worked out: the first failure must arrive there as 1 to get the
    // undoubled pause.
    ++catalogue_failures_;
    const std::chrono::milliseconds pause =
        cataloguePause(catalogue_failures_, settings_.catalogue_pause);
    next_catalogue_reading_ = std::chrono::steady_clock::now() + pause;
    failStep(e.message());
    // Keeps the bare message for tellCatalogueRetry, while last_error_ gets advice added to it
    // below. failStep has to come before that, because it overwrites last_error_.
    catalogue_failure_ = e.message();
    // A source given on the command line cannot be changed in the pages:
    // only another start of the wizard reads another one.
    last_error_ += "\n" + Messages().get(locked() ? "web_catalogue_restart_with_source"
                                                  : "web_catalogue_change_source");
}

// Adds the wait and the reason to the answer, whose root element must exist by now. With 2300 ms
// left the page reads 3; once the time has passed, the difference is zero or negative and the page
// reads 0.
void WebBackend::tellCatalogueRetry() {
    // Rounded up: the page never promises a try sooner than it comes.
    const auto left = std::chrono::ceil<std::chrono::seconds>(next_catalogue_reading_ -
                                                              std::chrono::steady_clock::now());
    TiXmlElement& root = *protocol_.answerRoot();
    set_xml_attribute(root, "catalogue_retry_in",
                      std::to_string(std::max<long long>(0, left.count())));
    set_xml_attribute(root, "catalogue_failure", catalogue_failure_);
}

// Reads the catalogue whenever the session has no complete one, which also starts the wizard over.
// While a pause after a failure lasts, it returns before clearing anything, so last_error_ stays
// set and holds back the later steps.
void WebBackend::stepCatalogue() {
    if (session_.catalogueComplete()) return;
    // Every page shows the failure until the pause is over, instead of
    // waiting for reading after reading.
    if (catalogue_failures_ > 0 && std::chrono::steady_clock::now() < next_catalogue_reading_)
        return;
    // All that was chosen against the former catalogue goes before the reading begins. The order
    // matters for the error too: a failure of this reading is recorded after the clearing and so
    // survives it.
    last_error_pages_.reset();
    last_error_.clear();
    component_select_.clear();
    component_params_.clear();
    product_select_.clear();
    hidden_prod_ids_.clear();
    pages_.reset();
    stage_ = Stage::WAITING;
    // The start page serves one reading; later ones begin without it.
    if (!start_page_.empty()) {
        pages_.setCurrent(start_page_);
        start_page_.clear();
    }
    // Without a tree, stepBuilds will load the builds again from the new catalogue.
    session_.dropTree();
    try {
        Log(Log::DEBUG) << "DEBUG: web_ui: create Repository and FileFetcher, source="
                        << source_url_;
        session_.readCatalogue(source_url_, target_path_);
        Log(Log::DEBUG) << "DEBUG: web_ui: select current releases";
        BuildManager& catalogue = *session_.catalogue();
        // Selects the current release of each product as a starting point. A choice in
        // product_select_ replaces this selection entirely in stepReleases.
        for (const BuildManager::release_ptr& release : catalogue.getReleases(true))
            if (release && release->product && release->isCurrent())
                catalogue.selectRelease(release->product->id, release->id);
        // The releases of the command line are applied once, and only when the wizard stands on
        // one of these two pages. On another page the flag stays unset, so a later reading can
        // still apply them.
        if (!command_line_releases_applied_ && !settings_.command_line_releases.empty() &&
            (pages_.current() == "installation-types" || pages_.current() == "releases")) {
            Log(Log::DEBUG) << "DEBUG: web_ui: select releases based on command line options";
            // Keyed by product, so that a product gets one release: if two selections name the
            // same product, the later one replaces the earlier.
            std::map<std::string, BackendProtocol::ProductSelection> chosen;
            for (const Options::ReleaseSelection& selection : settings_.command_line_releases) {
                const std::string id = command_line_release(catalogue, selection);
                const BuildManager::release_ptr release =
                    id.empty() ? BuildManager::release_ptr() : catalogue.findRelease(id);
                // A selection that leads to no release is passed over, and the others still count.
                if (!release || !release->product) continue;
                BackendProtocol::ProductSelection entry;
                entry.id = release->product->id;
                entry.release_id = id;
                chosen[entry.id] = entry;
            }
            for (const auto& entry : chosen) product_select_.push_back(entry.second);
            command_line_releases_applied_ = true;
        }
        // Reached only when the reading and the selections went through, so the next failure
        // starts again from the first pause.
        catalogue_failures_ = 0;
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        // Not treated as a failure: no message is recorded and no pause is set.
        startSelfUpgrade();
    } catch (const error& e) {
        failCatalogue(e);
    }
}

// Puts the products in product_select_ into effect in the catalogue. After success the list is
// kept, because stepPreset needs it; the branches that refuse the choice or ask about it clear it,
// which also keeps stepPreset from running on it.
void WebBackend::stepReleases() {
    BuildManager* catalogue = session_.catalogue();
    if (!last_error_.empty() || !catalogue || product_select_.empty()) return;
    Log(Log::DEBUG) << "DEBUG: web_ui: select requested releases";
    try {
        // Remembered to find out below whether the tree has to be rebuilt at all.
        const std::vector<std::string> before = catalogue->getSelectedReleaseIds();
        catalogue->unselectAllReleases();
        bool someNew = false;
        for (const auto& entry : product_select_) {
            catalogue->selectRelease(entry.id, entry.release_id);
            if (catalogue->getInstalledVersion(entry.id).empty()) someNew = true;
        }
        // Products chosen on the releases page go on to the installation
        // types when one of them is new, and otherwise, as the releases
        // of the command line do, to the components of their presets.
        const bool chosen = stage_ == Stage::PRODUCTS_CHOSEN;
        if (chosen) pages_.setCurrent(someNew ? "installation-types" : "releases");
        // A new product that did not come from the releases page leaves the stage as it is.
        if (!someNew)
            stage_ = Stage::PRESET;
        else if (chosen)
            stage_ = Stage::WAITING;
        const std::vector<std::string> after = catalogue->getSelectedReleaseIds();
        // With the same releases as before, the present tree still fits and is kept, along with
        // the component selection in it. The lists are compared in order.
        if (after == before) {
            Log(Log::DEBUG) << "DEBUG: web_ui:  builds selection not changed";
            return;
        }
        std::string ids;
        for (const std::string& id : after) ids += " '" + id + "'";
        Log(Log::DEBUG) << "DEBUG: web_ui: builds selection changed: new selection is" << ids
                        << ", re-create objects";
        // Dropping the tree is what makes stepBuilds load the builds for the new selection.
        session_.dropTree();
        session_.keepOnlySystemPackages();
        const WizardSession::Compatibility compatibility = session_.checkCompatibility();
        // This case leaves the new releases selected in the catalogue, while an incompatibility,
        // below, unselects everything before the answer is made, so that the page shows nothing
        // selected.
        if (!compatibility.bestWith.empty()) {
            sendReleasesAnswer();
            sendBestWithInfo(protocol_, compatibility.bestWith);
            product_select_.clear();
            throw restart_turn();
        }
        if (!compatibility.incompatibility.empty()) {
            product_select_.clear();
            catalogue->unselectAllReleases();
            sendReleasesAnswer();
            protocol_.sendWarning(compatibility.incompatibility);
            throw restart_turn();
        }
        // Collected first, because the releases answer has to be sent before the warnings and is
        // sent only if there are some.
        std::vector<std::string> cautions;
        for (const BuildManager::release_ptr& release : catalogue->getReleases(true))
            if (release && release->selected && !release->getCaution().empty())
                cautions.push_back(release->getCaution());
        if (!cautions.empty()) {
            sendReleasesAnswer();
            for (const std::string& caution : cautions) protocol_.sendWarning(caution);
            product_select_.clear();
            throw restart_turn();
        }
    } catch (const error& e) {
        // Sent but not recorded with failStep: last_error_ stays empty, so the operator can simply
        // choose again.
        protocol_.sendError(e.message(), e.className());
        product_select_.clear();
    }
}

// Builds are loaded when releases are selected and there is no tree, so an existing tree is left
// alone until another step drops it.
void WebBackend::stepBuilds() {
    BuildManager* catalogue = session_.catalogue();
    if (!last_error_.empty() || !catalogue || session_.tree() ||
        catalogue->getSelectedReleaseIds().empty())
        return;
    try {
        std::string ids;
        for (const std::string& id : catalogue->getSelectedReleaseIds()) ids += " '" + id + "'";
        Log(Log::DEBUG) << "DEBUG: web_ui: load builds from selected releases:" << ids;
        const std::string warning = session_.loadBuilds();
        // A warning is repeated only when it differs from the last one told. The sequence A, A, B,
        // A is shown as A, B, A, and an empty result in between does not make A new again.
        if (!warning.empty() && warning != last_repositories_warning_) {
            protocol_.addWarning(warning);
            last_repositories_warning_ = warning;
        }
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        product_select_.clear();
        start_page_.clear();
        startSelfUpgrade();
    } catch (const error& e) {
        // Recorded to hold back the following steps, and sent so that the current answer already
        // tells of it.
        failStep(e.message());
        protocol_.sendError(e.message(), e.className());
    }
}

// If the tree or the products are missing, the stage remains PRESET and a later run can try again.
void WebBackend::stepPreset() {
    if (!last_error_.empty() || !session_.tree() || product_select_.empty()) return;
    try {
        Log(Log::DEBUG) << "DEBUG: web_ui: select components by product install types preset";
        hidden_prod_ids_.clear();
        const bool custom = session_.applyPreset(product_select_, hidden_prod_ids_);
        pages_.setCurrent("components");
        // A preset that is not custom goes straight on to the examination. A custom one stops at
        // the components page with the stage WAITING, so that the operator can make the selection.
        if (!custom) session_.followSelection();
        // Cleared on success so that stepReleases does not select the same products again at the
        // next run.
        product_select_.clear();
        stage_ = custom ? Stage::WAITING : Stage::EXAMINE;
    } catch (const error& e) {
        failStep(e.message());
        protocol_.sendError(e.message(), e.className());
    }
}

void WebBackend::stepReleasesAnswer() {
    // A failed step later in the sequence leaves the catalogue as it was:
    // the summary still shows it, and a new choice of products starts the
    // sequence again (chooseProducts).
    if (pending_answer_ != PendingAnswer::RELEASES) return;
    Log(Log::DEBUG) << "DEBUG: web_ui: cmd_get_releases, send release list.";
    try {
        if (!session_.catalogue()) throw internal_error("installer/web/WebBackendSteps", __LINE__);
        sendReleasesAnswer();
        for (const std::string& notice : session_.catalogue()->getBlockingNotices())
            protocol_.sendWarning(notice);
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        // An answer is due in this step, so the page is told of the self-upgrade at once as well
        // as the job being started.
        startSelfUpgrade();
        protocol_.sendPrepareSelfUpgrade();
    } catch (const error& e) {
        failStep(e.message());
        protocol_.sendError(e.message(), e.className());
    }
    // Reached after a caught error too, so a failed answer is not tried again at the next run.
    pending_answer_ = PendingAnswer::NONE;
}

/// The component tree's answer; showing it makes the components page the
/// current one, unless an installation runs.
void WebBackend::sendComponentsList() {
    // Both checks stand before the sending: if one of them throws, no tree has gone out and pages_
    // is unchanged.
    throwLastError();
    requireTree();
    sendComponents(protocol_, session_.tree(), hidden_prod_ids_, nullptr);
    if (!installation_) {
        pages_.reset();
        pages_.setCurrent("components");
    }
}

void WebBackend::stepTreeAnswer() {
    if (pending_answer_ != PendingAnswer::COMPONENTS) return;
    // Cleared before sending, so that the request is used up whatever sendComponentsList throws.
    pending_answer_ = PendingAnswer::NONE;
    try {
        sendComponentsList();
    } catch (const error& e) {
        failStep(e.message());
        protocol_.sendError(e.message(), e.className());
    }
}

void WebBackend::stepComponentSelection() {
    // Stage and selection stay as they are, and the step can run once a tree exists.
    if (!session_.tree()) return;
    // Goes on after an error only if the components page was among the pages when it happened; a
    // new selection is then a fresh attempt and the old error is wiped. Other errors keep
    // blocking.
    if (!last_error_.empty() && !last_error_pages_.contains("components")) return;
    if (!last_error_.empty()) {
        last_error_pages_.reset();
        last_error_.clear();
    }
    try {
        Log(Log::DEBUG) << "DEBUG: web_ui: select specified components";
        ComponentsChangeset changes;
        // The selection is taken out and the stage set to WAITING before the session is called, so
        // that an exception leaves neither an old selection nor a stage that would run this step
        // again.
        const std::vector<BackendProtocol::ComponentSelection> selection = component_select_;
        component_select_.clear();
        stage_ = Stage::WAITING;
        switch (session_.selectComponents(selection, changes)) {
            case WizardSession::Selection::APPLIED:
                stage_ = Stage::EXAMINE;
                return;
            case WizardSession::Selection::NOTHING_CHOSEN:
                // Refused with its reason; the page shows the tree's
                // selection again under it and the wizard goes on from there.
                refuseSelection("components_atleast_one");
                return;
            case WizardSession::Selection::ASKS_OPERATOR:
                // The stage stays WAITING: the tree goes back with the changes the selection would
                // bring, followed by the dependencies behind them, and the operator has to choose
                // again.
                sendComponents(protocol_, session_.tree(), hidden_prod_ids_, &changes);
                sendComponentsDependenciesInfo(protocol_, session_.tree(), changes);
                return;
        }
    } catch (const error& e) {
        failStep(e.message());
        protocol_.sendError(e.message(), e.className());
    }
}

// Unlike failStep this leaves last_error_ alone, so the refusal appears in this answer but blocks
// no later step.
void WebBackend::refuseSelection(const char* reason) {
    error e = error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE);
    e << format_message(reason);
    Log(Log::ERROR) << "Error: " << e.message();
    protocol_.sendError(e.message(), e.className());
}

void WebBackend::stepExamination() {
    if (!last_error_.empty() || !session_.tree()) return;
    // WAITING is the outcome unless the examination passes; an error or a failed examination
    // therefore stops the loop in runStagedSteps.
    stage_ = Stage::WAITING;
    try {
        Log(Log::DEBUG) << "DEBUG: web_ui: components selected, go to examine page.";
        if (!session_.anythingSelected()) {
            // Thrown to the handler below, so it is recorded and sent like other failures of this
            // step.
            error e = error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE);
            e << format_message("components_allready_installed");
            e.addMark(error::NO_PROBLEM_REPORT);
            throw e;
        }
        // Set before the examination runs, so that if it throws, failStep stores the pages with
        // this one as the current page.
        pages_.setCurrent("examine");
        if (session_.examine()) stage_ = Stage::SETTINGS_PAGE;
    } catch (const error& e) {
        failStep(e.message());
        protocol_.sendError(e.message(), e.className());
    }
}

void WebBackend::stepSettingsPage() {
    if (!last_error_.empty() || !session_.tree()) return;
    stage_ = Stage::WAITING;
    try {
        Log(Log::DEBUG) << "DEBUG: web_ui: pre examine passed, go to params page.";
        // The result counts the settings still to be answered. With 0 the params page is skipped
        // and the installation starts in the same run; with 1 or more the wizard waits on that
        // page.
        if (session_.prepareSettings() < 1) {
            Log(Log::DEBUG) << "DEBUG: web_ui: all comp params have answer, jump to installation.";
            stage_ = Stage::INSTALL;
        } else {
            pages_.setCurrent("params");
        }
    } catch (const error& e) {
        failStep(e.message());
        protocol_.sendError(e.message(), e.className());
    }
}

void WebBackend::stepSettingsValues() {
    if (!last_error_.empty() || !session_.tree()) return;
    stage_ = Stage::WAITING;
    try {
        Log(Log::DEBUG) << "DEBUG: web_ui: apply 'component_params' values from user.";
        // Taken out of the member first, so the same values are not applied twice.
        const BackendProtocol::ComponentParams values = component_params_;
        component_params_.clear();
        if (session_.takeOperatorSettings(values)) {
            stage_ = Stage::INSTALL;
        } else {
            Log(Log::DEBUG)
                << "DEBUG: web_ui: error while processing component_params, stay on params page.";
            // The stage is still WAITING here, so the settings go back to the page and the
            // operator can give other values.
            sendComponentParams(protocol_, session_.settings());
        }
    } catch (const error& e) {
        component_params_.clear();
        failStep(e.message());
        protocol_.sendError(e.message(), e.className());
    }
}

void WebBackend::stepStartInstallation() {
    // An existing installation is not replaced. The stage is left unchanged, which ends the loop
    // in runStagedSteps.
    if (!last_error_.empty() || installation_) return;
    stage_ = Stage::WAITING;
    try {
        Log(Log::DEBUG) << "DEBUG: web_ui: start background installation job here.";
        // The status tells this installation's outcome from here on.
        Progress::begin_change();
        Progress::stage(2, 3);
        stop_handed_on_ = false;
        if (!session_.catalogue()) throw internal_error("installer/web/WebBackendSteps", __LINE__);
        // Taken before the thread is created, so the list is complete when the installation
        // begins.
        progress_releases_ = progressReleases(*session_.catalogue());
        installation_.reset(
            new InstallationThread(session_.installationJob(), on_install_error_, save_rule_));
        Log(Log::OPERATOR) << "Installation started in background";
        // Set last: if the thread cannot be created, the wizard stays on its former page.
        pages_.setCurrent("installation");
    } catch (const error& e) {
        // Only recorded, not sent with sendError as in the other steps; the message is kept in
        // last_error_.
        failStep(e.message());
    }
}
