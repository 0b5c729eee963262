// The install status of a small tree over real package databases: apt-get
// (or dnf) installs packages of a repository of tiny packages into a
// throwaway root, and the system reader of the program reads them back
// inside the root before each component is checked.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <fstream>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "common/repository/SourceSysDeb.h"
#include "common/repository/SourceSysRPM.h"
#include "common/system/SystemCommandRunner.h"
#include "installer/catalogue/Release.h"
#include "installer/plan/ComponentStatusChecker.h"
#include "tests/installer/components/TestTree.h"
#include "tests/support/ProcessTestSupport.h"
#include "tests/support/sandbox/FileRepositories.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

using sandbox::PackageSpec;
using sandbox::ThrowawayRoot;

namespace {

PackageSpec spec(const std::string& name, const std::string& version) {
    PackageSpec package;
    package.name = name;
    package.version = version;
    package.architecture = "all";
    return package;
}

/// An installed package at the build's version, one older and one newer than
/// the build's, and one that is not installed.
std::vector<PackageSpec> repositoryPackages() {
    // Two versions of st-old are on offer, so the older one gets installed only if its version is
    // asked for.
    return {spec("st-same", "1.0-1"), spec("st-old", "1.0-1"), spec("st-old", "2.0-1"),
            spec("st-new", "3.0-1"), spec("st-missing", "1.0-1")};
}

// In apt's name=version form. Without the version apt would take st-old 2.0-1, and the rows that
// expect "upgrade" would find nothing older. st-missing is left out on purpose.
const char kInstalled[] = "st-same st-old=1.0-1 st-new";

struct Row {
    const char* component;
    std::vector<std::string> keys;
    std::vector<std::string> build;  ///< "name=version"
    const char* mode;
};

const std::vector<Row>& rows() {
    // A newer installed version counts as up to date: 3.0-1 is installed where the build has
    // 2.0-1. Having one of two packages gives "upgrade", having none gives "install". A key
    // package found neither in the root nor in the build gives "error", even though the
    // component's build package st-same is installed.
    static const std::vector<Row> table = {
        {"same", {}, {"st-same=1.0-1"}, "up2date"},
        {"older", {}, {"st-old=2.0-1"}, "upgrade"},
        {"installed-newer", {}, {"st-new=2.0-1"}, "up2date"},
        {"missing", {}, {"st-missing=1.0-1"}, "install"},
        {"half", {}, {"st-same=1.0-1", "st-missing=1.0-1"}, "upgrade"},
        {"keyed-older", {"st-old"}, {"st-old=2.0-1"}, "upgrade"},
        {"keyed-missing", {"st-missing"}, {"st-missing=1.0-1"}, "install"},
        {"key-nowhere", {"st-nowhere"}, {"st-same=1.0-1"}, "error"},
    };
    return table;
}

// Must keep the line format of statusInside, since the two texts are compared as a whole.
std::string expectedTable() {
    std::string text;
    for (const Row& row : rows()) text += std::string(row.component) + " " + row.mode + "\n";
    return text;
}

/// Reads the root's database with the reader and checks every component of
/// the table; returns "component mode" lines (or the error) from inside.
template <class SystemReader>
std::string statusInside(const ThrowawayRoot& root, const char* suffix) {
    // The function run inside hands back only an int, so the table travels through a file in the
    // root.
    const int code = root.runInside([suffix] {
        // Declared before the repository so that it is destroyed after it: the repository and the
        // components get plain pointers to these packages. Growth of the vector moves the owners,
        // not the packages, so those pointers stay valid.
        std::vector<std::unique_ptr<Package>> owned;
        Repository repository;
        SystemCommandRunner runner;
        SystemReader reader(&repository, runner);
        TestCatalogue catalogue;
        const boost::shared_ptr<Release> release = catalogue.build("p")->getRelease();
        release->release_state = Release::STATE_ACTUAL;
        release->update_mode = Release::MODE_UP2DATE;
        release->installed_version = "1.0";
        std::string table;
        try {
            // The installed packages have to be in the repository before any component is checked
            // against it.
            reader.readSystemPackagesBrief();
            for (const Row& row : rows()) {
                Component::package_entry entry;
                entry.keypackages = row.keys;
                std::vector<Component::package_entry> entries;
                // A row without keys passes no entry at all, not an entry with an empty key list.
                if (!row.keys.empty()) entries.push_back(entry);
                DwComponent component(catalogue.build("p"), row.component, "", "", entries);
                for (const std::string& text : row.build) {
                    // For example "st-old=2.0-1" becomes name st-old, version 2.0-1 and file name
                    // st-old.deb or st-old.rpm, depending on the suffix.
                    const std::size_t eq = text.find('=');
                    owned.push_back(Package::create(text.substr(0, eq), text.substr(eq + 1),
                                                    text.substr(0, eq) + suffix));
                    owned.back()->setType(Package::BUILD);
                    repository.addPackage(owned.back().get(), nullptr);
                    component.packages.push_back(owned.back().get());
                }
                ComponentStatusChecker::checkInstalled(component, repository, nullptr);
                table += std::string(row.component) + " " + component.getInstallModeName() + "\n";
            }
        } catch (const error& e) {
            // An error ends the loop, and its text follows the rows already done, so the failed
            // comparison shows both how far the run got and why it stopped.
            table += e.message();
        }
        std::ofstream("/tmp/status") << table;
        return 0;
    });
    // This text cannot equal the expected table, so a failure inside the root fails the test.
    if (code != 0) return "the check failed inside the root";
    return root.readFile("/tmp/status");
}

class ComponentStatusSandbox : public ::testing::Test, protected PrivateRunTest {
  protected:
    void SetUp() override { REQUIRE_PRIVATE_IPC(); }
};

TEST_F(ComponentStatusSandbox, StatusOfEachComponentOverTheDpkgDatabase) {
    ThrowawayRoot root;
    sandbox::addAptFileRepository(root, "st", repositoryPackages());
    // The index has to be updated first, or apt would not know the packages of the repository just
    // added.
    root.runChecked(std::string("apt-get update -q && apt-get install -y -q ") + kInstalled);
    EXPECT_EQ(expectedTable(), statusInside<SourceSysDeb>(root, ".deb"));
}

TEST_F(ComponentStatusSandbox, StatusOfEachComponentOverTheRpmDatabase) {
    ThrowawayRoot root;
    sandbox::addRpmFileRepository(root, "st", repositoryPackages());
    // The same three packages as kInstalled, spelled out here because dnf joins name and version
    // with a dash.
    root.runChecked(std::string(sandbox::kDnfInRoot) + "-y -q install st-same st-old-1.0-1 st-new");
    EXPECT_EQ(expectedTable(), statusInside<SourceSysRPM>(root, ".rpm"));
}

}  // namespace
