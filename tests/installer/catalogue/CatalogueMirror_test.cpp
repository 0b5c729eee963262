// The catalogue read from a folder, and from the same folder served over
// http:// and https:// on 127.0.0.1: the same records each time.
#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <string>

#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/CatalogueReader.h"
#include "installer/downloads/Downloader.h"
#include "installer/downloads/FileFetcher.h"
#include "tests/installer/catalogue/CatalogueDump.h"
#include "tests/installer/downloads/DownloadTestSupport.h"
#include "tests/support/TextFiles.h"
#include "tests/support/sandbox/TestCertificates.h"

namespace {

/// Copies the files below from into to (made), keeping the folders. Read
/// and written, not copied by the library: its copy fails ("Invalid
/// cross-device link") where the temporary folder lies on another kind of
/// file system than the checkout, such as a tmpfs on /tmp.
void copyFolder(const std::string& from, const std::string& to) {
    namespace fs = boost::filesystem;
    fs::create_directories(to);
    for (fs::recursive_directory_iterator it(from), end; it != end; ++it) {
        const fs::path target = fs::path(to) / it->path().lexically_relative(from);
        if (fs::is_directory(it->path()))
            fs::create_directories(target);
        else
            writeFile(target.string(), readFile(it->path().string()));
    }
}

class CatalogueMirrorTest : public DownloadTest {
  protected:
    /// Writes a file of the mirror's folder, making its folders.
    void put(const std::string& name, const std::string& text) {
        boost::filesystem::create_directories(
            boost::filesystem::path(root_.file(name)).parent_path());
        root_.write(name, text);
    }

    /// The dump of the catalogue that a fetcher of `source` reads (into a
    /// target folder of its own).
    std::string dumpOf(const std::string& source, const std::string& name = "") {
        const std::string target = dir_.file("target-" + std::to_string(++targets_));
        boost::filesystem::create_directories(target);
        FileFetcher fetcher(source, target, downloads_);
        BuildManager catalogue;
        CatalogueReader(fetcher, CatalogueSettings(), catalogue).read(name);
        return dumpCatalogue(catalogue);
    }

    /// Reads the catalogue of `folder` (an absolute path) from the folder,
    /// over http and over https, and expects one dump; returns it.
    std::string expectSameEverywhere(const std::string& folder, const std::string& urlPath) {
        sandbox::MirrorServer tlsMirror(root_.path(), &tls_.server());
        downloads_.caCertificates = tls_.caCertificate();
        const std::string fromFolder = dumpOf(folder + "/");
        EXPECT_NE("", fromFolder);
        EXPECT_EQ(fromFolder, dumpOf(mirror_.httpUrl(urlPath))) << "over http";
        EXPECT_EQ(fromFolder, dumpOf(tlsMirror.httpsUrl(urlPath))) << "over https";
        return fromFolder;
    }

    sandbox::TestCertificates tls_;
    int targets_ = 0;
};

TEST_F(CatalogueMirrorTest, ProductAndAddonFilesInSubfolders) {
    put("cat/products.inf3",
        "<vendors><vendor><products>"
        "<product id=\"vexon\" name=\"Vexon\" reference=\"vexon/product.inf3\"/>"
        "<addon id=\"ext\" reference=\"addons/ext.inf3\"/>"
        "</products></vendor></vendors>");
    put("cat/vexon/product.inf3",
        "<product id=\"vexon\"><keypackages><keypackage>core</keypackage></keypackages>"
        "<release id=\"r18\" name=\"Vexon 18\" version=\"18.0\" upgrade_allowed_from=\"17.0\">"
        "<build os_name=\"Linux\" os_vendor=\"Debian\" os_version=\"12\" os_arch=\"x86_64\" "
        "config=\"18.0/debian-12.build.inf3\"/></release></product>");
    put("cat/addons/ext.inf3",
        "<addon><release id=\"ext-1\" name=\"Ext\" version=\"1.0\"><compatibility_info>"
        "<compatible product_id=\"vexon\" from_version=\"18.0\" to_version=\"18.9\"/>"
        "</compatibility_info><build os_name=\"Linux\" os_vendor=\"Debian\" os_version=\"12\" "
        "os_arch=\"x86_64\" config=\"ext/debian-12.build.inf3\"/></release></addon>");
    const std::string dump = expectSameEverywhere(root_.path() + "/cat", "/cat/");
    EXPECT_EQ(
        "product vexon 'Vexon' keypackages=core\n"
        "release r18 'Vexon 18' of vexon version=18.0 upgrade_allowed_from=17.0 "
        "nokeyupdate_from=0.1.2 tags=stable\n"
        "  build for Linux Debian 12 x86_64 (vexon/18.0/debian-12.build.inf3) base_dir=vexon\n"
        "addon ext-1 'Ext' version=1.0\n"
        "  compatible vexon 18.0 18.9\n"
        "  build for Linux Debian 12 x86_64 (addons/ext/debian-12.build.inf3) base_dir=addons "
        "no-release\n",
        dump);
    // The source location's file name is the catalogue's.
    put("cat/other.inf3", "<catalogue/>");
    EXPECT_THROW(dumpOf(mirror_.httpUrl("/cat/other.inf3"), "other.inf3"), error);
}

// The sample mirror: its catalogue, and one of its build files given as the
// catalogue, read alike from the folder and over http and https.
TEST_F(CatalogueMirrorTest, SampleMirror) {
    const std::string sample = DECKWRIGHT_SAMPLE_MIRROR_DIR;
    // The sample mirror comes with its own change; until then there is
    // nothing to read.
    if (!boost::filesystem::is_directory(sample)) GTEST_SKIP() << "no sample mirror at " << sample;
    boost::filesystem::remove(root_.path());
    copyFolder(sample, root_.path());
    const std::string dump = expectSameEverywhere(root_.path(), "/");
    EXPECT_NE(std::string::npos, dump.find("\nrelease vexon-18.0 ")) << dump;
    EXPECT_NE(std::string::npos, dump.find("\naddon backup-1.0 ")) << dump;

    const std::string buildFile = "vexon/18.0/debian-12-x86_64.build.inf3";
    sandbox::MirrorServer tlsMirror(root_.path(), &tls_.server());
    downloads_.caCertificates = tls_.caCertificate();
    const std::string fromFolder =
        dumpOf(root_.path() + "/" + buildFile, "debian-12-x86_64.build.inf3");
    EXPECT_NE(std::string::npos, fromFolder.find("(debian-12-x86_64.build.inf3)")) << fromFolder;
    EXPECT_EQ(fromFolder, dumpOf(mirror_.httpUrl("/" + buildFile), "debian-12-x86_64.build.inf3"));
    EXPECT_EQ(fromFolder,
              dumpOf(tlsMirror.httpsUrl("/" + buildFile), "debian-12-x86_64.build.inf3"));
}

// Over the network, a missing products.inf3 makes the reader ask for
// versions.inf3 next, and only then.
TEST_F(CatalogueMirrorTest, VersionsFileAfterAMissingProductsFile) {
    put("cat/versions.inf3", "<vendors/>");
    EXPECT_EQ("", dumpOf(mirror_.httpUrl("/cat/")));
    EXPECT_EQ((std::vector<std::string>{"/cat/products.inf3", "/cat/versions.inf3"}),
              requestedPaths());
}

}  // namespace
