// The run's small services: the clean-up of per-run log files, the proxy
// given to the program's downloads and children, and the way out of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/filesystem.hpp>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/system/ProxySettings.h"
#include "installer/downloads/DownloadSettings.h"
#include "installer/options/Options.h"
#include "installer/options/RunSwitches.h"
#include "installer/process/LogSetup.h"
#include "installer/process/ProxyExport.h"
#include "installer/process/SystemExit.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"

namespace fs = boost::filesystem;

namespace {

/// The file names of a folder, sorted.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// A log folder with `count` per-run files, a minute apart, and the files
/// that are no per-run logs.
void fillLogFolder(const std::string& folder, int count) {
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "deckwright3_2026-12-09_%02d%02d.log", 10 + i / 60,
                      i % 60);
        writeFile(folder + "/" + name, "run\n");
    }
    writeFile(folder + "/deckwright3.log", "single\n");
    fs::create_directory(folder + "/mail");
}

TEST(SeparateLogs, TheOldestGoSoThatTheNewRunMakesTheKeepCount) {
    TempDir scratch;
    TestLog log(scratch.file("test.log"));
    struct Case {
        unsigned keep;
        int left;  ///< per-run files left of 25
    };
    for (const Case& c : {Case{20, 19}, Case{25, 24}, Case{26, 25}, Case{0, 25}, Case{1, 0}}) {
        TempDir folder;
        fillLogFolder(folder.path(), 25);
        EXPECT_EQ(0, driver::cleanup_separate_logs(folder.path(), "deckwright3_", c.keep));
        const std::vector<std::string> names = namesIn(folder.path());
        const long runs = std::count_if(names.begin(), names.end(), [](const std::string& n) {
            return n.compare(0, 12, "deckwright3_") == 0;
        });
        EXPECT_EQ(c.left, runs) << "keep " << c.keep;
        EXPECT_TRUE(std::count(names.begin(), names.end(), "deckwright3.log")) << c.keep;
        EXPECT_TRUE(std::count(names.begin(), names.end(), "mail")) << c.keep;
        if (c.left > 0 && c.left < 25) {
            // The newest stay: the last per-run name in time order is kept.
            EXPECT_TRUE(std::count(names.begin(), names.end(), "deckwright3_2026-12-09_1024.log"));
            EXPECT_FALSE(std::count(names.begin(), names.end(), "deckwright3_2026-12-09_1000.log"));
        }
    }
    EXPECT_EQ(-1, driver::cleanup_separate_logs(scratch.file("missing"), "deckwright3_", 20));
}

/// Sets or clears an environment variable for the test's duration.
class Environment {
  public:
    Environment() { clear(); }
    ~Environment() {
        clear();
        driver::apply_proxy(ProxySettings());
    }
    static void clear() {
        for (const char* name : {"HTTP_PROXY", "FTP_PROXY", "HTTP_PROXY_AUTH"}) unsetenv(name);
    }
    static std::string get(const char* name) {
        const char* value = std::getenv(name);
        return value ? value : "<unset>";
    }
};

ProxySettings proxy(const std::string& host, const std::string& user = "",
                    const std::string& password = "") {
    ProxySettings settings;
    settings.host = host;
    settings.port = 3128;
    settings.user = user;
    settings.password = password;
    return settings;
}

TEST(ProxyExport, TheAddressReachesChildrenAndTheCredentialsOnlyTheDownloads) {
    struct Case {
        const char* preset;  ///< HTTP_PROXY before, or null
        ProxySettings proxy;
        std::string http_proxy;
        std::string download_user;
    };
    const Case cases[] = {
        {nullptr, proxy("proxy.example.com"), "proxy.example.com:3128", ""},
        {nullptr, proxy("proxy.example.com", "joe", "s3cret"), "proxy.example.com:3128", "joe"},
        // The caller's own proxy is left alone; the downloads still use ours.
        {"http://callers.example.com:8080", proxy("proxy.example.com", "joe", "s3cret"),
         "http://callers.example.com:8080", "joe"},
        {nullptr, proxy(""), "<unset>", ""},
    };
    for (const Case& c : cases) {
        Environment environment;
        if (c.preset) setenv("HTTP_PROXY", c.preset, 1);
        const DownloadSettings downloads = driver::apply_proxy(c.proxy);
        EXPECT_EQ(c.http_proxy, Environment::get("HTTP_PROXY")) << c.proxy.host;
        EXPECT_EQ("<unset>", Environment::get("HTTP_PROXY_AUTH")) << "never for every child";
        EXPECT_EQ(c.proxy.host, downloads.proxy.host);
        EXPECT_EQ(c.download_user, downloads.proxy.user);
    }
}

TEST(ProxyExport, AnEmptyProxyTakesBackExactlyWhatWasSet) {
    Environment environment;
    driver::apply_proxy(proxy("proxy.example.com", "joe", "s3cret"));
    setenv("HTTP_PROXY_AUTH", "the caller's", 1);
    const DownloadSettings downloads = driver::apply_proxy(proxy(""));
    EXPECT_EQ("<unset>", Environment::get("HTTP_PROXY"));
    EXPECT_EQ("<unset>", Environment::get("FTP_PROXY"));
    EXPECT_EQ("the caller's", Environment::get("HTTP_PROXY_AUTH"));
    EXPECT_EQ("", downloads.proxy.host);
    EXPECT_EQ("", downloads.proxy.user);

    setenv("HTTP_PROXY", "http://callers.example.com:8080", 1);
    driver::apply_proxy(proxy("proxy.example.com"));
    driver::apply_proxy(proxy(""));
    EXPECT_EQ("http://callers.example.com:8080", Environment::get("HTTP_PROXY"))
        << "not ours to take back";
}

// A proxy without credentials after one with them: the downloads send none.
TEST(ProxyExport, APlainProxyAfterOneWithCredentialsSendsNone) {
    Environment environment;
    driver::apply_proxy(proxy("proxy.example.com", "joe", "s3cret"));
    const DownloadSettings downloads = driver::apply_proxy(proxy("plain.example.com"));
    EXPECT_EQ("plain.example.com", downloads.proxy.host);
    EXPECT_EQ("", downloads.proxy.user);
    EXPECT_EQ("", downloads.proxy.password);
}

/// The run's way out when it ends, caught.
driver::SystemExit exitOf(void (*leave)()) {
    try {
        leave();
    } catch (const driver::SystemExit& exit) {
        return exit;
    }
    ADD_FAILURE() << "no exit";
    return driver::SystemExit(-1);
}

// With XML output an error exits with 0 (the document carries the error)
// and still counts as a failure, as the status query reports it.
TEST(RunExits, AnErrorFailsWhateverItsExitCode) {
    const bool xml = RunSwitches::xml_output.load();
    const struct {
        const char* what;
        bool xml;
        void (*leave)();
        int code;
        driver::SystemExit::Outcome outcome;
    } rows[] = {
        {"error, XML", true, [] { driver::exit_error(Options()); }, 0,
         driver::SystemExit::Outcome::FAILED},
        {"error, text", false, [] { driver::exit_error(Options()); }, 1,
         driver::SystemExit::Outcome::FAILED},
        {"success, XML", true, [] { driver::exit_success(Options()); }, 0,
         driver::SystemExit::Outcome::SUCCEEDED},
        {"success, text", false, [] { driver::exit_success(Options()); }, 0,
         driver::SystemExit::Outcome::SUCCEEDED},
    };
    for (const auto& row : rows) {
        RunSwitches::xml_output = row.xml;
        const driver::SystemExit exit = exitOf(row.leave);
        EXPECT_EQ(row.code, exit.code) << row.what;
        EXPECT_TRUE(row.outcome == exit.outcome) << row.what;
    }
    RunSwitches::xml_output = xml;
}

}  // namespace
