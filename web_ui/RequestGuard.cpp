// The page server's guard before every page: the one-time secret link, the login sessions
// and their cookies, the form token and the login throttle.
#include "web_ui/RequestGuard.h"

#include <openssl/crypto.h>

#include <cstdlib>
#include <cstring>

#include "common/base/Log.h"
#include "httpd/dwhttpd.h"
#include "web_ui/LoginMark.h"
#include "web_ui/LoginPage.h"
#include "web_ui/LoginThrottle.h"
#include "web_ui/PageRequests.h"
#include "web_ui/PageServerState.h"
#include "web_ui/RequestFacts.h"
#include "web_ui/ResponseWriters.h"

namespace {

std::string& web_secret() { return current_page_server().web_secret; }

/// Compares in a time that does not tell how much of a guess was right.
bool same_secret(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool is_post(dwhttpd_arg* arg) {
    const char* method = dwhttpd_get_env(arg, "REQUEST_METHOD");
    return method && std::strcmp(method, "POST") == 0;
}

/// The guard's answer to a browser that is not logged in.
bool refuse_or_log_in(dwhttpd_arg* arg, const char* query) {
    Session& session = *session_store().current();
    if (acceptSecret(session, query, arg)) {
        apply_locale_query(arg);
        return false;
    }
    if (is_ajax_request(arg))
        send_unauthorized(arg, session.signed_out_elsewhere ? Unauthorized::SIGNED_OUT_ELSEWHERE
                                                            : Unauthorized::NOT_LOGGED_IN);
    else
        page_login(arg, session);
    return false;
}

}  // namespace

void load_web_secret(PageServerState& server) {
    const char* secret = std::getenv("WEB_SECRET");
    server.web_secret = secret ? secret : "";
    ::unsetenv("WEB_SECRET");
}

SessionStore restored_session_store() {
    const char* restore = std::getenv("DW_WEB_UI_SESSION_ID");
    return SessionStore(restore ? restore : "");
}

SessionStore& session_store() { return current_page_server().sessions(); }
LoginThrottle& login_throttle() { return current_page_server().throttle(); }
std::time_t login_clock() { return current_page_server().now(); }

void write_session_cookie(dwhttpd_arg* arg, const Session& session) {
    dwhttpd_printf(arg, "Set-Cookie: %s=%s%s; HttpOnly; SameSite=Strict; Path=/\r\n",
                   session.cookie_name.c_str(), session.id().c_str(),
                   is_https_request(arg) ? "; Secure" : "");
}

void redirect_with_cookie(dwhttpd_arg* arg, const Session& session, const std::string& location,
                          bool marked) {
    dwhttpd_printf(arg, "HTTP/1.1 303 See Other\r\n");
    dwhttpd_printf(arg, "Location: %s\r\n", location.c_str());
    write_session_cookie(arg, session);
    if (marked) write_login_mark(arg);
    dwhttpd_printf(arg, "\r\n");
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

bool acceptSecret(Session& session, const char* query, dwhttpd_arg* arg) {
    if (web_secret().empty() || !query) return false;
    char posted[256];
    if (dwhttpd_get_var("secret", query, static_cast<int>(std::strlen(query)), posted,
                        sizeof posted) <= 0)
        return false;
    if (!same_secret(posted, web_secret())) return false;
    // Asked first: the page runs again until the installer has answered,
    // and it must find the secret still unused then. The installer hears of
    // the use before the browser does, so that a page server it starts again
    // (this one killed, say) does not take the link once more.
    report_secret_used();
    const std::string location = current_page_url();
    // The link works once: whoever sees it later in a history or a log
    // cannot log in with it.
    web_secret().clear();
    session_store().loginSession(session);
    const bool marked = true;
    redirect_with_cookie(arg, *session_store().current(), location, marked);
    return true;
}

std::string getCsrfToken() {
    const Session* session = session_store().current();
    return session ? session->csrf_token : std::string();
}

bool checkCsrfToken(dwhttpd_arg* arg) {
    char posted[41];
    if (dwhttpd_get_var("csrf_token", arg->in.buf, arg->in.len, posted, sizeof posted) < 0) {
        Log(Log::DEBUG) << "dwhttpd_get_var(csrf_token, ...) failed";
        return false;
    }
    const std::string token = getCsrfToken();
    if (token.empty() || !same_secret(posted, token)) {
        Log(Log::DEBUG) << "Invalid csrf_token posted";
        return false;
    }
    return true;
}

Session& request_session(dwhttpd_arg* arg) {
    const std::string wanted = is_https_request(arg) ? "sessionID" : "sessionID_insecure";
    SessionStore& store = session_store();
    store.checkSession(wanted, dwhttpd_get_header(arg, "Cookie"));
    if (!store.current()) store.createSession(wanted);
    return *store.current();
}

bool guard_request(dwhttpd_arg* arg) {
    // A login waiting for its password check goes on where it stopped.
    if (continue_login(arg)) return false;
    if (arg->flags & DWHTTPD_CONNECTION_ERROR) return false;
    const char* query = dwhttpd_get_env(arg, "QUERY_STRING");
    if (is_post(arg) && (arg->flags & DWHTTPD_MORE_POST_DATA)) return false;
    const std::string wanted = is_https_request(arg) ? "sessionID" : "sessionID_insecure";
    SessionStore& store = session_store();
    const char* cookies = dwhttpd_get_header(arg, "Cookie");
    // A restored session's page is asked for before the store restores it
    // (the restore id works once; the page may run again for the answer).
    const std::string location = store.restores(wanted, cookies) ? current_page_url() : "";
    switch (store.checkSession(wanted, cookies)) {
        case SessionStore::LOGGED_IN:
            // A language change is a change of both processes: only a form
            // of the session's own asks for it, never a link from elsewhere.
            if (!is_post(arg)) return true;
            if (checkCsrfToken(arg)) {
                apply_locale_query(arg);
                return true;
            }
            send_forbidden(arg, "You do not have permission to access this document");
            return false;
        case SessionStore::UNKNOWN:
        case SessionStore::BAD_COOKIE:
            if (!store.createSession(wanted)) {
                send_internal_error(arg, "Too many sessions.");
                return false;
            }
            return refuse_or_log_in(arg, query);
        case SessionStore::NOT_LOGGED_IN:
            return refuse_or_log_in(arg, query);
        case SessionStore::FULL:
            send_internal_error(arg, "Too many sessions.");
            return false;
        case SessionStore::RESTORED:
            redirect_with_cookie(arg, *store.current(), location);
            apply_locale_query(arg);
            return false;
    }
    send_internal_error(arg, "Undefined result from checkSession() function.");
    return false;
}
