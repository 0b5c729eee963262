/*
 * Tests how a cached or fetched installer binary is picked, checked and started, with shell
 * scripts in place of real binaries. The cache tests lay out a folder and ask which file would be
 * run; the fetch tests first record a demand and then have the binary copied from a folder that
 * plays the mirror. Cache folder and demand are static state of SelfUpgrade, so the fixture sets
 * them up before each test and resets them afterwards. The restart tests compare the arguments and
 * environment meant for the new program, and fork before a real restart, because it replaces the
 * calling process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>

#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/SystemCommandRunner.h"
#include "common/system/fileops.h"
#include "common/text/Md5.h"
#include "common/text/tinybind.h"
#include "installer/downloads/DownloadSettings.h"
#include "installer/downloads/SelfUpgrade.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThrownError.h"

namespace {

/// A cache folder of the test's own and stand-in installers: shell scripts
/// that answer the version probe and leave a mark in a file whenever they
/// run, so that a test sees whether anything was executed.
class SelfUpgradeCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The trailing slash is needed: place() and the tests append file names to it directly.
        cache_ = dir_.path() + "/cache/";
        ::mkdir(cache_.c_str(), 0700);
        SelfUpgrade::set_cache_dir(cache_);
        SelfUpgrade::clearRequired();
        platform_ = SelfUpgrade::get_platform_binary_name();
        runs_ = dir_.path() + "/runs";
    }
    void TearDown() override {
        // Static state outlives the fixture, so later tests in this process would otherwise look
        // into this test's folder.
        SelfUpgrade::set_cache_dir("/var/cache/quindarel_installer/");
        SelfUpgrade::clearRequired();
    }
    std::string standIn(const std::string& version) const {
        return "#!/bin/sh\necho " + version + " >> '" + runs_ + "'\necho " + version + "\n";
    }
    /// Puts a stand-in of version into folder under name, with its digest
    /// file holding md5 (its real digest when empty).
    std::string place(const std::string& folder, const std::string& name,
                      const std::string& version, const std::string& md5 = "") {
        const std::string path = folder + name;
        std::ofstream(path) << standIn(version);
        ::chmod(path.c_str(), 0500);
        std::ofstream(path + ".md5sum") << (md5.empty() ? get_file_md5(path) : md5);
        return path;
    }
    std::string cached(const std::string& version, const std::string& md5 = "") {
        return place(cache_, platform_ + "_" + version, version, md5);
    }
    std::string runsText() const {
        std::ifstream in(runs_);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // Asks as a program of version 3.72.0 started from argv0; an empty result means that no cached
    // binary is to take over.
    std::string toRun(const std::string& argv0 = "/usr/sbin/deckwright") {
        return SelfUpgrade::cached_binary_to_run(runner_, argv0, "3.72.0");
    }

    TempDir dir_;
    std::string cache_;
    std::string platform_;
    std::string runs_;
    SystemCommandRunner runner_;
};

TEST_F(SelfUpgradeCacheTest, TheNewestVerifiedCachedBinaryIsChosen) {
    cached("3.73.0");
    const std::string newest = cached("3.80.1");
    // Its number is the highest in the folder, so it would win if the .tmp ending were not ruled
    // out.
    std::ofstream(cache_ + platform_ + "_3.99.0.tmp") << "not a version";
    EXPECT_EQ(newest, toRun());
    EXPECT_EQ("3.80.1\n", runsText()) << "only the chosen binary was asked its version";
    // The same file is still there and valid; only argv0 now names it, and a restart from it would
    // lead back to itself.
    EXPECT_EQ("", toRun(cache_ + platform_ + "_3.80.1")) << "running from the cache already";
}

// A cached file of the running version offers nothing to change to, so it is removed and the
// answer is empty. Only the binary goes: its digest file stays.
TEST_F(SelfUpgradeCacheTest, ACachedBinaryOfTheOwnVersionIsDeleted) {
    const std::string own = cached("3.72.0");
    EXPECT_EQ("", toRun());
    EXPECT_FALSE(boost::filesystem::exists(own));
    EXPECT_TRUE(boost::filesystem::exists(own + ".md5sum"));
}

// Each row starts from a cache that would be accepted and breaks one condition, so a refusal can
// be put down to that condition.
TEST_F(SelfUpgradeCacheTest, UnsafeCachesAndBinariesRunNothing) {
    struct Case {
        const char* what;
        // Gets the path of the cached binary, from which the digest file's path follows by adding
        // .md5sum. The rows that call chown need root: for other users the call fails and nothing
        // is spoilt.
        std::function<void(const std::string& binary)> spoil;
    } cases[] = {
        {"a cache folder of mode 0775", [&](const std::string&) { ::chmod(cache_.c_str(), 0775); }},
        {"another user's cache folder",
         [&](const std::string&) { (void)!::chown(cache_.c_str(), 65534, 65534); }},
        {"a cache folder that is a link",
         [&](const std::string&) {
             const std::string real = dir_.path() + "/real-cache";
             // The contents move with the folder and stay valid behind the link. The link itself
             // is made without the trailing slash of cache_, as symlink() can't create a name that
             // ends in one.
             boost::filesystem::rename(cache_, real);
             (void)!::symlink(real.c_str(), (dir_.path() + "/cache").c_str());
         }},
        {"a binary others may write",
         [&](const std::string& binary) { ::chmod(binary.c_str(), 0757); }},
        {"a binary its group may write",
         [&](const std::string& binary) { ::chmod(binary.c_str(), 0775); }},
        {"another user's binary",
         [&](const std::string& binary) { (void)!::chown(binary.c_str(), 65534, 65534); }},
        {"a digest file its group may write",
         [&](const std::string& binary) { ::chmod((binary + ".md5sum").c_str(), 0664); }},
        {"a digest file others may write",
         [&](const std::string& binary) { ::chmod((binary + ".md5sum").c_str(), 0646); }},
        {"another user's digest file",
         [&](const std::string& binary) {
             (void)!::chown((binary + ".md5sum").c_str(), 65534, 65534);
         }},
        {"a digest file that is a link",
         [&](const std::string& binary) {
             // The link leads to the right digest, so the comparison would succeed; being a link
             // is the only ground for refusal.
             const std::string real = dir_.path() + "/real.md5sum";
             boost::filesystem::rename(binary + ".md5sum", real);
             (void)!::symlink(real.c_str(), (binary + ".md5sum").c_str());
         }},
        {"a digest mismatch",
         [&](const std::string& binary) {
             std::ofstream(binary + ".md5sum") << "0123456789abcdef0123456789abcdef";
         }},
        {"no digest file",
         [&](const std::string& binary) { ::unlink((binary + ".md5sum").c_str()); }},
    };
    for (const Case& c : cases) {
        // Named without the trailing slash, a link left by an earlier row is removed itself
        // instead of being followed. The folder it pointed to is then removed on its own.
        boost::filesystem::remove_all(dir_.path() + "/cache");
        boost::filesystem::remove_all(dir_.path() + "/real-cache");
        boost::filesystem::remove(dir_.path() + "/real.md5sum");
        ::mkdir(cache_.c_str(), 0700);
        const std::string binary = cached("3.80.1");
        c.spoil(binary);
        EXPECT_EQ("", toRun()) << c.what;
        EXPECT_EQ("", runsText()) << c.what << ": the stand-in ran";
    }
}

/// A local mirror with the catalogue's folder of installer binaries.
class SelfUpgradeFetchTest : public SelfUpgradeCacheTest {
  protected:
    void demand(const std::string& version, const std::string& md5 = "") {
        const std::string folder = dir_.path() + "/mirror/Vexon_Installer/";
        boost::filesystem::create_directories(folder);
        place(folder, platform_, version, md5);
        tinybind::Document document(
            tinybind::from_text,
            "<vendors><exact_required_deckwright version=\"" + version + "\"/></vendors>");
        // The demanded version differs from the own one, which is reported by NeedSelfUpgrade. The
        // demand stays recorded after the throw, and that is all these tests want from the call.
        try {
            SelfUpgrade::check_required_DW_version(document.root(), SelfUpgrade::Mode::UPGRADE);
        } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        }
    }
    // No test here creates the catalogue file; Vexon_Installer is found beside its path.
    std::string source() const { return dir_.path() + "/mirror/products.inf3"; }
};

TEST_F(SelfUpgradeFetchTest, TheDemandedBinaryIsCachedCheckedAndPrivate) {
    demand("3.80.1");
    std::string path;
    try {
        path = SelfUpgrade::get_new_version(source(), DownloadSettings(), runner_);
    } catch (const error& e) {
        FAIL() << e.message();
    }
    EXPECT_EQ(cache_ + platform_ + "_3.80.1", path);
    struct stat status;
    ASSERT_EQ(0, ::stat(path.c_str(), &status));
    EXPECT_EQ(0500u, status.st_mode & 07777);
    // cached_binary_to_run refuses a binary that has no digest file, so the copy needs one of its
    // own beside it.
    EXPECT_EQ(get_file_md5(path), SelfUpgrade::read_md5sum_file(path + ".md5sum"));
    EXPECT_EQ("3.80.1\n", runsText()) << "asked for its version once, after the digest matched";
    EXPECT_TRUE(boost::filesystem::exists(dir_.path() + "/mirror/Vexon_Installer/" + platform_))
        << "the mirror keeps its file";
}

// A cached binary of the demanded digest that is not root's own file, or
// that its group or others may write, is fetched again, not trusted.
TEST_F(SelfUpgradeFetchTest, ACachedBinaryWithTheDigestButNotRootsOwnIsFetchedAgain) {
    struct Case {
        const char* what;
        std::function<void(const std::string& binary)> spoil;
    } cases[] = {
        {"another user's binary",
         [](const std::string& binary) { (void)!::chown(binary.c_str(), 65534, 65534); }},
        {"a binary its group may write",
         [](const std::string& binary) { ::chmod(binary.c_str(), 0570); }},
        {"a binary others may write", [](const std::string& binary) { ::chmod(binary.c_str(), 0502); }},
    };
    demand("3.80.1");
    for (const Case& c : cases) {
        std::string path;
        ASSERT_NO_THROW(path = SelfUpgrade::get_new_version(source(), DownloadSettings(), runner_))
            << c.what;
        c.spoil(path);
        struct stat before;
        ASSERT_EQ(0, ::stat(path.c_str(), &before)) << c.what;
        ASSERT_NO_THROW(SelfUpgrade::get_new_version(source(), DownloadSettings(), runner_))
            << c.what;
        struct stat after;
        ASSERT_EQ(0, ::stat(path.c_str(), &after)) << c.what;
        // A new inode number shows that another file took the place of the old one; correcting
        // owner and mode in place would have kept the number.
        EXPECT_NE(before.st_ino, after.st_ino) << c.what << ": the cached file was kept";
        EXPECT_EQ(::geteuid(), after.st_uid) << c.what;
        EXPECT_EQ(0500u, after.st_mode & 07777) << c.what;
    }
}

TEST_F(SelfUpgradeFetchTest, ADigestMismatchRunsNothing) {
    demand("3.80.1", "0123456789abcdef0123456789abcdef");
    const error e =
        thrownError([&] { SelfUpgrade::get_new_version(source(), DownloadSettings(), runner_); });
    EXPECT_NE(std::string::npos, e.message().find("MD5")) << e.message();
    // The version probe runs the file, so it may come only after the digest has matched.
    EXPECT_EQ("", runsText());
    EXPECT_FALSE(boost::filesystem::exists(cache_ + platform_ + "_3.80.1"));
}

TEST_F(SelfUpgradeFetchTest, AnotherVersionThanDemandedIsRefused) {
    demand("3.80.1");
    std::ofstream(dir_.path() + "/mirror/Vexon_Installer/" + platform_) << standIn("3.79.0");
    // The digest is renewed to fit the new contents; with the old one the download would fail on
    // the digest and never reach the version comparison.
    std::ofstream(dir_.path() + "/mirror/Vexon_Installer/" + platform_ + ".md5sum")
        << get_file_md5(dir_.path() + "/mirror/Vexon_Installer/" + platform_);
    const error e =
        thrownError([&] { SelfUpgrade::get_new_version(source(), DownloadSettings(), runner_); });
    EXPECT_NE(std::string::npos, e.message().find("The version 3.79.0 that was downloaded"))
        << e.message();
}

TEST(SelfUpgradeRestart, ArgumentsKeepTheChoicesAndNotThePassword) {
    ProxySettings proxy;
    proxy.host = "proxy.example";
    proxy.port = 8080;
    proxy.user = "operator";
    proxy.password = "pr0xy-s3cret";
    // Product vexon is the default, so r1 and r2 come without a product option, while r3 is
    // preceded by the option for x. The first list is the old command line, which is kept in
    // front.
    const SelfUpgrade::Restart restart = SelfUpgrade::get_arguments_with_state(
        {"deckwright", "install"}, "textUI", "http://mirror.example/", "/target", proxy,
        {{"vexon", "r1"}, {"vexon", "r2"}, {"x", "r3"}});
    const std::vector<std::string> expected = {"deckwright",
                                               "install",
                                               "--source",
                                               "http://mirror.example/",
                                               "--target",
                                               "/target",
                                               "--proxy-host",
                                               "proxy.example",
                                               "--proxy-port",
                                               "8080",
                                               "--proxy-user",
                                               "operator",
                                               "--select-release-id",
                                               "r1",
                                               "--select-release-id",
                                               "r2",
                                               "--select-product-id",
                                               "x",
                                               "--select-release-id",
                                               "r3",
                                               "--disable-browser",
                                               "--set-user-interaction-mode",
                                               "textUI"};
    EXPECT_EQ(expected, restart.arguments);
    ASSERT_EQ(1u, restart.environment.size());
    EXPECT_EQ(SelfUpgrade::PROXY_PASSWORD_VARIABLE, restart.environment[0].first);
    EXPECT_EQ("pr0xy-s3cret", restart.environment[0].second);
}

TEST(SelfUpgradeRestart, AnOwnCommandLineLosesItsPasswordToTheEnvironment) {
    // Both option parsers take an unambiguous abbreviation of the option.
    for (const std::vector<std::string>& own :
         {std::vector<std::string>{"dw", "install", "--proxy-password", "pw", "--xml"},
          std::vector<std::string>{"dw", "install", "--proxy-password=pw", "--xml"},
          std::vector<std::string>{"dw", "install", "--proxy-pa", "pw", "--xml"},
          std::vector<std::string>{"dw", "install", "--proxy-passw=pw", "--xml"}}) {
        // With the value as a word of its own two words go, with an equals sign one; both leave dw
        // install --xml.
        const SelfUpgrade::Restart restart = SelfUpgrade::restart_with(own);
        EXPECT_EQ((std::vector<std::string>{"dw", "install", "--xml"}), restart.arguments)
            << own[2];
        ASSERT_EQ(1u, restart.environment.size()) << own[2];
        EXPECT_EQ("pw", restart.environment[0].second);
    }
    // Not the option: a shorter prefix, another option, a word after "--".
    const std::vector<std::string> kept = {"dw", "--proxy-port",     "9", "--proxy-user=pw",
                                           "--", "--proxy-password", "x"};
    EXPECT_EQ(kept, SelfUpgrade::restart_with(kept).arguments);
    EXPECT_TRUE(SelfUpgrade::restart_with(kept).environment.empty());
}

TEST(SelfUpgradeRestart, AWizardRestartKeepsNoOwnPasswordAndNamesTheProductWhereNeeded) {
    // The wizard's own command line named another product: a release of the
    // default product after it needs its own product option.
    const SelfUpgrade::Restart restart = SelfUpgrade::get_arguments_with_state(
        {"dw", "--select-product-id", "x", "--proxy-password", "own-s3cret"}, "textUI", "/m/", "/t",
        ProxySettings(), {{"vexon", "r1"}});
    const std::vector<std::string> expected = {"dw",
                                               "--select-product-id",
                                               "x",
                                               "--source",
                                               "/m/",
                                               "--target",
                                               "/t",
                                               "--select-product-id",
                                               "vexon",
                                               "--select-release-id",
                                               "r1",
                                               "--disable-browser",
                                               "--set-user-interaction-mode",
                                               "textUI"};
    EXPECT_EQ(expected, restart.arguments);
    ASSERT_EQ(1u, restart.environment.size());
    // The settings passed in hold no password, so the one from the own command line is carried
    // over.
    EXPECT_EQ("own-s3cret", restart.environment[0].second);
}

TEST(SelfUpgradeRestart, TheNewImageGetsThePasswordInItsEnvironment) {
    TempDir dir;
    const std::string seen = dir.path() + "/seen";
    const std::string image = dir.path() + "/image";
    // Writes its path, its arguments and the password variable to seen, with a bar before the
    // variable. The dollar sign in front of the variable's name is left for the shell to expand.
    std::ofstream(image) << "#!/bin/sh\necho \"$0 $*|$" << SelfUpgrade::PROXY_PASSWORD_VARIABLE
                         << "\" > '" << seen << "'\n";
    ::chmod(image.c_str(), 0500);
    SelfUpgrade::Restart restart;
    restart.arguments = {"deckwright", "--proxy-user", "operator"};
    restart.environment = {{SelfUpgrade::PROXY_PASSWORD_VARIABLE, "pr0xy-s3cret"}};
    const pid_t child = ::fork();
    if (child == 0) SelfUpgrade::restart(image, restart);
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    std::ifstream in(seen);
    // For a script the kernel passes the script's path to the interpreter, so $0 is the image and
    // not the deckwright given as first argument.
    EXPECT_EQ(image + " --proxy-user operator|pr0xy-s3cret\n",
              std::string((std::istreambuf_iterator<char>(in)), {}));
}

// A stop that the handler recorded before the restart is honoured by the
// program that has it: the new image, which would not know of it, never
// starts.
TEST(SelfUpgradeRestart, AStopRecordedBeforeTheRestartEndsTheRunInstead) {
    TempDir dir;
    const std::string seen = dir.path() + "/seen";
    const std::string image = dir.path() + "/image";
    std::ofstream(image) << "#!/bin/sh\ntouch '" << seen << "'\n";
    ::chmod(image.c_str(), 0500);
    SelfUpgrade::Restart restart;
    restart.arguments = {"deckwright", "install"};
    const pid_t child = ::fork();
    if (child == 0) {
        Progress::request_stop(SIGINT);
        try {
            SelfUpgrade::restart(image, restart);
        } catch (const Progress::Interrupted&) {
            // The run ends as any stopped run: a second stop still reaches it.
            sigset_t blocked;
            ::sigprocmask(SIG_BLOCK, nullptr, &blocked);
            // With a null set the call above only reads the mask. Exit status 42 means that the
            // stop was thrown and SIGINT can still arrive, 43 that SIGINT was left blocked. _Exit
            // leaves at once, so the child runs neither further tests nor the exit handlers copied
            // from the parent.
            std::_Exit(::sigismember(&blocked, SIGINT) ? 43 : 42);
        }
        std::_Exit(1);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(42, WEXITSTATUS(status));
    EXPECT_FALSE(fileops::exists(seen)) << "the new image started and lost the stop";
}

// A stop recorded while stops are held (the step under way may not be cut)
// is not honoured before the restart: the new image starts with the stop
// signals held, as at any restart, so that none ends it before its handler.
TEST(SelfUpgradeRestart, TheNewImageStartsWithTheStopSignalsHeld) {
    TempDir dir;
    const std::string seen = dir.path() + "/seen";
    const std::string image = dir.path() + "/image";
    // Not a shell, which clears its mask as it starts.
    std::ofstream(image) << "#!/usr/bin/python3\n"
                            "blocked = [l for l in open('/proc/self/status') if l.startswith('SigBlk')]\n"
                            "open('"
                         << seen << "', 'w').write(blocked[0])\n";
    ::chmod(image.c_str(), 0500);
    SelfUpgrade::Restart restart;
    restart.arguments = {"deckwright", "install"};
    const pid_t child = ::fork();
    if (child == 0) {
        // Must live until the restart: a blocked signal stays blocked across exec, which is what
        // the new image reports.
        const Progress::StopsHeld held;
        Progress::request_stop(SIGINT);
        SelfUpgrade::restart(image, restart);
        std::_Exit(1);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    std::ifstream in(seen);
    const std::string line((std::istreambuf_iterator<char>(in)), {});
    // Also fails when the image never started, as line is then empty, and so guards the parsing
    // below.
    ASSERT_EQ(0u, line.find("SigBlk:")) << line;
    // The label SigBlk: has 7 characters; stoull skips the tab after it and reads the rest as
    // hexadecimal.
    const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
    // Signal n is bit n - 1: SIGHUP 1 gives 0x1, SIGINT 2 gives 0x2 and SIGTERM 15 gives 0x4000,
    // so a mask with all three has the bits of 0x4003 set.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        EXPECT_TRUE(mask & (1ULL << (signal - 1))) << signal << ": " << line;
}

}  // namespace
