// The web wizard's components page against the program in web mode inside
// a throwaway root with the sample mirror, walked in Chromium as an operator
// does: a dependency question left open and the page opened again from a
// new browser session, and a selection that chooses nothing.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "common/base/Messages.h"
#include "tests/web_ui/ChromiumBrowser.h"
#include "tests/web_ui/WizardInRoot.h"

namespace {

const char kRootPassword[] = "Pam-login-of-the-components-test";
const char kComponentsPage[] = "/installer/select_components.html";

class WebComponentsInBrowser : public ::testing::Test {
  protected:
    /// The sample mirror, the root with its password, and the program in
    /// web mode, once for the file.
    static void SetUpTestSuite() {
        wizard = new WizardInRoot(kRootPassword);
        if (!wizard->start())
            FAIL() << "the installer ended before its wizard was served:\n" << wizard->said();
    }
    static void TearDownTestSuite() {
        if (wizard && failed) {
            wizard->stop();
            std::cerr << wizard->said();
        }
        delete wizard;
    }

    WebComponentsInBrowser() : browser_(ChromiumBrowser::shared()) {}
    ~WebComponentsInBrowser() override {
        if (HasFailure()) failed = true;
    }

    static std::string url(const std::string& path) { return wizard->url(path); }
    std::string path() { return browser_.script("return location.pathname"); }

    /// A new browser session, logged in through PAM's form; answers the page
    /// the wizard leads to.
    BrowserPage logIn(const std::string& shot) {
        browser_.forgetCookies();
        EXPECT_EQ(browser_.open(url("/"), shot + "-login").problems(), "");
        browser_.type("#login", "root");
        browser_.type("#password", kRootPassword);
        return browser_.click("#submit_user", shot + "-after-login");
    }

    /// From the summary through the product selection and the recommended
    /// installation type, its components shown: answers the components page.
    BrowserPage toTheComponents(const std::string& shot) {
        browser_.open(url("/installer/summary.html"));
        browser_.click("a[href*='iup.html']");
        for (int page = 0; page < 2 && path() != kComponentsPage; ++page) {
            browser_.script(
                "var box = document.getElementById('checker_vexon');"
                "if (box && !box.checked) box.click();"
                "var preview = document.getElementById('preview_vexon');"
                "if (preview && !preview.checked) preview.click()");
            browser_.click("#submit_button");
        }
        const BrowserPage page = browser_.waitFor(
            std::string("return location.pathname == '") + kComponentsPage + "'",
            ChromiumBrowser::kPageSeconds, shot);
        EXPECT_EQ(page.problems(), "");
        return page;
    }

    /// Each component's state as the page's controls show it: the value of
    /// a list, or "install" / "leave" for a radio button.
    std::string shownStates() {
        return browser_.script(
            "var shown = [];"
            "['base', 'apache', 'nginx', 'postfix', 'webmail'].forEach(function(id) {"
            "  var control = document.getElementById('control_vexon_' + id);"
            "  var state = control === null ? 'absent'"
            "      : control.type == 'radio' ? (control.checked ? 'install' : 'leave')"
            "      : control.value;"
            "  shown.push(id + '=' + state);"
            "});"
            "return shown.join(' ')");
    }

    void choose(const std::string& component, const char* state) {
        browser_.click("#control_vexon_" + component + " option[value=" + state + "]", "", false);
    }

    /// The text of the page's error box ("" when it has none).
    std::string errorText() {
        return browser_.script(
            "var box = document.querySelector('.msg-error');"
            "return box === null ? '' : box.textContent");
    }

    /// The summary lists the product and offers its installation.
    void expectTheSummaryKeepsTheCatalogue(const std::string& shot) {
        const BrowserPage summary = browser_.open(url("/installer/summary.html"), shot);
        EXPECT_EQ(summary.problems(), "");
        const std::string source = browser_.source();
        EXPECT_NE(source.find("iup.html"), std::string::npos) << source;
        EXPECT_NE(source.find("Vexon"), std::string::npos) << source;
    }

    static WizardInRoot* wizard;
    static bool failed;
    ChromiumBrowser& browser_;
};

WizardInRoot* WebComponentsInBrowser::wizard = nullptr;
bool WebComponentsInBrowser::failed = false;

// The operator's choice that the dependency question holds back is no
// selection of the installer's: a new session shows the one the installer
// holds, and goes on from it.
TEST_F(WebComponentsInBrowser, ADependencyQuestionLeftOpenKeepsTheInstallersSelection) {
    logIn("question-1");
    toTheComponents("question-2-components");
    const std::string offered = shownStates();
    EXPECT_EQ(offered, "base=install apache=install nginx=leave postfix=install webmail=leave");

    // The webmail without the mail server it needs: the page asks.
    choose("postfix", "leave");
    choose("webmail", "install");
    BrowserPage page = browser_.click("#continue", "question-3-asked");
    EXPECT_EQ(page.problems(), "");
    EXPECT_EQ(path(), kComponentsPage);
    EXPECT_EQ(browser_.script("return $('dependencies_warning') !== null"), "True");

    // Another browser: the components page shows what the installer holds.
    logIn("question-4");
    page = browser_.open(url(kComponentsPage), "question-5-components-again");
    EXPECT_EQ(page.problems(), "");
    EXPECT_EQ(errorText(), "");
    EXPECT_EQ(shownStates(), offered);

    // And goes on from it.
    page = browser_.click("#continue", "question-6-continued");
    EXPECT_EQ(page.problems(), "");
    EXPECT_EQ(errorText(), "");
    EXPECT_NE(path(), kComponentsPage);
    expectTheSummaryKeepsTheCatalogue("question-7-summary");
}

// The page that asks about what the choice needs keeps every other choice:
// the mail server left out with base stays left out, and base, which the web
// server needs, is shown chosen and named in the banner.
TEST_F(WebComponentsInBrowser, ADependencyQuestionKeepsTheChoicesItDidNotChange) {
    logIn("kept-1");
    toTheComponents("kept-2-components");
    choose("base", "leave");
    choose("postfix", "leave");
    const BrowserPage page = browser_.click("#continue", "kept-3-asked");
    EXPECT_EQ(page.problems(), "");
    EXPECT_EQ(path(), kComponentsPage);
    EXPECT_EQ(shownStates(), "base=install apache=install nginx=leave postfix=leave webmail=leave");
    EXPECT_EQ(browser_.script("return $('dependencies_add').textContent.indexOf('Vexon base') >= 0"),
              "True");
    EXPECT_EQ(browser_.script("return $('dependencies_add').textContent.indexOf('Postfix') < 0"),
              "True");
}

// A selection that installs and removes nothing is refused with its reason;
// the page stays, and so does the summary's catalogue.
TEST_F(WebComponentsInBrowser, ASelectionOfNothingIsRefusedWithItsReason) {
    logIn("nothing-1");
    toTheComponents("nothing-2-components");
    // Nothing chosen, not even a web server: what a page of another state
    // or a hand-made form would post.
    browser_.script(
        "['base', 'apache', 'nginx', 'postfix', 'webmail'].forEach(function(id) {"
        "  document.querySelector('input[name=vexon_' + id + ']').value = 'leave';"
        "})");
    const BrowserPage page = browser_.click("#continue", "nothing-3-refused");
    EXPECT_EQ(page.problems(), "");
    EXPECT_EQ(path(), kComponentsPage);
    EXPECT_NE(errorText().find(Messages().get("components_atleast_one")), std::string::npos)
        << errorText();
    EXPECT_EQ(browser_.script("return $('continue').disabled"), "False")
        << "the operator can choose again";
    EXPECT_EQ(shownStates(),
              "base=install apache=install nginx=leave postfix=install webmail=leave");
    expectTheSummaryKeepsTheCatalogue("nothing-4-summary");
}

}  // namespace
