// The web backend's command table and the commands it runs.
#include <tinyxml.h>

#include "common/base/CustomerFeedback.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/system/SourceUrl.h"
#include "common/text/TextEscape.h"
#include "common/transport/BackendRequest.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/downloads/DownloadSettings.h"
#include "installer/web/ComponentsAnswer.h"
#include "installer/web/ParamsAnswer.h"
#include "installer/web/RunAnswers.h"
#include "installer/web/WebBackend.h"

namespace {

// Streams the text into a fresh internal error, so the refusals below pass on their wording, or
// the stored text of a failed step, unchanged.
error backend_error(const std::string& text) {
    error e = error::internal();
    e << text;
    return e;
}

}  // namespace

// The command table. Its page columns are the wizard's walk: the page a
// command is sent from and the page it leads to (the page tracker's names;
// the first page is the summary with the releases). Each step names the step
// after it (WebBackend::Stage): a product selection of installed products
// only goes on to their presets (stepPreset), presets that need no choice to
// the examination, a selection that stands too; a passed examination to the
// settings page (stepSettingsPage); settings that are complete, or none to
// ask, to the installation (stepStartInstallation).
const std::vector<WebBackend::Command>& WebBackend::commands() {
    typedef Command C;
    typedef Stage S;
    // Built on the first call and shared by the later ones. A row that ends at its handler takes
    // the defaults of the last two fields; a row that only leaves an answer must still write
    // S::WAITING to reach the answer field, as get_releases_list does. Need flags are combined
    // with |, but their order in a row has no effect.
    static const std::vector<Command> table = {
        {"ping", "", "", C::ANYTIME, {}, &WebBackend::ping},
        {"get_current_page", "", "", C::ANYTIME, {}, &WebBackend::sendCurrentPage},
        {"secret_used", "", "", C::ANYTIME, {}, &WebBackend::consumeSecret},
        {"set_locale", "", "", C::NOT_WHILE_INSTALLING, {}, &WebBackend::setLocale},
        {"get_releases_list",
         "summary",
         "",
         C::CATALOGUE_READ,
         {},
         &WebBackend::getReleasesList,
         S::WAITING,
         PendingAnswer::RELEASES},
        {"get_preferences", "", "", C::ANYTIME, {}, &WebBackend::getPreferences},
        {"set_preferences",
         "",
         "summary",
         C::NOT_WHILE_INSTALLING,
         {},
         &WebBackend::setPreferences},
        {"product_selection",
         "summary",
         "installation-types",
         C::NOT_WHILE_INSTALLING | C::CATALOGUE_READ,
         {},
         &WebBackend::chooseProducts,
         S::PRODUCTS_CHOSEN},
        {"installation_type_selection",
         "installation-types",
         "components",
         C::NOT_WHILE_INSTALLING | C::CATALOGUE_READ,
         {},
         &WebBackend::chooseProducts,
         S::PRESET},
        {"get_components_list",
         "components",
         "",
         C::NO_FAILED_STEP | C::TREE,
         {},
         &WebBackend::getComponentsList},
        {"get_components_for_update",
         "components",
         "components",
         C::NO_FAILED_STEP | C::NO_INSTALLATION,
         {},
         &WebBackend::getComponentsForUpdate,
         S::WAITING,
         PendingAnswer::COMPONENTS},
        {"component_selection",
         "components",
         "params",
         C::NOT_WHILE_INSTALLING,
         {"components", "params"},
         &WebBackend::chooseComponents,
         S::COMPONENTS_CHOSEN},
        {"get_pre_examine",
         "examine",
         "",
         C::NO_FAILED_STEP | C::TREE,
         {"examine"},
         &WebBackend::getPreExamine},
        {"set_pre_examine",
         "examine",
         "params",
         C::NO_FAILED_STEP | C::TREE,
         {"examine"},
         &WebBackend::setPreExamine,
         S::SETTINGS_PAGE},
        {"get_components_settings",
         "params",
         "",
         C::NO_FAILED_STEP | C::TREE,
         {},
         &WebBackend::getComponentsSettings},
        {"set_component_params",
         "params",
         "installation",
         C::NOT_WHILE_INSTALLING,
         {"params"},
         &WebBackend::setComponentParams,
         S::SETTINGS_GIVEN},
        {"get_progress", "installation", "", C::INSTALLATION, {}, &WebBackend::getProgress},
        {"get_progress_delta",
         "installation",
         "",
         C::INSTALLATION,
         {},
         &WebBackend::getProgressDelta},
        {"get_log", "installation", "", C::INSTALLATION, {}, &WebBackend::getLog},
        {"get_product_icon", "", "", C::ANYTIME, {}, &WebBackend::getProductIcon},
        {"clear", "", "summary", C::NO_INSTALLATION, {}, &WebBackend::clear},
        {"exit", "", "", C::ANYTIME, {}, &WebBackend::requestExit},
    };
    return table;
}

// Command is private, so the walk is copied out into the public PageFlow, in table order and
// without needs or handlers.
std::vector<WebBackend::PageFlow> WebBackend::pageFlow() {
    std::vector<PageFlow> flow;
    for (const Command& command : commands())
        flow.push_back(PageFlow{command.name, command.from, command.next});
    return flow;
}

// Tests that the job object exists, not that it is still running: a finished installation refuses
// too. getReleasesList() lifts the refusal when it drops the job.
void WebBackend::refuseWhileInstalling() const {
    if (installation_) throw backend_error("background installation task in progress");
}

// Leaves the text in place, so each further call throws it again until something empties
// last_error_, as chooseProducts() does.
void WebBackend::throwLastError() const {
    if (!last_error_.empty()) throw backend_error(last_error_);
}

void WebBackend::requireTree() const {
    if (!session_.tree()) throw backend_error("releases not selected yet");
}

// The source is fixed when the options named it, it is still the one in use and it is not the
// default mirror. An operator who started with the default mirror as the option's source can
// therefore still choose another one.
bool WebBackend::locked() const {
    return settings_.source_from_options && source_url_ == settings_.source_url &&
           source_url_ != settings_.default_mirror;
}

void WebBackend::ping(const BackendRequest&) {}

void WebBackend::consumeSecret(const BackendRequest&) {
    // The clear below leaves the secret empty, so only the first login is logged and a repeated
    // command changes nothing.
    if (!web_secret_.empty()) Log(Log::INFO) << "A browser logged in with the one-time secret";
    web_secret_.clear();
}

void WebBackend::sendCurrentPage(const BackendRequest&) {
    protocol_.sendCurrentPage(pages_.current());
}

void WebBackend::setLocale(const BackendRequest& request) {
    const std::string locale = BackendProtocol::parseSetLocale(request.root());
    Log(Log::DEBUG) << "DEBUG: web_ui: set locale command. Try to set new locale: " << locale;
    Messages::setLocale(locale);
}

// Here the command only clears away an ended installation; the releases themselves are sent by the
// step for PendingAnswer::RELEASES. While the job runs, the browser is sent to the wizard's
// current page instead.
void WebBackend::getReleasesList(const BackendRequest&) {
    Log(Log::DEBUG) << "DEBUG: web_ui: get_releases_list command arrives.";
    if (installation_) {
        if (!installation_->finished()) throw bad_page();
        // The job has ended but no page has asked for its outcome yet. The first request sets the
        // mark and is answered with the current page, where the outcome can be fetched; the next
        // one finds the mark set and goes on to the clean-up.
        if (!installation_->finalStatusAsked()) {
            installation_->setFinalStatusAsked();
            throw bad_page();
        }
        Log(Log::DEBUG) << "DEBUG: web_ui: clean-up bg_installation_job and all objects.";
        pages_.reset();
        hidden_prod_ids_.clear();
        // Reached only past both checks above, so a running job is not dropped here. With the
        // pointer empty, the commands that refuse during an installation are accepted again.
        installation_.reset();
        session_.dropAll(false);
        stage_ = Stage::WAITING;
    }
}

void WebBackend::getPreferences(const BackendRequest&) {
    PreferencesView view;
    view.source_url = source_url_;
    view.default_mirror = settings_.default_mirror;
    // The same test that setPreferences() applies, so what the page is told about the source
    // matches what a change of it will do.
    view.locked = locked();
    view.target_path = target_path_;
    view.proxy = downloads_.proxy;
    sendPreferences(protocol_, view);
}

void WebBackend::setPreferences(const BackendRequest& request) {
    BackendProtocol::Preferences prefs;
    // The values in use go in before parsing, so a field that the parser leaves alone compares
    // equal below and does not count as a change.
    prefs.source_url = source_url_;
    prefs.target_path = target_path_;
    const ProxySettings current = downloads_.proxy;
    prefs.proxy_host = current.host;
    prefs.proxy_port = current.port;
    prefs.proxy_user = current.user;
    prefs.proxy_password = current.password;
    TagCursor preferences = request.root();
    tinybind::child_element(preferences.node, "preferences");
    // When the parser returns false nothing is applied: source, target, proxy and pages all stay
    // as they were.
    if (!protocol_.parsePreferences(prefs, preferences.child("preferences"),
                                    settings_.default_mirror))
        return;
    bool changed = false;
    // An empty source means keep the present one, and a new one is passed over without an error
    // while the source is locked. What is stored is the normalised form, not the text that was
    // sent.
    if (!prefs.source_url.empty() && prefs.source_url != source_url_ && !locked()) {
        SourceUrl normalised;
        normalised.set(prefs.source_url);
        source_url_ = normalised.str();
        changed = true;
    }
    if (!prefs.target_path.empty() && prefs.target_path != target_path_) {
        target_path_ = prefs.target_path;
        changed = true;
    }
    // Unlike the source and the target, empty proxy fields count: going from a host to an empty
    // host is a change and removes the old value.
    ProxySettings proxy;
    proxy.host = prefs.proxy_host;
    proxy.port = prefs.proxy_port;
    proxy.user = prefs.proxy_user;
    proxy.password = prefs.proxy_password;
    if (proxy.host != current.host || proxy.port != current.port || proxy.user != current.user ||
        proxy.password != current.password)
        changed = true;
    // What was loaded belongs to the old source, target or proxy, so it is dropped along with the
    // step set off for it. If nothing changed, the loaded catalogue is kept and only the pages
    // start again. The new proxy is assigned further down, which is early enough because the
    // catalogue is read by a later step, not in this handler.
    if (changed) {
        session_.dropAll(true);
        stage_ = Stage::WAITING;
        readCatalogueAtOnce();
    }
    // Registered before the downloads take the password over, so that it is known as a secret by
    // the time they can use it. An empty password has nothing to hide.
    if (!proxy.password.empty()) register_secret(proxy.password);
    downloads_.proxy = proxy;
    pages_.reset();
}

void WebBackend::chooseProducts(const BackendRequest& request) {
    if (!last_error_.empty()) {
        // A new choice of products after a failed step starts the sequence
        // again from the releases: what the failed step left of the tree
        // is made anew.
        Log(Log::DEBUG) << "DEBUG: web_ui: new product selection after a failed step";
        last_error_pages_.reset();
        last_error_.clear();
        session_.dropTree();
        // These choices and settings were made for the tree just dropped; left in place, they
        // could be applied to the new one.
        component_select_.clear();
        component_params_.clear();
        // The row's step (stepReleases or stepPreset) replaces the one the
        // failed sequence had set off.
    }
    const BackendProtocol::ProductChoice choice =
        BackendProtocol::parseProductSelection(request.root());
    // The feedback setting changes only when the request mentions it; otherwise the earlier choice
    // stands.
    if (choice.feedback_given) set_customer_feedback_enabled(choice.feedback_enabled);
    product_select_ = choice.products;
    // Forgetting the pages shown so far also bars a late component_selection or
    // set_component_params: their rows need pages that the new sequence has yet to show.
    pages_.reset();
}

// Can answer at once because its row demands a loaded tree. getComponentsForUpdate() may have just
// dropped the tree, so its row leaves the answer to the steps.
void WebBackend::getComponentsList(const BackendRequest&) { sendComponentsList(); }

// Replaces the selection with the current release of each product that has one. Without a
// catalogue there is nothing to reselect, and the components answer is still left for the steps.
void WebBackend::getComponentsForUpdate(const BackendRequest&) {
    BuildManager* catalogue = session_.catalogue();
    if (catalogue) {
        // Taken before the selection is emptied, as the comparison below needs the old state.
        const std::vector<std::string> before = catalogue->getSelectedReleaseIds();
        catalogue->unselectAllReleases();
        for (const BuildManager::release_ptr& release : catalogue->getReleases(false))
            if (release && release->product && release->isCurrent())
                catalogue->selectRelease(release->product->id, release->id);
        // The tree is dropped only if the selection really differs. If A2 was selected and A1 is
        // current, the ids go from {A2} to {A1} and the tree has to be made again; if A1 was
        // already the only one selected, the loaded tree still fits and is kept.
        if (catalogue->getSelectedReleaseIds() != before) {
            session_.dropTree();
            stage_ = Stage::WAITING;
        }
    }
}

// The new selection replaces the former one as a whole. An empty one takes back the step that the
// row sets off, so no component selection is processed.
void WebBackend::chooseComponents(const BackendRequest& request) {
    component_select_ = BackendProtocol::parseComponentSelection(request.root());
    if (component_select_.empty()) stage_ = Stage::WAITING;
    // The operator came back from the settings page. Cutting the trail back to the components page
    // means that set_component_params is not accepted again until the settings page has been shown
    // for the new selection.
    if (pages_.contains("params")) {
        pages_.reset();
        pages_.setCurrent("components");
    }
}

void WebBackend::getPreExamine(const BackendRequest&) {
    sendExamineResults(protocol_, session_.examineResults());
}

void WebBackend::setPreExamine(const BackendRequest& request) {
    // Choosing to ignore the results keeps the row's step, and the wizard goes on to the settings.
    // Otherwise the step is taken back and the same results are sent again, with the status
    // "warning".
    if (BackendProtocol::parseExamineIgnore(request.root())) return;
    stage_ = Stage::WAITING;
    sendExamineResults(protocol_, session_.examineResults());
    protocol_.setStatus("warning");
}

void WebBackend::getComponentsSettings(const BackendRequest&) {
    sendComponentParams(protocol_, session_.settings());
    // Once an installation exists the settings can still be read, but the wizard must not be moved
    // off its page.
    if (installation_) return;
    // Rebuilds the trail as if the operator had just walked from the components to the settings,
    // so both component_selection and set_component_params find the pages that their rows require.
    pages_.reset();
    pages_.setCurrent("components");
    pages_.setCurrent("params");
}

void WebBackend::setComponentParams(const BackendRequest& request) {
    component_params_ = BackendProtocol::parseComponentParams(request.root());
    // Without any values there is nothing to process, so the row's step is taken back.
    if (component_params_.empty()) stage_ = Stage::WAITING;
    // The given values are matched against the settings that the session holds; with none held,
    // they stay as parsed.
    if (session_.settings()) keepUnchangedSecrets(component_params_, *session_.settings());
}

void WebBackend::getProgress(const BackendRequest&) { sendProgressAnswer(ProgressText::WHOLE); }

void WebBackend::getProgressDelta(const BackendRequest&) {
    sendProgressAnswer(ProgressText::DELTA);
}

// Serves both progress commands: DELTA takes only the messages new since the last taking and
// escapes them for JavaScript, WHOLE takes all of them with line breaks for HTML. The job pointer
// is used unchecked, because both rows require an installation.
void WebBackend::sendProgressAnswer(ProgressText text) {
    const bool delta = text == ProgressText::DELTA;
    Log(Log::DEBUG) << "DEBUG: web_ui: begin of 'get_progress' command processing.";
    ProgressView view;
    // Whether the installation has ended is read before its output: what it
    // wrote before it ended is then in the lines taken below, so an answer
    // that says finished never leaves a last line unsent.
    const bool finished = installation_->finished();
    // A line that a program rewrote in place (dpkg's "(Reading database ...
    // 5%\r...") is sent as a terminal ends up showing it: the escapes below
    // take the carriage returns out, and with them where the pieces began.
    view.console = delta
                       ? escape_js(last_line_pieces(installation_->console().get_new_messages()))
                       : newlines_to_br(last_line_pieces(installation_->console().get_messages()));
    // A job that ends the program (a stop) gets no later answer: this one
    // tells its outcome, whatever output comes with it.
    const bool last = installation_->savedAny();
    // The end is announced only when hardly any text goes with it. If the job has ended and a
    // delta still carries 40 characters, this answer says unfinished, and a later one with nothing
    // new says finished. A job that ends the program skips this, as it gets no later answer.
    view.finished = last || (finished && view.console.size() <= 2);
    // A job with a saved exception is not reported as a success, even if the installation itself
    // succeeded.
    view.success = installation_->succeeded() && !last;
    view.stopped = installation_->stopped(&view.stopLeft);
    view.progressTimeout = settings_.progress_timeout;
    view.webPort = settings_.server.port;
    sendProgress(protocol_, view, progress_releases_);
    Log(Log::DEBUG) << "DEBUG: web_ui: bg_installation_job: finished = "
                    << (finished ? "true" : "false");
    if (finished) {
        // From here on getReleasesList() may drop the job at the first request instead of sending
        // the browser back to the current page.
        installation_->setFinalStatusAsked();
        // The browser learns the outcome before the program ends.
        if (last) transport_->sendAnswer(*protocol_.getAnswer());
        // A saved exception leaves the handler here, before the answer could go out in the usual
        // way; that is why it was sent directly through the transport just above.
        installation_->rethrowSaved();
    }
    Log(Log::DEBUG) << "DEBUG: web_ui: end of 'get_progress' command processing.";
}

void WebBackend::getLog(const BackendRequest& request) {
    const long size = BackendProtocol::parseLogSize(request.root());
    protocol_.sendLog(installation_->console().get_log(size));
}

// Its row lets the command come at any time, even before a catalogue is loaded, so the handler
// makes every check itself: a missing catalogue or icon URL is an internal error, an unknown
// product a user error.
void WebBackend::getProductIcon(const BackendRequest& request) {
    BuildManager* catalogue = session_.catalogue();
    if (!catalogue) throw internal_error("installer/web/WebBackendCommands", __LINE__);
    const BackendProtocol::IconRequest icon =
        BackendProtocol::parseProductIconRequest(request.root());
    const boost::shared_ptr<Product> product = catalogue->getProduct(icon.prod_id);
    if (!product) {
        error e = error::user();
        e << "Unknown product '" << icon.prod_id << "'";
        throw e;
    }
    const std::string url = icon.enabled ? product->active_icon : product->disabled_icon;
    if (url.empty()) {
        // Marked as useless to repeat: the URL comes from the product's own data, so the same
        // request would fail in the same way.
        error e = error::internal(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE);
        e << "A URL for a product icon is not defined.";
        throw e;
    }
    // The download runs inside the request, and as requests are served one at a time, the next one
    // waits for it.
    protocol_.sendProductIcon(session_.download(url));
}

// Starts the wizard anew but keeps the source, target and proxy that the operator set. The pause
// after failed catalogue readings is lifted as well, so the next reading need not wait.
void WebBackend::clear(const BackendRequest&) {
    readCatalogueAtOnce();
    session_.dropAll(false);
    pages_.reset();
    hidden_prod_ids_.clear();
    stage_ = Stage::WAITING;
}

// Only records the wish to leave. The loop acts on it later, so the handler returns normally, and
// an installation still under way keeps the loop going.
void WebBackend::requestExit(const BackendRequest&) { ending_ = Ending::EXIT_REQUESTED; }
