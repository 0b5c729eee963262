#pragma once

struct dwhttpd_arg;
struct Session;

/// The login page of a browser that is not logged in. A GET shows the form
/// with the login of the page server's own account, and says so when another
/// browser's login signed this one out; so does a POST of another page's
/// form or of a form without the session's token. A POST of the login form
/// checks the login (the page server's own account, its password through
/// PAM, no more often than the throttle allows for the client's network) and
/// on success logs the session in under a new id and sends the browser to
/// the summary page. A posted language change shows the form again in the
/// new language, while no browser is logged in (the language is the whole
/// wizard's; a stranger's choice never reaches a logged-in operator's pages,
/// and a login carries its own choice). The password is never written back
/// into a page.
///
/// The password is checked on the password checker's thread: the request
/// waits (its handler holds the pending login in arg->state and names the
/// check's descriptor in arg->wait_fd) while the server goes on serving
/// everyone else. A network that must wait after failed logins gets status
/// 429, a login that finds no place among the checks (or loses its place to
/// a network in better standing) 503, both with "Retry-After" and a page
/// that says how long to wait; only a login that was checked counts as a
/// failure, and a network refused with 503 keeps its turn for a check.
void page_login(dwhttpd_arg* arg, Session& session);

/// Goes on with the login that page_login left waiting in arg->state: answers
/// it when its check is done, waits again when not, and frees it when the
/// connection ended (DWHTTPD_CONNECTION_ERROR). Returns false, doing
/// nothing, for a request without a pending login.
bool continue_login(dwhttpd_arg* arg);
