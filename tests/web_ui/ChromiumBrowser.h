#pragma once

#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {
class ChildProcess;
}

/// What the browser saw of a page it loaded (see ChromiumBrowser).
struct BrowserPage {
    std::string url;    ///< the address the browser ended on
    std::string title;  ///< the document's title
    std::string shot;   ///< the path of its screenshot; empty when none was asked for
    /// The browser log at level SEVERE since the last page: script errors,
    /// failed loads, refused content.
    std::vector<std::string> errors;
    /// Every address requested since the last page that is not on 127.0.0.1.
    std::vector<std::string> foreign;

    /// The errors and foreign requests, one a line; empty for a clean page,
    /// so a test writes EXPECT_EQ(page.problems(), "").
    std::string problems() const;
};

/// Headless Chromium driven through selenium by tests/web_ui/browser_driver.py:
/// a throwaway profile, no name but 127.0.0.1 resolving and every proxy
/// pointing at a closed loopback port, so pages under test can reach no other
/// host. Screenshots go to test-artifacts/browser/<test binary>/ in the build
/// tree.
///
/// Starting the browser takes seconds: a test binary uses one session for all
/// its tests (shared()) and is registered as one CTest test
/// (deckwright_browser_test in tests/CMakeLists.txt). Every call throws
/// std::runtime_error with the browser's own words when the browser fails
/// (no such element, a page that never finished loading, a dead driver).
class ChromiumBrowser {
  public:
    ChromiumBrowser();
    ~ChromiumBrowser();
    ChromiumBrowser(const ChromiumBrowser&) = delete;
    ChromiumBrowser& operator=(const ChromiumBrowser&) = delete;

    /// How long waitFor() waits for a page that the installer leads to by
    /// itself (a posted form, a cancel): the page server holds a posted form
    /// until the installer has answered, which a loaded machine makes slow,
    /// so only a hang runs into this bound.
    static const int kPageSeconds = 300;

    /// The session of this test binary, started at the first call and ended
    /// when the binary exits. Use it from the main thread only.
    static ChromiumBrowser& shared();

    /// Loads url and waits until the document is complete; shot names the
    /// screenshot (a file name without ".png"; empty: none).
    BrowserPage open(const std::string& url, const std::string& shot = std::string());
    /// Clears the input field that the CSS selector finds and types text.
    void type(const std::string& css, const std::string& text);
    /// Clicks the element that the CSS selector finds; when navigates, waits
    /// for the next document (a link, a submit button) to complete.
    BrowserPage click(const std::string& css, const std::string& shot = std::string(),
                      bool navigates = true);
    /// Runs a script in the page and answers its result as text ("" for
    /// none): "return document.cookie", "return $('x').value".
    std::string script(const std::string& javascript);
    /// The current document as the browser holds it.
    std::string source();
    /// Runs the script (a body that returns a value) until it returns true,
    /// for at most seconds, and reports the page then: for pages that change
    /// by themselves (a progress page that polls). Throws when time runs out.
    BrowserPage waitFor(const std::string& javascript, int seconds,
                        const std::string& shot = std::string());
    /// Drops every cookie, so that the next page starts a new session.
    void forgetCookies();
    /// Leaves the current page for an empty one, dropping what it logged:
    /// a test ends so while its page server still runs, and a page that
    /// polls cannot fail against the server gone into the next test's log.
    void leavePage();
    /// Acts as a phone of that width in pixels from the next page on (mobile
    /// viewport, as a phone's browser lays pages out); 0: the desktop again.
    void emulatePhone(int width);
    /// What makes the current page hard to read on the phone emulated: text
    /// shown smaller than 12 px (its size times the zoom the page is shown
    /// at), a page wider than the screen. Empty when nothing does.
    std::string phoneReadingProblems();

    /// The folder of this binary's screenshots and of the driver's log.
    const std::string& artifacts() const { return artifacts_; }

  private:
    using Request = std::vector<std::pair<std::string, std::string>>;
    /// The page after the wizard's "refreshing itself" page, when page is one.
    BrowserPage afterRefreshing(const BrowserPage& page, const std::string& shot);
    /// Sends the request and reads its answer; waits beyond the usual limit
    /// by extra_milliseconds.
    boost::property_tree::ptree call(const Request& request, int extra_milliseconds = 0);
    std::string readLine(int milliseconds);

    std::string artifacts_;
    int channel_ = -1;
    std::string buffer_;
    std::unique_ptr<sandbox::ChildProcess> driver_;
};
