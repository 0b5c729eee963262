// The page server's settings of a run: every option of the web wizard's
// server reaches it, and a run without them keeps the server's defaults.
#include <gtest/gtest.h>

#include <string>

#include "installer/driver/WebModeEntry.h"
#include "installer/options/Options.h"
#include "web_ui/PageServer.h"

namespace page_server_settings_of_run_test {

// Joins six settings into one labelled line, so a single string comparison covers them all and a
// failure shows which one differs. A setting not added here goes unchecked in both rows.
std::string fields(const PageServerSettings& settings) {
    return "port=" + std::to_string(settings.port) + " cert=" + settings.ssl_cert +
           " protocols=" + settings.ssl_protocols + " ciphers=" + settings.ssl_ciphers +
           " preference=" + settings.ssl_cipher_server_preference +
           " trusted=" + settings.trusted_proxy;
}

TEST(PageServerSettingsOfRun, EachWebOptionReachesThePageServer) {
    // Each value should differ from the server's default: with an equal one, the first row would
    // still pass if the option were lost on its way.
    Options every;
    every.webPort = 9443;
    every.sslCert = "/etc/deckwright/wizard.pem";
    every.sslProtocols = "TLSv1.3";
    every.sslCiphers = "ECDHE+AESGCM";
    every.sslCipherServerPreference = "yes";
    every.webTrustedProxy = "10.0.0.7";
    // Default-constructed, so the second row follows the server's own defaults instead of
    // repeating them as literals.
    const PageServerSettings defaults;
    const struct {
        const char* what;
        Options options;
        std::string expected;
    } rows[] = {
        {"every option set", every,
         "port=9443 cert=/etc/deckwright/wizard.pem protocols=TLSv1.3 ciphers=ECDHE+AESGCM "
         "preference=yes trusted=10.0.0.7"},
        {"a run without options", Options(), fields(defaults)},
    };
    // EXPECT_EQ doesn't end the test, so the second row is checked even when the first fails.
    for (const auto& row : rows)
        EXPECT_EQ(row.expected, fields(driver::page_server_settings(row.options))) << row.what;
}

}  // namespace page_server_settings_of_run_test
