// An installation killed or stopped at each of its stages, then run again:
// deckwright as a process in a throwaway Debian root against the signed
// sample mirror on 127.0.0.1, with a POST action added to its build file.
// Each stage is reached by an event: the mirror's stalled answer to the
// catalogue or the build file, stand-ins for apt-get, the POST action and
// the mail command that wait while a hold file exists, and the sample's
// package whose configuration waits likewise. After a kill the next run must
// leave the system as an uninterrupted run does: dpkg's database clean, the
// chosen components installed, POST run once to its end, no failure flag,
// apt's lists and keyrings alike. A stop leaves that already where it waits
// for the stage (acknowledged at once where the package step or POST holds
// it, and recorded in the log and the status), and otherwise apt's
// configuration as before the run, within a second where the stage changes
// nothing; the next run after a SIGTERM ends as after a kill. While a killed
// run's failure flag is there, the status names the cut installation, also
// after a listing.
#include <gtest/gtest.h>

#include <boost/algorithm/string/replace.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/installer/driver/ProgramInRoot.h"
#include "tests/installer/driver/SampleRoots.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"
#include "tests/support/sandbox/SampleMirrorSite.h"
#include "tests/support/sandbox/TreeCache.h"

namespace {

const char kFlag[] = "/var/quindarel/deckwright-installation-failure.flag";
const char kBuildFile[] = "/vexon/18.0/debian-12-x86_64.build.inf3";
/// What the run says at once when a stop is held, and what it records.
const char kStopHeld[] =
    "Stop requested: the package step and post-installation actions finish first";
const char kStopWasHeld[] =
    "A stop was requested during the package step and held until the post-installation "
    "actions had finished.";
/// The command that finishes the cut installation, as its job record names it.
const char kFinishing[] = "deckwright install vexon-18.0 --components base,apache,postfix";
const char kPath[] = "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";

/// apt-get as the program calls it, holding "update" and the simulation
/// while /tmp/hold-update or /tmp/hold-simulation exists (and saying so with
/// /tmp/at-<stage>) until /tmp/go-on exists.
const char kAptGetStandIn[] =
    "#!/bin/sh\n"
    "case \" $* \" in\n"
    "  *\" update \"*) stage=update ;;\n"
    "  *\" --just-print \"*) stage=simulation ;;\n"
    "  *) stage=none ;;\n"
    "esac\n"
    "if [ -e /tmp/hold-$stage ]; then touch /tmp/at-$stage\n"
    "  while [ ! -e /tmp/go-on ]; do sleep 0.05; done; fi\n"
    "exec /usr/bin/apt-get \"$@\"\n";

/// The POST action: records its start and its end, and waits in between
/// while /tmp/hold-post exists.
const char* const kPostAction = kHeldPostAction;

/// The mail command of "--email", the last thing a run does.
const char kMailStandIn[] =
    "#!/bin/sh\n"
    "cat >/dev/null\n"
    "if [ -e /tmp/hold-report ]; then touch /tmp/at-report\n"
    "  while [ ! -e /tmp/go-on ]; do sleep 0.05; done; fi\n";

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

/// The time from a stop to the program's exit where the stage changes
/// nothing. The stand-in command of those stages waits until the test lets
/// it go, which these rows never do, so a stop that waited for the command
/// would not end the run before exitOf() gives up (two minutes). A cut run
/// ends in well under a second on an idle machine; ten seconds is far from
/// both, so a loaded machine cannot fail a sound stop.
const long long kStopWithinNs = 10LL * 1000 * 1000 * 1000;

/// How a row ends the run: SIGKILL of the program and everything it
/// started, or a stop (SIGTERM, SIGINT, "deckwright stop --terminate").
enum class Way { KILL, SIGTERM_, SIGINT_, STOP_TERMINATE };

/// A stage of the installation and how a row reaches it.
struct Stage {
    const char* name;
    /// The mirror path whose answer stalls (the run is there once it asked
    /// for it), or empty.
    std::string stalledPath;
    /// Otherwise the hold file that makes the stand-in wait, and the file
    /// it touches when it does.
    std::string hold;
    std::string reached;
    /// A stop waits for this stage (the package step and what must follow
    /// it, the mail of the report): the hold is lifted after the stop.
    bool stopWaits;
    /// The stage changes nothing: a stop ends the program at once, without
    /// waiting for the stage's command (kStopWithinNs).
    bool stopAtOnce;
    /// The stage holds a stop until POST has ended (the package step and
    /// POST): the run says so at once, and records it.
    bool holdsStops;
};

const std::vector<Stage>& stages() {
    static const std::vector<Stage> all = {
        {"catalogue", "/products.inf3", "", "", false, false, false},
        {"build file", kBuildFile, "", "", false, false, false},
        {"apt-get update", "", "/tmp/hold-update", "/tmp/at-update", false, true, false},
        {"simulation", "", "/tmp/hold-simulation", "/tmp/at-simulation", false, true, false},
        {"package step", "", "/tmp/hold-configure", "/tmp/configuring", true, false, true},
        {"POST", "", "/tmp/hold-post", "/tmp/at-post", true, false, true},
        {"report", "", "/tmp/hold-report", "/tmp/at-report", true, false, false},
    };
    return all;
}

class InterruptedRuns : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ProgramInRoot::privateIpc();
        site = new sandbox::SampleMirrorSite(SAMPLE_MIRROR_DIR);
        addPostAction(site->folder() + kBuildFile, "/usr/local/bin/vx-post-setup");
        reference = new std::string(referenceAptState());
    }

    /// What an uninterrupted installation leaves of apt's configuration,
    /// made once for every test process of a build (CTest runs each test
    /// as one) and kept in the build tree under what it depends on: the
    /// program, the site, this test's code, and the root it starts from
    /// with the versions of apt and dpkg there.
    static std::string referenceAptState() {
        const TempDir work("deckwright-reference");
        {
            sandbox::ThrowawayRoot root;
            prepare(root);
            std::ofstream(work.file("inputs"))
                << aptState(root)
                << root.runChecked("apt-get --version | head -n 1; dpkg --version | head -n 1");
        }
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        sandbox::makeCachedTree(
            "interrupted-runs-reference",
            {work.file("inputs"), ProgramInRoot::program(), site->folder(), self},
            [](const std::string& folder) {
                sandbox::ThrowawayRoot root;
                prepare(root);
                const ProgramOutcome outcome = ProgramInRoot(root).run(install());
                if (outcome.exitCode != 0)
                    throw std::runtime_error("the uninterrupted installation failed:\n" +
                                             outcome.out);
                std::filesystem::create_directories(folder);
                std::ofstream(folder + "/apt-state") << aptState(root);
            },
            work.file("reference"));
        return readFile(work.file("reference/apt-state"));
    }
    static void TearDownTestSuite() {
        delete reference;
        delete site;
    }

    /// The system's sources and the stand-ins of a row's root.
    static void prepare(const sandbox::ThrowawayRoot& root) {
        site->prepareDebianRoot(root);
        root.writeFile("/usr/local/sbin/apt-get", kAptGetStandIn, 0755);
        root.writeFile("/usr/local/bin/vx-post-setup", kPostAction, 0755);
        root.writeFile("/usr/local/bin/s-nail", kMailStandIn, 0755);
    }

    /// The command line of the installation (the program's arguments).
    static std::string install() {
        return "install vexon --preset recommended --email root@example.com --source " +
               site->catalogueUrl();
    }

    /// apt's source lists, keyrings and other files under /etc/apt by their
    /// digests, the mirror's address (its port is each process's own) read
    /// as "<mirror>" in their contents and names. Only the few files that
    /// name the mirror are read through sed one by one; one md5sum digests
    /// the rest (a pipeline per file was most of what these tests cost).
    static std::string aptConfiguration(const sandbox::ThrowawayRoot& root) {
        const std::string address = mirrorAddress();
        return root.runChecked(
            "cd /etc/apt && { find . -type f | sort | xargs -r grep -LF '" + address +
            "' | xargs -r md5sum; grep -rlF '" + address +
            "' . | while IFS= read -r f; do printf '%s  %s\\n' \"$(" + unported() +
            " \"$f\" | md5sum | cut -c1-32)\" \"$f\"; done; } | sort -k2 | " + unported());
    }

    /// That, and the names of the index files apt fetched.
    static std::string aptState(const sandbox::ThrowawayRoot& root) {
        return aptConfiguration(root) +
               root.runChecked("ls /var/lib/apt/lists | grep -v -x -e lock -e partial | sort | " +
                               unported());
    }

    /// The mirror's "<host>:<port>".
    static std::string mirrorAddress() {
        return site->server().httpUrl("").substr(std::strlen("http://"));
    }

    /// The sed command that writes the mirror's address as "<mirror>".
    static std::string unported() {
        std::string address = mirrorAddress();
        boost::replace_all(address, ".", "\\.");
        return "sed 's/" + address + "/<mirror>/g'";
    }

    /// Starts the installation (its pid in /tmp/run.pid once this returns);
    /// the shell ends with "rc <exit code> <time of the exit>".
    std::unique_ptr<sandbox::ChildProcess> startRun() {
        std::unique_ptr<sandbox::ChildProcess> run = root->start(
            "cd / && " + std::string(kPath) + " " + ProgramInRoot::program() + " " + install() +
            " >/tmp/run.out 2>&1 & echo $! >/tmp/run.pid; echo started; wait $!; "
            "echo \"rc $? $(date +%s%N)\"");
        std::string line;
        EXPECT_TRUE(run->readLine(&line) && line == "started") << line;
        return run;
    }

    /// Waits until the run has reached the stage, or ended (a failure).
    /// asked: how often the stalled path had been asked for before the run.
    ::testing::AssertionResult reach(const Stage& stage, std::size_t asked) {
        if (!stage.stalledPath.empty()) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            while (site->server().requestsFor(stage.stalledPath).size() <= asked) {
                if (std::chrono::steady_clock::now() > end)
                    return ::testing::AssertionFailure()
                           << "no request for " << stage.stalledPath << "\n"
                           << root->readFile("/tmp/run.out");
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            return ::testing::AssertionSuccess();
        }
        if (waitForFileWhileRunning(*root, stage.reached)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the run ended before the " << stage.name << ":\n"
                                             << root->readFile("/tmp/run.out");
    }

    /// The time now, as `date +%s%N` gives it in the root, in nanoseconds.
    static long long nowNs() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    /// Ends the run the row's way; the time the stop was sent (nowNs()).
    long long end(Way way) {
        switch (way) {
            case Way::KILL:
                // Everything of the run at once: the program and every
                // process it started, each command in a group of its own
                // and dpkg in a session of its own (apt-get's terminal).
                // Stopped first, so that none starts another meanwhile.
                killWholeRun(*root);
                return nowNs();
            case Way::SIGTERM_:
                return std::stoll(root->runChecked("date +%s%N; kill -TERM $(cat /tmp/run.pid)"));
            case Way::SIGINT_:
                return std::stoll(root->runChecked("date +%s%N; kill -INT $(cat /tmp/run.pid)"));
            case Way::STOP_TERMINATE: {
                // The signal is sent once the command has started: the
                // time it returns stands for it.
                const ProgramOutcome stop = program->run("stop --terminate");
                EXPECT_EQ("Requested Vexon Installer shutdown.\n", stop.out);
                return nowNs();
            }
        }
        return nowNs();
    }

    /// How the run ended: its exit code (-1 when it did not end in time)
    /// and the time of its exit (nowNs()).
    struct Exit {
        int code = -1;
        long long at = 0;
    };
    static Exit exitOf(sandbox::ChildProcess& run, std::chrono::milliseconds limit) {
        std::string text;
        Exit exit;
        if (!run.readAllWithin(limit, &text)) return exit;
        std::istringstream line(text.substr(std::min(text.size(), text.rfind("rc "))));
        std::string rc;
        if (!(line >> rc >> exit.code >> exit.at)) exit.code = -1;
        return exit;
    }

    /// The status queries after a run that failed say so, in text and XML.
    void expectStatusShowsFailure(const std::string& row) {
        const std::string text = program->run("--query-status").out;
        EXPECT_TRUE(contains(text, "Deckwright failed")) << row << "\n" << text;
        const std::string xml = program->run("--query-status --enable-xml-output").out;
        EXPECT_TRUE(contains(xml, "failed=\"true\"")) << row << "\n" << xml;
    }

    /// What an uninterrupted run leaves, or what is not so.
    void expectCompleteInstallation(const std::string& row) {
        EXPECT_EQ("", root->run("dpkg --audit").output) << row;
        const std::string packages = root->runChecked(
            "dpkg-query -W -f='${db:Status-Abbrev} ${Package}\\n' 'vx-*' 2>/dev/null | grep '^ii' "
            "| sort || true");
        EXPECT_EQ("ii  vx-base\nii  vx-bootstrap\nii  vx-mail-postfix\nii  vx-web-apache\n",
                  packages)
            << row;
        const std::string post = root->run("grep -c finished /var/lib/vexon/post.log").output;
        EXPECT_EQ("1\n", post) << row << ": POST to its end, once";
        EXPECT_FALSE(root->exists(kFlag)) << row;
        EXPECT_EQ(*reference, aptState(*root)) << row;
    }

    /// While the failure flag of a killed run is there, the status says
    /// that installation did not finish and what finishes it, also after a
    /// later run that changes nothing (a listing).
    void expectStatusShowsCutInstallation(const std::string& row) {
        if (!root->exists(kFlag)) return;
        EXPECT_EQ(0, program->run("list --source " + site->catalogueUrl(), kPath).exitCode) << row;
        const std::string text = program->run("--query-status").out;
        EXPECT_TRUE(contains(text, std::string("Deckwright failed: The last installation did not "
                                               "finish. Run '") +
                                       kFinishing + "' to finish it."))
            << row << "\n" << text;
        EXPECT_FALSE(contains(text, "Deckwright finished")) << row << "\n" << text;
        const std::string xml = program->run("--query-status --enable-xml-output").out;
        EXPECT_TRUE(contains(xml, "failed=\"true\"")) << row << "\n" << xml;
        EXPECT_TRUE(contains(xml, kFinishing)) << row << "\n" << xml;
    }

    /// A stop in a stage that holds it is acknowledged while the run still
    /// waits there, and the log and the status record that it was held.
    void expectStopAcknowledged(const std::string& row) {
        const bool said = waitWhileRunning(
            *root, [this] { return contains(root->readFile("/tmp/run.out"), kStopHeld); });
        EXPECT_TRUE(said) << row << ": no acknowledgement\n" << root->readFile("/tmp/run.out");
    }
    void expectHeldStopRecorded(const std::string& row) {
        EXPECT_TRUE(contains(program->log(), kStopWasHeld)) << row;
        const std::string text = program->run("--query-status").out;
        EXPECT_TRUE(contains(text, kStopWasHeld)) << row << "\n" << text;
    }

    /// The next run, without holds: it completes the installation, or is
    /// refused as the installation is complete already.
    void rerun(const std::string& row) {
        expectStatusShowsCutInstallation(row);
        root->runChecked("rm -f /tmp/hold-* /tmp/go-on");
        const ProgramOutcome again = program->run(install(), kPath);
        if (again.exitCode != 0) {
            EXPECT_TRUE(contains(again.out, "already installed"))
                << row << "\n"
                << again.out << program->log();
        }
        expectCompleteInstallation(row + ", run again");
    }

    /// One row: the run ended at the stage, then run again. What a stopped
    /// run leaves is checked before: the state before it (a stage that
    /// changes nothing, whose work the run rolls back) or a complete
    /// installation (a stage that a stop waits for).
    void row(const Stage& stage, Way way, const std::string& name) {
        const std::string row = name + " at the " + stage.name;
        root.reset(new sandbox::ThrowawayRoot());
        program.reset(new ProgramInRoot(*root));
        prepare(*root);
        const std::string before = aptConfiguration(*root);
        if (!stage.stalledPath.empty())
            site->server().setFaults(stage.stalledPath, {sandbox::MirrorFault::drip(1, 60000)});
        if (!stage.hold.empty()) root->writeFile(stage.hold, "");
        const std::size_t asked =
            stage.stalledPath.empty() ? 0 : site->server().requestsFor(stage.stalledPath).size();
        std::unique_ptr<sandbox::ChildProcess> run = startRun();
        const bool reached = reach(stage, asked);
        EXPECT_TRUE(reached) << row;
        const long long sent = reached ? end(way) : nowNs();
        if (reached && way != Way::KILL && stage.holdsStops) expectStopAcknowledged(row);
        if (way != Way::KILL && stage.stopWaits) root->writeFile("/tmp/go-on", "");
        const Exit exit = exitOf(*run, std::chrono::seconds(120));
        if (!stage.stalledPath.empty())
            site->server().setFaults(stage.stalledPath, {sandbox::MirrorFault::none()});
        ASSERT_TRUE(reached && exit.code != -1)
            << row << ": the run did not end\n" << root->readFile("/tmp/run.out");
        if (way == Way::KILL) {
            rerun(row);
            return;
        }
        if (exit.code != 0) expectStatusShowsFailure(row);
        if (stage.holdsStops) expectHeldStopRecorded(row);
        if (stage.stopWaits) {
            expectCompleteInstallation(row);
            if (rerunsAfter(way)) rerun(row);
            return;
        }
        EXPECT_EQ(2, exit.code) << row << "\n" << root->readFile("/tmp/run.out") << program->log();
        // From the signal to the program's exit: at once (kStopWithinNs). A stop
        // that waited for the command would not end the run at all here.
        if (stage.stopAtOnce) {
            EXPECT_LT(exit.at - sent, kStopWithinNs)
                << row << ": the stop took " << (exit.at - sent) / (1000 * 1000) << " ms";
        }
        EXPECT_EQ(before, aptConfiguration(*root))
            << row << ": apt's configuration as before the run";
        EXPECT_EQ("", root->run("dpkg-query -W 'vx-*' 2>/dev/null").output) << row;
        EXPECT_FALSE(root->exists(kFlag)) << row;
        if (rerunsAfter(way)) rerun(row);
    }

    /// Whether the rows of a way of ending run the installation again. A
    /// SIGINT and "deckwright stop --terminate" (which sends SIGTERM) take
    /// the path of a SIGTERM in the program: what they leave is checked,
    /// and the run after it only after a SIGTERM.
    static bool rerunsAfter(Way way) { return way == Way::KILL || way == Way::SIGTERM_; }

    /// The rows of the stages [first, last) of stages(), ended one way.
    void table(Way way, const std::string& name, std::size_t first = 0,
               std::size_t last = stages().size()) {
        for (std::size_t stage = first; stage < last; ++stage) row(stages()[stage], way, name);
    }

    /// Where the package step is in stages(): a killed run is run again,
    /// and the two halves of its table run apart.
    static const std::size_t kPackageStep = 4;

    static sandbox::SampleMirrorSite* site;
    static std::string* reference;
    std::unique_ptr<sandbox::ThrowawayRoot> root;
    std::unique_ptr<ProgramInRoot> program;
};

sandbox::SampleMirrorSite* InterruptedRuns::site = nullptr;
std::string* InterruptedRuns::reference = nullptr;

TEST_F(InterruptedRuns, KilledWithAllItStartedBeforeThePackageStep) {
    ASSERT_STREQ("package step", stages()[kPackageStep].name);
    table(Way::KILL, "SIGKILL", 0, kPackageStep);
}

TEST_F(InterruptedRuns, KilledWithAllItStartedFromThePackageStepOn) {
    table(Way::KILL, "SIGKILL", kPackageStep);
}

TEST_F(InterruptedRuns, SigtermAtEachStage) { table(Way::SIGTERM_, "SIGTERM"); }

TEST_F(InterruptedRuns, SigintAtEachStage) { table(Way::SIGINT_, "SIGINT"); }

TEST_F(InterruptedRuns, StopTerminateAtEachStage) {
    table(Way::STOP_TERMINATE, "deckwright stop --terminate");
}

}  // namespace
