// The operator's stop (SIGINT, as Ctrl-C sends it) through each front end
// (the command line, the console wizard on a terminal, the web wizard with
// a client in the page server's place), while apt-get downloads the
// packages, before the package step (the bootstrapper's package), during it
// (the product's package) and after it (the POST action): every front end
// ends with the exit status of a stop and records the stop as the run's
// outcome, in text and XML, whatever the stop found done; a stop during the
// download ends the run before anything is unpacked. Each row is the
// program as a process in a copy of one prepared throwaway root over the
// sample mirror on 127.0.0.1; each stage is held at the mirror (a package
// file sent in part), at a maintainer script or at the POST action until
// the stop has been sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "tests/installer/console/TmuxSession.h"
#include "tests/installer/driver/ProgramInRoot.h"
#include "tests/installer/driver/SampleRoots.h"
#include "tests/support/FreePort.h"
#include "tests/support/sandbox/SampleMirrorSite.h"

namespace {

const char kBuildFile[] = "/vexon/18.0/debian-12-x86_64.build.inf3";
const char kSocket[] = "/run/deckwright_webui/socket";
const char kSecret[] = "websecretwebsecretwebsecret";
const char kFailureFlag[] = "/var/quindarel/deckwright-installation-failure.flag";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

enum class FrontEnd { COMMAND_LINE, CONSOLE, WEB };

/// The product's package file whose download the mirror holds in the
/// download stage.
const char kHeldDownload[] = "*/vx-base_18.0.1-1_all.deb";

/// Where the stop comes: the hold file that makes the stage wait (until
/// /tmp/go-on exists) and the file it touches when it does; without them
/// the mirror holds the download of kHeldDownload in its middle.
struct Stage {
    const char* name;
    const char* hold;
    const char* reached;
    /// The bootstrapper's package is in once the run has ended.
    bool bootstrapped;
    /// The product's packages and POST are in once the run has ended: the
    /// package step and what follows it run to their end before a stop.
    bool installed;
};

const Stage kStages[] = {
    {"during the download", nullptr, nullptr, false, false},
    {"before the package step", "/tmp/hold-vx-bootstrap-preinst", "/tmp/at-vx-bootstrap-preinst",
     true, false},
    {"during the package step", "/tmp/hold-vx-base-preinst", "/tmp/at-vx-base-preinst", true, true},
    {"after the package step", "/tmp/hold-post", "/tmp/at-post", true, true},
};

class StopOutcomes : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ProgramInRoot::privateIpc();
        site = new sandbox::SampleMirrorSite(SAMPLE_MIRROR_DIR);
        addPostAction(site->folder() + kBuildFile, "/usr/local/bin/vx-post-setup");
        prepared = new sandbox::ThrowawayRoot();
        site->prepareDebianRoot(*prepared);
        prepared->writeFile("/usr/local/bin/vx-post-setup", kHeldPostAction, 0755);
        prepared->copyIn(WEB_CLIENT, "/tmp/web_client.py");
        prepared->writeFile("/root/.deckwrightrc", "SKIP_REPOSITORIES_CHECK = yes\nWEB_PORT = " +
                                                       std::to_string(freePort()) + "\n");
        prepared->writeFile("/var/quindarel/feedback-disabled", "");
        kept = new sandbox::KeptState(prepared->keepState());
    }
    static void TearDownTestSuite() {
        delete kept;
        delete prepared;
        delete site;
    }

    /// The front end's run, started in the background of the root with its
    /// pid in /tmp/run.pid; its output and exit status come from finish().
    void start(FrontEnd front) {
        const std::string program =
            "exec env HOME=/root TERM=xterm " + std::string(DECKWRIGHT_PROGRAM);
        const std::string source = " --source " + site->catalogueUrl();
        switch (front) {
            case FrontEnd::COMMAND_LINE:
                run_ = root_->start("cd / && sh -c 'echo $$ >/tmp/run.pid; " + program +
                                    " install vexon --preset recommended" + source +
                                    "' 2>&1; echo \"rc $?\"");
                return;
            case FrontEnd::WEB:
                run_ = root_->start("cd / && sh -c 'echo $$ >/tmp/run.pid; WEB_SECRET=" +
                                    std::string(kSecret) + " " + program +
                                    " --web-interface --disable-browser --no-daemon "
                                    "--target /root/vexon" +
                                    source + "' 2>&1; echo \"rc $?\"");
                browser_ = root_->start("python3 /tmp/web_client.py " + std::string(kSocket) +
                                        " wizard 2>&1");
                return;
            case FrontEnd::CONSOLE:
                console_.reset(new TmuxSession(
                    root_->commandLine("cd / && sh -c 'echo $$ >/tmp/run.pid; " + program +
                                       " --target /root/dw" + source + "'"),
                    100, 50));
                installEverything(*console_);
                return;
        }
    }

    /// From the welcome page: a custom installation of every component, its
    /// settings answered, up to the start of the installation.
    static void installEverything(TmuxSession& session) {
        const std::vector<std::pair<std::string, std::string>> answers = {
            {"[F/q]:", "f"},
            {"Select the installation type for Vexon Heron", "3"},
            {"(*) Custom", "f"},
            {"Main components list for Vexon", "a"},
            {"5 of 5 components selected", "f"},
            {Messages().get("options_page_hdr"), "f"},
            {"Administrator's e-mail address:", "admin@example.com"},
            {"Port of the control panel [8443]:", ""},
            {"Serve the panel over HTTPS [yes]:", ""},
            {"Select a number [1-2]:", ""},
            {"Administrator's password:", "Sup3r-Secret-9"},
            {"Retype password:", "Sup3r-Secret-9"},
            {"Host name of the server:", "panel.example.com"},
            {"[F/r]:", "f"},
            {"[F/b/q/s]:", "f"},
        };
        for (const auto& answer : answers) {
            session.waitFor(answer.first);
            session.typeLine(answer.second);
        }
    }

    /// What the run wrote and its exit status, once it has ended.
    struct Ending {
        int code = -1;
        std::string output;
    };
    Ending finish(FrontEnd front) {
        Ending ending;
        if (front == FrontEnd::CONSOLE) {
            ending.output = console_->waitFor("[exited", std::chrono::seconds(240));
            const std::size_t at = ending.output.rfind("[exited ");
            if (at != std::string::npos) ending.code = std::stoi(ending.output.substr(at + 8));
            return ending;
        }
        std::string line;
        while (run_->readLine(&line)) {
            if (line.compare(0, 3, "rc ") == 0) ending.code = std::stoi(line.substr(3));
            ending.output += line + "\n";
        }
        run_->wait();
        if (browser_) {
            std::string said;
            while (browser_->readLine(&line)) said += line + "\n";
            browser_->wait();
            ending.output += "the browser:\n" + said;
        }
        return ending;
    }

    void row(FrontEnd front, const char* name, const Stage& stage) {
        const std::string row = std::string(name) + ", " + stage.name;
        root_.reset(new sandbox::ThrowawayRoot(*kept));
        const ProgramInRoot program(*root_);
        // The last run finished well: a stop must not leave that standing.
        ASSERT_EQ(0, program.run("list --source " + site->catalogueUrl()).exitCode) << row;
        if (stage.hold)
            root_->writeFile(stage.hold, "");
        else
            site->server().setFaults(kHeldDownload, {sandbox::MirrorFault::hold(100)});
        // The mirror's log holds the rows before this one too.
        heldDownloadsBefore = heldDownloads();
        start(front);
        const bool reached = stage.reached ? waitForFileWhileRunning(*root_, stage.reached)
                                           : waitWhileRunning(*root_, heldDownloadAsked);
        EXPECT_TRUE(reached) << row;
        if (reached) root_->runChecked("kill -INT $(cat /tmp/run.pid)");
        root_->writeFile("/tmp/go-on", "");
        site->server().releaseHolds();
        const Ending ending = finish(front);
        site->server().clearFaults();

        EXPECT_EQ(2, ending.code) << row << "\n" << ending.output << program.log();
        EXPECT_TRUE(contains(ending.output, "Interrupted by user")) << row << "\n" << ending.output;
        if (front == FrontEnd::WEB) {
            EXPECT_TRUE(contains(ending.output, "progress ok failed"))
                << row << "\n" << ending.output;
        }
        const std::string text = program.run("--query-status").out;
        EXPECT_TRUE(contains(text, "Deckwright failed: Interrupted by user")) << row << "\n" << text;
        EXPECT_FALSE(contains(text, "Deckwright finished.")) << row << "\n" << text;
        const std::string xml = program.run("--query-status --enable-xml-output").out;
        EXPECT_TRUE(contains(xml, "finished=\"true\" failed=\"true\"><error>Interrupted by user"))
            << row << "\n" << xml;

        EXPECT_EQ("", root_->run("dpkg --audit").output) << row;
        EXPECT_EQ(
            stage.bootstrapped,
            root_->run("dpkg -s vx-bootstrap 2>/dev/null | grep -q 'ok installed'").succeeded())
            << row;
        EXPECT_EQ(stage.installed,
                  root_->run("dpkg -s vx-base 2>/dev/null | grep -q 'ok installed'").succeeded())
            << row;
        EXPECT_EQ(stage.installed ? "1\n" : "0\n",
                  root_->run("cat /var/lib/vexon/post.log 2>/dev/null | grep -c finished").output)
            << row;
        // No job is left to finish: what the stop cut changed no package,
        // or its package step and POST ran to their end.
        EXPECT_FALSE(root_->exists(kFailureFlag)) << row;
        EXPECT_FALSE(contains(text, "did not finish")) << row << "\n" << text;
        run_.reset();
        browser_.reset();
        console_.reset();
    }

    /// How often apt-get has asked the mirror for the held package file.
    static std::size_t heldDownloads() {
        const std::string held = kHeldDownload + 1;
        std::size_t asked = 0;
        for (const sandbox::MirrorRequest& request : site->server().requests())
            if (request.target.size() >= held.size() &&
                request.target.compare(request.target.size() - held.size(), held.size(), held) == 0)
                ++asked;
        return asked;
    }
    /// Whether this row's run has asked for the held package file.
    static bool heldDownloadAsked() { return heldDownloads() > heldDownloadsBefore; }
    static std::size_t heldDownloadsBefore;

    void table(FrontEnd front, const char* name) {
        for (const Stage& stage : kStages) row(front, name, stage);
    }

    static sandbox::SampleMirrorSite* site;
    static sandbox::ThrowawayRoot* prepared;
    static sandbox::KeptState* kept;
    std::unique_ptr<sandbox::ThrowawayRoot> root_;
    std::unique_ptr<sandbox::ChildProcess> run_;
    std::unique_ptr<sandbox::ChildProcess> browser_;
    std::unique_ptr<TmuxSession> console_;
};

sandbox::SampleMirrorSite* StopOutcomes::site = nullptr;
sandbox::ThrowawayRoot* StopOutcomes::prepared = nullptr;
sandbox::KeptState* StopOutcomes::kept = nullptr;
std::size_t StopOutcomes::heldDownloadsBefore = 0;

TEST_F(StopOutcomes, OnTheCommandLine) { table(FrontEnd::COMMAND_LINE, "the command line"); }

TEST_F(StopOutcomes, InTheConsoleWizard) { table(FrontEnd::CONSOLE, "the console wizard"); }

TEST_F(StopOutcomes, InTheWebWizard) { table(FrontEnd::WEB, "the web wizard"); }

}  // namespace
