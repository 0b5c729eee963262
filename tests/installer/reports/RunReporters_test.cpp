// The package and problem-report reporters over small hand-made states: the
// order of the changes, removals by obsoletion, the no-packages text, and
// the release lines that must be written whatever the rating says.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/reports/PackagesReporter.h"
#include "installer/reports/ToInstallReleasesReporter.h"
#include "tests/installer/catalogue/ReleaseFixtures.h"
#include "tests/installer/reports/ReportTestSupport.h"
#include "tests/support/HandMadePackages.h"

namespace {

class PackagesReporterTest : public ::testing::Test, protected HandMadePackages {};

// SYSTEM packages are the installed state, and the list is what the run brings in. The fourth
// argument of add names the package that the new one obsoletes.
TEST_F(PackagesReporterTest, InstallsThenUpgradesThenRemovalsEachByName) {
    add("zeta", "1.0", Package::SYSTEM);
    add("alpha", "1.0", Package::SYSTEM);
    add("gone", "0.5", Package::SYSTEM);
    add("retired", "0.1", Package::SYSTEM);
    const std::vector<Package*> list = {
        add("zeta", "2.0", Package::BUILD),
        add("mid", "1.0", Package::UPSTREAM),
        add("alpha", "2.0", Package::UPSTREAM),
        add("beta", "1.0", Package::BUILD),
        add("shim", "1.0", Package::DUMMY, "gone"),
        add("successor", "1.0", Package::BUILD, "retired"),
    };
    // Here beta, mid and successor have no installed namesake and count as installs, while alpha
    // and zeta go from 1.0 to 2.0. The packages gone and retired leave because shim and successor
    // obsolete them; shim is a DUMMY and gets no line. The numbering runs on across the three
    // groups.
    EXPECT_EQ(
        "  1. [I] beta-1.0\n"
        "  2. [I] mid-1.0\n"
        "  3. [I] successor-1.0\n"
        "  4. [U] alpha-2.0\n"
        "  5. [U] zeta-2.0\n"
        "  6. [R] gone-0.5\n"
        "  7. [R] retired-0.1\n",
        print_report(PackagesReporter(list, &repository, false), false).out);

    // The caller's choice of form, not the process-wide switch.
    const std::string xml = print_report(PackagesReporter(list, &repository, true), false).out;
    EXPECT_EQ("", xml_problems(xml));
    // The system group counts mid as its install and alpha as its upgrade. Both removals belong
    // here, even though retired is obsoleted by a package of the build. The total of 200 matches
    // 100 for each of the two incoming packages.
    EXPECT_NE(std::string::npos,
              xml.find("<system_packages install_num=\"1\" upgrade_num=\"1\" remove_num=\"2\" "
                       "bytes=\"200\"><package action=\"install\" name=\"mid\""))
        << xml;
    EXPECT_NE(std::string::npos,
              xml.find("<package action=\"remove\" name=\"gone\" version=\"0.5\" release=\"\" "))
        << "removals are listed for automation too: " << xml;
    // The build group holds beta and successor as installs and zeta as its upgrade, three incoming
    // packages for 300 bytes.
    EXPECT_NE(std::string::npos,
              xml.find("<build_packages install_num=\"2\" upgrade_num=\"1\" remove_num=\"0\" "
                       "bytes=\"300\">"))
        << xml;
    EXPECT_EQ("", print_report(PackagesReporter(list, &repository, false), true).err);
}

TEST_F(PackagesReporterTest, AnObsoleterWhoseTargetIsNotInstalledChangesNothing) {
    // The only package is a DUMMY, which has no line of its own, and it obsoletes something that
    // is not installed, so no removal follows either. With nothing to list, the text form falls
    // back to the message.
    const std::vector<Package*> list = {add("shim", "1.0", Package::DUMMY, "absent")};
    EXPECT_EQ(Messages().get("packages_no_reqpackages") + "\n",
              print_report(PackagesReporter(list, &repository, false), false).out);
    const std::string xml = print_report(PackagesReporter(list, &repository, true), false).out;
    // The XML form keeps its three groups with zero counts instead of a message. The kernel group
    // has no upgrade or removal count.
    EXPECT_NE(std::string::npos,
              xml.find("<packages><system_packages install_num=\"0\" upgrade_num=\"0\" "
                       "remove_num=\"0\" bytes=\"0\" /><kernel_packages install_num=\"0\" "
                       "bytes=\"0\" /><build_packages install_num=\"0\" upgrade_num=\"0\" "
                       "remove_num=\"0\" bytes=\"0\" /></packages>"))
        << xml;
}

// Which installed packages a run takes away: those that a package of the
// run obsoletes, unless the run upgrades them (the same name and
// architecture); a synthetic package is no line of its own.
TEST(PackagesReporterRows, RemovalsAndTheLinesOfTheTextList) {
    struct Row {
        const char* what;
        const char* upgradeArch;  ///< the architecture of the upgrade of libold; null: none
        bool synthetic;           ///< the list holds a synthetic package of its own
        const char* text;
    } rows[] = {
        {"an obsoleted package that is upgraded stays", "amd64", false,
         "  1. [I] libnew-1.0\n  2. [U] libold-2.0.amd64\n"},
        {"one of another architecture goes", "i386", false,
         "  1. [I] libnew-1.0\n  2. [U] libold-2.0.i386\n  3. [R] libold-1.0.amd64\n"},
        {"a synthetic package is not listed", nullptr, true,
         "  1. [I] libnew-1.0\n  2. [R] libold-1.0.amd64\n"},
    };
    for (const Row& row : rows) {
        // New packages for each row, so that an upgrade added by one row is not seen by the next.
        HandMadePackages made;
        // The installed package is libold-1.0 for amd64 in each row, and libnew obsoletes it by
        // name. An amd64 upgrade therefore keeps it, while an i386 upgrade gets its own line and
        // the amd64 one is removed.
        made.add("libold", "1.0", Package::SYSTEM)->setArch("amd64");
        std::vector<Package*> list = {made.add("libnew", "1.0", Package::BUILD, "libold")};
        if (row.upgradeArch) {
            list.push_back(made.add("libold", "2.0", Package::UPSTREAM));
            list.back()->setArch(row.upgradeArch);
        }
        // This one obsoletes nothing, so a line for it could come only from the package itself.
        if (row.synthetic) list.push_back(made.add("meta", "1.0", Package::DUMMY));
        EXPECT_EQ(row.text, print_report(PackagesReporter(list, &made.repository, false), false).out)
            << row.what;
    }
}

TEST(ToInstallReleasesReporterTest, SelectedAndInstalledReleasesWithUnknownRatings) {
    BuildManager catalogue;
    const auto product = fixtures::product("p");
    const BuildManager::release_ptr chosen = fixtures::release(product, "2.0");
    // Selected and rated as a major upgrade, which the report words as upgrade.
    chosen->selected = true;
    chosen->release_state = Release::STATE_ACTUAL;
    chosen->update_mode = Release::MODE_MAJOR_UPGRADE;
    chosen->installed_version = "1.0";
    // Not selected, but it has an installed version, and that is enough for a line.
    const BuildManager::release_ptr installed = fixtures::release(product, "1.0");
    installed->release_state = Release::STATE_NOT_ACTUAL;
    installed->installed_version = "1.0";
    // Selected with its state and mode left as the fixture made them, so the report has no rating
    // to word.
    const BuildManager::release_ptr unrated = fixtures::release(product, "3.0");
    unrated->selected = true;
    // Neither selected nor installed, so it must not appear.
    const BuildManager::release_ptr other = fixtures::release(product, "4.0");
    for (const auto& release : {chosen, installed, unrated, other}) catalogue.addRelease(release);

    const std::string text = print_report(ToInstallReleasesReporter(&catalogue), false).out;
    const std::string unknown = "selected  p p-3.0 unknown < ";
    // Position 0 pins both the order and the start of the report. The text stops after p-1.0,
    // which leaves the rating of the installed release open.
    EXPECT_EQ(0u, text.find("selected  p p-2.0 upgrade \ninstalled p p-1.0 "));
    // A selected release without a known rating still gets its line, worded as unknown, and is not
    // dropped.
    EXPECT_NE(std::string::npos, text.find(unknown)) << text;
    EXPECT_EQ(std::string::npos, text.find("p-4.0")) << text;
}

}  // namespace
