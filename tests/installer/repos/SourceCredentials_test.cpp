// A source location with a user and password: the password reaches apt only
// through its 0600 login file, yum only through a section meant for a file
// of root's, and never the log.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "common/base/error.h"
#include "common/repository/Repository.h"
#include "installer/downloads/FileFetcher.h"
#include "installer/repos/AptAuthFile.h"
#include "installer/repos/SourceManager.h"
#include "installer/repos/SourceVexonApt.h"
#include "installer/repos/SourceVexonYum.h"
#include "tests/installer/repos/ProductBuilds.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

using namespace product_builds;

namespace {

const char* const kLocation = "http://joe:s3cr%40t-pw@mirror.test/vx/";
const char* const kPassword = "s3cr@t-pw";

bool holdsPassword(const std::string& text) {
    return text.find(kPassword) != std::string::npos ||
           text.find("s3cr%40t-pw") != std::string::npos;
}

TEST(SourceCredentials, PasswordOnlyInTheLoginFile) {
    TempDir dir;
    TestLog log(dir.file("log"));
    FileLogLevel debug(Log::DEBUG);
    Repository repository;
    RecordingCommandRunner runner;
    SourceManager manager(&repository, runner, debian());
    const FileFetcher fetcher(kLocation, dir.file("cache"), DownloadSettings());
    const auto build = makeBuild(
        dir, R"(build_dir="dist" apt_source="VX/d x all" persistent_apt_source="VX/p x all")", "");
    manager.createSources(fetcher, build);
    ASSERT_EQ(2u, manager.getSources().size());

    std::string sources_file;
    AptAuthFile auth(dir.file("auth.conf.d/50vx_deckwright.conf"));
    writeFile(auth.path(), "stale\n");
    for (const auto& source : manager.getSources()) {
        const auto& apt = dynamic_cast<const SourceVexonApt&>(*source);
        sources_file += apt.getSourceLine() + "\n";
        auth.add(apt);
    }
    auth.write();
    EXPECT_EQ(
        "deb [signed-by=/etc/apt/keyrings/vexon.gpg] http://mirror.test/vx/VX/d x all\n"
        "deb [signed-by=/etc/apt/keyrings/vexon.gpg] http://mirror.test/vx/VX/p x all\n",
        sources_file);
    EXPECT_EQ("machine http://mirror.test/vx/ login joe password s3cr@t-pw\n",
              readFile(auth.path()));
    struct stat status;
    ASSERT_EQ(0, ::stat(auth.path().c_str(), &status));
    EXPECT_EQ(0600u, status.st_mode & 07777);

    const std::string text = log.text();
    EXPECT_NE(std::string::npos, text.find("Use package source")) << text;
    EXPECT_FALSE(holdsPassword(text)) << text;
}

TEST(SourceCredentials, YumSectionCarriesThemApart) {
    TempDir dir;
    TestLog log(dir.file("log"));
    Repository repository;
    RecordingCommandRunner runner;
    const FileFetcher fetcher(kLocation, dir.file("cache"), DownloadSettings());
    const auto build =
        makeBuild(dir, R"(build_dir="dist" yum_repo_id="vx")", "", "vexon.build.inf3");
    SourceVexonYum source(&repository, runner, fetcher, build, 'b', ProductSourceSettings());
    EXPECT_TRUE(source.carriesCredentials());
    EXPECT_EQ(
        "[vx]\nname=vexon-18.0 dist\nbaseurl=http://mirror.test/vx/dist/\nenabled=0\ngpgcheck=0\n"
        "username=joe\npassword=s3cr@t-pw",
        source.getSection(false));
    EXPECT_FALSE(holdsPassword(log.text())) << log.text();
}

TEST(SourceCredentials, LocationsSplitAtTheirUserInformation) {
    struct Case {
        const char* text;
        const char* location;
        const char* user;
        const char* password;
        bool present;
    };
    const Case cases[] = {
        {"http://mirror.test/vx/", "http://mirror.test/vx/", "", "", false},
        {"/srv/mirror/", "/srv/mirror/", "", "", false},
        {"http://mirror.test/v@x/", "http://mirror.test/v@x/", "", "", false},
        {"https://joe@mirror.test/", "https://mirror.test/", "joe", "", true},
        {"http://j%6Fe:p@ss:w@mirror.test:8080/vx/", "http://mirror.test:8080/vx/", "joe", "p@ss:w",
         true},
        {"http://joe:pw@mirror.test?x=@", "http://mirror.test?x=@", "joe", "pw", true},
        {"http://joe:100%@mirror.test/", "http://mirror.test/", "joe", "100%", true},
        {"http://joe:p%41@mirror.test/", "http://mirror.test/", "joe", "pA", true},
        {"http://j%6F%65:p%4@mirror.test/", "http://mirror.test/", "joe", "p%4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LocationCredentials split = LocationCredentials::split(c.text);
        EXPECT_EQ(c.location, split.location);
        EXPECT_EQ(c.user, split.user);
        EXPECT_EQ(c.password, split.password);
        EXPECT_EQ(c.present, split.present);
    }
}

/// One temporary apt source of a mirror at location, and a login file for it.
struct AptSourceAt {
    explicit AptSourceAt(const std::string& location)
        : fetcher(location, dir.file("cache"), DownloadSettings()),
          build(makeBuild(dir, R"(build_dir="dist" apt_source="VX/d x all")", "")),
          source(&repository, runner, fetcher, build, 'b', "VX/d x all", false,
                 ProductSourceSettings()),
          auth(dir.file("50vx_deckwright.conf")) {}

    TempDir dir;
    Repository repository;
    RecordingCommandRunner runner;
    FileFetcher fetcher;
    boost::shared_ptr<Build> build;
    SourceVexonApt source;
    AptAuthFile auth;
};

TEST(SourceCredentials, LoginFileGoesWhenNoSourceNeedsIt) {
    AptSourceAt apt("http://mirror.test/vx/");
    writeFile(apt.auth.path(), "machine old login a password b\n");
    apt.auth.add(apt.source);
    EXPECT_TRUE(apt.auth.empty());
    apt.auth.write();
    EXPECT_FALSE(boost::filesystem::exists(apt.auth.path()));
}

TEST(SourceCredentials, LoginThatCannotBeOneEntryIsRefused) {
    AptSourceAt apt("http://joe:two%20words@mirror.test/vx/");
    const error e = thrownError([&] { apt.auth.add(apt.source); });
    EXPECT_EQ(error::USER, e.e_class);
    EXPECT_TRUE(apt.auth.empty());
}

// The login is sent for the folder of the build's packages only, not for
// every path of the mirror's host.
TEST(SourceCredentials, TheLoginNamesTheBuildsOwnFolder) {
    AptSourceAt apt(kLocation);
    apt.build->base_dir = "vexon";
    apt.auth.add(apt.source);
    apt.auth.write();
    EXPECT_EQ("machine http://mirror.test/vx/vexon/ login joe password s3cr@t-pw\n",
              readFile(apt.auth.path()));
}

}  // namespace
