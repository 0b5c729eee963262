// The whole web installation as an operator makes it: the program in web
// mode inside a throwaway root with the sample mirror, its page server
// reached by headless Chromium, a login by the secret link and one through
// PAM's form, the wizard's pages walked to a finished installation, and the
// packages then in the root's package database.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/installer/driver/ProgramInRoot.h"
#include "tests/support/FreePort.h"
#include "tests/support/sandbox/SampleMirrorSite.h"
#include "tests/support/sandbox/ThrowawayRoot.h"
#include "tests/web_ui/ChromiumBrowser.h"

namespace {

const char kSecret[] = "browsersecretbrowsersecretbrowse";
const char kRootPassword[] = "Pam-login-of-the-test";

class WebInstallInBrowser : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ProgramInRoot::privateIpc();
        site = new sandbox::SampleMirrorSite(SAMPLE_MIRROR_DIR);
    }
    static void TearDownTestSuite() { delete site; }

    WebInstallInBrowser() : browser_(ChromiumBrowser::shared()), port_(freePort()) {
        site->prepareDebianRoot(root_);
        root_.writeFile("/root/.deckwrightrc", "SKIP_REPOSITORIES_CHECK = yes\nWEB_PORT = " +
                                                   std::to_string(port_) + "\n");
        root_.runChecked(std::string("echo 'root:") + kRootPassword + "' | chpasswd");
        browser_.forgetCookies();
    }
    ~WebInstallInBrowser() override {
        if (!installer_) return;
        installer_->stop();
        if (HasFailure())
            ADD_FAILURE() << "the installer said:\n"
                          << output_ << installer_->readAll() << "\nits log:\n"
                          << ProgramInRoot(root_).log();
    }

    /// The program in web mode; returns once it says where the wizard is.
    void startInstaller() {
        // Under AddressSanitizer the interceptor of crypt() resolves the real
        // one at start-up: libcrypt, which PAM's modules load later, must be
        // there from the start, or pam_unix calls a null pointer.
        const std::string preload =
            "LD_PRELOAD=/lib/x86_64-linux-gnu/libcrypt.so.1 "
            "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\" ";
        installer_ = root_.start(std::string("cd / && HOME=/root WEB_SECRET=") + kSecret + " " +
                                 preload + ProgramInRoot::program() +
                                 " --web-interface --disable-browser --no-daemon --source " +
                                 site->catalogueUrl() + " 2>&1");
        std::string line;
        while (installer_->readLine(&line)) {
            output_ += line + "\n";
            if (line.find(":" + std::to_string(port_)) != std::string::npos) return;
        }
        FAIL() << "the installer ended before its wizard was served:\n" << output_;
    }

    std::string url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }

    static void expectClean(const BrowserPage& page) { EXPECT_EQ(page.problems(), "") << page.url; }

    static sandbox::SampleMirrorSite* site;
    sandbox::ThrowawayRoot root_;
    ChromiumBrowser& browser_;
    int port_;
    std::unique_ptr<sandbox::ChildProcess> installer_;
    std::string output_;
};

sandbox::SampleMirrorSite* WebInstallInBrowser::site = nullptr;

TEST_F(WebInstallInBrowser, LoginsBySecretLinkAndByPamThenTheWholeInstallation) {
    startInstaller();
    BrowserPage page = browser_.open(url("/?secret=") + kSecret, "e2e-1-secret-link");
    expectClean(page);
    EXPECT_EQ(page.url, url("/installer/summary.html")) << output_;

    // A second browser logs in with the root account of the root through PAM.
    browser_.forgetCookies();
    page = browser_.open(url("/"), "e2e-2-login");
    expectClean(page);
    browser_.type("#login", "root");
    browser_.type("#password", kRootPassword);
    page = browser_.click("#submit_user", "e2e-3-after-login");
    expectClean(page);
    page = browser_.waitFor("return location.pathname == '/installer/summary.html'", 30);
    EXPECT_EQ(browser_.source().find(kRootPassword), std::string::npos);

    // The wizard, page after page, as the installer leads: the sample
    // product's recommended installation with its required settings.
    page = browser_.click("a[href*='iup.html']", "e2e-4-products");
    expectClean(page);
    std::string walked;
    for (int step = 5; step < 20; ++step) {
        const std::string path = page.url.substr(url("").size());
        const std::string shot = "e2e-" + std::to_string(step);
        walked += path + "\n";
        if (path.rfind("/installer/summary.html", 0) == 0) break;
        if (path == "/installer/iup.html" || path == "/installer/installation_types.html") {
            browser_.script(
                "var box = document.getElementById('checker_vexon');"
                "if (box && !box.checked) box.click()");
            page = browser_.click("#submit_button", shot);
        } else if (path == "/installer/examine.html") {
            browser_.click("input[name=strong_yes]", "", false);
            page = browser_.click("#continue", shot);
        } else if (path == "/installer/cp.html") {
            browser_.type("#vexon_admin_email", "ops@panel.example");
            browser_.type("#vexon_admin_password", "correct-horse-battery");
            browser_.type("#vexon_hostname", "panel.example");
            page = browser_.click("#continue", shot);
        } else if (path == "/installer/install_progress.html") {
            browser_.waitFor(
                "var ok = document.getElementById('ok_button');"
                "return ok !== null && ok.offsetParent !== null",
                600, shot + "-installed");
            page = browser_.click("#ok_button", shot);
        } else {
            page = browser_.click("#continue", shot);
        }
        expectClean(page);
    }
    EXPECT_EQ(page.url.rfind(url("/installer/summary.html"), 0), 0u) << walked;

    const std::string installed = root_.runChecked(
        "dpkg-query -W -f='${db:Status-Abbrev} ${Package}\\n' 'vx-*' 2>/dev/null | grep '^ii' || "
        "true");
    EXPECT_NE(installed.find("vx-base"), std::string::npos) << installed << output_;
    EXPECT_NE(installed.find("vx-web-apache"), std::string::npos) << installed;
    // Neither the operator's password nor a password setting is logged.
    const std::string log = ProgramInRoot(root_).log();
    EXPECT_EQ(log.find(kRootPassword), std::string::npos);
    EXPECT_EQ(log.find("correct-horse-battery"), std::string::npos);
}

}  // namespace
