/*
 * Checks the installation progress page, the feed its script polls, and the text helpers beneath
 * them. The page is built from the answer to get_progress and the feed from get_progress_delta, so
 * each test stores the matching answer before its request and may replace it between requests. The
 * feed tests follow console text through several layers of escaping: script string, XML, then
 * JSON. The plain TEST cases call last_line_pieces, script_string_text and JsonWriter directly,
 * without a server.
 */
#include <tinyxml.h>

#include "common/text/TextEscape.h"
#include "tests/web_ui/WizardPages.h"
#include "web_ui/InstallProgressPage.h"
#include "web_ui/JsonWriter.h"
#include "web_ui/ProgressFeed.h"

namespace {

class ProgressPages : public WizardPages {
  protected:
    // Polls as the page's script does, marked by the X-Requested-With header, and returns the body
    // alone. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    std::string feed() {
        const std::string response = request("GET", "/installer/percentage.html", std::string(),
                                             "X-Requested-With: XMLHttpRequest\r\n");
        EXPECT_EQ(statusOf(response), 200) << response;
        EXPECT_NE(response.find("\r\nContent-Type: text/plain; charset=utf-8\r\n"),
                  std::string::npos);
        return bodyOf(response);
    }
};

/// Text for an XML answer, its markup characters escaped.
std::string xmlText(const std::string& text) {
    std::string out;
    // Each character is looked at once, so the ampersand of an entity just written is not escaped
    // a second time.
    for (const char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

const char progress_page_url[] = "/installer/install_progress.html";

// Writes two progress elements, first waiting at 0 and then the given values. The tests expect the
// given values, so they also show that the last element counts. The arguments are inserted
// unescaped; an id with markup must go through xmlText first.
std::string productXml(const std::string& id, const std::string& status,
                       const std::string& percentage) {
    return "<product id=\"" + id + "\" name=\"Vexon\" action=\"install\" version=\"18.0.1\" " +
           "codename=\"Heron\"><progress status=\"waiting\" percentage=\"0\"/><progress status=\"" +
           status + "\" percentage=\"" + percentage + "\"/></product>";
}

// A carriage return starts the line over, so only the piece after the last one remains: 5%, 10%,
// 100% leaves 100%. One directly before the newline belongs to the line ending and must not empty
// the line.
TEST(ProgressConsole, ALineRewrittenWithCarriageReturnsShowsItsLastPiece) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"plain\nlines\n", "plain\nlines\n"},
        {"(Reading database ... 5%\r(Reading database ... 10%\r(Reading database ... 100%\n"
         "Unpacking vx-base\n",
         "(Reading database ... 100%\nUnpacking vx-base\n"},
        {"windows line\r\nnext\r\n", "windows line\nnext\n"},
        {"50%\r100%", "100%"},
        {"\r\r\n", "\n"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(last_line_pieces(c.text), c.shown) << c.text;
}

TEST_F(ProgressPages, RowsForNoneOneAndTwoProducts) {
    backend_.answers["get_progress"] = answerText("ok", "<products/><console/>");
    expectStoredPage("install_progress_none.html", request("GET", progress_page_url));
    backend_.answers["get_progress"] = storedAnswer("get_progress_waiting.xml");
    expectStoredPage("install_progress_one.html", request("GET", progress_page_url));
    // Port and timeout differ from the defaults here, so the stored page shows that they are taken
    // from the options element.
    backend_.answers["get_progress"] =
        answerText("ok", "<products>" + productXml("vexon", "completed", "100") +
                             productXml("sitebuilder", "in_progress", "42") +
                             "</products><console>Unpacking &lt;vx-base&gt;&lt;br /&gt;\nSetting up"
                             "</console><options port=\"9443\" "
                             "web_progress_info_connection_timeout=\"45\"/>");
    expectStoredPage("install_progress_two.html", request("GET", progress_page_url));
}

TEST_F(ProgressPages, OnlyTheNoteOfTheStatusShowsAndRunningProductsHideTheSuccessor) {
    struct Case {
        const char* status;
        const char* shown;
        bool running;
    } cases[] = {
        {"waiting", "_waiting", true},      {"started", "_inprogress", true},
        {"in_progress", "_progress", true}, {"completed", "_ok", false},
        {"failed", "_error", false},
    };
    // The stop's note shows only when the feed tells a stop.
    const char* parts[] = {"_waiting", "_inprogress", "_progress", "_ok", "_error", "_stopped"};
    for (const Case& c : cases) {
        TiXmlDocument document;
        document.Parse(productXml("p", c.status, "5").c_str());
        // Reset for every case, so that a true left by the status before cannot pass for this
        // one's.
        bool running = false;
        const std::string row = progress_row(document.RootElement(), &running);
        EXPECT_EQ(running, c.running) << c.status;
        for (const char* part : parts) {
            const std::string id = std::string("id=\"p") + part + "\"";
            const std::size_t at = row.find(id);
            // Must be ASSERT: the position is used below, and compare would throw if the id were
            // missing.
            ASSERT_NE(at, std::string::npos) << id;
            // 22 is the length of the style attribute with its leading space. It has to follow the
            // id directly to be recognised.
            const bool hidden = row.compare(at + id.size(), 22, " style=\"display: none\"") == 0;
            EXPECT_EQ(hidden, std::string(part) != c.shown) << c.status << " " << part;
        }
    }
    // A progress element without a percentage gives no row, and the product does not count as
    // running although its status is "waiting".
    TiXmlDocument incomplete;
    incomplete.Parse(
        "<product id=\"p\" name=\"n\" action=\"a\" version=\"v\"><progress "
        "status=\"waiting\"/></product>");
    bool running = false;
    EXPECT_EQ(progress_row(incomplete.RootElement(), &running), "");
    EXPECT_FALSE(running);
}

TEST_F(ProgressPages, AnAnswerWithoutOptionsKeepsTheDefaultPortAndTimeOut) {
    backend_.answers["get_progress"] = answerText("ok", "<products/>");
    const std::string page = request("GET", progress_page_url);
    EXPECT_NE(page.find("port: parseInt('8447', 10)"), std::string::npos);
    EXPECT_NE(page.find("parseInt('30', 10)"), std::string::npos);
    EXPECT_NE(page.find("protocol: 'http'"), std::string::npos);
}

TEST_F(ProgressPages, AFailedRequestShowsTheErrorBoxWithoutCaption) {
    // No answer is stored for get_progress, so the request to the installer fails and its message
    // lands in the error box.
    const std::string page = request("GET", progress_page_url);
    EXPECT_NE(page.find("<div class=\"msg-error\">no installer answers get_progress"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<h1></h1>"), std::string::npos);
}

TEST_F(ProgressPages, TheFeedForNoneOneAndTwoProducts) {
    // An empty console element still yields its own empty list, hence two inner lists. The answer
    // further down that has no console element yields only the products' list.
    backend_.answers["get_progress_delta"] = answerText("ok", "<products/><console/>");
    EXPECT_EQ(feed(), "[[],[]]");
    // The console text is made a script string first and then escaped for XML, so the feed has to
    // undo both. The newline reaches the browser as a br tag followed by a newline.
    backend_.answers["get_progress_delta"] = answerText(
        "ok", "<products>" + productXml("vexon", "in_progress", "42") + "</products><console>" +
                  xmlText(escape_js("Get:1 vx-base\n")) + "</console><options port=\"8447\"/>");
    EXPECT_EQ(feed(),
              "[[{\"prodId\":\"vexon\",\"status\":\"in_progress\",\"percentage\":\"42\"}],"
              "[{\"output\":\"Get:1 vx-base\\u003cbr\\u003e\\n\"}]]");
    // Product c has a status but no percentage, so that key is left out; d has no progress at all
    // and is skipped. The slash of the closing script tag is escaped as well as its brackets.
    backend_.answers["get_progress_delta"] = answerText(
        "ok", "<products>" + productXml(xmlText("a\"b</script>"), "completed", "100") +
                  "<product id=\"c\"><progress status=\"failed\"/></product><product id=\"d\"/>" +
                  "</products>");
    EXPECT_EQ(feed(),
              "[[{\"prodId\":\"a\\\"b\\u003c\\u002fscript\\u003e\",\"status\":\"completed\","
              "\"percentage\":\"100\"},{\"prodId\":\"c\",\"status\":\"failed\"}]]");
    // The operator's stop ended the installation: what it left comes last.
    backend_.answers["get_progress_delta"] = answerText(
        "ok", "<products>" + productXml("vexon", "failed", "0") + "</products><console/><stopped>" +
                  xmlText("No package was changed. </script>") + "</stopped>");
    EXPECT_EQ(feed(),
              "[[{\"prodId\":\"vexon\",\"status\":\"failed\",\"percentage\":\"0\"}],[],"
              "[{\"stopped\":\"No package was changed. \\u003c\\u002fscript\\u003e\"}]]");
}

TEST_F(ProgressPages, AFailedFeedIsAnEmptyListAndAScriptWithoutLoginGets401) {
    // A failure gives an empty outer list, distinct from "[[],[]]", the answer when nothing is
    // new. Both a missing answer and an error status lead here.
    EXPECT_EQ(feed(), "[]");
    backend_.answers["get_progress_delta"] = answerText("error", "", " error_message=\"x\"");
    EXPECT_EQ(feed(), "[]");
    // Without the session cookie the script must get a status it can recognise, not a login page
    // with 200.
    cookie_.clear();
    const std::string response = request("GET", "/installer/percentage.html", std::string(),
                                         "X-Requested-With: XMLHttpRequest\r\n");
    EXPECT_EQ(statusOf(response), 401) << response;
}

TEST_F(ProgressPages, PollsShareOneConnectionUntilTheBrowserOrHttp10EndsIt) {
    backend_.answers["get_progress_delta"] =
        answerText("ok", "<products>" + productXml("vexon", "in_progress", "42") + "</products>");
    const std::string body =
        "[[{\"prodId\":\"vexon\",\"status\":\"in_progress\",\"percentage\":\"42\"}]]";
    // The head is left without its closing blank line, so that each send can add a header before
    // ending it.
    const std::string poll =
        "GET /installer/percentage.html HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "X-Requested-With: XMLHttpRequest\r\nCookie: " +
        cookie_ + "\r\n";
    RawClient browser(server_.port());
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(browser.send(poll + "\r\n")) << "poll " << i << ": the server closed";
        const std::string response = browser.readResponse();
        // On a connection that stays open, the length is what tells the browser where this
        // response ends and the next begins.
        EXPECT_NE(response.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"),
                  std::string::npos)
            << response;
        EXPECT_EQ(bodyOf(response), body) << "poll " << i;
    }
    ASSERT_TRUE(browser.send(poll + "Connection: close\r\n\r\n"));
    EXPECT_EQ(bodyOf(browser.readResponse()), body);
    EXPECT_TRUE(browser.closedByServer()) << "kept after \"Connection: close\"";

    // HTTP/1.0 closes by default; without a request to keep the connection, the server has to end
    // it after the response.
    RawClient old(server_.port());
    ASSERT_TRUE(
        old.send("GET /installer/percentage.html HTTP/1.0\r\n"
                 "X-Requested-With: XMLHttpRequest\r\nCookie: " +
                 cookie_ + "\r\n\r\n"));
    EXPECT_EQ(bodyOf(old.readResponse()), body);
    EXPECT_TRUE(old.closedByServer()) << "an HTTP/1.0 connection kept";
}

TEST(ProgressFeedText, ConsoleOutputIsTakenFromTheInstallersScriptString) {
    const struct {
        const char* raw;
    } cases[] = {{""}, {"plain"}, {"two\nlines\tand \\ back"}, {"quote \" and </tag> & 'x'"}};
    for (const auto& c : cases) {
        const std::string quoted = escape_js(c.raw);
        // Drops the surrounding quotes. For the empty text the quoted form is two characters, so
        // the length comes to 0.
        std::string expected = quoted.substr(1, quoted.size() - 2);
        // Only the backslash escapes are undone: the entities stay HTML.
        std::string undone;
        for (std::size_t at = 0; at < expected.size(); ++at) {
            // A backslash at the very end has nothing to escape and is kept as it is.
            if (expected[at] == '\\' && at + 1 < expected.size()) {
                const char next = expected[++at];
                undone += next == 'n' ? '\n' : next == 't' ? '\t' : next;
            } else {
                undone += expected[at];
            }
        }
        EXPECT_EQ(script_string_text(quoted), undone) << c.raw;
    }
    // Text without quotes is returned unchanged, its backslash sequence included. A single quote
    // mark cannot be both opening and closing, so it also stays.
    EXPECT_EQ(script_string_text("not quoted \\n"), "not quoted \\n");
    EXPECT_EQ(script_string_text("\""), "\"");
}

TEST(JsonWriterText, StringsAreEscapedAndSeparatorsPlaced) {
    const struct {
        std::string value;
        const char* json;
    } cases[] = {
        {"", "\"\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
        {"</script><!--&'", "\"\\u003c\\u002fscript\\u003e\\u003c!--\\u0026\\u0027\""},
        {"\xc3\xa4\xe2\x82\xac", "\"\xc3\xa4\xe2\x82\xac\""},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonWriter::quote(c.value), c.json) << c.value;

    // The caller places no separators: the writer puts a comma between neighbours, none after a
    // key, and counts an empty array or object as an item. The calls must nest properly, each
    // begin matched by its end.
    JsonWriter json;
    json.begin_array();
    json.begin_array();
    json.end_array();
    json.begin_object();
    json.key("k");
    json.string("v");
    json.key("o");
    json.begin_object();
    json.end_object();
    json.end_object();
    json.string("s");
    json.end_array();
    EXPECT_EQ(json.text(), "[[],{\"k\":\"v\",\"o\":{}},\"s\"]");
}

}  // namespace
