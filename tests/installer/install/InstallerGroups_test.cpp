// The default package step of Installer: the list installed group by group
// in dependency order through rpm, each group recorded in the repository
// only when rpm applied it (or, with the package-cache-file setting, when its
// command was prepared and logged).
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/ReportErrorStream.h"
#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/packages/RPMPackage.h"
#include "common/progress/ProductsProgress.h"
#include "common/progress/Progress.h"
#include "installer/install/Installer.h"
#include "tests/common/resolver/ScenarioRepository.h"
#include "tests/installer/install/InstallerStandIns.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

namespace {

/// The command line the group step runs for rpm arguments.
std::string rpmRun(const std::string& arguments) { return "rpm " + arguments + " 2>&1"; }

// Puts version 1.0-1 of tool in the repository as installed and 2.0-1 as the package to install,
// so a test that applies fresh can also check what becomes of old.
class InstallerGroupsTest : public InstallerTestBase {
  protected:
    InstallerGroupsTest() {
        settings.osArch = "x86_64";
        old.setType(Package::SYSTEM);
        repository.addPackage(&old, nullptr);
        fresh.setType(Package::BUILD);
        fresh.setFileName("tool-2.0-1.noarch.rpm");
        repository.addPackage(&fresh, nullptr);
    }

    // A plain Package is enough for old because no test puts it in a list to install. An install
    // list refuses that kind as "unknown package type", which is why fresh is an RPMPackage.
    Package old{"tool", "1.0-1"};
    RPMPackage fresh{"tool", "2.0-1"};
};

// No answer is prepared in the runner, since both lists must go through without a command being
// started. The second list builds on the first: by then fresh is the installed version of tool.
TEST_F(InstallerGroupsTest, PreparedCommandsAreLoggedAndRecordedUnderThePackageCacheSetting) {
    settings.packageCacheFile = "/var/cache/packages.list";
    // With debug set, both logged commands carry -v. The commands expected in the tests that leave
    // this setting alone do not have it.
    settings.debug = true;
    DefaultStepInstaller installer(&repository, runner, settings);
    cpkgs_t list{&fresh};
    installer.installPackages(list);
    EXPECT_NE(std::string::npos,
              log.text().find("prepared command: rpm -U -v -- 'tool-2.0-1.noarch.rpm'"))
        << log.text();
    EXPECT_EQ(Package::SYSTEM, fresh.getType());
    EXPECT_EQ(Package::REMOVED, old.getType()) << "the older version was replaced";

    Package* remover = repository.addRemoverFor("tool", "");
    cpkgs_t removal{remover};
    installer.installPackages(removal);
    EXPECT_NE(std::string::npos,
              log.text().find("prepared command: rpm -e --allmatches -v -- 'tool'"))
        << log.text();
    // Checked once at the end, so it covers the install and the removal together.
    EXPECT_TRUE(runner.commands().empty()) << "nothing runs under the package-cache setting";
}

// Three ways for a group to fail: rpm exits with an error, rpm cannot be started, and the package
// is of a kind the step has no command for. Each must throw, leave the package unrecorded and fill
// the error report. The first two rows can share fresh because a failed install leaves it
// uninstalled.
TEST_F(InstallerGroupsTest, AGroupThatRpmDoesNotApplyFailsAndStaysUninstalled) {
    Package plain("other", "1.0");
    plain.setType(Package::BUILD);
    repository.addPackage(&plain, nullptr);
    // The runner is prepared with the full command line, including the trailing 2>&1, while the
    // report is expected to show the command without that redirection.
    const std::string command = rpmRun("-U -- 'tool-2.0-1.noarch.rpm'");
    const struct {
        const char* what;
        const Package* package;
        // Runs just before the row's own install. The first two rows prepare the same command line
        // with different results, so doing it up front for the whole table would leave only one of
        // them in effect.
        std::function<void()> can;
        const char* message;
        const char* ran;  ///< the report's command line
        // rpm's exit status when it ran, here 1. The rows where no process ended, because rpm did
        // not start or was never called, expect -1.
        const char* code;
        const char* output;
    } cases[] = {
        {"rpm fails", &fresh,
         [&] { runner.answer(command, "error: Failed dependencies:\n\tlibx is needed\n", 1); },
         "Failed to execute the RPM package installation command",
         "rpm -U -- 'tool-2.0-1.noarch.rpm'", "1", "\tlibx is needed\n"},
        {"rpm cannot start", &fresh, [&] { runner.refuseToStart(command); },
         "Can't start the command", "rpm -U -- 'tool-2.0-1.noarch.rpm'", "-1", ""},
        {"not an rpm package", &plain, [] {}, "unknown package type", "rpm -U -- 'other-1.0'", "-1",
         ""},
    };
    for (const auto& c : cases) {
        c.can();
        DefaultStepInstaller installer(&repository, runner, settings);
        // Ties the row's package to one product, so that the percentage read after the failure
        // speaks of this package. The last row adds other to the same product name, and a single
        // progress entry is still expected.
        ProductsProgress::get_instance()->add_product_package("vexon", c.package->getName());
        cpkgs_t list{c.package};
        try {
            installer.installPackages(list);
            // ADD_FAILURE records the failure without leaving the loop, so the checks below and
            // the remaining rows still run.
            ADD_FAILURE() << c.what << ": taken as installed";
        } catch (const error& e) {
            EXPECT_NE(std::string::npos, e.message().find(c.message))
                << c.what << ": " << e.message();
        }
        EXPECT_NE(Package::SYSTEM, c.package->getType()) << c.what;
        std::vector<ProductsProgress::ReleaseProgress> progress;
        ProductsProgress::get_instance()->get_progress(progress);
        ASSERT_EQ(1u, progress.size());
        EXPECT_EQ(100, progress[0].percentage) << c.what << ": the failed group counts as done";
        const std::string report = ReportErrorStream::takeReport();
        // The newline after the code makes the match exact: "Return code: 1" followed by a line
        // end is not found in a report that says 127.
        for (const std::string& line :
             {std::string("Rpm failed to install packages:\n"),
              std::string("Command line: ") + c.ran + "\n",
              std::string("Return code: ") + c.code + "\n", std::string(c.output)}) {
            EXPECT_NE(std::string::npos, report.find(line)) << c.what << ": " << report;
        }
    }
    // fresh would have replaced old. As none of its installs succeeded, the older version must
    // still count as installed.
    EXPECT_EQ(Package::SYSTEM, old.getType());
    // The two runs are the failing one and the one that could not start, so the runner also lists
    // a command it refused. The row with plain adds none.
    EXPECT_EQ(2u, runner.commands().size()) << "the unknown kind never reaches rpm";
}

// Calls installGroup directly, with groups put together by hand, so that a mix of removers and
// packages to install can be tried at all and two removers are certain to share a group.
TEST_F(InstallerGroupsTest, RemoversGoInOneRpmRunAndAMixedGroupIsRefused) {
    Package helper("helper", "1.0");
    helper.setType(Package::SYSTEM);
    helper.addProvideDependency(helper.selfProvide());
    old.addProvideDependency(old.selfProvide());
    repository.addPackage(&helper, nullptr);
    DefaultStepInstaller installer(&repository, runner, settings);
    Package* first = repository.addRemoverFor("tool", "");
    Package* second = repository.addRemoverFor("helper", "");

    // One rpm run either erases or upgrades, so a group with a remover and a package to install
    // has no single command. It must throw before anything runs and leave the types of its
    // packages as they were.
    cpkgs_t mixed{first, &fresh};
    EXPECT_THROW(installer.installGroup(mixed), error);
    EXPECT_TRUE(runner.commands().empty());
    EXPECT_EQ(Package::DUMMY, first->getType());
    EXPECT_EQ(Package::SYSTEM, old.getType());
    EXPECT_NE(std::string::npos, log.text().find("package " + fresh.toString()));
    EXPECT_NE(std::string::npos, ReportErrorStream::takeReport().find("Return code: -1\n"));

    // The names follow the order of the group: first stands for tool and second for helper, giving
    // 'tool' 'helper' after a single -e.
    const std::string erase = rpmRun("-e --allmatches -- 'tool' 'helper'");
    runner.answer(erase, "");
    cpkgs_t removals{first, second};
    installer.installGroup(removals);
    EXPECT_EQ(std::vector<std::string>{erase}, runner.commands());
    // installPackages does the recording as part of its work. With installGroup called on its own,
    // the test makes this call itself, and only then expects the erased packages as REMOVED.
    installer.updateSystemRepository(removals);
    EXPECT_EQ(Package::REMOVED, old.getType());
    EXPECT_EQ(Package::REMOVED, helper.getType());
}

/// Each case: the repository's packages (see ScenarioRepository), the list
/// to install (indices), and the rpm runs expected, in order.
struct GroupingCase {
    const char* what;
    // One package a string: s marks an installed one, b one to install and d a requirer that is
    // never installed itself. An R after the semicolon names what it requires.
    std::vector<std::string> packages;
    // Positions in packages, in the order handed to the installer. This need not be the order of
    // the runs: the first case lists app, then lib, and expects lib to be installed first.
    std::vector<std::size_t> list;
    // Only the arguments of rpm; the test wraps each in rpmRun to get the full command line.
    std::vector<std::string> runs;
};

// The tests here build their own ScenarioRepository and pass that to the installer, so of the
// shared fixture they use the settings and, where no runner of their own is made, the runner.
class InstallerGroupingTest : public InstallerTestBase {
  protected:
    InstallerGroupingTest() { settings.osArch = "x86_64"; }
};

TEST_F(InstallerGroupingTest, GroupsFollowTheRequirements) {
    // Two cases need a closer look. When one and two require each other, neither can go first, so
    // a single run takes both, and two is named first because it is reached through the
    // requirement of one. In the libi case only the i686 build of multi needs libi, yet libi
    // precedes both builds, since they share a run.
    const GroupingCase cases[] = {
        {"a requirement in the list comes first",
         {"b app 1.0 x86_64; R lib", "b lib 1.0 x86_64"},
         {0, 1},
         {"-U -- 'lib-1.0.x86_64.rpm'", "-U -- 'app-1.0.x86_64.rpm'"}},
        {"a chain installs from its end",
         {"b app 1.0 x86_64; R mid", "b mid 1.0 x86_64; R lib", "b lib 1.0 x86_64"},
         {0, 1, 2},
         {"-U -- 'lib-1.0.x86_64.rpm'", "-U -- 'mid-1.0.x86_64.rpm'",
          "-U -- 'app-1.0.x86_64.rpm'"}},
        {"an installed requirement needs no group",
         {"s lib 1.0 x86_64", "b app 1.0 x86_64; R lib"},
         {1},
         {"-U -- 'app-1.0.x86_64.rpm'"}},
        {"two architectures of one version install together",
         {"b multi 1.0 x86_64", "b multi 1.0 i686"},
         {0, 1},
         {"-U -- 'multi-1.0.x86_64.rpm' 'multi-1.0.i686.rpm'"}},
        {"a requirer of the list reaches no rpm run",
         {"d want 1.0 x86_64; R app", "b app 1.0 x86_64"},
         {0, 1},
         {"-U -- 'app-1.0.x86_64.rpm'"}},
        {"a third architecture comes alone once its companion is installed",
         {"b multi 1.0 x86_64", "b multi 1.0 i686", "b multi 1.0 i586"},
         {0, 1, 2},
         {"-U -- 'multi-1.0.x86_64.rpm' 'multi-1.0.i686.rpm'", "-U -- 'multi-1.0.i586.rpm'"}},
        {"what the companion of another architecture needs comes first",
         {"b multi 1.0 x86_64", "b multi 1.0 i686; R libi", "b libi 1.0 i686"},
         {0, 1, 2},
         {"-U -- 'libi-1.0.i686.rpm'", "-U -- 'multi-1.0.x86_64.rpm' 'multi-1.0.i686.rpm'"}},
        {"packages that need each other install together",
         {"b one 1.0 x86_64; R two", "b two 1.0 x86_64; R one"},
         {0, 1},
         {"-U -- 'two-1.0.x86_64.rpm' 'one-1.0.x86_64.rpm'"}},
        {"an upgrade replaces the installed version",
         {"s tool 1.0 x86_64", "b tool 2.0 x86_64"},
         {1},
         {"-U -- 'tool-2.0.x86_64.rpm'"}},
        {"installed packages in the list are left alone",
         {"s tool 1.0 x86_64", "b app 1.0 x86_64"},
         {0, 1},
         {"-U -- 'app-1.0.x86_64.rpm'"}},
    };
    for (const GroupingCase& c : cases) {
        ScenarioRepository s(c.packages);
        // A runner for each case, so that commands() holds the runs of this case alone.
        RecordingCommandRunner caseRunner;
        std::vector<std::string> expected;
        for (const std::string& run : c.runs) {
            expected.push_back(rpmRun(run));
            // Every expected run is answered before the install starts, with no output and no
            // error status, which the step takes as success.
            caseRunner.answer(expected.back(), "");
        }
        cpkgs_t list;
        for (std::size_t index : c.list) list.push_back(s.at(index));
        DefaultStepInstaller installer(&s.repository, caseRunner, settings);
        installer.installPackages(list);
        // Compares the whole sequence, so a run too many, a missing one or a wrong order fails the
        // case.
        EXPECT_EQ(expected, caseRunner.commands()) << c.what;
        for (const Package* package : list) {
            if (package->getType() == Package::DUMMY) continue;  // a requirer stays one
            EXPECT_EQ(Package::SYSTEM, package->getType()) << c.what << ": " << *package;
        }
        // Matters for the upgrade case: tool 1.0 is replaced by 2.0 and must have left the package
        // list, not merely been marked as removed.
        for (const Package* package : s.repository.pkgList()) {
            EXPECT_NE(Package::REMOVED, package->getType())
                << c.what << ": " << *package << " is still listed";
        }
    }
}

TEST_F(InstallerGroupingTest, ARemoverRunsRpmErase) {
    ScenarioRepository s({"s old 1.0 x86_64"});
    runner.answer(rpmRun("-e --allmatches -- 'old'"), "");
    cpkgs_t list{s.repository.addRemoverFor("old", "")};
    DefaultStepInstaller installer(&s.repository, runner, settings);
    installer.installPackages(list);
    EXPECT_EQ(std::vector<std::string>{rpmRun("-e --allmatches -- 'old'")}, runner.commands());
    EXPECT_EQ(Package::REMOVED, s.at(0)->getType());
}

// Removing a package that an installed one needs removes that one too (the
// whole tree, when asked): the resolver of the step makes that remover in
// its own repository, and what rpm erased must be recorded as removed all
// the same.
TEST_F(InstallerGroupingTest, WhatTheStepsResolverRemovesIsRecordedRemoved) {
    // Allows the removal to spread to installed packages that need the one being removed. Here
    // that is user, which requires old.
    settings.forceRemovePackagesTree = true;
    ScenarioRepository s({"s old 1.0 x86_64", "s user 1.0 x86_64; R old"});
    // Removal runs opposite to installation: the package that requires another is erased before
    // the one it requires, so no run leaves an installed package without its requirement.
    const std::vector<std::string> erase = {rpmRun("-e --allmatches -- 'user'"),
                                            rpmRun("-e --allmatches -- 'old'")};
    for (const std::string& run : erase) runner.answer(run, "");
    // Only old is asked for. The remover of user comes from the resolver, so the check on s.at(1)
    // below is the one that shows its removal reached this repository.
    cpkgs_t list{s.repository.addRemoverFor("old", "")};
    DefaultStepInstaller installer(&s.repository, runner, settings);
    installer.installPackages(list);
    EXPECT_EQ(erase, runner.commands()) << "the package that needs old goes first";
    EXPECT_EQ(Package::REMOVED, s.at(0)->getType());
    EXPECT_EQ(Package::REMOVED, s.at(1)->getType()) << "user was erased with old";
}

// Nothing in the repository provides nowhere, so resolving must fail before a command is built.
// The error class tells this apart from a failed rpm run.
TEST_F(InstallerGroupingTest, AMissingRequirementStopsBeforeRpm) {
    ScenarioRepository s({"b app 1.0 x86_64; R nowhere"});
    cpkgs_t list{s.at(0)};
    DefaultStepInstaller installer(&s.repository, runner, settings);
    try {
        installer.installPackages(list);
        ADD_FAILURE() << "installed without its requirement";
    } catch (const error& e) {
        EXPECT_EQ(error::DEPENDENCIES, e.e_class) << e.message();
    }
    EXPECT_TRUE(runner.commands().empty());
    EXPECT_NE(Package::SYSTEM, s.at(0)->getType());
}

/// Records a stop request when the first command starts, as the operator's
/// SIGTERM would during the first group.
class StoppingRunner : public RecordingCommandRunner {
  public:
    std::unique_ptr<RunningCommand> startWith(const std::string& command,
                                              const Environment& variables) override {
        // The base class records the command in the call below, so commands() is empty only ahead
        // of the first one. The test must therefore come before that call. The request does not
        // cut the command short; it still starts and ends normally.
        if (commands().empty()) Progress::request_stop(SIGTERM);
        return RecordingCommandRunner::startWith(command, variables);
    }
};

TEST_F(InstallerGroupingTest, AStopTakesEffectBetweenGroups) {
    ScenarioRepository s({"b app 1.0 x86_64; R lib", "b lib 1.0 x86_64"});
    StoppingRunner stopping;
    // Only the run for lib is prepared, because app requires lib, comes second and must not be
    // started once the stop is requested.
    stopping.answer(rpmRun("-U -- 'lib-1.0.x86_64.rpm'"), "");
    cpkgs_t list{s.at(0), s.at(1)};
    DefaultStepInstaller installer(&s.repository, stopping, settings);
    EXPECT_THROW(installer.installPackages(list), Progress::Interrupted);
    EXPECT_EQ(1u, stopping.commands().size()) << "rpm's run ends before the stop";
    EXPECT_EQ(Package::SYSTEM, s.at(1)->getType()) << "the finished group stays recorded";
    // The group after the stop is untouched, so app is still a package to install.
    EXPECT_EQ(Package::BUILD, s.at(0)->getType());
}

}  // namespace
