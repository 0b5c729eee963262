#include "web_ui/PageRequests.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "common/base/Messages.h"
#include "common/text/tinybind.h"
#include "tests/httpd/RawClient.h"
#include "tests/httpd/TestServer.h"
#include "tests/support/TempDir.h"
#include "tests/web_ui/StandInBackend.h"
#include "web_ui/PageServerState.h"

namespace {

/// What the test pages saw: written as the body of their answer.
void report(dwhttpd_arg* arg, const std::string& text) {
    // The text goes through %s because it comes from answers and messages: a percent sign in it
    // must not be read as a format.
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\n\r\n%s", text.c_str());
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

// Flattens the results of backend_request into "status=...;data=...;warning=...", or "error=..."
// when it throws. The tests can then compare status, root of the data and warnings in one string.
void render(dwhttpd_arg* arg, const FormPost& form) {
    std::unique_ptr<tinybind::Document> answer;
    std::string status;
    std::vector<std::string> warnings;
    std::string outcome;
    try {
        const TiXmlElement* data =
            backend_request(arg, answer, request_text("get_summary"), status, warnings, form);
        // For these two statuses the redirect is already in the output, as
        // BadPageAndAcceptedFormsGoToTheInstallersPage shows by comparing the whole response. A
        // report here would append a second response to it.
        if (status == "redirect" || status == "bad_page") return;
        outcome = "status=" + status + ";data=" + (data ? data->ValueStr() : std::string("none"));
    } catch (const error& failure) {
        outcome = "error=" + failure.message();
    }
    // Stands after the try block so that warnings collected before an error would show up too.
    for (const std::string& warning : warnings) outcome += ";warning=" + warning;
    report(arg, outcome);
}

// The answer that the /form page's post function returns. It is a static behind a function because
// the handlers capture nothing, and it keeps its value from one test to the next, so a test sets
// it before posting.
std::string& posted_answer() {
    static std::string text;
    return text;
}

// Runs a server with two pages that differ in their FormPost: /page passes an empty one, /form one
// that returns posted_answer(). Both get state_ as their user data.
class PageRequestsTest : public ::testing::Test {
  protected:
    PageRequestsTest()
        : server_(root_.path(), {{"dir_list", "no"}, {"cgi_ext", ""}, {"ssi_ext", ""}},
                  [this](dwhttpd_ctx* ctx) {
                      // Runs while server_ is being constructed, so it may touch only members
                      // declared before server_.
                      state_.backend.use(&backend_);
                      dwhttpd_register_uri(
                          ctx, "/page",
                          [](dwhttpd_arg* arg) {
                              const PageServerScope serving(server_of(arg));
                              render(arg, FormPost());
                          },
                          &state_);
                      dwhttpd_register_uri(
                          ctx, "/form",
                          [](dwhttpd_arg* arg) {
                              // The handler is called again as further parts of the body arrive.
                              // Answering before the last part would render the page more than
                              // once for one post.
                              if (arg->flags & DWHTTPD_MORE_POST_DATA) return;
                              const PageServerScope serving(server_of(arg));
                              // The posted fields are not looked at: whatever the body, the
                              // outcome is the answer the test has chosen.
                              render(arg, [](dwhttpd_arg*) { return posted_answer(); });
                          },
                          &state_);
                  }) {
        // The default target of redirects: page id "examine" becomes /installer/examine.html.
        backend_.answers["get_current_page"] = answerText("ok", "<page id=\"examine\"/>");
    }

    static PageServerState& server_of(dwhttpd_arg* arg) {
        return *static_cast<PageServerState*>(arg->user_data);
    }

    std::string get(const std::string& path) {
        RawClient client(server_.port());
        client.send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        return client.readAll();
    }
    std::string post(const std::string& path, const std::string& body) {
        RawClient client(server_.port());
        client.send("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n" + body);
        return client.readAll();
    }
    static std::string bodyOf(const std::string& response) {
        const std::size_t at = response.find("\r\n\r\n");
        return at == std::string::npos ? std::string() : response.substr(at + 4);
    }

    TempDir root_;
    StandInBackend backend_;
    /// The pages' server, also of the helpers that the test calls itself.
    PageServerState state_;
    // Declaration order matters from here on: members are destroyed in reverse, so server_ goes
    // first, then this scope, and only then the state and backend they refer to.
    const PageServerScope scope_{state_};
    TestServer server_;
};

// Data is the first element under the root, whatever its name: with a warning in front, the
// warning is both the data and listed as a warning. A start_self_upgrade answer yields no data
// even though it carries a summary.
TEST_F(PageRequestsTest, AnswersByStatus) {
    struct Case {
        std::string answer;
        std::string expected;
    };
    // An empty answer and one cut off inside its root tag give this same message.
    const std::string noRoot = Messages().get("web_err_pl_responce_no_root");
    const Case cases[] = {
        {answerText("ok", "<warning>w1</warning><summary/>"), "status=ok;data=warning;warning=w1"},
        {answerText("warning", "<summary/><warning>w2</warning>"),
         "status=warning;data=summary;warning=w2"},
        {answerText("bad_values"), "status=bad_values;data=none"},
        {answerText("error", "", " error_message=\"x &lt;y&gt;\""), "error=x <y>\n"},
        {answerText("error"), "error=Unknown error occured in backend.\n"},
        {answerText("start_self_upgrade", "<summary/>"), "status=start_self_upgrade;data=none"},
        {"", "error=" + noRoot + "\n"},
        {"<deckwright status=", "error=" + noRoot + "\n"},
        {"<other status=\"ok\"/>",
         "error=" + Messages().get("web_err_pl_responce_wrong_root") + "\n"},
        {"<deckwright/>", "error=" + Messages().get("web_err_pl_responce_no_status") + "\n"},
    };
    for (const Case& c : cases) {
        backend_.answers["get_summary"] = c.answer;
        EXPECT_EQ(bodyOf(get("/page")), c.expected) << c.answer;
    }
    EXPECT_EQ(backend_.requests.back(), request_text("get_summary"));
    EXPECT_EQ(request_text("get_summary"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><request><command "
              "value=\"get_summary\" "
              "/></request>\n");
}

TEST_F(PageRequestsTest, BadPageAndAcceptedFormsGoToTheInstallersPage) {
    backend_.answers["get_summary"] = answerText("bad_page");
    const std::string response = get("/page?x=1");
    EXPECT_EQ(response, "HTTP/1.1 303 See Other\r\nLocation: /installer/examine.html\r\n\r\n");

    // An accepted form ends in the same redirect as bad_page, and its target is asked of the
    // installer afterwards, hence get_current_page as the last request.
    posted_answer() = answerText("ok");
    EXPECT_EQ(post("/form", "a=1"), response);
    EXPECT_EQ(backend_.requests.back(), request_text("get_current_page"));

    // A refused form gains the general warning about bad field values; the same status on a plain
    // page load, in AnswersByStatus, adds none.
    posted_answer() = answerText("bad_values", "<summary/>");
    EXPECT_EQ(bodyOf(post("/form", "a=1")),
              "status=bad_values;data=summary;warning=" + Messages().get("web_bad_fields_values"));
    posted_answer() = answerText("error", "", " error_message=\"refused\"");
    EXPECT_EQ(bodyOf(post("/form", "a=1")), "error=refused\n");
    // A GET of a form page only asks for its data.
    backend_.answers["get_summary"] = answerText("ok", "<summary/>");
    // The refused answer is still in posted_answer(), so "ok" here shows that the post function
    // was not used.
    EXPECT_EQ(bodyOf(get("/form")), "status=ok;data=summary");
}

// The page element need not come first. A missing or unknown id, a status of error even with a
// known page, and unparsable text all lead to the summary.
TEST_F(PageRequestsTest, CurrentPageTable) {
    const std::pair<std::string, std::string> cases[] = {
        {answerText("ok", "<page id=\"summary\"/>"), "/installer/summary.html"},
        {answerText("ok", "<page/>"), "/installer/summary.html"},
        {answerText("ok", "<page id=\"releases\"/>"), "/installer/iup.html"},
        {answerText("ok", "<page id=\"installation-types\"/>"),
         "/installer/installation_types.html"},
        {answerText("ok", "<page id=\"components\"/>"), "/installer/select_components.html"},
        {answerText("ok", "<x/><page id=\"params\"/>"), "/installer/cp.html"},
        {answerText("ok", "<page id=\"installation\"/>"), "/installer/install_progress.html"},
        {answerText("ok", "<page id=\"update_components\"/>"), "/installer/update_components.html"},
        {answerText("ok", "<page id=\"nothing-known\"/>"), "/installer/summary.html"},
        {answerText("error", "<page id=\"examine\"/>"), "/installer/summary.html"},
        {answerText("ok"), "/installer/summary.html"},
        {"garbage", "/installer/summary.html"},
    };
    for (const auto& c : cases) {
        backend_.answers["get_current_page"] = c.first;
        EXPECT_EQ(current_page_url(), c.second) << c.first;
    }
    backend_.answers.erase("get_current_page");
    EXPECT_EQ(current_page_url(), "/installer/summary.html");
}

// The element name tells where an answer came from: the fixture folder, the server's root or the
// installer.
TEST_F(PageRequestsTest, FixtureAnswersOnlyFromTheFixtureFolder) {
    TempDir fixtures;
    fixtures.write("summary.xml", answerText("ok", "<from_file/>"));
    root_.write("summary.xml", answerText("ok", "<from_root/>"));
    backend_.answers["get_summary"] = answerText("ok", "<from_installer/>");
    // Without a fixture folder the unit parameter has no effect.
    EXPECT_EQ(bodyOf(get("/page?unit=summary.xml")), "status=ok;data=from_installer");
    state_.answer_fixture_folder = fixtures.path();
    EXPECT_EQ(bodyOf(get("/page?unit=summary.xml")), "status=ok;data=from_file");
    EXPECT_EQ(bodyOf(get("/page?unit=missing.xml")), "status=ok;data=from_installer");
    // Decoded, this is "../<last part of the root's path>/summary.xml", which names the root's
    // file when both temporary folders share a parent. Data of from_root would mean that the path
    // had left the fixture folder.
    EXPECT_EQ(bodyOf(get("/page?unit=..%2f" + root_.path().substr(root_.path().rfind('/') + 1) +
                         "%2fsummary.xml")),
              "status=ok;data=from_installer");
    EXPECT_EQ(bodyOf(get("/page?unit=%2fetc%2fpasswd")), "status=ok;data=from_installer");
}

TEST_F(PageRequestsTest, LocalesOnlyFromTheSupportedLanguages) {
    backend_.answers["set_locale"] = answerText("ok");
    // Placed unescaped in the request, this name would close its attribute and add a command of
    // its own. It is refused before anything is sent.
    EXPECT_FALSE(switch_locale("xx_YY\"/><command value=\"exit"));
    EXPECT_TRUE(backend_.requests.empty());
    EXPECT_TRUE(switch_locale("de_DE"));
    ASSERT_EQ(backend_.requests.size(), 1u);
    EXPECT_NE(backend_.requests[0].find("<locale name=\"de_DE\" />"), std::string::npos)
        << backend_.requests[0];
    // Five characters are compared so that an encoding suffix such as ".UTF-8" does not matter.
    // The new Messages object shows that the locale outlives the object it was set through.
    EXPECT_EQ(Messages().getLocale().substr(0, 5), "de_DE");
    backend_.answers.erase("set_locale");
    EXPECT_TRUE(switch_locale("en_US.UTF-8"));
    EXPECT_EQ(Messages().getLocale().substr(0, 5), "en_US");
    EXPECT_EQ(request_text("set_locale", "locale", "name", "a\"<b").find("a\"<b"),
              std::string::npos)
        << request_text("set_locale", "locale", "name", "a\"<b");
}

// Both reads fill the same object: the first finds no attributes and leaves 8447 and 30, the
// second takes port 9000 but keeps 30 because a timeout of 0 is not positive.
TEST(ProgressOptions, ReplacedOnlyByPositiveNumbers) {
    TiXmlElement options("options");
    ProgressOptions progress;
    read_progress_options(&options, progress);
    EXPECT_EQ(progress.port, 8447);
    EXPECT_EQ(progress.connection_timeout, 30);
    options.SetAttribute("port", "9000");
    options.SetAttribute("web_progress_info_connection_timeout", "0");
    read_progress_options(&options, progress);
    EXPECT_EQ(progress.port, 9000);
    EXPECT_EQ(progress.connection_timeout, 30);
}

}  // namespace
