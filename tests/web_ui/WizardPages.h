#pragma once

// The pages of the web wizard served by a real page server on loopback, in
// front of the stand-in installer, with a browser of the test that is
// logged in by the secret link. Rendered pages are compared with stored
// HTML under tests/web_ui/expected; with DECKWRIGHT_UPDATE_EXPECTED=1 the
// stored HTML is written instead (review the diff before committing it).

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
#include "web_ui/PageServerState.h"

class WizardPages : public ::testing::Test {
  protected:
    WizardPages()
        : log_(root_ / "test.log"),
          server_(root_.path(), {{"dir_list", "no"}, {"cgi_ext", ""}, {"ssi_ext", ""}},
                  [this](dwhttpd_ctx* ctx) {
                      state_.backend.use(&backend_);
                      register_pages(ctx, state_);
                  }) {
        Messages::setLocale("en_US");
        backend_.answers["get_current_page"] = answerText("ok", "<page id=\"params\"/>");
        state_.web_secret = "opensesame";
        request("GET", "/installer/?secret=opensesame");
        state_.web_secret.clear();
        // The server is idle between requests: its current session is ours.
        token_ = state_.sessions().current()->csrf_token;
    }

    /// A request of the logged-in browser; a POST carries the session's
    /// token unless the body names one.
    std::string request(const std::string& method, const std::string& path,
                        std::string body = std::string(),
                        const std::string& headers = std::string()) {
        RawClient client(server_.port());
        std::string text =
            method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers;
        if (!cookie_.empty()) text += "Cookie: " + cookie_ + "\r\n";
        if (method == "POST") {
            if (body.find("csrf_token=") == std::string::npos)
                body += (body.empty() ? "" : "&") + std::string("csrf_token=") + token_;
            text += "Content-Type: application/x-www-form-urlencoded\r\n";
            text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        }
        client.send(text + "\r\n" + body);
        const std::string response = client.readAll();
        std::smatch cookie;
        if (std::regex_search(response, cookie,
                              std::regex("Set-Cookie: (sessionID_insecure=[a-z]+);")))
            cookie_ = cookie[1];
        return response;
    }

    /// The body of a response, its form token and the version in the addresses of
    /// the style sheet and scripts made fixed.
    static std::string bodyOf(const std::string& response) {
        const std::size_t at = response.find("\r\n\r\n");
        std::string body = at == std::string::npos ? std::string() : response.substr(at + 4);
        body = std::regex_replace(body, std::regex("name=\"csrf_token\" value=\"[^\"]*\""),
                                  "name=\"csrf_token\" value=\"TOKEN\"");
        return std::regex_replace(body, std::regex("(\\.css|\\.js)\\?[^\"]+\""), "$1?VERSION\"");
    }

    static std::string tokenIn(const std::string& page) {
        std::smatch token;
        return std::regex_search(page, token, std::regex("name=\"csrf_token\" value=\"([^\"]+)\""))
                   ? token[1].str()
                   : std::string();
    }

    /// The installer's answer stored by the backend's own tests.
    static std::string storedAnswer(const std::string& name) {
        return readFile(std::string(WEB_ANSWERS_DIR) + "/" + name);
    }

    /// Compares the page's body with the stored HTML of that name.
    static void expectStoredPage(const std::string& name, const std::string& response) {
        EXPECT_EQ(statusOf(response), 200) << response;
        const std::string path = std::string(WEB_PAGES_EXPECTED_DIR) + "/" + name;
        const char* update = std::getenv("DECKWRIGHT_UPDATE_EXPECTED");
        if (update && std::string(update) == "1") {
            writeFile(path, bodyOf(response));
            return;
        }
        EXPECT_EQ(readFile(path), bodyOf(response)) << "stored page " << path;
    }

    TempDir root_;
    TestLog log_;
    StandInBackend backend_;
    PageServerState state_;
    TestServer server_;
    std::string cookie_;
    std::string token_;
};
