#include "installer/web/WebBackend.h"

#include <stdlib.h>
#include <tinyxml.h>

#include <cstdlib>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/text/tinybind.h"
#include "common/transport/BackendRequest.h"
#include "installer/downloads/Downloader.h"
#include "installer/web/ComponentsAnswer.h"
#include "installer/web/ParamsAnswer.h"
#include "installer/web/RunAnswers.h"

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
                       WebServerProcess::PageServer pageServer, CommandRunner& runner)
    : settings_(settings),
      session_(session),
      page_server_(std::move(pageServer)),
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
        if (exit_requested_) {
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
    try {
        server_->start();
    } catch (const error& e) {
        // Tried again at the next check.
        Log(Log::WARNING) << "Warning: the web server could not be started again: " << e.message();
    }
}

void WebBackend::checkStop() {
    // Once handed on, the request is the installation's: taking it again
    // here would only log the stop anew at every wait.
    if (installation_ && !installation_->finalStatusAsked() && stop_handed_on_) return;
    Progress::interruption_point();
}

void WebBackend::turn() {
    if (!installation_ || installation_->finalStatusAsked()) Progress::interruption_point();
    if (timed_out_ && (!installation_ || installation_->finished()))
        throw WebUiTransport::timeout();
    if (exit_requested_) return;
    runPendingSteps();
    if (request_waiting_) transport_->sendAnswer(*protocol_.getAnswer());
    request_waiting_ = false;
    protocol_.newAnswer();
    receiveRequest();
}

void WebBackend::receiveRequest() {
    try {
        transport_->receive();
    } catch (const Progress::Interrupted& interrupted) {
        if (!installation_ || installation_->finalStatusAsked()) throw;
        Log(Log::DEBUG)
            << "DEBUG: web_ui: swallowing interruption exception in main thread "
            << "and reinjecting it to be thrown in background installation thread instead "
            << "(signal=" << interrupted.signal_number << ")";
        Progress::request_stop(interrupted.signal_number);
        stop_handed_on_ = true;
        cmd_get_releases_ = cmd_get_components_ = exit_requested_ = timed_out_ = false;
        return;
    } catch (const WebUiTransport::timeout&) {
        timed_out_ = true;
        cmd_get_releases_ = cmd_get_components_ = exit_requested_ = false;
        return;
    }
    timed_out_ = false;
    request_waiting_ = true;
    handle(transport_->getRequest());
}

void WebBackend::handle(const std::string& text) {
    Log(Log::DEBUG) << "DEBUG: web_ui: command arrives:\n" << text;
    Log(Log::DEBUG) << "  =======";
    cmd_get_releases_ = cmd_get_components_ = false;
    try {
        const BackendRequest request(text);
        if (request.command() == "get_releases_list")
            session_id_ = request.commandAttribute("session_id");
        if (self_upgrade_)
            answerDuringSelfUpgrade(request);
        else
            dispatch(request);
    } catch (const bad_page&) {
        protocol_.sendBadPage(pages_.current());
        cmd_get_releases_ = cmd_get_components_ = false;
    } catch (const tinybind::err& e) {
        protocol_.sendError(e.message, "user");
        cmd_get_releases_ = cmd_get_components_ = exit_requested_ = false;
    } catch (const error& e) {
        protocol_.sendError(e.message(), e.className());
        cmd_get_releases_ = cmd_get_components_ = exit_requested_ = false;
    }
}

void WebBackend::answerDuringSelfUpgrade(const BackendRequest& request) {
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
                exit_requested_ = true;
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
    const std::string& command = request.command();
    const TagCursor root = request.root();
    if (command == "ping") return;
    if (command == "get_current_page") return protocol_.sendCurrentPage(pages_.current());
    if (command == "set_locale") {
        refuseWhileInstalling();
        const std::string locale = BackendProtocol::parseSetLocale(root);
        Log(Log::DEBUG) << "DEBUG: web_ui: set locale command. Try to set new locale: " << locale;
        return Messages::setLocale(locale);
    }
    if (command == "get_releases_list") return getReleasesList();
    if (command == "get_preferences") {
        PreferencesView view;
        view.source_url = source_url_;
        view.default_mirror = settings_.default_mirror;
        view.locked = locked();
        view.target_path = target_path_;
        view.proxy = Downloader::proxy();
        return sendPreferences(protocol_, view);
    }
    if (command == "set_preferences") return setPreferences(request);
    if (command == "product_selection") return chooseProducts(request, false);
    if (command == "installation_type_selection") return chooseProducts(request, true);
    if (command == "get_components_list") return sendComponentsList();
    if (command == "get_components_for_update") return getComponentsForUpdate();
    if (command == "component_selection") return chooseComponents(request);
    if (command == "get_pre_examine" || command == "set_pre_examine") {
        throwLastError();
        requireTree();
        if (!pages_.contains("examine")) throw bad_page();
        if (command == "get_pre_examine")
            return sendExamineResults(protocol_, session_.examineResults());
        pre_examine_passed_ = BackendProtocol::parseExamineIgnore(root);
        if (!pre_examine_passed_) {
            sendExamineResults(protocol_, session_.examineResults());
            protocol_.setStatus("warning");
        }
        return;
    }
    if (command == "get_components_settings") {
        throwLastError();
        requireTree();
        sendComponentParams(protocol_, session_.settings());
        if (!installation_) {
            pages_.reset();
            pages_.setCurrent("components");
            pages_.setCurrent("params");
        }
        return;
    }
    if (command == "set_component_params") {
        refuseWhileInstalling();
        if (!pages_.contains("params")) throw bad_page();
        component_params_ = BackendProtocol::parseComponentParams(root);
        if (session_.settings()) keepUnchangedSecrets(component_params_, *session_.settings());
        return;
    }
    if (command == "get_progress") return getProgress(false);
    if (command == "get_progress_delta") return getProgress(true);
    if (command == "get_log") {
        if (!installation_) throw bad_page();
        const long size = BackendProtocol::parseLogSize(root);
        return protocol_.sendLog(installation_->console().get_log(size));
    }
    if (command == "get_product_icon") return getProductIcon(request);
    if (command == "clear") return clear();
    if (command == "exit") {
        exit_requested_ = true;
        return;
    }
    error e = error::internal();
    e << (command == "another_command" ? std::string("not implemented yet")
                                       : "Unknown command '" + command + "'");
    throw e;
}
