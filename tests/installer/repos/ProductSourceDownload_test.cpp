// A product source downloads a package from a network mirror bounded by the
// size its build file gives: a mirror that serves more is refused at once,
// and nothing of its answer stays in the cache.
#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <memory>
#include <string>

#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "common/text/Md5.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/repos/SourceVexonYum.h"
#include "tests/installer/downloads/DownloadTestSupport.h"
#include "tests/installer/repos/ProductBuilds.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/ThrownError.h"

namespace {

using product_builds::makeBuild;

/// How many files (folders aside) lie below dir.
int filesBelow(const std::string& dir) {
    int count = 0;
    for (boost::filesystem::recursive_directory_iterator it(dir), end; it != end; ++it)
        if (!boost::filesystem::is_directory(it->symlink_status())) ++count;
    return count;
}

class ProductSourceDownloadTest : public DownloadTest {};

TEST_F(ProductSourceDownloadTest, ThePackageSizeBoundsTheDownload) {
    const std::string payload = "rpm payload";
    writeFile(root_.file("vexon/os/dist/vx-base-1.0-1.noarch.rpm"), payload);
    const std::string cache = dir_.file("cache");
    const struct {
        const char* what;
        const char* size;
        bool fetched;
    } cases[] = {{"the size of the file", "11", true}, {"a size one byte short", "10", false}};
    for (const auto& c : cases) {
        boost::filesystem::remove_all(cache);
        Repository repository;
        RecordingCommandRunner runner;
        const FileFetcher fetcher(mirror_.httpUrl("/products.inf3"), cache, downloads_);
        SourceVexonYum source(&repository, runner, fetcher,
                              makeBuild(dir_, R"(build_dir="dist")", ""), 'b',
                              ProductSourceSettings());
        std::unique_ptr<Package> package =
            Package::create("vx-base", "1.0-1", "vx-base-1.0-1.noarch.rpm");
        package->setSize(c.size);
        package->setMD5(get_file_md5(root_.file("vexon/os/dist/vx-base-1.0-1.noarch.rpm")).c_str());
        const std::size_t before = mirror_.requests().size();
        if (c.fetched) {
            source.downloadPackage(*package);
            EXPECT_EQ(payload, readFile(package->getFileName())) << c.what;
        } else {
            const error e = thrownError([&] { source.downloadPackage(*package); });
            EXPECT_NE(std::string::npos,
                      e.message().find("larger than the 10 bytes the catalogue gives for it"))
                << c.what << ": " << e.message();
            EXPECT_EQ("vx-base-1.0-1.noarch.rpm", package->getFileName()) << c.what;
            EXPECT_EQ(0, filesBelow(cache)) << c.what;
        }
        EXPECT_EQ(1u, mirror_.requests().size() - before) << c.what;
    }
}

}  // namespace
