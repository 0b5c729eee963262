// The sample mirror loaded end to end through the build loader, from its
// folder and from the loopback mirror server, compared with stored texts.
#include <gtest/gtest.h>

#include <boost/algorithm/string/replace.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/repository/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/CatalogueReader.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/loader/BuildLoader.h"
#include "installer/loader/ProductInf3FileGuard.h"
#include "installer/repos/SourceManager.h"
#include "installer/settings/ParamManager.h"
#include "tests/installer/catalogue/ReleaseFixtures.h"
#include "tests/installer/downloads/DownloadTestSupport.h"
#include "tests/installer/loader/LoadedState.h"
#include "tests/installer/loader/LoaderRun.h"
#include "tests/support/RecordingCommandRunner.h"

namespace {

// Has no closing slash, so the folder tests add one to form a location, while the server takes the
// folder as it is.
const std::string kMirror = SAMPLE_MIRROR_DIR;
const std::string kExpected = std::string(LOADER_TESTS_DIR) + "/expected/";

const Opsys kDebian("Linux", "Debian", "12", "x86_64", "");
const Opsys kAlma("Linux", "AlmaLinux", "9", "x86_64", "");

// Each load builds its own target folder, catalogue and run, so two loads within one test do not
// see each other's repository or tree.
class SampleMirrorLoad : public DownloadTest {
  protected:
    /// Loads the release of the catalogue at location on system, with the
    /// installed packages given, and returns the dump with location (and
    /// its file:// form) replaced by "<mirror>".
    std::string load(const std::string& location, const Opsys& system,
                     const std::vector<std::pair<std::string, std::string>>& installed = {}) {
        // Declared before the fetcher and the run, which use its path, and therefore destroyed
        // after them.
        TempDir target;
        FileFetcher fetcher(location, target.path(), downloads_);
        BuildManager catalogue;
        CatalogueReader(fetcher, CatalogueSettings(), catalogue).read("");
        LoaderRun run(system, target.path());
        // Has to come before the release is loaded, as that step begins by rating the releases
        // against this repository.
        fixtures::install(run.repository, installed);
        run.loadRelease(catalogue, fetcher, system, "vexon", "vexon-18.0");
        // Checked while the run is still alive; a wrong count is reported but the dump is still
        // returned and compared.
        EXPECT_EQ(2u, run.guards.size());
        std::string text = dumpLoadedState(&catalogue, run.components, run.sources);
        boost::replace_all(text, location, "<mirror>");
        boost::replace_all(text, "file://<mirror>", "<mirror>");  // a folder's address
        return text;
    }
};

TEST_F(SampleMirrorLoad, FromTheFolder) {
    EXPECT_EQ(readFile(kExpected + "sample-debian-12.txt"), load(kMirror + "/", kDebian));
    EXPECT_EQ(readFile(kExpected + "sample-almalinux-9.txt"), load(kMirror + "/", kAlma));
}

// Compares with the same stored texts as the folder test, so both ways of reading the mirror must
// give equal results once the address is replaced. The server outlives both loads.
TEST_F(SampleMirrorLoad, FromTheLoopbackMirror) {
    sandbox::MirrorServer server(kMirror);
    EXPECT_EQ(readFile(kExpected + "sample-debian-12.txt"), load(server.httpUrl("/"), kDebian));
    EXPECT_EQ(readFile(kExpected + "sample-almalinux-9.txt"), load(server.httpUrl("/"), kAlma));
}

// With the package present the release must be rated "up2date". The second search relies on the
// two headings standing on adjacent lines, which happens only if no product line was written
// between them.
TEST_F(SampleMirrorLoad, AnInstalledReleaseGetsNoInstallationTypes) {
    const std::string text = load(kMirror + "/", kDebian, {{"vx-base", "18.0.1-1"}});
    EXPECT_NE(std::string::npos, text.find("mode=up2date")) << text;
    EXPECT_NE(std::string::npos, text.find("installation types:\nsources:")) << text;
}

}  // namespace
