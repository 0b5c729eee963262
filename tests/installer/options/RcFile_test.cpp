#include "installer/options/RcFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/system/Opsys.h"
#include "common/system/fileops.h"
#include "installer/options/Options.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

// The names of this file are its own when it is compiled merged with others.
namespace rc_file_test {
namespace {

std::string text(bool value) { return value ? "true" : "false"; }

std::string joined(const std::vector<std::string>& pieces) {
    std::string all;
    for (const std::string& piece : pieces) all += "[" + piece + "]";
    return all;
}

/// Reads rc files of a test directory into fresh options, with the log in a
/// file of the test; puts the process-wide values the keys set back after.
class RcFileTest : public ::testing::Test {
  protected:
    RcFileTest() { Log::file_level = Log::DEBUG; }
    ~RcFileTest() override {
        Log::file_level = Log::INFO;
        Opsys::override_name = Opsys::override_vendor = Opsys::override_version = "";
        Opsys::override_arch = Opsys::override_environment = "";
    }
    /// Options after reading an rc file of these lines.
    Options read(const std::string& lines) {
        Options options;
        RcFile::readFile(dir.write("rc", lines), options);
        return options;
    }
    std::string logText() const { return testLog.text(); }

    TempDir dir;
    TestLog testLog{dir.file("test.log")};
};

TEST_F(RcFileTest, EveryKeyAndItsEffect) {
    typedef std::function<std::string(const Options&)> Field;
    const Field target = [](const Options& o) { return o.target; };
    const struct {
        std::string line;
        Field field;
        std::string expected;
    } cases[] = {
        {"SOURCE = http://mirror.example.com/vexon",
         [](const Options& o) { return o.source.str(); }, "http://mirror.example.com/vexon/"},
        {"USE_VEXON_UPDATES = no", target, Options().target},
        {"TARGET = /srv/downloads", target, "/srv/downloads"},
        {"PROXY_HOST = proxy.example.com", [](const Options& o) { return o.proxy.host; },
         "proxy.example.com"},
        {"PROXY_PORT = 8080", [](const Options& o) { return std::to_string(o.proxy.port); },
         "8080"},
        {"PROXY_PORT = 8080x", [](const Options& o) { return std::to_string(o.proxy.port); },
         "8080"},
        {"PROXY_USER = joe", [](const Options& o) { return o.proxy.user; }, "joe"},
        {"PROXY_PASSWORD = \"p w\"", [](const Options& o) { return o.proxy.password; }, "p w"},
        {"REMOVE_PACKAGES_TREE = yes",
         [](const Options& o) { return text(o.forceRemovePackagesTree); }, "true"},
        {"SKIP_EXAMINE = YES", [](const Options& o) { return text(o.skipComponentsCheck); },
         "true"},
        {"NOTIFY_EMAIL = admin@example.com", [](const Options& o) { return o.notifyEmail; },
         "admin@example.com"},
        {"NOTIFY_EMAIL = admin@example.com\nNOTIFY_EMAIL = \"\"",
         [](const Options& o) { return o.notifyEmail; }, ""},
        {"CLEAR_SCREEN = no", [](const Options& o) { return text(o.noClearScreen); }, "true"},
        {"CLEAR_SCREEN = NO\nCLEAR_SCREEN = yes",
         [](const Options& o) { return text(o.noClearScreen); }, "false"},
        {"TRUNCATE_LOG = yes", [](const Options& o) { return text(o.truncateLog); }, "true"},
        {"SEPARATE_LOGS = yes", [](const Options& o) { return text(o.separateLogs); }, "true"},
        {"MAX_STORED_SEPARATE_LOGS = 5",
         [](const Options& o) { return std::to_string(o.maxStoredSeparateLogs); }, "5"},
        {"MAX_STORED_SEPARATE_LOGS = +7",
         [](const Options& o) { return std::to_string(o.maxStoredSeparateLogs); }, "7"},
        {"MAX_STORED_SEPARATE_LOGS = 2147483647",
         [](const Options& o) { return std::to_string(o.maxStoredSeparateLogs); }, "2147483647"},
        {"STRICT = yes", [](const Options& o) { return text(o.strict); }, "true"},
        {"DEBUG = yes", [](const Options& o) { return text(o.debug); }, "true"},
        {"DEBUG = yes\nDEBUG = no", [](const Options& o) { return text(o.debug); }, "false"},
        {"OVERRIDE_OS_NAME = Linux", [](const Options&) { return Opsys::override_name; }, "Linux"},
        {"OVERRIDE_OS_VENDOR = Debian", [](const Options&) { return Opsys::override_vendor; },
         "Debian"},
        {"OVERRIDE_OS_VERSION = 12", [](const Options&) { return Opsys::override_version; }, "12"},
        {"OVERRIDE_OS_ARCH = x86_64", [](const Options&) { return Opsys::override_arch; },
         "x86_64"},
        {"OVERRIDE_ENVIRONMENT = vb", [](const Options&) { return Opsys::override_environment; },
         "vb"},
        {"RELEASE_TIERS_FILTER = testing,,stable",
         [](const Options& o) { return joined(o.given.tiers) + text(o.given.tiersAreDefault); },
         "[testing][stable]false"},
        {"SHOW_HIDDEN_COMPONENTS = yes",
         [](const Options& o) { return text(o.showHiddenComponents); }, "true"},
        {"SHOW_ALL_RELEASES = yes",
         [](const Options& o) { return text(o.given.allVersions) + joined(o.given.tiers); },
         "true"},
        {"SHOW_ALL_VERSIONS = yes",
         [](const Options& o) { return text(o.given.allVersions) + joined(o.given.tiers); },
         "true"},
        {"DISABLE_RELEASE_TIERS_FILTER = yes",
         [](const Options& o) { return text(o.given.allVersions) + joined(o.given.tiers); },
         "true"},
        {"SHOW_ALL_RELEASES = no",
         [](const Options& o) { return text(o.given.allVersions) + joined(o.given.tiers); },
         "false[stable][release][current]"},
        {"DOWNLOAD_RETRY_COUNT = 7",
         [](const Options& o) { return std::to_string(o.downloadRetryCount); }, "7"},
        {"DOWNLOAD_RETRY_COUNT = 2147483647",
         [](const Options& o) { return std::to_string(o.downloadRetryCount); }, "2147483647"},
        {"SKIP_GPG_CHECK = yes", [](const Options& o) { return text(o.skipGpgCheck); }, "true"},
        {"SKIP_REPOSITORIES_CHECK = yes",
         [](const Options& o) { return text(o.skipRepositoriesCheck); }, "true"},
        {"EXT_CATALOG_URL = https://ext.example.com/feed",
         [](const Options& o) { return o.extCatalogUrl; }, "https://ext.example.com/feed"},
        {"SSL_PROTOCOLS = TLSv1.2", [](const Options& o) { return o.sslProtocols; }, "TLSv1.2"},
        {"SSL_CIPHERS = HIGH:!aNULL", [](const Options& o) { return o.sslCiphers; }, "HIGH:!aNULL"},
        {"SSL_CIPHER_SERVER_PREFERENCE = true",
         [](const Options& o) { return o.sslCipherServerPreference; }, "true"},
        {"WEB_PORT = 9443", [](const Options& o) { return std::to_string(o.webPort); }, "9443"},
        {"WEB_PORT = 65535", [](const Options& o) { return std::to_string(o.webPort); }, "65535"},
        {"WEB_PROGRESS_INFO_CONNECTION_TIMEOUT = 45",
         [](const Options& o) { return std::to_string(o.webProgressInfoConnectionTimeout); }, "45"},
        {"WEB_PROGRESS_INFO_CONNECTION_TIMEOUT = 12s",
         [](const Options& o) { return std::to_string(o.webProgressInfoConnectionTimeout); }, "12"},
        {"WEB_PROGRESS_INFO_CONNECTION_TIMEOUT = 0",
         [](const Options& o) { return std::to_string(o.webProgressInfoConnectionTimeout); }, "30"},
        {"WEB_PROGRESS_INFO_CONNECTION_TIMEOUT = soon",
         [](const Options& o) { return std::to_string(o.webProgressInfoConnectionTimeout); }, "30"},
        {"WEB_PROGRESS_INFO_CONNECTION_TIMEOUT = 2147483647",
         [](const Options& o) { return std::to_string(o.webProgressInfoConnectionTimeout); },
         "2147483647"},
        {"WEB_PROGRESS_INFO_CONNECTION_TIMEOUT = 2147483648",
         [](const Options& o) { return std::to_string(o.webProgressInfoConnectionTimeout); }, "30"},
        {"WEB_PROGRESS_INFO_CONNECTION_TIMEOUT = 99999999999",
         [](const Options& o) { return std::to_string(o.webProgressInfoConnectionTimeout); }, "30"},
        {"# no WEB_TRUSTED_PROXY", [](const Options& o) { return o.webTrustedProxy; }, ""},
        {"WEB_TRUSTED_PROXY = 192.0.2.10", [](const Options& o) { return o.webTrustedProxy; },
         "192.0.2.10"},
        {"WEB_TRUSTED_PROXY = 0:0::1", [](const Options& o) { return o.webTrustedProxy; }, "::1"},
        {"WEB_TRUSTED_PROXY = ::ffff:192.0.2.10",
         [](const Options& o) { return o.webTrustedProxy; }, "192.0.2.10"},
        {"WEB_TRUSTED_PROXY = \"\"", [](const Options& o) { return o.webTrustedProxy; }, ""},
    };
    for (const auto& c : cases) {
        try {
            EXPECT_EQ(c.expected, c.field(read(c.line + "\n"))) << c.line;
        } catch (const error& e) {
            ADD_FAILURE() << c.line << ": " << e.message();
        }
    }
}

TEST_F(RcFileTest, BadValuesFailWithTheirKeysAndThePlace) {
    const struct {
        std::string line;
        std::string cause;
    } cases[] = {
        {"DEBUG = Yes", format_message("err_bool_val", "Yes", "DEBUG")},
        {"USE_VEXON_UPDATES = maybe", format_message("err_bool_val", "maybe", "USE_VEXON_UPDATES")},
        {"CLEAR_SCREEN = 1", format_message("err_bool_val", "1", "CLEAR_SCREEN")},
        {"MAX_STORED_SEPARATE_LOGS = 0",
         format_message("err_retry_arg", "MAX_STORED_SEPARATE_LOGS")},
        {"WEB_PORT = 0", format_message("err_retry_arg", "WEB_PORT")},
        {"WEB_PORT = 65536", format_message("err_retry_arg", "WEB_PORT")},
        {"MAX_STORED_SEPARATE_LOGS = 12a",
         format_message("err_retry_arg", "MAX_STORED_SEPARATE_LOGS")},
        {"MAX_STORED_SEPARATE_LOGS = +-5",
         format_message("err_retry_arg", "MAX_STORED_SEPARATE_LOGS")},
        {"MAX_STORED_SEPARATE_LOGS = \"\"",
         format_message("err_retry_arg", "MAX_STORED_SEPARATE_LOGS")},
        {"DOWNLOAD_RETRY_COUNT = 0", format_message("err_retry_arg", "DOWNLOAD_RETRY_COUNT")},
        {"DOWNLOAD_RETRY_COUNT = -1", format_message("err_retry_arg", "DOWNLOAD_RETRY_COUNT")},
        {"DOWNLOAD_RETRY_COUNT = 99999999999",
         format_message("err_retry_arg", "DOWNLOAD_RETRY_COUNT")},
        {"DOWNLOAD_RETRY_COUNT = 2147483648",
         format_message("err_retry_arg", "DOWNLOAD_RETRY_COUNT")},
        {"PROXY_PORT = abc", format_message("err_param_invalid", "PROXY_PORT", "abc")},
        {"PROXY_PORT = \"\"", format_message("err_param_invalid", "PROXY_PORT", "")},
        {"PROXY_PORT = 0", format_message("err_param_invalid", "PROXY_PORT", "0")},
        {"PROXY_PORT = 70000", format_message("err_param_invalid", "PROXY_PORT", "70000")},
        {"PROXY_PORT = -80", format_message("err_param_invalid", "PROXY_PORT", "-80")},
        // Only an address as the server reports a peer's can ever match one.
        {"WEB_TRUSTED_PROXY = proxy.example.com",
         format_message("err_param_invalid", "WEB_TRUSTED_PROXY", "proxy.example.com")},
        {"WEB_TRUSTED_PROXY = 192.0.2.10:8080",
         format_message("err_param_invalid", "WEB_TRUSTED_PROXY", "192.0.2.10:8080")},
        {"WEB_TRUSTED_PROXY = 192.0.2.0/24",
         format_message("err_param_invalid", "WEB_TRUSTED_PROXY", "192.0.2.0/24")},
        // The notify address ends up on the mail command's line.
        {"NOTIFY_EMAIL = \"$(reboot)\"",
         format_message("err_param_invalid", "NOTIFY_EMAIL", "$(reboot)")},
        {"NOTIFY_EMAIL = \"-oQ/tmp/x@example.com\"",
         format_message("err_param_invalid", "NOTIFY_EMAIL", "-oQ/tmp/x@example.com")},
    };
    for (const auto& c : cases) {
        const std::string path = dir.write("rc", "# settings\nDEBUG = no\n" + c.line + "\n");
        Options options;
        const error e = thrownError([&] { RcFile::readFile(path, options); });
        EXPECT_EQ(c.cause + "\n", e.message().substr(e.message().find('\n') + 1)) << c.line;
        EXPECT_EQ(path + ", line 3:", e.message().substr(0, e.message().find('\n'))) << c.line;
        expectCodes(e, 2, 1, 1, 2, c.line);
    }
}

TEST_F(RcFileTest, RetiredAndUnknownKeysAreLoggedAndReadingGoesOn) {
    const char* const retired[] = {
        "SOURCE_TYPE",
        "CHECK_DISK_SPACE",
        "ALLOW_TO_USE_UP2DATE",
        "USE_YUM",
        "ADDITIONAL_SOURCE",
        "ALLOW_KERNEL_INSTALL",
        "UPGRADE_SYSTEM_PACKAGES",
        "SEND_EXECUTION_SUMMARY",
        "HOLD_PACKAGES",
        "IGNORE_KEY_ERRORS",
    };
    std::string lines;
    for (const char* key : retired) lines += std::string(key) + " = old\n";
    lines += "NO_SUCH_KEY = what\ndebug = yes\nSTRICT = yes\n";
    const Options options = read(lines);
    EXPECT_TRUE(options.strict);  // read after them
    EXPECT_FALSE(options.debug);  // keys are upper case
    const std::string log = logText();
    for (const char* key : retired) {
        EXPECT_NE(std::string::npos,
                  log.find(format_message("err_rc_ignored") + "'" + key + "' = 'old'"))
            << key;
    }
    EXPECT_NE(std::string::npos,
              log.find(format_message("err_rc_param") + "'NO_SUCH_KEY' = 'what'"));
    EXPECT_NE(std::string::npos, log.find(format_message("err_rc_param") + "'debug' = 'yes'"));
    EXPECT_NE(std::string::npos, log.find("Option from rc file:: 'STRICT' = 'yes'"));
}

TEST_F(RcFileTest, AnUnreadableFileIsAnError) {
    Options options;
    const std::string missing = dir.file("missing");
    const error e = thrownError([&] { RcFile::readFile(missing, options); });
    EXPECT_EQ(format_message("err_rcfile_open", missing) + " " + std::strerror(ENOENT) + "\n",
              e.message());
    EXPECT_EQ(4, e.e_class);
}

TEST_F(RcFileTest, AFileOthersMayHaveWrittenIsSkippedWithAWarning) {
    const struct {
        uid_t owner;
        mode_t mode;
        const char* why;  // null: the file is read
    } cases[] = {
        {0, 0644, nullptr},
        {0, 0600, nullptr},
        {0, 0664, "it is writable by group or others"},
        {0, 0646, "it is writable by group or others"},
        {12345, 0644,
         "it is owned by user id 12345, neither root nor the user running the installer"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.write("rc", "DEBUG = yes\n");
        ASSERT_EQ(0, ::chown(path.c_str(), c.owner, 0));
        ASSERT_EQ(0, ::chmod(path.c_str(), c.mode));
        testLog.restart();
        Options options;
        RcFile::readFile(path, options);
        EXPECT_EQ(c.why == nullptr, options.debug) << c.owner << " " << std::oct << c.mode;
        if (c.why) {
            EXPECT_NE(std::string::npos,
                      logText().find("Warning: the rc file " + path + " is not read: " + c.why))
                << logText();
        }
        fileops::remove(path);
    }
}

// Something else under the rc file's name is no rc file: skipped with a
// warning, never waited on (a FIFO) and never a reason to stop.
TEST_F(RcFileTest, ADirectoryOrFifoIsSkippedWithAWarning) {
    const std::string directory = dir.file("rc-directory");
    const std::string fifo = dir.file("rc-fifo");
    ASSERT_EQ(0, ::mkdir(directory.c_str(), 0755));
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0644));
    for (const std::string& path : {directory, fifo}) {
        testLog.restart();
        Options options;
        EXPECT_NO_THROW(RcFile::readFile(path, options)) << path;
        EXPECT_NE(std::string::npos, logText().find("Warning: the rc file " + path +
                                                    " is not read: it is not a regular file"))
            << logText();
    }
}

// Run by a throwaway user: the effective user's own file is trusted like
// root's, another user's is not.
TEST_F(RcFileTest, TheEffectiveUsersOwnFileIsRead) {
    const uid_t user = 12345, other = 23456;
    ASSERT_EQ(0, ::chmod(dir.path().c_str(), 0755));
    const std::string own = dir.write("own", "DEBUG = yes\n");
    const std::string roots = dir.write("roots", "DEBUG = yes\n");
    const std::string others = dir.write("others", "DEBUG = yes\n");
    ASSERT_EQ(0, ::chown(own.c_str(), user, user));
    ASSERT_EQ(0, ::chown(others.c_str(), other, other));
    const std::string result = runInChild([&] {
        if (::setegid(user) != 0 || ::seteuid(user) != 0) return std::string("no user");
        std::string answer;
        for (const std::string& path : {own, roots, others}) {
            Options options;
            RcFile::readFile(path, options);
            answer += options.debug ? "read " : "skipped ";
        }
        return answer;
    });
    EXPECT_EQ("read read skipped ", result);
}

TEST(RcFileCandidates, TheConfigurationDirectoryComesBeforeTheHome) {
    const std::string home = get_home_dir();
    const struct {
        const char* xdg;  // null: unset
        std::vector<std::string> expected;
    } cases[] = {
        {"/etc/cfg", {"/etc/cfg/.deckwrightrc", home + "/.deckwrightrc"}},
        {"cfg", {home + "/cfg/.deckwrightrc", home + "/.deckwrightrc"}},
        {"", {home + "//.deckwrightrc", home + "/.deckwrightrc"}},
        {nullptr, {home + "/.config/.deckwrightrc", home + "/.deckwrightrc"}},
    };
    for (const auto& c : cases) {
        ScopedVariable xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(c.expected, Options::getRcFileCandidates()) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(RcFileCandidates, TheFirstExistingFileIsUsed) {
    IN_PRIVATE_HOME();
    const std::string home = get_home_dir();
    TempDir xdg;
    ScopedVariable variable("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ("", Options::findRcFile());

    writeFile(home + "/.deckwrightrc", "TARGET = /from/home\n");
    EXPECT_EQ(home + "/.deckwrightrc", Options::findRcFile());
    writeFile(home + "/.config/.deckwrightrc", "TARGET = /from/config\n");
    EXPECT_EQ(home + "/.config/.deckwrightrc", Options::findRcFile());

    ::setenv("XDG_CONFIG_HOME", xdg.path().c_str(), 1);
    EXPECT_EQ(home + "/.deckwrightrc", Options::findRcFile());
    ::mkdir(xdg.file(".deckwrightrc").c_str(), 0700);  // a directory is no rc file
    EXPECT_EQ(home + "/.deckwrightrc", Options::findRcFile());
    ::rmdir(xdg.file(".deckwrightrc").c_str());
    xdg.write(".deckwrightrc", "TARGET = /from/xdg\n");
    EXPECT_EQ(xdg.file(".deckwrightrc"), Options::findRcFile());

    Options options;
    options.readRcFile();
    EXPECT_EQ("/from/xdg", options.target);
}

}  // namespace
}  // namespace rc_file_test
