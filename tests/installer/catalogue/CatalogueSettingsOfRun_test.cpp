// The catalogue's settings of a real run: the options' extension and
// self-upgrade settings and every field of the run's downloads reach the
// catalogue, and from there the context of each build file read.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "common/system/Opsys.h"
#include "common/text/tinybind.h"
#include "installer/catalogue/BuildReadContext.h"
#include "installer/catalogue/CatalogueSettings.h"
#include "installer/downloads/DownloadSettings.h"
#include "installer/downloads/SelfUpgrade.h"
#include "installer/options/Options.h"
#include "installer/options/Selections.h"

namespace catalogue_settings_of_run_test {

/// A console run (which asks the extension feed) with a feed address and
/// the self-upgrade switched off.
Options everyOption() {
    // Each value set here differs from what the run without options yields in the tests below, so
    // a setting that gets lost on the way shows up as a mismatch.
    Options options;
    options.mode = Options::MODE_CONSOLE;
    options.extCatalogUrl = "https://feed.example/ext/";
    options.disableSelfUpgrade = true;
    return options;
}

// Each value differs from the default that kNoDownload spells out, for example port 8118 against
// 3128 and 9 retries against 3. A field added to DownloadSettings needs a line here, in fields and
// in both expected texts, or its loss goes unnoticed.
DownloadSettings everyDownload() {
    DownloadSettings downloads;
    downloads.proxy.host = "proxy.example";
    downloads.proxy.port = 8118;
    downloads.proxy.user = "ops";
    downloads.proxy.password = "s3cret";
    downloads.retries = 9;
    downloads.caCertificates = "/etc/private-ca.pem";
    downloads.countdownTick = std::chrono::milliseconds(5);
    return downloads;
}

// Joins the fields into one text, so a single comparison covers them all and a failure shows which
// one differs. The tick is printed as a bare count of its unit: 5 milliseconds becomes "tick=5".
std::string fields(const DownloadSettings& downloads) {
    return downloads.proxy.user + ":" + downloads.proxy.password + "@" + downloads.proxy.host +
           ":" + std::to_string(downloads.proxy.port) +
           " retries=" + std::to_string(downloads.retries) + " ca=" + downloads.caCertificates +
           " tick=" + std::to_string(downloads.countdownTick.count());
}

const std::string kEveryDownload =
    "ops:s3cret@proxy.example:8118 retries=9 ca=/etc/private-ca.pem tick=5";
// The text of a default-constructed DownloadSettings; it changes whenever a default does.
const std::string kNoDownload = ":@:3128 retries=3 ca= tick=1000";

/// Whether the check of a root element that demands another installer
/// version asks for the upgrade (rather than warning only).
bool upgradeDemanded(const std::function<void(const TiXmlElement*)>& check) {
    tinybind::Document document(
        tinybind::from_text, "<vendors><exact_required_deckwright version=\"999.0.0\"/></vendors>");
    bool upgrade = false;
    // The outcome is told by exception: NeedSelfUpgrade means an upgrade is asked for, a normal
    // return means it is not. Other exceptions pass through and fail the test.
    try {
        check(document.root());
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        upgrade = true;
    }
    // Runs after either outcome, so that a requirement noted by the check is not carried over into
    // the next row.
    SelfUpgrade::clearRequired();
    return upgrade;
}

// The options and downloads are the input; the remaining fields are what must come out, in the
// settings as well as in the build file context.
struct Row {
    const char* what;
    Options options;
    DownloadSettings downloads;
    bool skipExtensions;
    std::string feed;
    bool upgrade;
    std::string downloadFields;
};

std::vector<Row> rows() {
    Options plain;  // a command-line run without options: no feed needed
    // This mode together with the empty feed address is expected to skip the extension catalogue,
    // whereas the self-upgrade stays on because nothing disables it.
    plain.mode = Options::MODE_NONINTERACTIVE;
    return {
        {"every field set", everyOption(), everyDownload(), false, "https://feed.example/ext/",
         false, kEveryDownload},
        {"a run without options", plain, DownloadSettings(), true, "", true, kNoDownload},
    };
}

TEST(CatalogueSettingsOfRun, EachOptionAndDownloadFieldReachesTheCatalogue) {
    for (const Row& row : rows()) {
        const CatalogueSettings settings =
            CatalogueSettings::ofOptions(row.options, row.options.given, row.downloads);
        EXPECT_EQ(row.skipExtensions, settings.skip_ext_catalog) << row.what;
        EXPECT_EQ(row.feed, settings.ext_catalog_url) << row.what;
        EXPECT_EQ(row.upgrade ? SelfUpgrade::Mode::UPGRADE : SelfUpgrade::Mode::DISABLED,
                  settings.self_upgrade)
            << row.what;
        EXPECT_EQ(row.downloadFields, fields(settings.downloads)) << row.what;
    }
}

// Goes one step further than the test above: the same settings pass through
// BuildReadContext::ofRun. The upgrade mode is not compared as a value here but by running the
// check that the context carries.
TEST(CatalogueSettingsOfRun, EachBuildFileIsReadWithTheRunsSettings) {
    for (const Row& row : rows()) {
        const BuildReadContext context = BuildReadContext::ofRun(
            CatalogueSettings::ofOptions(row.options, row.options.given, row.downloads));
        EXPECT_EQ(row.skipExtensions, context.skip_ext_catalog) << row.what;
        EXPECT_EQ(row.feed, context.ext_catalog_url) << row.what;
        EXPECT_EQ(row.downloadFields, fields(context.downloads)) << row.what;
        // The context's system must be the machine the test runs on, so it is compared with a
        // freshly made Opsys rather than with fixed names.
        EXPECT_EQ(Opsys().vendor() + " " + Opsys().version(),
                  context.system.vendor() + " " + context.system.version())
            << row.what;
        // An assertion that ends the test, since the next line calls this function and an empty
        // one cannot be called.
        ASSERT_TRUE(context.check_required_version) << row.what;
        EXPECT_EQ(row.upgrade, upgradeDemanded(context.check_required_version)) << row.what;
    }
}

}  // namespace catalogue_settings_of_run_test
