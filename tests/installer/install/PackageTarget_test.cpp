// The target a package list sets the package database, and what keeps the
// database from it: dpkg's and rpm's records as their queries print them,
// and per state of a package (missing, unfinished, another version, recorded
// twice, still there though removed) whether the job counts as done.
#include "installer/install/PackageTarget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/packages/ExtCatalogPackage.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"

namespace {

// Builds the target by hand instead of through PackageTarget::of, so that the tests of the gaps
// don't depend on how a package list is read. The installed map goes from package name to version
// with release, and absent holds bare names.
PackageTarget target(std::map<std::string, std::string> installed, std::set<std::string> absent) {
    PackageTarget made;
    made.installed = std::move(installed);
    made.absent = std::move(absent);
    return made;
}

// Every row is a state of the package database held against the same target. Where both databases
// can show the state, both texts must lead to the same gaps, word for word; a state that only one
// of them knows, such as dpkg's unpacked, leaves the other text null.
TEST(PackageTarget, EachStateOfAPackageIsOnTargetOrNamed) {
    const PackageTarget upgrade =
        target({{"vx-base", "18.1.0-1"}, {"vx-bootstrap", "18.1.0-1"}}, {"vx-mail-webmail"});
    const struct {
        const char* what;
        // One record a line: name, architecture, version, then dpkg's three status words. The last
        // word decides whether a package is there: config-files counts as gone, as in the first
        // row, while half-installed still counts as there, as in the last one, though both say
        // deinstall.
        const char* dpkg;  ///< dpkg's records, or nullptr
        // Tab-separated, with the epoch before the version. An epoch of 0 or (none) is dropped
        // before comparing, so 0:18.1.0-1 and (none):18.1.0-1 both meet a target of 18.1.0-1.
        const char* rpm;   ///< rpm's records, or nullptr
        // A gap names the version found, or the wanted one if the package has no record. Records
        // are judged per architecture: noarch at 18.0.1-2 and at 18.1.0-1 is one package recorded
        // 2 times, while x86_64 at 18.1.0-1 beside i686 at 18.0.1-2 gives a single gap, for the
        // i686 record.
        std::vector<std::string> gaps;
    } rows[] = {
        {"every package at its version, the removed one gone",
         "vx-base all 18.1.0-1 install ok installed\n"
         "vx-bootstrap all 18.1.0-1 install ok installed\n"
         "vx-mail-webmail all 18.0.1-2 deinstall ok config-files\n",
         nullptr,
         {}},
        {"the same on rpm, epochs of 0 written out",
         nullptr,
         "vx-base\t0:18.1.0-1\tnoarch\tvx-base \nvx-bootstrap\t(none):18.1.0-1\tnoarch\t\n",
         {}},
        {"the bootstrapper upgraded, the rest still of the release before",
         "vx-base all 18.0.1-2 install ok installed\n"
         "vx-bootstrap all 18.1.0-1 install ok installed\n",
         "vx-base\t0:18.0.1-2\tnoarch\t\nvx-bootstrap\t0:18.1.0-1\tnoarch\t\n",
         {"vx-base 18.0.1-2 (18.1.0-1 expected)"}},
        {"a package never installed",
         "vx-bootstrap all 18.1.0-1 install ok installed\n",
         "vx-bootstrap\t0:18.1.0-1\tnoarch\t\n",
         {"vx-base 18.1.0-1 (not installed)"}},
        {"unpacked, never configured",
         "vx-base all 18.1.0-1 install ok unpacked\n"
         "vx-bootstrap all 18.1.0-1 install ok installed\n",
         nullptr,
         {"vx-base 18.1.0-1 (not completely installed)"}},
        {"half configured, a failed postinst",
         "vx-base all 18.1.0-1 install reinstreq half-configured\n"
         "vx-bootstrap all 18.1.0-1 install ok installed\n",
         nullptr,
         {"vx-base 18.1.0-1 (not completely installed)"}},
        {"recorded in both releases: an upgrade cut before the old one went",
         nullptr,
         "vx-base\t0:18.0.1-2\tnoarch\t\nvx-base\t0:18.1.0-1\tnoarch\t\n"
         "vx-bootstrap\t0:18.1.0-1\tnoarch\t\n",
         {"vx-base 18.0.1-2, 18.1.0-1 (recorded 2 times)"}},
        {"a package of two architectures, each at its version",
         "vx-base amd64 18.1.0-1 install ok installed\n"
         "vx-base i386 18.1.0-1 install ok installed\n"
         "vx-bootstrap all 18.1.0-1 install ok installed\n",
         "vx-base\t0:18.1.0-1\tx86_64\t\nvx-base\t0:18.1.0-1\ti686\t\n"
         "vx-bootstrap\t0:18.1.0-1\tnoarch\t\n",
         {}},
        {"one of its architectures left at the release before",
         "vx-base amd64 18.1.0-1 install ok installed\n"
         "vx-base i386 18.0.1-2 install ok installed\n"
         "vx-bootstrap all 18.1.0-1 install ok installed\n",
         "vx-base\t0:18.1.0-1\tx86_64\t\nvx-base\t0:18.0.1-2\ti686\t\n"
         "vx-bootstrap\t0:18.1.0-1\tnoarch\t\n",
         {"vx-base 18.0.1-2 (18.1.0-1 expected)"}},
        {"the removed package still there",
         "vx-base all 18.1.0-1 install ok installed\n"
         "vx-bootstrap all 18.1.0-1 install ok installed\n"
         "vx-mail-webmail all 18.0.1-2 install ok installed\n",
         "vx-base\t0:18.1.0-1\tnoarch\t\nvx-bootstrap\t0:18.1.0-1\tnoarch\t\n"
         "vx-mail-webmail\t0:18.0.1-2\tnoarch\t\n",
         {"vx-mail-webmail 18.0.1-2 (to be removed)"}},
        {"the removal cut in its prerm: dpkg still holds the package",
         "vx-base all 18.1.0-1 install ok installed\n"
         "vx-bootstrap all 18.1.0-1 install ok installed\n"
         "vx-mail-webmail all 18.0.1-2 deinstall reinstreq half-installed\n",
         nullptr,
         {"vx-mail-webmail 18.0.1-2 (to be removed)"}},
    };
    for (const auto& row : rows) {
        if (row.dpkg) {
            EXPECT_EQ(row.gaps, target_gaps(upgrade, dpkg_packages(row.dpkg))) << row.what;
        }
        if (row.rpm) {
            EXPECT_EQ(row.gaps, target_gaps(upgrade, rpm_packages(row.rpm))) << row.what;
        }
    }
}

// Only packages the target names are looked at: vx-base is half-configured here, yet it is in
// neither installed nor absent and so makes no gap.
TEST(PackageTarget, AnEmptyTargetIsMetByAnyDatabase) {
    EXPECT_EQ(std::vector<std::string>(),
              target_gaps(PackageTarget(),
                          dpkg_packages("vx-base all 18.0.1-2 install ok half-configured\n")));
}

TEST(PackageTarget, AListSetsItsProductPackagesAndItsRemovals) {
    // The repository takes ownership of each package and hands back a plain pointer, so it has to
    // outlive every use of the pointers below.
    Repository repository;
    std::unique_ptr<Package> made_build(new Package("vx-base", "18.1.0-1"));
    // The type is set before the package is adopted, since the pointer that comes back is const.
    made_build->setType(Package::BUILD);
    const Package* build = repository.adoptPackage(std::move(made_build), nullptr);
    std::unique_ptr<Package> made_system(new Package("libc6", "2.36-9"));
    // A SYSTEM package in the list sets no target: libc6 must not turn up in installed.
    made_system->setType(Package::SYSTEM);
    const Package* system = repository.adoptPackage(std::move(made_system), nullptr);
    // This one has the type BUILD like vx-base and is still left out of the target, so the type
    // alone doesn't decide what goes in.
    std::unique_ptr<Package> made_extension(new ExtCatalogPackage("vx-ext-backup"));
    made_extension->setType(Package::BUILD);
    const Package* extension = repository.adoptPackage(std::move(made_extension), nullptr);
    const Package* webmail = repository.addRemoverFor("vx-mail-webmail", "");
    const Package* replaced = repository.addRemoverFor("vx-base", "");
    // The list names vx-base twice, to install and to remove, and ends in a null entry, which has
    // to be passed over without adding anything.
    const PackageTarget made = PackageTarget::of({build, system, extension, webmail, replaced, nullptr});
    const std::map<std::string, std::string> installed = {{"vx-base", "18.1.0-1"}};
    EXPECT_EQ(installed, made.installed);
    EXPECT_EQ(std::set<std::string>({"vx-mail-webmail"}), made.absent)
        << "a package the list installs anew is not removed";
}

}  // namespace
