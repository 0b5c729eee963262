// The installer in web mode as a process inside a throwaway root, the sample
// mirror served on 127.0.0.1 and a client written in Python speaking the
// framed protocol in the page server's place.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>

#include "tests/installer/driver/SampleRoots.h"
#include "tests/support/FreePort.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"
#include "tests/support/sandbox/MirrorServer.h"
#include "tests/support/sandbox/SamplePackages.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

const std::string kMirror = SAMPLE_MIRROR_DIR;
const std::string kSocket = "/run/deckwright_webui/socket";
const std::string kLog = "/var/log/vexon/install/deckwright3.log";
const std::string kFlag = "/var/quindarel/deckwright-installation-failure.flag";
const std::string kJobRecord = "/var/quindarel/deckwright-installation-job";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class WebModeSandbox : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The status block of the runs in the root is the suite's own.
        static const bool ipc = ::unshare(CLONE_NEWIPC) == 0;
        ASSERT_TRUE(ipc);
        scratch = new TempDir("deckwright-web");
        sandbox::copySignedSampleMirror(kMirror, signedMirror());
        mirror = new sandbox::MirrorServer(signedMirror() + "/mirror");
    }
    static void TearDownTestSuite() {
        delete mirror;
        delete scratch;
    }
    /// The signed sample mirror ("mirror") and its signer's key ("signer.gpg").
    static std::string signedMirror() { return scratch->file("signed"); }

    WebModeSandbox() {
        root_.copyIn(WEB_CLIENT, "/tmp/web_client.py");
        // The products' keyring, as the product's own packages would leave it.
        root_.runChecked("mkdir -p /etc/apt/keyrings /etc/vexon");
        root_.copyIn(signedMirror() + "/signer.gpg", "/etc/apt/keyrings/vexon.gpg");
        // The throwaway root has no Debian sources of its own to check.
        // The page server gets a port of its own, not the wizard's usual one
        // that tests running beside this one would share.
        root_.writeFile("/root/.deckwrightrc", "SKIP_REPOSITORIES_CHECK = yes\nWEB_PORT = " +
                                                   std::to_string(port_) + "\n");
        // A stand-in apt-get that records the environment it was given.
        // With /tmp/slow-install it holds the package step (not the fetch
        // before it) until the installer has logged a termination signal: a
        // package step is never cut short, the job stops at its next step.
        root_.writeFile("/usr/local/bin/apt-get",
                        "#!/bin/sh\nenv >> /tmp/apt-get.env\n"
                        "case \" $* \" in *--just-print*|*--simulate*|*--print-uris*|"
                        "*--download-only*) ;;\n"
                        "*\" install \"*) if [ -e /tmp/slow-install ]; then\n"
                        "  : > /tmp/installing; waited=0\n"
                        "  until grep -qs 'received termination signal' " +
                            kLog +
                            "; do\n"
                            "    waited=$((waited + 1)); if [ $waited -gt 6000 ]; then\n"
                            "      echo 'stand-in apt-get: no termination signal logged' >&2\n"
                            "      exit 100; fi\n"
                            "    sleep 0.05; done; fi ;;\nesac\n"
                            "exec /usr/bin/apt-get \"$@\"\n");
        root_.runChecked("chmod 0755 /usr/local/bin/apt-get");
    }

    /// The installer in web mode, in the background of the root.
    std::unique_ptr<sandbox::ChildProcess> startInstaller() {
        return startInstaller(" --disable-browser --no-daemon");
    }
    std::unique_ptr<sandbox::ChildProcess> startInstaller(const std::string& options,
                                                          const std::string& source = "",
                                                          const std::string& environment = "") {
        return root_.start("cd / && HOME=/root WEB_SECRET=websecretwebsecretwebsecret " +
                           environment + std::string(DECKWRIGHT_PROGRAM) + " --web-interface" +
                           options + " --source " +
                           (source.empty() ? mirror->httpUrl("/products.inf3") : source) +
                           " --target /root/vexon 2>&1");
    }
    /// The installer in web mode under a shell of its own that outlives a
    /// kill of the installer's tree, its pid in /tmp/run.pid.
    std::unique_ptr<sandbox::ChildProcess> startInstallerToCut() {
        return root_.start("cd / && sh -c 'echo $$ >/tmp/run.pid; exec env HOME=/root "
                           "WEB_SECRET=websecretwebsecretwebsecret " +
                           std::string(DECKWRIGHT_PROGRAM) +
                           " --web-interface --disable-browser --no-daemon --source " +
                           mirror->httpUrl("/products.inf3") + " --target /root/vexon' 2>&1");
    }
    /// A command-line run of the program in the root, its output and status.
    sandbox::CommandResult program(const std::string& arguments) {
        return root_.run("cd / && HOME=/root " + std::string(DECKWRIGHT_PROGRAM) + " " +
                         arguments + " 2>&1");
    }
    /// The whole output of a program started in the root. When it has not
    /// ended by the test's deadline, the test fails naming what still runs
    /// in the root (which holds the output open), and the program is stopped.
    std::string outputOf(sandbox::ChildProcess& child, const std::string& what) {
        std::string output;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline_ - std::chrono::steady_clock::now());
        if (child.readAllWithin(std::max(left, std::chrono::milliseconds(0)), &output))
            return output;
        ADD_FAILURE() << what << " had not ended after " << kPatience.count()
                      << " s; still running in the root:\n"
                      << root_.run("ps -eo pid,ppid,pgid,stat,args").output << what << " wrote:\n"
                      << output;
        child.stop();
        return output;
    }
    /// A wizard's installation stopped while its first package step (the
    /// bootstrapper's) runs: "stop-when" with how (SIGTERM to the installer,
    /// or " ctrl-c"), the installer started with prefix. The checks every
    /// stop shares are made here.
    struct StoppedRun {
        std::string output;  ///< the installer's
        std::string steps;   ///< the browser's
        std::string status;  ///< the status query's text afterwards
    };
    StoppedRun stopTheInstallation(const std::string& how, const std::string& prefix) {
        root_.writeFile("/tmp/slow-install", "");
        std::unique_ptr<sandbox::ChildProcess> installer =
            startInstaller(" --disable-browser --no-daemon", "", prefix);
        std::unique_ptr<sandbox::ChildProcess> wizard =
            root_.start("python3 /tmp/web_client.py " + kSocket + " wizard 2>&1");
        const std::string stopped = client("stop-when /tmp/installing" + how);
        EXPECT_TRUE(contains(stopped, "signalled")) << stopped;
        StoppedRun run;
        run.steps = outputOf(*wizard, "the wizard");
        wizard->wait();
        run.output = outputOf(*installer, "the installer");
        const int status = installer->wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << "\n"
                                                                   << run.output;
        EXPECT_TRUE(contains(run.output, "Interrupted by user")) << run.output;
        EXPECT_FALSE(root_.run("dpkg -s vx-base 2>/dev/null | grep -q 'ok installed'").succeeded());
        run.status = program("--query-status").output;
        EXPECT_TRUE(contains(run.status, "Deckwright failed: Interrupted by user"))
            << run.status << root_.readFile(kLog);
        return run;
    }
    std::string client(const std::string& arguments) {
        const sandbox::CommandResult result =
            root_.run("python3 /tmp/web_client.py " + kSocket + " " + arguments + " 2>&1");
        return result.output;
    }

    static TempDir* scratch;
    static sandbox::MirrorServer* mirror;
    const int port_ = freePort();
    /// Below the test's time-out, so that a hang says where it hangs.
    const std::chrono::seconds kPatience{480};
    const std::chrono::steady_clock::time_point deadline_ =
        std::chrono::steady_clock::now() + kPatience;
    sandbox::ThrowawayRoot root_;
};

TempDir* WebModeSandbox::scratch = nullptr;
sandbox::MirrorServer* WebModeSandbox::mirror = nullptr;

TEST_F(WebModeSandbox, TheWizardInstallsTheSampleProduct) {
    std::unique_ptr<sandbox::ChildProcess> installer = startInstaller();
    const std::string steps = client("wizard");
    const std::string output = outputOf(*installer, "the installer");
    EXPECT_EQ(0, installer->wait()) << output;
    EXPECT_TRUE(contains(steps, "releases warning vexon-18.0") ||
                contains(steps, "releases ok vexon-18.0"))
        << steps;
    EXPECT_TRUE(contains(steps, "clear_while_installing bad_page")) << steps;
    EXPECT_TRUE(
        contains(steps, "locale_while_installing error background installation task in progress"))
        << steps;
    EXPECT_TRUE(contains(steps, "progress ok completed")) << steps << "\n" << output;
    EXPECT_TRUE(contains(steps, "exit none")) << steps;
    EXPECT_TRUE(root_.run("dpkg -s vx-base | grep -q 'Status: install ok installed'").succeeded())
        << root_.readFile(kLog);
    const std::string environment = root_.run("cat /tmp/apt-get.env").output;
    EXPECT_FALSE(environment.empty()) << "apt-get never ran";
    EXPECT_FALSE(contains(environment, "WEB_SECRET")) << environment;
    EXPECT_FALSE(contains(environment, "DW_WEB_UI_SESSION_ID")) << environment;
    // The status tells the outcome, as after the other front ends' runs.
    const std::string shown = program("--query-status").output;
    EXPECT_TRUE(contains(shown, "Deckwright finished.")) << shown;
}

// Any local user may make folders in /tmp before the wizard starts: none
// of them keeps it from starting, and the user can make none where its
// socket and its page server's folder are.
TEST_F(WebModeSandbox, FoldersAnotherUserMadeFirstStopNoWizard) {
    root_.runChecked(
        "setpriv --reuid=nobody --regid=nogroup --clear-groups sh -c "
        "'mkdir -p /tmp/deckwright_webui/empty-root; mkdir /run/deckwright_webui; true' 2>&1");
    ASSERT_TRUE(root_.exists("/tmp/deckwright_webui/empty-root"));
    EXPECT_FALSE(root_.exists("/run/deckwright_webui")) << "a user made the wizard's folder";
    std::unique_ptr<sandbox::ChildProcess> installer = startInstaller();
    const std::string login =
        client("browser " + std::to_string(port_) + " websecretwebsecretwebsecret");
    EXPECT_TRUE(contains(login, "current_page 200 True")) << login;
    client("ask '<request><command value=\"exit\"/></request>'");
    const std::string output = outputOf(*installer, "the installer");
    EXPECT_EQ(0, installer->wait()) << output;
}

// The page server the program starts: HTTPS with the program's own
// certificate on the configured port; the secret link logs the browser in
// and the wizard's root sends it on to the installer's current page. A page
// server that dies is started again while the installer goes on.
TEST_F(WebModeSandbox, TheBrowserLogsInOverHttpsAndADeadPageServerComesBack) {
    std::unique_ptr<sandbox::ChildProcess> installer = startInstaller();
    const std::string port = std::to_string(port_);
    const std::string login = client("browser " + port + " websecretwebsecretwebsecret");
    EXPECT_TRUE(contains(login, "secret_link 303 sessionID")) << login;
    EXPECT_TRUE(contains(login, "root 303 /installer/summary.html")) << login;
    EXPECT_TRUE(contains(login, "current_page 200 True")) << login;
    const std::string restart = client("restart " + port);
    EXPECT_TRUE(contains(restart, "restarted True 200 True")) << restart;
    client("ask '<request><command value=\"exit\"/></request>'");
    const std::string output = outputOf(*installer, "the installer");
    EXPECT_EQ(0, installer->wait()) << output;
    EXPECT_TRUE(contains(output, "https://")) << output;
    EXPECT_TRUE(root_.run("test -s /root/.deckwright/deckwright.pem").succeeded());
}

// The secret link works once, also when the page server that took it dies
// before the browser loads the page it was sent to: the page server started
// again shows the login page for the same link, and root's password still
// logs the browser in.
TEST_F(WebModeSandbox, ASecretLinkUsedOnceIsRefusedByTheRestartedPageServer) {
    root_.runChecked("echo 'root:Secret-restart-of-the-test' | chpasswd");
    // Under AddressSanitizer PAM's modules need libcrypt loaded from the start.
    std::unique_ptr<sandbox::ChildProcess> installer =
        startInstaller(" --disable-browser --no-daemon", "",
                       "LD_PRELOAD=/lib/x86_64-linux-gnu/libcrypt.so.1 "
                       "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\" ");
    const std::string steps = client("secret-restart " + std::to_string(port_) +
                                     " websecretwebsecretwebsecret Secret-restart-of-the-test");
    EXPECT_TRUE(contains(steps, "secret_link 303 sessionID")) << steps;
    EXPECT_TRUE(contains(steps, "restarted True")) << steps;
    EXPECT_TRUE(contains(steps, "secret_again 200 - login_form=True")) << steps;
    EXPECT_TRUE(contains(steps, "password_login 200 False")) << steps;
    EXPECT_TRUE(contains(steps, "root 303 /installer/summary.html")) << steps;
    EXPECT_TRUE(contains(steps, "current_page 200 True")) << steps;
    client("ask '<request><command value=\"exit\"/></request>'");
    const std::string output = outputOf(*installer, "the installer");
    EXPECT_EQ(0, installer->wait()) << output;
}

// SIGTERM while the package step runs reaches the installation job: the
// step is stopped, the program says that it was interrupted and ends with
// the status of a run stopped by the operator.
TEST_F(WebModeSandbox, SigtermDuringTheInstallationStopsTheJob) {
    const StoppedRun run = stopTheInstallation("", "");
    EXPECT_FALSE(contains(run.steps, "progress ok completed")) << run.steps;
    const std::string log = root_.readFile(kLog);
    EXPECT_TRUE(
        contains(log, "received termination signal and will stop working (signal number 15)"))
        << log;
    EXPECT_TRUE(contains(log, "Background installation job was cancelled by user")) << log;
}

// Ctrl-C in the wizard's terminal (SIGINT to its process group, the page
// server's too) while the bootstrapper's package step runs: the step ends,
// the job stops, the browser's progress page is told that the installation
// failed, and the status tells a stopped run in text and XML, as the
// console wizard and the command line do. The page server is not started
// again on the way out: the wizard's address is announced once.
TEST_F(WebModeSandbox, CtrlCDuringTheBootstrapperStepIsRecordedAsAStoppedRun) {
    // The wizard leads a process group of its own, as a terminal's job does.
    const StoppedRun run = stopTheInstallation(" ctrl-c", "setsid ");
    EXPECT_TRUE(contains(run.output, "ERROR: Interrupted by user")) << run.output;
    const std::string started = "Web interface is now started.";
    const std::size_t first = run.output.find(started);
    EXPECT_TRUE(first != std::string::npos &&
                run.output.find(started, first + 1) == std::string::npos)
        << run.output;
    EXPECT_TRUE(contains(run.steps, "progress ok failed")) << run.steps << "\n" << run.output;
    EXPECT_TRUE(root_.run("dpkg -s vx-bootstrap | grep -q 'ok installed'").succeeded());
    EXPECT_FALSE(contains(run.status, "Deckwright finished.")) << run.status;
    const std::string xml = program("--query-status --enable-xml-output").output;
    EXPECT_TRUE(contains(xml, "finished=\"true\" failed=\"true\"")) << xml;
}

// The web wizard's installation killed, the whole tree at once, while
// vx-base's preinst runs: the status names the command line that finishes
// the job the operator chose in the pages, and that command finishes it.
TEST_F(WebModeSandbox, AnInstallationCutInItsPackageStepIsNamedForTheCommandLineToFinish) {
    root_.writeFile("/tmp/hold-vx-base-preinst", "");
    std::unique_ptr<sandbox::ChildProcess> installer = startInstallerToCut();
    std::unique_ptr<sandbox::ChildProcess> wizard =
        root_.start("python3 /tmp/web_client.py " + kSocket + " wizard 2>&1");
    ASSERT_TRUE(waitForFileWhileRunning(root_, "/tmp/at-vx-base-preinst"))
        << outputOf(*installer, "the installer");
    killWholeRun(root_);
    wizard->stop();
    outputOf(*installer, "the installer");
    installer->wait();
    root_.runChecked("rm -f /tmp/hold-* /tmp/at-*");
    ASSERT_TRUE(root_.exists(kFlag));

    const std::string status = program("--query-status").output;
    std::smatch named;
    ASSERT_TRUE(std::regex_search(
        status, named, std::regex("Run 'deckwright (install vexon-18.0 [^']+)' to finish it")))
        << status;
    const sandbox::CommandResult finished =
        program(named[1].str() + " --source " + mirror->httpUrl("/products.inf3"));
    EXPECT_TRUE(finished.succeeded()) << finished.output;
    EXPECT_EQ("", root_.run("dpkg --audit").output);
    const std::string installed =
        root_.runChecked("dpkg-query -W -f '${Package} ${Status}\\n' vx-base vx-web-apache");
    EXPECT_TRUE(contains(installed, "vx-base install ok installed")) << installed;
    EXPECT_TRUE(contains(installed, "vx-web-apache install ok installed")) << installed;
    EXPECT_FALSE(root_.exists(kFlag));
    EXPECT_FALSE(root_.exists(kJobRecord));
}

// "deckwright stop" of a wizard that has not started an installation ends
// it, and the status still tells the outcome of the change before it (one
// that failed here): the wizard changed nothing that could have failed.
TEST_F(WebModeSandbox, AWizardStoppedBeforeItsInstallationLeavesTheLastRunsStatus) {
    program("install vexon --preset recommended --source " +
            mirror->httpUrl("/missing/products.inf3"));
    const std::string before = program("--query-status").output;
    ASSERT_TRUE(contains(before, "Deckwright failed: ")) << before;
    std::unique_ptr<sandbox::ChildProcess> installer = startInstaller();
    const std::string releases =
        client("ask '<request><command value=\"get_releases_list\"/></request>'");
    ASSERT_TRUE(contains(releases, "vexon-18.0")) << releases;
    const sandbox::CommandResult stopped = program("stop");
    EXPECT_TRUE(contains(stopped.output, "Requested Vexon Installer shutdown.")) << stopped.output;
    const std::string output = outputOf(*installer, "the installer");
    installer->wait();
    EXPECT_TRUE(contains(root_.readFile(kLog), "received termination signal")) << output;

    const std::string status = program("--query-status").output;
    EXPECT_EQ(before, status);
    EXPECT_FALSE(contains(status, "Interrupted by user")) << status;
}

// A catalogue that demands another version of the installer: the web
// wizard answers "prepare_self_upgrade" while the job fetches it, then
// restarts into it, and the new version serves the wizard on.
TEST_F(WebModeSandbox, TheWizardUpgradesItselfToTheDemandedVersion) {
    const TempDir work("deckwright-web-upgrade");
    const sandbox::CommandResult made =
        sandbox::runCommand({DEMANDING_MIRROR, DECKWRIGHT_PROGRAM, signedMirror() + "/mirror",
                             work.path() + "/mirror"});
    ASSERT_EQ(0, made.status) << made.output;
    std::string next = made.output.substr(0, made.output.find_last_not_of('\n') + 1);
    next = next.substr(next.rfind('\n') + 1);
    // A local mirror: the test build of the program is larger than a download may be.
    root_.copyTreeIn(work.path() + "/mirror", "/srv/mirror");
    std::unique_ptr<sandbox::ChildProcess> installer =
        startInstaller(" --disable-browser --no-daemon", "/srv/mirror/");
    const std::string steps = client("upgrade");
    const std::string output = outputOf(*installer, "the installer");
    EXPECT_EQ(0, installer->wait()) << output;
    EXPECT_TRUE(contains(steps, "releases prepare_self_upgrade")) << steps;
    EXPECT_TRUE(contains(steps, "upgrade start_self_upgrade")) << steps;
    EXPECT_TRUE(contains(steps, "restarted_releases ok vexon-18.0") ||
                contains(steps, "restarted_releases warning vexon-18.0"))
        << steps;
    EXPECT_TRUE(contains(root_.readFile(kLog), "Installer " + next + " (revision"))
        << root_.readFile(kLog);
}

}  // namespace
