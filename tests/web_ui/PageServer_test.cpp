#include "web_ui/PageServer.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/system/SelfSignedCertificate.h"
#include "common/text/tinybind.h"
#include "httpd/dwhttpd.h"
#include "tests/httpd/RawClient.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/web_ui/PageServerThread.h"
#include "tests/web_ui/StandInBackend.h"
#include "web_ui/FormFields.h"
#include "web_ui/HtmlText.h"
#include "web_ui/PageBackend.h"
#include "web_ui/SessionStore.h"
#include "web_ui/WebAssets.h"

namespace {

TEST(PageServerArguments, LoopbackWithoutACertificateAndTlsOptionsOnlyWithOne) {
    PageServerSettings settings;
    settings.document_root = "/r";
    settings.ssl_protocols = "TLSv1.2";
    const std::vector<std::string> tail = {
        "-root",         "/r", "-dir_list",      "no",  "-cgi_ext", "", "-ssi_ext", "",
        "-body_timeout", "30", "-min_body_rate", "500", "-max_body_size", "262144",
        "-body_buffer_budget", "8388608", "/dev/null"};
    auto expected = [&](std::vector<std::string> head) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    EXPECT_EQ(page_server_arguments(settings),
              expected({"deckwright", "-ports", "127.0.0.1:8447"}));
    settings.ssl_protocols.clear();
    settings.ssl_cert = "/c.pem";
    EXPECT_EQ(page_server_arguments(settings),
              expected({"deckwright", "-ports", "8447s", "-ssl_cert", "/c.pem"}));
    settings.ssl_protocols = "p";
    settings.ssl_ciphers = "c";
    settings.ssl_cipher_server_preference = "yes";
    EXPECT_EQ(page_server_arguments(settings),
              expected({"deckwright", "-ports", "8447s", "-ssl_cert", "/c.pem", "-ssl_protocols",
                        "p", "-ssl_ciphers", "c", "-ssl_cipher_server_preference", "yes"}));
}

/// The page server on a thread of the test, with the stand-in installer;
/// run from a working folder that holds files.
class PageServerTest : public ::testing::Test {
  protected:
    PageServerTest() : log_(work_ / "test.log") {
        backend_.answers["get_current_page"] = answerText("ok", "<page id=\"releases\"/>");
        work_.write("summary.html", "a file of the working folder");
        work_.write("index.html", "a file of the working folder");
        old_cwd_ = ::get_current_dir_name();
        EXPECT_EQ(::chdir(work_.path().c_str()), 0);
        server_.reset(new PageServerThread(work_ / "empty", "letmein", backend_.settings()));
    }
    ~PageServerTest() override {
        server_.reset();
        EXPECT_EQ(::chdir(old_cwd_), 0);
        std::free(old_cwd_);
    }

    std::string get(const std::string& path, const std::string& headers = std::string()) {
        return server_->get(path, headers);
    }

    TempDir work_;
    TestLog log_;
    StandInBackend backend_;
    char* old_cwd_ = nullptr;
    std::unique_ptr<PageServerThread> server_;
};

TEST_F(PageServerTest, OnlyRegisteredAddressesAnswer) {
    // A page's address reaches the page, never a file of that name.
    for (const char* path : {"/", "/installer/", "/?locale=de_DE", "/summary.html"}) {
        const std::string response = get(path);
        EXPECT_EQ(statusOf(response), 200) << path;
        EXPECT_NE(response.find("name=\"password\""), std::string::npos) << path;
        // Never cached, never sniffed, and nothing from another host.
        const std::string head = response.substr(0, response.find("\r\n\r\n") + 2);
        for (const char* line :
             {"\r\nCache-Control: no-store\r\n", "\r\nX-Content-Type-Options: nosniff\r\n",
              "\r\nContent-Security-Policy: default-src 'self'; ", "frame-ancestors 'none'\r\n"})
            EXPECT_NE(head.find(line), std::string::npos) << path << ": " << line << "\n" << head;
    }
    for (const char* path : {"/installer", "/index.html", "/test.log", "/installer/nothing"})
        EXPECT_EQ(statusOf(get(path)), 404) << path;
}

TEST_F(PageServerTest, PagesAndAssetsRefuseWhatTheyDoNotServe) {
    // An unknown address is no file anyone may store either: there is no
    // password that could allow it, so no challenge asks for one.
    for (const char* path :
         {"/", "/installer/summary.html", "/installer/css/style.css", "/installer/nothing"})
        for (const char* method : {"DELETE", "PUT"}) {
            RawClient client(server_->port());
            client.send(std::string(method) + " " + path +
                        " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n"
                        "Connection: close\r\n\r\n");
            const std::string response = client.readAll();
            EXPECT_EQ(statusOf(response), 405) << method << " " << path << "\n" << response;
            EXPECT_NE(response.find("\r\nAllow: GET, HEAD, POST\r\n"), std::string::npos);
        }
}

TEST_F(PageServerTest, TheSecretLinkLeadsToTheInstallersPage) {
    const std::string response = get("/?secret=letmein");
    EXPECT_EQ(statusOf(response), 303) << response;
    EXPECT_NE(response.find("\r\nLocation: /installer/iup.html\r\n"), std::string::npos);
    EXPECT_EQ(std::getenv("WEB_SECRET"), nullptr);
    const std::size_t at = response.find("Set-Cookie: ") + 12;
    const std::string cookie = response.substr(at, response.find(';', at) - at);
    const std::string again = get("/installer/", "Cookie: " + cookie + "\r\n");
    EXPECT_EQ(statusOf(again), 303);
    EXPECT_NE(again.find("\r\nLocation: /installer/iup.html\r\n"), std::string::npos);
    EXPECT_EQ(statusOf(get("/?secret=letmein")), 200);
}

// The login by the secret link marks the browser as one that logged in;
// a session that the installer restores after a restart is let in
// without a mark: nobody logged in from that browser here.
TEST_F(PageServerTest, TheSecretLinksLoginSetsTheLoginMarkAndARestoredSessionNone) {
    const std::string login = get("/?secret=letmein");
    EXPECT_EQ(statusOf(login), 303) << login;
    EXPECT_NE(login.find("\r\nSet-Cookie: loginMark="), std::string::npos) << login;
    const std::string restored(28, 'r');
    server_->state().sessions() = SessionStore(restored);
    const std::string back = get("/installer/", "Cookie: sessionID_insecure=" + restored + "\r\n");
    EXPECT_EQ(statusOf(back), 303) << back;
    EXPECT_NE(back.find("\r\nSet-Cookie: sessionID"), std::string::npos) << back;
    EXPECT_EQ(back.find("loginMark="), std::string::npos) << back;
}

// Every asset under both addresses, to a logged-in browser; one that the
// login page does not show is not even a stranger's (the login form comes
// instead).
TEST_F(PageServerTest, EveryAssetUnderBothAddressesWithItsTypeAndLength) {
    std::size_t count = 0;
    const WebAsset* assets = web_assets(&count);
    EXPECT_EQ(count, 49u);
    EXPECT_NE(get("/installer/js/gui.js").find("name=\"password\""), std::string::npos);
    const std::string response = get("/?secret=letmein");
    const std::size_t at = response.find("Set-Cookie: ") + 12;
    const std::string cookie = "Cookie: " + response.substr(at, response.find(';', at) - at) + "\r\n";
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& bytes = assets[i].bytes();
        EXPECT_FALSE(bytes.empty()) << assets[i].address;
        const std::string head = std::string("HTTP/1.1 200 OK\r\nContent-Type: ") + assets[i].type +
                                 "\r\nX-Content-Type-Options: nosniff\r\nX-Frame-Options: DENY"
                                 "\r\nContent-Length: " +
                                 std::to_string(bytes.size()) + "\r\n\r\n";
        for (const std::string& prefix : {std::string(), std::string("/installer")})
            EXPECT_EQ(get(prefix + assets[i].address, cookie), head + bytes)
                << prefix << assets[i].address;
    }
    const std::string prototype = get("/installer/js/prototype.js?3.72.0", cookie);
    EXPECT_NE(prototype.find("Prototype JavaScript framework, version 1.7"), std::string::npos);
    EXPECT_EQ(statusOf(get("/images/not-an-asset.png")), 404);
}

/// The addresses that answer a browser without a login: the images, style
/// sheet and scripts that the login page itself shows, under both addresses.
std::set<std::string> open_addresses() {
    std::set<std::string> open;
    for (const char* address : {"/css/style.css", "/js/prototype.js", "/images/company_logo.png",
                                "/images/header_main_bg.png", "/images/header_login_bg.png",
                                "/images/error.png", "/images/att_small.png"})
        for (const std::string& prefix : {std::string(), std::string("/installer")})
            open.insert(prefix + address);
    return open;
}

// The login guard stands in front of every registered address, whatever its
// page does: a browser without a session gets the login form (a script 401)
// and no page asks the installer anything; only the login page's assets are
// open, and they answer.
TEST_F(PageServerTest, EveryRegisteredAddressButTheLoginPagesAssetsAsksForALogin) {
    const std::set<std::string> open = open_addresses();
    std::set<std::string> registered;
    for (const PageRoute& route : page_routes()) {
        registered.insert(route.path);
        const bool listed_open = route.access == PageAccess::OPEN;
        EXPECT_EQ(listed_open, open.count(route.path) == 1) << route.path;
        const std::string page = get(route.path);
        EXPECT_EQ(statusOf(page), 200) << route.path;
        EXPECT_EQ(page.find("name=\"password\"") != std::string::npos, !listed_open)
            << route.path << "\n" << page.substr(0, 300);
        if (listed_open) continue;
        const std::string script = get(route.path, "X-Requested-With: XMLHttpRequest\r\n");
        EXPECT_EQ(statusOf(script), 401) << route.path << "\n" << script.substr(0, 300);
        RawClient client(server_->port());
        const std::string body = "csrf_token=x&component=all";
        client.send("POST " + route.path +
                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n" + body);
        const std::string posted = client.readAll();
        EXPECT_EQ(statusOf(posted), 200) << route.path;
        EXPECT_NE(posted.find("name=\"password\""), std::string::npos) << route.path;
    }
    for (const std::string& path : open) EXPECT_EQ(registered.count(path), 1u) << path;
    for (const char* page : {"/", "/installer/", "/summary.html", "/installer/log.html"})
        EXPECT_EQ(registered.count(page), 1u) << page;
    EXPECT_EQ(backend_.requests, std::vector<std::string>());
}

// The server's own plain-text answers are read as text only, shown in no
// frame and kept by no cache, like the pages.
TEST_F(PageServerTest, TheServersOwnErrorsAreNeitherSniffedNorFramedNorKept) {
    const struct {
        int status;
        std::string request;
    } rows[] = {
        {404, "GET /installer/nothing HTTP/1.1\r\nHost: x\r\n\r\n"},
        {405, "PUT /installer/nothing HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n"},
        {400, "GET /installer/ HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n"},
        {413, "POST /installer/ HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999\r\n\r\n"},
        {431,
         "GET /installer/ HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(20000, 'a') + "\r\n\r\n"},
        {501, "BREW /installer/ HTTP/1.1\r\nHost: x\r\n\r\n"},
        {505, "GET /installer/ HTTP/2.0\r\nHost: x\r\n\r\n"},
    };
    for (const auto& row : rows) {
        RawClient client(server_->port());
        client.send(row.request);
        const std::string response = client.readResponse();
        EXPECT_EQ(statusOf(response), row.status) << response;
        const std::string head = response.substr(0, response.find("\r\n\r\n") + 2);
        for (const char* line :
             {"\r\nX-Content-Type-Options: nosniff\r\n", "\r\nX-Frame-Options: DENY\r\n",
              "\r\nCache-Control: no-store\r\n"})
            EXPECT_NE(head.find(line), std::string::npos) << row.status << ": " << line << head;
    }
}

// A client may end the request before with one more line end: the next
// request is read after it, not refused.
TEST_F(PageServerTest, OneEmptyLineBeforeTheRequestLineIsSkipped) {
    for (const char* empty : {"\r\n", "\n"}) {
        RawClient client(server_->port());
        client.send(std::string(empty) +
                    "GET /installer/css/style.css HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_EQ(statusOf(client.readResponse()), 200) << empty;
        // On the kept connection too, after the response before.
        client.send(std::string(empty) +
                    "GET /installer/ HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        const std::string page = client.readResponse();
        EXPECT_EQ(statusOf(page), 200) << page;
        EXPECT_NE(page.find("name=\"password\""), std::string::npos);
    }
}

// The wizard's largest form is taken whole, a larger body is refused from
// its head alone, and a body that came nearly whole at once and then drips
// is closed a body time-out after its burst, not by what the burst earned.
TEST(PageServerBodies, FormsFitAndNoBodyBuysTimeInAdvance) {
    TempDir work;
    TestLog log(work / "test.log");
    StandInBackend backend;
    PageServerSettings settings = backend.settings();
    const int timeout = 2;  // seconds; the server's own is 30
    settings.body_timeout_seconds = timeout;
    PageServerThread server(work / "empty", std::string(), settings);
    auto head = [](std::size_t length) {
        return "POST /installer/ HTTP/1.1\r\nHost: x\r\nContent-Type: "
               "application/x-www-form-urlencoded\r\nContent-Length: " +
               std::to_string(length) + "\r\n\r\n";
    };
    {
        RawClient largest(server.port());
        ASSERT_TRUE(largest.send(head(max_form_body) + std::string(max_form_body, 'f')));
        const int status = statusOf(largest.readResponse());
        EXPECT_NE(status, 413);
        EXPECT_NE(status, 0);
    }
    {
        RawClient larger(server.port());
        ASSERT_TRUE(larger.send(head(max_form_body + 1)));  // no byte of the body
        EXPECT_EQ(statusOf(larger.readResponse()), 413);
    }
    RawClient bought(server.port());
    ASSERT_TRUE(bought.send(head(max_form_body) + std::string(max_form_body * 99 / 100, 'b')));
    const auto burst = std::chrono::steady_clock::now();
    auto seconds = [&burst] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - burst).count();
    };
    // Bounded only so that a server that keeps it cannot hang the test.
    while (seconds() < 20 && bought.send("d"))
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(bought.closedByServer());
    EXPECT_LT(seconds(), timeout + 3.0) << "the burst bought the body time";
}

/// One request over TLS to 127.0.0.1 and the whole answer, with OpenSSL in
/// the test's own process: the page server reaps every child of the process,
/// so no client program can be waited for while it serves.
std::string tlsExchange(int port, const std::string& request) {
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                              SSL_CTX_free);
    RawClient connection(port);
    std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), connection.fd());
    if (SSL_connect(tls.get()) != 1) return "no TLS handshake";
    SSL_write(tls.get(), request.data(), static_cast<int>(request.size()));
    std::string response;
    char buffer[4096];
    int got;
    while ((got = SSL_read(tls.get(), buffer, sizeof buffer)) > 0)
        response.append(buffer, static_cast<std::size_t>(got));
    return response;
}

/// The session cookie a first visit of "/" gets: its name and whether it is
/// kept to HTTPS ("; Secure").
struct FirstCookie {
    std::string name;
    bool secure = false;
};

FirstCookie firstCookie(const std::string& response) {
    FirstCookie cookie;
    const std::size_t at = response.find("\r\nSet-Cookie: ");
    if (at == std::string::npos) return cookie;
    const std::string line = response.substr(at + 14, response.find("\r\n", at + 14) - at - 14);
    cookie.name = line.substr(0, line.find('='));
    cookie.secure = line.find("; Secure") != std::string::npos;
    return cookie;
}

TEST(PageServerCookies, SecureOverTlsAndOverHttpOnlyWhenTheTrustedProxySaysHttps) {
    TempDir work;
    TestLog log(work / "test.log");
    StandInBackend backend;
    const std::string certificate = SelfSignedCertificate(work / "certificate").getPath();
    const struct {
        bool tls;
        const char* trusted_proxy;
        const char* forwarded;  // the X-Forwarded-Proto header; null: none
        const char* cookie;
        bool secure;
    } cases[] = {
        {false, "", nullptr, "sessionID_insecure", false},
        {false, "", "https", "sessionID_insecure", false},
        {false, "192.0.2.1", "https", "sessionID_insecure", false},
        {false, "127.0.0.1", "https", "sessionID", true},
        {false, "127.0.0.1", "http", "sessionID_insecure", false},
        {false, "127.0.0.1", "HTTPS, http", "sessionID_insecure", false},
        {true, "", nullptr, "sessionID", true},
        {true, "", "http", "sessionID", true},
    };
    for (const auto& c : cases) {
        PageServerSettings settings = backend.settings();
        settings.trusted_proxy = c.trusted_proxy;
        if (c.tls) settings.ssl_cert = certificate;
        PageServerThread server(work / "empty", std::string(), settings);
        const std::string header =
            c.forwarded ? std::string("X-Forwarded-Proto: ") + c.forwarded + "\r\n" : "";
        const std::string request =
            "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + header + "\r\n";
        const std::string response =
            c.tls ? tlsExchange(server.port(), request) : server.get("/", header);
        const FirstCookie cookie = firstCookie(response);
        const std::string what = std::string(c.tls ? "TLS" : "HTTP") + ", proxy \"" +
                                 c.trusted_proxy + "\", " + (c.forwarded ? c.forwarded : "-");
        EXPECT_EQ(cookie.name, c.cookie) << what << "\n" << response;
        EXPECT_EQ(cookie.secure, c.secure) << what;
    }
}

void throwing_page(dwhttpd_arg*) { throw std::runtime_error("broken page"); }
void binding_error_page(dwhttpd_arg*) { throw tinybind::err(1, "There is not only text node"); }

TEST(PageServerPages, AFailingPageEndsOnlyItsOwnRequest) {
    for (void (*page)(dwhttpd_arg*) : {throwing_page, binding_error_page}) {
        std::vector<char> buffer(4096);
        dwhttpd_arg arg{};
        arg.out.buf = buffer.data();
        arg.out.len = static_cast<int>(buffer.size());
        dwhttpd_printf(&arg, "HTTP/1.1 200 OK\r\n");
        PageServerState server;
        run_page(&arg, server.registration(page, PageAccess::OPEN));
        const std::string text(buffer.data(), static_cast<std::size_t>(arg.out.num_bytes));
        EXPECT_EQ(text.rfind("HTTP/1.1 500 Internal Server Error\r\n", 0), 0u) << text;
        EXPECT_TRUE(arg.flags & DWHTTPD_END_OF_OUTPUT);
    }
}

// A helper of the pages reaches the server of the page that runs on its
// thread; called where no page runs, it says so instead of reaching a server
// that is not there.
TEST(PageServerScope, TheHelpersOfThePagesReachTheServerOfTheRunningPage) {
    EXPECT_THROW(backend_exchange("<request/>"), std::logic_error);
    PageServerState server;
    {
        const PageServerScope serving(server);
        EXPECT_EQ(&current_page_server(), &server);
        {
            PageServerState other;
            const PageServerScope nested(other);
            EXPECT_EQ(&current_page_server(), &other);
        }
        EXPECT_EQ(&current_page_server(), &server);
    }
    EXPECT_THROW(current_page_server(), std::logic_error);
}

/// An installer busy with a long step of its own (a catalogue that does not
/// answer): it answers nothing until the test lets it, or until a deadline
/// that only a broken page server reaches.
class BusyInstaller : public PageBackend {
  public:
    static constexpr std::chrono::seconds kHold{10};
    /// Half the hold: an answer that came sooner did not wait for the installer.
    static constexpr long kUnheldMilliseconds = 5000;
    BusyInstaller() = default;
    ~BusyInstaller() override { finish(); }
    std::string exchange(const std::string&) override {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait_for(lock, kHold, [this] { return finished_; });
        return answerText("ok", "<page id=\"releases\"/>");
    }
    void finish() {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
        done_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
};

TEST(PageServerBusyInstaller, PagesTellThatTheWizardIsRefreshingAndNothingWaits) {
    TempDir work;
    TestLog log(work / "test.log");
    BusyInstaller installer;
    PageServerSettings settings;
    settings.backend = &installer;
    settings.backend_patience_milliseconds = 300;
    PageServerThread server(work / "empty", "letmein", settings);
    typedef std::chrono::steady_clock Clock;
    auto timed = [&server](const std::string& path, const std::string& headers, long* took) {
        const Clock::time_point start = Clock::now();
        const std::string response = server.get(path, headers);
        *took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        return response;
    };
    long took = 0;
    // The secret link logs the browser in although the installer is busy.
    const std::string entry = timed("/?secret=letmein", "", &took);
    EXPECT_LT(took, BusyInstaller::kUnheldMilliseconds) << entry;
    EXPECT_EQ(statusOf(entry), 303) << entry;
    const std::size_t at = entry.find("Set-Cookie: ");
    ASSERT_NE(at, std::string::npos) << entry;
    const std::string cookie =
        "Cookie: " + entry.substr(at + 12, entry.find(';', at) - at - 12) + "\r\n";
    // Its next page says what the wizard is doing, and asks again.
    const std::string page = timed("/installer/summary.html", cookie, &took);
    EXPECT_LT(took, BusyInstaller::kUnheldMilliseconds);
    EXPECT_EQ(statusOf(page), 503) << page;
    EXPECT_NE(page.find("\r\nRetry-After: 2\r\n"), std::string::npos) << page;
    EXPECT_NE(page.find("url='/installer/summary.html'"), std::string::npos) << page;
    EXPECT_NE(page.find(html_escape(Messages().get("web_wizard_refreshing"))), std::string::npos)
        << page;
    // Everyone else is served meanwhile.
    EXPECT_EQ(statusOf(timed("/installer/css/style.css", "", &took)), 200);
    EXPECT_LT(took, BusyInstaller::kUnheldMilliseconds);
    EXPECT_EQ(statusOf(timed("/", "", &took)), 200);
    EXPECT_LT(took, BusyInstaller::kUnheldMilliseconds);
    // Once the installer answers, the wizard goes on.
    installer.finish();
    std::string again;
    for (int i = 0; i < 100 && statusOf(again = server.get("/installer/", cookie)) == 503; ++i) {
    }
    EXPECT_NE(again.find("\r\nLocation: /installer/iup.html\r\n"), std::string::npos) << again;
}

/// An installer whose reading of the catalogue failed: every request gets
/// the failure with the time of the next reading, until the test makes it
/// busy with that reading (as BusyInstaller).
class RetryingInstaller : public BusyInstaller {
  public:
    std::string exchange(const std::string& request) override {
        if (reading_) return BusyInstaller::exchange(request);
        return answerText("error", "",
                          " error_message=\"The catalogue cannot be read: 404 &lt;x&gt;\" "
                          "error_class=\"system\" catalogue_retry_in=\"90\" "
                          "catalogue_failure=\"The catalogue cannot be read: 404 &lt;x&gt;\"");
    }
    void startReading() { reading_ = true; }

  private:
    std::atomic<bool> reading_{false};
};

// A failed reading of the catalogue: the page counts down to the next try
// and has a button that posts the start anew (with the session's token) to
// try at once; while the next reading runs, the page that asks the browser
// to wait says why it is read again, escaped as text.
TEST(PageServerCatalogueRetry, TheNextTryIsCountedAndItsReasonShownDuringIt) {
    TempDir work;
    TestLog log(work / "test.log");
    RetryingInstaller installer;
    PageServerSettings settings;
    settings.backend = &installer;
    settings.backend_patience_milliseconds = 300;
    PageServerThread server(work / "empty", "letmein", settings);
    const std::string entry = server.get("/?secret=letmein", "");
    const std::size_t at = entry.find("Set-Cookie: ");
    ASSERT_NE(at, std::string::npos) << entry;
    const std::string cookie =
        "Cookie: " + entry.substr(at + 12, entry.find(';', at) - at - 12) + "\r\n";
    const std::string page = server.get("/installer/summary.html", cookie);
    EXPECT_NE(page.find("The catalogue cannot be read: 404 &lt;x&gt;"), std::string::npos) << page;
    EXPECT_NE(page.find("<span id=\"catalogue_countdown\">90</span>"), std::string::npos) << page;
    EXPECT_NE(page.find("action=\"/installer/clear.html\" method=\"post\""), std::string::npos)
        << page;
    EXPECT_NE(page.find("name=\"csrf_token\" value=\""), std::string::npos) << page;
    EXPECT_NE(page.find(html_escape(Messages().get("web_catalogue_try_now"))), std::string::npos)
        << page;
    installer.startReading();
    const std::string waiting = server.get("/installer/summary.html", cookie);
    EXPECT_EQ(statusOf(waiting), 503) << waiting;
    EXPECT_NE(waiting.find(html_escape(format_message("web_catalogue_retrying",
                                                      "The catalogue cannot be read: 404 <x>"))),
              std::string::npos)
        << waiting;
    installer.finish();
}

/// The stand-in installer that, while held, keeps every request it gets
/// until the test lets it go (or a deadline that only a broken page server
/// reaches), and says when one has arrived.
class HoldingInstaller : public StandInBackend {
  public:
    std::string exchange(const std::string& request) override {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (held_) {
                ++arrived_;
                changed_.notify_all();
                changed_.wait_for(lock, std::chrono::seconds(20), [this] { return !held_; });
            }
        }
        return StandInBackend::exchange(request);
    }
    void hold() {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = true;
        arrived_ = 0;
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    /// Waits until a held request has arrived; false after 10 s.
    bool waitForHeldRequest() {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return arrived_ > 0; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    int arrived_ = 0;
};

/// A client of its own that sends one request over TLS and keeps the
/// answer and how long it took.
class TlsClientThread {
  public:
    TlsClientThread(int port, const std::string& request)
        : thread_([this, port, request] {
              const auto start = std::chrono::steady_clock::now();
              response_ = tlsExchange(port, request);
              took_ = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now() - start)
                          .count();
          }) {}
    ~TlsClientThread() {
        if (thread_.joinable()) thread_.join();
    }
    TlsClientThread(const TlsClientThread&) = delete;
    TlsClientThread& operator=(const TlsClientThread&) = delete;
    const std::string& response() {
        if (thread_.joinable()) thread_.join();
        return response_;
    }
    long took() {
        response();
        return took_;
    }

  private:
    std::string response_;
    long took_ = 0;
    std::thread thread_;
};

/// The cookie header line ("Cookie: ...\r\n") of a login through the secret
/// link "letmein" over TLS; empty when the answer set none.
std::string tlsLoginCookie(int port) {
    const std::string entry = tlsExchange(
        port, "GET /?secret=letmein HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const std::size_t at = entry.find("Set-Cookie: ");
    if (at == std::string::npos) return std::string();
    return "Cookie: " + entry.substr(at + 12, entry.find(';', at) - at - 12) + "\r\n";
}

/// The settings of a page server over TLS whose installer (held by the
/// test) answers the wizard's first page, with a patience of 8 s.
PageServerSettings serverOfHeldInstaller(HoldingInstaller& installer, const TempDir& work) {
    PageServerSettings settings = installer.settings();
    installer.answers["get_current_page"] = answerText("ok", "<page id=\"releases\"/>");
    installer.answers["get_releases_list"] = answerText("ok");
    settings.ssl_cert = SelfSignedCertificate(work / "certificate").getPath();
    settings.backend_patience_milliseconds = 8000;
    return settings;
}

TEST(PageServerBusyInstaller, OthersAreServedWhileAPageOrAFormWaitsForTheInstaller) {
    TempDir work;
    TestLog log(work / "test.log");
    HoldingInstaller installer;
    PageServerSettings settings = serverOfHeldInstaller(installer, work);
    installer.answers["clear"] = answerText("ok");
    // A server that waited on its own thread would keep the other clients
    // for the whole patience: they must be served within half of it.
    const long within = settings.backend_patience_milliseconds / 2;
    PageServerThread server(work / "empty", "letmein", settings);
    auto request = [](const std::string& method, const std::string& path,
                      const std::string& headers, const std::string& body = std::string()) {
        return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
               headers + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    const std::string cookie = tlsLoginCookie(server.port());
    ASSERT_FALSE(cookie.empty());
    const std::string form =
        tlsExchange(server.port(), request("GET", "/installer/clear.html", cookie));
    const std::size_t token_at = form.find("name=\"csrf_token\" value=\"");
    ASSERT_NE(token_at, std::string::npos) << form;
    const std::string token =
        form.substr(token_at + 25, form.find('"', token_at + 25) - token_at - 25);

    // Everyone else gets answers (a style sheet, the login page, each with a
    // TLS handshake) while a request waits for the installer.
    auto othersServed = [&](const char* while_what) {
        for (const char* path : {"/installer/css/style.css", "/"}) {
            TlsClientThread other(server.port(), request("GET", path, ""));
            EXPECT_EQ(statusOf(other.response()), 200) << while_what << ": " << path;
            EXPECT_LT(other.took(), within) << while_what << ": " << path;
        }
    };
    installer.hold();
    TlsClientThread page(server.port(), request("GET", "/installer/summary.html", cookie));
    ASSERT_TRUE(installer.waitForHeldRequest());
    othersServed("a page waits");
    installer.release();
    // The page comes as soon as the installer answers, not after the patience.
    EXPECT_EQ(statusOf(page.response()), 200) << page.response();
    EXPECT_EQ(page.response().find("id=\"refreshing\""), std::string::npos);
    EXPECT_LT(page.took(), within);

    // A posted form waits for its answer beyond the patience (a page asked
    // for meanwhile says that the wizard is refreshing itself), and the
    // others are served all the while.
    installer.hold();
    TlsClientThread post(server.port(),
                         request("POST", "/installer/clear.html", cookie, "csrf_token=" + token));
    ASSERT_TRUE(installer.waitForHeldRequest());
    othersServed("a form waits");
    TlsClientThread busy(server.port(), request("GET", "/installer/summary.html", cookie));
    EXPECT_EQ(statusOf(busy.response()), 503) << busy.response();
    othersServed("a form waits beyond the patience");
    installer.release();
    EXPECT_EQ(statusOf(post.response()), 200) << post.response();
    EXPECT_NE(post.response().find("url='/installer/summary.html'"), std::string::npos)
        << post.response();
}

// A stop while a page waits for the installer ends the server only once
// that page is answered: the browser gets the page it asked for, not a
// closed connection.
TEST(PageServerBusyInstaller, AStopLetsAPageThatWaitsForTheInstallerBeAnswered) {
    TempDir work;
    TestLog log(work / "test.log");
    HoldingInstaller installer;
    PageServerSettings settings = serverOfHeldInstaller(installer, work);
    settings.finishing_milliseconds = 8000;
    PageServerThread server(work / "empty", "letmein", settings);
    const std::string cookie = tlsLoginCookie(server.port());
    ASSERT_FALSE(cookie.empty());
    installer.hold();
    TlsClientThread page(server.port(),
                         "GET /installer/summary.html HTTP/1.1\r\nHost: "
                         "127.0.0.1\r\nConnection: close\r\n" +
                             cookie + "\r\n");
    ASSERT_TRUE(installer.waitForHeldRequest());
    server.requestStop();
    // The server polls its stop every 20 ms: this lets it see the stop while
    // the page still waits (a shorter wait only makes the check weaker).
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    installer.release();
    EXPECT_EQ(statusOf(page.response()), 200) << page.response();
    EXPECT_EQ(page.response().find("id=\"refreshing\""), std::string::npos) << page.response();
}

}  // namespace
