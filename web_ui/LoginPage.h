#pragma once

struct dwhttpd_arg;
struct Session;

/// The login page of a browser that is not logged in. A GET shows the form;
/// a POST checks the login (the page server's own account, its password
/// through PAM, no more often than the throttle allows for the client's
/// address) and on success logs the session in under a new id and sends the
/// browser to the summary page. A posted language change shows the form
/// again in the new language. The password is never written back into a
/// page.
void page_login(dwhttpd_arg* arg, Session& session);
