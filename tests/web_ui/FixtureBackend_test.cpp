// The file-backed stand-in installer over the real transport, in front of
// the real page server.

#include "tests/web_ui/FixtureBackend.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/web_ui/PageServerThread.h"

namespace {

std::string answerFile(const std::string& page_id) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><deckwright "
           "status=\"ok\"><page id=\"" +
           page_id + "\"/></deckwright>";
}

// Logs a browser in to a fresh page server for each test, in front of the one shared backend. Each
// test has its own answer folder, empty until the test writes to it.
class FixtureBackendTest : public ::testing::Test {
  protected:
    FixtureBackendTest() : log_(work_ / "test.log"), backend_(FixtureBackend::shared()) {
        // Must come before the login: opening the secret link already asks the installer, and that
        // request belongs to this test's record and counts.
        backend_.useFolder(answers_.path());
        server_.reset(new PageServerThread(work_ / "empty", "fixture-secret"));
        const std::string login = get("/?secret=fixture-secret");
        // 12 is the length of "Set-Cookie: ". Cutting at the semicolon drops the cookie's
        // attributes: "Set-Cookie: a=b; Path=/" gives "a=b".
        const std::size_t at = login.find("Set-Cookie: ") + 12;
        cookie_ = login.substr(at, login.find(';', at) - at);
    }

    /// Where the root page sends the logged-in browser.
    std::string nextPage() {
        const std::string response = get("/installer/", "Cookie: " + cookie_ + "\r\n");
        const std::size_t at = response.find("\r\nLocation: ");
        // Without a redirect the whole response is returned, so the failed comparison shows what
        // came instead.
        if (at == std::string::npos) return response;
        // The marker, with its leading line break, is 12 characters long; the address runs from
        // there to the end of that header line.
        return response.substr(at + 12, response.find("\r\n", at + 12) - at - 12);
    }

    std::string get(const std::string& path, const std::string& headers = std::string()) {
        return server_->get(path, headers);
    }

    TempDir work_;
    TempDir answers_;
    TestLog log_;
    FixtureBackend& backend_;
    // Declared after the folders and the log, so it is destroyed before them.
    std::unique_ptr<PageServerThread> server_;
    std::string cookie_;
};

TEST_F(FixtureBackendTest, AnswersFromTheCommandsFileAndRecordsTheRequests) {
    // Written after the login and still found, since the backend opens its files at each request.
    answers_.write("get_current_page.xml", answerFile("examine"));
    EXPECT_EQ(nextPage(), "/installer/examine.html");
    const std::vector<std::string> requests = backend_.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(FixtureBackend::commandOf(requests.back()), "get_current_page");
    EXPECT_NE(requests.back().find("<command value=\"get_current_page\""), std::string::npos)
        << requests.back();
}

TEST_F(FixtureBackendTest, TheNthRequestOfACommandTakesItsNumberedFileFirst) {
    // The secret link asked already.
    int asked = 0;
    // Counts the questions the login made instead of assuming a number, as the backend's count has
    // already moved on by that many.
    for (const std::string& request : backend_.requests())
        asked += FixtureBackend::commandOf(request) == "get_current_page";
    answers_.write("get_current_page.xml", answerFile("params"));
    // If the login asked once, this is get_current_page.2.xml. The first nextPage() is then
    // request 2 and takes it; the second is request 3, has no numbered file and falls back to the
    // plain one with "params".
    answers_.write("get_current_page." + std::to_string(asked + 1) + ".xml",
                   answerFile("installation"));
    EXPECT_EQ(nextPage(), "/installer/install_progress.html");
    EXPECT_EQ(nextPage(), "/installer/cp.html");
}

TEST_F(FixtureBackendTest, ACommandWithoutAFileIsAnInstallerThatDidNotAnswer) {
    // The file exists but its XML breaks off, which counts the same as no file. The root page then
    // falls back to the summary, and the log names the file that gave no answer.
    answers_.write("get_current_page.xml", "<deckwright status=\"ok\"><page id=");
    EXPECT_EQ(nextPage(), "/installer/summary.html");
    EXPECT_NE(log_.text().find("fixture backend: no answer in " + answers_.path() +
                               "/get_current_page.xml"),
              std::string::npos)
        << log_.text();
}

}  // namespace
