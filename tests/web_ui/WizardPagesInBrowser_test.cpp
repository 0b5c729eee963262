// The scripts of the components, parameters and progress pages in a real
// browser: headless Chromium loads each page from the real page server,
// which asks the file-backed stand-in installer over the real transport.

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "common/base/Messages.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/web_ui/ChromiumBrowser.h"
#include "tests/web_ui/FixtureBackend.h"
#include "tests/web_ui/PageServerThread.h"
#include "web_ui/SessionStore.h"

namespace {

const char wizard_secret[] = "secret-of-the-wizard-pages";

class WizardPagesInBrowser : public ::testing::Test {
  protected:
    void TearDown() override { browser_.leavePage(); }
    WizardPagesInBrowser() : log_(work_ / "test.log"), browser_(ChromiumBrowser::shared()) {
        Messages::setLocale("en_US");
        browser_.forgetCookies();
    }

    /// Logs in by the secret link and lands on the page the fixtures of
    /// folder name as the installer's current one; sessions: the server's
    /// store of login sessions.
    BrowserPage openWizard(const std::string& folder, const std::string& shot,
                           SessionStore sessions = SessionStore()) {
        FixtureBackend::shared().useFolder(std::string(WEB_FIXTURES_DIR) + "/" + folder);
        server_.reset(new PageServerThread(work_ / "empty", wizard_secret, PageServerSettings(),
                                           std::move(sessions)));
        const BrowserPage page =
            browser_.open(server_->url(std::string("/?secret=") + wizard_secret), shot);
        EXPECT_EQ(page.problems(), "") << page.url;
        EXPECT_TRUE(boost::filesystem::file_size(page.shot) > 0) << page.shot;
        return page;
    }

    /// Waits until the script condition holds in the page (it is asked
    /// again after every answer; the limit only ends a broken page).
    bool waitFor(const std::string& condition) {
        for (int i = 0; i < 1500; ++i) {
            if (browser_.script("return " + condition) == "True") return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    /// Waits until the installer has been sent count requests of command
    /// (the limit only ends a broken page).
    static bool waitForRequests(const std::string& command, std::size_t count) {
        for (int i = 0; i < 1500; ++i) {
            std::size_t seen = 0;
            for (const std::string& request : FixtureBackend::shared().requests())
                if (FixtureBackend::commandOf(request) == command) ++seen;
            if (seen >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    std::string field(const std::string& name) {
        return browser_.script("return document.getElementsByName('" + name + "')[0].value");
    }
    bool shown(const std::string& id) {
        return browser_.script("return $('" + id + "').visible()") == "True";
    }

    TempDir work_;
    TestLog log_;
    ChromiumBrowser& browser_;
    std::unique_ptr<PageServerThread> server_;
};

TEST_F(WizardPagesInBrowser, TheComponentsTreeStartsFromTheInstallersMarks) {
    const BrowserPage page = openWizard("components", "components");
    EXPECT_EQ(page.url, server_->url("/installer/select_components.html"));
    EXPECT_EQ(field("product_list"), "vexon sitebuilder");
    EXPECT_EQ(field("vexon_components"), "base backup spam apache nginx");
    EXPECT_EQ(field("sitebuilder_components"), "editor themes core");
    // Marked for removal, but without uninstall support: it stays.
    EXPECT_EQ(field("vexon_base"), "leave");
    EXPECT_EQ(browser_.script("return $$('#control_vexon_base option').length"), "1");
    EXPECT_EQ(field("vexon_backup"), "remove");
    EXPECT_EQ(field("vexon_spam"), "install");
    EXPECT_EQ(field("vexon_nginx"), "install");
    EXPECT_EQ(field("vexon_apache"), "leave");
    EXPECT_EQ(browser_.script("return $('control_vexon_nginx').checked"), "True");
    EXPECT_NE(browser_.script("return $('box_vexon').textContent").find("Backup <manager>"),
              std::string::npos);
    // Each component's status is a word too, not the colour of its icon alone.
    const struct {
        const char* row;
        const char* status;
    } statuses[] = {{"row_vexon_backup", "Installed"}, {"row_vexon_spam", "Not installed"}};
    for (const auto& s : statuses)
        EXPECT_EQ(browser_.script("return $('" + std::string(s.row) +
                                  "').querySelector('.component-status').textContent"),
                  s.status)
            << s.row;
    // A product without uninstall support: check boxes, the installed and
    // the required ones fixed, the installed ones hidden at first.
    EXPECT_EQ(browser_.script("return $('control_sitebuilder_editor').disabled"), "True");
    EXPECT_EQ(browser_.script("return $('control_sitebuilder_core').disabled"), "True");
    EXPECT_EQ(browser_.script("return $('control_sitebuilder_themes').disabled"), "False");
    EXPECT_FALSE(shown("row_sitebuilder_editor"));
    EXPECT_TRUE(shown("row_sitebuilder_themes"));
    browser_.click("#show_only_installed_sitebuilder", "", false);
    EXPECT_TRUE(shown("row_sitebuilder_editor"));

    browser_.click("#control_vexon_backup option[value=leave]", "", false);
    EXPECT_EQ(field("vexon_backup"), "leave");
    browser_.click("#control_vexon_apache", "", false);
    EXPECT_EQ(field("vexon_apache"), "install");
    EXPECT_EQ(field("vexon_nginx"), "leave");
    browser_.click("#control_sitebuilder_themes", "", false);
    EXPECT_EQ(field("sitebuilder_themes"), "leave");

    browser_.click("#continue", "components-posted");
    std::string posted;
    for (const std::string& request : FixtureBackend::shared().requests())
        if (FixtureBackend::commandOf(request) == "component_selection") posted = request;
    EXPECT_NE(posted.find("<product id=\"vexon\"><components><component id=\"base\" "
                          "state=\"leave\" /><component id=\"backup\" state=\"leave\" />"
                          "<component id=\"spam\" state=\"install\" /><component id=\"apache\" "
                          "state=\"install\" /><component id=\"nginx\" state=\"leave\" />"),
              std::string::npos)
        << posted;
    EXPECT_NE(posted.find("<component id=\"themes\" state=\"leave\" /><component id=\"core\" "
                          "state=\"install\" />"),
              std::string::npos)
        << posted;
}

TEST_F(WizardPagesInBrowser, ParametersShowTheChosenBranchAndEnableSubSettingsWithTheirBox) {
    const BrowserPage page = openWizard("params", "parameters");
    EXPECT_EQ(page.url, server_->url("/installer/cp.html"));
    EXPECT_TRUE(shown("vexon_db_remote"));
    EXPECT_FALSE(shown("vexon_db_cluster"));
    browser_.click("#vexon_db option[value=cluster]", "", false);
    EXPECT_FALSE(shown("vexon_db_remote"));
    EXPECT_TRUE(shown("vexon_db_cluster"));
    browser_.click("#vexon_db option[value=local]", "", false);
    EXPECT_FALSE(shown("vexon_db_remote"));
    EXPECT_FALSE(shown("vexon_db_cluster"));

    EXPECT_EQ(browser_.script("return $('vexon_relay').disabled"), "True");
    EXPECT_EQ(browser_.script("return $('vexon_relay-port').disabled"), "True");
    browser_.click("#vexon_mail", "", false);
    EXPECT_EQ(browser_.script("return $('vexon_relay').disabled"), "False");
    EXPECT_EQ(browser_.script("return $('vexon_relay-port').disabled"), "False");
    EXPECT_EQ(field("vexon_parameters"), "db db_host db_nodes mail relay relay-port ");

    // The installer refuses the values: the page says so in an alert that
    // takes the focus from the field the operator was last in.
    browser_.click("#vexon_relay", "", false);
    const BrowserPage refused = browser_.click("#continue", "parameters-refused");
    EXPECT_EQ(refused.problems(), "");
    EXPECT_EQ(browser_.script("return document.activeElement.id"), "message_banner");
    EXPECT_EQ(browser_.script("return document.activeElement.getAttribute('role')"), "alert");
    EXPECT_NE(browser_.script("return document.activeElement.textContent").find("Some fields"),
              std::string::npos);
}

TEST_F(WizardPagesInBrowser, TheProgressPagePollsUntilCompletedAndShowsOk) {
    const BrowserPage page = openWizard("progress", "progress-start");
    EXPECT_EQ(page.url, server_->url("/installer/install_progress.html"));
    ASSERT_TRUE(waitFor("$('successor').visible()"));
    EXPECT_TRUE(shown("vexon_ok"));
    // The finished product's icon has its words beside it.
    EXPECT_EQ(browser_.script("return $('vexon_ok').textContent"),
              "All changes were applied successfully.");
    EXPECT_FALSE(shown("vexon_progress"));
    EXPECT_FALSE(shown("vexon_waiting"));
    EXPECT_TRUE(shown("success_note"));
    EXPECT_FALSE(shown("errors_note"));
    EXPECT_TRUE(shown("ok_button"));
    const std::string console = browser_.script("return $('console_content').textContent");
    EXPECT_NE(console.find("Unpacking vx-base <1>"), std::string::npos) << console;
    EXPECT_NE(console.find("Setting up vx-base"), std::string::npos) << console;
    const BrowserPage done = browser_.click("#ok_button", "progress-done", false);
    EXPECT_EQ(done.problems(), "");
}

// The operator's stop ended the installation, and the installer with it: the
// page says so with what the stop left (as text), calls it no error, and
// offers neither the log nor the summary of a server that is gone.
TEST_F(WizardPagesInBrowser, AStoppedInstallationSaysWhatTheStopLeftAndOffersNoLinks) {
    openWizard("progress-stopped", "progress-stopped");
    ASSERT_TRUE(waitFor("$('successor').visible()"));
    EXPECT_TRUE(shown("stopped_note"));
    EXPECT_EQ(browser_.script("return $('stopped_left').textContent"),
              "No package was changed. <b>");
    EXPECT_TRUE(shown("vexon_stopped"));
    EXPECT_EQ(browser_.script("return $('vexon_stopped').textContent"),
              Messages().get("user_canceled"));
    for (const char* gone :
         {"vexon_error", "errors_note", "success_note", "ok_form", "inactivity_note"})
        EXPECT_FALSE(shown(gone)) << gone;
}

// A failed reading of the catalogue: the page counts the seconds to the next
// try down and loads itself again at the end, and its button asks the
// installer to start anew, which reads the catalogue at once.
TEST_F(WizardPagesInBrowser, TheCatalogueErrorCountsDownToItsNextTryAndTriesAtOnce) {
    const BrowserPage page = openWizard("catalogue-error", "catalogue-error");
    EXPECT_EQ(page.url, server_->url("/installer/iup.html"));
    const std::string count = "document.getElementById('catalogue_countdown').textContent";
    // Three seconds from the answer; a busy machine may show the page a
    // second or two into them.
    const int first = std::stoi(browser_.script("return " + count));
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 3);
    if (first > 1) EXPECT_TRUE(waitFor(count + " == '" + std::to_string(first - 1) + "'"));
    EXPECT_EQ(browser_.script("return document.getElementById('catalogue_try_now').value"),
              Messages().get("web_catalogue_try_now"));
    // At the end of the count the page asks the installer again.
    EXPECT_TRUE(waitForRequests("get_releases_list", 2));
    // Each try fails again and counts down anew, and the page reloads at
    // the end of each count: on a busy machine a reload may come between
    // finding the button and clicking it. The click is then made on the
    // page that came instead.
    for (int attempt = 1;; ++attempt) {
        browser_.waitFor("return document.readyState == 'complete' && "
                         "document.getElementById('catalogue_try_now') != null",
                         30);
        try {
            browser_.click("#catalogue_try_now", "catalogue-try-now");
            break;
        } catch (const std::exception& e) {
            const std::string what = e.what();
            if (what.find("StaleElementReferenceException") == std::string::npos || attempt == 5)
                throw;
        }
    }
    EXPECT_TRUE(waitForRequests("clear", 1));
}

// The gauge's images say its reading in words as it moves, for readers
// that cannot see the bar.
TEST_F(WizardPagesInBrowser, TheGaugesWordsFollowItsReading) {
    openWizard("progress", "progress-words");
    ASSERT_TRUE(waitFor("$('successor').visible()"));
    const struct {
        int percent;
        const char* done;
        const char* to_go;
    } readings[] = {{40, "40% completed", "60% to go"}, {100, "100% completed", "0% to go"}};
    for (const auto& reading : readings) {
        browser_.script("setGauge('vexon', " + std::to_string(reading.percent) + ")");
        for (const char* half : {"vexon_empty_half1", "vexon_filled_half1"})
            EXPECT_EQ(browser_.script(std::string("return $('") + half + "').alt"), reading.done)
                << half;
        for (const char* half : {"vexon_empty_half2", "vexon_filled_half2"})
            EXPECT_EQ(browser_.script(std::string("return $('") + half + "').alt"), reading.to_go)
                << half;
    }
}

TEST_F(WizardPagesInBrowser, ALostSessionShowsTheConnectionNote) {
    openWizard("progress", "progress-lost-start");
    ASSERT_TRUE(waitFor("$('successor').visible()"));
    EXPECT_FALSE(shown("connection_error"));
    browser_.forgetCookies();
    browser_.script("pollProgress()");
    EXPECT_TRUE(waitFor("$('connection_error').visible()"));
    EXPECT_FALSE(shown("proxy_connection_error"));
    browser_.click("#connection_error", "progress-lost", false);
}

// Another browser's login signs this one out while it shows the progress:
// its next poll sends it to the login page, which says why, instead of
// calling the connection lost.
TEST_F(WizardPagesInBrowser, ABrowserSignedOutByAnotherLoginLeavesTheProgressForTheLoginPage) {
    // The other browser comes back with the session that a restarted
    // installer restores (its login, too, signs every other browser out).
    const std::string restored(28, 'r');
    openWizard("progress", "progress-before-takeover", SessionStore(restored));
    ASSERT_TRUE(waitFor("$('successor').visible()"));
    const std::string other =
        server_->get("/installer/", "Cookie: sessionID_insecure=" + restored + "\r\n");
    ASSERT_EQ(other.compare(0, 12, "HTTP/1.1 303"), 0) << other;
    browser_.script("pollProgress()");
    const BrowserPage page =
        browser_.waitFor("return document.getElementById('signed_out_elsewhere') !== null", 60,
                         "progress-signed-out");
    // (The browser logs the poll's 401, the event that sent it here.)
    EXPECT_EQ(page.url, server_->url("/installer/install_progress.html"));
    EXPECT_EQ(browser_.script("return $('signed_out_elsewhere').textContent.trim()"),
              Messages().get("web_signed_out_elsewhere"));
    EXPECT_EQ(browser_.script("return $('password') !== null"), "True");
    const std::string shown = browser_.script("return document.body.innerText");
    EXPECT_EQ(shown.find(Messages().get("web_connection_error")), std::string::npos) << shown;
}

TEST_F(WizardPagesInBrowser, OnAPhoneEveryPageReadsWellAndStaysOnTheScreen) {
    browser_.emulatePhone(390);
    for (const char* folder : {"selection", "components", "params", "progress"}) {
        const BrowserPage page = openWizard(folder, std::string("phone-") + folder);
        EXPECT_EQ(browser_.phoneReadingProblems(), "") << page.url << " " << page.shot;
    }
    browser_.emulatePhone(0);
}

}  // namespace
