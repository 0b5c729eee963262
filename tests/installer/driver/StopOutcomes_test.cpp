// The operator's stop (SIGINT as Ctrl-C sends it, SIGTERM, and "deckwright
// stop", a SIGHUP) through each front end (the command line, the console
// wizard on a terminal, the web wizard walked by a client of its socket and
// followed by a browser through the page server), while apt-get downloads
// the packages, in the bootstrapper's step (its package), during the package
// step (the product's package) and after it (the POST action): every front
// end ends with the exit status of a stop, says before the stop's message
// what the stop left (no package changed, only the bootstrapper, or the
// changes applied before the stop took effect), the browser gets it too
// before the page server ends, and each records the stop with that line as
// the run's outcome, in text and XML; every stop ends the download before
// anything is unpacked and the bootstrapper's step before the product's
// packages. Each row is the
// program as a process in a copy of one prepared throwaway root over the
// sample mirror on 127.0.0.1; each stage is held at the mirror (a package
// file sent in part), at a maintainer script or at the POST action until
// the stop has been sent.
#include <gtest/gtest.h>
#include <signal.h>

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
    /// The line that says what the stop left, before the stop's message.
    std::string left;
};

const std::vector<Stage>& stages() {
    static const std::vector<Stage> all = {
        {"during the download", nullptr, nullptr, false, false,
         Messages().get("error_sys_unchanged")},
        {"in the bootstrapper's step", "/tmp/hold-vx-bootstrap-preinst",
         "/tmp/at-vx-bootstrap-preinst", true, false,
         "Only the bootstrapper was installed (vx-bootstrap "},
        {"during the package step", "/tmp/hold-vx-base-preinst", "/tmp/at-vx-base-preinst", true,
         true, Messages().get("stop_after_changes")},
        {"after the package step", "/tmp/hold-post", "/tmp/at-post", true, true,
         Messages().get("stop_after_changes")},
    };
    return all;
}

/// How the operator stops the run, as a command in the root.
struct Stop {
    const char* name;
    std::string command;
};

const Stop kSigint{"SIGINT", "kill -INT $(cat /tmp/run.pid)"};
/// Ctrl-C in the terminal of a program that leads its process group: SIGINT
/// to the whole group, the web wizard's page server too.
const Stop kCtrlC{"Ctrl-C", "kill -INT -$(cat /tmp/run.pid)"};
const Stop kSigterm{"SIGTERM", "kill -TERM $(cat /tmp/run.pid)"};
/// The README's stop: a SIGHUP, honoured once the operation may be cut.
const Stop kStopCommand{"deckwright stop", "cd / && " + std::string(DECKWRIGHT_PROGRAM) + " stop"};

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
        web_port = freePort();
        prepared->writeFile("/root/.deckwrightrc", "SKIP_REPOSITORIES_CHECK = yes\nWEB_PORT = " +
                                                       std::to_string(web_port) + "\n");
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
                // It leads its own process group, as a terminal's job does.
                run_ = root_->start("cd / && setsid sh -c 'echo $$ >/tmp/run.pid; WEB_SECRET=" +
                                    std::string(kSecret) + " " + program +
                                    " --web-interface --disable-browser --no-daemon "
                                    "--target /root/vexon" +
                                    source + "' 2>&1; echo \"rc $?\"");
                // The progress is followed through the page server, as the
                // progress page follows it.
                browser_ = root_->start("python3 /tmp/web_client.py " + std::string(kSocket) +
                                        " wizard-browser " + std::to_string(web_port) + " " +
                                        kSecret + " 2>&1");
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

    void row(FrontEnd front, const char* name, const Stop& stop, const Stage& stage) {
        const std::string row = std::string(name) + ", " + stop.name + ", " + stage.name;
        root_.reset(new sandbox::ThrowawayRoot(*kept));
        const ProgramInRoot program(*root_);
        // The last run finished well: a stop must not leave that standing.
        ASSERT_EQ(0, program.run("list --source " + site->catalogueUrl()).exitCode) << row;
        if (stage.hold)
            root_->writeFile(stage.hold, "");
        else
            site->server().setFaults(kHeldDownload, {sandbox::MirrorFault::hold(100)});
        // The mirror's requests of the earlier rows are counted too.
        const std::size_t asked = heldDownloadRequests();
        start(front);
        const bool reached =
            stage.reached ? waitForFileWhileRunning(*root_, stage.reached)
                          : waitWhileRunning(*root_, [asked] { return heldDownloadRequests() > asked; });
        EXPECT_TRUE(reached) << row;
        if (reached && !stage.hold) expectDownloadSaid(program, row);
        if (reached) root_->runChecked(stop.command);
        root_->writeFile("/tmp/go-on", "");
        site->server().releaseHolds();
        const Ending ending = finish(front);
        site->server().clearFaults();

        EXPECT_EQ(2, ending.code) << row << "\n" << ending.output << program.log();
        EXPECT_TRUE(contains(ending.output, "Interrupted by user")) << row << "\n" << ending.output;
        // What the stop left, said before the stop's message.
        const std::size_t left = ending.output.find(stage.left);
        EXPECT_TRUE(left != std::string::npos &&
                    left < ending.output.rfind("ERROR: Interrupted by user"))
            << row << "\n" << ending.output;
        if (front == FrontEnd::WEB) {
            // The browser got the installer's last answer before the page
            // server ended, and it tells the stop and what it left.
            EXPECT_TRUE(contains(ending.output, "progress feed failed")) << row << "\n"
                                                                         << ending.output;
            EXPECT_TRUE(contains(ending.output, "\nstopped " + stage.left)) << row << "\n"
                                                                            << ending.output;
            // A stop does not start the page server again on the way out:
            // the wizard's address is announced once.
            const std::string started = "Web interface is now started.";
            const std::size_t first = ending.output.find(started);
            EXPECT_TRUE(first != std::string::npos &&
                        ending.output.find(started, first + 1) == std::string::npos)
                << row << "\n"
                << ending.output;
        }
        const std::string text = program.run("--query-status").out;
        EXPECT_TRUE(contains(text, "Deckwright failed: Interrupted by user\n" + stage.left))
            << row << "\n" << text;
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

    /// While the mirror holds a package file, the status and the refusal
    /// of a second run say that the packages are being downloaded.
    void expectDownloadSaid(const ProgramInRoot& program, const std::string& row) {
        const std::string downloading = ": - " + Messages().get("downloading_pkgs") + "\n";
        const std::string text = program.run("--query-status").out;
        EXPECT_TRUE(contains(stepLine(text), downloading)) << row << "\n" << text;
        const ProgramOutcome busy =
            program.run("install vexon --preset recommended --source " + site->catalogueUrl());
        EXPECT_TRUE(contains(busy.out, "BUSY")) << row << "\n" << busy.out << busy.err;
        EXPECT_TRUE(contains(stepLine(busy.out), downloading)) << row << "\n" << busy.out;
    }

    /// The status's line of the current step, with its line end.
    static std::string stepLine(const std::string& status) {
        const std::size_t at = status.find("Current step: ");
        if (at == std::string::npos) return std::string();
        return status.substr(at, status.find('\n', at) + 1 - at);
    }

    /// How often apt-get has asked the mirror for the held package file.
    static std::size_t heldDownloadRequests() {
        const std::string held = kHeldDownload + 1;
        std::size_t count = 0;
        for (const sandbox::MirrorRequest& request : site->server().requests())
            if (request.target.size() >= held.size() &&
                request.target.compare(request.target.size() - held.size(), held.size(), held) == 0)
                ++count;
        return count;
    }

    void table(FrontEnd front, const char* name, const std::vector<Stop>& stops) {
        for (const Stop& stop : stops)
            for (const Stage& stage : stages()) row(front, name, stop, stage);
    }

    static sandbox::SampleMirrorSite* site;
    static sandbox::ThrowawayRoot* prepared;
    static sandbox::KeptState* kept;
    static int web_port;
    std::unique_ptr<sandbox::ThrowawayRoot> root_;
    std::unique_ptr<sandbox::ChildProcess> run_;
    std::unique_ptr<sandbox::ChildProcess> browser_;
    std::unique_ptr<TmuxSession> console_;
};

sandbox::SampleMirrorSite* StopOutcomes::site = nullptr;
sandbox::ThrowawayRoot* StopOutcomes::prepared = nullptr;
sandbox::KeptState* StopOutcomes::kept = nullptr;
int StopOutcomes::web_port = 0;

/// A run after a successful installation that changes nothing: its status
/// must stay the installation's.
struct IdleRun {
    const char* name;
    /// The command line's arguments, after the program's name; empty: the
    /// console wizard, left on its welcome page with these tmux keys, or
    /// with SIGINT as Ctrl-C sends it when there are none.
    std::string arguments;
    const char* keys;
};

// Only a change writes the outcome that the status tells: a listing, good or
// failing, and a console wizard left on its welcome page (Ctrl-D, Ctrl-C, its
// quit) leave the status of the installation before them, in text and XML.
TEST_F(StopOutcomes, RunsThatChangeNothingLeaveTheLastChangesStatus) {
    root_.reset(new sandbox::ThrowawayRoot(*kept));
    const ProgramInRoot program(*root_);
    const std::string source = " --source " + site->catalogueUrl();
    ASSERT_EQ(0, program.run("install vexon --preset recommended" + source).exitCode)
        << program.log();
    const std::string text = program.run("--query-status").out;
    const std::string xml = program.run("--query-status --enable-xml-output").out;
    ASSERT_TRUE(contains(text, "Deckwright finished.")) << text;
    const IdleRun runs[] = {
        {"a listing", "list" + source, nullptr},
        {"a failing listing", "list --source " + site->server().httpUrl("/missing/products.inf3"),
         nullptr},
        {"Ctrl-D on the welcome page", "", "C-d"},
        {"Ctrl-C on the welcome page", "", nullptr},
        {"the wizard quit on its welcome page", "", "q Enter"},
    };
    for (const IdleRun& run : runs) {
        if (run.arguments.empty()) {
            TmuxSession console(root_->commandLine(
                                    "cd / && sh -c 'echo $$ >/tmp/run.pid; exec env HOME=/root "
                                    "TERM=xterm " +
                                    std::string(DECKWRIGHT_PROGRAM) + " --target /root/dw" +
                                    source + "'"),
                                100, 50);
            console.waitFor("[F/q]:");
            if (run.keys)
                console.keys(run.keys);
            else
                root_->runChecked("kill -INT $(cat /tmp/run.pid)");
            console.waitFor("[exited");
        } else {
            program.run(run.arguments);
        }
        EXPECT_EQ(text, program.run("--query-status").out) << run.name;
        EXPECT_EQ(xml, program.run("--query-status --enable-xml-output").out) << run.name;
    }
    root_.reset();
}

// A change with XML output and --no-daemon runs in the foreground and its
// document reports its outcome: a package the mirror does not have fails
// the download, and the document says so, with nothing changed.
TEST_F(StopOutcomes, AnXmlChangeInTheForegroundReportsItsOutcome) {
    root_.reset(new sandbox::ThrowawayRoot(*kept));
    const ProgramInRoot program(*root_);
    site->server().setFaults(kHeldDownload, {sandbox::MirrorFault::withStatusOnly(404)});
    const ProgramOutcome outcome = program.run("install vexon --preset recommended --xml "
                                               "--no-daemon --source " +
                                               site->catalogueUrl());
    site->server().clearFaults();
    EXPECT_EQ(0, outcome.exitCode) << outcome.out << outcome.err;
    EXPECT_FALSE(contains(outcome.out, "Installation started")) << outcome.out;
    EXPECT_TRUE(contains(outcome.out, "status=\"install_error\"")) << outcome.out << outcome.err;
    EXPECT_TRUE(contains(outcome.out, "vx-base")) << outcome.out;
    EXPECT_TRUE(contains(outcome.out, Messages().get("error_sys_unchanged"))) << outcome.out;
    EXPECT_FALSE(root_->run("dpkg -s vx-bootstrap 2>/dev/null | grep -q 'ok installed'").succeeded());
    root_.reset();
}

/// A stop that comes before the program can take it: blocked and pending
/// when the program is started, or sent to it between its start and its
/// handler.
struct EarlyStop {
    const char* name;
    int signal;
    /// The command that sends it to the program, whose pid /tmp/run.pid holds.
    const char* kill;
};

const EarlyStop kEarlyStops[] = {{"SIGINT", SIGINT, "kill -INT $(cat /tmp/run.pid)"},
                                 {"SIGTERM", SIGTERM, "kill -TERM $(cat /tmp/run.pid)"},
                                 {"SIGHUP", SIGHUP, "kill -HUP $(cat /tmp/run.pid)"}};

/// What an early stop must leave: the exit status of a stop, the stop in
/// the output and in the status, and no package changed.
void expectStoppedBeforeAnyChange(const sandbox::ThrowawayRoot& root, const ProgramInRoot& program,
                                  const EarlyStop& stop, int code, const std::string& output) {
    EXPECT_EQ(2, code) << stop.name << "\n" << output << program.log();
    EXPECT_TRUE(contains(output, "Interrupted by user")) << stop.name << "\n" << output;
    const std::string text = program.run("--query-status").out;
    EXPECT_TRUE(contains(text, "Deckwright failed: Interrupted by user")) << stop.name << "\n"
                                                                          << text;
    EXPECT_EQ("", root.run("dpkg --audit").output) << stop.name;
    EXPECT_FALSE(root.run("dpkg -s vx-bootstrap 2>/dev/null | grep -q 'ok installed'").succeeded())
        << stop.name;
    EXPECT_FALSE(root.exists(kFailureFlag)) << stop.name;
}

// A stop that comes at the program's very start, before its handler is in
// place (Ctrl-C as the run begins, "deckwright stop" as soon as a run in the
// background said it started), waits for the handler and is recorded as any
// stop is: exit status 2, the stop in the output and in the status, nothing
// changed. It never ends the program with the signal's default action, nor
// is it lost.
TEST_F(StopOutcomes, AStopAtTheProgramsStartWaitsForItsHandler) {
    for (const EarlyStop& stop : kEarlyStops) {
        root_.reset(new sandbox::ThrowawayRoot(*kept));
        const ProgramInRoot program(*root_);
        const std::string early =
            "import os, signal, sys\n"
            "signal.pthread_sigmask(signal.SIG_BLOCK, [" +
            std::to_string(stop.signal) +
            "])\n"
            "os.kill(os.getpid(), " +
            std::to_string(stop.signal) +
            ")\n"
            "os.execv(sys.argv[1], sys.argv[1:])\n";
        root_->writeFile("/tmp/early_stop.py", early);
        const sandbox::CommandResult run = root_->run(
            "cd / && python3 /tmp/early_stop.py /usr/bin/env HOME=/root TERM=xterm " +
            std::string(DECKWRIGHT_PROGRAM) + " install vexon --preset recommended --source " +
            site->catalogueUrl() + " 2>&1");
        expectStoppedBeforeAnyChange(*root_, program, stop, run.exitCode(), run.output);
    }
    root_.reset();
}

/// The root's cached installer, which the program asks for its version
/// before it runs a newer one, named for the sample root's platform; it
/// answers an older version (and is then removed) once /tmp/go-on exists.
const char kCachedInstaller[] =
    "/var/cache/quindarel_installer/quindarel_installer_Debian_12.0_x86_64_99.0.0";
const char kHeldVersionAnswer[] =
    "#!/bin/sh\n"
    "touch /tmp/at-version\n"
    "while [ ! -e /tmp/go-on ]; do sleep 0.05; done\n"
    "echo 0.0.1\n";

// The same stop sent to the running program after its start, while it
// waits for a cached installer's answer before its handler is in place:
// held from the program's first line, it waits for the handler too.
TEST_F(StopOutcomes, AStopBeforeTheHandlerIsInPlaceWaitsForIt) {
    for (const EarlyStop& stop : kEarlyStops) {
        root_.reset(new sandbox::ThrowawayRoot(*kept));
        const ProgramInRoot program(*root_);
        root_->writeFile("/tmp/cached-installer", kHeldVersionAnswer, 0755);
        root_->runChecked(std::string("install -d -m 700 /var/cache/quindarel_installer && "
                                      "install -m 755 /tmp/cached-installer ") +
                          kCachedInstaller + " && md5sum " + kCachedInstaller + " >" +
                          kCachedInstaller + ".md5sum");
        start(FrontEnd::COMMAND_LINE);
        const bool reached = waitForFileWhileRunning(*root_, "/tmp/at-version");
        EXPECT_TRUE(reached) << stop.name;
        if (reached) root_->runChecked(stop.kill);
        root_->writeFile("/tmp/go-on", "");
        const Ending ending = finish(FrontEnd::COMMAND_LINE);
        expectStoppedBeforeAnyChange(*root_, program, stop, ending.code, ending.output);
        EXPECT_FALSE(root_->exists(kCachedInstaller)) << stop.name << "\n" << ending.output;
        run_.reset();
    }
    root_.reset();
}

// Each signal's way through the program is the same in every front end:
// SIGTERM has its rows on the command line, and the web wizard's SIGINT
// comes as Ctrl-C sends it, to its process group with the page server.
TEST_F(StopOutcomes, OnTheCommandLine) {
    table(FrontEnd::COMMAND_LINE, "the command line", {kSigint, kSigterm, kStopCommand});
}

TEST_F(StopOutcomes, InTheConsoleWizard) {
    table(FrontEnd::CONSOLE, "the console wizard", {kSigint, kStopCommand});
}

TEST_F(StopOutcomes, InTheWebWizard) {
    table(FrontEnd::WEB, "the web wizard", {kCtrlC, kStopCommand});
}

}  // namespace
