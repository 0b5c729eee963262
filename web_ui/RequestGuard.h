#pragma once

#include <ctime>
#include <string>

#include "web_ui/SessionStore.h"

struct dwhttpd_arg;
class LoginThrottle;
class PageServerState;

// The guard in front of every page of the web wizard: it finds the
// browser's session, logs a browser in with the one-time secret link, shows
// the login page to everyone else, and refuses form posts without the
// session's token. Its state is the page server's (PageServerState), on the
// server's single thread.

/// Takes the one-time access secret from WEB_SECRET into the server and
/// removes the variable from the environment. Empty: no secret link logs
/// anyone in.
void load_web_secret(PageServerState& server);
/// A store of login sessions that restores the session DW_WEB_UI_SESSION_ID
/// names (once).
SessionStore restored_session_store();

/// The sessions, the throttle of failed logins and its time of the running
/// page's server (current_page_server).
SessionStore& session_store();
LoginThrottle& login_throttle();
std::time_t login_clock();

/// True when the page may serve the request; false when the guard has
/// written the whole answer (the login page, a redirect, 401, 403 or an
/// error page) or the request must wait for more of its body.
bool guard_request(dwhttpd_arg* arg);

/// The session of the request's cookie; a new one (not logged in) for a
/// request without a usable cookie. Made the store's current session.
Session& request_session(dwhttpd_arg* arg);

/// Logs the session in when the query string carries the secret, which then
/// stops working, and answers with a redirect that sets the new cookie.
bool acceptSecret(Session& session, const char* query, dwhttpd_arg* arg);
/// The current session's form token.
std::string getCsrfToken();
/// Whether the posted form carries the current session's token.
bool checkCsrfToken(dwhttpd_arg* arg);
/// A 303 to location (the installer's current page, asked for before
/// anything changed, as the page may run again until its answer is there)
/// that sets the session's cookie, and a login mark (LoginMark) when marked.
void redirect_with_cookie(dwhttpd_arg* arg, const Session& session, const std::string& location,
                          bool marked = false);
/// The "Set-Cookie" line of the session (HttpOnly, SameSite=Strict, Secure
/// over HTTPS).
void write_session_cookie(dwhttpd_arg* arg, const Session& session);
