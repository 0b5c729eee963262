// The build loader's settings of a real run: the options' switch of hidden
// components, and the catalogue's settings of the run for the build files it
// reads (their downloads and self-upgrade check).
#include <gtest/gtest.h>

#include <string>

#include "installer/downloads/DownloadSettings.h"
#include "installer/loader/BuildLoader.h"
#include "installer/options/Options.h"
#include "installer/options/Selections.h"

namespace loader_settings_of_run_test {

// Runs two opposite cases through the same conversion: one with values set throughout, one with
// defaults apart from the mode. A setting that was dropped on the way would show in the first row,
// and one that was invented would show in the second.
TEST(LoaderSettingsOfRun, TheOptionsAndTheDownloadsReachTheLoader) {
    Options every;
    every.mode = Options::MODE_WEB;
    every.showHiddenComponents = true;
    every.extCatalogUrl = "https://feed.example/ext/";
    DownloadSettings downloads;
    downloads.proxy.host = "proxy.example";
    downloads.proxy.password = "s3cret";
    downloads.retries = 9;
    downloads.caCertificates = "/etc/private-ca.pem";
    Options plain;
    plain.mode = Options::MODE_NONINTERACTIVE;
    // Each row holds the inputs first and then the values expected from them. The web run keeps
    // the extension catalogue, while the non-interactive run without options is expected to skip
    // it and to have an empty feed address.
    const struct {
        const char* what;
        Options options;
        DownloadSettings downloads;
        bool hidden;
        bool skipExtensions;
        std::string feed;
        std::string downloadFields;
    } rows[] = {
        {"every field set", every, downloads, true, false, "https://feed.example/ext/",
         "proxy.example s3cret 9 /etc/private-ca.pem"},
        {"a run without options", plain, DownloadSettings(), false, true, "", "  3 "},
    };
    for (const auto& row : rows) {
        // The given options are passed as an argument of their own, next to the options they
        // belong to.
        const BuildLoader::Settings settings =
            BuildLoader::Settings::ofRun(row.options, row.options.given, row.downloads);
        EXPECT_EQ(row.hidden, settings.show_hidden) << row.what;
        const BuildReadContext& context = settings.read_context;
        EXPECT_EQ(row.skipExtensions, context.skip_ext_catalog) << row.what;
        EXPECT_EQ(row.feed, context.ext_catalog_url) << row.what;
        // Four fields are joined by single spaces to compare them at once. With the defaults,
        // host, password and certificates are empty and retries is 3, which gives two spaces, "3"
        // and one more space.
        EXPECT_EQ(row.downloadFields, context.downloads.proxy.host + " " +
                                          context.downloads.proxy.password + " " +
                                          std::to_string(context.downloads.retries) + " " +
                                          context.downloads.caCertificates)
            << row.what;
        // Has no column in the table because it must hold for both rows, whatever the options say.
        EXPECT_TRUE(context.check_required_version) << row.what;
    }
}

}  // namespace loader_settings_of_run_test
