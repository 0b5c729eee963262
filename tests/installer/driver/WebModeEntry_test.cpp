// What the web mode hands to its page server, tried on a real page server:
// the reverse proxy whose forwarded scheme it believes comes from the
// options (rc key WEB_TRUSTED_PROXY), and without one no forwarded scheme is
// believed.
#include "installer/driver/WebModeEntry.h"

#include <gtest/gtest.h>

#include <string>

#include "installer/options/Options.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/web_ui/PageServerThread.h"
#include "tests/web_ui/StandInBackend.h"

namespace {

/// The "Set-Cookie" line of a response, empty when there is none.
std::string cookieLine(const std::string& response) {
    const std::size_t at = response.find("\r\nSet-Cookie: ");
    if (at == std::string::npos) return std::string();
    return response.substr(at + 14, response.find("\r\n", at + 14) - at - 14);
}

TEST(WebModeEntry, ThePageServerBelievesOnlyTheForwardedSchemeOfTheProxyTheOptionsName) {
    TempDir work;
    TestLog log(work / "test.log");
    StandInBackend backend;
    const struct {
        const char* trusted_proxy;  // the option's value
        bool secure;                // the forwarded "https" is believed: a Secure cookie
    } cases[] = {
        {"", false},
        {"192.0.2.10", false},
        {"127.0.0.1", true},
    };
    for (const auto& c : cases) {
        Options options;
        options.webTrustedProxy = c.trusted_proxy;
        PageServerSettings settings = driver::page_server_settings(options);
        EXPECT_EQ(settings.trusted_proxy, c.trusted_proxy);
        settings.backend = &backend;
        PageServerThread server(work / "empty", std::string(), settings);
        const std::string response = server.get("/", "X-Forwarded-Proto: https\r\n");
        const std::string cookie = cookieLine(response);
        EXPECT_EQ(cookie.substr(0, cookie.find('=')), c.secure ? "sessionID" : "sessionID_insecure")
            << "proxy \"" << c.trusted_proxy << "\": " << cookie << "\n"
            << response;
        EXPECT_EQ(cookie.find("; Secure") != std::string::npos, c.secure)
            << "proxy \"" << c.trusted_proxy << "\": " << cookie;
    }
}

}  // namespace
