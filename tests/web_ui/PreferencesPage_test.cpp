/*
 * Drives the preferences page through the fixture's get and post and judges it by two things: the
 * page text that comes back and the request texts kept in backend_.requests. Installer answers are
 * looked up by command name in backend_.answers, so a test sets or erases an entry before it makes
 * its request. The constructor gives get_preferences a stored answer, which a test about other
 * stored values replaces. Tests that post add an answer for set_preferences first.
 */
#include "web_ui/PreferencesPage.h"

#include <gtest/gtest.h>

#include "tests/web_ui/PageFixture.h"

namespace {

class PreferencesPageTest : public PageFixture {
  protected:
    PreferencesPageTest() {
        backend_.answers["get_preferences"] = storedAnswer("get_preferences.xml");
    }
    /// The one request sent to the installer, or the empty text.
    std::string sentRequest(const std::string& command) {
        // A later match overwrites an earlier one, so after several posts this is the latest
        // request of that command. An empty result means that none was sent, which the tests below
        // rely on.
        std::string found;
        for (const std::string& request : backend_.requests)
            if (StandInBackend::commandOf(request) == command) found = request;
        return found;
    }
};

TEST_F(PreferencesPageTest, ASourceLockedByTheVendor) {
    expectStoredPage("preferences_locked.html", get("/installer/preferences.html"));
}

TEST_F(PreferencesPageTest, RefusedFieldsAreMarkedWithTheirEscapedErrors) {
    backend_.answers["get_preferences"] = answerFile("preferences_errors.xml");
    expectStoredPage("preferences_errors.html", get("/installer/preferences.html"));
}

TEST_F(PreferencesPageTest, AStoredProxyPasswordNeverReachesThePage) {
    // The stored password comes once already masked and once in clear text. Both must give the
    // same field of eight asterisks, so the page shows nothing of the real value, not even its
    // length.
    for (const char* password : {"********", "s3cret"}) {
        backend_.answers["get_preferences"] = answerText(
            "ok", std::string("<preferences><source type=\"vexon\"><target path=\"\"/></source>"
                              "<proxy use=\"true\" host=\"p\" port=\"8080\"><auth use=\"true\" "
                              "user=\"op\" password=\"") +
                      password + "\"/></proxy></preferences>");
        const std::string page = get("/installer/preferences.html");
        EXPECT_EQ(page.find("s3cret"), std::string::npos);
        EXPECT_NE(page.find("name=\"proxy_pwd\" value=\"********\""), std::string::npos) << page;
    }
}

TEST_F(PreferencesPageTest, WithoutAnswerTheDefaultsAndNoSubmit) {
    // Takes away the constructor's answer. The page must still be built, with the error on it, and
    // its save button stays disabled so that defaults are not saved over settings nobody could
    // read.
    backend_.answers.erase("get_preferences");
    const std::string page = get("/installer/preferences.html");
    EXPECT_NE(page.find("<div class=\"msg-error\">no installer answers get_preferences"),
              std::string::npos);
    EXPECT_NE(page.find("value=\"official\" selected"), std::string::npos);
    EXPECT_NE(page.find("id=\"save_preferences\" value=\"Save\" disabled>"), std::string::npos);
}

// What a post sends: trimmed texts but the port as posted, the official
// mirror when the source controls were left out, the proxy's fields even
// when it is off.
TEST_F(PreferencesPageTest, APostSendsTheFormAndGoesOn) {
    // In the first case "+" and "%09" decode to a space and a tab around the mirror's address,
    // which is sent without them, while "+3128+" goes out as " 3128 ". The third case shows that
    // the form's "official" is "vexon" in the request, and that use_proxy=yes does not switch the
    // proxy on, as "true" does in the first.
    struct Case {
        const char* fields;
        const char* sent;
    } cases[] = {
        {"srctype=mirror&mirror_url=+http%3A%2F%2Fm.example.com%2F%09&target_path=%0A%2Ftmp%2Fdl+"
         "&use_proxy=true&proxy_host=+proxy+&proxy_port=+3128+&proxy_auth=true&proxy_user=op&"
         "proxy_pwd=%2A%2A%2A%2A%2A%2A%2A%2A",
         "<preferences><source type=\"mirror\"><mirror src=\"http://m.example.com/\" /><source "
         "path=\"\" /><target path=\"/tmp/dl\" /></source><proxy use=\"true\" host=\"proxy\" "
         "port=\" 3128 \"><auth use=\"true\" user=\"op\" password=\"********\" /></proxy>"
         "</preferences>"},
        {"proxy_host=h&proxy_port=1",
         "<preferences><source type=\"vexon\"><mirror src=\"\" /><source path=\"\" /><target "
         "path=\"\" /></source><proxy use=\"false\" host=\"h\" port=\"1\"><auth use=\"false\" "
         "user=\"\" password=\"\" /></proxy></preferences>"},
        {"srctype=official&source_path=%2Fsrv&use_proxy=yes",
         "<preferences><source type=\"vexon\"><mirror src=\"\" /><source path=\"/srv\" /><target "
         "path=\"\" /></source><proxy use=\"false\" host=\"\" port=\"\"><auth use=\"false\" "
         "user=\"\" password=\"\" /></proxy></preferences>"},
    };
    backend_.answers["set_preferences"] = answerText("ok");
    for (const Case& c : cases) {
        // Without this, a post that sent nothing could be judged by the request of the case before
        // it.
        backend_.requests.clear();
        const std::string response = post("/installer/preferences.html", c.fields);
        // A 303 makes the browser fetch the next page with GET, so reloading that page does not
        // post the form again.
        EXPECT_EQ(statusOf(response), 303) << c.fields;
        EXPECT_NE(response.find("\r\nLocation: /installer/iup.html\r\n"), std::string::npos);
        EXPECT_EQ(sentRequest("set_preferences"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><request>"
                  "<command value=\"set_preferences\" />" +
                      std::string(c.sent) + "</request>\n")
            << c.fields;
    }
}

TEST_F(PreferencesPageTest, ARefusedPostShowsTheInstallersMarks) {
    // The post itself reaches the installer here and is refused by its answer, so the form comes
    // back with status 200 instead of a redirect.
    backend_.answers["set_preferences"] = answerFile("preferences_errors.xml");
    const std::string page = post("/installer/preferences.html", "srctype=local");
    EXPECT_EQ(statusOf(page), 200);
    EXPECT_NE(page.find("<div class=\"msg-warning\">Some fields hold incorrect values."),
              std::string::npos);
    EXPECT_NE(page.find("<div class=\"label form-error\"><label for=\"source_path\">"),
              std::string::npos);
    // The installer's error text holds markup, which must arrive escaped. The next check looks at
    // a field without an error, to show that marks are set field by field.
    EXPECT_NE(page.find("x &lt;b&gt;not absolute&lt;/b&gt;"), std::string::npos) << page;
    EXPECT_NE(page.find("<div class=\"label\"><label for=\"proxy_host\">"), std::string::npos);
    EXPECT_NE(page.find("<div class=\"label form-error\"><label for=\"proxy_user\">"),
              std::string::npos);
}

TEST_F(PreferencesPageTest, AFieldTooLongIsRefusedByThePageWithoutCuttingIt) {
    backend_.answers["set_preferences"] = answerText("ok");
    // With the slash this is 1501 characters, over the limit of 1023 named in the message below.
    const std::string path = "/" + std::string(1500, 'p');
    const std::string page =
        post("/installer/preferences.html", "srctype=local&source_path=" + path + "&proxy_user=op");
    EXPECT_EQ(statusOf(page), 200);
    // The installer would have answered "ok", so the refusal can only come from the page, before
    // anything is sent.
    EXPECT_EQ(sentRequest("set_preferences"), "");
    EXPECT_NE(page.find("<div class=\"label form-error\"><label for=\"source_path\">"),
              std::string::npos);
    EXPECT_NE(page.find("The value of the field source_path is too long: at most 1023 characters"),
              std::string::npos);
    // The whole value returns to the form, so the user can shorten it instead of typing it again.
    EXPECT_NE(page.find("value=\"" + path + "\""), std::string::npos);
    EXPECT_NE(page.find("<div class=\"label\"><label for=\"target_path\">"), std::string::npos);
}

TEST_F(PreferencesPageTest, OnlyAnotherLanguageIsRequested) {
    backend_.answers["set_preferences"] = answerText("ok");
    backend_.answers["set_locale"] = answerText("ok");
    // The language in use, posted with a charset suffix, does not count as a change, so no
    // set_locale goes out.
    post("/installer/preferences.html", "login_locale=en_US.UTF-8");
    EXPECT_EQ(sentRequest("set_locale"), "");
    post("/installer/preferences.html", "login_locale=de_DE");
    EXPECT_NE(sentRequest("set_locale").find("name=\"de_DE\""), std::string::npos);
    EXPECT_EQ(Messages().getLocale().substr(0, 5), "de_DE");
    // The locale is set through a static call and outlives this test; left at de_DE, it would
    // change the texts that later tests in the same process compare.
    Messages::setLocale("en_US");
}

}  // namespace
