// The configurator's context of a real run: every switch of the options and
// the proxy of the run's downloads reach it, and from it the environment of
// the package-manager commands.
#include <gtest/gtest.h>

#include <string>

#include "common/system/ProxySettings.h"
#include "common/system/SystemCommandRunner.h"
#include "installer/configurators/SystemSpecificConfigurator.h"
#include "installer/downloads/DownloadSettings.h"
#include "installer/options/Options.h"

namespace context_of_run_test {

using Context = SystemSpecificConfigurator::Context;

/// Options with every field the context takes set away from its default.
Options everyOption() {
    Options options;
    options.skipGpgCheck = true;
    options.skipRepositoriesCheck = true;
    options.downloadRetryCount = 7;
    // The options' own proxy is not the one the commands take: the run's
    // downloads are (a password without a user was dropped there).
    options.proxy.host = "options-proxy.example";
    return options;
}

DownloadSettings everyDownload() {
    DownloadSettings downloads;
    downloads.proxy.host = "proxy.example";
    downloads.proxy.port = 8118;
    downloads.proxy.user = "ops";
    downloads.proxy.password = "s3cret";
    return downloads;
}

/// The context's fields as one line, so that a row names what differs.
std::string fields(const Context& context) {
    return "gpg-skipped=" + std::to_string(context.skipGpgCheck) +
           " repos-skipped=" + std::to_string(context.skipRepositoriesCheck) +
           " retries=" + std::to_string(context.downloadRetryCount) +
           " proxy=" + context.proxy.user + ":" + context.proxy.password + "@" +
           context.proxy.host + ":" + std::to_string(context.proxy.port) + " root=" + context.root;
}

TEST(ContextOfRun, EachSwitchAndTheDownloadsProxyReachTheConfigurator) {
    SystemCommandRunner runner;
    const struct {
        const char* what;
        Options options;
        DownloadSettings downloads;
        std::string expected;
    } rows[] = {
        {"every field set", everyOption(), everyDownload(),
         "gpg-skipped=1 repos-skipped=1 retries=7 proxy=ops:s3cret@proxy.example:8118 root="},
        {"a run without options", Options(), DownloadSettings(),
         "gpg-skipped=0 repos-skipped=0 retries=3 proxy=:@:3128 root="},
    };
    for (const auto& row : rows) {
        const Context context = Context::forRun(runner, row.options, row.downloads);
        EXPECT_EQ(row.expected, fields(context)) << row.what;
        EXPECT_EQ(&runner, context.runner) << row.what;
    }
}

// The commands' proxy variables carry what the run's downloads carry.
TEST(ContextOfRun, ThePackageManagerCommandsTakeTheDownloadsProxy) {
    SystemCommandRunner runner;
    const Context context = Context::forRun(runner, everyOption(), everyDownload());
    const std::string url = "http://ops:s3cret@proxy.example:8118";
    const CommandRunner::Environment expected{{"http_proxy", url}, {"https_proxy", url}};
    EXPECT_EQ(expected, SystemSpecificConfigurator::proxyEnvironment(context.proxy));
    EXPECT_TRUE(SystemSpecificConfigurator::proxyEnvironment(
                    Context::forRun(runner, everyOption(), DownloadSettings()).proxy)
                    .empty());
}

}  // namespace context_of_run_test
