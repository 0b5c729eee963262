#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "web_ui/SessionStore.h"

struct dwhttpd_arg;
class LoginThrottle;

// The guard in front of every page of the web wizard: it finds the
// browser's session, logs a browser in with the one-time secret link, shows
// the login page to everyone else, and refuses form posts without the
// session's token. The state lives in the page server's single thread.

/// Takes the one-time access secret from WEB_SECRET and removes the variable
/// from the environment. Empty: no secret link logs anyone in.
void load_web_secret();
void set_web_secret(const std::string& secret);

/// The page server's sessions (restoring DW_WEB_UI_SESSION_ID once) and its
/// throttle of failed logins.
SessionStore& session_store();
LoginThrottle& login_throttle();
/// Starts over with a new store and throttle, and a clock for both (tests).
void reset_login_state(SessionStore store,
                       std::function<std::time_t()> clock = std::function<std::time_t()>());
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
/// that sets the session's cookie.
void redirect_with_cookie(dwhttpd_arg* arg, const Session& session, const std::string& location);
/// The "Set-Cookie" line of the session (HttpOnly, SameSite=Strict, Secure
/// over HTTPS).
void write_session_cookie(dwhttpd_arg* arg, const Session& session);
