#include "web_ui/SummaryPage.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <utility>

#include "common/base/Messages.h"
#include "common/text/tinybind.h"
#include "tests/web_ui/PageFixture.h"

namespace {

class SummaryPageTest : public PageFixture {};

TEST_F(SummaryPageTest, TheInstallersReleaseAnswerWithTheSessionId) {
    backend_.answers["get_releases_list"] = storedAnswer("get_releases_list.xml");
    const std::string response = get("/installer/summary.html");
    expectStoredPage("summary_installer.html", response);
    // This has to be an ASSERT: the next check indexes requests[0], which does not exist when the
    // page asked nothing.
    ASSERT_EQ(backend_.requests.size(), 1u);
    // The closing quote belongs to the searched text, so a longer id that merely begins with the
    // session's does not match.
    EXPECT_NE(backend_.requests[0].find("session_id=\"" + state_.sessions().current()->id() + "\""),
              std::string::npos)
        << backend_.requests[0];
}

// Updates of the installed release and of another one, the add and remove
// bits, a product that is not installed, an unsafe details address, and a
// release without a codename that drops its product's row.
TEST_F(SummaryPageTest, RowsAndOperationsFromTheProductsReleases) {
    backend_.answers["get_releases_list"] = answerFile("releases_summary.xml");
    expectStoredPage("summary_rows.html", get("/installer/summary.html"));
}

TEST_F(SummaryPageTest, BitsOfTheRowsTable) {
    struct Case {
        const char* releases;
        // Bits expected besides SUMMARY_SOME_INSTALLED, which is added for every case because the
        // product always has current_version 1. Version 1 is therefore the installed release: its
        // update gives 2, and three missing components make that 2 | 4 = 6. Version 2 with five
        // missing components and uninstall support gives 0, since components are added to or
        // removed from the installed release only.
        int flags;
    } cases[] = {
        {"<release id=\"a\" version=\"1\" codename=\"c\" action=\"update\"/>", 2},
        {"<release id=\"a\" version=\"1\" codename=\"c\" action=\"update\" "
         "num_of_not_installed_components=\"3\"/>",
         2 | 4},
        {"<release id=\"a\" version=\"1\" codename=\"c\" action=\"up2date\" "
         "num_of_not_installed_components=\"0\" uninstall_support=\"true\"/>",
         8},
        {"<release id=\"a\" version=\"2\" codename=\"c\" action=\"up2date\" "
         "num_of_not_installed_components=\"5\" uninstall_support=\"true\"/>",
         0},
        {"<release id=\"a\" version=\"2\" codename=\"c\" action=\"upgrade\"/>", 1},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(
                                     "<products><product name=\"P\" id=\"p\" "
                                     "current_version=\"1\"><releases>") +
                                 c.releases + "</releases></product></products>";
        tinybind::Document document(tinybind::from_text, text);
        std::string rows;
        int flags = 0;
        product_summary_rows(document.RootElement(), rows, flags);
        // The flags are compared whole, so a bit too many fails just like a missing one.
        EXPECT_EQ(flags, c.flags | SUMMARY_SOME_INSTALLED) << c.releases;
        EXPECT_NE(rows.find("<tr>"), std::string::npos) << c.releases;
    }
}

TEST_F(SummaryPageTest, ASelfUpgradeShowsTheNoticeAndReloads) {
    // The status alone selects the notice; the answer carries no products element.
    backend_.answers["get_releases_list"] = answerText("start_self_upgrade");
    expectStoredPage("summary_selfupgrade.html", get("/installer/summary.html"));
}

TEST_F(SummaryPageTest, WithoutAnswerOrProductsEveryOperationIsDisabled) {
    const std::string failed = bodyOf(get("/installer/summary.html"));
    EXPECT_NE(failed.find("<div class=\"msg-error\">no installer answers get_releases_list"),
              std::string::npos)
        << failed;
    backend_.answers["get_releases_list"] = answerText("ok", "<products/>");
    const std::string empty = bodyOf(get("/installer/summary.html"));
    EXPECT_NE(empty.find("There are no products for your operating system<br>( "),
              std::string::npos)
        << empty;
    for (const std::string& page : {failed, empty}) {
        EXPECT_EQ(occurrences(page, "class=\"tools-item disabled\""), 3) << page;
        EXPECT_EQ(page.find("<a href=\"/installer/iup.html\">"), std::string::npos);
    }
}

/// The item of the page that shows the operation of that icon.
std::string operationItem(const std::string& page, const std::string& icon) {
    // Goes back from the icon to the nearest list item start and cuts at the first closing tag
    // after it, so the icon must stand inside an item that holds no nested list.
    const std::size_t at = page.find(icon);
    if (at == std::string::npos) return std::string();
    const std::size_t start = page.rfind("<li", at);
    return page.substr(start, page.find("</li>", start) - start);
}

// A greyed operation says why beside it; one that can be chosen says
// nothing more. Without the products (no answer, none for the system) the
// page's own message says why, and the operations keep quiet.
TEST_F(SummaryPageTest, AGreyedOperationSaysWhyBesideIt) {
    const std::string upToDate =
        "<release id=\"a\" version=\"1\" codename=\"c\" action=\"up2date\" "
        "num_of_not_installed_components=\"0\"/>";
    const struct {
        const char* what;
        std::string products;
        // A null reason claims only that no reason is shown, not that the operation can be chosen:
        // in the last case, without products, all three are null although the operations are
        // disabled.
        const char* install;  ///< reason key beside each operation, null: none
        const char* add;
        const char* update;
    } cases[] = {
        {"installed, up to date, nothing to add",
         "<product name=\"P\" id=\"p\" current_version=\"1\"><releases>" + upToDate +
             "</releases></product>",
         "web_ins_upg_product_none", "web_add_components_none", "web_update_components_none"},
        {"not installed yet",
         "<product name=\"P\" id=\"p\"><releases><release id=\"a\" version=\"1\" "
         "codename=\"c\" action=\"install\"/></releases></product>",
         nullptr, "web_operation_needs_product", "web_operation_needs_product"},
        {"an update of the installed release",
         "<product name=\"P\" id=\"p\" current_version=\"1\"><releases><release id=\"a\" "
         "version=\"1\" codename=\"c\" action=\"update\" "
         "num_of_not_installed_components=\"2\"/></releases></product>",
         "web_ins_upg_product_none", nullptr, nullptr},
        {"no product for the system", "", nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        backend_.answers["get_releases_list"] =
            answerText("ok", "<products>" + c.products + "</products>");
        const std::string page = bodyOf(get("/installer/summary.html"));
        const std::pair<const char*, const char*> operations[] = {
            {"icon_install_upgrade_product_bg", c.install},
            {"icon_add_remove_components_bg", c.add},
            {"icon_update_components_bg", c.update}};
        for (const auto& operation : operations) {
            const std::string item = operationItem(page, operation.first);
            // An item that was not found must stop the test, because a search for "reason" in an
            // empty string finds nothing and the null cases would pass unnoticed.
            ASSERT_FALSE(item.empty()) << c.what << ": " << operation.first << "\n" << page;
            if (!operation.second) {
                EXPECT_EQ(std::string::npos, item.find("reason")) << c.what << ": " << item;
                continue;
            }
            EXPECT_NE(std::string::npos, item.find("disabled")) << c.what << ": " << item;
            // The expected text comes from the message catalogue by its key, so rewording a
            // message needs no change here.
            EXPECT_NE(std::string::npos,
                      item.find("<div class=\"note reason\">" +
                                Messages().get(operation.second) + "</div>"))
                << c.what << ": " << item;
        }
    }
}

TEST_F(SummaryPageTest, RightToLeftLanguagesTurnThePage) {
    backend_.answers["get_releases_list"] = storedAnswer("get_releases_list.xml");
    for (const char* path :
         {"/installer/summary.html", "/installer/iup.html", "/installer/preferences.html"}) {
        Messages::setLocale("ar");
        const std::string arabic = get(path);
        // Restored within the loop because the second fetch of the same path expects a
        // left-to-right page.
        Messages::setLocale("en_US");
        EXPECT_NE(arabic.find("<html dir=\"rtl\">"), std::string::npos) << path;
        EXPECT_NE(get(path).find("<html dir=\"ltr\">"), std::string::npos) << path;
    }
    Messages::setLocale("ar");
    const std::string login = requestAs("other=1", "GET", "/installer/summary.html");
    Messages::setLocale("en_US");
    EXPECT_NE(login.find("name=\"password\""), std::string::npos);
    EXPECT_NE(login.find("<html dir=\"rtl\">"), std::string::npos);
}

TEST_F(SummaryPageTest, ABrowserThatIsNotLoggedInGetsTheLoginPage) {
    backend_.answers["get_releases_list"] = storedAnswer("get_releases_list.xml");
    const std::string response = requestAs("other=1", "GET", "/installer/summary.html");
    EXPECT_NE(response.find("name=\"password\""), std::string::npos);
    EXPECT_TRUE(backend_.requests.empty());
}

}  // namespace
