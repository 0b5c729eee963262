// The program's exit statuses and query modes, run as a process in a
// throwaway root: the root check, the options' errors in text and XML, the
// instance lock held by a running instance, its status, its stop and an
// interruption.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "installer/install/CutJobFiles.h"
#include "installer/install/JobRecord.h"
#include "tests/installer/driver/ProgramInRoot.h"
#include "tests/support/sandbox/MirrorServer.h"

namespace {

const std::string kMirror = SAMPLE_MIRROR_DIR;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class ProgramExits : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ProgramInRoot::privateIpc();
        root = new sandbox::ThrowawayRoot();
        mirror = new sandbox::MirrorServer(kMirror);
    }
    static void TearDownTestSuite() {
        delete mirror;
        delete root;
    }
    // A stalled catalogue is one test's: the next finds the mirror sound,
    // in whatever order the tests run.
    void TearDown() override { mirror->clearFaults(); }

    /// A catalogue on the loopback mirror that stalls after its first byte:
    /// a run that reads it holds the instance lock meanwhile.
    static std::string stalledSource() {
        mirror->setFaults("/products.inf3", {sandbox::MirrorFault::drip(1, 60000)});
        return mirror->httpUrl("/products.inf3");
    }

    /// A running instance holding the lock: "list" started in the background
    /// of a shell inside the root, returned once the program has written its
    /// first byte (it took the lock before; the shell watches for it). Its pid (inside the root) is
    /// in holderPid; what it writes goes to /tmp/holder.out.
    std::unique_ptr<sandbox::ChildProcess> startHolder(const std::string& arguments) {
        return startInBackground("list --source " + stalledSource() + " " + arguments);
    }

    /// The program started with arguments as startHolder() starts it.
    std::unique_ptr<sandbox::ChildProcess> startInBackground(const std::string& arguments) {
        std::unique_ptr<sandbox::ChildProcess> holder = root->start(
            "rm -f /tmp/holder.out; " + ProgramInRoot::program() + " " + arguments +
            " >/tmp/holder.out 2>&1 & pid=$!; echo \"pid $pid\"; "
            "while [ ! -s /tmp/holder.out ] && kill -0 $pid; do sleep 0.02; done; echo running; "
            "wait $pid; echo \"rc $?\"");
        std::string line;
        EXPECT_TRUE(holder->readLine(&line));
        holderPid = line.substr(4);
        EXPECT_TRUE(holder->readLine(&line));
        EXPECT_EQ("running", line);
        return holder;
    }

    /// The exit code the holder's program ended with.
    static int holderExit(sandbox::ChildProcess& holder) {
        std::string line, last;
        while (holder.readLine(&line)) last = line;
        holder.wait();
        return last.compare(0, 3, "rc ") == 0 ? std::stoi(last.substr(3)) : -1;
    }

    static sandbox::ThrowawayRoot* root;
    static sandbox::MirrorServer* mirror;
    ProgramInRoot program{*root};
    std::string holderPid;
};

sandbox::ThrowawayRoot* ProgramExits::root = nullptr;
sandbox::MirrorServer* ProgramExits::mirror = nullptr;

TEST_F(ProgramExits, TheBinaryVersionIsAnsweredBeforeAnyLogFileExists) {
    root->runChecked("rm -rf /var/log/vexon");
    const ProgramOutcome outcome = program.run("--print-version-of-this-binary");
    EXPECT_EQ(0, outcome.exitCode);
    EXPECT_EQ("3.72.0\n", outcome.out);
    EXPECT_FALSE(root->exists("/var/log/vexon")) << "no log folder, no log file";

    const ProgramOutcome version = program.run("--version");
    EXPECT_EQ(0, version.exitCode);
    EXPECT_TRUE(contains(version.out, "Vexon Installer 3.72.0 (revision ")) << version.out;
}

TEST_F(ProgramExits, ACallerWhoIsNotRootIsRefusedBeforeTheOptionsAreRead) {
    // "--nope" would be an options error: the refusal comes first.
    for (const char* user : {"--reuid=65534 --regid=65534", "--euid=65534 --egid=65534"}) {
        const ProgramOutcome outcome =
            program.run("list --nope", std::string("setpriv ") + user + " --clear-groups");
        EXPECT_EQ(1, outcome.exitCode) << user << "\n" << outcome.err;
        EXPECT_TRUE(contains(outcome.err, "should be executed with root privileges"))
            << outcome.err;
    }
    const ProgramOutcome xml =
        program.run("list --xml", "setpriv --reuid=65534 --regid=65534 --clear-groups");
    EXPECT_EQ(0, xml.exitCode);
    EXPECT_TRUE(contains(xml.out, "status=\"error\"")) << xml.out;
    EXPECT_TRUE(contains(xml.out, "error_class=\"user\"")) << xml.out;
}

TEST_F(ProgramExits, AnErrorGivesOneInTextAndZeroWithTheErrorInTheXmlDocument) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string shows;
    };
    const std::string missing = " --source " + mirror->httpUrl("/missing/products.inf3");
    const std::vector<Case> cases = {
        {"list" + missing, 1, "\nERROR: "},
        {"list --xml" + missing, 0, "<deckwright status=\"error\""},
        // The options' own errors: the format follows the command line,
        // wherever the bad option stands.
        {"list --nope", 1, "\nERROR: "},
        {"list --nope --xml", 0, "<deckwright status=\"error\""},
        {"list --xml --nope", 0, "<deckwright status=\"error\""},
        {"--no-such-option", 1, "\nERROR: "},
        {"--no-such-option --enable-xml-output", 0, "<deckwright status=\"error\""},
        {"--enable-xml-output --no-such-option", 0, "<deckwright status=\"error\""},
    };
    for (const Case& c : cases) {
        const ProgramOutcome outcome = program.run(c.arguments);
        EXPECT_EQ(c.exitCode, outcome.exitCode) << c.arguments << "\n" << outcome.out;
        EXPECT_TRUE(contains(outcome.out, c.shows)) << c.arguments << "\n" << outcome.out;
    }
    EXPECT_FALSE(contains(program.log(), "Exit with error\n")) << "an XML error exit logs none";
}

// An error once the options are read (a file stands where the log folder
// goes) comes in the format the options chose, also from a switch given
// abbreviated, which no scan of the words for it would see.
TEST_F(ProgramExits, AnErrorAfterTheOptionsAreReadKeepsTheFormatTheyChose) {
    root->runChecked("rm -rf /var/log/vexon && echo in-the-way > /var/log/vexon");
    const ProgramOutcome xml = program.run("--show-releases --enable-xml-o");
    const ProgramOutcome text = program.run("--show-releases");
    root->runChecked("rm -f /var/log/vexon");
    EXPECT_EQ(0, xml.exitCode) << xml.out << xml.err;
    EXPECT_TRUE(contains(xml.out, "<deckwright status=\"error\"")) << xml.out;
    EXPECT_TRUE(contains(xml.out, "Unable to create directory")) << xml.out;
    EXPECT_EQ(1, text.exitCode) << text.out << text.err;
    EXPECT_TRUE(contains(text.out, "\nERROR: ")) << text.out;
}

// A command's option its grammar does not know ends the run at once, with
// the way to the command's help; the run never goes on with the defaults.
TEST_F(ProgramExits, AnUnknownOptionOfACommandPointsToTheCommandsHelp) {
    const ProgramOutcome outcome = program.run("list --nope");
    EXPECT_EQ(1, outcome.exitCode) << outcome.out << outcome.err;
    EXPECT_TRUE(contains(outcome.out, "Run Vexon Installer with the 'help list -v' options"))
        << outcome.out;
}

TEST_F(ProgramExits, StatusAndStopWithoutARunningInstance) {
    const ProgramOutcome status = program.run("--query-status");
    EXPECT_EQ(0, status.exitCode);
    EXPECT_TRUE(contains(status.out, "Vexon Installer is not running.")) << status.out;
    const ProgramOutcome stop = program.run("stop");
    EXPECT_EQ(0, stop.exitCode);
    EXPECT_EQ("Vexon Installer is not running.\n", stop.out);
}

TEST_F(ProgramExits, ARunningInstanceIsBusyForOthersAndStopsOnHangUp) {
    std::unique_ptr<sandbox::ChildProcess> holder = startHolder("");
    const ProgramOutcome status = program.run("--query-status --enable-xml-output");
    EXPECT_EQ(0, status.exitCode) << status.out;
    EXPECT_TRUE(contains(status.out, "status=\"query_busy\"")) << status.out;

    const ProgramOutcome second = program.run("list --source " + mirror->httpUrl("/products.inf3"));
    EXPECT_EQ(1, second.exitCode) << second.out;
    EXPECT_TRUE(
        contains(second.out, "BUSY: Update operation was locked by another update process."))
        << second.out;
    // Which process holds the lock, and first how to wait for it, then how
    // to stop it.
    EXPECT_TRUE(contains(second.out, "process " + holderPid +
                                         ". Wait for it to end ('deckwright --query-status' "
                                         "shows what it is doing), or run 'deckwright stop'"))
        << second.out;
    const ProgramOutcome releases = program.run("--show-releases --select-release-latest");
    EXPECT_EQ(1, releases.exitCode);
    EXPECT_TRUE(contains(releases.out, "ERROR: Installer is busy.")) << releases.out;

    const ProgramOutcome stop = program.run("stop");
    EXPECT_EQ(0, stop.exitCode);
    EXPECT_EQ("Requested Vexon Installer shutdown.\n", stop.out);
    EXPECT_EQ(2, holderExit(*holder));
    EXPECT_TRUE(contains(program.log(), "will stop working (signal number 1)")) << program.log();
}

// The status query answers as its help says, so that a script that follows
// the help sees a busy installer: "BUSY:" in text, the status "query_busy"
// in XML, and the exit code 0 in both, as for every query.
TEST_F(ProgramExits, TheStatusQueryOfABusyInstallerIsWhatItsHelpSays) {
    const std::string help = program.run("--help-options").out;
    const std::size_t entry = help.find("    --query-status ");
    ASSERT_NE(std::string::npos, entry) << help;
    const std::string said = help.substr(entry, help.find("\n\n", entry) - entry);
    for (const char* promise : {"\"BUSY:\"", "\"query_busy\"", "The exit code is 0"})
        EXPECT_TRUE(contains(said, promise)) << promise << "\n" << said;

    std::unique_ptr<sandbox::ChildProcess> holder = startHolder("");
    const ProgramOutcome text = program.run("--query-status");
    EXPECT_EQ(0, text.exitCode) << text.out;
    EXPECT_TRUE(contains(text.out, "\nBUSY: ")) << text.out;
    for (const char* xmlSwitch : {"--enable-xml-output", "--xml"}) {
        const ProgramOutcome xml = program.run(std::string("--query-status ") + xmlSwitch);
        EXPECT_EQ(0, xml.exitCode) << xmlSwitch << "\n" << xml.out;
        EXPECT_TRUE(contains(xml.out, "status=\"query_busy\"")) << xmlSwitch << "\n" << xml.out;
    }
    EXPECT_EQ(0, program.run("stop").exitCode);
    EXPECT_EQ(2, holderExit(*holder));
}

// The status after a cut run names the command that finishes the job its
// record holds, as the run wrote it before its package step; a flag
// without a record (an earlier version's) names the plain update.
TEST_F(ProgramExits, TheStatusOfACutRunNamesTheCommandThatFinishesItsJob) {
    JobRecord job;
    job.operation = "add";
    job.product = "vexon";
    job.release = "vexon-18.0";
    job.added = {"webmail"};
    const struct {
        const char* what;
        bool record;
        const char* named;
    } rows[] = {
        {"a readable record", true, "Run 'deckwright add vexon --components webmail' to finish"},
        {"a flag alone", false, "Run 'deckwright update' to finish"},
    };
    for (const auto& row : rows) {
        root->runInside([&] {
            const CutJobFiles files;
            files.raiseFlag();
            if (row.record) files.write(job);
            return 0;
        });
        const ProgramOutcome status = program.run("--query-status");
        root->runInside([] {
            CutJobFiles().remove();
            return 0;
        });
        EXPECT_EQ(0, status.exitCode) << row.what;
        EXPECT_TRUE(contains(status.out, row.named)) << row.what << "\n" << status.out;
    }
}

// The web wizard's mode serves until it is stopped: once the program is
// under way it does not end by itself.
TEST_F(ProgramExits, TheWebWizardRunsUntilItIsStopped) {
    std::unique_ptr<sandbox::ChildProcess> wizard = startInBackground(
        "--web-interface --disable-browser --no-daemon --target /root/vexon "
        "--source " +
        mirror->httpUrl("/products.inf3"));
    const ProgramOutcome stop = program.run("stop");
    EXPECT_EQ("Requested Vexon Installer shutdown.\n", stop.out)
        << root->readFile("/tmp/holder.out");
    EXPECT_NE(-1, holderExit(*wizard));
}

TEST_F(ProgramExits, StopWithTerminateSendsSigterm) {
    std::unique_ptr<sandbox::ChildProcess> holder = startHolder("");
    EXPECT_EQ(0, program.run("stop --terminate").exitCode);
    EXPECT_EQ(2, holderExit(*holder));
    EXPECT_TRUE(contains(program.log(), "will stop working (signal number 15)")) << program.log();
}

// A stopped listing changed nothing: the status still tells the last
// change's outcome.
TEST_F(ProgramExits, SigintEndsARunWithTwoAndTheUserClass) {
    const std::string before = program.run("--query-status --enable-xml-output").out;
    std::unique_ptr<sandbox::ChildProcess> holder = startHolder("--xml");
    root->runChecked("kill -INT " + holderPid);
    EXPECT_EQ(2, holderExit(*holder));
    const std::string out = root->readFile("/tmp/holder.out");
    EXPECT_TRUE(contains(out, "status=\"error\"")) << out;
    EXPECT_TRUE(contains(out, "error_class=\"user\"")) << out;
    EXPECT_EQ(before, program.run("--query-status --enable-xml-output").out);
}

// A run that never reached the package step says nothing of packages
// installed or not: a listing, and a change whose catalogue is unreachable.
TEST_F(ProgramExits, AnErrorBeforeAnyPackageSaysNothingOfPackages) {
    const std::string missing = " --source " + mirror->httpUrl("/missing/products.inf3");
    for (const std::string& arguments :
         {"list" + missing, "list --xml" + missing, "list vexon" + missing,
          "install vexon --preset recommended" + missing}) {
        const ProgramOutcome outcome = program.run(arguments);
        EXPECT_TRUE(contains(outcome.out, "Failed to read product information from the file "))
            << arguments << "\n"
            << outcome.out;
        EXPECT_FALSE(contains(outcome.out, "from the file :")) << arguments << "\n" << outcome.out;
        EXPECT_FALSE(contains(outcome.out, "Not all packages were installed")) << arguments << "\n"
                                                                               << outcome.out;
        EXPECT_FALSE(contains(outcome.out, "inoperable")) << arguments << "\n" << outcome.out;
    }
}

// The status query tells how the last change ended, a failed one too: in
// the foreground, as text and as XML, and in the background, where nobody
// sees the run's own report. Each change's status replaces the one before;
// a listing after it, good or failing, leaves it.
TEST_F(ProgramExits, TheStatusTellsHowTheLastChangeEnded) {
    mirror->setFaults("/products.inf3", {sandbox::MirrorFault::none()});
    const std::string good = " --source " + mirror->httpUrl("/products.inf3");
    const struct {
        std::string failing;
        bool background;
    } cases[] = {
        {"install vexon --preset recommended", false},
        {"install vexon --preset recommended --xml --no-daemon", false},
        {"install vexon --preset recommended --xml", true},
    };
    std::string before = "no earlier change";
    for (const auto& c : cases) {
        const std::string missing = "/missing-" + std::to_string(&c - cases) + "/products.inf3";
        const ProgramOutcome failed =
            program.run(c.failing + " --source " + mirror->httpUrl(missing));
        if (c.background) {
            // The caller learns only that the run started, and that is a success.
            EXPECT_TRUE(contains(failed.out, "Installation started")) << failed.out;
            EXPECT_EQ(0, failed.exitCode) << failed.out;
            // The detached run has ended once it no longer holds the lock.
            root->runChecked("for i in $(seq 600); do " + ProgramInRoot::program() +
                             " --query-status | grep -q 'is not running' && exit 0; "
                             "sleep 0.05; done; echo 'the background run never ended'; exit 1");
        } else {
            EXPECT_FALSE(contains(failed.out, "Installation started")) << failed.out;
        }
        const ProgramOutcome text = program.run("--query-status");
        EXPECT_TRUE(contains(text.out, "Deckwright failed: ")) << c.failing << "\n" << text.out;
        EXPECT_TRUE(contains(text.out, missing)) << c.failing << "\n" << text.out;
        EXPECT_FALSE(contains(text.out, before)) << c.failing << "\n" << text.out;
        EXPECT_FALSE(contains(text.out, "Deckwright finished.")) << c.failing << "\n" << text.out;
        const ProgramOutcome xml = program.run("--query-status --enable-xml-output");
        EXPECT_TRUE(contains(xml.out, "failed=\"true\"")) << c.failing << "\n" << xml.out;
        EXPECT_TRUE(contains(xml.out, "<error>")) << c.failing << "\n" << xml.out;
        for (const std::string& listing :
             {"list" + good, "list --source " + mirror->httpUrl("/elsewhere/products.inf3")}) {
            program.run(listing);
            EXPECT_EQ(text.out, program.run("--query-status").out) << listing;
            EXPECT_EQ(xml.out, program.run("--query-status --enable-xml-output").out) << listing;
        }
        before = missing;
    }
}

// A new change's status is its own from its start: while it still reads
// the catalogue, the status query no longer tells of the earlier change's
// failure.
TEST_F(ProgramExits, ANewRunsStatusIsNotTheEarlierRunsFailure) {
    const std::string missing = " --source " + mirror->httpUrl("/missing/products.inf3");
    program.run("install vexon --preset recommended" + missing);
    ASSERT_TRUE(contains(program.run("--query-status").out, "Deckwright failed: "));
    std::unique_ptr<sandbox::ChildProcess> holder =
        startInBackground("install vexon --preset recommended --source " + stalledSource());
    const ProgramOutcome status = program.run("--query-status");
    EXPECT_FALSE(contains(status.out, "Deckwright failed: ")) << status.out;
    EXPECT_FALSE(contains(status.out, "/missing/products.inf3")) << status.out;
    EXPECT_EQ(0, program.run("stop").exitCode);
    EXPECT_EQ(2, holderExit(*holder));
}

// The customer feedback choices of the command line are stored and answered
// at once, with no catalogue read.
TEST_F(ProgramExits, FeedbackChoicesAreStored) {
    const struct {
        const char* arguments;
        const char* marker;
        const char* stored;
    } rows[] = {
        {"--set-feedback-product=panel", "feedback-product", "panel"},
        {"--set-feedback-group-id=g7", "feedback-group-id", "g7"},
    };
    for (const auto& row : rows) {
        const ProgramOutcome outcome = program.run(std::string(row.arguments) + " --source " +
                                                   mirror->httpUrl("/missing/products.inf3"));
        EXPECT_EQ(0, outcome.exitCode) << row.arguments << "\n" << outcome.out;
        EXPECT_TRUE(
            contains(root->readFile(std::string("/var/quindarel/") + row.marker), row.stored))
            << row.arguments;
    }
}

// Another installer that takes the instance between the check and the
// detached child's lock: here one that holds only the lock's guard name, so
// the check finds the lock free and the child loses. The caller hears of
// the failure, never "Installation started".
TEST_F(ProgramExits, ABackgroundStartThatLosesTheRaceForTheLockIsAnError) {
    std::unique_ptr<sandbox::ChildProcess> rival = root->start(
        "exec python3 -c \"import os, signal, socket\n"
        "st = os.stat('/tmp')\n"
        "s = socket.socket(socket.AF_UNIX)\n"
        "s.bind('\\0deckwright-instance/%d:%d/zdm-installer.lock' % (st.st_dev, st.st_ino))\n"
        "s.listen(1)\nprint('bound', flush=True)\nsignal.pause()\"");
    std::string line;
    ASSERT_TRUE(rival->readLine(&line));
    ASSERT_EQ("bound", line);
    const ProgramOutcome outcome =
        program.run("install vexon --xml --source " + mirror->httpUrl("/products.inf3"));
    EXPECT_EQ(1, outcome.exitCode) << outcome.out << outcome.err;
    EXPECT_TRUE(contains(outcome.out, "error_message=\"The installer stopped before"))
        << outcome.out;
    EXPECT_FALSE(contains(outcome.out, "Installation started")) << outcome.out;
}

// With a log file per run, a run leaves the keep count of them: the new
// one and the newest of the earlier ones. In a root of its own: a program
// an earlier test of the fixture left ending could still write its log
// into the shared root's folder.
TEST_F(ProgramExits, ARunWithSeparateLogsKeepsTheNewestOfThem) {
    sandbox::ThrowawayRoot own;
    const ProgramInRoot ownProgram(own);
    own.runChecked(
        "mkdir -p /var/log/vexon/install && for i in $(seq -w 0 24); do "
        "echo old > /var/log/vexon/install/deckwright3_2020-01-01_00$i.log; done");
    own.writeFile("/root/.deckwrightrc", "SEPARATE_LOGS=yes\nMAX_STORED_SEPARATE_LOGS=20\n");
    const ProgramOutcome outcome =
        ownProgram.run("list --source " + mirror->httpUrl("/products.inf3"));
    const std::string logs = own.runChecked("cd /var/log/vexon/install && ls deckwright3_*");
    EXPECT_EQ(0, outcome.exitCode) << outcome.out << outcome.err;
    EXPECT_EQ(20, std::count(logs.begin(), logs.end(), '\n')) << logs;
    EXPECT_TRUE(contains(logs, "deckwright3_2020-01-01_0006.log")) << logs;
    EXPECT_FALSE(contains(logs, "deckwright3_2020-01-01_0005.log")) << logs;
    std::size_t earlier = 0;
    for (std::size_t at = logs.find("_2020-"); at != std::string::npos;
         at = logs.find("_2020-", at + 1))
        ++earlier;
    EXPECT_EQ(19u, earlier) << "the new run's file is the twentieth: " << logs;
}

}  // namespace
