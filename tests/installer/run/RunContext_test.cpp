// The run context: its free parts (the refusal of a command that needs its
// product installed, what the options ask of the product sources), and its
// reading of the catalogue of a local folder, the installed packages a dpkg
// database of the test's own.
#include "installer/run/RunContext.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/system/SystemCommandRunner.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/options/Options.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"

// The names of this file are its own when it is compiled merged with others.
namespace run_context_test {
namespace {

// A product of which no release is installed is "not installed yet", not
// installed in a release that the source lacks (an empty one).
TEST(NotInstalledRefusal, AProductWithoutAnInstalledReleaseIsNotInstalledYet) {
    const BuildManager catalogue;
    const error refusal = driver::not_installed_error(catalogue, "vexon", error::SUPPORT_MAYBE);
    EXPECT_EQ(error::USER, refusal.e_class);
    EXPECT_EQ(format_message("err_prod_nocurrent", "vexon") + "\n", refusal.message());
}

// The catalogue's location stands in for a build whose sources name no
// mirror of their own; the signature check follows the options.
TEST(ProductSourceSettings, TheSourceAndTheSignatureCheckComeFromTheOptions) {
    Options options;
    options.source = SourceUrl("http://mirror.example/vexon/products.inf3");
    for (const bool skip : {false, true}) {
        options.skipGpgCheck = skip;
        const ProductSourceSettings settings = driver::product_source_settings(options);
        EXPECT_EQ("http://mirror.example/vexon/products.inf3", settings.catalogue_location);
        EXPECT_EQ(skip, settings.skip_gpg_check);
    }
}

/// A dpkg database without the product; answers its folder.
std::string installedDatabase(const TempDir& dir) {
    writeFile(dir.file("dpkg/status"),
              "Package: base-files\nStatus: install ok installed\nArchitecture: amd64\n"
              "Maintainer: Test <test@example.invalid>\nVersion: 12.4\nDescription: base\n\n");
    ::mkdir(dir.file("dpkg/updates").c_str(), 0755);
    ::mkdir(dir.file("dpkg/info").c_str(), 0755);
    return dir.file("dpkg");
}

/// A source folder whose catalogue offers the product in one release.
std::string source(const TempDir& dir, const std::string& name, const std::string& version) {
    writeFile(dir.file(name + "/products.inf3"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vendors><vendor name=\"Vexon\">"
              "<products><product id=\"vexon\" name=\"Vexon\" reference=\"vexon/product.inf3\"/>"
              "</products></vendor></vendors>\n");
    writeFile(dir.file(name + "/vexon/product.inf3"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<product id=\"vexon\">\n"
              "  <keypackages><keypackage>vx-base</keypackage></keypackages>\n"
              "  <release id=\"vexon-" +
                  version + "\" name=\"Vexon " + version + "\" version=\"" + version +
                  "\" upgrade_allowed_from=\"17.0\" tags=\"release\">\n"
                  "    <build os_name=\"Linux\" os_vendor=\"Debian\" os_version=\"12\" "
                  "os_arch=\"x86_64\" config=\"build.inf3\"/>\n  </release>\n</product>\n");
    return dir.file(name + "/products.inf3");
}

// Each read takes the catalogue of the source the options name at the
// time, through a fetcher of that source's folder.
TEST(RunContextTest, EachReadTakesTheCatalogueOfTheOptionsSourceThen) {
    TempDir dir;
    TestLog log(dir.file("log"));
    ScopedVariable admindir("DPKG_ADMINDIR", installedDatabase(dir).c_str());
    Options options;
    options.disableSelfUpgrade = true;
    options.target = dir.file("target");
    SystemCommandRunner runner;
    RunContext run(options, DownloadSettings(), runner);
    for (const std::string version : {"18.0", "18.1"}) {
        options.source = SourceUrl(source(dir, "mirror-" + version, version));
        run.readCatalogue();
        ASSERT_NE(nullptr, run.fetcher);
        std::vector<std::string> ids;
        for (const auto& release : run.catalogue->getReleases(false)) ids.push_back(release->id);
        EXPECT_EQ(std::vector<std::string>{"vexon-" + version}, ids);
    }
}

}  // namespace
}  // namespace run_context_test
