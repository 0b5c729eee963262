// The extension catalogue feed asked of a loopback server: the request
// address, and a build file that still loads when the feed fails.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <string>
#include <vector>

#include "common/packages/ExtCatalogPackage.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/CurlFeedDownloader.h"
#include "installer/catalogue/ExtCatalogFeed.h"
#include "tests/installer/downloads/DownloadTestSupport.h"
#include "tests/support/ThrownError.h"

namespace {

// Answers the feed requests of these tests from a loopback server and follows a request from the
// address through the downloaded text to the packages of a loaded build file. The fixture puts
// this text where the request path points, so a test without faults gets two items, and a test
// that needs a failure replaces the answer with a fault or a larger file. The requests the server
// recorded show which address was asked and how often. The text names wp-toolkit before seo on
// purpose: the results come in code order, so a test that finds seo first has seen them sorted.
const char* const kFeed =
    R"([{"code": "wp-toolkit", "name": "WordPress Toolkit", "version": "6.1", "release": "2",)"
    R"( "download_url": "https://ext.example/wp.zip"},)"
    R"( {"code": "seo", "name": "SEO Kit", "version": "1.0", "release": "1",)"
    R"( "download_url": "https://ext.example/seo.zip"}])";

class ExtCatalogFeedServer : public DownloadTest {
  protected:
    void SetUp() override {
        DownloadTest::SetUp();
        downloads_.retries = 1;
        // The path is that of the request without its query, so one file answers whatever platform
        // and version are asked.
        boost::filesystem::create_directories(root_.file("ext/api/v4"));
        root_.write("ext/api/v4/packages", kFeed);
    }

    // Loads the build file with the feed switched on. The flag has to be cleared here: a context
    // that only gets an address sends no request, as the last test of this fixture shows.
    BuildInfFile::ptr readBuild(const std::string& feed_url) {
        BuildReadContext context;
        context.skip_ext_catalog = false;
        context.ext_catalog_url = feed_url;
        return boost::make_shared<BuildInfFile>(
            std::string(BUILDFILES_DIR) + "/ext_catalog.build.inf3", "ext", context);
    }
};

TEST_F(ExtCatalogFeedServer, RequestAddressWithAndWithoutTrailingSlash) {
    for (const std::string& base :
         std::vector<std::string>{mirror_.httpUrl("/ext"), mirror_.httpUrl("/ext/")}) {
        mirror_.clearFaults();
        // The server keeps its requests over both rounds, so the count is taken anew and only the
        // growth by one is judged.
        const std::size_t before = mirror_.requests().size();
        ExtCatalog::Feed feed(base, downloads_);
        const ExtCatalog::Feed::items_t items = feed.getPackages("unix", "18.0.1");
        ASSERT_EQ(before + 1, mirror_.requests().size()) << base;
        // Both bases must end in the same target: "/ext/" may not turn into
        // "/ext//api/v4/packages".
        EXPECT_EQ("/ext/api/v4/packages?platform=unix&version=18.0.1&dw-compatible",
                  mirror_.requests().back().target)
            << base;
        EXPECT_EQ(2u, items.size());
    }
}

TEST_F(ExtCatalogFeedServer, VersionAndPlatformAreUrlEncoded) {
    ExtCatalog::CurlFeedDownloader downloader(mirror_.httpUrl("/ext"), downloads_);
    // Each reserved character would change the request if it went out as it is: "&" (%26) would
    // start another parameter, "#" (%23) would cut off the rest as a fragment, and "=" (%3D) and
    // the blank (%20) belong to the value here.
    EXPECT_EQ(mirror_.httpUrl("/ext") +
                  "/api/v4/packages?platform=un%26ix&version=18.0%20beta%23x%3Dy&dw-compatible",
              downloader.requestUrl("un&ix", "18.0 beta#x=y", "v4"));
    // The address is checked a second time as the server received it, so the text from
    // requestUrl() is also what fetch() sends, not encoded twice.
    downloader.fetch("un&ix", "18.0 beta#x=y", "v4");
    EXPECT_EQ("/ext/api/v4/packages?platform=un%26ix&version=18.0%20beta%23x%3Dy&dw-compatible",
              mirror_.requests().back().target);
}

TEST_F(ExtCatalogFeedServer, BuildFileTakesTheExtensionsAndTheirNames) {
    // An address in the old form, ending in /api/v2/packages, is given here. The request still
    // goes to v4 under the same base, and the log notes the change of format.
    const BuildInfFile::ptr build = readBuild(mirror_.httpUrl("/ext/api/v2/packages"));
    EXPECT_EQ("/ext/api/v4/packages?platform=unix&version=18.0.1&dw-compatible",
              mirror_.requests().back().target);
    EXPECT_NE(std::string::npos, logText().find("has old format, new format"));
    ASSERT_EQ(2u, build->ext_catalog_packages.size());
    // Index 0 is seo although the feed names it second, since "seo" sorts before "wp-toolkit". The
    // cast gives null for a package of another class, and the assertion below stops the test
    // before such a pointer is used.
    const auto* seo = dynamic_cast<const ExtCatalogPackage*>(build->ext_catalog_packages[0]);
    ASSERT_NE(nullptr, seo);
    EXPECT_EQ(std::string("ext-seo"), seo->getName());
    EXPECT_EQ("seo", seo->getExtCode());
    EXPECT_EQ("SEO Kit", seo->getExtDisplayName());
    EXPECT_EQ("https://ext.example/seo.zip", seo->getExtDownloadUrl());
    EXPECT_EQ(Package::EXTCATALOG, seo->getType());
    EXPECT_EQ(1u, seo->getRequires().size());  // from the template
    // Only a component without a description of its own takes the name.
    EXPECT_EQ("WordPress Toolkit", build->components[1]->description);
    EXPECT_EQ("Named here", build->components[2]->description);
}

TEST_F(ExtCatalogFeedServer, FailuresAreLoggedWhileTheBuildStillLoads) {
    // One way for the feed to fail: the answer of the server and the start of the line that must
    // reach the log.
    struct Failure {
        const char* what;
        MirrorFault fault;
        const char* logged;
    };
    // The first row fails in the transfer, the second arrives whole but is cut off inside the
    // JSON. Both share the outer text, and the second adds the parser's own prefix, so the log
    // tells the two apart.
    const Failure failures[] = {
        {"404", MirrorFault::withStatusOnly(404),
         "Failed to collect Extensions Catalog packages: "},
        {"bad JSON", MirrorFault::body("{\"code\": "),
         "Failed to collect Extensions Catalog packages: Failed to parse Extensions Catalog "
         "feed: "},
    };
    for (const Failure& failure : failures) {
        mirror_.setFaults("/ext/api/v4/packages", {failure.fault});
        Log::open(dir_.file("test.log"), true);
        const BuildInfFile::ptr build = readBuild(mirror_.httpUrl("/ext"));
        // A failed feed costs the extensions alone: the list stays empty, while the three
        // components of the build file are still read.
        EXPECT_TRUE(build->ext_catalog_packages.empty()) << failure.what;
        EXPECT_EQ(3u, build->components.size()) << failure.what;
        EXPECT_NE(std::string::npos, logText().find(failure.logged)) << failure.what << logText();
    }
}

// The feed is read into memory: a server that sends without end or announces
// an endless length cannot fill it.
TEST_F(ExtCatalogFeedServer, AFeedPastItsSizeLimitEndsAtOnce) {
    // 16 << 20 is 16777216, the limit named in the message, so the file is exactly one byte too
    // long.
    root_.write("ext/api/v4/packages", std::string((16 << 20) + 1, ' '));
    // The limit has to hold in two ways. Without a length in the answer the excess shows only
    // while the bytes are counted as they arrive. In the second answer the body is the short feed,
    // far below the limit, so the announced length is what must end it.
    const MirrorFault faults[] = {
        MirrorFault::none().withoutLength(),
        MirrorFault::body(kFeed).withHeader("Content-Length", "1000000000000000"),
    };
    for (const MirrorFault& fault : faults) {
        mirror_.setFaults("/ext/api/v4/packages", {fault});
        const std::size_t before = mirror_.requests().size();
        ExtCatalog::CurlFeedDownloader downloader(mirror_.httpUrl("/ext"), downloads_);
        const error e = thrownError([&] { downloader.fetch("unix", "18.0.1", "v4"); });
        EXPECT_NE(std::string::npos, e.message().find("larger than 16777216 bytes")) << e.message();
        EXPECT_EQ(before + 1, mirror_.requests().size()) << "no retry";
    }
}

TEST_F(ExtCatalogFeedServer, NotAskedWhenTheRunNeedsNoExtensions) {
    // The skip flag keeps its default here. An address alone must not lead to a request, and the
    // same build file loads without extension packages.
    BuildReadContext context;
    context.ext_catalog_url = mirror_.httpUrl("/ext");
    BuildInfFile build(std::string(BUILDFILES_DIR) + "/ext_catalog.build.inf3", "ext", context);
    EXPECT_TRUE(mirror_.requests().empty());
    EXPECT_TRUE(build.ext_catalog_packages.empty());
}

}  // namespace
