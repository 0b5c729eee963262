#pragma once

#include <string>

struct dwhttpd_arg;

/// The mark that a browser carries after it logged in (with the password or
/// the one-time secret link) during this page server's life: a cookie
/// ("loginMark") holding a random id and its keyed digest, under a key made
/// when the server starts. A login posted with a valid mark comes before
/// every other in the line for a password check, and its network's waits do
/// not hold it up, however many strangers flood the login form: the operator
/// who logged in before is not kept out by guessing from elsewhere. Only a
/// login that succeeded gives a mark; a refused one never earns it, and
/// nothing the browser can make without the key passes for one.
class LoginMark {
  public:
    LoginMark();
    ~LoginMark();
    LoginMark(const LoginMark&) = delete;
    LoginMark& operator=(const LoginMark&) = delete;

    /// A new mark's cookie value.
    std::string issue() const;
    /// Whether the request's cookies hold a mark this server issued.
    bool carried(dwhttpd_arg* arg) const;
    /// Whether value is a mark this server issued.
    bool valid(const std::string& value) const;

  private:
    std::string digest(const std::string& id) const;

    unsigned char key_[32];
};

/// The name of the mark's cookie.
extern const char login_mark_cookie[];

/// Writes the "Set-Cookie" line of a new mark of the running page's server
/// (HttpOnly, SameSite=Strict, Secure over HTTPS).
void write_login_mark(dwhttpd_arg* arg);
/// Whether the request carries a mark of the running page's server.
bool carries_login_mark(dwhttpd_arg* arg);
