// The login page and a wizard page in a real browser: headless Chromium loads
// them from the real page server, which asks the file-backed stand-in
// installer over the real transport, with no script error and nothing
// fetched from another host.

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <memory>

#include "common/base/Messages.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/web_ui/ChromiumBrowser.h"
#include "tests/web_ui/FixtureBackend.h"
#include "tests/web_ui/PageServerThread.h"
#include "web_ui/SessionStore.h"
#include "web_ui/password_check.h"

namespace {

const char kSecret[] = "a-secret-of-the-test";

class PagesInBrowser : public ::testing::Test {
  protected:
    void TearDown() override { browser_.leavePage(); }
    PagesInBrowser() : log_(work_ / "test.log"), browser_(ChromiumBrowser::shared()) {
        Messages::setLocale("en_US");
        FixtureBackend::shared().useFolder(WEB_FIXTURES_DIR "/examine");
        server_.reset(new PageServerThread(work_ / "empty", kSecret));
        // A new session for every test: no cookie of an earlier one.
        browser_.forgetCookies();
    }
    ~PagesInBrowser() override { Messages::setLocale("en_US"); }

    /// Checks a page the browser loaded: no error, no other host, a screenshot.
    static void expectClean(const BrowserPage& page) {
        EXPECT_EQ(page.problems(), "") << page.url;
        EXPECT_TRUE(boost::filesystem::file_size(page.shot) > 0) << page.shot;
    }

    TempDir work_;
    TestLog log_;
    ChromiumBrowser& browser_;
    std::unique_ptr<PageServerThread> server_;
};

TEST_F(PagesInBrowser, TheLoginPageLoadsCleanWithItsAssets) {
    const BrowserPage page = browser_.open(server_->url("/"), "login");
    expectClean(page);
    EXPECT_FALSE(page.title.empty());
    // The style sheet, the framework and the logo arrived.
    EXPECT_EQ(browser_.script("return typeof Prototype"), "object");
    EXPECT_EQ(browser_.script("return document.styleSheets[0].cssRules.length > 0"), "True");
    EXPECT_EQ(browser_.script("return document.querySelector('img').naturalWidth > 0"), "True");
}

TEST_F(PagesInBrowser, ALanguageChangeShowsTheLoginPageAgainWithoutThePassword) {
    const std::string password = "typed-but-never-sent-back";
    browser_.open(server_->url("/installer/"));
    browser_.type("#login", "operator");
    browser_.type("#password", password);
    const BrowserPage page =
        browser_.click("select[name=login_locale] option[value=de_DE]", "login-de_DE");
    expectClean(page);
    EXPECT_EQ(browser_.script("return document.querySelector('select[name=login_locale]').value"),
              "de_DE");
    EXPECT_EQ(browser_.script("return $('password').value"), "");
    EXPECT_EQ(browser_.script("return $('login').value"), "operator");
    EXPECT_EQ(browser_.source().find(password), std::string::npos);
    EXPECT_EQ(log_.text().find(password), std::string::npos);
}

TEST_F(PagesInBrowser, TheSecretLinkLeadsToTheInstallersPageOnce) {
    const BrowserPage page =
        browser_.open(server_->url(std::string("/?secret=") + kSecret), "examine");
    EXPECT_EQ(page.url, server_->url("/installer/examine.html"));
    expectClean(page);
    // The installer's texts arrive as text: no markup of theirs runs (an
    // alert would fail the next call) or shows.
    EXPECT_NE(
        browser_.script("return document.body.textContent").find("<script>alert(1)</script> ports"),
        std::string::npos);
    EXPECT_EQ(browser_.script("return document.querySelectorAll('img[src=x]').length"), "0");
    EXPECT_EQ(browser_.script("return document.querySelectorAll('a[href^=javascript]').length"),
              "0");

    browser_.forgetCookies();
    const BrowserPage again =
        browser_.open(server_->url(std::string("/?secret=") + kSecret), "secret-again");
    expectClean(again);
    EXPECT_EQ(browser_.script("return $('password') !== null"), "True");
}

// A browser on a form page is signed out by another browser's login; when
// it goes on, it gets the login page with the login of the page server's
// own account filled in (not one taken from the form it posted, which has
// none) and a word that another browser signed in.
TEST_F(PagesInBrowser, ABrowserSignedOutByAnotherLoginIsToldWhyOnItsNextPage) {
    // The other browser comes back with the session that a restarted
    // installer restores (its login, too, signs every other browser out).
    const std::string restored(28, 'r');
    server_->state().sessions() = SessionStore(restored);
    const BrowserPage examine =
        browser_.open(server_->url(std::string("/?secret=") + kSecret), "takeover-examine");
    ASSERT_EQ(examine.url, server_->url("/installer/examine.html"));
    const std::string other =
        server_->get("/installer/", "Cookie: sessionID_insecure=" + restored + "\r\n");
    ASSERT_EQ(other.compare(0, 12, "HTTP/1.1 303"), 0) << other;

    const BrowserPage page = browser_.click("#continue", "takeover-signed-out");
    expectClean(page);
    EXPECT_EQ(browser_.script("return $('password') !== null"), "True");
    EXPECT_EQ(browser_.script("return $('login').value"), current_user_name());
    EXPECT_EQ(browser_.script("return $('signed_out_elsewhere').textContent.trim()"),
              Messages().get("web_signed_out_elsewhere"));
    const std::string shown = browser_.script("return document.body.innerText");
    EXPECT_EQ(shown.find(Messages().get("web_bad_login")), std::string::npos) << shown;
    EXPECT_EQ(shown.find(Messages().get("web_connection_error")), std::string::npos) << shown;
}

// The checks above pass only because the browser reports what they look for.
TEST_F(PagesInBrowser, TheBrowserReportsScriptErrorsAndOtherHosts) {
    const BrowserPage page = browser_.open(
        "data:text/html,<img src='http://192.0.2.1/x.png'><script>no_such_function()</script>");
    EXPECT_EQ(page.foreign, std::vector<std::string>{"http://192.0.2.1/x.png"});
    EXPECT_NE(page.problems().find("no_such_function is not defined"), std::string::npos)
        << page.problems();
}

TEST_F(PagesInBrowser, OnAPhoneTheTextIsReadableAndNothingSpillsSideways) {
    browser_.emulatePhone(390);
    const struct {
        const char* path;
        const char* shot;
    } pages[] = {
        {"/", "phone-login"},
        {"/?secret=a-secret-of-the-test", "phone-examine"},
    };
    for (const auto& page : pages) {
        const BrowserPage shown = browser_.open(server_->url(page.path), page.shot);
        EXPECT_EQ(browser_.script("return window.innerWidth"), "390") << page.path;
        EXPECT_EQ(browser_.phoneReadingProblems(), "") << page.path << " " << shown.shot;
    }
    browser_.emulatePhone(0);
}

}  // namespace
