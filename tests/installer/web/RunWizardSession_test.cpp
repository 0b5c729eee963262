// The web wizard's session of the program's run over a catalogue in a local
// folder and a dpkg database of the test's own: the catalogue it offers is
// prepared as the console wizard's is.
#include "installer/web/RunWizardSession.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/system/Opsys.h"
#include "common/system/SystemCommandRunner.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/downloads/DownloadSettings.h"
#include "installer/options/Options.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"

namespace run_wizard_session_test {
namespace {

/// dpkg's database of the test: the product's key package in version.
std::string installedDatabase(const TempDir& dir, const std::string& version) {
    writeFile(dir.file("dpkg/status"),
              "Package: vx-base\nStatus: install ok installed\nArchitecture: amd64\n"
              "Maintainer: Test <test@example.invalid>\nVersion: " +
                  version + "\nDescription: base\n\n");
    ::mkdir(dir.file("dpkg/updates").c_str(), 0755);
    ::mkdir(dir.file("dpkg/info").c_str(), 0755);
    return dir.file("dpkg");
}

/// One release of the product, built for the system the test runs on.
std::string release(const std::string& id, const std::string& version,
                    const std::string& allowedFrom, const std::string& tags) {
    const Opsys system;
    return "  <release id=\"" + id + "\" name=\"Vexon " + version + "\" version=\"" + version +
           "\" upgrade_allowed_from=\"" + allowedFrom + "\" tags=\"" + tags + "\">\n" +
           "    <build os_name=\"" + system.name() + "\" os_vendor=\"" + system.vendor() +
           "\" os_version=\"" + system.version() + "\" os_arch=\"" + system.arch() +
           "\" config=\"" + version + "/build.inf3\"/>\n  </release>\n";
}

/// A catalogue whose product has Vexon 17.0.0 installed: 17.7 and 17.8 may
/// upgrade it, 18.0 only from 17.5 on.
class RunWizardSessionTest : public ::testing::Test {
  protected:
    RunWizardSessionTest()
        : log_(dir_.file("log")),
          admindir_("DPKG_ADMINDIR", installedDatabase(dir_, "17.0.0-1").c_str()) {
        writeFile(dir_.file("mirror/products.inf3"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vendors><vendor name=\"Vexon\">"
                  "<products><product id=\"vexon\" name=\"Vexon\" "
                  "reference=\"vexon/product.inf3\"/></products></vendor></vendors>\n");
        writeFile(dir_.file("mirror/vexon/product.inf3"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<product id=\"vexon\">\n"
                  "  <kb_article_upgrade_from_not_supported_versions "
                  "src=\"https://kb.example.com/7\"/>\n"
                  "  <keypackages><keypackage>vx-base</keypackage></keypackages>\n" +
                      release("vexon-17.7", "17.7.0", "17.0", "release") +
                      release("vexon-17.8", "17.8.0", "17.0", "release") +
                      release("vexon-18.0", "18.0.1", "17.5", "release") + "</product>\n");
        options_.disableSelfUpgrade = true;
    }

    std::vector<std::string> offered() {
        std::vector<std::string> ids;
        for (const auto& r : session_.catalogue()->getReleases(false)) ids.push_back(r->id);
        return ids;
    }

    TempDir dir_;
    TestLog log_;
    ScopedVariable admindir_;
    Options options_;
    DownloadSettings downloads_;
    SystemCommandRunner runner_;
    RunWizardSession session_{options_, downloads_, runner_};
};

TEST_F(RunWizardSessionTest, TheCatalogueIsPrunedAndTheBlockedUpgradeNoticed) {
    session_.readCatalogue(dir_.file("mirror/products.inf3"), dir_.file("target"));
    ASSERT_NE(nullptr, session_.catalogue());
    // 18.0 cannot be offered to 17.0, and the tier keeps the newest release.
    EXPECT_EQ(std::vector<std::string>{"vexon-17.8"}, offered());
    EXPECT_EQ(std::vector<std::string>{"You can upgrade Vexon 17.0.0 only to Vexon 17.8.0 or "
                                       "earlier. If you want to upgrade to the latest version, "
                                       "refer to the following article: "
                                       "https://kb.example.com/7"},
              session_.catalogue()->getBlockingNotices());
}

}  // namespace
}  // namespace run_wizard_session_test
