// A fetcher's downloads go with the settings it was made with, and a copy
// (made or assigned) with those of the fetcher it copies.
#include <gtest/gtest.h>

#include <string>

#include "common/base/error.h"
#include "installer/downloads/FileFetcher.h"
#include "tests/installer/downloads/DownloadTestSupport.h"

namespace file_fetcher_settings_test {

class FileFetcherSettingsTest : public DownloadTest {
  protected:
    FileFetcherSettingsTest() { ::mkdir(target_.c_str(), 0755); }

    /// A fetcher of the mirror's folder /vexon/ with these retries.
    FileFetcher fetcherWithRetries(unsigned retries) const {
        DownloadSettings settings = downloads_;
        settings.retries = retries;
        return FileFetcher(mirror_.httpUrl("/vexon/products.inf3"), target_, settings);
    }

    /// How many requests a fetch of a file the mirror always fails makes.
    std::size_t attemptsOf(FileFetcher& fetcher) {
        mirror_.setFaults("/vexon/f", {MirrorFault::withStatusOnly(500)});
        const std::size_t before = mirror_.requests().size();
        EXPECT_THROW(fetcher.getFile("f"), error);
        return mirror_.requests().size() - before;
    }

    const std::string target_ = dir_.file("target");
};

TEST_F(FileFetcherSettingsTest, ACopyDownloadsWithTheSettingsOfWhatItCopies) {
    FileFetcher original = fetcherWithRetries(1);
    EXPECT_EQ(2u, attemptsOf(original)) << "the first attempt and one retry";

    FileFetcher made(original);
    EXPECT_EQ(2u, attemptsOf(made)) << "a copy made";

    FileFetcher assigned = fetcherWithRetries(4);
    assigned = original;
    EXPECT_EQ(2u, attemptsOf(assigned)) << "a copy assigned";
}

}  // namespace file_fetcher_settings_test
