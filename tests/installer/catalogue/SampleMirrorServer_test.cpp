// The sample mirror with its packages built, served over HTTP and HTTPS on
// 127.0.0.1: the build files fetched from it read as from the folder, the
// package files they name exist, and apt installs the base component's
// package from the Debian build's folder in a throwaway root.
#include <gtest/gtest.h>

#include <filesystem>

#include "installer/catalogue/BuildInfFile.h"
#include "installer/downloads/FileFetcher.h"
#include "tests/installer/catalogue/BuildInfFileDump.h"
#include "tests/installer/catalogue/SampleMirror.h"
#include "tests/installer/catalogue/SampleRepositories.h"
#include "tests/installer/downloads/DownloadTestSupport.h"
#include "tests/support/sandbox/TestCertificates.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

const std::string kMirror = SAMPLE_MIRROR_DIR;
const std::string kExpected = std::string(CATALOGUE_TESTS_DIR) + "/expected/";

/// A mirror on 127.0.0.1 over HTTP and HTTPS, with the downloads' settings
/// of a test.
class SampleMirrorServer : public ::testing::Test, protected PrivateRunTest {
  protected:
    void SetUp() override {
        REQUIRE_PRIVATE_IPC();
        downloads_.caCertificates = tls_.caCertificate();
    }

    sandbox::TestCertificates tls_;
    DownloadSettings downloads_;
};

TEST_F(SampleMirrorServer, BuildFilesFetchedOverHttpAndHttpsReadAsFromTheFolder) {
    sandbox::MirrorServer server(kMirror, &tls_.server());
    for (const std::string& base : {server.httpUrl("/"), server.httpsUrl("/")}) {
        TempDir target;
        FileFetcher fetcher(base + "products.inf3", target.path(), downloads_);
        for (const SampleBuild& build : sampleBuilds()) {
            const std::string local = fetcher.getFile(build.path);
            BuildInfFile record(local, build.path, sampleContext(build));
            EXPECT_EQ(readFile(kExpected + build.dump + ".dump"), dumpBuildInfFile(record))
                << base << build.path;
        }
    }
}

/// The folder of the build's packages below the mirror: build_dir below the
/// build file's own folder.
std::string packageFolder(const SampleBuild& build, const BuildInfFile& record) {
    return std::filesystem::path(build.path).parent_path().string() + "/" + record.build_repo.dir;
}

/// The package files named by a build file, below the mirror.
std::vector<std::string> packageFiles(const SampleBuild& build, const BuildInfFile& record) {
    std::vector<const Package*> all(record.bootstrapper.packages);
    for (const auto& component : record.components)
        all.insert(all.end(), component->packages.begin(), component->packages.end());
    std::vector<std::string> files;
    for (const Package* package : all)
        files.push_back(packageFolder(build, record) + "/" + package->fileNameText());
    return files;
}

// Building the repositories takes most of the time, so one test does all
// that needs them.
TEST_F(SampleMirrorServer, BuiltPackagesAreTheBuildFilesOnesAndInstall) {
    TempDir scratch("deckwright-sample-mirror");
    const std::string mirror = scratch.file("mirror");
    buildSampleMirror(kMirror, mirror);
    for (const SampleBuild& build : sampleBuilds()) {
        BuildInfFile record(mirror + "/" + build.path, build.path, sampleContext(build));
        for (const std::string& file : packageFiles(build, record))
            EXPECT_TRUE(std::filesystem::exists(mirror + "/" + file)) << file;
    }
    sandbox::MirrorServer server(mirror);
    const SampleBuild debian = sampleBuilds()[0];
    BuildInfFile record(mirror + "/" + debian.path, "d", sampleContext(debian));
    sandbox::ThrowawayRoot root;
    root.writeFile(
        "/etc/apt/sources.list.d/vexon.list",
        "deb [trusted=yes] " + server.httpUrl("/" + packageFolder(debian, record) + "/") + " ./\n");
    const sandbox::CommandResult result =
        root.run("apt-get update && apt-get install -y --no-install-recommends " +
                 std::string(record.components[0]->packages[0]->getName()));
    ASSERT_TRUE(result.succeeded()) << result.output;
    EXPECT_EQ("18.0.1-1\n", root.readFile("/usr/share/vexon/vx-base"));
}

}  // namespace
