// The entry of the web wizard's modes: page server and backend loop started with the run's
// options, the wizard's self-upgrade and restart, and the detached service start.
#include "installer/driver/WebModeEntry.h"

#include <memory>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/ExecDetached.h"
#include "common/system/HostInfo.h"
#include "common/system/Sleep.h"
#include "common/system/SystemCommandRunner.h"
#include "installer/downloads/DownloadSettings.h"
#include "installer/downloads/SelfUpgrade.h"
#include "installer/options/Options.h"
#include "installer/process/SystemExit.h"
#include "installer/run/RunReports.h"
#include "installer/web/RunWizardSession.h"
#include "installer/web/WebBackend.h"
#include "installer/web/WebServerProcess.h"
#include "web_ui/PageServer.h"

namespace driver {

namespace {

/// The page server, run in the launcher's child until it is stopped.
WebServerProcess::PageServer page_server(const Options& options) {
    const PageServerSettings base = page_server_settings(options);
    return [base](const std::function<void()>& ready) {
        PageServerSettings settings = base;
        settings.ready = [&ready](int) { ready(); };
        return run_web_server(settings);
    };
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

/// The restart into the installer that a self-upgrade fetched: this run's own
/// command line, words (a proxy password there moves into the environment),
/// with the wizard's source, target and proxy of now, in the web mode again.
[[noreturn]] void restart_web_mode(const std::vector<std::string>& words, const std::string& binary,
                                   const std::string& source, const std::string& target,
                                   const ProxySettings& proxy) {
    const SelfUpgrade::Restart own = SelfUpgrade::restart_with(words);
    SelfUpgrade::Restart restart =
        SelfUpgrade::get_arguments_with_state(own.arguments, "webUI", source, target, proxy, {});
    // The wizard's proxy password of now comes last, so that it wins.
    restart.environment.insert(restart.environment.begin(), own.environment.begin(),
                               own.environment.end());
    SelfUpgrade::restart(binary, restart);
}

/// The web wizard's self-upgrade: the fetch on the job's thread (with a
/// command runner of its own) and the restart on the loop's, both with the
/// wizard's downloads of the moment, restarting with the run's words.
void set_self_upgrade(WebBackend& backend, const DownloadSettings& downloads,
                      const std::vector<std::string>& words) {
    auto binary = std::make_shared<std::string>();
    backend.setSelfUpgrade(
        [binary, &downloads](const std::string& source) {
            SystemCommandRunner runner;
            *binary = SelfUpgrade::get_new_version(source, downloads, runner);
        },
        [binary, &downloads, words](const std::string& source, const std::string& target) {
            restart_web_mode(words, *binary, source, target, downloads.proxy);
        });
}

}  // namespace

PageServerSettings page_server_settings(const Options& options) {
    PageServerSettings settings;
    settings.port = options.webPort;
    settings.ssl_cert = options.sslCert;
    settings.ssl_protocols = options.sslProtocols;
    settings.ssl_ciphers = options.sslCiphers;
    settings.ssl_cipher_server_preference = options.sslCipherServerPreference;
    settings.trusted_proxy = options.webTrustedProxy;
    return settings;
}

WebBackend::Settings backend_settings(const Options& options) {
    WebBackend::Settings settings;
    settings.source_url = options.source.str();
    settings.target_path = options.target;
    settings.default_mirror = Options::kDefaultSource;
    settings.start_page = options.webUiDefaultPage;
    settings.progress_timeout = options.webProgressInfoConnectionTimeout;
    settings.command_line_releases = options.given.releaseSelections;
    settings.all_versions = options.given.allVersions;
    settings.server.certificate = options.sslCert;
    settings.server.port = options.webPort;
    settings.server.open_browser = options.openBrowser;
    return settings;
}

void web_ui(const Options& options, DownloadSettings& downloads, CommandRunner& runner) {
    RunWizardSession session(options, downloads, runner);
    WebBackend backend(backend_settings(options), session, page_server(options), downloads, runner);
    backend.setInstallationHandlers(report_failed_installation, saved_for_the_loop);
    set_self_upgrade(backend, downloads, options.arguments());
    try {
        backend.run();
    } catch (const WebUiTransport::timeout&) {
        Log(Log::OPERATOR) << format_message("webinterface_exit_by_timeout");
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
