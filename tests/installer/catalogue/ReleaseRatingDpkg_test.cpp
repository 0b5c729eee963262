// The rating of releases over the installed packages as the real dpkg-query
// reads them from a throwaway dpkg database (DPKG_ADMINDIR), in the driver's
// order: the repository is filled first, then every release is rated.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "common/repository/SourceSysDeb.h"
#include "common/system/SystemCommandRunner.h"
#include "tests/common/repository/RepositoryTestSupport.h"
#include "tests/installer/catalogue/ReleaseFixtures.h"
#include "tests/support/ScopedVariable.h"

namespace {

std::string entry(const std::string& name, const std::string& status, const std::string& version) {
    return "Package: " + name + "\nStatus: " + status +
           "\nMaintainer: Test <test@example.org>\nArchitecture: amd64\nVersion: " + version +
           "\nDescription: test package\n\n";
}

class ReleaseRatingDpkgTest : public RepositoryTest {
  protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        for (const char* folder : {"", "/updates", "/info"})
            ASSERT_EQ(0, ::mkdir((dir_.file("dpkg") + folder).c_str(), 0755));
    }
    /// Reads the installed packages of a status file as a run does.
    void readInstalled(const std::string& status) {
        dir_.write("dpkg/status", status);
        ScopedVariable admin("DPKG_ADMINDIR", dir_.file("dpkg").c_str());
        reader.reset(new SourceSysDeb(&repository, runner));
        reader->readSystemPackagesBrief();
    }

    SystemCommandRunner runner;
    /// The packages of a source live as long as the source.
    std::unique_ptr<SourceSysDeb> reader;
};

TEST_F(ReleaseRatingDpkgTest, RatesTheReleasesOfTheCatalogueAgainstDpkg) {
    readInstalled(entry("mailer-core", "install ok installed", "2:3.1-4") +
                  entry("vexon-core", "deinstall ok config-files", "18.0.5-1") +
                  entry("vexon-core-legacy", "install ok installed", "17.8-1") +
                  entry("vexon-panel", "install ok installed", "18.0.5-1"));
    auto vexon =
        fixtures::product("vexon", "Vexon", {{"vexon-core", "vexon-core-legacy"}, {"vexon-panel"}});
    auto mailer = fixtures::product("mailer", "Mailer");
    auto old = fixtures::release(vexon, "17.7", "17.0", "18.0");
    auto upgrade = fixtures::release(vexon, "18.0.5", "17.5", "18.0");
    auto mail = fixtures::release(mailer, "2:3.1", "2:3.0");
    auto shop = fixtures::release(fixtures::product("shop"), "1.0");
    for (const auto& r : {old, upgrade, mail, shop}) {
        fixtures::addBuild(r, "12");
        r->calculateState(repository, fixtures::debian());
    }
    // Only config files are left of vexon-core: the alternative decides.
    EXPECT_EQ("17.8", upgrade->installed_version);
    EXPECT_FALSE(old->isActual()) << "older than what is installed";
    EXPECT_EQ("upgrade", upgrade->getUpdateModeText());
    EXPECT_EQ("2:3.1", mail->installed_version);
    EXPECT_EQ("up2date", mail->getUpdateModeText());
    EXPECT_EQ("install", shop->getUpdateModeText());
}

}  // namespace
