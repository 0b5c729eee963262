#include "installer/driver/WebModeEntry.h"

#include <signal.h>
#include <unistd.h>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/ExecDetached.h"
#include "common/system/HostInfo.h"
#include "common/system/Sleep.h"
#include "common/system/SystemCommandRunner.h"
#include "installer/options/Options.h"
#include "installer/run/SelinuxNote.h"
#include "installer/run/SystemExit.h"
#include "installer/web/RunWizardSession.h"
#include "installer/web/WebBackend.h"
#include "installer/web/WebServerProcess.h"

namespace driver {

namespace {

/// The page server's place in the web mode until the pages are served: it
/// says it is ready and waits to be stopped, so that the backend answers on
/// its socket alone.
int page_server_stand_in(const std::function<void()>& ready) {
    ready();
    for (;;) ::pause();
}

WebBackend::Settings backend_settings(const Options& options) {
    WebBackend::Settings settings;
    settings.source_url = options.source.str();
    settings.target_path = options.target;
    settings.default_mirror = Options::kDefaultSource;
    settings.start_page = options.webUiDefaultPage;
    settings.progress_timeout = options.webProgressInfoConnectionTimeout;
    for (const Options::ReleaseSelection& selection : options.releaseSelections)
        if (selection.kind == Options::RELEASE_ID)
            settings.command_line_releases.emplace_back(selection.productId, selection.releaseId);
    settings.server.certificate = options.sslCert;
    settings.server.open_browser = options.openBrowser;
    return settings;
}

/// The kinds the installation thread hands back to the loop: the program's
/// exit and the interruption by a signal.
bool saved_for_the_loop(const std::exception_ptr& caught) {
    try {
        std::rethrow_exception(caught);
    } catch (const SystemExit&) {
        return true;
    } catch (const Progress::Interrupted&) {
        return true;
    } catch (...) {
        return false;
    }
}

void log_failed_installation(const error& e) {
    log_selinux_mode();
    Log(Log::ERROR) << "Error: " << e.report();
}

}  // namespace

void web_ui() {
    const Options& options = Options::instance();
    SystemCommandRunner runner;
    RunWizardSession session(options);
    WebBackend backend(backend_settings(options), session, page_server_stand_in, runner);
    backend.setInstallationHandlers(log_failed_installation, saved_for_the_loop);
    try {
        backend.run();
    } catch (const WebUiTransport::timeout&) {
        Log(Log::ERROR) << format_message("webinterface_exit_by_timeout");
    }
}

std::string start_web_service(const std::string& command) {
    generateWebSecret();
    exec_detached(command, nullptr);
    // The web wizard needs a moment before its port answers.
    sleep_seconds(1);
    return get_env("WEB_SECRET");
}

}  // namespace driver
