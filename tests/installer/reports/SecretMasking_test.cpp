// Reports on standard output carry no source password: the outcome of a run
// whose message names the source and the listing of the product's sources,
// in text and XML.
#include <gtest/gtest.h>

#include <string>

#include "common/repository/Repository.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/reports/Reporter.h"
#include "installer/reports/SourcesReporter.h"
#include "installer/repos/SourceManager.h"
#include "tests/installer/reports/ReportTestSupport.h"
#include "tests/installer/repos/ProductBuilds.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"

namespace secret_masking_test {
namespace {

/// The text and XML forms of a reporter, one after the other, with
/// standard error.
std::string printedBoth(const Reporter& reporter) {
    const Printed text = print_report(reporter, false);
    const Printed xml = print_report(reporter, true);
    EXPECT_EQ("", xml_problems(xml.out)) << xml.out;
    return text.out + text.err + xml.out + xml.err;
}

TEST(SecretMasking, AnErrorNamingTheSourceShowsNoPassword) {
    struct Case {
        const char* message;
        const char* shown;  ///< what the text must still show
    };
    const Case cases[] = {
        {"Unable to download http://joe:Pw0rdOfSource@mirror.test/vx/products.inf3: 404",
         "http://***@mirror.test/vx/products.inf3"},
        {"Mirror failed: https://joe:Pw0rdOfSource@mirror.test:8443/a\nretry later",
         "https://***@mirror.test:8443/a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string printed = printedBoth(Reporter(Reporter::STATUS_ERROR, c.message, ""));
        EXPECT_EQ(std::string::npos, printed.find("Pw0rdOfSource")) << printed;
        EXPECT_NE(std::string::npos, printed.find(c.shown)) << printed;
    }
}

// The yum section of a source carries the password in a line of its own;
// short passwords are masked as well as long ones.
TEST(SecretMasking, TheSourcesListingShowsNoPassword) {
    for (const std::string password : {"Sl1stPassw0rd", "pw"}) {
        SCOPED_TRACE(password);
        TempDir dir;
        Repository repository;
        RecordingCommandRunner runner;
        SourceManager manager(&repository, runner, product_builds::almalinux());
        const FileFetcher fetcher("http://joe:" + password + "@mirror.test/vx/", dir.file("cache"),
                                  DownloadSettings());
        const auto build =
            product_builds::makeBuild(dir, R"(build_dir="dist" yum_repo_id="vx")", "",
                                      "vexon.build.inf3", product_builds::almalinux());
        manager.createSources(fetcher, build);
        ASSERT_FALSE(manager.getSources().empty());
        const std::string printed = printedBoth(SourcesReporter(&manager));
        EXPECT_EQ(std::string::npos, printed.find("password=" + password)) << printed;
        EXPECT_EQ(std::string::npos, printed.find(":" + password + "@")) << printed;
        EXPECT_NE(std::string::npos, printed.find("username=joe\npassword=***")) << printed;
        EXPECT_NE(std::string::npos, printed.find("username=joe&#x0A;password=***")) << printed;
    }
}

}  // namespace
}  // namespace secret_masking_test
