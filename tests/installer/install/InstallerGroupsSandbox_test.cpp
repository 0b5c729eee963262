// The default package step of Installer with the real rpm in a throwaway
// root: groups in dependency order installed, an installed package removed,
// and a package file rpm refuses reported with rpm's own words.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/base/ReportErrorStream.h"
#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "installer/install/Installer.h"
#include "tests/installer/install/InstallerStandIns.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/sandbox/RootCommandRunner.h"
#include "tests/support/sandbox/RpmRepoMaker.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

// The names of this file are its own when it is compiled merged with others.
namespace installer_groups_sandbox_test {
namespace {

sandbox::PackageSpec spec(const std::string& name, const std::vector<std::string>& depends) {
    sandbox::PackageSpec package;
    package.name = name;
    package.depends = depends;
    package.files = {{"/opt/" + name + "/version", "1.0\n", 0644, false}};
    return package;
}

class InstallerGroupsSandboxTest : public ::testing::Test {
  protected:
    /// The package files, built once for every case: the base system, "lib",
    /// "app" (requires lib) and "old".
    static void SetUpTestSuite() {
        built = new TempDir("deckwright-rpmgroups");
        moveTo(sandbox::RpmRepoMaker::buildBaseSystemPackage(built->path()), "base-system");
        for (const char* name : {"lib", "app", "old"})
            moveTo(sandbox::RpmRepoMaker::buildRpm(specOf(name), built->path()), name);
    }
    static void TearDownTestSuite() { delete built; }

    /// "app" and "broken" require "lib".
    static sandbox::PackageSpec specOf(const std::string& name) {
        const bool needsLib = name == "app" || name == "broken";
        return spec(name, needsLib ? std::vector<std::string>{"lib"} : std::vector<std::string>{});
    }

    static void moveTo(const std::string& file, const std::string& name) {
        ASSERT_EQ(0, std::rename(file.c_str(), built->file(name + ".rpm").c_str())) << file;
    }

    InstallerGroupsSandboxTest() : log(scratch.file("log")), runner(root) {
        root.copyTreeIn(built->path(), "/tmp/rpms");
        root.runChecked("rpm -i --justdb --nodeps /tmp/rpms/base-system.rpm");
        settings.osArch = "x86_64";
        ReportErrorStream::takeReport();
    }

    /// Lists the package of the root's /tmp/rpms/<name>.rpm as a BUILD package
    /// that requires what its file depends on.
    Package* offer(const std::string& name) {
        const sandbox::PackageSpec package = specOf(name);
        Package* listed = repository.adoptPackage(
            Package::create(name, package.version, "/tmp/rpms/" + name + ".rpm"), nullptr);
        listed->setType(Package::BUILD);
        listed->setArch("noarch");
        listed->addProvideDependency(listed->selfProvide());
        for (const std::string& requirement : package.depends)
            listed->addRequire(requirement.c_str());
        return listed;
    }

    bool installed(const std::string& name) { return root.run("rpm -q " + name).succeeded(); }

    static TempDir* built;
    TempDir scratch;
    TestLog log;
    sandbox::ThrowawayRoot root;
    sandbox::RootCommandRunner runner;
    Repository repository;
    InstallerSettings settings;
};

TempDir* InstallerGroupsSandboxTest::built = nullptr;

TEST_F(InstallerGroupsSandboxTest, InstallsInDependencyOrderAndRemoves) {
    // Installed before the run, then removed by a remover of the list.
    root.runChecked("rpm -i /tmp/rpms/old.rpm");
    Package* installedOld =
        repository.adoptPackage(Package::create("old", "1.0-1", "old-1.0-1.noarch.rpm"), nullptr);
    installedOld->setType(Package::SYSTEM);
    installedOld->addProvideDependency(installedOld->selfProvide());

    Package* app = offer("app");
    Package* lib = offer("lib");
    Package* remover = repository.addRemoverFor("old", "");
    repository.resolveRequires();

    DefaultStepInstaller installer(&repository, runner, settings);
    cpkgs_t list{app, lib, remover};
    installer.installPackages(list);

    const std::vector<std::string> expected = {
        "rpm -U -- '/tmp/rpms/lib.rpm' 2>&1",
        "rpm -U -- '/tmp/rpms/app.rpm' 2>&1",
        "rpm -e --allmatches -- 'old' 2>&1",
    };
    EXPECT_EQ(expected, runner.commands());
    EXPECT_TRUE(installed("lib"));
    EXPECT_TRUE(installed("app"));
    EXPECT_FALSE(installed("old"));
    EXPECT_EQ(Package::REMOVED, installedOld->getType());
    EXPECT_EQ("", ReportErrorStream::takeReport());
}

TEST_F(InstallerGroupsSandboxTest, AFileRpmRefusesFailsWithRpmsOwnWords) {
    Package* lib = offer("lib");
    Package* broken = offer("broken");
    // Cut short: rpm knows the lead but not the rest.
    root.runChecked("head -c 200 /tmp/rpms/lib.rpm > /tmp/rpms/broken.rpm");
    repository.resolveRequires();

    DefaultStepInstaller installer(&repository, runner, settings);
    cpkgs_t list{broken, lib};
    EXPECT_THROW(installer.installPackages(list), error);
    EXPECT_TRUE(installed("lib")) << "the group before the failure is applied";
    EXPECT_EQ(Package::SYSTEM, lib->getType()) << "and recorded";
    EXPECT_EQ(Package::BUILD, broken->getType());
    const std::string report = ReportErrorStream::takeReport();
    EXPECT_NE(std::string::npos, report.find("Command line: rpm -U -- '/tmp/rpms/broken.rpm'\n"))
        << report;
    EXPECT_EQ(std::string::npos, report.find("Return code: 0\n")) << report;
    EXPECT_EQ(std::string::npos, report.find("Return code: -1\n")) << report;
    const std::string output = report.substr(report.find("Output:\n"));
    EXPECT_NE(std::string::npos, output.find("/tmp/rpms/broken.rpm")) << report;
}

}  // namespace
}  // namespace installer_groups_sandbox_test
