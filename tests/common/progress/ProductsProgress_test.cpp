/*
 * Tests how the stages reached by single packages become a percentage and a status for each
 * release, and how the registry behind them is found while it lives. Packages are registered under
 * a release first; stages or a download share are then reported by package name alone, and
 * get_progress() writes the totals into the caller's vector. A package weighs three stages, and a
 * release's percentage is the reached part of its packages' sum, rounded down. The last two tests
 * turn to lifetime: the static lookups depend on which instances are alive, also when asked from
 * another thread.
 */
#include "common/progress/ProductsProgress.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "common/base/error.h"

namespace {

typedef std::vector<ProductsProgress::ReleaseProgress> Result;

// The pointer leads into result, so it holds only until that vector changes; nullptr means the
// release is missing. Searching by name keeps the checks independent of the order in which
// releases are listed.
const ProductsProgress::ReleaseProgress* find(const Result& result, const std::string& r) {
    for (const auto& element : result)
        if (element.release == r) return &element;
    return nullptr;
}

TEST(ProductsProgressTest, PercentagesAndStatusPerRelease) {
    const std::string a = "A";
    const std::string b = "B";
    const std::string c = "C";
    ProductsProgress progress;
    progress.add_product_package(a, "p");
    progress.add_product_package(a, "q");
    progress.add_product_package(b, "r");
    progress.add_product_package(b, "s");
    progress.add_product_package(c, "t");
    progress.set_progress(1, "p");
    progress.set_progress(3, "q");
    progress.set_progress(3, "t");
    progress.set_progress(3, "never-registered");  // ignored

    Result result;
    progress.get_progress(result);
    ASSERT_EQ(3u, result.size());
    // C has reached 3 of 3 stages and still counts as IN_PROGRESS: a full percentage brings no
    // status of its own here.
    const struct {
        std::string release;
        int status;
        int percentage;
    } expected[] = {
        {a, ProductsProgress::IN_PROGRESS, 66},  // 4 of 6
        {b, ProductsProgress::WAITING, 0},
        {c, ProductsProgress::IN_PROGRESS, 100},
    };
    for (const auto& e : expected) {
        const auto* element = find(result, e.release);
        // Fatal, unlike the two checks after it, because they dereference element.
        ASSERT_NE(nullptr, element) << e.release;
        EXPECT_EQ(e.status, element->status) << e.release;
        EXPECT_EQ(e.percentage, element->percentage) << e.release;
    }

    // B, still at 0, moves from WAITING to STARTED by this call alone. The vector filled above is
    // passed in again to show that entries are matched by release.
    progress.markInstallationStarted();
    progress.get_progress(result);
    EXPECT_EQ(3u, result.size()) << "existing elements are updated, not added again";
    EXPECT_EQ(ProductsProgress::STARTED, find(result, b)->status);

    progress.add_product_package(c, "t");  // registered again: back to 0
    progress.get_progress(result);
    EXPECT_EQ(0, find(result, c)->percentage);
    EXPECT_EQ(ProductsProgress::STARTED, find(result, c)->status);
}

// The package manager reports its downloads as a whole: the share counts for
// each package of its run not downloaded yet (an earlier run's share counts
// for none of a later one), and a stage reached stays reached.
TEST(ProductsProgressTest, TheDownloadShareMovesTheProductsOnAndStagesNeverGoBack) {
    ProductsProgress progress;
    progress.add_product_package("A", "p");
    progress.add_product_package("A", "q");
    progress.add_product_package("B", "r");
    progress.markInstallationStarted();
    // One full stage of three puts B at 100 / 300 = 33. The shares in the loop name only p and q,
    // so B must still read 33 after every row.
    progress.set_download_share(100, {"r", "never-registered"});
    const std::vector<std::string> run = {"p", "q"};
    // The rows act on one object, so their order matters. Counted in hundredths of a stage, A has
    // 600. With p unpacked, p holds 200 and q the 50 of the share: 250 / 600 = 41. The full share
    // lifts q to 100 and leaves p at 200: 300 / 600 = 50. Installing p gives 400 / 600 = 66.
    const struct {
        const char* step;
        int share;   ///< -1: none given
        int stage;   ///< of p; -1: none given
        int percentage;
        int status;
    } steps[] = {
        {"nothing fetched", 0, -1, 0, ProductsProgress::STARTED},
        {"half the downloads", 50, -1, 16, ProductsProgress::IN_PROGRESS},  // 100 of 600
        {"a smaller share is no step back", 20, -1, 16, ProductsProgress::IN_PROGRESS},
        {"p unpacked", -1, PackagesProgress::UNPACKED, 41, ProductsProgress::IN_PROGRESS},
        {"an earlier stage is no step back", -1, PackagesProgress::DOWNLOADED, 41,
         ProductsProgress::IN_PROGRESS},
        {"all downloaded", 100, -1, 50, ProductsProgress::IN_PROGRESS},
        {"p installed", -1, PackagesProgress::INSTALLED, 66, ProductsProgress::IN_PROGRESS},
    };
    for (const auto& step : steps) {
        if (step.share >= 0) progress.set_download_share(step.share, run);
        if (step.stage >= 0) progress.set_progress(step.stage, "p");
        Result result;
        progress.get_progress(result);
        ASSERT_EQ(2u, result.size()) << step.step;
        EXPECT_EQ(step.percentage, find(result, "A")->percentage) << step.step;
        EXPECT_EQ(step.status, find(result, "A")->status) << step.step;
        EXPECT_EQ(33, find(result, "B")->percentage) << step.step;
    }
}

TEST(ProductsProgressTest, NothingRegisteredLeavesTheResultAlone) {
    ProductsProgress progress;
    Result result(1);
    result[0].percentage = 42;
    progress.get_progress(result);
    ASSERT_EQ(1u, result.size());
    EXPECT_EQ(42, result[0].percentage);
}

TEST(ProductsProgressTest, OneLiveInstanceAtATime) {
    // Holds only if no instance from another test is still alive.
    EXPECT_EQ(nullptr, ProductsProgress::get_instance());
    Result result;
    EXPECT_FALSE(ProductsProgress::get_live_progress(result));
    {
        ProductsProgress first;
        EXPECT_EQ(&first, ProductsProgress::get_instance());
        ProductsProgress second;
        // With two instances alive the lookup throws instead of picking one; FAIL() is reached
        // only if it returned.
        try {
            ProductsProgress::get_instance();
            FAIL() << "no error";
        } catch (const error& e) {
            EXPECT_EQ(3, e.e_class);
            EXPECT_NE(std::string::npos, e.message().find("common/progress/ProductsProgress"));
        }
    }
    EXPECT_EQ(nullptr, ProductsProgress::get_instance());
}

/// The installation thread registers and advances packages while the web
/// backend reads the percentages, and the installer (with its registry)
/// comes and goes.
TEST(ProductsProgressTest, ReaderSeesConsistentPercentagesWhileAWriterWorks) {
    const std::string release = "R";
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done) {
            Result result;
            // An empty result is normal here: the reader can meet an instance before its first
            // package is registered.
            if (ProductsProgress::get_live_progress(result) && !result.empty()) {
                ASSERT_EQ(1u, result.size());
                EXPECT_GE(result[0].percentage, 0);
                EXPECT_LE(result[0].percentage, 100);
            }
        }
    });
    for (int run = 0; run < 20; ++run) {
        ProductsProgress progress;
        for (int i = 0; i < 50; ++i)
            progress.add_product_package(release, "pkg" + std::to_string(i));
        progress.markInstallationStarted();
        for (int i = 0; i < 50; ++i) progress.set_progress(1, "pkg" + std::to_string(i));
        for (int i = 0; i < 50; ++i) progress.set_progress(3, "pkg" + std::to_string(i));
        Result result;
        progress.get_progress(result);
        ASSERT_EQ(1u, result.size());
        EXPECT_EQ(100, result[0].percentage);
    }
    // Has to come before join(): the reader leaves its loop only once it sees done.
    done = true;
    reader.join();
}

}  // namespace
