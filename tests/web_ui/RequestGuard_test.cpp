#include "web_ui/RequestGuard.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <boost/filesystem.hpp>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <thread>

#include "common/base/FileDescriptor.h"
#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "tests/httpd/RawClient.h"
#include "tests/httpd/TestServer.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/web_ui/PamServices.h"
#include "tests/web_ui/StandInBackend.h"
#include "web_ui/ClientNetwork.h"
#include "web_ui/LoginThrottle.h"
#include "web_ui/PageServerState.h"
#include "web_ui/password_check.h"

// libpam leaks its handle when pam_start aborts (no service configured).
extern "C" const char* __lsan_default_suppressions() { return "leak:libpam.so\n"; }

namespace {

const char page_text[] = "the page itself";

/// A browser of the tests: keeps the session cookie it was given.
struct Browser {
    explicit Browser(std::string session_cookie = std::string(),
                     std::string from = "127.0.0.1")
        : cookie(std::move(session_cookie)), address(std::move(from)) {}
    std::string cookie;
    /// The loopback address the browser sends from.
    std::string address;
    /// The mark of an earlier login that the server gave it ("name=value"),
    /// sent with every request beside the session's cookie.
    std::string mark;
};

/// The milliseconds since start.
long msSince(std::chrono::steady_clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count());
}

class RequestGuardTest : public ::testing::Test {
  protected:
    RequestGuardTest()
        : log_(root_ / "test.log"),
          server_(root_.path(),
                  {{"dir_list", "no"},
                   {"cgi_ext", ""},
                   {"ssi_ext", ""},
                   {"access_log", root_ / "access.log"}},
                  [this](dwhttpd_ctx* ctx) {
                      dwhttpd_register_uri(
                          ctx, "/page",
                          [](dwhttpd_arg* arg) {
                              // The server of the test's state at the time.
                              const PageServerScope serving(
                                  **static_cast<std::unique_ptr<PageServerState>*>(arg->user_data));
                              if (!guard_request(arg)) return;
                              // As the wizard's forms carry it.
                              dwhttpd_printf(arg,
                                             "HTTP/1.1 200 OK\r\n\r\n%s <input "
                                             "name=\"csrf_token\" value=\"%s\">",
                                             page_text, getCsrfToken().c_str());
                              arg->flags |= DWHTTPD_END_OF_OUTPUT;
                          },
                          &state_);
                  }) {
        backend_.answers["get_current_page"] = answerText("ok", "<page id=\"components\"/>");
        backend_.answers["secret_used"] = answerText("ok", "");
    }

    /// A fresh state of the page server, on the test's clock (or the
    /// system's), whose pages ask the stand-in installer.
    std::unique_ptr<PageServerState> freshState(bool testClock = true) {
        SessionStore sessions(std::string(), [this] {
            struct timeval time = {now_, 0};
            return time;
        });
        std::unique_ptr<PageServerState> state(
            testClock ? new PageServerState(std::move(sessions), [this] { return now_; })
                      : new PageServerState());
        state->backend.use(&backend_);
        return state;
    }

    /// The commands the installer was sent, in order.
    std::vector<std::string> commandsSent() const {
        std::vector<std::string> commands;
        for (const std::string& text : backend_.requests) {
            const std::size_t at = text.find("<command value=\"");
            if (at != std::string::npos)
                commands.push_back(text.substr(at + 16, text.find('"', at + 16) - at - 16));
        }
        return commands;
    }

    /// Sends a request of the browser and keeps the cookie the answer sets.
    std::string request(Browser& browser, const std::string& method, const std::string& path,
                        const std::string& body = std::string(),
                        const std::string& headers = std::string()) {
        std::string text = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers;
        std::string cookies = browser.cookie;
        if (!browser.mark.empty()) cookies += (cookies.empty() ? "" : "; ") + browser.mark;
        if (!cookies.empty()) text += "Cookie: " + cookies + "\r\n";
        if (method == "POST") text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        const std::string response = browser.address.find(':') == std::string::npos
                                         ? exchangeOverIpv4(browser.address, text + "\r\n" + body)
                                         : exchangeOverIpv6(browser.address, text + "\r\n" + body);
        // Read without std::regex: tests send from several threads at once.
        const std::string mark = "Set-Cookie: sessionID_insecure=";
        const std::size_t at = response.find(mark);
        if (at != std::string::npos)
            browser.cookie = response.substr(at + 12, response.find(';', at) - at - 12);
        const std::size_t marked = response.find("Set-Cookie: loginMark=");
        if (marked != std::string::npos)
            browser.mark = response.substr(marked + 12, response.find(';', marked) - marked - 12);
        return response;
    }

    std::string exchangeOverIpv4(const std::string& from, const std::string& text) {
        RawClient client(server_.port(), "127.0.0.1", from);
        client.send(text);
        return client.readAll();
    }
    /// From an address of a network that the test's namespace routes to
    /// loopback (PamServices::rerun with networks), to the server's [::1].
    std::string exchangeOverIpv6(const std::string& from, const std::string& text) {
        FileDescriptor socket(::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0));
        const int one = 1;
        sockaddr_in6 source = {}, target = {};
        source.sin6_family = target.sin6_family = AF_INET6;
        target.sin6_port = htons(static_cast<uint16_t>(server_.port(1)));
        target.sin6_addr = in6addr_loopback;
        if (socket.get() < 0 || inet_pton(AF_INET6, from.c_str(), &source.sin6_addr) != 1 ||
            ::setsockopt(socket.get(), IPPROTO_IP, IP_FREEBIND, &one, sizeof one) != 0 ||
            ::bind(socket.get(), reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
            ::connect(socket.get(), reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
            ADD_FAILURE() << "cannot send from " << from << ": " << std::strerror(errno);
            return std::string();
        }
        const struct timeval patience = {30, 0};  // no hang, should the server never answer
        ::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (::send(socket.get(), text.data(), text.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(text.size()))
            return std::string();
        std::string response;
        char buffer[65536];
        ssize_t n;
        while ((n = ::recv(socket.get(), buffer, sizeof buffer, 0)) > 0)
            response.append(buffer, static_cast<std::size_t>(n));
        return response;
    }

    static std::string tokenOf(const std::string& page) {
        const std::string mark = "name=\"csrf_token\" value=\"";
        const std::size_t at = page.find(mark);
        if (at == std::string::npos) return std::string();
        const std::size_t start = at + mark.size();
        return page.substr(start, page.find('"', start) - start);
    }
    static bool isLoginPage(const std::string& response) {
        return statusOf(response) == 200 && response.find("name=\"password\"") != std::string::npos;
    }
    static bool isPage(const std::string& response) {
        return response.find(page_text) != std::string::npos;
    }

    /// Logs the browser in with the secret link.
    void logInWithSecret(Browser& browser) {
        state_->web_secret = "opensesame";
        request(browser, "GET", "/page?secret=opensesame");
    }

    TempDir root_;
    TestLog log_;
    StandInBackend backend_;
    std::time_t now_ = 1700000000;
    /// The page server's state, on the test's clock; a test makes a fresh
    /// one to start over.
    std::unique_ptr<PageServerState> state_ = freshState();
    TestServer server_;
};

TEST_F(RequestGuardTest, AFirstVisitGetsTheLoginPageAndACookie) {
    Browser browser;
    const std::string response = request(browser, "GET", "/page");
    EXPECT_TRUE(isLoginPage(response)) << response;
    EXPECT_TRUE(std::regex_search(
        response,
        std::regex(
            "\r\nSet-Cookie: sessionID_insecure=[a-z]{28}; HttpOnly; SameSite=Strict; Path=/\r\n")))
        << response;
    EXPECT_NE(response.find("\r\nX-Frame-Options: DENY\r\n"), std::string::npos);
    EXPECT_FALSE(tokenOf(response).empty());

    Browser script;
    EXPECT_EQ(statusOf(request(script, "GET", "/page", "", "X-Requested-With: XMLHttpRequest\r\n")),
              401);
    Browser stranger{"sessionID_insecure=nosuchsession"};
    EXPECT_TRUE(isLoginPage(request(stranger, "GET", "/page")));
    Browser broken{"nameonly"};
    EXPECT_TRUE(isLoginPage(request(broken, "GET", "/page")));
}

TEST_F(RequestGuardTest, TheSecretLinkWorksOnce) {
    Browser browser;
    request(browser, "GET", "/page");
    const std::string before = browser.cookie;
    state_->web_secret = "opensesame";
    EXPECT_TRUE(isLoginPage(request(browser, "GET", "/page?secret=opensesam")));
    EXPECT_TRUE(commandsSent().empty());
    const std::string response = request(browser, "GET", "/page?secret=opensesame");
    EXPECT_EQ(statusOf(response), 303) << response;
    // The installer heard of the use before the browser was answered, and
    // gives the secret to no page server it starts later.
    EXPECT_EQ(commandsSent(), (std::vector<std::string>{"secret_used", "get_current_page"}));
    EXPECT_NE(response.find("\r\nLocation: /installer/select_components.html\r\n"),
              std::string::npos);
    EXPECT_NE(browser.cookie, before);
    EXPECT_TRUE(isPage(request(browser, "GET", "/page")));

    Browser second;
    EXPECT_TRUE(isLoginPage(request(second, "GET", "/page?secret=opensesame")));
    EXPECT_EQ(commandsSent().size(), 2u);
    Browser old{before};
    EXPECT_TRUE(isLoginPage(request(old, "GET", "/page")));
    // The browser that used the link is still logged in.
    EXPECT_TRUE(isPage(request(browser, "GET", "/page")));
}

TEST_F(RequestGuardTest, FormPostsNeedTheSessionsToken) {
    Browser browser;
    logInWithSecret(browser);
    const std::string token = tokenOf(request(browser, "GET", "/page"));
    EXPECT_EQ(
        statusOf(request(browser, "POST", "/page", "a=1&csrf_token=" + token.substr(1) + "0")),
        403);
    EXPECT_EQ(statusOf(request(browser, "POST", "/page", "a=1")), 403);
    EXPECT_TRUE(isPage(request(browser, "POST", "/page", "a=1&csrf_token=" + token)));

    Browser stranger;
    EXPECT_TRUE(isLoginPage(request(stranger, "POST", "/page", "a=1&csrf_token=" + token)));
}

// A token seen before the login (in the login form, shown to a cookie that
// someone fixed in the browser) is worth nothing after it: the logged-in
// session posts its own, which stays the same from page to page.
TEST_F(RequestGuardTest, TheFormTokenOfTheLoginFormIsNoTokenAfterTheLogin) {
    Browser browser{"sessionID_insecure=" + std::string(28, 'f')};
    const std::string before = tokenOf(request(browser, "GET", "/page"));
    ASSERT_FALSE(before.empty());
    logInWithSecret(browser);
    const std::string after = tokenOf(request(browser, "GET", "/page"));
    ASSERT_FALSE(after.empty());
    EXPECT_NE(after, before);
    EXPECT_EQ(statusOf(request(browser, "POST", "/page", "a=1&csrf_token=" + before)), 403);
    EXPECT_EQ(tokenOf(request(browser, "GET", "/page")), after);
    EXPECT_TRUE(isPage(request(browser, "POST", "/page", "a=1&csrf_token=" + after)));
}

TEST_F(RequestGuardTest, ALoginLapsesAfterAnHourWithoutRequests) {
    Browser browser;
    logInWithSecret(browser);
    const std::string token = tokenOf(request(browser, "GET", "/page"));
    EXPECT_TRUE(isPage(request(browser, "GET", "/page")));
    now_ += 3599;
    EXPECT_TRUE(isPage(request(browser, "GET", "/page")));
    now_ += 3600;
    // Out by time, not by another browser's login: the page does not say
    // that another browser signed in, nor does it when one has since.
    const std::string signedOut = Messages().get("web_signed_out_elsewhere");
    const std::string lapsed = request(browser, "GET", "/page");
    EXPECT_TRUE(isLoginPage(lapsed));
    EXPECT_EQ(lapsed.find(signedOut), std::string::npos);
    const std::string background =
        request(browser, "GET", "/page", "", "X-Requested-With: XMLHttpRequest\r\n");
    EXPECT_EQ(statusOf(background), 401);
    EXPECT_EQ(background.find("X-Signed-Out"), std::string::npos) << background;
    // A form that the lapsed page posts, with the session's own token, is
    // no failed login: it gets the form as first shown.
    const std::string posted =
        request(browser, "POST", "/page", "action=continue&csrf_token=" + token);
    EXPECT_TRUE(isLoginPage(posted)) << posted;
    EXPECT_EQ(posted.find(Messages().get("web_bad_login")), std::string::npos) << posted;
    EXPECT_EQ(state_->throttle().failures(browser.address), 0);
    Browser other{std::string(), "127.0.0.2"};
    state_->web_secret = "another secret";
    request(other, "GET", "/page?secret=another+secret");
    ASSERT_TRUE(isPage(request(other, "GET", "/page")));
    EXPECT_EQ(request(browser, "GET", "/page").find(signedOut), std::string::npos);
}

TEST_F(RequestGuardTest, ALanguageChangesOnlyByAPostWithTheTokenOrWithTheSecretLink) {
    Messages::setLocale("en_US");
    auto language = [] {
        const std::string locale = Messages().getLocale();
        return locale.substr(0, locale.find('.'));
    };
    backend_.answers["set_locale"] = answerText("ok");
    Browser browser;
    state_->web_secret = "opensesame";
    request(browser, "GET", "/page?secret=opensesame&locale=fr_FR");
    EXPECT_EQ(language(), "fr_FR");
    const std::string token = tokenOf(request(browser, "GET", "/page"));
    // A link from anywhere changes nothing.
    EXPECT_TRUE(isPage(request(browser, "GET", "/page?locale=de_DE")));
    EXPECT_EQ(language(), "fr_FR");
    EXPECT_EQ(statusOf(request(browser, "POST", "/page?locale=de_DE", "a=1")), 403);
    EXPECT_EQ(language(), "fr_FR");
    EXPECT_TRUE(isPage(request(browser, "POST", "/page?locale=de_DE", "csrf_token=" + token)));
    EXPECT_EQ(language(), "de_DE");
    int asked = 0;
    for (const std::string& sent : backend_.requests)
        asked += StandInBackend::commandOf(sent) == "set_locale";
    EXPECT_EQ(asked, 2);
    Messages::setLocale("en_US");
}

// A language chosen on the login form is the whole wizard's: a stranger's
// choice, while the operator is logged in, changes neither the page
// server's language nor the installer's; before anyone logged in, it does.
TEST_F(RequestGuardTest, AStrangersLanguageChoiceLeavesALoggedInOperatorAlone) {
    Messages::setLocale("en_US");
    backend_.answers["set_locale"] = answerText("ok");
    auto chooseGerman = [this](Browser& browser) {
        const std::string token = tokenOf(request(browser, "GET", "/page"));
        return request(browser, "POST", "/page",
                       "login_locale=de_DE&login=root&password=&csrf_token=" + token);
    };
    auto asked = [this] {
        int count = 0;
        for (const std::string& sent : backend_.requests)
            count += StandInBackend::commandOf(sent) == "set_locale";
        return count;
    };
    Browser operator_browser;
    logInWithSecret(operator_browser);
    Browser stranger{std::string(), "127.0.0.2"};
    const std::string page = chooseGerman(stranger);
    EXPECT_TRUE(isLoginPage(page)) << page;
    EXPECT_EQ(page.find("class=\"msg-error\""), std::string::npos);
    EXPECT_EQ(Messages().getLocale().substr(0, 5), "en_US");
    EXPECT_EQ(asked(), 0);
    EXPECT_TRUE(isPage(request(operator_browser, "GET", "/page")));
    // With no one logged in, the login form's choice is the wizard's.
    state_ = freshState();
    Browser first{std::string(), "127.0.0.3"};
    EXPECT_TRUE(isLoginPage(chooseGerman(first)));
    EXPECT_EQ(Messages().getLocale().substr(0, 5), "de_DE");
    EXPECT_EQ(asked(), 1);
    Messages::setLocale("en_US");
}

TEST_F(RequestGuardTest, AFormSentInPiecesIsCheckedOnceWhole) {
    Browser browser;
    logInWithSecret(browser);
    const std::string token = tokenOf(request(browser, "GET", "/page"));
    const std::string body = "a=1&csrf_token=" + token;
    RawClient client(server_.port(), "127.0.0.1", browser.address);
    ASSERT_TRUE(client.send("POST /page HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + browser.cookie +
                            "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                            body.substr(0, 4)));
    // Half a form gets no answer (a quarter of a second shows one that comes).
    struct pollfd entry = {client.fd(), POLLIN, 0};
    EXPECT_EQ(::poll(&entry, 1, 250), 0);
    ASSERT_TRUE(client.send(body.substr(4)));
    const std::string response = client.readAll();
    EXPECT_TRUE(isPage(response)) << response;
}

/// The password logins run against PAM with the test's own services.
class PasswordLoginTest : public RequestGuardTest {
  protected:
    ~PasswordLoginTest() override { Messages::setLocale("en_US"); }
    std::string logIn(Browser& browser, const std::string& password,
                      const std::string& locale = "en_US") {
        const std::string token = tokenOf(request(browser, "GET", "/page"));
        return request(
            browser, "POST", "/page",
            "login_locale=" + locale + "&login=root&password=" + password + "&csrf_token=" + token);
    }
    void expectCheckNotDone();
};

TEST_F(PasswordLoginTest, RightPasswordOfTheServersOwnAccount) {
    if (!wrapped()) return PamServices("root:right horse:common-auth\n").rerun();
    PamServices::enter();
    Browser browser;
    const std::string failed = logIn(browser, "wrong+horse");
    EXPECT_TRUE(isLoginPage(failed));
    EXPECT_NE(failed.find("class=\"msg-error\""), std::string::npos);
    EXPECT_EQ(failed.find("horse"), std::string::npos) << failed;
    EXPECT_TRUE(isLoginPage(request(browser, "GET", "/page")));

    const std::string before = browser.cookie;
    const std::string accepted = logIn(browser, "right+horse");
    EXPECT_EQ(statusOf(accepted), 200);
    EXPECT_NE(accepted.find("url='/installer/summary.html'"), std::string::npos) << accepted;
    EXPECT_NE(browser.cookie, before);
    EXPECT_TRUE(isPage(request(browser, "GET", "/page")));
    Browser old{before};
    EXPECT_TRUE(isLoginPage(request(old, "GET", "/page")));
    EXPECT_EQ(log_.text().find("horse"), std::string::npos) << log_.text();
}

// What a failed login shows and what it takes: the name is escaped, only
// the account the installer runs as gets in (another local account with its
// right password does not), and only with the form's own token, whole:
// none, an empty one, a prefix of it or one with a byte changed logs no one
// in, even with the right password.
TEST_F(PasswordLoginTest, RefusedLogins) {
    if (!wrapped())
        return PamServices("root:right horse:common-auth\nalice:her horse:common-auth\n").rerun();
    PamServices::enter();
    enum class Token { OWN, NONE, EMPTY, PREFIX, ONE_BYTE_CHANGED };
    const struct {
        const char* what;
        std::string login;
        std::string password;
        Token token;
        const char* shown;
    } rows[] = {
        {"a name with markup", "%3Cb%3Ex", "wrong", Token::OWN, "&lt;b&gt;x"},
        {"another local account", "alice", "her+horse", Token::OWN, nullptr},
        {"no form token", "root", "right+horse", Token::NONE, nullptr},
        {"an empty form token", "root", "right+horse", Token::EMPTY, nullptr},
        {"a prefix of the form token", "root", "right+horse", Token::PREFIX, nullptr},
        {"a form token with a byte changed", "root", "right+horse", Token::ONE_BYTE_CHANGED,
         nullptr},
    };
    for (const auto& row : rows) {
        Browser browser;
        std::string token = tokenOf(request(browser, "GET", "/page"));
        ASSERT_FALSE(token.empty());
        std::string tokenField = "&csrf_token=" + token;
        if (row.token == Token::NONE) tokenField.clear();
        if (row.token == Token::EMPTY) tokenField = "&csrf_token=";
        if (row.token == Token::PREFIX) tokenField.pop_back();
        if (row.token == Token::ONE_BYTE_CHANGED)
            tokenField.back() = tokenField.back() == '0' ? '1' : '0';
        const std::string answer = request(
            browser, "POST", "/page",
            "login_locale=en_US&login=" + row.login + "&password=" + row.password + tokenField);
        EXPECT_TRUE(isLoginPage(answer)) << row.what << "\n" << answer;
        EXPECT_TRUE(browser.mark.empty()) << row.what << ": a refused login earned a mark";
        EXPECT_TRUE(isLoginPage(request(browser, "GET", "/page"))) << row.what;
        if (row.shown) {
            EXPECT_NE(answer.find(row.shown), std::string::npos) << row.what << "\n" << answer;
            EXPECT_EQ(answer.find("<b>x"), std::string::npos) << row.what;
        }
        now_ += 60;  // no row waits for the failures of the one before
    }
}

/// The value of the login field of a login page.
std::string loginFieldOf(const std::string& page) {
    const std::string mark = "name=\"login\" value=\"";
    const std::size_t at = page.find(mark);
    if (at == std::string::npos) return "(no login field)";
    const std::size_t start = at + mark.size();
    return page.substr(start, page.find('"', start) - start);
}

// A second browser's login signs the first out. The first, still showing a
// page of the wizard, posts that page's form: it gets the login page as it
// is first shown (the login of the page server's account filled in, not one
// taken from the other page's form), with a word that another browser
// signed in, and no failed login is counted. Its background requests are
// told why too. The right password then logs it back in, and the other
// browser in turn hears why it is out.
TEST_F(PasswordLoginTest, ABrowserSignedOutByAnotherLoginIsToldAndLogsBackIn) {
    if (!wrapped()) return PamServices("root:right horse:common-auth\n").rerun();
    PamServices::enter();
    const std::string signedOut = Messages().get("web_signed_out_elsewhere");
    Browser first;
    logInWithSecret(first);
    // The token of the wizard's page that the first browser still shows.
    const std::string token = tokenOf(request(first, "GET", "/page"));
    ASSERT_TRUE(isPage(request(first, "GET", "/page")));
    Browser second{std::string(), "127.0.0.2"};
    state_->web_secret = "another secret";
    request(second, "GET", "/page?secret=another+secret");
    ASSERT_TRUE(isPage(request(second, "GET", "/page")));

    const struct {
        const char* what;
        std::string body;
    } posts[] = {
        {"another page's form", "action=continue&csrf_token=" + token},
        {"a form with a login field of its own", "login=&other=1&csrf_token=" + token},
        {"a form without a token", "action=continue"},
    };
    for (const auto& post : posts) {
        const std::string page = request(first, "POST", "/page", post.body);
        EXPECT_TRUE(isLoginPage(page)) << post.what << "\n" << page;
        EXPECT_EQ(loginFieldOf(page), current_user_name()) << post.what;
        EXPECT_NE(page.find(signedOut), std::string::npos) << post.what;
        EXPECT_EQ(page.find(Messages().get("web_bad_login")), std::string::npos) << post.what;
        EXPECT_EQ(page.find(Messages().get("web_connection_error")), std::string::npos)
            << post.what;
    }
    EXPECT_EQ(state_->throttle().failures(first.address), 0);
    const std::string background =
        request(first, "GET", "/page", "", "X-Requested-With: XMLHttpRequest\r\n");
    EXPECT_EQ(statusOf(background), 401);
    EXPECT_NE(background.find("\r\nX-Signed-Out: elsewhere\r\n"), std::string::npos) << background;
    // A stranger is not told that it was signed out.
    Browser stranger{std::string(), "127.0.0.3"};
    const std::string strangers = request(stranger, "GET", "/page");
    EXPECT_EQ(strangers.find(signedOut), std::string::npos);
    EXPECT_EQ(loginFieldOf(strangers), current_user_name());
    const std::string strangersBackground =
        request(stranger, "GET", "/page", "", "X-Requested-With: XMLHttpRequest\r\n");
    EXPECT_EQ(strangersBackground.find("X-Signed-Out"), std::string::npos) << strangersBackground;

    const std::string form = request(first, "GET", "/page");
    const std::string accepted = request(first, "POST", "/page",
                                         "login_locale=en_US&login=" + loginFieldOf(form) +
                                             "&password=right+horse&csrf_token=" + tokenOf(form));
    EXPECT_NE(accepted.find("url='/installer/summary.html'"), std::string::npos) << accepted;
    EXPECT_TRUE(isPage(request(first, "GET", "/page")));
    EXPECT_NE(request(second, "GET", "/page").find(signedOut), std::string::npos);
    EXPECT_EQ(log_.text().find("Failed login"), std::string::npos) << log_.text();
    // Logged in again, its login lapses by time: no one signed it out then.
    now_ += 7200;
    const std::string lapsed = request(first, "GET", "/page");
    EXPECT_TRUE(isLoginPage(lapsed)) << lapsed;
    EXPECT_EQ(lapsed.find(signedOut), std::string::npos);
}

// A post of the login form's own token that lacks the login or the password
// field is no login: the form comes back as first shown, and nothing is
// checked or counted against the address.
TEST_F(PasswordLoginTest, APostWithoutBothFieldsIsNoLogin) {
    if (!wrapped()) return PamServices("root:right horse:common-auth\n").rerun();
    PamServices::enter();
    const struct {
        const char* what;
        const char* fields;
    } rows[] = {
        {"no password field", "login=root"},
        {"no login field", "password=right+horse"},
    };
    for (const auto& row : rows) {
        Browser browser;
        const std::string token = tokenOf(request(browser, "GET", "/page"));
        const std::string page =
            request(browser, "POST", "/page", std::string(row.fields) + "&csrf_token=" + token);
        EXPECT_TRUE(isLoginPage(page)) << row.what << "\n" << page;
        EXPECT_EQ(page.find(Messages().get("web_bad_login")), std::string::npos) << row.what;
        EXPECT_EQ(state_->throttle().failures(browser.address), 0) << row.what;
        EXPECT_TRUE(isLoginPage(request(browser, "GET", "/page"))) << row.what;
    }
}

TEST_F(PasswordLoginTest, EveryLoginInARowIsChecked) {
    if (!wrapped()) return PamServices("root:right horse:common-auth\n").rerun();
    PamServices::enter();
    for (int i = 0; i < 10; ++i) {
        Browser browser;
        EXPECT_TRUE(isLoginPage(logIn(browser, "wrong"))) << "login " << i;
        const std::string accepted = logIn(browser, "right+horse");
        EXPECT_NE(accepted.find("url='/installer/summary.html'"), std::string::npos)
            << "login " << i << "\n"
            << accepted;
    }
}

// PAM that cannot start (no service configured at all) lets no one in; it
// has not refused the password, so the browser is told to come back and
// nothing counts against its address.
TEST_F(PasswordLoginTest, NoLoginWhenPamCannotStart) {
    if (!wrapped()) return PamServices("root:right horse:common-auth\n").rerun();
    ASSERT_EQ(::mkdir(root_.file("no-services").c_str(), 0755), 0);
    ASSERT_EQ(::mount(root_.file("no-services").c_str(), "/etc/pam.d", nullptr, MS_BIND, nullptr),
              0)
        << std::strerror(errno);
    Browser browser;
    const std::string refused = logIn(browser, "right+horse");
    EXPECT_EQ(statusOf(refused), 503) << refused;
    EXPECT_NE(refused.find("name=\"password\""), std::string::npos) << refused;
    EXPECT_EQ(state_->throttle().failures(browser.address), 0);
    EXPECT_TRUE(isLoginPage(request(browser, "GET", "/page")));
}

// More logins at once than the checker holds (PAM holds each wrong password
// for a second): those beyond are told to come back, and the page server
// goes on.
TEST_F(PasswordLoginTest, LoginsBeyondWhatTheCheckerHoldsAreToldToComeBack) {
    if (!wrapped()) return PamServices("root:right horse:common-auth\n", 1000000).rerun();
    PamServices::enter();
    const int logins = 10;  // more than the checker holds
    std::vector<int> statuses(logins, 0);
    std::vector<std::thread> clients;
    for (int i = 0; i < logins; ++i)
        clients.emplace_back([this, i, &statuses] {
            Browser browser{std::string(), "127.0.0." + std::to_string(2 + i)};
            statuses[i] = statusOf(logIn(browser, "wrong"));
        });
    for (std::thread& client : clients) client.join();
    // A login that was checked counts as the failure it was; one told to
    // come back counts as none.
    for (int i = 0; i < logins; ++i) {
        EXPECT_TRUE(statuses[i] == 200 || statuses[i] == 503) << i << ": " << statuses[i];
        EXPECT_EQ(state_->throttle().failures("127.0.0." + std::to_string(2 + i)),
                  statuses[i] == 200 ? 1 : 0)
            << i << ": " << statuses[i];
    }
    // The log says why those were turned away: a full queue, not a check
    // that could not be done.
    if (std::count(statuses.begin(), statuses.end(), 503) > 0) {
        EXPECT_NE(log_.text().find("Login refused: too many logins are being checked"),
                  std::string::npos)
            << log_.text();
    }
    EXPECT_EQ(log_.text().find("the password check could not be done"), std::string::npos)
        << log_.text();
    Browser browser;
    EXPECT_EQ(statusOf(logIn(browser, "right+horse")), 200);
    EXPECT_TRUE(isPage(request(browser, "GET", "/page")));
}

// PAM that cannot do the check (a module's system error) has not refused the
// password: the browser is told to come back, and nothing counts against its
// address, however often it tries.
/// A right password whose check PAM could not do: the login is refused
/// for now (503 with a time to come back), not as a wrong password, and
/// nothing counts against the browser's address.
void PasswordLoginTest::expectCheckNotDone() {
    PamServices::enter();
    Browser browser;
    for (int i = 0; i < 4; ++i) {
        const std::string answer = logIn(browser, "right+horse");
        EXPECT_EQ(statusOf(answer), 503) << i << "\n" << answer;
        EXPECT_NE(answer.find("\r\nRetry-After: "), std::string::npos) << i << "\n" << answer;
        EXPECT_EQ(answer.find(Messages().get("web_bad_login")), std::string::npos) << answer;
        EXPECT_EQ(state_->throttle().failures(browser.address), 0) << i;
    }
    EXPECT_TRUE(isLoginPage(request(browser, "GET", "/page")));
    EXPECT_EQ(log_.text().find("Failed login"), std::string::npos) << log_.text();
    // The log names the cause, not a full queue.
    EXPECT_NE(log_.text().find("Login refused: the password check could not be done"),
              std::string::npos)
        << log_.text();
    EXPECT_EQ(log_.text().find("too many logins are being checked"), std::string::npos)
        << log_.text();
}

TEST_F(PasswordLoginTest, APamErrorIsNoWrongPassword) {
    if (!wrapped()) {
        PamServices services("root:right horse:common-auth\n");
        services.failChecks();
        return services.rerun();
    }
    expectCheckNotDone();
}

TEST_F(PasswordLoginTest, APamErrorOfTheAccountCheckIsNoWrongPassword) {
    if (!wrapped()) {
        PamServices services("root:right horse:common-auth\n");
        services.failChecks("account");
        return services.rerun();
    }
    expectCheckNotDone();
}

TEST_F(PasswordLoginTest, ALockedAccountStaysOut) {
    if (!wrapped()) return PamServices("root:right horse:no-such-service\n").rerun();
    PamServices::enter();
    Browser browser;
    EXPECT_TRUE(isLoginPage(logIn(browser, "right+horse")));
    EXPECT_TRUE(isLoginPage(request(browser, "GET", "/page")));
}

TEST_F(PasswordLoginTest, RepeatedFailuresMakeTheAddressWait) {
    if (!wrapped()) return PamServices("root:right horse:common-auth\n").rerun();
    PamServices::enter();
    Browser browser;
    for (int i = 0; i < 3; ++i) logIn(browser, "wrong");
    // Even the right password waits now.
    EXPECT_EQ(statusOf(logIn(browser, "right+horse")), 429);
    EXPECT_NE(log_.text().find("too many failed logins from 127.0.0.1"), std::string::npos)
        << log_.text();
    now_ += 2;
    EXPECT_EQ(statusOf(logIn(browser, "right+horse")), 200);
    EXPECT_TRUE(isPage(request(browser, "GET", "/page")));
}

TEST_F(PasswordLoginTest, ChangingTheLanguageIsNoFailedLogin) {
    if (!wrapped()) return PamServices("root:right horse:common-auth\n").rerun();
    PamServices::enter();
    Browser browser;
    // The language list submits the login form as it stands: the login
    // filled in, no password.
    for (const char* locale : {"de_DE", "fr_FR", "ar", "de_DE", "en_US"}) {
        const std::string page = logIn(browser, "", locale);
        EXPECT_TRUE(isLoginPage(page)) << locale;
        EXPECT_EQ(page.find("class=\"msg-error\""), std::string::npos) << locale;
        EXPECT_EQ(Messages().getLocale().substr(0, std::strlen(locale)), locale);
    }
    EXPECT_EQ(log_.text().find("Failed login"), std::string::npos) << log_.text();
    EXPECT_EQ(statusOf(logIn(browser, "right+horse")), 200);
    EXPECT_TRUE(isPage(request(browser, "GET", "/page")));
}

TEST_F(PasswordLoginTest, StrangersRequestsDoNotSpoilAnOpenLoginForm) {
    if (!wrapped()) return PamServices("root:right horse:common-auth\n").rerun();
    PamServices::enter();
    Browser browser;
    const std::string token = tokenOf(request(browser, "GET", "/page"));
    // Between opening the form and posting it, strangers without cookies
    // come and go, more than the store holds.
    for (int i = 0; i < 40; ++i) {
        ++now_;
        Browser stranger{std::string(), "127.0.0." + std::to_string(2 + i % 8)};
        request(stranger, "GET", "/page");
    }
    const std::string accepted =
        request(browser, "POST", "/page",
                "login_locale=en_US&login=root&password=right+horse&csrf_token=" + token);
    EXPECT_NE(accepted.find("url='/installer/summary.html'"), std::string::npos) << accepted;
    EXPECT_TRUE(isPage(request(browser, "GET", "/page")));
}

TEST_F(PasswordLoginTest, WrongPasswordsHoldNoOneElseUp) {
    // PAM asks to hold each wrong password for six seconds, as pam_unix
    // asks for two (libpam draws each wait around that, never below half of
    // it). A page kept behind a check held that long would wait about as
    // long; one served beside the checks comes well within half of it.
    const long holdMicroseconds = 6000000;
    const long unheldMilliseconds = holdMicroseconds / 1000 / 2;
    if (!wrapped()) return PamServices("root:right horse:common-auth\n", holdMicroseconds).rerun();
    PamServices::enter();
    const int attackers = 3;
    std::atomic<int> answered{0};
    std::vector<std::thread> attack;
    for (int i = 0; i < attackers; ++i)
        attack.emplace_back([this, i, &answered] {
            Browser browser{std::string(), "127.0.0." + std::to_string(2 + i)};
            logIn(browser, "wrong");
            ++answered;
        });
    // Meanwhile another client keeps getting its pages at once.
    int served = 0;
    while (answered < attackers) {
        Browser other{std::string(), "127.0.0.9"};
        const auto start = std::chrono::steady_clock::now();
        const std::string page = request(other, "GET", "/page");
        const long took = msSince(start);
        EXPECT_TRUE(isLoginPage(page)) << page;
        EXPECT_LT(took, unheldMilliseconds) << "a page waited for a password check";
        ++served;
    }
    for (std::thread& thread : attack) thread.join();
    EXPECT_GT(served, 1);
    // All three were checked and failed; the right one still gets in.
    Browser browser;
    EXPECT_EQ(statusOf(logIn(browser, "right+horse")), 200);
    EXPECT_TRUE(isPage(request(browser, "GET", "/page")));
}

// Wrong passwords posted over and over from many addresses, PAM holding
// each failure as pam_unix does: no address has more than one check queued,
// a refused post counts against its address like a checked one, and no
// check waits out PAM's delay, so the attack throttles itself at once and
// the right password from another address gets in within that address's
// free tries. (Bounded by rounds rather than a minute of posts: the login
// clock stands still, so each attacker is throttled for good after its
// free tries. Two seconds of PAM's delay for each of them would take six
// minutes; the sixty seconds allowed here are only a bound against that.)
TEST_F(PasswordLoginTest, ManyAddressesPostingWrongPasswordsKeepNoOneOut) {
    if (!wrapped()) return PamServices("root:right horse:common-auth\n", 2000000).rerun();
    PamServices::enter();
    const int attackers = 60;
    std::atomic<int> started{0}, throttled{0};
    std::atomic<bool> over{false};
    std::vector<std::thread> attack;
    for (int i = 0; i < attackers; ++i)
        attack.emplace_back([this, i, &started, &throttled, &over] {
            Browser browser{std::string(), "127.0.0." + std::to_string(2 + i)};
            ++started;
            bool counted = false;
            // Until the address is throttled, and the right login is done.
            for (;;) {
                const bool refused = statusOf(logIn(browser, "wrong")) == 429;
                if (refused && !counted) ++throttled;
                counted = counted || refused;
                if (counted && over) return;
            }
        });
    while (started < attackers) std::this_thread::yield();
    Browser browser{std::string(), "127.0.1.1"};
    std::string answer = logIn(browser, "right+horse");
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (throttled < attackers && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (int tries = 1; tries < 3 && statusOf(answer) != 200; ++tries)
        answer = logIn(browser, "right+horse");
    over = true;
    for (std::thread& thread : attack) thread.join();
    EXPECT_EQ(statusOf(answer), 200) << answer;
    EXPECT_TRUE(isPage(request(browser, "GET", "/page")));
}

/// Waits up to ten seconds for what to become true.
bool becomesTrue(const std::function<bool()>& what) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!what()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

/// count addresses: prefix followed by first, first + 1, ...
std::vector<std::string> addresses(const std::string& prefix, int first, int count) {
    std::vector<std::string> all;
    for (int i = 0; i < count; ++i) all.push_back(prefix + std::to_string(first + i));
    return all;
}

// A flood of wrong passwords from many addresses, while PAM holds the checks
// of the flood: the right password from a network that has not failed logs
// in within its free tries, and is never answered 429. The addresses of one
// IPv6 /64 are one network: they share one place in the queue of checks and
// one count of failures. A flood of IPv4 addresses that have failed before
// may fill the queue, but a network that has not failed takes the place of
// a waiting check of one that has. One of fresh addresses of the operator's
// own /24 that came first fills it with checks whose turns come before the
// operator's: the operator is told to come back, and that counts against no
// one, so it gets in once the flood's checks are done. From another /24 the
// operator takes the place of one of theirs: the checks are shared among
// blocks of addresses first.
TEST_F(PasswordLoginTest, AFloodOfWrongPasswordsKeepsNoFreshNetworkOut) {
    if (!wrapped()) {
        PamServices services("root:right horse:common-auth\n");
        services.holdPassword("held");
        return services.rerun(true);
    }
    PamServices::enter();
    const int checker_capacity = 8;
    const struct {
        const char* what;
        std::vector<std::string> flood;
        bool failed_before;  ///< every address of the flood failed once first
        std::string fresh;
        bool in_at_once;  ///< the operator gets in while the flood's checks are held
    } rows[] = {
        {"many addresses of one IPv6 /64", addresses("2001:db8:0:1::", 1, 12), true,
         "2001:db8:0:2::1", true},
        {"many IPv4 addresses", addresses("127.0.0.", 2, 12), true, "127.0.1.1", true},
        {"IPv4 addresses, the operator in IPv6", addresses("127.0.0.", 2, 12), true,
         "2001:db8:0:2::1", true},
        {"fresh IPv4 addresses", addresses("127.0.0.", 2, 12), false, "127.0.0.100", false},
        {"fresh IPv4 addresses of another /24", addresses("127.0.0.", 2, 12), false, "127.0.1.1",
         true},
    };
    for (const auto& row : rows) {
        state_ = freshState();
        PamServices::holdAgain();
        // Every address of the flood has failed once, one after another.
        for (const std::string& address :
             row.failed_before ? row.flood : std::vector<std::string>()) {
            Browser browser{std::string(), address};
            EXPECT_EQ(logIn(browser, "wrong").find("summary.html"), std::string::npos) << row.what;
        }
        // Then all at once with a password whose checks PAM holds: those
        // that find no place are answered at once.
        const int attackers = static_cast<int>(row.flood.size());
        std::atomic<int> answered{0};
        std::vector<int> floodStatuses(row.flood.size());
        std::vector<std::thread> flood;
        for (std::size_t i = 0; i < row.flood.size(); ++i)
            flood.emplace_back([this, i, &row, &answered, &floodStatuses] {
                Browser browser{std::string(), row.flood[i]};
                floodStatuses[i] = statusOf(logIn(browser, "held"));
                ++answered;
            });
        ASSERT_TRUE(becomesTrue([&] { return answered >= attackers - checker_capacity; }))
            << row.what;
        const int before = answered;
        // The operator, from a network of its own, tries its free tries.
        std::vector<int> statuses;
        std::atomic<bool> done{false};
        Browser operator_browser{std::string(), row.fresh};
        std::thread operator_thread([&] {
            for (int tries = 0; tries < 3; ++tries) {
                statuses.push_back(statusOf(logIn(operator_browser, "right+horse")));
                if (statuses.back() != 503) break;
            }
            done = true;
        });
        // Its login waits in the queue (a held check of the flood turned away
        // for it), or it has been answered.
        EXPECT_TRUE(becomesTrue([&] { return done || answered > before; })) << row.what;
        PamServices::releaseChecks();
        operator_thread.join();
        for (std::thread& thread : flood) thread.join();
        std::string seen;
        for (int status : statuses) seen += std::to_string(status) + " ";
        if (!row.in_at_once) {
            EXPECT_EQ(statuses, std::vector<int>(3, 503)) << row.what << ": " << seen;
            statuses.push_back(statusOf(logIn(operator_browser, "right+horse")));
            seen += std::to_string(statuses.back());
        }
        EXPECT_EQ(statuses.back(), 200) << row.what << ": " << seen;
        EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 429), 0) << row.what << ": " << seen;
        EXPECT_TRUE(isPage(request(operator_browser, "GET", "/page"))) << row.what;
        // A flood's login that was checked counts as a failure; one told to
        // come back (found no place, or lost it to the operator) as none.
        if (client_network(row.flood[0]) == client_network(row.flood[1])) continue;
        for (std::size_t i = 0; i < row.flood.size(); ++i)
            EXPECT_EQ(state_->throttle().failures(row.flood[i]),
                      (row.failed_before ? 1 : 0) + (floodStatuses[i] == 200 ? 1 : 0))
                << row.what << ": " << row.flood[i] << " answered " << floodStatuses[i];
    }
}

/// The most 503 answers in a row among statuses.
int most503sInARow(const std::vector<int>& statuses) {
    int most = 0, run = 0;
    for (int status : statuses) {
        run = status == 503 ? run + 1 : 0;
        most = std::max(most, run);
    }
    return most;
}

/// A /64 of the flood's IPv6 /48 (2001:db8::/48): 2001:db8:0:<n>::1.
std::string floodNetwork(int n) {
    char address[64];
    std::snprintf(address, sizeof address, "2001:db8:0:%x::1", n);
    return address;
}

// Wrong passwords posted in a loop by many clients at once, each check
// taking a fifth of a second, while the operator posts the right password
// every half second (or every two seconds) from a block of addresses of its
// own: whatever the networks of the flood (one /64, many /64s, many IPv4
// addresses, a network never seen before for every post, three hundred /64s
// that were each refused once before the operator came and then come back
// again and again), the operator is logged in within a few tries, is
// never told to come back more than twice in a row and never to wait (429).
// The checks are shared among blocks of addresses before networks, so no
// number of networks in the flood's block wins their block more than its
// part, and a turn that a network took lapses when it does not wait for it.
// A browser that logged in before (from elsewhere) carries a mark that puts
// it first, even from inside the flood's own block: it is logged in at once.
// The memory that the page server (and the clients) hold stays within the
// bound of the flood of bodies.
TEST_F(PasswordLoginTest, FloodsFromManyNetworksKeepTheOperatorOutNoMoreThanTwice) {
    if (!wrapped()) {
        PamServices services("root:right horse:common-auth\n");
        services.slowChecks("0.2");
        return services.rerun(true);
    }
    PamServices::enter();
    std::atomic<int> fresh{0};
    const int banked = 15;  // networks of each of the 20 clients of the banked turns
    const struct {
        const char* what;
        int flooders;
        /// The address of the flood's n-th post of the client.
        std::function<std::string(int client, int n)> from;
        /// Posts of each client before the operator comes (beyond the first
        /// one that finds the queue of checks full).
        int before;
        /// How often the operator posts the right password.
        int interval_ms;
        /// The operator logged in once before the flood, from another
        /// address, and posts from inside the flood's block.
        bool marked;
        std::string operator_address;
    } rows[] = {
        {"20 addresses of one IPv6 /64", 20,
         [](int client, int) { return "2001:db8:0:1::" + std::to_string(client + 1); }, 0, 500,
         false, "127.0.1.1"},
        {"20 IPv6 /64s", 20, [](int client, int) { return floodNetwork(0x100 + client); }, 0, 500,
         false, "127.0.1.1"},
        {"20 IPv4 addresses", 20,
         [](int client, int) { return "127.0.0." + std::to_string(2 + client); }, 0, 500, false,
         "127.0.1.1"},
        {"a network never seen before for every post", 20,
         [&fresh](int, int) { return floodNetwork(0x1000 + fresh++ % 0xe000); }, 0, 500, false,
         "127.0.1.1"},
        // Each client's networks in a /56 of their own: the checker serves the
        // block with the fewest checks waiting first, so a few clients in a
        // block of their own would keep the others' first posts waiting for
        // as long as they post, and the flood would take minutes to make its
        // posts on a busy machine.
        {"300 /64s each refused once, then coming back", 20,
         [](int client, int n) { return floodNetwork(0x2000 + client * 0x100 + n % banked); },
         banked, 500, false, "127.0.1.1"},
        {"100 /64s looping, the operator every two seconds", 100,
         [](int client, int) { return floodNetwork(0x100 + client); }, 0, 2000, false,
         "127.0.1.1"},
        {"20 /64s, the operator marked by an earlier login and in their /48", 20,
         [](int client, int) { return floodNetwork(0x100 + client); }, 0, 500, true,
         floodNetwork(0xffff)},
    };
    const long before = heapInUseKib();
    long most = before;
    for (const auto& row : rows) {
        const auto rowStart = std::chrono::steady_clock::now();
        const bool testClock = false;
        state_ = freshState(testClock);
        Browser operator_browser{std::string(), row.operator_address};
        if (row.marked) {
            Browser earlier;
            ASSERT_EQ(statusOf(logIn(earlier, "right+horse")), 200) << row.what;
            ASSERT_FALSE(earlier.mark.empty()) << row.what;
            operator_browser.mark = earlier.mark;
        }
        std::atomic<bool> over{false};
        std::atomic<int> ready{0};
        std::map<int, int> floodStatuses;
        std::mutex floodMutex;
        std::vector<std::thread> flood;
        for (int client = 0; client < row.flooders; ++client)
            flood.emplace_back([&, client] {
                Browser browser{std::string(), row.from(client, 0)};
                const std::string token = tokenOf(request(browser, "GET", "/page"));
                for (int n = 1; !over; ++n) {
                    browser.address = row.from(client, n);
                    const int status = statusOf(request(
                        browser, "POST", "/page",
                        "login_locale=en_US&login=root&password=wrong&csrf_token=" + token));
                    if (n == row.before + 1) ++ready;
                    std::lock_guard<std::mutex> lock(floodMutex);
                    ++floodStatuses[status];
                }
            });
        // The flood fills the queue of checks first, and has made its posts
        // before the operator comes.
        EXPECT_TRUE(becomesTrue([&] {
            std::lock_guard<std::mutex> lock(floodMutex);
            return floodStatuses[503] > 0 || floodStatuses[429] > 0;
        })) << row.what;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(300);
        while (row.before > 0 && ready < row.flooders && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(row.before == 0 || ready == row.flooders) << row.what;
        std::printf("%s: the flood is on after %ld ms\n", row.what, msSince(rowStart));
        std::vector<int> statuses;
        auto next = std::chrono::steady_clock::now();
        while (statuses.size() < 16 && (statuses.empty() || statuses.back() != 200)) {
            std::this_thread::sleep_until(next);
            next += std::chrono::milliseconds(row.interval_ms);
            statuses.push_back(statusOf(logIn(operator_browser, "right+horse")));
            most = std::max(most, heapInUseKib());
        }
        over = true;
        for (std::thread& thread : flood) thread.join();
        std::string seen;
        for (int status : statuses) seen += std::to_string(status) + " ";
        seen += "; the flood's answers:";
        for (const auto& counted : floodStatuses)
            seen += " " + std::to_string(counted.second) + " of " + std::to_string(counted.first);
        std::printf("%s: %s (%ld ms)\n", row.what, seen.c_str(), msSince(rowStart));
        EXPECT_EQ(statuses.back(), 200) << row.what << ": " << seen;
        EXPECT_LE(statuses.size(), row.marked ? 1u : 4u) << row.what << ": " << seen;
        EXPECT_LE(most503sInARow(statuses), 2) << row.what << ": " << seen;
        EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 429), 0) << row.what << ": " << seen;
        EXPECT_TRUE(isPage(request(operator_browser, "GET", "/page"))) << row.what;
    }
    std::printf("the heap in use grew by %ld KiB at most during the floods\n", most - before);
    // The bound of the flood of bodies (PageServerFlood).
    EXPECT_LT(most - before, 24 * 1024) << "KiB during the floods";
}

/// Idle connections to a port, held by a process of their own (so that
/// they use none of this process's descriptors): count of them from 127.0.3.x
/// addresses, ten from each, every one with a request head begun and never
/// ended. The process is forked at once, so that it keeps the limit of open
/// files this one has before the test lowers it, and opens the connections
/// when told; everything it needs is made before the fork, so that it only
/// makes system calls.
class IdleConnections {
  public:
    IdleConnections(int port, int count) {
        for (int i = 0; i < count; ++i) {
            sockaddr_in from = {}, to = {};
            from.sin_family = to.sin_family = AF_INET;
            from.sin_addr.s_addr =
                htonl(0x7f000000u | (3u << 8) | static_cast<unsigned>(1 + i / 10));
            to.sin_port = htons(static_cast<uint16_t>(port));
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            pairs_.push_back({from, to});
        }
        int ready[2], hold[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(hold, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(hold[1]);
            holdConnections(ready[1], hold[0]);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        ready_ = ready[0];
        hold_ = hold[1];
    }
    ~IdleConnections() {
        ::close(hold_);
        ::close(ready_);
        int status;
        ::waitpid(pid_, &status, 0);
    }
    IdleConnections(const IdleConnections&) = delete;
    IdleConnections& operator=(const IdleConnections&) = delete;
    /// Opens the connections; whether every one was made and sent its
    /// head's start.
    bool open() {
        char opened = 0;
        return ::write(hold_, "o", 1) == 1 && ::read(ready_, &opened, 1) == 1 && opened == 1;
    }

  private:
    /// The forked process: opens the connections when told, says so and
    /// holds them until the test closes its end of the pipe.
    [[noreturn]] void holdConnections(int ready, int hold) {
        struct rlimit files;
        ::getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
        char go;
        if (::read(hold, &go, 1) != 1) ::_exit(0);
        static const char head[] = "GET /page HTTP/1.1\r\nHost: x\r\n";
        char opened = 1;
        for (const auto& pair : pairs_) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0 ||
                ::bind(fd, reinterpret_cast<const sockaddr*>(&pair.first), sizeof pair.first) !=
                    0 ||
                ::connect(fd, reinterpret_cast<const sockaddr*>(&pair.second),
                          sizeof pair.second) != 0 ||
                ::send(fd, head, sizeof head - 1, MSG_NOSIGNAL) !=
                    static_cast<ssize_t>(sizeof head - 1))
                opened = 0;
        }
        if (::write(ready, &opened, 1) != 1) ::_exit(1);
        while (::read(hold, &go, 1) > 0) {
        }
        ::_exit(0);
    }

    std::vector<std::pair<sockaddr_in, sockaddr_in>> pairs_;
    pid_t pid_ = -1;
    int ready_ = -1;
    int hold_ = -1;
};

// A server whose process may open no more than 1,024 files, and more idle
// connections than that from a hundred and ten addresses (each within its
// cap): the operator's login is answered within a second, its password
// checked by PAM, which opens files of its own.
TEST_F(PasswordLoginTest, ALoginIsAnsweredAtOnceWhenIdleConnectionsReachTheLimitOfOpenFiles) {
    if (!wrapped()) return PamServices("root:right horse:common-auth\n").rerun();
    PamServices::enter();
    const rlim_t limit = 1024;
    const struct rlimit files = {limit, limit};
    IdleConnections idle(server_.port(), 1100);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0) << std::strerror(errno);
    EXPECT_TRUE(idle.open());
    // The fastest of three logins, each from a browser of its own, so that
    // a busy machine cannot fail the test.
    long fastest = -1;
    for (int i = 0; i < 3; ++i) {
        Browser browser{std::string(), "127.0.4." + std::to_string(1 + i)};
        const std::string token = tokenOf(request(browser, "GET", "/page"));
        const auto start = std::chrono::steady_clock::now();
        RawClient client(server_.port(), "127.0.0.1", browser.address);
        const std::string body =
            "login_locale=en_US&login=root&password=right+horse&csrf_token=" + token;
        ASSERT_TRUE(client.send("POST /page HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " +
                                browser.cookie + "\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body));
        const std::string accepted = client.readResponse();
        const long took = msSince(start);
        EXPECT_NE(accepted.find("url='/installer/summary.html'"), std::string::npos) << accepted;
        fastest = fastest < 0 ? took : std::min(fastest, took);
    }
    std::printf("the fastest login was answered after %ld ms\n", fastest);
    EXPECT_LT(fastest, 1000) << "ms for a login";
}

/// The event descriptors this process has open: one for each password check
/// that the page server or the checker still holds.
int eventDescriptors() {
    int count = 0;
    for (const auto& entry : boost::filesystem::directory_iterator("/proc/self/fd")) {
        boost::system::error_code ec;
        if (boost::filesystem::read_symlink(entry.path(), ec).string() == "anon_inode:[eventfd]")
            ++count;
    }
    return count;
}

// A client that resets its connection while its password is checked: the
// server lets its login go, and once the check has ended nothing of it is
// held any more.
TEST_F(PasswordLoginTest, ALoginWhoseClientLeftDuringTheCheckIsLetGo) {
    if (!wrapped()) {
        PamServices services("root:right horse:common-auth\n");
        services.holdChecks();
        return services.rerun();
    }
    PamServices::enter();
    Browser browser;
    const std::string token = tokenOf(request(browser, "GET", "/page"));
    const int before = eventDescriptors();
    {
        RawClient client(server_.port(), "127.0.0.1", browser.address);
        const std::string body =
            "login_locale=en_US&login=root&password=right+horse&csrf_token=" + token;
        ASSERT_TRUE(
            client.send("POST /page HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + browser.cookie +
                        "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body));
        ASSERT_TRUE(becomesTrue([] {
            return boost::filesystem::exists(PamServices::checkStarted());
        })) << "the check did not start";
        const struct linger reset = {1, 0};
        ASSERT_EQ(::setsockopt(client.fd(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset), 0);
    }
    // The server ends the request, unanswered, while the check goes on.
    EXPECT_TRUE(becomesTrue([this] {
        return readFile(root_ / "access.log").find("\"POST /page HTTP/1.1\"") != std::string::npos;
    })) << readFile(root_ / "access.log");
    EXPECT_EQ(before + 1, eventDescriptors()) << "the check is held";
    PamServices::releaseChecks();
    EXPECT_TRUE(becomesTrue([before] { return eventDescriptors() == before; }))
        << "the login of the client that left is still held";
}

TEST_F(PasswordLoginTest, AnAddressThatMustWaitIsToldHowLong) {
    if (!wrapped()) return PamServices("root:right horse:common-auth\n").rerun();
    PamServices::enter();
    Browser browser;
    for (int i = 0; i < 3; ++i) logIn(browser, "wrong");
    for (const char* locale : {"en_US", "de_DE"}) {
        Messages::setLocale(locale);
        const std::string refused = logIn(browser, "right+horse", locale);
        EXPECT_EQ(statusOf(refused), 429) << refused;
        EXPECT_NE(refused.find("\r\nRetry-After: 2\r\n"), std::string::npos) << refused;
        EXPECT_EQ(refused.find(Messages().get("web_bad_login")), std::string::npos) << refused;
        EXPECT_NE(refused.find(format_message("web_login_wait", "2")), std::string::npos)
            << refused;
    }
    now_ += 1;
    EXPECT_NE(logIn(browser, "right+horse").find("\r\nRetry-After: 1\r\n"), std::string::npos);
    // A right password after the wait gets in; a wrong one waits twice as long.
    now_ += 1;
    EXPECT_TRUE(isLoginPage(logIn(browser, "wrong")));
    EXPECT_NE(logIn(browser, "right+horse").find("\r\nRetry-After: 4\r\n"), std::string::npos);
}

}  // namespace
