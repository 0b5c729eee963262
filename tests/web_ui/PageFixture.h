#pragma once

// A logged-in browser in front of the page server's pages (every page of
// register_pages, on a loopback server of the test) with the stand-in
// installer behind them; pages are compared with stored HTML under
// tests/web_ui/expected (DECKWRIGHT_UPDATE_EXPECTED=1 writes them instead).

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "common/base/Messages.h"
#include "tests/httpd/RawClient.h"
#include "tests/httpd/TestServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/web_ui/StandInBackend.h"
#include "web_ui/PageServer.h"
#include "web_ui/RequestGuard.h"

class PageFixture : public ::testing::Test {
  protected:
    PageFixture()
        : log_(root_ / "test.log"),
          server_(root_.path(), {{"dir_list", "no"}, {"cgi_ext", ""}, {"ssi_ext", ""}},
                  register_pages) {
        Messages::setLocale("en_US");
        reset_login_state(SessionStore());
        backend_.answers["get_current_page"] = answerText("ok", "<page id=\"releases\"/>");
        set_web_secret("opensesame");
        const std::string response = send("GET /installer/?secret=opensesame", "");
        std::smatch cookie;
        if (std::regex_search(response, cookie,
                              std::regex("Set-Cookie: (sessionID_insecure=[a-z]+);")))
            cookie_ = cookie[1];
        EXPECT_FALSE(cookie_.empty()) << response;
        token_ = session_store().current()->csrf_token;
        backend_.requests.clear();
    }

    /// A request of the logged-in browser: the first line, then the body.
    std::string send(const std::string& line, const std::string& body,
                     const std::string& cookie = std::string()) {
        RawClient client(server_.port());
        std::string text = line + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
        const std::string& sent = cookie.empty() ? cookie_ : cookie;
        if (!sent.empty()) text += "Cookie: " + sent + "\r\n";
        if (line.compare(0, 4, "POST") == 0)
            text += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n";
        client.send(text + "\r\n" + body);
        return client.readAll();
    }
    std::string get(const std::string& path) { return send("GET " + path, ""); }
    /// A form post with the session's token.
    std::string post(const std::string& path, const std::string& fields) {
        return send("POST " + path, "csrf_token=" + token_ + (fields.empty() ? "" : "&" + fields));
    }

    static std::string bodyOf(const std::string& response) {
        const std::size_t at = response.find("\r\n\r\n");
        return at == std::string::npos ? std::string() : response.substr(at + 4);
    }
    static std::string answerFile(const std::string& name) {
        return readFile(std::string(WEB_UI_TESTS_DIR) + "/answers/" + name);
    }
    /// The page compared with its stored HTML, the form token masked.
    void expectStoredPage(const std::string& name, const std::string& response) {
        const std::string page =
            std::regex_replace(response, std::regex(token_.empty() ? "^$" : token_), "TOKEN");
        const std::string path = std::string(WEB_UI_TESTS_DIR) + "/expected/" + name;
        const char* update = std::getenv("DECKWRIGHT_UPDATE_EXPECTED");
        if (update && std::string(update) == "1") return writeFile(path, page);
        EXPECT_EQ(readFile(path), page) << "stored page " << path;
    }

    TempDir root_;
    TestLog log_;
    StandInBackend backend_;
    TestServer server_;
    std::string cookie_;
    std::string token_;
};
