// The freshness guard of the build files against the loopback mirror: a
// build replaced on the server is noticed at the end, an error path fetches
// nothing more, and an unreachable server costs one short attempt.
#include "installer/loader/ProductInf3FileGuard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <csignal>

#include "common/progress/Progress.h"
#include "installer/downloads/FileFetcher.h"
#include "tests/installer/downloads/DownloadTestSupport.h"
#include "tests/support/Rerun.h"

namespace {

const char kBuild[] = "vexon/18.0/debian-12-x86_64.build.inf3";
const char kPath[] = "/vexon/18.0/debian-12-x86_64.build.inf3";

class FileGuardTest : public DownloadTest {
  protected:
    void SetUp() override {
        DownloadTest::SetUp();
        ProductInf3FileGuard::buildChanged = false;
        writeFile(root_.file("products.inf3"), "<vendors/>");
        std::filesystem::create_directories(root_.file("vexon/18.0"));
        writeFile(root_.file(kBuild), "<build version='1'/>");
    }
    void TearDown() override {
        ProductInf3FileGuard::setCheckTime(std::chrono::seconds(10));
        ProductInf3FileGuard::buildChanged = false;
    }

    FileFetcher fetcher() {
        return FileFetcher(mirror_.httpUrl("/products.inf3"), target_.path(), downloads_);
    }

    TempDir target_;
};

TEST_F(FileGuardTest, ABuildReplacedOnTheServerIsReportedAtTheEnd) {
    {
        ProductInf3FileGuard unchanged(fetcher(), kBuild);
        EXPECT_EQ("<build version='1'/>", readFile(unchanged.getLocalPath()));
    }
    EXPECT_FALSE(ProductInf3FileGuard::buildChanged);
    EXPECT_NE(std::string::npos,
              logText().find("ProductInf3FileGuard destroyed. Build didn't change"))
        << logText();
    EXPECT_EQ(std::string::npos, logText().find("A new product build is available"));

    {
        ProductInf3FileGuard guard(fetcher(), kBuild);
        writeFile(root_.file(kBuild), "<build version='2'/>");
    }
    EXPECT_TRUE(ProductInf3FileGuard::buildChanged);
    EXPECT_NE(std::string::npos,
              logText().find("Warning: A new product build is available at the server."));
    EXPECT_NE(std::string::npos, logText().find("ProductInf3FileGuard destroyed. Build changed"));
    EXPECT_EQ(4u, mirror_.requestsFor(kPath).size());
}

TEST_F(FileGuardTest, AnErrorPathMakesNoSecondRequest) {
    EXPECT_THROW(
        {
            ProductInf3FileGuard guard(fetcher(), kBuild);
            writeFile(root_.file(kBuild), "<build version='2'/>");
            throw std::runtime_error("the load failed");
        },
        std::runtime_error);
    EXPECT_EQ(1u, mirror_.requestsFor(kPath).size());
    EXPECT_FALSE(ProductInf3FileGuard::buildChanged);
}

TEST_F(FileGuardTest, AGuardMadeInAHandlerStillChecksAtItsOwnEnd) {
    // Only an exception that passes the guard's own scope counts: a guard
    // made and released inside a catch block checks as usual.
    try {
        throw std::runtime_error("earlier failure, handled");
    } catch (const std::runtime_error&) {
        ProductInf3FileGuard guard(fetcher(), kBuild);
    }
    EXPECT_EQ(2u, mirror_.requestsFor(kPath).size());
}

TEST_F(FileGuardTest, AnUnansweringServerAtTheEndCostsOneShortAttempt) {
    ProductInf3FileGuard::setCheckTime(std::chrono::seconds(1));
    auto guard = std::make_unique<ProductInf3FileGuard>(fetcher(), kBuild);
    // From now on the server sends one byte a minute.
    mirror_.setFaults(kPath, {MirrorFault::drip(1, 60000)});
    const auto start = std::chrono::steady_clock::now();
    guard.reset();
    const auto spent = std::chrono::steady_clock::now() - start;
    // One attempt of a second; retries would take a second each.
    EXPECT_LT(spent, std::chrono::milliseconds(2500));
    EXPECT_EQ(2u, mirror_.requestsFor(kPath).size());  // the guard's first fetch and the check
    EXPECT_FALSE(ProductInf3FileGuard::buildChanged);
    EXPECT_NE(std::string::npos,
              logText().find("Error during checking for build updates at download site: "))
        << logText();
}

// A stop still to be honoured (one held until the installation finished)
// skips the check, which could only swallow it, and stays for the run's end.
TEST_F(FileGuardTest, AStopStillToBeHonouredSkipsTheCheckAndStaysPending) {
    if (!inRerun()) return expectRerunPasses();  // the stop state is the process's own
    {
        ProductInf3FileGuard guard(fetcher(), kBuild);
        Progress::request_stop(SIGINT);
    }
    EXPECT_EQ(1u, mirror_.requestsFor(kPath).size());
    EXPECT_TRUE(Progress::stop_requested());
    EXPECT_FALSE(Progress::was_interrupted());
}

TEST_F(FileGuardTest, AFileThatCannotBeFetchedFailsTheGuard) {
    EXPECT_THROW(ProductInf3FileGuard(fetcher(), "vexon/18.0/missing.build.inf3"), error);
}

}  // namespace
