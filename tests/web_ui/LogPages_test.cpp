#include <gtest/gtest.h>
#include <tinyxml.h>

#include <sstream>

#include "tests/web_ui/PageFixture.h"
#include "web_ui/ClearPage.h"
#include "web_ui/LogPage.h"

namespace {

/// The installer's answer holding a log text, escaped by the XML library.
std::string logAnswer(const std::string& text) {
    TiXmlElement log("log");
    // The element stores a copy of the text node, so passing a temporary is fine. Streaming the
    // element adds no indentation, which would otherwise become part of the log.
    log.InsertEndChild(TiXmlText(text));
    std::ostringstream out;
    out << log;
    return answerText("ok", out.str());
}

class LogPagesTest : public PageFixture {};

TEST_F(LogPagesTest, TheLogIsAnAttachmentLineForLine) {
    // The last 1,000,000 bytes of a 3 MB log, as the installer sends them:
    // indented lines, runs of blanks and characters that XML escapes.
    std::string tail;
    for (int line = 0; tail.size() < 1000000; ++line)
        tail += "  step " + std::to_string(line) + ":\t<ok> &  done\n";
    // The loop ends at or just past 1,000,000 bytes, so this only shortens; 999,999 bytes plus the
    // line end make the exact size asked for.
    tail.resize(1000000 - 1);
    tail += "\n";
    backend_.answers["get_log"] = logAnswer(tail);
    const std::string response = get("/installer/log.html");
    ASSERT_EQ(statusOf(response), 200);
    EXPECT_NE(response.find("\r\nContent-Type: text/plain\r\n"), std::string::npos);
    EXPECT_NE(response.find("\r\nContent-Disposition: attachment; "
                            "filename=vexon-installation-log.txt\r\n"),
              std::string::npos);
    const std::string body = rawBodyOf(response);
    EXPECT_EQ(body.size(), 1000000u);
    // Finds the first differing byte, so that a failure prints 80 bytes from there instead of two
    // texts of a megabyte each.
    std::size_t differs = 0;
    while (differs < body.size() && differs < tail.size() && body[differs] == tail[differs])
        ++differs;
    EXPECT_TRUE(body == tail) << differs << ": " << body.substr(differs, 80) << "|"
                              << tail.substr(differs, 80);
    // Stops the test here if nothing was sent, since the next check reads the first request.
    ASSERT_EQ(backend_.requests.size(), 1u);
    EXPECT_NE(backend_.requests[0].find("<command value=\"get_log\" size=\"1000000\" />"),
              std::string::npos);
}

TEST_F(LogPagesTest, AnUnreachableInstallerGivesItsErrorAsText) {
    const std::string response = get("/installer/log.html");
    EXPECT_EQ(statusOf(response), 200);
    EXPECT_NE(response.find("\r\nContent-Type: text/plain\r\n"), std::string::npos);
    // The body must begin with the error; the status stays 200 and the type plain text, as for a
    // real log.
    EXPECT_EQ(rawBodyOf(response).rfind("no installer answers get_log", 0), 0u) << response;
}

TEST_F(LogPagesTest, WithoutAnInstallationTheBrowserGoesToTheCurrentPage) {
    backend_.answers["get_log"] = answerText("bad_page");
    const std::string response = get("/installer/log.html");
    EXPECT_EQ(statusOf(response), 303);
    EXPECT_NE(response.find("\r\nLocation: /installer/iup.html\r\n"), std::string::npos);
}

TEST_F(LogPagesTest, ClearingIsAGuardedPost) {
    // The answer is ready from the start, so a refused request that got through would find a
    // working command and show up in requests.
    backend_.answers["clear"] = answerText("ok");
    // A visit (the cancel links) gets a form that posts the clearing.
    const std::string form = get("/installer/clear.html");
    EXPECT_EQ(statusOf(form), 200);
    EXPECT_NE(form.find("method=\"post\""), std::string::npos);
    EXPECT_NE(form.find("name=\"csrf_token\" value=\"" + token_ + "\""), std::string::npos);
    // Neither a visit nor a post without the token, nor a browser that is
    // not logged in, clears anything.
    EXPECT_EQ(statusOf(request("POST", "/installer/clear.html", "csrf_token=wrong")), 403);
    // Even the right token does not help a browser that is not logged in: it gets the login form
    // with its password field.
    EXPECT_NE(requestAs("stranger=1", "POST", "/installer/clear.html", "csrf_token=" + token_)
                  .find("name=\"password\""),
              std::string::npos);
    // This must come before the accepted post, which adds the one request counted below.
    EXPECT_TRUE(backend_.requests.empty());

    const std::string cleared = post("/installer/clear.html", "");
    EXPECT_EQ(statusOf(cleared), 200);
    EXPECT_NE(cleared.find("url='/installer/summary.html'"), std::string::npos) << cleared;
    ASSERT_EQ(backend_.requests.size(), 1u);
    EXPECT_EQ(StandInBackend::commandOf(backend_.requests[0]), "clear");
}

TEST_F(LogPagesTest, ClearingDuringAnInstallationGoesToTheCurrentPage) {
    backend_.answers["clear"] = answerText("bad_page");
    // When clear answers bad_page, the target comes from the current page: the id installation
    // leads to install_progress.html.
    backend_.answers["get_current_page"] = answerText("ok", "<page id=\"installation\"/>");
    const std::string response = post("/installer/clear.html", "");
    EXPECT_EQ(statusOf(response), 303);
    EXPECT_NE(response.find("\r\nLocation: /installer/install_progress.html\r\n"),
              std::string::npos);
    // Without an answer to clear, the browser is still sent to the summary, as after a successful
    // clearing.
    backend_.answers.erase("clear");
    EXPECT_NE(post("/installer/clear.html", "").find("url='/installer/summary.html'"),
              std::string::npos);
}

}  // namespace
