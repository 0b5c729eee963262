/*
 * Checks the XML history of runs that TimeReport keeps in a log folder. A test fills a catalogue
 * with releases and a tree with components, then record() writes a report from both and returns
 * the whole file, which is searched as text or parsed. All reports of one test go to the same
 * folder, so a later record() meets the file the earlier one left. The releases and components
 * must be added before record(), since the report is built from what they hold at that moment.
 */
#include "installer/install/TimeReport.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <boost/filesystem.hpp>
#include <fstream>
#include <string>

#include "common/text/tinybind.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/components/ComponentManager.h"
#include "tests/installer/catalogue/ReleaseFixtures.h"
#include "tests/installer/components/TestTree.h"
#include "tests/support/TempDir.h"

namespace {

/// A catalogue of the product with releases rated as the run left them, a
/// component tree, and the log folder of the report.
class TimeReportTest : public ::testing::Test {
  protected:
    // installed is the version of the product found on the system, not of this release: in the
    // upgrade test both 18.0 and 17.0 are given "17.0". An empty string stands for a product that
    // is not installed.
    BuildManager::release_ptr addRelease(const std::string& version, int updateMode, bool selected,
                                         const std::string& installed) {
        BuildManager::release_ptr release = fixtures::release(product_, version);
        release->selected = selected;
        release->release_state = Release::STATE_ACTUAL;
        release->update_mode = updateMode;
        release->installed_version = installed;
        catalogue_.addRelease(release);
        return release;
    }
    void addComponent(const std::string& name, DwComponent::install_mode_t mode,
                      request_mode_t request, const std::string& installed,
                      const std::string& available) {
        DwComponent::ptr component = components_.component("vexon", name, mode);
        component->setCheckResults(0, 0, installed, available);
        giveOwnRequest(component, request);
        tree_.addNode(component);
    }
    /// Runs the report and answers the file's text.
    std::string record(TimeReport::Outcome outcome = TimeReport::Outcome::SUCCESS) {
        // A new object is made for each call, so records of earlier calls can reach the result
        // just through the file.
        TimeReport report(dir_.path());
        report.report(&catalogue_, &tree_, outcome);
        return fileText();
    }
    std::string path() const { return dir_.path() + "/dw_action_time.xml"; }
    // A file that does not exist reads as an empty string, because the iterator of an unopened
    // stream is at its end at once. The test for a missing record relies on this.
    std::string fileText() const {
        std::ifstream in(path());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Lives as long as one test, so no history passes from test to test.
    TempDir dir_;
    // Shared by all releases of a test, which makes 17.0 and 18.0 two releases of one product.
    boost::shared_ptr<Product> product_ = fixtures::product("vexon");
    BuildManager catalogue_;
    TestCatalogue components_;
    ComponentManager tree_;
};

TEST_F(TimeReportTest, FirstInstallationNamesOnlyTheNewRelease) {
    addRelease("18.0", Release::MODE_INSTALL, true, "");
    addRelease("17.0", Release::MODE_INSTALL, false, "");  // neither selected nor installed
    addComponent("base", kInstall, REQ_INSTALL, "", "18.0.1");
    const std::string text = record();
    tinybind::Document document(tinybind::from_text, text);
    const TiXmlElement* action = document.root("reports")->FirstChildElement("action");
    ASSERT_NE(nullptr, action) << text;
    EXPECT_STREQ("1.0.0", action->Attribute("version"));
    // record() writes the report right after making it, so the duration is 0.
    EXPECT_STREQ("0", action->Attribute("duration"));
    EXPECT_STREQ("success", action->Attribute("status"));
    // The value changes from run to run, so its length is all that is compared.
    EXPECT_EQ(15u, std::string(action->Attribute("timestamp")).size());
    EXPECT_NE(std::string::npos,
              text.find("<release version=\"\" new_version=\"vexon-18.0\" mode=\"install\" />"))
        << text;
    // The closing "/>" is part of the searched text, which proves that a new component has no from
    // or to attribute.
    EXPECT_NE(std::string::npos, text.find("<component name=\"vexon/base\" mode=\"I\" />")) << text;
    // Position 0 pins the declaration to the start of the file, and the rest pins the line breaks
    // and the indent of four spaces.
    EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" "
                            "?>\n<reports>\n    <action"))
        << text;
}

// The new release is added before the installed one. The record must still name 17.0 as version
// and 18.0 as new_version.
TEST_F(TimeReportTest, UpgradeNamesBothReleasesWhateverTheWalkOrder) {
    addRelease("18.0", Release::MODE_MAJOR_UPGRADE, true, "17.0");
    addRelease("17.0", Release::MODE_UP2DATE, false, "17.0");
    addComponent("base", kUpgrade, REQ_INSTALL, "17.0.3", "18.0.1");
    addComponent("mail", kUp2date, REQ_REMOVE, "17.0.3", "17.0.3");
    addComponent("web", kUp2date, REQ_LEAVE, "17.0.3", "17.0.3");
    const std::string text = record(TimeReport::Outcome::FAILURE);
    EXPECT_NE(std::string::npos, text.find("status=\"failed\"")) << text;
    EXPECT_NE(
        std::string::npos,
        text.find("<release version=\"vexon-17.0\" new_version=\"vexon-18.0\" mode=\"upgrade\" />"))
        << text;
    EXPECT_NE(
        std::string::npos,
        text.find("<component name=\"vexon/base\" mode=\"U\" from=\"17.0.3\" to=\"18.0.1\" />"))
        << text;
    EXPECT_NE(std::string::npos, text.find("<component name=\"vexon/mail\" mode=\"R\" />")) << text;
    // A component that is left as it is must not appear under any mode.
    EXPECT_EQ(std::string::npos, text.find("vexon/web")) << text;
}

// The release is selected and already installed, so there is no new_version. The added component
// turns the mode into "update"; with no component changed it would be "up2date", as the next test
// shows.
TEST_F(TimeReportTest, AddingToAnUpToDateInstallationIsAnUpdate) {
    addRelease("18.0", Release::MODE_UP2DATE, true, "18.0");
    addComponent("backup", kInstall, REQ_INSTALL, "", "18.0.1");
    EXPECT_NE(std::string::npos,
              record().find("<release version=\"vexon-18.0\" mode=\"update\" />"));
}

// First two runs share one file, then the file is cut short by hand and a third run has to start a
// new one.
TEST_F(TimeReportTest, RunsAppendAndADamagedFileIsMovedAside) {
    addRelease("18.0", Release::MODE_UP2DATE, true, "18.0");
    record(TimeReport::Outcome::FAILURE);
    const std::string two = record();
    tinybind::Document document(tinybind::from_text, two);
    const TiXmlElement* first = document.root("reports")->FirstChildElement("action");
    ASSERT_NE(nullptr, first);
    EXPECT_STREQ("failed", first->Attribute("status")) << "the older record comes first";
    ASSERT_NE(nullptr, first->NextSiblingElement("action"));
    EXPECT_STREQ("success", first->NextSiblingElement("action")->Attribute("status"));
    EXPECT_NE(std::string::npos, two.find("mode=\"up2date\"")) << "no component changed: " << two;

    // Opening the stream empties the file, so both good records are gone and what is left is XML
    // that cannot be parsed.
    std::ofstream(path()) << "<reports><action";
    const std::string fresh = record();
    // The first and the last match are at the same place, so the new file has no second record.
    EXPECT_EQ(fresh.find("<action"), fresh.rfind("<action")) << fresh;
    int kept = 0;
    for (const auto& entry : boost::filesystem::directory_iterator(dir_.path())) {
        const std::string name = entry.path().filename().string();
        // What follows the prefix is not fixed here, so the name is matched by its start; rfind
        // with position 0 looks nowhere else.
        if (name.rfind("dw_action_time.xml.damaged-", 0) != 0) continue;
        std::ifstream in(entry.path().string());
        EXPECT_EQ("<reports><action", std::string(std::istreambuf_iterator<char>(in), {}));
        ++kept;
    }
    EXPECT_EQ(1, kept) << "the damaged history is kept beside the new file";
}

// Covers two reasons for writing nothing: a catalogue without a release, and a log folder that
// does not exist. The release is added in between so that the second case fails for the folder
// alone.
TEST_F(TimeReportTest, NoRecordWithoutTheProductsReleaseOrLogFolder) {
    EXPECT_EQ("", record()) << "no release of the product";
    addRelease("18.0", Release::MODE_INSTALL, true, "");
    TimeReport report(dir_.path() + "/missing");
    report.report(&catalogue_, &tree_, TimeReport::Outcome::SUCCESS);
    // The report must not create the folder either.
    EXPECT_FALSE(boost::filesystem::exists(dir_.path() + "/missing"));
}

}  // namespace
