// The apt installer with real apt-get and dpkg in a throwaway root, against
// a signed repository of tiny packages on 127.0.0.1.

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/base/ReportErrorStream.h"
#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/progress/Progress.h"
#include "installer/configurators/DebianAPTConfigurator.h"
#include "installer/install/InstallerFactory.h"
#include "tests/installer/install/InstallerStandIns.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/sandbox/AptRepoMaker.h"
#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/MirrorServer.h"
#include "tests/support/sandbox/RootCommandRunner.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

// Makes a package with one file, named after it and holding its version: "alpha" at "1.0-1" gives
// /opt/alpha/version. Dependencies and maintainer scripts are the caller's to add before the
// package goes to the repository.
sandbox::PackageSpec spec(const std::string& name, const std::string& version) {
    sandbox::PackageSpec package;
    package.name = name;
    package.version = version;
    package.files = {{"/opt/" + name + "/version", version + "\n", 0644, false}};
    return package;
}

/// Waits until the file exists in the root; false after a generous deadline
/// (the test then fails instead of hanging).
bool waitForFile(const sandbox::ThrowawayRoot& root, const std::string& path) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The file is looked for before the clock, so one that is there already returns true without a
    // sleep.
    while (!root.exists(path)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The key, the repository and its server are made once for the suite, since the tests share the
// same packages. The root, the journal and the configurator belong to the fixture object, which
// gtest makes anew for each test, so what one test installs is not there in the next.
class InstallDebSandboxTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        key = new sandbox::GpgHome("Vexon Test Team <vx@example.invalid>");
        mirrorDir = new TempDir("deckwright-installmirror");
        sandbox::AptRepoMaker repo(mirrorDir->file("debian"), key);
        repo.addPackage(spec("alpha", "1.0-1"));
        // Version 2.0-1 needs beta and 1.0-1 does not, so a request for alpha alone resolves to
        // two packages: that is the 2 the tests below expect.
        sandbox::PackageSpec alpha2 = spec("alpha", "2.0-1");
        alpha2.depends = {"beta"};
        repo.addPackage(alpha2);
        repo.addPackage(spec("beta", "1.0-1"));
        // Its configuration waits for the test's word, so that a stop can
        // arrive while dpkg is in the middle of it.
        sandbox::PackageSpec slow = spec("slow", "1.0-1");
        // The first file tells the test that dpkg has reached this script, the second lets the
        // script end. The echoed line comes after the wait, so finding it in the log proves that
        // output was still read after the stop arrived.
        slow.postinst =
            "touch /tmp/configuring\n"
            "while [ ! -e /tmp/go-on ]; do sleep 0.05; done\n"
            "echo 'slow: configured after the wait'\n";
        repo.addPackage(slow);
        repo.publish();
        // MIRROR is a placeholder: the server is made only on the next line, so its address is
        // filled in by the fixture's constructor.
        sourcesLine = repo.sourcesLine("MIRROR/debian", "/etc/apt/keyrings/vx.gpg");
        mirror = new sandbox::MirrorServer(mirrorDir->path());
        key->exportPublicKey(mirrorDir->file("vx.gpg"), sandbox::GpgHome::KeyFormat::kBinary);
    }
    static void TearDownTestSuite() {
        // The server goes before the folder it serves.
        delete mirror;
        delete mirrorDir;
        delete key;
    }

    InstallDebSandboxTest() : log(dir.file("log")), runner(root), tree(journal) {
        std::string line = sourcesLine;
        // Works on a copy, so the shared line keeps its placeholder for the next test. The 6 is
        // the length of "MIRROR"; without the placeholder, find would give npos and replace would
        // throw.
        line.replace(line.find("MIRROR"), 6, mirror->httpUrl(""));
        // Emptied so that the test repository is the source apt resolves from, not one the root
        // came with.
        root.writeFile("/etc/apt/sources.list", "");
        root.writeFile("/etc/apt/sources.list.d/vx.list", line + "\n");
        root.copyIn(mirrorDir->file("vx.gpg"), "/etc/apt/keyrings/vx.gpg");
        // Needs the source line and the keyring above in place, because apt checks the
        // repository's signature here. The later resolves work from the package lists this
        // fetches.
        root.runChecked("apt-get update");
        context.runner = &runner;
        // The runner and the folder must name the same root: commands run in the one, and files
        // are looked for below the other.
        context.root = sandbox::RootCommandRunner::rootFolder(root);
        configurator.reset(new DebianAPTConfigurator(context, nullptr, &repository));
        settings.failureFlagFile = "/var/tmp/failure.flag";
    }

    // The repository takes ownership, so the returned pointer must not be deleted by the test.
    Package* build(const std::string& name, const std::string& version) {
        std::unique_ptr<Package> package(new Package(name, version));
        package->setType(Package::BUILD);
        return repository.adoptPackage(std::move(package), nullptr);
    }

    // The abbreviated status is three characters wide, the last a blank for a package without an
    // error, hence "ii 1.0-1" for an installed one. The exit code is not looked at, because tests
    // also ask for packages that dpkg may not know.
    std::string installed(const std::string& name) {
        return root.run("dpkg-query -W -f='${db:Status-Abbrev}${Version}' " + name).output;
    }

    // Tests put their changes to settings and tree.requested in place before they call this.
    std::unique_ptr<Installer> make() {
        return createInstaller(*configurator, &repository, &tree, settings);
    }

    // Set between SetUpTestSuite and TearDownTestSuite, and null before.
    static sandbox::GpgHome* key;
    static TempDir* mirrorDir;
    static sandbox::MirrorServer* mirror;
    static std::string sourcesLine;

    // The order of these members matters: log is built from dir, runner from root and tree from
    // journal, and the configurator holds pointers to runner and repository. Members are built
    // from the top down and destroyed from the bottom up, so what is used outlives its user.
    TempDir dir;
    TestLog log;
    sandbox::ThrowawayRoot root;
    sandbox::RootCommandRunner runner;
    std::vector<std::string> journal;
    RecordingTree tree;
    Repository repository;
    SystemSpecificConfigurator::Context context;
    std::unique_ptr<DebianAPTConfigurator> configurator;
    InstallerSettings settings;
};

sandbox::GpgHome* InstallDebSandboxTest::key = nullptr;
TempDir* InstallDebSandboxTest::mirrorDir = nullptr;
sandbox::MirrorServer* InstallDebSandboxTest::mirror = nullptr;
std::string InstallDebSandboxTest::sourcesLine;

TEST_F(InstallDebSandboxTest, InstallsUpgradesWithWhatAptAddsAndRemoves) {
    // The repository offers 2.0-1 as well, so this also shows that the version asked for is
    // installed and not the newest.
    cpkgs_t first{build("alpha", "1.0-1")};
    make()->installPackages(first);
    EXPECT_EQ("ii 1.0-1", installed("alpha"));

    tree.requested = {build("alpha", "2.0-1")};
    std::unique_ptr<Installer> upgrade = make();
    const cpkgs_t& list = upgrade->resolve();
    // Fatal, because list[1] is read next.
    ASSERT_EQ(2u, list.size()) << log.text();
    EXPECT_STREQ("beta", list[1]->getName()) << "apt's dependency joins the list";
    EXPECT_EQ(Package::UPSTREAM, list[1]->getType());
    upgrade->checkPackageSet();
    upgrade->install();
    EXPECT_EQ("ii 2.0-1", installed("alpha"));
    EXPECT_EQ("ii 1.0-1", installed("beta"));
    // The journal was not cleared since the test began, so the exact match also shows that the
    // first installPackages call ran neither action.
    EXPECT_EQ((std::vector<std::string>{"prep", "post"}), journal);
    EXPECT_FALSE(root.exists("/var/tmp/failure.flag"));

    cpkgs_t removal{repository.addRemoverFor("alpha", "")};
    make()->installPackages(removal);
    EXPECT_NE(0u, installed("alpha").find("un")) << installed("alpha");
    // Nothing needs beta any more, but apt-get does not remove such leftovers unless told to.
    EXPECT_EQ("ii 1.0-1", installed("beta"));
}

// The simulation decides nothing on the system: apt's planner log keeps the
// plan of the last real run (and the simulation does not pay for packing
// the whole package universe into it); the install itself still logs.
TEST_F(InstallDebSandboxTest, TheSimulationLeavesAptsPlannerLogToTheRealRun) {
    const std::string plannerLog = "/var/log/apt/eipp.log.xz";
    // A marker in place of a real plan: whatever writes the log replaces it, so comparing the text
    // tells whether a run wrote there.
    root.writeFile(plannerLog, "the last real run's plan");
    tree.requested = {build("alpha", "2.0-1")};
    std::unique_ptr<Installer> installer = make();
    ASSERT_EQ(2u, installer->resolve().size()) << log.text();
    // Compared as a bool, so that a failure prints the message and not the bytes of a compressed
    // log.
    EXPECT_TRUE("the last real run's plan" == root.readFile(plannerLog))
        << "the simulation wrote apt's planner log";
    installer->checkPackageSet();
    installer->install();
    EXPECT_EQ("ii 2.0-1", installed("alpha"));
    EXPECT_FALSE("the last real run's plan" == root.readFile(plannerLog))
        << "the install kept no planner log";
}

TEST_F(InstallDebSandboxTest, ADownloadOnlyRunInstallsNothing) {
    settings.downloadOnly = true;
    // The whole database is kept for comparison, which also catches a change to a package other
    // than alpha.
    const std::string status = root.readFile("/var/lib/dpkg/status");
    tree.requested = {build("alpha", "2.0-1")};
    std::unique_ptr<Installer> installer = make();
    ASSERT_EQ(2u, installer->resolve().size()) << log.text();
    installer->checkPackageSet();
    installer->install();
    EXPECT_TRUE(status == root.readFile("/var/lib/dpkg/status")) << "dpkg's database changed";
    // Looks for "ii" anywhere, so the check does not depend on what dpkg-query says of a package
    // it does not know.
    EXPECT_EQ(std::string::npos, installed("alpha").find("ii")) << installed("alpha");
    EXPECT_TRUE(journal.empty()) << "no PREP or POST action ran";
    EXPECT_FALSE(root.exists("/var/tmp/failure.flag"));
}

TEST_F(InstallDebSandboxTest, ABusyDpkgLockIsWaitedForAndTheRunRepeated) {
    // Holds the lock that apt-get takes first. It creates /tmp/held only once it has the lock, and
    // gives the lock up by ending when /tmp/release appears.
    std::unique_ptr<sandbox::ChildProcess> holder = root.start(
        "python3 -c \"import fcntl, os, time\n"
        "f = open('/var/lib/dpkg/lock-frontend', 'w')\n"
        "fcntl.lockf(f, fcntl.LOCK_EX)\n"
        "open('/tmp/held', 'w').close()\n"
        "while not os.path.exists('/tmp/release'): time.sleep(0.02)\n\"");
    // Without this wait apt-get could get the lock first, and no retry would happen.
    ASSERT_TRUE(waitForFile(root, "/tmp/held"));
    int waits = 0;
    // Takes the place of the real pause: instead of sleeping 60 seconds it frees the lock, so the
    // first run fails, this is called once and the second run succeeds.
    settings.lockRetryWait = [&](int seconds) {
        EXPECT_EQ(60, seconds);
        ++waits;
        // The file has to come first, because the holder loops until it sees it.
        root.writeFile("/tmp/release", "");
        holder.reset();  // waits for the holder's end
    };
    cpkgs_t list{build("alpha", "1.0-1")};
    make()->installPackages(list);
    EXPECT_EQ(1, waits);
    EXPECT_EQ("ii 1.0-1", installed("alpha"));
    EXPECT_NE(std::string::npos, log.text().find("(retry 1 of 30)"));
}

TEST_F(InstallDebSandboxTest, FailedResolveReportsTheSourcesAndThePackages) {
    tree.requested = {build("missing", "1.0-1")};
    std::unique_ptr<Installer> installer = make();
    try {
        installer->resolve();
        // Not fatal, so the report is still checked below.
        ADD_FAILURE() << "a package no source has was resolved";
    } catch (const error& e) {
        // apt's own words, not only the program's.
        EXPECT_NE(std::string::npos, e.message().find("\nE: Unable to locate package missing\n"))
            << e.message();
    }
    const std::string report = ReportErrorStream::takeReport();
    // 100 is the code apt-get ends with on an error.
    EXPECT_NE(std::string::npos, report.find("Return code: 100")) << report;
    EXPECT_NE(std::string::npos, report.find("Sources list:\n")) << report;
    EXPECT_NE(std::string::npos, report.find("ii  ")) << "dpkg -l of the root\n" << report;
}

/// Replaces a package file of the shared mirror for its scope: apt-get then
/// fetches a file that fails its check.
class SpoiledPoolFile {
  public:
    // The old content is read in the initializer list, before the body truncates the file.
    SpoiledPoolFile(const std::string& path, const std::string& content)
        : path_(path), saved_(readFile(path)) {
        // The stream is a temporary, closed at the end of the statement, so the new content is in
        // the file before apt-get asks for it.
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << content;
    }
    // Runs however the scope is left, so later cases and tests find the mirror as it was
    // published.
    ~SpoiledPoolFile() { std::ofstream(path_, std::ios::binary | std::ios::trunc) << saved_; }
    // A copy would write the old content back when it is destroyed, while the first object still
    // counts on the spoiled file.
    SpoiledPoolFile(const SpoiledPoolFile&) = delete;
    SpoiledPoolFile& operator=(const SpoiledPoolFile&) = delete;
    const std::string& saved() const { return saved_; }

  private:
    std::string path_;
    std::string saved_;
};

/// The pool file of a package of the shared mirror.
std::string poolFile(const TempDir& mirror, const std::string& start) {
    // With position 0, rfind matches at the start of the name alone. The folder is listed in no
    // set order, so the prefix should fit one file: the last underscore in "alpha_1.0-1_" keeps
    // out a version such as 1.0-10.
    for (const auto& entry : std::filesystem::directory_iterator(mirror.file("debian/pool")))
        if (entry.path().filename().string().rfind(start, 0) == 0) return entry.path().string();
    // FAIL cannot be used in a function that returns a value.
    ADD_FAILURE() << "no pool file " << start;
    return std::string();
}

// apt-get checks every file it fetches, in the fetch before anything of the
// run changes: a run that ends there changed no package. The error quotes
// apt's reason and says so, and the run leaves no failure flag that would
// make the next one repeat the POST actions of every component.
TEST_F(InstallDebSandboxTest, AFileThatFailsItsCheckChangesNoPackageAndLeavesNoFlag) {
    const std::string path = poolFile(*mirrorDir, "alpha_1.0-1_");
    const std::string original = readFile(path);
    // The repository's index still holds the original size and hash. The first content keeps the
    // size, so only the hash can give it away; the second is cut to half, so a file of 800 bytes
    // arrives with 400 and the size is already wrong.
    const struct {
        std::string content;
        const char* reason;
    } cases[] = {
        {std::string(original.size(), 'x'), "Hash Sum mismatch"},
        {original.substr(0, original.size() / 2), "File has unexpected size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const SpoiledPoolFile spoiled(path, c.content);
        const std::string status = root.readFile("/var/lib/dpkg/status");
        // Both cases run in one fixture, so what the first left in the journal and the repository
        // is cleared before the second.
        journal.clear();
        repository.keepOnlySystemPackages();
        tree.requested = {build("alpha", "1.0-1")};
        std::unique_ptr<Installer> installer = make();
        // Passes even with the spoiled file, because a simulation fetches no package; the failure
        // belongs to install().
        installer->resolve();
        installer->checkPackageSet();
        try {
            installer->install();
            ADD_FAILURE() << "a spoiled file was installed";
        } catch (const error& e) {
            // Position 0 means that the message begins with these words, with apt's own error
            // right after the general line.
            EXPECT_EQ(0u, e.message().find("An error occurred on attempt to install packages.\n"
                                           "E: Failed to fetch "))
                << e.message();
            EXPECT_NE(std::string::npos, e.message().find(c.reason)) << e.message();
            EXPECT_NE(std::string::npos, e.report().find("No package was changed.")) << e.report();
            EXPECT_EQ(std::string::npos, e.report().find("Not all packages were installed"));
        }
        EXPECT_TRUE(status == root.readFile("/var/lib/dpkg/status")) << "dpkg's database changed";
        EXPECT_FALSE(root.exists("/var/tmp/failure.flag")) << "a flag for nothing to finish";
        EXPECT_EQ(std::vector<std::string>(), journal)
            << "no PREP, package-failure or POST action ran";
    }
    // The report stream is reached through a static call and outlasts the fixture, so the report
    // of these expected failures is taken here and not left to a later test.
    ReportErrorStream::takeReport();
}

// Of a type that a signal handler may write; volatile makes the waiting loop read it again on
// every turn.
volatile sig_atomic_t termSeen = 0;

void onTerm(int signal) {
    termSeen = 1;
    Progress::request_stop(signal);
}

/// Installs onTerm for SIGTERM for its scope.
class TermHandler {
  public:
    TermHandler() {
        // Zeroed, so SA_RESTART is not set: a read blocked when the signal arrives returns with
        // EINTR instead of being resumed by the kernel, which is the case the test is after.
        struct sigaction action = {};
        action.sa_handler = onTerm;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGTERM, &action, &saved_);
    }
    ~TermHandler() { ::sigaction(SIGTERM, &saved_, nullptr); }

  private:
    struct sigaction saved_;
};

TEST_F(InstallDebSandboxTest, SigtermWaitsForAptGetAndLeavesNoInterruptedDpkg) {
    // The step's thread is waited for below; a step that never ends fails.
    const Deadline deadline("the package step did not end after SIGTERM",
                            std::chrono::seconds(300));
    // In place before the thread starts, since SIGTERM would otherwise end the whole test program.
    TermHandler handler;
    cpkgs_t list{build("slow", "1.0-1")};
    std::unique_ptr<Installer> installer = make();
    // This flag and the next are written by the step's thread and read only after join(), so they
    // need no lock.
    bool interrupted = false;
    bool pendingAfterTheRun = false;
    std::thread step([&] {
        try {
            installer->installPackages(list);
            // The stop waits for apt-get and is its caller's to honour.
            pendingAfterTheRun = Progress::stop_requested();
            // Throws when a stop is pending, as a caller of the step would let it; the flag above
            // is therefore read first.
            Progress::interruption_point();
        } catch (const Progress::Interrupted&) {
            interrupted = true;
        }
    });
    // Kept and asserted only after join(): a fatal assertion here would leave the test with the
    // thread still running, and destroying a joinable std::thread terminates the program.
    const bool configuring = waitForFile(root, "/tmp/configuring");
    // To the thread that reads apt-get's output: its read is interrupted.
    ::pthread_kill(step.native_handle(), SIGTERM);
    while (!termSeen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Written only once the handler has run, so the signal is sure to have come while the script
    // was waiting. It is written even if the wait above failed, so that the script can end.
    root.writeFile("/tmp/go-on", "");
    step.join();
    ASSERT_TRUE(configuring);
    EXPECT_TRUE(pendingAfterTheRun) << "the stop waits for apt-get";
    EXPECT_TRUE(interrupted) << "the stop takes effect after apt-get";
    EXPECT_NE(std::string::npos, log.text().find("slow: configured after the wait"))
        << "the interrupted read goes on with the rest of apt-get's output";
    EXPECT_EQ("ii 1.0-1", installed("slow"));
    // dpkg prints nothing here when no package is left half done.
    EXPECT_EQ("", root.runChecked("dpkg --audit"));
    // The flag is global, so a repeat of the test in the same process would otherwise not wait for
    // its own signal.
    termSeen = 0;
}

}  // namespace
