// The web backend's settings of a run: every option the web wizard takes
// reaches it, the releases and "all versions" those the command line gave,
// and a run without options keeps the defaults.
#include <gtest/gtest.h>

#include <string>

#include "installer/driver/WebModeEntry.h"
#include "installer/options/Options.h"
#include "installer/web/WebBackend.h"

namespace backend_settings_of_run_test {

// Turns a WebBackend::Settings into one line of name=value text, so that a single string
// comparison covers all the values it lists. The test builds two Options objects, one with its web
// options changed and one left as constructed, passes each through driver::backend_settings and
// compares the resulting line with the expected one. A failure therefore prints both lines whole,
// next to the row's name. A setting that is not written into this line is not checked by either
// row.
std::string fields(const WebBackend::Settings& settings) {
    std::string releases;
    for (const Options::ReleaseSelection& release : settings.command_line_releases)
        releases += "[" + release.productId + " " + std::to_string(release.kind) + " " +
                    release.releaseId + "]";
    return "source=" + settings.source_url + " target=" + settings.target_path +
           " mirror=" + settings.default_mirror + " page=" + settings.start_page +
           " timeout=" + std::to_string(settings.progress_timeout) + " releases=" + releases +
           " all=" + std::to_string(settings.all_versions) +
           " cert=" + settings.server.certificate + " port=" + std::to_string(settings.server.port) +
           " browser=" + std::to_string(settings.server.open_browser);
}

TEST(BackendSettingsOfRun, EachWebOptionAndTheGivenReleasesReachTheBackend) {
    Options every;
    every.source.set("http://mirror.example/vexon/");
    every.target = "/srv/wizard";
    every.webUiDefaultPage = "releases";
    every.webProgressInfoConnectionTimeout = 45;
    // Selections come out in the order they were added, each as product, kind number and release
    // id. RELEASE_ID prints as 2 and RELEASE_LATEST as 0, so the empty id of the second leaves
    // "[sitebuilder 0 ]" with a space before the bracket.
    every.addReleaseSelection(Selections::RELEASE_ID, "vexon", "VEXON_18_0_1");
    every.addReleaseSelection(Selections::RELEASE_LATEST, "sitebuilder", "");
    every.disableTierFilter();
    every.sslCert = "/etc/deckwright/wizard.pem";
    every.webPort = 9443;
    every.openBrowser = false;
    const Options plain;
    const struct {
        const char* what;
        Options options;
        // The mirror is Options::kDefaultSource in both rows, even where source names another
        // address. The plain row takes source and target from the object itself, so it holds
        // whatever those two defaults are.
        std::string expected;
    } rows[] = {
        {"every option set", every,
         std::string("source=http://mirror.example/vexon/ target=/srv/wizard mirror=") +
             Options::kDefaultSource +
             " page=releases timeout=45 releases=[vexon 2 VEXON_18_0_1][sitebuilder 0 ] all=1 "
             "cert=/etc/deckwright/wizard.pem port=9443 browser=0"},
        {"a run without options", plain,
         "source=" + plain.source.str() + " target=" + plain.target + " mirror=" +
             Options::kDefaultSource + " page= timeout=30 releases= all=0 cert= port=8447 browser=1"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.expected, fields(driver::backend_settings(row.options))) << row.what;
}

}  // namespace backend_settings_of_run_test
