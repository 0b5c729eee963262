// The web backend's loop: requests taken one at a time and dispatched, the page server kept
// running, stops and the restart after a self-upgrade handled.
#include "installer/web/WebBackend.h"

#include <stdlib.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/text/tinybind.h"
#include "common/transport/BackendRequest.h"

namespace {

/// Takes a variable out of the environment and answers its value.
std::string take_from_environment(const char* name) {
    const char* value = std::getenv(name);
    const std::string text = value ? value : "";
    ::unsetenv(name);
    return text;
}

}  // namespace

WebBackend::WebBackend(const Settings& settings, WizardSession& session,
                       WebServerProcess::PageServer pageServer, DownloadSettings& downloads,
                       CommandRunner& runner)
    : settings_(settings),
      session_(session),
      page_server_(std::move(pageServer)),
      downloads_(downloads),
      runner_(runner),
      source_url_(settings.source_url),
      target_path_(settings.target_path),
      start_page_(settings.start_page) {}

WebBackend::~WebBackend() {
    // The page server goes before the socket it talks to; the installation's
    // thread is joined before the objects it borrows go.
    server_.reset();
    transport_.reset();
    self_upgrade_.reset();
    installation_.reset();
}

void WebBackend::setSelfUpgrade(SelfUpgradeFetch fetch, Restart restart) {
    self_upgrade_fetch_ = std::move(fetch);
    restart_ = std::move(restart);
}

void WebBackend::setInstallationHandlers(ErrorHandler onError, InstallationThread::SaveRule save) {
    on_install_error_ = std::move(onError);
    save_rule_ = std::move(save);
}

void WebBackend::run() {
    WebUiTransport::Settings transport = settings_.transport;
    transport.idle_check = [this] { restartEndedPageServer(); };
    transport.stop_check = [this] { checkStop(); };
    transport_.reset(new WebUiTransport(WebUiTransport::SERVER, transport));
    server_.reset(new WebServerProcess(pageServerWithAccess(), settings_.server, runner_));
    server_->start();
    // The page server has them; no command the installer runs gets them.
    web_secret_ = take_from_environment("WEB_SECRET");
    if (!web_secret_.empty()) register_secret(web_secret_);
    session_id_ = take_from_environment("DW_WEB_UI_SESSION_ID");
    take_from_environment("DW_WEB_UI_DEFAULT_PAGE_OVERRIDE");
    // Steps of the first turn, before any request, write into an answer of
    // their own that is never sent, instead of failing for want of one.
    protocol_.newAnswer();
    for (;;) {
        try {
            turn();
        } catch (const restart_turn&) {
            continue;
        }
        if (ending_ == Ending::EXIT_REQUESTED) {
            if (installation_ && !installation_->finished())
                protocol_.sendError("Unable to exit now. Background job is active", "user");
            return;
        }
    }
}

WebServerProcess::PageServer WebBackend::pageServerWithAccess() {
    // The variables are set in the child alone, so the installer's own
    // children never see them. A page server started again gets the logged-in
    // browser's session back; the one-time secret only while no browser has
    // logged in with it.
    return [this](const std::function<void()>& ready) {
        if (!session_id_.empty())
            ::setenv("DW_WEB_UI_SESSION_ID", session_id_.c_str(), 1);
        else if (!web_secret_.empty())
            ::setenv("WEB_SECRET", web_secret_.c_str(), 1);
        return page_server_(ready);
    };
}

void WebBackend::restartEndedPageServer() {
    if (!server_ || !server_->ended()) return;
    // A stop that ends the wizard does not start the pages again only to
    // stop them. One held by the package step does, for the browser to
    // follow the installation to its end.
    if (Progress::was_interrupted() || (Progress::stop_requested() && Progress::stop_allowed_now()))
        return;
    try {
        server_->start();
    } catch (const error& e) {
        // Tried again at the next check.
        Log(Log::WARNING) << "Warning: the web server could not be started again: " << e.message();
    }
}

bool WebBackend::installationRunning() const {
    return installation_ && !installation_->finalStatusAsked();
}

bool WebBackend::installationUnfinished() const {
    return installationRunning() && !installation_->finished();
}

void WebBackend::loopInterruptionPoint() {
    if (installationUnfinished()) return handOnStop();
    // Pages alone change nothing on the system, nor does a stop once the
    // installation has ended (its job recorded the outcome): the status goes
    // on telling the last installation's outcome.
    const Progress::OutcomeKept kept;
    Progress::interruption_point();
}

void WebBackend::handOnStop() {
    // The installation's thread carries the stop out at its next step: were
    // the loop to take it meanwhile, that thread could pass its last step
    // and end as if no stop had come. The loop says once that the program
    // stops and serves on, so that the browser gets the outcome.
    if (stop_handed_on_ || !Progress::stop_requested() || !Progress::stop_allowed_now()) return;
    Log(Log::DEBUG) << "DEBUG: web_ui: the stop is left to the background installation thread";
    Progress::say_stopping();
    stop_handed_on_ = true;
}

void WebBackend::checkStop() {
    // A job that ended with what it saved for the loop (its interruption)
    // has carried the stop out: a stop after that is the operator's next,
    // and ends the wizard while it still waits for a browser to fetch the
    // outcome.
    if (stop_handed_on_ && installation_ && installation_->savedAny()) stop_handed_on_ = false;
    // Once handed on, the request is the installation's: taking it again
    // here would only log the stop anew at every wait.
    if (installationRunning() && stop_handed_on_) return;
    loopInterruptionPoint();
}

void WebBackend::turn() {
    if (!installationRunning()) loopInterruptionPoint();
    if (ending_ == Ending::TIMED_OUT && (!installation_ || installation_->finished()))
        throw WebUiTransport::timeout();
    if (ending_ == Ending::EXIT_REQUESTED) return;
    runPendingSteps();
    if (request_waiting_) transport_->sendAnswer(*protocol_.getAnswer());
    request_waiting_ = false;
    protocol_.newAnswer();
    receiveRequest();
}

void WebBackend::receiveRequest() {
    // The wait throws Progress::Interrupted only while no installation is
    // unfinished (checkStop): the stop ends the wizard.
    try {
        transport_->receive();
    } catch (const WebUiTransport::timeout&) {
        ending_ = Ending::TIMED_OUT;
        pending_answer_ = PendingAnswer::NONE;
        return;
    }
    // No request is received once the operator has left (turn), so nothing
    // but a time-out is forgotten here.
    ending_ = Ending::NONE;
    request_waiting_ = true;
    handle(transport_->getRequest());
}

void WebBackend::handle(const std::string& text) {
    pending_answer_ = PendingAnswer::NONE;
    try {
        const BackendRequest request(text);
        // Only the command's name: its text carries what the pages post,
        // passwords too, before any of them is known as a secret.
        Log(Log::DEBUG) << "DEBUG: web_ui: command arrives: " << request.command();
        if (request.command() == "get_releases_list")
            session_id_ = request.commandAttribute("session_id");
        if (self_upgrade_)
            answerDuringSelfUpgrade(request);
        else
            dispatch(request);
    } catch (const bad_page&) {
        protocol_.sendBadPage(pages_.current());
        pending_answer_ = PendingAnswer::NONE;
    } catch (const tinybind::err& e) {
        protocol_.sendError(e.message, "user");
        pending_answer_ = PendingAnswer::NONE;
        ending_ = Ending::NONE;
    } catch (const error& e) {
        protocol_.sendError(e.message(), e.className());
        // The failure of the catalogue's reading, as every page that needs
        // the catalogue gets it meanwhile.
        if (catalogue_failures_ > 0 && !last_error_.empty() &&
            e.message().compare(0, last_error_.size(), last_error_) == 0)
            tellCatalogueRetry();
        pending_answer_ = PendingAnswer::NONE;
        ending_ = Ending::NONE;
    }
}

void WebBackend::answerDuringSelfUpgrade(const BackendRequest& request) {
    if (request.command() == "secret_used") return consumeSecret(request);
    if (request.command() == "set_locale") {
        const std::string locale = BackendProtocol::parseSetLocale(request.root());
        Log(Log::DEBUG) << "DEBUG: web_ui: set locale command (during bg_prepareselfupgrade_job). "
                        << "Try to set new locale: " << locale;
        Messages::setLocale(locale);
        return;
    }
    switch (self_upgrade_->state()) {
        case SelfUpgradeJob::RUNNING:
            protocol_.sendPrepareSelfUpgrade();
            return;
        case SelfUpgradeJob::FAILED:
            // The operator can still leave a wizard that cannot go on.
            if (request.command() == "exit") {
                ending_ = Ending::EXIT_REQUESTED;
                return;
            }
            protocol_.sendError(
                format_message("err_self_upgrade_failed") + self_upgrade_->errorText(),
                self_upgrade_->errorClass().c_str());
            return;
        case SelfUpgradeJob::READY:
            restartAfterSelfUpgrade();
            return;
    }
}

void WebBackend::restartAfterSelfUpgrade() {
    protocol_.sendStartSelfUpgrade();
    transport_->sendAnswer(*protocol_.getAnswer());
    server_.reset();  // stops the page server and waits for it
    if (!restart_) {
        error e = error::internal();
        e << "No restart after a self-upgrade in this program";
        throw e;
    }
    // The restarted program starts a new page server for the same browser.
    if (!web_secret_.empty()) ::setenv("WEB_SECRET", web_secret_.c_str(), 1);
    if (!session_id_.empty()) ::setenv("DW_WEB_UI_SESSION_ID", session_id_.c_str(), 1);
    const std::string page = pages_.current();
    if (!page.empty()) ::setenv("DW_WEB_UI_DEFAULT_PAGE_OVERRIDE", page.c_str(), 1);
    transport_.reset();
    restart_(source_url_, target_path_);
}

void WebBackend::dispatch(const BackendRequest& request) {
    const std::string& name = request.command();
    for (const Command& command : commands()) {
        if (name != command.name) continue;
        checkNeeds(command);
        // The row's step is set before its handler runs, so that a handler
        // whose request asks for none can take it back; a refused request
        // leaves the wizard where it stood.
        const Stage before = stage_;
        if (command.sets != Stage::WAITING) stage_ = command.sets;
        try {
            (this->*command.run)(request);
        } catch (...) {
            stage_ = before;
            throw;
        }
        pending_answer_ = command.answer;
        return;
    }
    error e = error::internal();
    e << (name == "another_command" ? std::string("not implemented yet")
                                    : "Unknown command '" + name + "'");
    throw e;
}

void WebBackend::checkNeeds(const Command& command) const {
    const unsigned needs = command.needs;
    if (needs & Command::NOT_WHILE_INSTALLING) refuseWhileInstalling();
    if ((needs & Command::CATALOGUE_READ) && !session_.catalogueComplete()) throwLastError();
    if (needs & Command::NO_FAILED_STEP) throwLastError();
    if (needs & Command::TREE) requireTree();
    if (!command.pages.empty() &&
        std::none_of(command.pages.begin(), command.pages.end(),
                     [this](const char* page) { return pages_.contains(page); }))
        throw bad_page();
    if ((needs & Command::INSTALLATION) && !installation_) throw bad_page();
    if ((needs & Command::NO_INSTALLATION) && installation_) throw bad_page();
}
