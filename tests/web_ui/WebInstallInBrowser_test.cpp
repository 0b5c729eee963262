// The whole web installation as an operator makes it: the program in web
// mode inside a throwaway root with the sample mirror, its page server
// reached over HTTPS by headless Chromium, a login by the secret link and
// one through PAM's form, the wizard's pages walked to a finished
// installation, and the packages then in the root's package database.
//
// The program, its root and the browser are shared by the walks of this
// file, which go on from what the one before left: the selection walked in
// Arabic (right to left) and in German up to the settings and cancelled
// there, the installation in English, then changes to it in German and in
// Arabic, each page checked for its language and kept as a screenshot.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "tests/web_ui/ChromiumBrowser.h"
#include "tests/web_ui/WizardInRoot.h"

namespace {

const char kSecret[] = "browsersecretbrowsersecretbrowse";
const char kRootPassword[] = "Pam-login-of-the-test";
const char kSummary[] = "/installer/summary.html";

/// The language a walk is made in.
struct Language {
    const char* locale;     ///< as the wizard's language lists name it
    const char* catalogue;  ///< the locale name of its message catalogue
    const char* tag;        ///< the prefix of the walk's screenshots
    bool rightToLeft;
};
const Language kEnglish = {"en_US", "en_US.UTF-8", "en", false};
const Language kGerman = {"de_DE", "de_DE.UTF-8", "de", false};
const Language kArabic = {"ar", "ar_EG.UTF-8", "ar", true};

/// The message each page of the wizard shows as its heading.
const std::map<std::string, const char*> kHeadingOfPage = {
    {"/installer/summary.html", "web_short_intro"},
    {"/installer/iup.html", "web_select_products"},
    {"/installer/installation_types.html", "web_select_installation_types"},
    {"/installer/select_components.html", "web_components_intro"},
    {"/installer/add_components.html", "web_components_add"},
    {"/installer/examine.html", "examine_presetup"},
    {"/installer/cp.html", "web_components_params"},
    {"/installer/install_progress.html", "web_progress_caption"},
    {"/installer/preferences.html", "web_interface_language"},
    {"/", "web_login"},
    {"/login.html", "web_login"},
};

/// The text of a message in a language, from the program's own catalogue.
std::string messageIn(const Language& language, const char* key) {
    static std::map<std::string, std::unique_ptr<Messages::messages_rep>> catalogues;
    std::unique_ptr<Messages::messages_rep>& catalogue = catalogues[language.catalogue];
    if (!catalogue) catalogue.reset(new Messages::messages_rep(language.catalogue));
    return catalogue->getMessage(key);
}

/// The line as a terminal ends up showing it: of a line rewritten in place
/// with carriage returns only the last piece, without blanks around it.
std::string shownLine(const std::string& line) {
    std::string text = line;
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
    text = text.substr(text.rfind('\r') == std::string::npos ? 0 : text.rfind('\r') + 1);
    return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
}

/// Whether the line is one of apt-get's or dpkg's in the package step.
bool isPackageStepLine(const std::string& line) {
    for (const char* start : {"Get:", "Fetched ", "Selecting previously", "(Reading database",
                              "Preparing to unpack", "Unpacking ", "Setting up "})
        if (line.compare(0, std::string(start).size(), start) == 0) return true;
    return false;
}

/// How often the progress page samples itself: five times a second.
const int kSamplePeriodMs = 200;

/// The progress page as a script in it saw it every sample period.
struct ProgressSamples {
    struct Gauge {
        long long at_ms;
        bool shown;
        int width;
    };
    long long start_ms = 0;
    std::vector<Gauge> gauge;
    std::map<std::string, long long> first_seen;  ///< console line -> when it first showed

    /// Starts the sampling on the page the browser shows.
    static void start(ChromiumBrowser& browser) {
        browser.script(
            "var s = window.progressSamples = {start: Date.now(), gauge: [], seen: "
            "Object.create(null)};"
            "window.setInterval(function() {"
            "  var now = Date.now();"
            "  var gauge = document.getElementById('vexon_progress');"
            "  var filled = document.getElementById('vexon_filled_part');"
            "  s.gauge.push(now + ' ' + (gauge !== null && gauge.offsetParent !== null ? 1 : 0) +"
            "               ' ' + (filled ? parseInt(filled.width, 10) : -1));"
            "  document.getElementById('console_content').textContent.split('\\n')"
            "    .forEach(function(line) {"
            "      line = line.trim();"
            "      if (line && !(line in s.seen)) s.seen[line] = now;"
            "    });"
            "}, " + std::to_string(kSamplePeriodMs) + ")");
    }
    /// What the sampling saw so far.
    static ProgressSamples collect(ChromiumBrowser& browser) {
        ProgressSamples samples;
        std::istringstream text(browser.script(
            "var s = window.progressSamples;"
            "return s.start + '\\n' + s.gauge.join('\\n') + '\\n--\\n' +"
            " Object.keys(s.seen).map(function(k) { return s.seen[k] + ' ' + k; }).join('\\n')"));
        std::string line;
        std::getline(text, line);
        samples.start_ms = std::stoll(line);
        while (std::getline(text, line) && line != "--") {
            Gauge gauge{};
            std::istringstream(line) >> gauge.at_ms >> gauge.shown >> gauge.width;
            samples.gauge.push_back(gauge);
        }
        while (std::getline(text, line)) {
            const std::size_t blank = line.find(' ');
            samples.first_seen.emplace(line.substr(blank + 1), std::stoll(line.substr(0, blank)));
        }
        return samples;
    }
    /// The samples taken from `from` up to `to` (milliseconds).
    std::vector<Gauge> between(long long from, long long to) const {
        std::vector<Gauge> taken;
        for (const Gauge& sample : gauge)
            if (sample.at_ms >= from && sample.at_ms <= to) taken.push_back(sample);
        return taken;
    }
    /// When the gauge first showed at `from` or later (0: never).
    long long firstShownFrom(long long from) const {
        for (const Gauge& sample : gauge)
            if (sample.at_ms >= from && sample.shown) return sample.at_ms;
        return 0;
    }
};

/// Whether the gauge showed in every sample and grew from one to a later one.
bool shownAndGrowing(const std::vector<ProgressSamples::Gauge>& samples) {
    int first = -1;
    bool grew = false;
    for (const ProgressSamples::Gauge& sample : samples) {
        if (!sample.shown) return false;
        if (first < 0) first = sample.width;
        grew = grew || sample.width > first;
    }
    return grew;
}

std::string describe(const std::vector<ProgressSamples::Gauge>& samples) {
    std::string text;
    for (const ProgressSamples::Gauge& sample : samples)
        text += std::to_string(sample.at_ms) + (sample.shown ? " shown " : " hidden ") +
                std::to_string(sample.width) + "%\n";
    return text;
}

/// What the walk does on the components page before it goes on.
using ComponentsChoice = std::function<void()>;

class WebInstallInBrowser : public ::testing::Test {
  protected:
    /// The sample mirror, the root with its password and rc file, and the
    /// program in web mode, once for the file.
    static void SetUpTestSuite() {
        wizard = new WizardInRoot(kRootPassword);
        // Port 80 looks taken, so the web servers' examination warns and
        // the wizard stops on its examination page.
        wizard->root().writeFile("/usr/local/sbin/ss",
                                 "#!/bin/sh\necho 'LISTEN 0 128 0.0.0.0:80'\n", 0755);
    }
    static void TearDownTestSuite() {
        if (wizard && failed) {
            wizard->stop();
            std::cerr << wizard->said();
        }
        delete wizard;
    }

    WebInstallInBrowser() : browser_(ChromiumBrowser::shared()) {}
    ~WebInstallInBrowser() override {
        if (HasFailure()) failed = true;
    }

    /// The program in web mode; returns once it says where the wizard is.
    static void startInstaller() {
        if (wizard->started()) return;
        if (!wizard->start(std::string("WEB_SECRET=") + kSecret))
            FAIL() << "the installer ended before its wizard was served:\n" << wizard->said();
    }

    static std::string url(const std::string& path) { return wizard->url(path); }
    /// The page's path without its query.
    static std::string pathOf(const BrowserPage& page) {
        const std::string path = page.url.substr(url("").size());
        return path.substr(0, path.find('?'));
    }

    static void expectClean(const BrowserPage& page) { EXPECT_EQ(page.problems(), "") << page.url; }

    /// The page the browser shows speaks the language: its heading is the
    /// language's text and its direction is the language's.
    void expectLanguage(const BrowserPage& page, const Language& language) {
        const std::string path = pathOf(page);
        const auto heading = kHeadingOfPage.find(path);
        ASSERT_NE(heading, kHeadingOfPage.end()) << "a page the walk does not know: " << path;
        const std::string text = messageIn(language, heading->second);
        if (std::string(language.locale) != kEnglish.locale) {
            EXPECT_NE(text, messageIn(kEnglish, heading->second)) << heading->second;
        }
        EXPECT_NE(browser_.script("return document.body.textContent").find(text), std::string::npos)
            << path << " in " << language.locale << " lacks \"" << text << "\"";
        EXPECT_EQ(browser_.script("return document.documentElement.dir"),
                  language.rightToLeft ? "rtl" : "ltr")
            << path;
    }

    /// Walks the wizard from page on, as the installer leads, until it is
    /// back on the summary; answers the pages' paths, one a line. Screenshots
    /// are named tag-<step>-<page>; on the page cancelOn (a path) the walk
    /// leaves by the page's cancel.
    std::string walk(BrowserPage page, const Language& language, const std::string& tag,
                     const ComponentsChoice& choose, int step,
                     const std::string& cancelOn = std::string()) {
        std::string walked;
        for (int steps = 0; steps < 15; ++steps, ++step) {
            const std::string path = pathOf(page);
            const std::string name = path.substr(path.rfind('/') + 1);
            const std::string shot =
                tag + "-" + std::to_string(step) + "-" + name.substr(0, name.find('.'));
            walked += path + "\n";
            browser_.waitFor("return true", 1, shot);  // the screenshot of the page as it came
            expectLanguage(page, language);
            if (path == kSummary) break;
            page = path == cancelOn ? cancelPage() : leavePage(path, shot, choose);
            expectClean(page);
        }
        return walked;
    }

    /// The summary, once the installer has led the browser there.
    BrowserPage waitForTheSummary(const std::string& shot = std::string()) {
        return browser_.waitFor("return location.pathname == '/installer/summary.html'",
                                ChromiumBrowser::kPageSeconds, shot);
    }

    /// The page's cancel posts the clearing of the wizard, which leads back
    /// to the summary.
    BrowserPage cancelPage() {
        expectClean(browser_.click("#cancel"));
        return waitForTheSummary();
    }

    /// A new browser session: the login page's list of languages turns it to
    /// the language, then the operator logs in through PAM; answers the
    /// summary. Screenshots are named tag-<1..4>-<what>.
    BrowserPage logInThroughPamIn(const Language& language, const std::string& tag) {
        browser_.forgetCookies();
        BrowserPage page = browser_.open(url("/"), tag + "-1-login");
        expectClean(page);
        page = browser_.click(
            std::string("select[name=login_locale] option[value=") + language.locale + "]",
            tag + "-2-login-" + language.tag);
        expectClean(page);
        expectLanguage(page, language);
        // A change of language is no failed login.
        EXPECT_EQ(browser_.script("return document.querySelectorAll('.msg-error').length"), "0");
        browser_.type("#login", "root");
        browser_.type("#password", kRootPassword);
        page = browser_.click("#submit_user", tag + "-3-after-login");
        expectClean(page);
        page = waitForTheSummary(tag + "-4-summary");
        expectLanguage(page, language);
        return page;
    }

    /// A new browser session while the earlier one is still logged in: a
    /// stranger's choice on the login page's list of languages leaves the
    /// wizard's language alone, so the page keeps its direction; the operator
    /// logs in through PAM and chooses the language among the preferences.
    /// Answers the summary. Screenshots are named tag-<1..4>-<what>.
    BrowserPage logInBesideALoggedInBrowserIn(const Language& language, const std::string& tag) {
        browser_.forgetCookies();
        BrowserPage page = browser_.open(url("/"), tag + "-1-login");
        expectClean(page);
        const std::string direction = browser_.script("return document.documentElement.dir");
        page = browser_.click(
            std::string("select[name=login_locale] option[value=") + language.locale + "]",
            tag + "-2-login-" + language.tag);
        expectClean(page);
        EXPECT_EQ(browser_.script("return document.documentElement.dir"), direction)
            << "a stranger's language choice reached the logged-in operator's wizard";
        EXPECT_EQ(browser_.script("return document.querySelectorAll('.msg-error').length"), "0");
        browser_.type("#login", "root");
        browser_.type("#password", kRootPassword);
        page = browser_.click("#submit_user", tag + "-3-after-login");
        expectClean(page);
        waitForTheSummary(tag + "-4-summary");
        return chooseInPreferences(language, tag + "-5");
    }

    /// The operator chooses the language among the preferences and saves
    /// them; answers the summary. Screenshots are named tag-<1..2>-<what>.
    BrowserPage chooseInPreferences(const Language& language, const std::string& tag) {
        BrowserPage page = browser_.open(url("/installer/preferences.html"), tag + "-1-preferences");
        expectClean(page);
        browser_.click(
            std::string("select[name=login_locale] option[value=") + language.locale + "]", "",
            false);
        page = browser_.click("#save_preferences", tag + "-2-summary");
        expectClean(page);
        page = waitForTheSummary();
        expectLanguage(page, language);
        return page;
    }

    /// From the summary through the product selection, the installation
    /// types, the components (the webmail chosen as addWebmail says), the
    /// examination and the settings, which the operator cancels: back on the
    /// summary, nothing is installed.
    void walkToTheSettingsAndCancel(const Language& language, const std::string& tag,
                                    bool addWebmail) {
        BrowserPage page = browser_.click("a[href*='iup.html']");
        expectClean(page);
        // A cancelled walk leaves no choice behind for the next one.
        const ComponentsChoice choose = [this, addWebmail] {
            EXPECT_EQ(browser_.script("return $('control_vexon_webmail').value"), "leave");
            if (addWebmail)
                browser_.click("#control_vexon_webmail option[value=install]", "", false);
        };
        const std::string walked = walk(page, language, tag, choose, 1, "/installer/cp.html");
        EXPECT_EQ(walked,
                  "/installer/iup.html\n/installer/installation_types.html\n"
                  "/installer/select_components.html\n/installer/examine.html\n"
                  "/installer/cp.html\n/installer/summary.html\n");
        EXPECT_EQ(installed(), "") << "a cancelled installation installed packages";
        EXPECT_NE(browser_.source().find("iup.html"), std::string::npos)
            << "the summary no longer offers the installation after its cancel";
    }

    /// Does what the page asks and goes on to the next; shot names the
    /// screenshot of a page that changes by itself (the progress page, once
    /// the installation ended).
    BrowserPage leavePage(const std::string& path, const std::string& shot,
                          const ComponentsChoice& choose) {
        if (path == "/installer/iup.html" || path == "/installer/installation_types.html") {
            chooseProduct();
            return browser_.click("#submit_button");
        }
        if (path == "/installer/install_progress.html") return waitForInstallation(shot);
        if (path == "/installer/select_components.html" ||
            path == "/installer/add_components.html") {
            choose();
        } else if (path == "/installer/examine.html") {
            browser_.click("input[name=strong_yes]", "", false);
        } else if (path == "/installer/cp.html") {
            browser_.type("#vexon_admin_email", "ops@panel.example");
            browser_.type("#vexon_admin_password", "correct-horse-battery");
            browser_.type("#vexon_hostname", "panel.example");
        }
        return browser_.click("#continue");
    }

    /// The package step, held while the web server's package configures:
    /// the product's gauge shows part of the way, and moves on to the end
    /// once the step goes on.
    void watchTheGauge(const std::string& shot) {
        // The step goes on whatever is found here, or the run would wait
        // for good.
        struct GoOn {
            ~GoOn() { wizard->root().writeFile("/tmp/go-on", ""); }
        } go_on;
        const char* const held =
            "var gauge = document.getElementById('vexon_progress');"
            "var filled = document.getElementById('vexon_filled_part');"
            "return gauge !== null && gauge.offsetParent !== null && filled !== null &&"
            " parseInt(filled.width, 10) > 0 && parseInt(filled.width, 10) < 100";
        const BrowserPage page = browser_.waitFor(held, 300, shot + "-gauge");
        EXPECT_EQ(page.problems(), "");
        // Then the step stops at the held package, part of the way.
        wizard->root().runChecked(
            "timeout 300 sh -c 'while [ ! -e /tmp/configuring ]; do sleep 0.05; done'");
        const int part = std::stoi(browser_.script(
            "return parseInt(document.getElementById('vexon_filled_part').width, 10)"));
        // The page samples the held step at least once before it goes on:
        // a fast machine configures the rest and ends the run within one
        // period of the page's sampling.
        const std::string taken = browser_.script("return window.progressSamples.gauge.length");
        browser_.waitFor("return window.progressSamples.gauge.length > " + taken, 60);
        releasedMs = std::stoll(browser_.script("return String(Date.now())"));
        wizard->root().writeFile("/tmp/go-on", "");
        browser_.waitFor(
            "var filled = document.getElementById('vexon_filled_part');"
            "var ok = document.getElementById('vexon_ok');"
            "return (ok !== null && ok.offsetParent !== null) ||"
            " parseInt(filled.width, 10) > " + std::to_string(part),
            300, shot + "-gauge-moved");
        wizard->root().runChecked("rm -f /tmp/hold-configure /tmp/go-on /tmp/configuring");
    }

    /// The sample product with its recommended installation type, its
    /// components shown before the installation.
    void chooseProduct() {
        browser_.script(
            "var box = document.getElementById('checker_vexon');"
            "if (box && !box.checked) box.click();"
            "var preview = document.getElementById('preview_vexon');"
            "if (preview && !preview.checked) preview.click()");
    }

    /// The progress page, served over TLS, polls until the installation
    /// ends; then OK leads to the summary.
    BrowserPage waitForInstallation(const std::string& shot) {
        ProgressSamples::start(browser_);
        if (slowMirror) {
            packagesLetGoMs = std::stoll(browser_.script("return String(Date.now())"));
            wizard->site().server().releaseHolds();
        }
        // The page's own address for the case its connection breaks.
        EXPECT_EQ(browser_.script("return progressPage.protocol"), "https");
        EXPECT_EQ(browser_.script("return progressPage.port"), std::to_string(wizard->port()));
        if (wizard->root().exists("/tmp/hold-configure")) watchTheGauge(shot);
        browser_.waitFor(
            "var ok = document.getElementById('ok_button');"
            "return ok !== null && ok.offsetParent !== null",
            600, shot + "-installed");
        EXPECT_EQ(browser_.script("return $('success_note').visible()"), "True");
        if (slowMirror) expectTheInstallationFollowed(ProgressSamples::collect(browser_));
        return browser_.click("#ok_button");
    }

    /// The page followed the installation from a mirror that is slow with
    /// each package: its gauge showed and grew while the packages came and
    /// while dpkg set them up, and each line of apt-get and dpkg showed
    /// within a second of the program reading it (a sample period later at
    /// most: the page is looked at five times a second).
    void expectTheInstallationFollowed(const ProgressSamples& samples) {
        const std::vector<OutputLine> lines = wizard->output().lines();
        // apt-get's own lines come in a burst when dpkg starts (its output
        // is buffered in a pipe): when the packages came, the mirror tells.
        long long downloads = 0, fetched = 0, held = 0;
        for (const OutputLine& line : lines) {
            const std::string text = shownLine(line.text);
            if (!isPackageStepLine(text)) continue;
            if (!downloads && text.compare(0, 4, "Get:") == 0 &&
                text.find(" vx-base ") != std::string::npos)
                downloads = line.at_ms;
            if (downloads && !fetched && text.compare(0, 8, "Fetched ") == 0) fetched = line.at_ms;
            if (!held && text.compare(0, 24, "Setting up vx-web-apache") == 0) held = line.at_ms;
            // apt names its files when it asks for them, which may be before
            // a busy browser had the page: only what came after can show.
            if (line.at_ms < samples.start_ms) continue;
            EXPECT_LE(text.find("(Reading database"), text.rfind("(Reading database"))
                << "a line rewritten in place shows every piece: " << text;
            const auto seen = samples.first_seen.find(text);
            if (seen == samples.first_seen.end()) {
                ADD_FAILURE() << "the page never showed \"" << text << "\"";
                continue;
            }
            EXPECT_LE(seen->second - line.at_ms, 1000 + kSamplePeriodMs)
                << "\"" << text << "\" showed " << seen->second - line.at_ms
                << " ms after the program read it";
        }
        ASSERT_TRUE(downloads && fetched && held) << wizard->output().text();
        long long firstPackage = 0, lastPackage = 0;
        for (const sandbox::MirrorRequest& request : wizard->site().server().requests()) {
            const std::string& target = request.target;
            if (target.size() < 4 || target.compare(target.size() - 4, 4, ".deb") != 0 ||
                target.find("vx-bootstrap") != std::string::npos)
                continue;
            if (!firstPackage) firstPackage = request.answered_ms;
            lastPackage = request.answered_ms;
        }
        // From the first package's arrival to a poll after the last one
        // came, while the run still held its step: once it goes on, it may
        // end and hide the gauge within that poll. Before the first file is
        // there nothing is fetched, and the page says the installation has
        // started without a gauge at 0 %. The gauge comes with the page's
        // next answer, which a busy machine may delay as it delays a line:
        // it is followed from its first showing, within a second as a
        // line is.
        ASSERT_GT(releasedMs, 0) << "the progress page never saw the step held";
        // The first package is held until the page samples (its answer
        // began before): it comes once it is let go.
        const long long firstCame = std::max(firstPackage, packagesLetGoMs);
        const long long gaugeShown = samples.firstShownFrom(firstCame);
        ASSERT_GT(gaugeShown, 0) << "the gauge never showed:\n" << describe(samples.gauge);
        EXPECT_LE(gaugeShown - firstCame, 1000 + kSamplePeriodMs)
            << "the gauge showed " << gaugeShown - firstCame << " ms after the first package came";
        const auto whileDownloading =
            samples.between(gaugeShown, std::min(lastPackage + 1000, releasedMs));
        EXPECT_TRUE(shownAndGrowing(whileDownloading))
            << "while the packages came:\n" << describe(whileDownloading) << "all samples:\n"
            << describe(samples.gauge);
        // From the last poll before the packages were all there to the held
        // step's: dpkg may set up what comes before the held package within
        // one period of the sampling.
        const auto whileSettingUp =
            samples.between(fetched - kSamplePeriodMs, std::max(held, releasedMs));
        EXPECT_TRUE(shownAndGrowing(whileSettingUp))
            << "while dpkg set them up:\n" << describe(whileSettingUp);
    }

    /// The packages of the sample product installed in the root.
    static std::string installed() {
        return wizard->root().runChecked(
            "dpkg-query -W -f='${db:Status-Abbrev} ${Package}\\n' 'vx-*' 2>/dev/null | "
            "sed -n 's/^ii *//p'");
    }
    static bool has(const std::string& packages, const std::string& name) {
        return ("\n" + packages).find("\n" + name + "\n") != std::string::npos;
    }

    static WizardInRoot* wizard;
    static bool failed;
    /// The mirror holds each package a while (the English installation).
    static bool slowMirror;
    /// When the page's sampling had started and the mirror let the first
    /// package go.
    static long long packagesLetGoMs;
    static const int kPackageDelayMs = 1500;
    /// When the held package step went on (the page's clock), 0 before.
    static long long releasedMs;
    ChromiumBrowser& browser_;
};

WizardInRoot* WebInstallInBrowser::wizard = nullptr;
bool WebInstallInBrowser::failed = false;
bool WebInstallInBrowser::slowMirror = false;
long long WebInstallInBrowser::packagesLetGoMs = 0;
long long WebInstallInBrowser::releasedMs = 0;

TEST_F(WebInstallInBrowser, InArabicAndGermanTheSelectionIsWalkedToTheSettingsAndCancelled) {
    startInstaller();
    logInThroughPamIn(kArabic, "ar-cancelled-login");
    walkToTheSettingsAndCancel(kArabic, "ar-cancelled", true);
    chooseInPreferences(kGerman, "de-cancelled-preferences");
    walkToTheSettingsAndCancel(kGerman, "de-cancelled", false);
    // Back to English for the installation.
    chooseInPreferences(kEnglish, "en-0");
}

TEST_F(WebInstallInBrowser, LoginsBySecretLinkAndByPamThenTheWholeInstallation) {
    browser_.forgetCookies();
    startInstaller();
    BrowserPage page = browser_.open(url("/?secret=") + kSecret, "en-1-secret-link");
    expectClean(page);
    EXPECT_EQ(page.url, url(kSummary)) << wizard->output().text();

    // A second browser logs in with the root account of the root through PAM.
    browser_.forgetCookies();
    page = browser_.open(url("/"), "en-2-login");
    expectClean(page);
    browser_.type("#login", "root");
    browser_.type("#password", kRootPassword);
    page = browser_.click("#submit_user", "en-3-after-login");
    expectClean(page);
    page = waitForTheSummary();
    EXPECT_EQ(browser_.source().find(kRootPassword), std::string::npos);

    // The sample product's recommended installation, its components shown
    // and the webmail added, with the required settings.
    page = browser_.click("a[href*='iup.html']");
    expectClean(page);
    const ComponentsChoice choose = [this] {
        EXPECT_EQ(browser_.script("return $('control_vexon_webmail').value"), "leave");
        browser_.click("#control_vexon_webmail option[value=install]", "", false);
    };
    // The package step waits for the test in the middle, so that the
    // progress page shows its gauge part of the way.
    wizard->root().writeFile("/tmp/hold-configure", "");
    // And the mirror is slow with each package, so that the page shows
    // the downloads as they come.
    // The first waits until the progress page samples, however late a
    // busy machine shows it.
    sandbox::MirrorFault firstHeld = sandbox::MirrorFault::delay(kPackageDelayMs);
    firstHeld.hold_after = 0;
    wizard->site().server().setFaults(
        "*.deb", {firstHeld, sandbox::MirrorFault::delay(kPackageDelayMs)});
    slowMirror = true;
    const std::string walked = walk(page, kEnglish, kEnglish.tag, choose, 4);
    slowMirror = false;
    wizard->site().server().setFaults("*.deb", {});
    EXPECT_EQ(walked,
              "/installer/iup.html\n/installer/installation_types.html\n"
              "/installer/select_components.html\n/installer/examine.html\n"
              "/installer/cp.html\n/installer/install_progress.html\n/installer/summary.html\n");
    EXPECT_FALSE(wizard->root().exists("/tmp/hold-configure"))
        << "the progress page never saw the step held";

    const std::string packages = installed();
    for (const char* name : {"vx-base", "vx-web-apache", "vx-mail-postfix", "vx-mail-webmail"})
        EXPECT_TRUE(has(packages, name)) << name << " is not installed:\n"
                                         << packages << wizard->output().text();
    EXPECT_FALSE(has(packages, "vx-web-nginx")) << packages;
    // Neither the operator's password nor a password setting is logged.
    const std::string log = ProgramInRoot(wizard->root()).log();
    EXPECT_EQ(log.find(kRootPassword), std::string::npos);
    EXPECT_EQ(log.find("correct-horse-battery"), std::string::npos);
}

TEST_F(WebInstallInBrowser, InGermanTheWebServerIsSwitchedThroughComponentsAndExamination) {
    ASSERT_TRUE(has(installed(), "vx-web-apache")) << "the installation in English comes first";
    // The operator chooses German among the preferences.
    BrowserPage page = chooseInPreferences(kGerman, "de");

    // nginx takes the place of Apache in the radio group of the web servers.
    page = browser_.click("a[href*='add_components.html']");
    expectClean(page);
    const ComponentsChoice choose = [this] {
        EXPECT_EQ(browser_.script("return $('control_vexon_apache').checked"), "True");
        browser_.click("#control_vexon_nginx", "", false);
    };
    const std::string walked = walk(page, kGerman, kGerman.tag, choose, 3);
    EXPECT_EQ(walked,
              "/installer/add_components.html\n/installer/examine.html\n"
              "/installer/install_progress.html\n/installer/summary.html\n");

    const std::string packages = installed();
    EXPECT_TRUE(has(packages, "vx-web-nginx")) << packages << wizard->output().text();
    EXPECT_FALSE(has(packages, "vx-web-apache")) << packages;
    EXPECT_TRUE(has(packages, "vx-mail-webmail")) << packages;
}

TEST_F(WebInstallInBrowser, InArabicAComponentIsRemovedRightToLeft) {
    ASSERT_TRUE(has(installed(), "vx-mail-webmail")) << "the installation in English comes first";
    // A new browser while the earlier one is still logged in: the login
    // page's list of languages does not turn the operator's wizard Arabic;
    // after the login through PAM the preferences do.
    BrowserPage page = logInBesideALoggedInBrowserIn(kArabic, "ar");

    page = browser_.click("a[href*='add_components.html']");
    expectClean(page);
    const ComponentsChoice choose = [this] {
        browser_.click("#control_vexon_webmail option[value=remove]", "", false);
    };
    const std::string walked = walk(page, kArabic, kArabic.tag, choose, 5);
    // Nothing is examined before a removal.
    EXPECT_EQ(walked,
              "/installer/add_components.html\n/installer/install_progress.html\n"
              "/installer/summary.html\n");

    const std::string packages = installed();
    EXPECT_FALSE(has(packages, "vx-mail-webmail")) << packages << wizard->output().text();
    EXPECT_TRUE(has(packages, "vx-mail-postfix")) << packages;
    EXPECT_TRUE(has(packages, "vx-web-nginx")) << packages;
}

}  // namespace
