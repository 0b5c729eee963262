// The sources of the installed state: the package cache file, trusted only
// when root alone could have written it, and the installed extensions as
// the product's extension utility lists them.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/packages/ExtCatalogPackage.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "common/system/SystemCommandRunner.h"
#include "installer/components/ComponentManager.h"
#include "installer/repos/SourceSysCache.h"
#include "installer/repos/SourceSysVexonExt.h"
#include "tests/support/PrivateMounts.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace {

const char* const kTwoPackages =
    "N:bash\nV:5.2\nL:15\nA:x86_64\nX:\nN:vx-base\nV:18.0\nA:noarch\nX:\n";

/// The names of the repository's packages, each with its type letter.
std::vector<std::string> listed(const Repository& repository) {
    std::vector<std::string> names;
    for (const Package* package : repository.pkgList())
        names.push_back(std::string(package->getName()) + ":" +
                        static_cast<char>(package->getType()));
    return names;
}

/// A cache file as a test lays it out at path (inside the test's folder).
struct CacheCase {
    const char* name;
    std::function<void(const TempDir&, const std::string& path)> lay;
    std::vector<std::string> expected;
    const char* warning;  ///< part of a warning line, or "" for none
};

void regularFile(const std::string& path, const std::string& text, mode_t mode) {
    writeFile(path, text);
    ::chmod(path.c_str(), mode);
}

const CacheCase kCacheCases[] = {
    {"valid",
     [](const TempDir&, const std::string& p) { regularFile(p, kTwoPackages, 0644); },
     {"bash:s", "vx-base:s"},
     ""},
    {"empty", [](const TempDir&, const std::string& p) { regularFile(p, "", 0644); }, {}, ""},
    {"planted as a symbolic link",
     [](const TempDir& dir, const std::string& p) {
         regularFile(dir.file("elsewhere"), kTwoPackages, 0644);
         ::symlink(dir.file("elsewhere").c_str(), p.c_str());
     },
     {},
     "is ignored: it is a symbolic link"},
    {"owned by another user",
     [](const TempDir&, const std::string& p) {
         regularFile(p, kTwoPackages, 0644);
         if (::chown(p.c_str(), 65534, 65534) != 0) ADD_FAILURE() << "chown";
     },
     {},
     "is ignored: it belongs to another user"},
    {"writable by others",
     [](const TempDir&, const std::string& p) { regularFile(p, kTwoPackages, 0666); },
     {},
     "is ignored: others may write it"},
    {"a FIFO",
     [](const TempDir&, const std::string& p) { ::mkfifo(p.c_str(), 0600); },
     {},
     "is ignored: it is not a regular file"},
};

TEST(PackageCacheFile, OnlyRootsOwnRegularFileIsRead) {
    for (const CacheCase& c : kCacheCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        TestLog log(dir.file("log"));
        const std::string path = dir.file("deckwright_system_packages.cache");
        c.lay(dir, path);
        Repository repository;
        SourceSysCache source(&repository, path, ::geteuid());
        source.readSystemPackagesBrief();
        EXPECT_EQ(c.expected, listed(repository));
        const std::string text = log.text();
        if (*c.warning) {
            EXPECT_NE(std::string::npos, text.find("Warning: the package cache file " + path))
                << text;
            EXPECT_NE(std::string::npos, text.find(c.warning)) << text;
        } else {
            EXPECT_EQ(std::string::npos, text.find("Warning")) << text;
        }
    }
}

TEST(PackageCacheFile, MissingOrBrokenFileIsSystemError) {
    TempDir dir;
    TestLog log(dir.file("log"));
    Repository repository;
    const std::string missing = dir.file("missing.cache");
    SourceSysCache absent(&repository, missing, ::geteuid());
    const error not_opened = thrownError([&] { absent.readSystemPackagesBrief(); });
    expectCodes(not_opened, 4, 1, 1, 2);
    EXPECT_NE(std::string::npos, not_opened.message().find("Failed to open the file " + missing));

    const std::string broken = dir.file("broken.cache");
    regularFile(broken, "N:bash\nV:5.2\nX:\nN:half\nno colon here\nX:\n", 0644);
    SourceSysCache malformed(&repository, broken, ::geteuid());
    const error not_read = thrownError([&] { malformed.readSystemPackagesBrief(); });
    expectCodes(not_read, 4, 1, 1, 2);
    EXPECT_NE(std::string::npos,
              not_read.message().find("Failed to read a description of packages from the file " +
                                      broken));
    EXPECT_EQ((std::vector<std::string>{"bash:s"}), listed(repository)) << "what was read stays";
    EXPECT_NE(std::string::npos, log.text().find("Error: ")) << log.text();
}

/// The stand-in extension utility: two extensions (one line padded with
/// blanks, one naming the variable it was given), a line that is not an
/// extension, then a failure.
const char* const kStandInUtility =
    "#!/bin/sh\n"
    "echo '   abc-1 - Sample Tool   '\n"
    "echo \"seo - SEO Toolkit ($VEXON_INTERNAL_PHP_EXEC)\"\n"
    "echo 'not_an_id - ignored'\n"
    "exit 1\n";

TEST(InstalledExtensions, StandInUtilityAtItsFixedPath) {
    ASSERT_EQ(nullptr, std::getenv(SourceSysVexonExt::kUtilityVariable));
    TempDir dir;
    TestLog log(dir.file("log"));
    FileLogLevel debug(Log::DEBUG);
    const std::string usr_local = dir.file("usr-local");
    regularFile(usr_local + "/zdm/bin/extension", kStandInUtility, 0755);
    PrivateMounts mounts;
    ASSERT_TRUE(mounts.bind(usr_local, "/usr/local")) << mounts.error();

    Repository repository;
    SystemCommandRunner runner;
    ComponentManager components;
    SourceSysVexonExt source(&repository, &components, runner);
    source.readSystemPackagesBrief();

    std::vector<std::string> found;
    for (const Package* package : repository.pkgList()) {
        const auto* extension = dynamic_cast<const ExtCatalogPackage*>(package);
        ASSERT_NE(nullptr, extension);
        EXPECT_EQ(Package::SYSTEM, package->getType());
        EXPECT_STREQ("noarch", package->getArch());
        found.push_back(std::string(package->getName()) + "|" + extension->getExtCode() + "|" +
                        extension->getExtDisplayName());
    }
    EXPECT_EQ(
        (std::vector<std::string>{"ext-abc-1|abc-1|Sample Tool", "ext-seo|seo|SEO Toolkit (1)"}),
        found);
    const std::string text = log.text();
    EXPECT_NE(std::string::npos, text.find("WARNING: failed to detect installed extensions"))
        << text;
    EXPECT_NE(std::string::npos, text.find("Detected installed extensions:  'abc-1' 'seo'"))
        << text;
    EXPECT_EQ(nullptr, std::getenv(SourceSysVexonExt::kUtilityVariable))
        << "the variable was for the utility alone";
}

TEST(InstalledExtensions, WithoutComponentManagerInternalError) {
    Repository repository;
    RecordingCommandRunner runner;
    SourceSysVexonExt source(&repository, nullptr, runner);
    const error e = thrownError([&] { source.readSystemPackagesBrief(); });
    EXPECT_EQ(error::INTERNAL, e.e_class);
    EXPECT_NE(std::string::npos, e.message().find("ComponentManager object is missing"))
        << e.message();
    EXPECT_TRUE(runner.commands().empty());
}

}  // namespace
