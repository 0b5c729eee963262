// The source manager: which product sources a build gets on each system
// family, dropping them while other entries stay, and the OS-template record.

#include "installer/repos/SourceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/repository/Repository.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/repos/SourceVexon.h"
#include "tests/installer/repos/ProductBuilds.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

using namespace product_builds;

namespace {

/// Kind and persistent flag of every product source in the list, "b+" for a
/// persistent source of kind 'b', "ext" for any other source.
std::vector<std::string> describe(const SourceManager& manager) {
    std::vector<std::string> result;
    for (const auto& source : manager.getSources()) {
        const auto* product = dynamic_cast<const SourceVexon*>(source.get());
        if (product == nullptr) {
            result.push_back("ext");
        } else {
            result.push_back(std::string(1, product->getKind()) +
                             (product->isPersistent() ? "+" : ""));
        }
    }
    return result;
}

struct FamilyCase {
    const char* name;
    bool debian;
    const char* root;
    const char* sections;
    std::vector<std::string> expected;
};

const FamilyCase kFamilyCases[] = {
    {"Debian without apt lines", true, R"(build_dir="dist")", "", {}},
    {"Debian with the temporary line",
     true,
     R"(build_dir="dist" apt_source="VX/d x all")",
     "",
     {"b"}},
    {"Debian with both lines",
     true,
     R"(build_dir="dist" apt_source="VX/d x all" persistent_apt_source="VX/p x all")",
     "",
     {"b", "b+"}},
    {"Debian ignores the yum sections",
     true,
     R"(build_dir="dist")",
     R"(<thirdparty thirdparty_dir="tp"/><extras extras_dir="ex"/>)",
     {}},
    {"RPM with the build's own repository", false, R"(build_dir="dist")", "", {"b"}},
    {"RPM with thirdparty and extras",
     false,
     R"(build_dir="dist" persistent_repo="yes")",
     R"(<thirdparty thirdparty_dir="tp"/><extras extras_dir="ex" persistent_repo="yes"/>)",
     {"b+", "t", "x+"}},
};

TEST(SourceManagerSources, EachFamilyGetsItsSources) {
    TempDir dir;
    for (const FamilyCase& c : kFamilyCases) {
        SCOPED_TRACE(c.name);
        Repository repository;
        RecordingCommandRunner runner;
        SourceManager manager(&repository, runner, c.debian ? debian() : almalinux());
        const FileFetcher fetcher("http://mirror.test/vx/", dir.file("cache"), DownloadSettings());
        const auto build = makeBuild(dir, c.root, c.sections);
        manager.createSources(fetcher, build);
        EXPECT_EQ(c.expected, describe(manager));
        EXPECT_EQ(manager.getSources().size(), repository.sources().size());
    }
}

TEST(SourceManagerSources, UnknownFamilyIsInternalError) {
    TempDir dir;
    Repository repository;
    RecordingCommandRunner runner;
    SourceManager manager(&repository, runner, Opsys("Linux", "Oracle", "8", "x86_64", ""));
    const FileFetcher fetcher("http://mirror.test/vx/", dir.file("cache"), DownloadSettings());
    const error e = thrownError(
        [&] { manager.createSources(fetcher, makeBuild(dir, R"(build_dir="dist")", "")); });
    expectCodes(e, 3, 1, 1, 3);
    EXPECT_NE(std::string::npos, e.message().find("installer/repos/SourceManager"));
    EXPECT_TRUE(manager.getSources().empty());
}

TEST(SourceManagerSources, DropRemovesOneBuildsSourcesOnly) {
    TempDir dir;
    TestLog log(dir.file("log"));
    FileLogLevel debug(Log::DEBUG);
    Repository repository;
    RecordingCommandRunner runner;
    SourceManager manager(&repository, runner, almalinux());
    const FileFetcher fetcher("http://mirror.test/vx/", dir.file("cache"), DownloadSettings());
    const std::string sections = R"(<thirdparty thirdparty_dir="tp"/><extras extras_dir="ex"/>)";
    auto first = makeBuild(dir, R"(build_dir="dist")", sections);
    auto second = makeBuild(dir, R"(build_dir="dist")", "");
    auto unloaded = makeBuild(dir, R"(build_dir="dist")", "");
    manager.createSources(fetcher, first);
    manager.addSystemExtensionsSource(nullptr);
    manager.createSources(fetcher, second);

    log.restart();
    manager.drop(unloaded);
    EXPECT_EQ((std::vector<std::string>{"b", "t", "x", "ext", "b"}), describe(manager));
    EXPECT_EQ("", log.text()) << "dropping a build without sources logs nothing";

    manager.drop(first);
    EXPECT_EQ((std::vector<std::string>{"ext", "b"}), describe(manager));
    EXPECT_EQ(2u, repository.sources().size());
    const std::string text = log.text();
    for (const char* id : {"VexonSource_b_", "VexonSource_t_", "VexonSource_x_"})
        EXPECT_NE(std::string::npos, text.find(std::string("DEBUG: drop ") + id)) << text;
}

TEST(SourceManagerTemplate, NamesAndTheirConflicts) {
    Repository repository;
    RecordingCommandRunner runner;
    SourceManager manager(&repository, runner, Opsys("Linux", "CentOS", "7", "x86_64", ""));
    SourceManager::OsTemplateInfo& info = manager.getOsTemplateInfo();
    info.addName("vx-old");
    info.addName("vx-gone");
    info.addName("vx-old");
    EXPECT_EQ((std::vector<std::string>{"vx-old", "vx-gone"}), info.getNames());

    EXPECT_EQ("centos-7-x86_64", info.getName()) << "generated while unset";
    info.setName("vexon-tpl");
    info.setName("vexon-tpl");
    const error e = thrownError([&] { info.setName("other-tpl"); });
    expectCodes(e, 1, 1, 1, 2);
    EXPECT_NE(std::string::npos,
              e.message().find("OS template name is already defined as vexon-tpl (try set name "
                               "other-tpl)"));
    EXPECT_EQ("vexon-tpl", info.getName());

    SourceManager on_i686(&repository, runner, Opsys("Linux", "CentOS", "6", "i686", ""));
    EXPECT_EQ("centos-6-x86", on_i686.getOsTemplateInfo().getName());
}

}  // namespace
