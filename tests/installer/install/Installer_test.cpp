#include "installer/install/Installer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "common/packages/ExtCatalogPackage.h"
#include "common/packages/Package.h"
#include "common/progress/Lock.h"
#include "common/progress/Progress.h"
#include "common/system/fileops.h"
#include "installer/install/CutJobFiles.h"
#include "tests/installer/install/InstallerStandIns.h"
#include "tests/support/TextFiles.h"

namespace {

/// An installer whose package step only records itself (and whether the
/// failure flag was there meanwhile), or fails with a given error.
class StandInInstaller : public Installer {
  public:
    StandInInstaller(Repository* repository, InstallerTree* tree, CommandRunner& runner,
                     const InstallerSettings& settings, std::vector<std::string>& journal)
        : Installer(repository, tree, nullptr, runner, settings), journal_(journal) {}

    cpkgs_t& resolve() override {
        tree()->bootstrapperPackages(bootstrapperPackages(), repository());
        tree()->requestedPackages(getPackages(), repository(), nullptr);
        return getPackages();
    }
    void installPackages(cpkgs_t& list) override {
        journal_.push_back("packages " + std::to_string(list.size()) +
                           (fileops::exists(settings().failureFlagFile) ? " flagged" : ""));
        if (stopDuring == "packages") stopHere();
        // The package step's list holds the requested packages; the
        // bootstrapper's, its packages alone.
        if (fail && (!failPackageStepOnly || list != bootstrapperPackages()))
            throw failure;
    }
    void installPost(bool all_components) override {
        if (stopDuring == "post") stopHere();
        Installer::installPost(all_components);
    }
    void downloadPackages() override { journal_.push_back("download"); }
    void fetchPackages() override {
        journal_.push_back("fetch");
        if (stopDuring == "fetch") stopHere();
        // A stop recorded as apt-get ends, after its last interruption point.
        if (stopDuring == "fetch's end") Progress::request_stop(stopSignal);
        if (failFetch) throw fetchFailure;
    }
    void recoverInterruptedRun() override {
        if (journalRecovery) journal_.push_back("recover");
        if (recoveryFinishes) unfinished.clear();
    }
    std::vector<std::string> unfinishedPackages() override { return unfinished; }

    /// The operator's stop arrives during this step ("packages", "post"),
    /// which then reaches an interruption point, as the real steps do
    /// after apt-get and within the commands of the actions.
    std::string stopDuring;
    int stopSignal = 0;
    bool fail = false;
    bool failPackageStepOnly = false;  ///< the bootstrapper's packages go in
    error failure = error::packages() << "apt broke";
    bool failFetch = false;
    error fetchFailure = error::packages() << "the fetch broke";
    bool journalRecovery = false;  ///< the journal tells the finishing of a cut package step
    /// What the package manager's database holds unfinished ("name version (state)").
    std::vector<std::string> unfinished;
    bool recoveryFinishes = true;  ///< the recovery leaves nothing unfinished

  private:
    void stopHere() {
        Progress::request_stop(stopSignal);
        Progress::interruption_point();
    }

    std::vector<std::string>& journal_;
};

class InstallerSequenceTest : public InstallerTestBase {
  protected:
    InstallerSequenceTest() {
        // The run's lock file is the test's own, never one in /tmp.
        Lock::setPathForTests(dir.file("installer.lock"));
        settings.failureFlagFile = dir.file("failure.flag");
        tree.requested = {&alpha};
    }

    StandInInstaller& make() {
        installer.reset(new StandInInstaller(&repository, &tree, runner, settings, journal));
        installer->resolve();
        return *installer;
    }

    /// The job of an earlier run that was cut.
    static JobRecord cutJob() {
        JobRecord cut;
        cut.operation = "add";
        cut.product = "vexon";
        cut.release = "vexon-18.0";
        cut.added = {"webmail"};
        return cut;
    }

    Package alpha{"alpha", "1.0-1"};
    std::unique_ptr<StandInInstaller> installer;
};

TEST_F(InstallerSequenceTest, RunsPrepFlagPackagesPostInOrderAndRemovesTheFlag) {
    make().install();
    EXPECT_EQ((std::vector<std::string>{"download", "fetch", "prep", "packages 1 flagged", "post"}),
              journal);
    EXPECT_FALSE(fileops::exists(settings.failureFlagFile));
    EXPECT_NE(std::string::npos, log.text().find("Install command successfully completed"));
}

TEST_F(InstallerSequenceTest, KeepsTheJobBesideTheFlagUntilPostHasRun) {
    settings.job.operation = "upgrade";
    settings.job.product = "vexon";
    settings.job.release = "vexon-18.1";
    const std::string record = dir.file("deckwright-installation-job");
    ASSERT_EQ(record, settings.jobRecordFile());
    StandInInstaller& installer = make();
    installer.stopDuring = "";
    installer.fail = true;
    EXPECT_THROW(installer.install(), error);
    EXPECT_EQ(settings.job.text(), readFile(record)) << "the package step failed: it stays";
    journal.clear();
    installer.fail = false;
    StandInInstaller& again = make();
    again.install();
    EXPECT_FALSE(fileops::exists(record));
    EXPECT_FALSE(fileops::exists(settings.failureFlagFile));
    // A run without a job of its own leaves an earlier record with its flag.
    dir.write("deckwright-installation-job", settings.job.text());
    dir.write("failure.flag", "");
    settings.job = JobRecord();
    StandInInstaller& other = make();
    other.fail = true;
    EXPECT_THROW(other.install(), error);
    EXPECT_TRUE(fileops::exists(record));
}

// A run that finishes an earlier cut job: the earlier record stays when
// its package step changed nothing (the run's own job never began), the
// merged one when it changed something; the operator hears of an earlier
// job that differs from the run's before the package step.
TEST_F(InstallerSequenceTest, AFailedRunKeepsTheCutJobsRecordUnlessItsPackageStepChangedSomething) {
    const JobRecord cut = cutJob();
    const CutJobFiles files = settings.cutJobFiles();
    struct Row {
        const char* what;
        bool unchanged;
        const JobRecord* left;
    };
    settings.job = cut;
    settings.job.operation = "remove";
    settings.job.added = {};
    settings.job.removed = {"webmail"};
    const JobRecord own = settings.job;
    for (const Row& row : {Row{"dpkg refused, nothing changed", true, &cut},
                           Row{"the package step changed packages", false, &own}}) {
        files.raiseFlag();
        files.write(cut);
        const std::size_t logged = log.text().size();
        StandInInstaller& installer = make();
        installer.fail = true;
        if (row.unchanged) installer.failure.addMark(error::PACKAGES_UNCHANGED);
        EXPECT_THROW(installer.install(), error) << row.what;
        EXPECT_EQ(row.left->text(), readFile(files.record())) << row.what;
        EXPECT_TRUE(files.flagged()) << row.what;
        EXPECT_NE(std::string::npos,
                  log.text().find("'deckwright add vexon --components webmail'", logged))
            << row.what << ": the earlier job is named before the package step\n"
            << log.text();
    }
    // Without a readable record before, none is made up: a damaged one
    // stays unreadable, a flag alone stays alone.
    for (const bool damaged : {true, false}) {
        files.raiseFlag();
        fileops::remove(files.record());
        if (damaged) writeFile(files.record(), "operation add\nprod");
        StandInInstaller& installer = make();
        installer.fail = true;
        installer.failure.addMark(error::PACKAGES_UNCHANGED);
        EXPECT_THROW(installer.install(), error);
        EXPECT_EQ(damaged ? CutJobFiles::Found::DAMAGED : CutJobFiles::Found::FLAG_ONLY,
                  files.find().state)
            << damaged;
    }
    // The same job again is no other job: nothing to announce.
    files.write(own);
    const std::size_t logged = log.text().size();
    make().install();
    EXPECT_EQ(std::string::npos, log.text().find("An earlier run was cut", logged)) << log.text();
    EXPECT_FALSE(fileops::exists(files.record()));
}

// A record left without its flag (a restore, a flag removed by hand) is
// removed by the next run that succeeds, also one that has nothing to
// change; one that cannot write its own record leaves none of an older run.
TEST_F(InstallerSequenceTest, ARecordWithoutItsFlagIsRemovedByTheNextRun) {
    const CutJobFiles files = settings.cutJobFiles();
    JobRecord stray;
    stray.operation = "upgrade";
    stray.product = "vexon";
    stray.release = "vexon-17.9";
    files.write(stray);
    EXPECT_FALSE(make().completeInterruptedRun());
    EXPECT_FALSE(fileops::exists(files.record())) << "nothing to change, and no flag";
    files.write(stray);
    settings.job = JobRecord();
    make().install();
    EXPECT_FALSE(fileops::exists(files.record()));
}

TEST_F(InstallerSequenceTest, DownloadOnlyEndsBeforeAnythingIsTouched) {
    settings.downloadOnly = true;
    make().install();
    EXPECT_EQ((std::vector<std::string>{"download"}), journal);
    EXPECT_FALSE(fileops::exists(settings.failureFlagFile));
}

TEST_F(InstallerSequenceTest, FlagOfAnEarlierRunMakesPostRunForAllComponents) {
    dir.write("failure.flag", "");
    make().install();
    EXPECT_EQ(
        (std::vector<std::string>{"download", "fetch", "prep", "packages 1 flagged", "post all"}),
        journal);
    EXPECT_FALSE(fileops::exists(settings.failureFlagFile));
    EXPECT_NE(std::string::npos, log.text().find("Failure of previous installation was detected"));
}

TEST_F(InstallerSequenceTest, PackageFailureRunsFailureActionsOnceAndRethrowsTheSameError) {
    StandInInstaller& installer = make();
    installer.fail = true;
    try {
        installer.install();
        FAIL() << "the package step's error did not pass";
    } catch (const error& e) {
        EXPECT_EQ(installer.failure.message(), e.message());
        EXPECT_EQ(error::PACKAGES, e.e_class);
    }
    EXPECT_EQ((std::vector<std::string>{"download", "fetch", "prep", "packages 1 flagged",
                                        "pkgs rollback"}),
              journal);
    EXPECT_TRUE(fileops::exists(settings.failureFlagFile)) << "the next run must repeat POST";
}

TEST_F(InstallerSequenceTest, FailedPrepOrPostStopsTheRun) {
    const struct {
        const char* sequence;
        const char* key_text;
        std::vector<std::string> journal;
        bool flag_left;
    } cases[] = {
        {"prep", "PREP actions", {"download", "fetch", "prep"}, false},
        {"post", "POST actions", {"download", "fetch", "prep", "packages 1 flagged", "post"}, true},
    };
    for (const auto& c : cases) {
        journal.clear();
        fileops::remove(settings.failureFlagFile);
        tree.failingSequence = c.sequence;
        try {
            make().install();
            ADD_FAILURE() << c.sequence << " failure passed";
        } catch (const error& e) {
            EXPECT_NE(std::string::npos, e.message().find(c.key_text)) << e.message();
            EXPECT_EQ(error::SYSTEM, e.e_class);
        }
        EXPECT_EQ(c.journal, journal) << c.sequence;
        EXPECT_EQ(c.flag_left, fileops::exists(settings.failureFlagFile)) << c.sequence;
    }
}

// Once the package step has begun, a stop (SIGTERM and SIGINT too) lets the
// POST actions and the flag's removal finish: otherwise the packages stay
// installed but not configured and no later run that changes nothing
// repeats POST. The stop is honoured right after the sequence.
TEST_F(InstallerSequenceTest, AStopOnceThePackageStepBeganWaitsForPostAndTheFlag) {
    for (const char* step : {"packages", "post"}) {
        for (int signal : {SIGTERM, SIGINT}) {
            journal.clear();
            StandInInstaller& installer = make();
            installer.stopDuring = step;
            installer.stopSignal = signal;
            EXPECT_NO_THROW(installer.install()) << step << " " << signal;
            EXPECT_EQ((std::vector<std::string>{"download", "fetch", "prep", "packages 1 flagged",
                                                "post"}),
                      journal)
                << step << " " << signal;
            EXPECT_FALSE(fileops::exists(settings.failureFlagFile)) << step << " " << signal;
            EXPECT_THROW(Progress::interruption_point(), Progress::Interrupted)
                << "honoured after the sequence: " << step << " " << signal;
        }
    }
}

// A run with nothing to change that finds the flag of a run cut after its
// package step began repeats the POST actions of every component and
// removes the flag; without the flag it does nothing.
TEST_F(InstallerSequenceTest, ARunWithNothingToChangeCompletesAnInterruptedOne) {
    EXPECT_FALSE(make().completeInterruptedRun());
    EXPECT_EQ(std::vector<std::string>(), journal);

    dir.write("failure.flag", "");
    EXPECT_TRUE(make().completeInterruptedRun());
    EXPECT_EQ((std::vector<std::string>{"post all"}), journal);
    EXPECT_FALSE(fileops::exists(settings.failureFlagFile));

    journal.clear();
    dir.write("failure.flag", "");
    tree.failingSequence = "post";
    EXPECT_THROW(make().completeInterruptedRun(), error);
    EXPECT_TRUE(fileops::exists(settings.failureFlagFile)) << "POST is still to repeat";
}

// An earlier run's flag stays until POST has run for all components, and a
// cut package step is finished first. A package step that failed without
// changing anything removes only a flag it made itself.
TEST_F(InstallerSequenceTest, AnEarlierRunsFlagGoesOnlyWithItsPost) {
    const std::vector<std::string> failed = {"prep", "packages 1 flagged", "pkgs rollback"};
    const std::vector<std::string> succeeded = {"prep", "packages 1 flagged", "post all"};
    enum Step { SUCCEEDS, CHANGED_NOTHING, FAILED_MIDWAY };
    const struct {
        const char* what;
        bool earlier;  ///< a cut run left its flag: its package step is finished first
        Step step;
        std::vector<std::string> journal;  ///< after the download (and that finishing)
        bool flag_left;
    } rows[] = {
        {"no earlier flag, nothing changed", false, CHANGED_NOTHING, failed, false},
        {"no earlier flag, failed midway", false, FAILED_MIDWAY, failed, true},
        {"an earlier flag, nothing changed", true, CHANGED_NOTHING, failed, true},
        {"an earlier flag, failed midway", true, FAILED_MIDWAY, failed, true},
        {"an earlier flag, succeeded", true, SUCCEEDS, succeeded, false},
    };
    for (const auto& row : rows) {
        journal.clear();
        fileops::remove(settings.failureFlagFile);
        if (row.earlier) dir.write("failure.flag", "");
        StandInInstaller& installer = make();
        installer.journalRecovery = true;
        installer.fail = row.step != SUCCEEDS;
        if (row.step == CHANGED_NOTHING) installer.failure.addMark(error::PACKAGES_UNCHANGED);
        if (installer.fail) {
            EXPECT_THROW(installer.install(), error) << row.what;
        } else {
            EXPECT_NO_THROW(installer.install()) << row.what;
        }
        std::vector<std::string> expected = row.journal;
        expected.insert(expected.begin(), "fetch");
        if (row.earlier) expected.insert(expected.begin(), "recover");
        expected.insert(expected.begin(), "download");
        EXPECT_EQ(expected, journal) << row.what;
        EXPECT_EQ(row.flag_left, fileops::exists(settings.failureFlagFile)) << row.what;
    }
    // A run with nothing to change finishes the cut step before POST too.
    journal.clear();
    dir.write("failure.flag", "");
    StandInInstaller& completing = make();
    completing.journalRecovery = true;
    EXPECT_TRUE(completing.completeInterruptedRun());
    EXPECT_EQ((std::vector<std::string>{"recover", "post all"}), journal);
}

// The package manager fetches the files after the repair of a cut run and
// before anything of this run changes: a stop during the fetch, or its
// failure, ends the run without a flag or a record of its own, leaves an
// earlier run's flag and record as they were, and runs no package-failure
// actions, for no package step began.
TEST_F(InstallerSequenceTest, AStoppedOrFailedFetchChangesNothingOfTheRun) {
    const JobRecord cut = cutJob();
    const CutJobFiles files = settings.cutJobFiles();
    const struct {
        const char* what;
        bool stop;
        bool earlier;  ///< an earlier run's job was cut
    } rows[] = {
        {"a stop", true, false},
        {"a stop after a cut run", true, true},
        {"a failure", false, false},
        {"a failure after a cut run", false, true},
    };
    for (const auto& row : rows) {
        journal.clear();
        files.remove();
        if (row.earlier) {
            files.raiseFlag();
            files.write(cut);
        }
        settings.job.operation = "upgrade";
        settings.job.product = "vexon";
        settings.job.release = "vexon-18.1";
        StandInInstaller& installer = make();
        installer.journalRecovery = true;
        installer.stopDuring = row.stop ? "fetch" : "";
        installer.stopSignal = SIGINT;
        installer.failFetch = !row.stop;
        if (row.stop) {
            EXPECT_THROW(installer.install(), Progress::Interrupted) << row.what;
        } else {
            try {
                installer.install();
                ADD_FAILURE() << row.what << ": the fetch's failure passed";
            } catch (const error& e) {
                EXPECT_EQ(installer.fetchFailure.message(), e.message()) << row.what;
            }
        }
        std::vector<std::string> expected = {"download", "fetch"};
        if (row.earlier) expected.insert(expected.begin() + 1, "recover");
        EXPECT_EQ(expected, journal) << row.what;
        EXPECT_EQ(row.earlier, fileops::exists(settings.failureFlagFile)) << row.what;
        EXPECT_EQ(row.earlier ? cut.text() : std::string(),
                  fileops::exists(files.record()) ? readFile(files.record()) : std::string())
            << row.what;
    }
}

// A stop that comes as the fetch ends, past its last interruption point, is
// honoured before the extension tool removes anything.
TEST_F(InstallerSequenceTest, AStopAsTheFetchEndsIsHonouredBeforeTheExtensionsGo) {
    ExtCatalogPackage blog("ext-blog");
    blog.setExtCode("blog");
    blog.setType(Package::SYSTEM);
    repository.addPackage(&blog, nullptr);
    tree.requested = {&alpha, repository.addRemoverFor("ext-blog", "")};
    settings.extensionTool = "/usr/local/bin/ext-tool";
    StandInInstaller& installer = make();
    installer.stopDuring = "fetch's end";
    installer.stopSignal = SIGINT;
    EXPECT_THROW(installer.install(), Progress::Interrupted);
    EXPECT_EQ((std::vector<std::string>{"download", "fetch"}), journal);
    EXPECT_EQ(std::vector<std::string>(), runner.commands()) << "the extension tool ran";
}

// Completing a cut run is held against stops as the run itself is: a stop
// during its POST actions waits until they and the flag's removal are done.
TEST_F(InstallerSequenceTest, AStopWhileCompletingAnInterruptedRunWaitsForPostAndTheFlag) {
    for (int signal : {SIGTERM, SIGINT}) {
        journal.clear();
        dir.write("failure.flag", "");
        StandInInstaller& installer = make();
        installer.stopDuring = "post";
        installer.stopSignal = signal;
        bool completed = false;
        EXPECT_NO_THROW(completed = installer.completeInterruptedRun()) << signal;
        EXPECT_TRUE(completed) << signal;
        EXPECT_EQ((std::vector<std::string>{"post all"}), journal) << signal;
        EXPECT_FALSE(fileops::exists(settings.failureFlagFile)) << signal;
        EXPECT_THROW(Progress::interruption_point(), Progress::Interrupted)
            << "honoured once the run is complete: " << signal;
    }
}

// The bootstrapper's packages come after the flag: a run cut in their
// maintainer scripts is found by the next run. A failure there, or in PREP,
// takes the flag away again unless the package manager holds a package
// unfinished.
TEST_F(InstallerSequenceTest, BootstrapperPackagesAreInstalledAfterTheFlagAndBeforePrep) {
    Package boot("boot", "1.0");
    tree.bootstrapper = {&boot};
    make().install();
    EXPECT_EQ((std::vector<std::string>{"download", "fetch", "packages 1 flagged", "prep",
                                        "packages 1 flagged", "post"}),
              journal);
    const struct {
        const char* what;
        bool packages_fail;
        std::vector<std::string> unfinished;
        bool flag_left;
    } rows[] = {
        {"the bootstrapper's packages fail, nothing unfinished", true, {}, false},
        {"the bootstrapper's packages fail, one unfinished", true, {"boot 1.0 (half-configured)"},
         true},
        {"PREP fails", false, {}, false},
    };
    for (const auto& row : rows) {
        journal.clear();
        fileops::remove(settings.failureFlagFile);
        tree.failingSequence = row.packages_fail ? "" : "prep";
        StandInInstaller& installer = make();
        installer.fail = row.packages_fail;
        installer.unfinished = row.unfinished;
        installer.recoveryFinishes = false;
        EXPECT_THROW(installer.install(), error) << row.what;
        EXPECT_EQ(row.flag_left, fileops::exists(settings.failureFlagFile)) << row.what;
    }
}

// After a cut run, a failure before this run's package step (its PREP
// actions, its bootstrapper's packages) began nothing of its own job: the
// cut job's record stays byte for byte as it was (none when the flag was
// alone), and its flag stays for the run that finishes it.
TEST_F(InstallerSequenceTest, AFailureBeforeThePackageStepKeepsTheCutJobAsItWas) {
    Package boot("boot", "1.0");
    const CutJobFiles files = settings.cutJobFiles();
    files.write(cutJob());
    const std::string readable = readFile(files.record());
    fileops::remove(files.record());
    const struct {
        const char* what;
        const char* record;  ///< the earlier record's bytes; null: the flag alone
    } earlier[] = {
        {"a readable record", readable.c_str()},
        {"a damaged record", "operation add\nprod"},
        {"the flag alone", nullptr},
    };
    for (const bool prep_fails : {true, false}) {
        for (const auto& state : earlier) {
            const std::string row =
                std::string(prep_fails ? "PREP fails" : "the bootstrapper fails") + ", " +
                state.what;
            files.remove();
            files.raiseFlag();
            if (state.record) writeFile(files.record(), state.record);
            settings.job.operation = "upgrade";
            settings.job.product = "vexon";
            settings.job.release = "vexon-18.1";
            tree.bootstrapper = {&boot};
            tree.failingSequence = prep_fails ? "prep" : "";
            StandInInstaller& installer = make();
            installer.fail = !prep_fails;
            EXPECT_THROW(installer.install(), error) << row;
            EXPECT_TRUE(files.flagged()) << row;
            if (state.record) {
                EXPECT_EQ(state.record, readFile(files.record())) << row;
            } else {
                EXPECT_FALSE(fileops::exists(files.record())) << row;
            }
        }
    }
}

// What the package manager left half done is finished before anything else,
// flag or not (a run cut before it could write its flag); a package of the
// product still unfinished after the package step fails the run, and the
// flag stays for the next one. Packages of no build file are the
// operator's.
TEST_F(InstallerSequenceTest, AnInterruptedPackageDatabaseIsRepairedWithoutTheFlag) {
    Package product("alpha", "1.0-1");
    product.setType(Package::BUILD);
    repository.addPackage(&product, nullptr);
    StandInInstaller& installer = make();
    installer.journalRecovery = true;
    installer.unfinished = {"alpha 1.0-1 (half-configured)"};
    installer.install();
    EXPECT_EQ((std::vector<std::string>{"download", "recover", "fetch", "prep",
                                        "packages 1 flagged", "post"}),
              journal);

    const struct {
        const char* what;
        const char* unfinished;
        bool refused;
    } rows[] = {
        {"a package of the product", "alpha 1.0-1 (half-configured)", true},
        {"a package of the operator's", "other 2.0 (half-configured)", false},
    };
    for (const auto& row : rows) {
        journal.clear();
        fileops::remove(settings.failureFlagFile);
        StandInInstaller& again = make();
        again.journalRecovery = true;
        again.recoveryFinishes = false;
        again.unfinished = {row.unfinished};
        if (row.refused) {
            try {
                again.install();
                ADD_FAILURE() << row.what << ": the run ended well";
            } catch (const error& e) {
                EXPECT_NE(std::string::npos, e.message().find(row.unfinished)) << e.message();
            }
        } else {
            EXPECT_NO_THROW(again.install()) << row.what;
        }
        EXPECT_EQ(row.refused, fileops::exists(settings.failureFlagFile)) << row.what;

        // With nothing to change the same: repaired, then refused or not.
        fileops::remove(settings.failureFlagFile);
        journal.clear();
        StandInInstaller& completing = make();
        completing.journalRecovery = true;
        completing.recoveryFinishes = false;
        completing.unfinished = {row.unfinished};
        if (row.refused) {
            EXPECT_THROW(completing.completeInterruptedRun(), error) << row.what;
        } else {
            EXPECT_FALSE(completing.completeInterruptedRun()) << row.what;
        }
        EXPECT_EQ((std::vector<std::string>{"recover"}), journal) << row.what;
    }
}

// A package step that changed nothing says so, unless the run's
// bootstrapper step installed packages before it: then it names them, with
// their versions, in place of the sentence.
TEST_F(InstallerSequenceTest, AFailedRunSaysWhatItsBootstrapperStepInstalled) {
    Package boot("vx-bootstrap", "18.0.1-1");
    const struct {
        const char* what;
        bool bootstrapper;
        bool unchanged;  ///< the package step's error says it changed nothing
        const char* told;
        const char* untold;
    } rows[] = {
        {"no bootstrapper, nothing changed", false, true, "\napt broke\nNo package was changed.\n",
         "bootstrapper"},
        {"the bootstrapper installed, nothing else changed", true, true,
         "\napt broke\nOnly the bootstrapper was installed (vx-bootstrap 18.0.1-1); no other "
         "package was changed.\nPlease resolve",
         "No package was changed."},
        {"the bootstrapper installed, the step failed midway", true, false,
         "\napt broke\nNot all packages were installed.\n", "bootstrapper"},
    };
    for (const auto& row : rows) {
        fileops::remove(settings.failureFlagFile);
        tree.bootstrapper.clear();
        if (row.bootstrapper) tree.bootstrapper = {&boot};
        StandInInstaller& installer = make();
        installer.fail = true;
        installer.failPackageStepOnly = true;
        if (row.unchanged) installer.failure.addMark(error::PACKAGES_UNCHANGED);
        try {
            installer.install();
            ADD_FAILURE() << row.what << ": no error";
        } catch (const error& e) {
            const std::string report = "\n" + e.report();
            EXPECT_NE(std::string::npos, report.find(row.told)) << row.what << "\n" << report;
            EXPECT_EQ(std::string::npos, report.find(row.untold)) << row.what << "\n" << report;
        }
    }
}

TEST_F(InstallerSequenceTest, AMissingFolderOfTheFlagFileIsMade) {
    settings.failureFlagFile = dir.file("new/folder/failure.flag");
    make().install();
    EXPECT_TRUE(fileops::is_directory(dir.file("new/folder")));
    EXPECT_FALSE(fileops::exists(settings.failureFlagFile)) << "removed after the POST actions";
    EXPECT_EQ(std::string::npos, log.text().find("installation failure flag file: ")) << log.text();
}

// Without its flag and record, a run cut in its package step would leave a
// job that no later run can know: a run that cannot make them changes no
// package, and says so, naming the flag's folder.
TEST_F(InstallerSequenceTest, AFlagFileThatCannotBeMadeChangesNoPackage) {
    writeFile(dir.file("plain"), "a file where the flag's folder should be\n");
    settings.failureFlagFile = dir.file("plain/failure.flag");
    try {
        make().install();
        ADD_FAILURE() << "the run went on without its flag";
    } catch (const error& e) {
        EXPECT_TRUE(e.hasMark(error::PACKAGES_UNCHANGED));
        EXPECT_NE(std::string::npos, e.report().find("cannot be written in " + dir.file("plain")))
            << e.report();
        EXPECT_NE(std::string::npos, e.report().find("No package was changed.")) << e.report();
    }
    EXPECT_EQ((std::vector<std::string>{"download", "fetch"}), journal);
    EXPECT_FALSE(fileops::exists(dir.file("plain/deckwright-installation-job")));
}

using InstallerPackageSetTest = InstallerTestBase;

TEST_F(InstallerPackageSetTest, RefusesADowngradeWithoutAnAptOrYumConfigurator) {
    Package installed("tool", "2.0-1");
    installed.setType(Package::SYSTEM);
    repository.addPackage(&installed, nullptr);
    const struct {
        const char* version;
        Package::type_t type;
        bool refused;
    } cases[] = {
        {"1.0-1", Package::BUILD, true},
        {"2.0-1", Package::BUILD, false},
        {"3.0-1", Package::BUILD, false},
        {"1.0-1", Package::SYSTEM, false},
    };
    for (const auto& c : cases) {
        Package offered("tool", c.version);
        offered.setType(c.type);
        tree.requested = {&offered};
        StandInInstaller installer(&repository, &tree, runner, settings, journal);
        installer.resolve();
        bool refused = false;
        try {
            installer.checkPackageSet();
        } catch (const error& e) {
            refused = true;
            EXPECT_NE(std::string::npos, e.message().find("newer version of the tool package"))
                << e.message();
        }
        EXPECT_EQ(c.refused, refused) << c.version << " " << char(c.type);
    }
}

}  // namespace
