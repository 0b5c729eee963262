/*
 * Checks the page that lists the problems the installer found before the installation. A GET asks
 * get_pre_examine and shows the warnings; a POST sends set_pre_examine, with the strong_yes tick
 * as its ignore flag, and either shows the problems again or redirects to the page the installer
 * names. The tests prepare backend_.answers, call request() and then look at the page and at
 * backend_.requests. The last test also changes the process-wide locale and has to put it back.
 */
#include "web_ui/ExaminePage.h"

#include "tests/web_ui/WizardPages.h"

namespace {

class ExaminePage : public WizardPages {};

const char examine_page_url[] = "/installer/examine.html";

TEST_F(ExaminePage, ShowsTheReportedProblemsWithoutTheScriptsOutput) {
    backend_.answers["get_pre_examine"] = storedAnswer("get_pre_examine.xml");
    const std::string page = request("GET", examine_page_url);
    expectStoredPage("examine.html", page);
    // These two searches name texts that must stay off the page, so they still fail if the stored
    // page is ever renewed with them in it.
    EXPECT_EQ(page.find("only 2 GB free"), std::string::npos);
    EXPECT_EQ(page.find("must_checked"), std::string::npos);
}

TEST_F(ExaminePage, ErrorTextKeepsLineBreaksAndLinksAndNamesAreEscaped) {
    // The name parses to "<b>ports" and must be escaped again on output. In the error text the
    // line break becomes "<br />" and the address a link, whose "&" is written as "&amp;". The
    // warning without an error element shows its name and nothing below it.
    backend_.answers["get_pre_examine"] =
        answerText("ok",
                   "<examine><warnings><warning name=\"&lt;b&gt;ports\"><error>line one\nsee "
                   "https://example.com/a?b=1&amp;c=2 now</error></warning>"
                   "<warning name=\"quiet\"/></warnings></examine>");
    const std::string page = request("GET", examine_page_url);
    EXPECT_NE(page.find("<div class=\"warning-name\">&lt;b&gt;ports</div>"), std::string::npos)
        << page;
    EXPECT_NE(page.find("line one<br />\nsee <a href=\"https://example.com/a?b=1&amp;c=2\""),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<div class=\"warning-name\">quiet</div>\n          </div>"),
              std::string::npos)
        << page;
}

TEST_F(ExaminePage, APostWithoutTheTickShowsTheProblemsAgainMarked) {
    // The answer with status "warning" carries the problems itself, so get_pre_examine needs no
    // answer here.
    backend_.answers["set_pre_examine"] =
        answerText("warning",
                   "<examine><warnings><warning name=\"disk space\"><error>need 5 GB</error>"
                   "</warning></warnings></examine>");
    const std::string page = request("POST", examine_page_url, "other=1");
    expectStoredPage("examine_unconfirmed.html", page);
    // Guards back(), which is undefined on an empty list. The refused POST must also end with this
    // request, as the last one recorded is the one examined.
    ASSERT_FALSE(backend_.requests.empty());
    EXPECT_NE(backend_.requests.back().find("<examine ignore=\"false\" />"), std::string::npos)
        << backend_.requests.back();
}

TEST_F(ExaminePage, APostWithTheTickGoesOnToTheInstallersPage) {
    backend_.answers["set_pre_examine"] = answerText("ok");
    // The installer's page id and the address differ: "installation" leads to
    // install_progress.html.
    backend_.answers["get_current_page"] = answerText("ok", "<page id=\"installation\"/>");
    const std::string response = request("POST", examine_page_url, "strong_yes=true");
    EXPECT_EQ(statusOf(response), 303) << response;
    EXPECT_NE(response.find("\r\nLocation: /installer/install_progress.html\r\n"),
              std::string::npos);
    // Searches the whole record, because the question for the current page shares it and the last
    // entry need not be the one wanted.
    bool sent = false;
    for (const std::string& sent_request : backend_.requests)
        sent |= sent_request.find("<examine ignore=\"true\" />") != std::string::npos;
    EXPECT_TRUE(sent);
}

TEST_F(ExaminePage, AFailedExchangeOrABrokenErrorTextShowsTheErrorBox) {
    // With no answer set the exchange fails; the page shows the failure and keeps the form with
    // its tick box.
    std::string page = request("GET", examine_page_url);
    EXPECT_NE(page.find("<div class=\"msg-error\">no installer answers get_pre_examine"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("name=\"strong_yes\""), std::string::npos);

    // The XML comment splits the error text into two text nodes with a comment node between them,
    // which the reader of the text rejects. That ends in the error box of a normal page with
    // status 200, not in a failed response.
    backend_.answers["get_pre_examine"] =
        answerText("ok",
                   "<examine><warnings><warning name=\"w\"><error>one<!-- -->two</error></warning>"
                   "</warnings></examine>");
    page = request("GET", examine_page_url);
    EXPECT_EQ(statusOf(page), 200);
    EXPECT_NE(page.find("There is not only text node in element"), std::string::npos) << page;
}

TEST_F(ExaminePage, APostWithoutTheSessionsTokenIsRefused) {
    // An ok answer is ready, so the 403 can only be the page server's own refusal. The loop below
    // then proves that the change never reached the installer.
    backend_.answers["set_pre_examine"] = answerText("ok");
    const std::string response = request("POST", examine_page_url, "strong_yes=true&csrf_token=x");
    EXPECT_EQ(statusOf(response), 403);
    for (const std::string& sent_request : backend_.requests)
        EXPECT_EQ(sent_request.find("set_pre_examine"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(ExaminePage, TheLaterPagesRunRightToLeftInARightToLeftLanguage) {
    backend_.answers["get_pre_examine"] = storedAnswer("get_pre_examine.xml");
    backend_.answers["get_components_settings"] = storedAnswer("get_components_settings.xml");
    backend_.answers["get_components_list"] = storedAnswer("get_components_list.xml");
    backend_.answers["get_progress"] = storedAnswer("get_progress_waiting.xml");
    for (const char* path :
         {"/installer/examine.html", "/installer/cp.html", "/installer/select_components.html",
          "/installer/install_progress.html"}) {
        // The locale belongs to the process, not to a request or session. It is set back before
        // the second request, which then checks the same page left to right.
        Messages::setLocale("ar");
        const std::string arabic = request("GET", path);
        Messages::setLocale("en_US");
        EXPECT_NE(arabic.find("<html dir=\"rtl\">"), std::string::npos) << path;
        EXPECT_NE(request("GET", path).find("<html dir=\"ltr\">"), std::string::npos) << path;
    }
}

}  // namespace
