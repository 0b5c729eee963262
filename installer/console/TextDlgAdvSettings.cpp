// The advanced settings page: the source, the downloads folder, the proxy (never its
// password) and the download retries.
#include "installer/console/TextDlgAdvSettings.h"

#include "common/base/Messages.h"
#include "common/system/ProxySettings.h"
#include "installer/options/Options.h"

// Shows the settings once and then loops on the answer until the user goes back or quits; nothing
// here can be edited. The constructor copies the values into inherited fields, run() calls draw()
// and reads the answers, and draw() hands the network part to drawNetworkSettings(). A wrong
// answer prints a retry text without drawing the page again.
TextDlgAdvSettings::TextDlgAdvSettings(ConsoleIo& io, const std::string& source_,
                                       const std::string& target_, const ProxySettings& proxy,
                                       int retries)
    : TextDialog(io) {
    source = source_;
    target = target_;
    proxyHost = proxy.host;
    proxyPort = proxy.port;
    proxyUser = proxy.user;
    proxyPassword = proxy.password;
    downloadRetries = retries;
}

int TextDlgAdvSettings::run() {
    draw();
    for (;;) {
        // Under noBack the hint offers Q alone, and the test below ignores B and P, so both end in
        // the retry text.
        const Answer answer = noBack ? askChoice("Q", "Q") : askChoice("B/q", "B");
        if (!noBack && (answer.isLetter('B') || answer.isLetter('P'))) return BACK;
        if (answer.isLetter('Q')) return QUIT;
        say("wizard_prompt_action_retry");
    }
}

void TextDlgAdvSettings::draw() const {
    showHeader(Messages().get("settings_page_hdr"));
    say("wizard_current_settings");
    print("\n");
    say("source_product_source");
    // Only a leading slash makes a source local: "/srv/repo" is local, while a host name or an
    // empty string counts as network.
    const bool local = !source.empty() && source[0] == '/';
    if (source == Options::kDefaultSource) {
        say("source_from_vexon");
    } else {
        say(local ? "source_from_local" : "source_from_network");
        print(" " + source);
    }
    print("\n");
    // A local source needs no download, so the folder, proxy and retries are left out.
    if (!local) drawNetworkSettings();
    print("\n");
    say("settings_page_body");
    print("\n");
    say("settings_page_cfg");
    const std::vector<std::string> candidates = Options::getRcFileCandidates();
    // The last candidate is the one shown; the empty test is needed because back() on an empty
    // vector is undefined.
    print((candidates.empty() ? std::string() : candidates.back()) + "\n\n");
    say("wizard_legend_header");
    print("\n");
    if (!noBack) {
        say("wizard_legend_b_back");
        print("\n");
    }
    say("wizard_legend_q_quit");
    print("\n\n");
    say("wizard_prompt_action");
}

void TextDlgAdvSettings::drawNetworkSettings() const {
    say("source_target_dir");
    print(target + "\n");
    if (proxyHost.empty()) {
        say("proxy_no_proxy");
        print("\n");
    } else {
        say("proxy_proxy_host");
        print(proxyHost + ":" + std::to_string(proxyPort) + "\n");
        if (proxyUser.empty()) {
            say("proxy_no_auth");
        } else {
            say("proxy_auth");
            print(proxyUser);
        }
        print("\n");
    }
    say("settings_download_retries");
    print(std::to_string(downloadRetries) + "\n");
}
