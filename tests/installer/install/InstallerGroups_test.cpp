// The default package step of Installer: one rpm group, recorded in the
// repository only when it was applied (or, with the package-cache-file
// setting, prepared and logged).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/ReportErrorStream.h"
#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/packages/RPMPackage.h"
#include "installer/install/Installer.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

namespace {

/// An installer that keeps the default package step.
class DefaultStepInstaller : public Installer {
  public:
    DefaultStepInstaller(Repository* repository, CommandRunner& runner,
                         const InstallerSettings& settings)
        : Installer(repository, nullptr, nullptr, runner, settings) {}
    cpkgs_t& resolve() override { return getPackages(); }
};

class InstallerGroupsTest : public ::testing::Test {
  protected:
    InstallerGroupsTest() : log(dir.file("log")) {
        old.setType(Package::SYSTEM);
        repository.addPackage(&old, nullptr);
        fresh.setType(Package::BUILD);
        fresh.setFileName("tool-2.0-1.noarch.rpm");
        repository.addPackage(&fresh, nullptr);
        ReportErrorStream::takeReport();
    }

    TempDir dir;
    TestLog log;
    RecordingCommandRunner runner;
    Repository repository;
    InstallerSettings settings;
    Package old{"tool", "1.0-1"};
    RPMPackage fresh{"tool", "2.0-1"};
};

TEST_F(InstallerGroupsTest, PreparedCommandsAreLoggedAndRecordedUnderThePackageCacheSetting) {
    settings.packageCacheFile = "/var/cache/packages.list";
    settings.debug = true;
    DefaultStepInstaller installer(&repository, runner, settings);
    cpkgs_t list{&fresh};
    installer.installPackages(list);
    EXPECT_NE(std::string::npos,
              log.text().find("prepared command: rpm -U -v 'tool-2.0-1.noarch.rpm' "))
        << log.text();
    EXPECT_EQ(Package::SYSTEM, fresh.getType());
    EXPECT_EQ(Package::REMOVED, old.getType()) << "the older version was replaced";

    Package* remover = repository.addRemoverFor("tool", "");
    cpkgs_t removal{remover};
    installer.installPackages(removal);
    EXPECT_NE(std::string::npos, log.text().find("prepared command: rpm -e --allmatches -v 'tool'"))
        << log.text();
    EXPECT_TRUE(runner.commands().empty()) << "the default step runs nothing";
}

TEST_F(InstallerGroupsTest, WithoutAPackageManagerTheGroupFailsAndStaysUninstalled) {
    DefaultStepInstaller installer(&repository, runner, settings);
    Package plain("other", "1.0");
    plain.setType(Package::BUILD);
    const struct {
        const Package* first;
        const char* message;
    } cases[] = {
        {&fresh, "Unable to install RPM packages without librpm"},
        {&plain, "err_unkn_pkgtype"},
    };
    for (const auto& c : cases) {
        cpkgs_t list{c.first};
        try {
            installer.installPackages(list);
            ADD_FAILURE() << c.first->getName() << " was taken as installed";
        } catch (const error& e) {
            EXPECT_FALSE(e.message().empty());
        }
        EXPECT_NE(Package::SYSTEM, c.first->getType()) << c.first->getName();
        const std::string report = ReportErrorStream::takeReport();
        EXPECT_NE(std::string::npos, report.find("Rpm failed to install packages:\n")) << report;
        EXPECT_NE(std::string::npos, report.find("Return code: -1\n")) << report;
    }
    EXPECT_EQ(Package::SYSTEM, old.getType());
}

TEST_F(InstallerGroupsTest, AGroupOfSeveralRemoversIsNotRecordedAsDone) {
    DefaultStepInstaller installer(&repository, runner, settings);
    Package* first = repository.addRemoverFor("tool", "");
    Package* second = repository.addRemoverFor("helper", "");
    cpkgs_t group{first, second};
    EXPECT_THROW(installer.installGroup(group), error);
    EXPECT_EQ(Package::DUMMY, first->getType());
    EXPECT_EQ(Package::SYSTEM, old.getType());
    EXPECT_NE(std::string::npos, log.text().find("package " + first->toString()));
}

}  // namespace
