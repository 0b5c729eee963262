#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/system/ProxySettings.h"
#include "common/transport/BackendProtocol.h"
#include "common/transport/WebUiTransport.h"
#include "installer/options/Options.h"
#include "installer/web/InstallationThread.h"
#include "installer/web/PageTracker.h"
#include "installer/web/RunAnswers.h"
#include "installer/web/SelfUpgradeJob.h"
#include "installer/web/WebServerProcess.h"
#include "installer/web/WizardSession.h"

class BackendRequest;
class CommandRunner;
struct DownloadSettings;

/// The web wizard's backend: the installer process serves the page server's
/// requests one at a time over the transport until the operator exits, the
/// wizard is idle for too long (WebUiTransport::timeout), a termination
/// signal arrives (Progress::Interrupted), or a self-upgrade restarts the
/// program.
///
/// A command either does its work in its handler or names, in its row of
/// the command table, the step it sets off (Stage) or the answer it leaves
/// (PendingAnswer); the steps (reading the catalogue, loading builds,
/// resolving a selection, examining, starting the installation) run before
/// the answer leaves, each one naming the step that follows it. The table
/// beside the command table (WebBackendCommands.cpp) says which page sends
/// which command, the step it sets off and the page it leads to. A failed
/// step freezes the wizard's sequence: its text comes back from every
/// command that needs the tree until the catalogue is read again or a new
/// selection arrives.
///
/// The environment of the installer's children never holds the web secret
/// or the browser's session id: both are taken out of the environment once
/// the page server has been started, and put back only for a restart.
class WebBackend {
  public:
    struct Settings {
        std::string source_url;
        std::string target_path;
        std::string default_mirror;       ///< the "vexon" source type
        bool source_from_options = true;  ///< the options named the source
        std::string start_page;           ///< the page to open first, once
        long progress_timeout = 30;
        /// The options' release selections (by id, the latest or the
        /// installed release), applied once when the start page is
        /// "releases" or "installation-types".
        std::vector<Options::ReleaseSelection> command_line_releases;
        /// The options' "all versions": no tier filter on the releases'
        /// tags, as on the command line and in the console.
        bool all_versions = false;
        /// The pause after a failed reading of the catalogue before the
        /// next one, doubled at each failure after it up to
        /// kLongestCataloguePause. Meanwhile every page gets the failure.
        std::chrono::milliseconds catalogue_pause{std::chrono::seconds(5)};
        WebUiTransport::Settings transport;
        WebServerProcess::Settings server;
    };
    static constexpr std::chrono::minutes kLongestCataloguePause{5};

    /// The pause before the next reading of the catalogue after `failures`
    /// failed ones in a row (at least one): `first`, doubled at each failure
    /// after the first, kLongestCataloguePause at most.
    static std::chrono::milliseconds cataloguePause(int failures, std::chrono::milliseconds first);

    /// Restarts the program after a self-upgrade; does not return.
    typedef std::function<void(const std::string& source, const std::string& target)> Restart;
    /// Fetches the installer version that the catalogue requires.
    typedef std::function<void(const std::string& source)> SelfUpgradeFetch;
    /// Called on the installation thread for a failed installation.
    typedef InstallationThread::ErrorHandler ErrorHandler;

    /// downloads (the run's, which the session reads the catalogue with)
    /// and runner are borrowed and outlive the backend; the preferences page
    /// shows and sets the downloads' proxy.
    WebBackend(const Settings& settings, WizardSession& session,
               WebServerProcess::PageServer pageServer, DownloadSettings& downloads,
               CommandRunner& runner);
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    void setSelfUpgrade(SelfUpgradeFetch fetch, Restart restart);
    void setInstallationHandlers(ErrorHandler onError, InstallationThread::SaveRule save);

    /// Binds the transport, starts the page server and serves until "exit".
    void run();

    /// A command's place in the wizard's walk: the page it is sent from
    /// ("": any page) and the page it leaves the wizard on ("": the page
    /// stays), as the command table gives them.
    struct PageFlow {
        std::string command;
        std::string from;
        std::string next;
    };
    static std::vector<PageFlow> pageFlow();

  private:
    class bad_page {};
    class restart_turn {};

    /// Where the wizard stands: the step that a command or the step before
    /// set off, run before the answer leaves (runPendingSteps). Each step
    /// names the stage that follows it; a step that fails, or that waits for
    /// the operator, leaves WAITING.
    enum class Stage {
        WAITING,            ///< nothing set off: the wizard waits for a command
        PRODUCTS_CHOSEN,    ///< the releases page chose products (stepReleases)
        PRESET,             ///< the components follow the types' presets (stepPreset)
        COMPONENTS_CHOSEN,  ///< the operator chose components (stepComponentSelection)
        EXAMINE,            ///< a selection stands: examine it (stepExamination)
        SETTINGS_PAGE,      ///< the examination passed: ask the settings (stepSettingsPage)
        SETTINGS_GIVEN,     ///< the operator gave the settings (stepSettingsValues)
        INSTALL,            ///< the settings are complete: start (stepStartInstallation)
    };
    /// The answer that a command leaves for the pending steps to send.
    enum class PendingAnswer {
        NONE,
        RELEASES,    ///< the releases, once the catalogue is read
        COMPONENTS,  ///< the component tree, once it is loaded
    };
    /// Why the loop ends, once no installation keeps it going.
    enum class Ending {
        NONE,
        EXIT_REQUESTED,  ///< the operator left the wizard
        TIMED_OUT,       ///< no request came within WebUiTransport's patience
    };

    /// A row of the command table: a command of the page server, what it
    /// needs before it runs, the member that does its work, and the step it
    /// sets off or the answer it leaves for the steps to send (a handler may
    /// take the step back when its request asks for none). The needs are
    /// checked in the order
    /// they are listed; a command that lacks one is refused with that need's
    /// error, or answered with the page the wizard is on (bad_page).
    struct Command {
        enum Need : unsigned {
            ANYTIME = 0,
            /// Refused with an error while an installation runs or has run.
            NOT_WHILE_INSTALLING = 1u << 0,
            /// A failed reading of the catalogue comes back as the error.
            CATALOGUE_READ = 1u << 1,
            /// The text of any failed step comes back as the error.
            NO_FAILED_STEP = 1u << 2,
            /// Refused with an error until a component tree is loaded.
            TREE = 1u << 3,
            /// The current page until an installation has started.
            INSTALLATION = 1u << 4,
            /// The current page once an installation has started.
            NO_INSTALLATION = 1u << 5,
        };
        const char* name;
        /// The page the wizard's pages send the command from ("": any page)
        /// and the page the wizard is on once the command and the steps it
        /// set off have run, when nothing on the way asks the operator (the
        /// examination passes, there are settings to give); "": the page
        /// stays. A table test walks to each row's page and checks it.
        const char* from;
        const char* next;
        unsigned needs;
        /// The wizard has shown one of these pages (none listed: any page);
        /// checked after the tree and before the installation.
        std::vector<const char*> pages;
        void (WebBackend::*run)(const BackendRequest&);
        Stage sets = Stage::WAITING;  ///< WAITING: the command sets off no step
        PendingAnswer answer = PendingAnswer::NONE;
    };
    /// The command table (WebBackendCommands.cpp).
    static const std::vector<Command>& commands();

    /// The page server with the access variables put back in its own process.
    WebServerProcess::PageServer pageServerWithAccess();
    /// Starts the page server again when it has ended (a crash must not lock
    /// the operator out of a running installation).
    void restartEndedPageServer();
    /// The loop's part of a stop (a signal, a stop request), run by the
    /// transport while it waits. With no installation running it ends the
    /// loop. While one runs, the loop says once that the stop was received
    /// and leaves it to the installation's thread, which carries it out at
    /// its next step; a stop that came while the loop was answering, or on
    /// another thread, is seen at the next wait too. Once the job has ended
    /// by that stop, another stop ends the loop.
    void checkStop();
    /// Whether an installation job runs whose final status the pages have
    /// not yet asked for.
    bool installationRunning() const;
    /// That, and the job has not ended yet: a stop is the job's to carry out.
    bool installationUnfinished() const;
    /// The loop's interruption point: while no installation job runs, a
    /// stop ends the wizard and leaves the status block's outcome alone;
    /// while one runs, handOnStop().
    void loopInterruptionPoint();
    /// Says once that a stop the installation may honour now was received,
    /// and takes nothing of it: the installation's thread carries it out.
    void handOnStop();
    void turn();
    void receiveRequest();
    void handle(const std::string& text);
    /// Runs the request's row of the command table; an unknown command is an
    /// internal error.
    void dispatch(const BackendRequest& request);
    void checkNeeds(const Command& command) const;
    void answerDuringSelfUpgrade(const BackendRequest& request);
    void restartAfterSelfUpgrade();

    // Commands (WebBackendCommands.cpp).
    void ping(const BackendRequest& request);
    void sendCurrentPage(const BackendRequest& request);
    /// A browser logged in with the one-time secret: no page server started
    /// later (nor the program restarted after a self-upgrade) gets it.
    void consumeSecret(const BackendRequest& request);
    void setLocale(const BackendRequest& request);
    void getReleasesList(const BackendRequest& request);
    void getPreferences(const BackendRequest& request);
    void setPreferences(const BackendRequest& request);
    /// A choice of products, on the releases page or by installation types
    /// (whose components follow the types' presets): the rows differ only
    /// in the step they set off.
    void chooseProducts(const BackendRequest& request);
    void getComponentsList(const BackendRequest& request);
    void getComponentsForUpdate(const BackendRequest& request);
    void chooseComponents(const BackendRequest& request);
    void getPreExamine(const BackendRequest& request);
    void setPreExamine(const BackendRequest& request);
    void getComponentsSettings(const BackendRequest& request);
    void setComponentParams(const BackendRequest& request);
    void getProgress(const BackendRequest& request);
    void getProgressDelta(const BackendRequest& request);
    enum class ProgressText { WHOLE, DELTA };
    void sendProgressAnswer(ProgressText text);
    void getLog(const BackendRequest& request);
    void getProductIcon(const BackendRequest& request);
    void clear(const BackendRequest& request);
    void requestExit(const BackendRequest& request);
    void refuseWhileInstalling() const;
    void throwLastError() const;
    void requireTree() const;
    bool locked() const;

    // Pending steps (WebBackendSteps.cpp).
    /// The catalogue, the releases and the builds whenever they are due, the
    /// preset's step, the answers that commands left, then the step that the
    /// stage names, and the one that step names, until the stage waits.
    void runPendingSteps();
    /// Runs the step of the stage (after the preset), and the steps that
    /// follow from it, until the stage waits for the operator or a step
    /// leaves it as it was.
    void runStagedSteps();
    void stepCatalogue();
    /// Records a failed reading of the catalogue: the failure, the pause
    /// before the next reading and the advice to try again then.
    void failCatalogue(const error& e);
    /// Adds to the error answer of a failed reading of the catalogue when
    /// the next reading comes ("catalogue_retry_in", in seconds, rounded
    /// up) and why the last one failed ("catalogue_failure"), for the page
    /// to count down and to say during the next reading.
    void tellCatalogueRetry();
    /// Lets the next step read the catalogue at once (the operator changed
    /// what it is read with, or started anew).
    void readCatalogueAtOnce() { catalogue_failures_ = 0; }
    void stepReleases();
    void stepBuilds();
    void stepPreset();
    void stepReleasesAnswer();
    void stepTreeAnswer();
    void sendComponentsList();
    void stepComponentSelection();
    /// Answers a selection of components with the catalogue's reason for
    /// refusing it; the wizard's sequence goes on from the components page.
    void refuseSelection(const char* reason);
    void stepExamination();
    void stepSettingsPage();
    void stepSettingsValues();
    void stepStartInstallation();
    /// Freezes the wizard's sequence on a failed step (logged, kept with the pages).
    void failStep(const std::string& message);
    void startSelfUpgrade();
    void sendReleasesAnswer();

    Settings settings_;
    WizardSession& session_;
    WebServerProcess::PageServer page_server_;
    DownloadSettings& downloads_;
    CommandRunner& runner_;
    SelfUpgradeFetch self_upgrade_fetch_;
    Restart restart_;
    ErrorHandler on_install_error_;
    InstallationThread::SaveRule save_rule_;

    std::unique_ptr<WebUiTransport> transport_;
    std::unique_ptr<WebServerProcess> server_;
    BackendProtocol protocol_;
    std::unique_ptr<SelfUpgradeJob> self_upgrade_;
    std::unique_ptr<InstallationThread> installation_;

    std::string session_id_;
    std::string web_secret_;
    std::string source_url_;
    std::string target_path_;
    std::string start_page_;

    std::vector<BackendProtocol::ProductSelection> product_select_;
    std::vector<BackendProtocol::ComponentSelection> component_select_;
    BackendProtocol::ComponentParams component_params_;
    std::vector<std::string> hidden_prod_ids_;

    PageTracker pages_;
    PageTracker last_error_pages_;
    std::string last_error_;
    /// Failed readings of the catalogue in a row, and when the next may be.
    int catalogue_failures_ = 0;
    std::chrono::steady_clock::time_point next_catalogue_reading_;
    std::string catalogue_failure_;  ///< why the last reading failed

    bool request_waiting_ = false;  ///< a received request waits for its answer
    Stage stage_ = Stage::WAITING;
    PendingAnswer pending_answer_ = PendingAnswer::NONE;
    Ending ending_ = Ending::NONE;
    bool stop_handed_on_ = false;  ///< the installation's thread has the loop's stop
    /// The selected releases as the installation's progress answers tell
    /// them, taken before it started.
    std::vector<ProgressRelease> progress_releases_;
    bool command_line_releases_applied_ = false;
    std::string last_repositories_warning_;
};
