#pragma once

// The wizard's pages (WizardPages.h) as the summary, preferences, selection,
// log, clear and icon tests use them: the installer on the releases page,
// answers from tests/web_ui/answers, and a stranger's browser beside the
// logged-in one.

#include <string>

#include "tests/web_ui/WizardPages.h"

class PageFixture : public WizardPages {
  protected:
    PageFixture() {
        backend_.answers["get_current_page"] = answerText("ok", "<page id=\"releases\"/>");
        backend_.requests.clear();
    }

    std::string get(const std::string& path) { return request("GET", path); }
    /// A form post with the session's token.
    std::string post(const std::string& path, const std::string& fields) {
        return request("POST", path, fields);
    }
    /// A request of another browser, whose cookie is cookie.
    std::string requestAs(const std::string& cookie, const std::string& method,
                          const std::string& path, const std::string& body = std::string()) {
        const std::string own = cookie_;
        cookie_ = cookie;
        const std::string response = request(method, path, body);
        cookie_ = own;
        return response;
    }

    /// The body of a response byte for byte.
    static std::string rawBodyOf(const std::string& response) {
        const std::size_t at = response.find("\r\n\r\n");
        return at == std::string::npos ? std::string() : response.substr(at + 4);
    }
    static std::string answerFile(const std::string& name) {
        return readFile(std::string(WEB_UI_TESTS_DIR) + "/answers/" + name);
    }
};
