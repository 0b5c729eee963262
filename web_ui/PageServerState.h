#pragma once

#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "web_ui/LoginMark.h"
#include "web_ui/LoginThrottle.h"
#include "web_ui/PageBackend.h"
#include "web_ui/ProductIconPage.h"
#include "web_ui/SessionStore.h"

class PasswordChecker;
struct dwhttpd_arg;

/// Who may reach an address of the page server.
enum class PageAccess {
    LOGGED_IN,  ///< a logged-in browser; the login guard answers any other
    OPEN,       ///< anyone: what the login page itself shows
};

class PageServerState;

/// A page as the server registers it: its handler's data, which leads the
/// page to the server that it serves.
struct PageRegistration {
    PageServerState& server;
    void (*page)(dwhttpd_arg*);
    PageAccess access;
};

/// Everything the page server keeps between requests: the login guard's
/// secret, sessions, throttle and password checker, the way to the
/// installer, and what the pages keep. One is made where the server starts
/// and lives as long as it serves; every page reaches it through its
/// registration. It belongs to the server's thread (the password checker
/// and the courier keep threads of their own).
class PageServerState {
  public:
    typedef std::function<std::time_t()> Clock;

    /// sessions: the store of the login sessions (restoring the session a
    /// restarted installer asked to keep); clock: the time of the login
    /// throttle (empty: the system's).
    explicit PageServerState(SessionStore sessions = SessionStore(), Clock clock = Clock());
    ~PageServerState();
    PageServerState(const PageServerState&) = delete;
    PageServerState& operator=(const PageServerState&) = delete;

    /// The one-time access secret of the secret link; empty: no secret link
    /// logs anyone in.
    std::string web_secret;
    /// A reverse proxy whose "X-Forwarded-Proto" is believed (empty: none).
    std::string trusted_proxy;
    /// Answers of a test build may come from files: the query variable
    /// "unit" names a file in this folder whose text is taken as the
    /// installer's answer. Empty (always in the program) turns this off.
    std::string answer_fixture_folder;
    /// The icons of the products, each asked of the installer once.
    ProductIcons product_icons;
    /// The pages' way to the installer.
    BackendLink backend;
    /// Why the installer's last reading of the catalogue failed, while a page
    /// shows that failure and the next reading is to come: the page that
    /// asks the browser to wait during that reading says it (empty: none).
    std::string catalogue_failure;

    SessionStore& sessions() { return sessions_; }
    LoginThrottle& throttle() { return throttle_; }
    /// The key of the marks of browsers that logged in during this server's
    /// life.
    const LoginMark& loginMark() const { return login_mark_; }
    /// The time of the login throttle.
    std::time_t now() const;
    /// The checker of the page server's own account, made at the first login.
    PasswordChecker& passwordChecker();

    /// The data of a page's registration with this server; it lives as long
    /// as the server.
    PageRegistration& registration(void (*page)(dwhttpd_arg*), PageAccess access);

  private:
    SessionStore sessions_;
    LoginThrottle throttle_;
    LoginMark login_mark_;
    Clock clock_;
    std::deque<PageRegistration> registrations_;
    std::unique_ptr<PasswordChecker> checker_;
};

/// While it lives, the pages that this thread runs serve server: the helpers
/// that take no request (backend_exchange, getCsrfToken, session_store ...)
/// reach it through current_page_server(). The server sets it from a page's
/// registration around each run of the page.
class PageServerScope {
  public:
    explicit PageServerScope(PageServerState& server);
    ~PageServerScope();
    PageServerScope(const PageServerScope&) = delete;
    PageServerScope& operator=(const PageServerScope&) = delete;

  private:
    PageServerState* before_;
};

/// The server of the page this thread runs. Throws std::logic_error outside
/// a PageServerScope: a helper of the pages called from elsewhere.
PageServerState& current_page_server();
