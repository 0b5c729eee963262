#include "common/system/SourceUrl.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/filesystem.hpp>

#include "common/base/Log.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace {

/// Runs the body with the working directory at dir, restoring it after.
class WorkingDirectory {
  public:
    explicit WorkingDirectory(const std::string& dir) : saved_(boost::filesystem::current_path()) {
        boost::filesystem::current_path(dir);
    }
    ~WorkingDirectory() { boost::filesystem::current_path(saved_); }

  private:
    boost::filesystem::path saved_;
};

TEST(SourceUrlTest, NetworkLocationsAreNormalised) {
    TempDir dir;  // an empty working directory: no local file has these names
    WorkingDirectory cwd(dir.path());
    const std::pair<const char*, const char*> cases[] = {
        {"mirror.example.com/vexon", "http://mirror.example.com/vexon/"},
        {"http://mirror.example.com", "http://mirror.example.com/"},
        {"http://mirror.example.com/vexon/products.inf3",
         "http://mirror.example.com/vexon/products.inf3"},
        {"ftp://mirror.example.com/dir/", "ftp://mirror.example.com/dir/"},
        {"https://mirror.example.com/x", "https://mirror.example.com/x/"},
        {"http://", ""},
        {"https://", ""},
        {"", ""},
        {"http://mirror.example.com/dir/catalog.inf3",
         "http://mirror.example.com/dir/catalog.inf3"},
        {"http://products.inf3", "http://products.inf3/"},  // no "/" behind the host
        {"C:\\repo", "C:\\repo"},                           // local, and missing: unchanged
        {"/srv/no-such-mirror", "/srv/no-such-mirror"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, SourceUrl(c.first).str()) << c.first;
}

TEST(SourceUrlTest, LocalDirectoriesBecomeAbsoluteWithATrailingSlash) {
    TempDir dir;
    writeFile(dir.file("relative/products.inf3"), "");
    WorkingDirectory cwd(dir.path());
    const std::string abs = boost::filesystem::current_path().string();
    const std::pair<std::string, std::string> cases[] = {
        {"file://" + dir.file("relative"), dir.file("relative/")},
        {"file://relative", abs + "/relative/"},
        {"relative", abs + "/relative/"},
        {dir.file("relative/"), dir.file("relative/")},
        {"relative/products.inf3", abs + "/relative/products.inf3"},
        {"relative/../relative", abs + "/relative/../relative/"},  // no resolution of ".."
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, SourceUrl(c.first).str()) << c.first;
}

TEST(SourceUrlTest, AnEmptyTextLogsOnlyTheOriginal) {
    TempDir dir;
    Log::console_level = -1;
    Log::file_level = Log::DEBUG;
    Log::open(dir.file("earlier"), true);  // takes what was logged before the log was open
    Log::open(dir.file("log"), true);
    SourceUrl("");
    const std::string log = readFile(dir.file("log"));
    EXPECT_NE(std::string::npos, log.find("SourceUrl: original source url is ~empty")) << log;
    EXPECT_EQ(std::string::npos, log.find("fixed url")) << log;
}

TEST(SourceUrlTest, CredentialsInALocationAreMaskedInTheLog) {
    TempDir dir;
    Log::console_level = -1;
    Log::file_level = Log::DEBUG;
    Log::open(dir.file("log"), true);
    const SourceUrl url("http://operator:s3cret-Pw@mirror.example.com/vexon");
    EXPECT_EQ("http://operator:s3cret-Pw@mirror.example.com/vexon/", url.str());
    const std::string log = readFile(dir.file("log"));
    EXPECT_EQ(std::string::npos, log.find("s3cret-Pw")) << log;
    EXPECT_NE(std::string::npos, log.find("fixed url is http://***@mirror.example.com/vexon/"))
        << log;
}

TEST(SourceUrlTest, LocationFunctions) {
    EXPECT_TRUE(isAbsolutePath("/srv"));
    EXPECT_FALSE(isAbsolutePath(""));
    EXPECT_FALSE(isAbsolutePath("srv/"));
    EXPECT_EQ("products.inf3", getFileName("http://h/a/products.inf3"));
    EXPECT_EQ("", getFileName("http://h/a/"));
    EXPECT_EQ("plain", getFileName("plain"));
    EXPECT_EQ("http://h/a/", getBaseDir("http://h/a/b"));
    EXPECT_EQ("/", getBaseDir("plain"));
    EXPECT_EQ("/", getBaseDir("/x"));
}

}  // namespace
