// The scripts of the selection, preferences and summary pages in a real
// browser: headless Chromium loads each page from the real page server,
// which asks the file-backed stand-in installer over the real transport.

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <memory>
#include <sstream>
#include <vector>

#include "common/base/Messages.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/web_ui/ChromiumBrowser.h"
#include "tests/web_ui/FixtureBackend.h"
#include "tests/web_ui/PageServerThread.h"
#include "web_ui/ProductIconPage.h"

namespace {

const char home_secret[] = "secret-of-the-home-pages";

class HomePagesInBrowser : public ::testing::Test {
  protected:
    void TearDown() override { browser_.leavePage(); }
    ~HomePagesInBrowser() override { Messages::setLocale("en_US"); }
    HomePagesInBrowser() : log_(work_ / "test.log"), browser_(ChromiumBrowser::shared()) {
        Messages::setLocale("en_US");
        browser_.forgetCookies();
        FixtureBackend::shared().useFolder(std::string(WEB_FIXTURES_DIR) + "/selection");
        server_.reset(new PageServerThread(work_ / "empty", home_secret));
    }

    /// Opens a page of the logged-in browser; it loads clean.
    BrowserPage openClean(const std::string& path, const std::string& shot) {
        const BrowserPage page = browser_.open(server_->url(path), shot);
        EXPECT_EQ(page.problems(), "") << page.url;
        EXPECT_TRUE(boost::filesystem::file_size(page.shot) > 0) << page.shot;
        return page;
    }
    std::string value(const std::string& id) {
        return browser_.script("return document.getElementById('" + id + "').value");
    }
    std::string disabled(const std::string& id) {
        return browser_.script("return document.getElementById('" + id + "').disabled");
    }

    /// Where the summary's operations draw their icons and their texts, in
    /// pixels from the left edge of each operation's row.
    struct OperationLayout {
        int iconLeft, iconRight, textLeft, textRight, rowWidth;
    };
    std::vector<OperationLayout> operationLayouts() {
        // The icons are backgrounds: their size comes from an image of their
        // own, their place from the computed background position, resolved as
        // the browser resolves a margin against the row's free width.
        browser_.script(
            "window.operationIcons = Array.from(document.querySelectorAll('.tools-item'), "
            "function (item) { var image = new Image(); image.src = "
            "getComputedStyle(item).backgroundImage.replace(/^url\\(\"?|\"?\\)$/g, ''); "
            "return image; }); return 1");
        browser_.waitFor("return window.operationIcons.every(function (i) { return i.complete; })",
                         10);
        const std::string text = browser_.script(
            "return Array.from(document.querySelectorAll('.tools-item'), function (item, n) {"
            " var width = window.operationIcons[n].naturalWidth;"
            " var probe = document.createElement('div');"
            " probe.style.cssText = 'position: absolute; visibility: hidden; width: ' +"
            "   (item.clientWidth - width) + 'px';"
            " var inner = probe.appendChild(document.createElement('div'));"
            // "right 8px" as a margin reads "calc(100% - 8px)".
            " var place = getComputedStyle(item).backgroundPositionX.split(' ');"
            " var edges = {left: '0%', center: '50%', right: '100%'};"
            " inner.style.marginLeft = place.length == 2"
            "   ? (place[0] == 'right' ? 'calc(100% - ' + place[1] + ')' : place[1])"
            "   : (edges[place[0]] || place[0]);"
            " document.body.appendChild(probe);"
            " var x = parseFloat(getComputedStyle(inner).marginLeft); probe.remove();"
            " var row = item.getBoundingClientRect();"
            " var label = item.querySelector('strong').getBoundingClientRect();"
            " return [x, x + width, label.left - row.left, label.right - row.left, row.width]"
            "   .map(Math.round).join(' '); }).join(';')");
        std::vector<OperationLayout> layouts;
        std::istringstream rows(text);
        for (std::string row; std::getline(rows, row, ';');) {
            OperationLayout layout{};
            std::istringstream(row) >> layout.iconLeft >> layout.iconRight >> layout.textLeft >>
                layout.textRight >> layout.rowWidth;
            layouts.push_back(layout);
        }
        return layouts;
    }

    TempDir work_;
    TestLog log_;
    ChromiumBrowser& browser_;
    std::unique_ptr<PageServerThread> server_;
};

TEST_F(HomePagesInBrowser, TheSelectionPageFillsItsFormAsProductsAreTicked) {
    const BrowserPage page = openClean(std::string("/?secret=") + home_secret, "selection");
    EXPECT_EQ(page.url, server_->url("/installer/iup.html"));
    // The preselected products: their lists enabled, the form filled.
    EXPECT_EQ(value("selected_products"), "vexon foundry");
    EXPECT_EQ(disabled("submit_button"), "False");
    EXPECT_EQ(disabled("rels_vexon"), "False");
    EXPECT_EQ(value("rels_vexon"), "vx-2.5");
    // The box's label is for screen readers: it takes no room on the page.
    EXPECT_EQ(browser_.script("var r = document.querySelector('label[for=checker_vexon]')"
                              ".getBoundingClientRect(); return r.width <= 1 && r.height <= 1"),
              "True");
    // The installation types have a page of their own.
    EXPECT_EQ(disabled("checker_foundry"), "False");
    EXPECT_EQ(browser_.script("return document.getElementById('itypes_foundry') === null"), "True");
    openClean("/installer/installation_types.html", "selection-types");
    EXPECT_EQ(value("selected_products"), "vexon foundry");
    EXPECT_EQ(disabled("checker_foundry"), "True");
    EXPECT_EQ(browser_.script("return document.getElementById('itypes_foundry').options.length"),
              "2");
    // The type's description is the installer's text, shown as text.
    EXPECT_EQ(browser_.script("return document.getElementById('foundry_itypes_desc').textContent"),
              "Install the most <b>used</b> components");
    browser_.script(
        "var s = document.getElementById('itypes_foundry'); s.selectedIndex = 1;"
        "s.dispatchEvent(new Event('change')); return 1");
    EXPECT_EQ(browser_.script("return document.getElementById('foundry_itypes_desc').textContent"),
              "Everything: it's all");
    // An id that holds quotes and a script end stays one product.
    browser_.script("document.getElementById(\"checker_odd'\\\"</script>\").click(); return 1");
    EXPECT_EQ(value("selected_products"), "vexon foundry odd'\"</script>");
    browser_.click("#checker_vexon", "selection-vexon-off", false);
    EXPECT_EQ(disabled("rels_vexon"), "True");
    EXPECT_EQ(value("selected_products"), "foundry odd'\"</script>");
}

TEST_F(HomePagesInBrowser, ThePreferencesShowTheFieldsOfTheSource) {
    openClean(std::string("/?secret=") + home_secret, "login-by-secret");
    openClean("/installer/preferences.html", "preferences");
    auto shown = [this](const std::string& id) {
        return browser_.script("return document.getElementById('" + id + "').style.display");
    };
    EXPECT_EQ(shown("local_block"), "block");
    EXPECT_EQ(shown("mirror_block"), "none");
    EXPECT_EQ(shown("proxy_block"), "none");
    browser_.script(
        "var s = document.getElementById('srctype'); s.value = 'mirror';"
        "s.dispatchEvent(new Event('change')); return 1");
    EXPECT_EQ(shown("mirror_block"), "block");
    EXPECT_EQ(shown("local_block"), "none");
    EXPECT_EQ(shown("proxy_block"), "block");
    EXPECT_EQ(shown("proxy_fields"), "none");
    browser_.click("#use_proxy", "preferences-proxy", false);
    EXPECT_EQ(shown("proxy_fields"), "block");
}

TEST_F(HomePagesInBrowser, InArabicThePagesRunRightToLeft) {
    openClean(std::string("/?secret=") + home_secret, "login-by-secret");
    // The page server runs in this process and is idle between pages.
    Messages::setLocale("ar");
    for (const char* page : {"iup", "preferences", "summary"}) {
        openClean(std::string("/installer/") + page + ".html", std::string(page) + "-ar");
        EXPECT_EQ(browser_.script("return getComputedStyle(document.body).direction"), "rtl")
            << page;
    }
    // On the summary, the operations' icons stand at the start of their rows:
    // on the right.
    const std::vector<OperationLayout> rtl = operationLayouts();
    EXPECT_EQ(rtl.size(), 3u);
    for (const OperationLayout& row : rtl) {
        EXPECT_GT(row.iconLeft, row.rowWidth / 2) << "an icon on the left of its row";
        EXPECT_LE(row.iconRight, row.rowWidth);
        EXPECT_LE(row.textRight, row.iconLeft) << "a text under its icon";
    }
    Messages::setLocale("en_US");
    openClean("/installer/summary.html", "summary-en");
    EXPECT_EQ(browser_.script("return getComputedStyle(document.body).direction"), "ltr");
    const std::vector<OperationLayout> ltr = operationLayouts();
    EXPECT_EQ(ltr.size(), 3u);
    for (const OperationLayout& row : ltr) {
        EXPECT_GE(row.iconLeft, 0);
        EXPECT_LT(row.iconRight, row.rowWidth / 2) << "an icon on the right of its row";
        EXPECT_LE(row.iconRight, row.textLeft) << "a text under its icon";
    }
}

TEST_F(HomePagesInBrowser, TheSummaryLoadsCleanWithTheDefaultIcons) {
    openClean(std::string("/?secret=") + home_secret, "login-by-secret");
    openClean("/installer/summary.html", "summary");
    EXPECT_EQ(browser_.script("return document.querySelectorAll('tr').length"), "3");
}

}  // namespace
