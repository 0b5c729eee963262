// The product mirror sources: the exact apt lines and yum sections they give
// the package managers, their identifiers, the values they refuse when they
// are made, and the full read of a repository's headers file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "common/system/SourceUrl.h"
#include "common/system/SystemCommandRunner.h"
#include "common/text/Md5.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/repos/SourceVexonApt.h"
#include "installer/repos/SourceVexonYum.h"
#include "tests/installer/repos/ProductBuilds.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

using namespace product_builds;

namespace {

const char* const kNetworkMirror = "http://mirror.test/vx/";

/// One product source and the text it must give: @LOCAL@ in the expected
/// text stands for the local mirror's folder.
struct LineCase {
    const char* name;
    bool apt;          ///< an apt source of the apt text (else a yum source)
    bool local;        ///< the mirror is a local folder (else kNetworkMirror)
    const char* root;  ///< attributes of the build file's root element
    const char* sections;
    const char* config;  ///< the build file's path in the mirror
    const char* base_dir;
    char kind;
    bool persistent;  ///< of an apt source
    bool skip_gpg_check;
    bool build_gpgcheck;
    const char* expected;
};

const LineCase kLineCases[] = {
    {"apt line of a network mirror", true, false,
     R"(build_dir="dist" apt_source="VX_18/debian-12 bookworm all")", "",
     "vexon/os/vexon.build.inf3", "", 'b', false, false, true,
     "deb [signed-by=/etc/apt/keyrings/vexon.gpg] http://mirror.test/vx/VX_18/debian-12 bookworm "
     "all"},
    {"apt line with the build's base folder", true, false,
     R"(build_dir="dist" apt_source="VX_18/debian-12 bookworm all")", "",
     "vexon/os/vexon.build.inf3", "vexon-18", 'b', true, false, true,
     "deb [signed-by=/etc/apt/keyrings/vexon.gpg] http://mirror.test/vx/vexon-18/VX_18/debian-12 "
     "bookworm all"},
    {"apt line of a local mirror", true, true,
     R"(build_dir="dist" apt_source="VX_18/debian-12 bookworm all")", "",
     "vexon/os/vexon.build.inf3", "", 'b', false, false, true,
     "deb [signed-by=/etc/apt/keyrings/vexon.gpg] file://@LOCAL@/VX_18/debian-12 bookworm all"},
    {"persistent yum section with GPG check", false, false,
     R"(build_dir="dist" persistent_repo="yes" yum_repo_id="vx18" yum_repo_name="Vexon 18")", "",
     "vexon/os/vexon.build.inf3", "", 'b', false, false, true,
     "[vx18]\nname=Vexon 18\nbaseurl=http://mirror.test/vx/vexon/os/dist/\nenabled=1\n"
     "gpgcheck=1"},
    {"temporary yum section of a local mirror", false, true, R"(build_dir="dist")", "",
     "vexon/os/vexon.build.inf3", "", 'b', false, false, true,
     "[vexon-18.0-dist]\nname=vexon-18.0 dist\nbaseurl=file://@LOCAL@/vexon/os/dist/\n"
     "enabled=0\ngpgcheck=1"},
    {"skipped GPG check", false, false, R"(build_dir="dist" yum_repo_id="vx18")", "",
     "vexon/os/vexon.build.inf3", "", 'b', false, true, true,
     "[vx18]\nname=vexon-18.0 dist\nbaseurl=http://mirror.test/vx/vexon/os/dist/\nenabled=0\n"
     "gpgcheck=0"},
    {"build without GPG check", false, false, R"(build_dir="dist" yum_repo_id="vx18")", "",
     "vexon/os/vexon.build.inf3", "", 'b', false, false, false,
     "[vx18]\nname=vexon-18.0 dist\nbaseurl=http://mirror.test/vx/vexon/os/dist/\nenabled=0\n"
     "gpgcheck=0"},
    {"thirdparty id and name from the release id", false, false, R"(build_dir="dist")",
     R"(<thirdparty thirdparty_dir="tp"/>)", "vexon/os/vexon.build.inf3", "", 't', false, false,
     false,
     "[vexon-18.0-thirdparty]\nname=vexon-18.0 thirdparty\nbaseurl=http://mirror.test/vx/vexon/"
     "os/tp/\nenabled=0\ngpgcheck=0"},
    {"extras id and name from the root section", false, false,
     R"(build_dir="dist" yum_repo_id="vx18" yum_repo_name="Vexon 18")",
     R"(<extras extras_dir="ex" persistent_repo="true"/>)", "vexon/os/vexon.build.inf3", "", 'x',
     false, false, false,
     "[vx18-extras]\nname=Vexon 18 extras\nbaseurl=http://mirror.test/vx/vexon/os/ex/\n"
     "enabled=1\ngpgcheck=0"},
    {"thirdparty with its own id and name", false, false, R"(build_dir="dist" yum_repo_id="vx18")",
     R"(<thirdparty thirdparty_dir="tp" yum_repo_id="tp-own" yum_repo_name="Own TP"/>)",
     "vexon/os/vexon.build.inf3", "", 't', false, false, true,
     "[tp-own]\nname=Own TP\nbaseurl=http://mirror.test/vx/vexon/os/tp/\nenabled=0\n"
     "gpgcheck=1"},
    {"build file at the top of the mirror", false, false, R"(build_dir="dist" yum_repo_id="vx")",
     "", "vexon.build.inf3", "", 'b', false, false, false,
     "[vx]\nname=vexon-18.0 dist\nbaseurl=http://mirror.test/vx/dist/\nenabled=0\ngpgcheck=0"},
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.replace(at, from.size(), to), at += to.size();
    return text;
}

TEST(ProductSourceLines, EachSourceGivesItsExactText) {
    TempDir dir;
    const std::string local = dir.file("mirror");
    writeFile(local + "/.keep", "");
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        Repository repository;
        RecordingCommandRunner runner;
        const FileFetcher fetcher(c.local ? local + "/" : std::string(kNetworkMirror),
                                  dir.file("cache"), DownloadSettings());
        auto build = makeBuild(dir, c.root, c.sections, c.config, c.apt ? debian() : almalinux());
        build->base_dir = c.base_dir;
        build->gpgcheck = c.build_gpgcheck;
        std::string text;
        if (c.apt) {
            SourceVexonApt source(&repository, runner, fetcher, build, c.kind,
                                  build->build_file->apt_source, c.persistent,
                                  ProductSourceSettings());
            EXPECT_EQ(c.persistent, source.isPersistent());
            text = source.getSourceLine();
        } else {
            ProductSourceSettings settings;
            settings.skip_gpg_check = c.skip_gpg_check;
            SourceVexonYum source(&repository, runner, fetcher, build, c.kind, settings);
            text = source.getSection(c.skip_gpg_check);
            EXPECT_EQ(text, source.getSourceLine()) << "the settings' GPG switch";
        }
        EXPECT_EQ(replaced(c.expected, "@LOCAL@", local), text);
    }
}

// A fetcher whose mirror comes out empty leaves the base to the options'
// source location, which may name a catalogue file: its folder is taken, cut
// just before a folder of the repository folder's name.
TEST(ProductSourceLines, ASourceLocationNamingAFileGivesItsFolder) {
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"http://mirror.test/vx/vexon.inf3",
         "deb [signed-by=/etc/apt/keyrings/vexon.gpg] http://mirror.test/vx/VX_18/debian-12 "
         "bookworm all"},
        {"http://mirror.test/vx/debian-12/vexon.inf3",
         "deb [signed-by=/etc/apt/keyrings/vexon.gpg] http://mirror.test/vx/VX_18/debian-12 "
         "bookworm all"},
        {"http://mirror.test/vx/debian-12/",
         "deb [signed-by=/etc/apt/keyrings/vexon.gpg] http://mirror.test/vx/debian-12/VX_18/"
         "debian-12 bookworm all"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        ProductSourceSettings settings;
        settings.catalogue_location = SourceUrl(c.source).str();
        Repository repository;
        RecordingCommandRunner runner;
        const FileFetcher fetcher("http://mirror.test", dir.file("cache"), DownloadSettings());
        auto build =
            makeBuild(dir, R"(build_dir="dist" apt_source="VX_18/debian-12 bookworm all")", "");
        SourceVexonApt source(&repository, runner, fetcher, build, 'b',
                              build->build_file->apt_source, false, settings);
        EXPECT_EQ(c.expected, source.getSourceLine());
    }
}

TEST(ProductSourceLines, IdentifierNamesKindAndRelease) {
    TempDir dir;
    Repository repository;
    RecordingCommandRunner runner;
    const FileFetcher fetcher(kNetworkMirror, dir.file("cache"), DownloadSettings());
    auto build = makeBuild(dir, R"(build_dir="dist")", R"(<thirdparty thirdparty_dir="tp"/>)");
    SourceVexonYum base(&repository, runner, fetcher, build, 'b', ProductSourceSettings());
    SourceVexonYum thirdparty(&repository, runner, fetcher, build, 't', ProductSourceSettings());
    std::ostringstream ids;
    base.printId(ids);
    ids << " ";
    thirdparty.printId(ids);
    EXPECT_EQ("VexonSource_b_vexon-18.0 VexonSource_t_vexon-18.0", ids.str());
    EXPECT_TRUE(base.isDownloadable());
    EXPECT_EQ('t', thirdparty.getKind());
}

/// A value of the build file, changed after it was read as a reader that
/// missed a check would leave it, and what making the source then gives.
struct RefusedCase {
    const char* name;
    void (*spoil)(BuildInfFile&);
    bool apt;
    const char* expected;  ///< part of the error's text
};

const RefusedCase kRefusedCases[] = {
    {"apt text without a repository folder", [](BuildInfFile& f) { f.apt_source = "bookworm all"; },
     true, "vexon/os/vexon.build.inf3"},
    {"apt text beginning with '/ '", [](BuildInfFile& f) { f.apt_source = "/ bookworm all"; }, true,
     "vexon/os/vexon.build.inf3"},
    {"apt text of two lines",
     [](BuildInfFile& f) { f.apt_source = "VX/deb x all\ndeb [trusted=yes] http://evil/ x all"; },
     true, "is not one line"},
    {"yum id that opens an option",
     [](BuildInfFile& f) { f.build_repo.yum_repo_id = "vx]\ngpgcheck=0\n[x"; }, false,
     "yum repository id"},
    {"yum name of two lines",
     [](BuildInfFile& f) { f.build_repo.yum_repo_name = "Vexon\ngpgcheck=0"; }, false,
     "yum repository name"},
};

TEST(ProductSourceLines, ValuesThatWouldAddConfigurationAreRefused) {
    TempDir dir;
    for (const RefusedCase& c : kRefusedCases) {
        SCOPED_TRACE(c.name);
        Repository repository;
        RecordingCommandRunner runner;
        const FileFetcher fetcher(kNetworkMirror, dir.file("cache"), DownloadSettings());
        auto build = makeBuild(dir, R"(build_dir="dist" apt_source="VX/debian-12 x all")", "");
        c.spoil(*build->build_file);
        const error e = thrownError([&] {
            if (c.apt) {
                SourceVexonApt(&repository, runner, fetcher, build, 'b',
                               build->build_file->apt_source, false, ProductSourceSettings());
            } else {
                SourceVexonYum(&repository, runner, fetcher, build, 'b', ProductSourceSettings());
            }
        });
        EXPECT_EQ(error::REPOSITORY, e.e_class);
        EXPECT_NE(std::string::npos, e.message().find(c.expected)) << e.message();
        EXPECT_TRUE(repository.sources().empty());
    }
}

TEST(ProductSourceLines, BaseFolderCannotAddAnAptLine) {
    TempDir dir;
    Repository repository;
    RecordingCommandRunner runner;
    const FileFetcher fetcher(kNetworkMirror, dir.file("cache"), DownloadSettings());
    auto build = makeBuild(dir, R"(build_dir="dist" apt_source="VX/debian-12 x all")", "");
    build->base_dir = "vx\ndeb [trusted=yes] http://evil.test/ x all\n";
    SourceVexonApt source(&repository, runner, fetcher, build, 'b', "VX/debian-12 x all", false,
                          ProductSourceSettings());
    EXPECT_EQ(error::REPOSITORY, thrownError([&] { source.getSourceLine(); }).e_class);
}

TEST(ProductSourceLines, InconsistentSourcesAreInternalErrors) {
    TempDir dir;
    Repository repository;
    RecordingCommandRunner runner;
    const FileFetcher fetcher(kNetworkMirror, dir.file("cache"), DownloadSettings());
    auto build = makeBuild(dir, R"(build_dir="dist")", "");
    const auto internal = [](const error& e) { return e.e_class == error::INTERNAL; };
    EXPECT_TRUE(internal(thrownError([&] {
        SourceVexonYum(&repository, runner, fetcher, build, 'q', ProductSourceSettings());
    })));
    EXPECT_TRUE(internal(thrownError([&] {
        SourceVexonYum(&repository, runner, fetcher, build, 'x', ProductSourceSettings());
    }))) << "a section without a folder";
    EXPECT_TRUE(internal(thrownError([&] {
        SourceVexonApt(&repository, runner, fetcher, build, 'b', "", false,
                       ProductSourceSettings());
    })));
}

/// A local mirror whose repository folder holds a gzip-compressed headers
/// file of the given records.
std::string mirrorWithHeaders(const TempDir& dir, const std::string& records) {
    const std::string folder = dir.file("mirror/vexon/os/dist");
    writeFile(folder + "/headers", records);
    const std::string command = "gzip -n '" + folder + "/headers'";
    if (std::system(command.c_str()) != 0) ADD_FAILURE() << "gzip failed";
    return dir.file("mirror") + "/";
}

TEST(ProductSourceHeaders, ReadInFullFromTheGzipFile) {
    TempDir dir;
    const std::string mirror = mirrorWithHeaders(
        dir, "N:vx-base\nV:18.0\nL:1\nA:x86_64\nX:\n\nN:vx-web\nV:18.0\nL:2\nA:noarch\nX:\n");
    Repository repository;
    SystemCommandRunner runner;
    const FileFetcher fetcher(mirror, dir.file("cache"), DownloadSettings());
    auto build = makeBuild(dir, R"(build_dir="dist" headers_file="headers.gz")", "");
    SourceVexonYum source(&repository, runner, fetcher, build, 'b', ProductSourceSettings());
    source.readSystemPackagesFull();
    std::vector<std::string> read;
    for (const Package* package : repository.pkgList()) {
        EXPECT_EQ(Package::BUILD, package->getType());
        EXPECT_EQ(&source, package->getSource());
        read.push_back(package->toString());
    }
    EXPECT_EQ((std::vector<std::string>{"vx-base-18.0-1.x86_64", "vx-web-18.0-2.noarch"}), read);
}

TEST(ProductSourceHeaders, BrokenHeadersFileIsReadingError) {
    TempDir dir;
    const std::string mirror = mirrorWithHeaders(dir, "N:vx-base\nV:18.0\nbroken line\nX:\n");
    Repository repository;
    SystemCommandRunner runner;
    const FileFetcher fetcher(mirror, dir.file("cache"), DownloadSettings());
    auto build = makeBuild(dir, R"(build_dir="dist" headers_file="headers.gz")", "");
    SourceVexonYum source(&repository, runner, fetcher, build, 'b', ProductSourceSettings());
    const error e = thrownError([&] { source.readSystemPackagesFull(); });
    expectCodes(e, 1, 1, 1, 3);
    EXPECT_NE(std::string::npos,
              e.message().find("Failed to read the information about the product packages."));
}

TEST(ProductSourceHeaders, HeadersPathEntersTheCommandQuoted) {
    TempDir dir;
    const std::string folder = dir.file("mirror/vexon/os/dist");
    writeFile(folder + "/it's;here.gz", "");
    Repository repository;
    RecordingCommandRunner runner;
    const std::string path = folder + "/it's;here.gz";
    runner.answer("gunzip  --stdout '" + replaced(path, "'", "'\\''") + "'", "N:a\nV:1\nX:\n");
    const FileFetcher fetcher(dir.file("mirror") + "/", dir.file("cache"), DownloadSettings());
    auto build = makeBuild(dir, R"(build_dir="dist" headers_file="it's;here.gz")", "");
    SourceVexonYum source(&repository, runner, fetcher, build, 'b', ProductSourceSettings());
    source.readSystemPackagesFull();
    EXPECT_EQ(1u, runner.commands().size());
    EXPECT_EQ(1u, repository.pkgList().size());
}

TEST(ProductSourceHeaders, NoHeadersFileReadsNothing) {
    TempDir dir;
    Repository repository;
    RecordingCommandRunner runner;
    const FileFetcher fetcher(kNetworkMirror, dir.file("cache"), DownloadSettings());
    auto build = makeBuild(dir, R"(build_dir="dist")", "");
    SourceVexonYum source(&repository, runner, fetcher, build, 'b', ProductSourceSettings());
    source.readSystemPackagesFull();
    EXPECT_TRUE(runner.commands().empty());
    EXPECT_TRUE(repository.pkgList().empty());
}

/// A package of the product repository and what downloading it leaves as
/// its file name.
struct DownloadCase {
    const char* name;
    const char* file;  ///< ".rpm" or ".deb"
    const char* size;
    bool fetched;
};

TEST(ProductSourceDownload, OnlyRpmFilesWithSizeAreFetched) {
    TempDir dir;
    const std::string folder = dir.file("mirror/vexon/os/dist");
    writeFile(folder + "/vx-base-1.0-1.noarch.rpm", "rpm payload");
    writeFile(folder + "/vx-base_1.0-1_all.deb", "deb payload");
    const DownloadCase cases[] = {
        {"RPM package", "vx-base-1.0-1.noarch.rpm", "11", true},
        {"RPM package of size 0", "vx-base-1.0-1.noarch.rpm", "0", false},
        {"Debian package", "vx-base_1.0-1_all.deb", "11", false},
    };
    for (const DownloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Repository repository;
        RecordingCommandRunner runner;
        const FileFetcher fetcher(dir.file("mirror") + "/", dir.file("cache"), DownloadSettings());
        const auto build = makeBuild(dir, R"(build_dir="dist")", "");
        SourceVexonYum source(&repository, runner, fetcher, build, 'b', ProductSourceSettings());
        std::unique_ptr<Package> package = Package::create("vx-base", "1.0-1", c.file);
        package->setSize(c.size);
        package->setMD5(get_file_md5(folder + "/" + c.file).c_str());
        source.downloadPackage(*package);
        EXPECT_EQ(c.fetched ? folder + "/" + c.file : std::string(c.file), package->getFileName());
    }
}

TEST(ProductSourceDownload, WrongDigestIsRefused) {
    TempDir dir;
    writeFile(dir.file("mirror/vexon/os/dist/vx-base-1.0-1.noarch.rpm"), "rpm payload");
    Repository repository;
    RecordingCommandRunner runner;
    const FileFetcher fetcher(dir.file("mirror") + "/", dir.file("cache"), DownloadSettings());
    const auto build = makeBuild(dir, R"(build_dir="dist")", "");
    SourceVexonYum source(&repository, runner, fetcher, build, 'b', ProductSourceSettings());
    std::unique_ptr<Package> package =
        Package::create("vx-base", "1.0-1", "vx-base-1.0-1.noarch.rpm");
    package->setSize("11");
    package->setMD5("0123456789abcdef0123456789abcdef");
    const error e = thrownError([&] { source.downloadPackage(*package); });
    EXPECT_EQ(error::SYSTEM, e.e_class) << e.message();
    EXPECT_EQ("vx-base-1.0-1.noarch.rpm", package->getFileName());
}

}  // namespace
