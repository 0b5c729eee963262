// Downloads through a real forward proxy (tinyproxy with basic
// authentication) on 127.0.0.1. The mirror is named by a host name that only
// the proxy can resolve, so a file that arrives came through the proxy.

#include <gtest/gtest.h>

#include <string>

#include "common/base/Redact.h"
#include "installer/downloads/Downloader.h"
#include "installer/downloads/http_error.h"
#include "tests/installer/downloads/DownloadTestSupport.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/sandbox/ProxyServer.h"

// The names of this file are its own when it is compiled merged with others.
namespace proxy_download_test {
namespace {

const char kHost[] = "mirror.deckwright.test";
const char kUser[] = "deckwright";
const std::string kBody = "fetched through the proxy\n";

/// 200 characters, of those tinyproxy takes in its configuration.
std::string longPassword() {
    std::string password;
    while (password.size() < 200) password += "Pw-" + std::to_string(password.size()) + ".";
    return password.substr(0, 200);
}

class ProxyDownloadTest : public DownloadTest {
  protected:
    ProxyDownloadTest() : proxy_({kUser, longPassword(), {{kHost, "127.0.0.1"}}}) {
        root_.write("f", kBody);
    }

    /// The mirror's URL under the name only the proxy knows.
    std::string mirrorByName() const {
        return "http://" + std::string(kHost) + ":" + std::to_string(mirror_.httpPort()) + "/";
    }

    void useProxy(const std::string& password) {
        ProxySettings settings;
        settings.host = "127.0.0.1";
        settings.port = proxy_.port();
        settings.user = kUser;
        settings.password = password;
        downloads_.proxy = settings;
    }

    sandbox::ProxyServer proxy_;
};

TEST_F(ProxyDownloadTest, AHostThatOnlyTheProxyKnowsIsFetchedThroughIt) {
    useProxy(longPassword());
    Log::console_level = Log::DEBUG;
    StderrCapture console;
    auto d = Downloader::create("f", downloads_);
    d->addSource(mirrorByName());
    d->downloadToFile(dir_.file("f"));
    const std::string shown = console.text();

    EXPECT_EQ(kBody, readFile(dir_.file("f")));
    const std::vector<sandbox::MirrorRequest> requests = mirror_.requestsFor("/f");
    ASSERT_EQ(1u, requests.size());
    EXPECT_NE(std::string::npos, requests[0].header("Via").find("tinyproxy"))
        << "the request came through the proxy";
    EXPECT_NE(std::string::npos, proxy_.logText().find(mirrorByName() + "f"));
    // The 200-character password worked and shows nowhere.
    EXPECT_EQ(std::string::npos, logText().find(longPassword())) << logText();
    EXPECT_EQ(std::string::npos, shown.find(longPassword())) << shown;
    EXPECT_EQ("***", redact_secrets(longPassword()));
}

TEST_F(ProxyDownloadTest, WrongCredentialsFailWithTheProxysStatus) {
    useProxy("not the password");
    auto d = Downloader::create("f", downloads_);
    d->addSource(mirrorByName());
    try {
        d->downloadToFile(dir_.file("f"));
        FAIL() << "downloaded with wrong proxy credentials";
    } catch (const http_error& e) {
        EXPECT_EQ(401, e.status()) << e.message();
        EXPECT_EQ(mirrorByName() + "f", e.url());
    }
    EXPECT_TRUE(mirror_.requests().empty());
    EXPECT_EQ("", readFile(dir_.file("f")));
}

}  // namespace
}  // namespace proxy_download_test
