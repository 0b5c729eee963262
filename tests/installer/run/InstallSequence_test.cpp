// The installation sequence as every front end drives it: prepare, resolve,
// check, apply. The run's installed packages are a dpkg database of the
// test's own, and its package manager is apt-get, whose command lines the
// test answers.
#include "installer/run/InstallSequence.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Lock.h"
#include "common/system/SystemCommandRunner.h"
#include "common/repository/SourceSysDeb.h"
#include "common/system/fileops.h"
#include "installer/components/EachComponent.h"
#include "installer/configurators/DebianAPTConfigurator.h"
#include "installer/driver/QueryModes.h"
#include "installer/install/Installer.h"
#include "installer/install/InstallerSettings.h"
#include "installer/plan/ComponentsExamine.h"
#include "installer/run/InstallRun.h"
#include "installer/run/LoggedAffected.h"
#include "installer/run/ReportError.h"
#include "installer/run/RunContext.h"
#include "installer/settings/ParamManager.h"
#include "tests/installer/components/TestTree.h"
#include "tests/installer/repos/ProductBuilds.h"
#include "tests/support/ProblemReportXml.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace install_sequence_test {

const char* const kApt =
    "DEBIAN_FRONTEND=noninteractive LANG=C apt-get --assume-yes --show-upgraded --no-reinstall "
    "--no-install-recommends -o APT::Get::List-Cleanup=true -o Dpkg::options::=--force-confdef -o "
    "Dpkg::options::=--force-confold  -o APT::Get::AllowUnauthenticated=false -o "
    "Acquire::Retries=3  -t '*' ";

/// dpkg's database of the test, with base-files and oldpkg installed;
/// answers its folder.
std::string installedDatabase(const TempDir& dir) {
    writeFile(dir.file("dpkg/status"),
              "Package: base-files\nStatus: install ok installed\nArchitecture: amd64\n"
              "Maintainer: Test <test@example.invalid>\nVersion: 12.4\nDescription: base\n\n"
              "Package: oldpkg\nStatus: install ok installed\nArchitecture: amd64\n"
              "Maintainer: Test <test@example.invalid>\nVersion: 0.9-1\nDescription: old\n\n");
    ::mkdir(dir.file("dpkg/updates").c_str(), 0755);
    ::mkdir(dir.file("dpkg/info").c_str(), 0755);
    return dir.file("dpkg");
}

/// A run over that database with one installed component, "mail", and apt-get
/// as its package manager.
class InstallSequenceTest : public ::testing::Test {
  protected:
    InstallSequenceTest()
        : log_(dir_.file("log")),
          admindir_("DPKG_ADMINDIR", installedDatabase(dir_).c_str()),
          run_(options(), DownloadSettings(), systemRunner_) {
        Lock::setPathForTests(dir_.file("installer.lock"));
        // A problem report's sender stays in the test's folder.
        ReportError::set_sender_locations(dir_.file("bin/send-error-report"),
                                          dir_.file("no-sender-image"));
        writeFile(dir_.file("root/usr/bin/apt-get"), "");
        std::filesystem::create_directories(dir_.file("root/etc/apt/sources.list.d"));
        context_.runner = &runner_;
        context_.root = dir_.file("root");
        run_.fetcher.reset(
            new FileFetcher(dir_.file("mirror") + "/", dir_.file("fetched"), DownloadSettings()));
        run_.catalogue.reset(new BuildManager());
        run_.tree.reset(new ComponentManager());
        // The component's build file offers no source of its own.
        catalogue_.build("p")->build_file =
            product_builds::makeBuild(dir_, R"(build_dir="dist")", "")->build_file;
        run_.tree->addNode(catalogue_.component("p", "mail", kUp2date));
        run_.settings.reset(new ParamManager(values_, dir_.file("options.ini")));
        run_.sources.reset(new SourceManager(&run_.repository, runner_));
        run_.configurator.reset(new driver::AutoConfigurator(
            std::unique_ptr<SystemSpecificConfigurator>(
                new DebianAPTConfigurator(context_, run_.sources.get(), &run_.repository)),
            false, context_));
        ComponentsExamine::Settings settings;
        settings.runner = &runner_;
        settings.work_dir = dir_.file("examine");
        examine_.reset(new ComponentsExamine(run_.tree.get(), run_.fetcher.get(), settings));
    }

    /// The run's options: its cache of installed packages is left alone.
    const Options& options() {
        options_.skipCleanup = true;
        return options_;
    }

    /// The run removes the installed package oldpkg, which apt-get agrees to.
    void removeOldpkg() {
        driver::request_package_removals(*run_.tree, run_.repository, {"oldpkg"});
        runner_.answer(
            std::string(kApt) + " -o Dir::Log::Planner= --just-print install 'oldpkg-' 2>&1",
            "Remv oldpkg [0.9-1]\n");
        runner_.answer(std::string(kApt) + " -o APT::Status-Fd=1 install 'oldpkg-' 2>&1",
                       "Removing oldpkg (0.9-1) ...\n");
        // What dpkg tells of its packages around the package step: base-files
        // alone once oldpkg is gone.
        runner_.answer("dpkg-query --status",
                       "Package: base-files\nStatus: install ok installed\nArchitecture: amd64\n"
                       "Version: 12.4\n\n");
        runner_.answer(
            "dpkg-query --show --showformat='${Status}\\t${Package}\\t${Version}\\t"
            "${Architecture}\\t${Provides}\\t${Depends}\\t${Pre-Depends}\\t${Conflicts}"
            "\\t${Breaks}\\n'",
            "install ok installed\tbase-files\t12.4\tamd64\t\t\t\t\t\n");
    }

    /// The failure flag of a run cut after its package step began.
    std::string flag() const { return context_.root + InstallerSettings().failureFlagFile; }

    bool said(const char* key) const {
        return log_.text().find(Messages().get(key)) != std::string::npos;
    }

    /// Whether apt-get was asked to change the system (not only to simulate).
    bool aptInstalled() const {
        const std::vector<std::string>& commands = runner_.commands();
        return std::any_of(commands.begin(), commands.end(), [](const std::string& command) {
            return command.find(" install ") != std::string::npos &&
                   command.find("--just-print") == std::string::npos;
        });
    }

    TempDir dir_;
    TestLog log_;
    ScopedVariable admindir_;
    Options options_;
    // What the run borrows goes after it. The run reads the test's dpkg
    // database for real; apt-get is answered by the test.
    SystemCommandRunner systemRunner_;
    RecordingCommandRunner runner_;
    SystemSpecificConfigurator::Context context_;
    ParamManager::values_t values_;
    TestCatalogue catalogue_;
    RunContext run_;
    std::unique_ptr<ComponentsExamine> examine_;
};

TEST_F(InstallSequenceTest, AChangeIsInstalledAndItsConfigurationKept) {
    removeOldpkg();
    InstallSequence sequence(run_);
    ASSERT_TRUE(sequence.examine());
    sequence.applySettings();
    sequence.prepare();
    ASSERT_EQ(1u, sequence.resolve().size());
    sequence.check();
    LoggedAffected logged(LoggedAffected::DENIALS_HOLD);
    ASSERT_TRUE(sequence.settle(logged));
    sequence.apply(*examine_);
    EXPECT_THROW(sequence.check(), error) << "a check of the list once it is applied";
    EXPECT_TRUE(aptInstalled()) << ::testing::PrintToString(runner_.commands());
    EXPECT_TRUE(said("install_ok")) << log_.text();
    EXPECT_FALSE(said("components_allready_installed")) << log_.text();
    EXPECT_TRUE(run_.configurator->get()->willCommitChanges())
        << "the sources and keys of the installed packages stay";
    EXPECT_FALSE(fileops::exists(flag()));
}

/// A front end that keeps the removals it is asked about, noting them and
/// how often the log had shown the check of the package list by then.
class KeepsRemovals : public InstallSequence::Presenter {
  public:
    explicit KeepsRemovals(const TestLog& log) : log_(log) {}
    void showAdded(const std::vector<std::string>&) override {}
    bool allowRemovals(const std::vector<comp_cptr_t>& removed, bool) override {
        for (const comp_cptr_t& component : removed) asked.push_back(component->name);
        checksBefore = occurrences(log_.text(), "Check package set before installation");
        return false;
    }

    std::vector<std::string> asked;
    int checksBefore = -1;

  private:
    const TestLog& log_;
};

// Settling a list checks it before the front end is asked about the
// components it removes: no operator confirms removals of a list that the
// package step refuses. The web wizard's components page takes this order
// and calls no check of its own.
TEST_F(InstallSequenceTest, AListIsCheckedBeforeItsRemovalsAreAsked) {
    // oldpkg is the installed mail's key package: its removal takes mail.
    Component::package_entry mailKey;
    mailKey.keypackages = {"oldpkg"};
    forEachComponent(*run_.tree, [&](const DwComponent::ptr& component) {
        component->package_entries.push_back(mailKey);
    });
    removeOldpkg();
    InstallSequence sequence(run_);
    sequence.prepare();
    ASSERT_EQ(1u, sequence.resolve().size());
    KeepsRemovals page(log_);
    EXPECT_FALSE(sequence.settle(page));
    EXPECT_EQ(std::vector<std::string>{"mail"}, page.asked);
    EXPECT_EQ(1, page.checksBefore) << log_.text();
    EXPECT_FALSE(aptInstalled()) << ::testing::PrintToString(runner_.commands());
}

/// The two orders a sequence takes: all steps in one run() (the command
/// line), or the package steps settled before the examination (the web
/// wizard's components page).
enum class Order { ONE_RUN, SETTLED_AHEAD };

void takeAllSteps(InstallSequence& sequence, Order order) {
    LoggedAffected logged(LoggedAffected::DENIALS_HOLD);
    if (order == Order::ONE_RUN) return sequence.run(logged);
    sequence.prepare();
    ASSERT_TRUE(sequence.resolve().empty());
    ASSERT_TRUE(sequence.settle(logged));
    ASSERT_TRUE(sequence.examine());
    sequence.applySettings();
    sequence.apply();
}

// With nothing to change, a run completes an installation that was cut
// after its package step began (its POST actions, the flag); without one
// it says that what was asked for is installed already and changes nothing.
// Each case is a run of its own: a run reads the cut job's files once.
class NothingToChange : public InstallSequenceTest,
                        public ::testing::WithParamInterface<std::tuple<Order, bool>> {};

TEST_P(NothingToChange, CompletesACutInstallationOrSaysSo) {
    const Order order = std::get<0>(GetParam());
    const bool cut = std::get<1>(GetParam());
    if (cut) writeFile(flag(), "");
    // The run's one cut job, read before the sequence begins.
    EXPECT_EQ(run_.sharedCutJob(), run_.sharedCutJob());
    EXPECT_EQ(cut, run_.cutJob().flagged());
    runner_.answer("dpkg --configure -a 2>&1", "");
    // dpkg holds nothing unfinished, before and after.
    runner_.answer(SourceSysDeb::kQueryCommand, "");
    runner_.answer(SourceSysDeb::kFieldQueryCommand, "");
    InstallSequence sequence(run_);
    takeAllSteps(sequence, order);
    EXPECT_FALSE(aptInstalled()) << ::testing::PrintToString(runner_.commands());
    EXPECT_EQ(cut, said("install_ok")) << log_.text();
    EXPECT_EQ(!cut, said("components_allready_installed")) << log_.text();
    EXPECT_FALSE(fileops::exists(flag()));
    // The installer removed the flag through the run's own cut job, which
    // had read it before.
    EXPECT_FALSE(run_.cutJob().flagged());
    if (cut) {
        EXPECT_TRUE(run_.configurator->get()->willCommitChanges())
            << "the completed installation keeps its configuration";
    }
}

INSTANTIATE_TEST_SUITE_P(InstallSequenceTest, NothingToChange,
                         ::testing::Combine(::testing::Values(Order::ONE_RUN,
                                                              Order::SETTLED_AHEAD),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Order, bool>>& info) {
                             return std::string(std::get<0>(info.param) == Order::ONE_RUN
                                                    ? "InOneRun"
                                                    : "SettledAhead") +
                                    (std::get<1>(info.param) ? "ACutInstallation" : "NoCut");
                         });

// The flag moved: the run's readers (its cut job files, the check for an
// interrupted run, the status query) and the installer that completes the
// cut run and removes the flag all find the same file below the root.
TEST_F(InstallSequenceTest, AMovedFlagIsWhereTheReadersAndTheInstallerLook) {
    options_.failureFlag = "/srv/state/moved.flag";
    const std::string moved = context_.root + "/srv/state/moved.flag";
    EXPECT_EQ(moved, run_.cutJobFiles().flag());
    EXPECT_EQ(context_.root + "/srv/state/deckwright-installation-job", run_.cutJobFiles().record());
    const CutJobFiles queried = RunContext::cutJobFilesOf(options_, context_.root);
    EXPECT_EQ(moved, queried.flag());
    EXPECT_EQ(run_.cutJobFiles().record(), queried.record());
    runner_.answer(SourceSysDeb::kQueryCommand, "");
    EXPECT_EQ(StatusReporter::LastInstallation::AS_RECORDED,
              driver::idle_status(CutJob(queried), runner_).last());
    writeFile(moved, "");
    EXPECT_TRUE(driver::interrupted_run_found(run_));
    // The status query finds the flag alone over finished packages: the
    // update finishes that run.
    const StatusReporter status = driver::idle_status(CutJob(queried), runner_);
    EXPECT_EQ(StatusReporter::LastInstallation::CUT, status.last());
    EXPECT_EQ("", status.cutText());
    runner_.answer("dpkg --configure -a 2>&1", "");
    runner_.answer(SourceSysDeb::kQueryCommand, "");
    runner_.answer(SourceSysDeb::kFieldQueryCommand, "");
    InstallSequence sequence(run_);
    takeAllSteps(sequence, Order::ONE_RUN);
    EXPECT_TRUE(said("install_ok")) << "the installer found the cut run\n" << log_.text();
    EXPECT_FALSE(fileops::exists(moved)) << "and removed its flag";
    EXPECT_FALSE(fileops::exists(flag())) << "none was made in the usual place";
    EXPECT_EQ(StatusReporter::LastInstallation::AS_RECORDED,
              driver::idle_status(CutJob(queried), runner_).last());
}

// Each step needs the ones before: a step out of order, or after a skipped
// one, is a programming error, also after a second preparation (the
// wizard's way back), whose installer is new. Each case takes its steps in
// turn; the last one is refused and nothing is installed.
TEST_F(InstallSequenceTest, StepsOutOfOrderAreRefused) {
    enum Step { EXAMINE, SETTINGS, PREPARE, RESOLVE, CHECK, SETTLE, APPLY };
    static const struct {
        const char* name;
        std::vector<Step> steps;
    } kCases[] = {
        {"check before resolve", {PREPARE, CHECK}},
        {"apply before resolve", {PREPARE, APPLY}},
        {"apply of the earlier preparation's list", {PREPARE, RESOLVE, PREPARE, APPLY}},
        {"settings before the examination", {SETTINGS}},
        {"preparation without the settings", {EXAMINE, PREPARE}},
        {"examination after the preparation", {EXAMINE, SETTINGS, PREPARE, EXAMINE}},
        {"settle before resolve", {EXAMINE, SETTINGS, PREPARE, SETTLE}},
        {"a second resolution", {EXAMINE, SETTINGS, PREPARE, RESOLVE, RESOLVE}},
        {"apply of an unsettled list", {EXAMINE, SETTINGS, PREPARE, RESOLVE, APPLY}},
        {"settled ahead, applied unexamined", {PREPARE, RESOLVE, SETTLE, APPLY}},
        {"settled ahead, applied without the settings", {PREPARE, RESOLVE, SETTLE, EXAMINE, APPLY}},
    };
    LoggedAffected logged(LoggedAffected::DENIALS_HOLD);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        InstallSequence sequence(run_);
        const auto take = [&](Step step) {
            switch (step) {
                case EXAMINE:
                    return (void)sequence.examine();
                case SETTINGS:
                    return sequence.applySettings();
                case PREPARE:
                    return sequence.prepare();
                case RESOLVE:
                    return (void)sequence.resolve();
                case CHECK:
                    return sequence.check();
                case SETTLE:
                    return (void)sequence.settle(logged);
                case APPLY:
                    return sequence.apply(*examine_);
            }
        };
        for (size_t i = 0; i + 1 < c.steps.size(); ++i) ASSERT_NO_THROW(take(c.steps[i])) << i;
        EXPECT_THROW(take(c.steps.back()), error);
    }
    EXPECT_FALSE(said("components_allready_installed")) << log_.text();
    EXPECT_FALSE(said("install_ok")) << log_.text();
}

// A front end that plans answers a failed examination; one that leaves the
// default answer stops the run there, before any package step.
TEST_F(InstallSequenceTest, AFailedExaminationUnansweredStopsTheRun) {
    writeFile(dir_.file("mirror/exit.sh"), "#!/bin/sh\nexit $1\n");
    const DwComponent::ptr web = catalogue_.component("p", "web", kInstall);
    Examination failing;
    failing.scope = "pre_install";
    failing.name = "web check";
    failing.script = "exit.sh";
    failing.options = "2";
    web->examinations.push_back(failing);
    web->select();
    run_.tree->addNode(web);
    web->getBuild()->getRelease()->calculateState(run_.repository);
    LoggedAffected unanswering(LoggedAffected::DENIALS_HOLD);
    InstallSequence sequence(run_);
    const error stopped = thrownError([&] { sequence.run(unanswering); });
    EXPECT_EQ(error::INTERNAL, stopped.e_class) << stopped.report() << log_.text();
    EXPECT_NE(std::string::npos, log_.text().find("web check")) << log_.text();
    EXPECT_TRUE(runner_.commands().empty()) << ::testing::PrintToString(runner_.commands());
}

// A failure's problem report names what this run was about: its components
// once prepared, its packages once resolved, never an earlier run's.
TEST_F(InstallSequenceTest, TheProblemReportNamesThisRunsComponentsAndPackages) {
    ComponentManager earlier;
    earlier.addNode(catalogue_.component("p", "earlier-comp", kInstall));
    BuildManager earlierCatalogue;
    ReportError::set_install_info(&earlierCatalogue, &earlier);
    ReportError::set_packages_info({}, &run_.repository);
    removeOldpkg();

    InstallSequence sequence(run_);
    sequence.prepare();
    ReportError::Details details;
    details.component = "installer";
    const std::string prepared = ReportError::build_document(details, "x");
    EXPECT_NE(std::string::npos, problemReportText(prepared, "components_info").find(" mail "))
        << prepared;
    EXPECT_EQ(std::string::npos, prepared.find("earlier-comp")) << prepared;

    sequence.resolve();
    const std::string resolved = ReportError::build_document(details, "x");
    EXPECT_NE(std::string::npos, problemReportText(resolved, "packages_info").find("oldpkg"))
        << resolved;
}

// Download only: the packages are fetched and nothing is installed.
TEST_F(InstallSequenceTest, DownloadOnlyInstallsNothing) {
    options_.downloadOnly = true;
    removeOldpkg();
    InstallSequence sequence(run_);
    sequence.prepare();
    sequence.resolve();
    sequence.installer().install();
    EXPECT_FALSE(aptInstalled()) << ::testing::PrintToString(runner_.commands());
    EXPECT_FALSE(fileops::exists(flag()));
}

}  // namespace install_sequence_test
