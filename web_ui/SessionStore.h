#pragma once

#include <sys/time.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>

/// One browser of the web wizard.
struct Session {
    /// "sessionID" over HTTPS, "sessionID_insecure" over plain HTTP.
    std::string cookie_name;
    /// The cookies of the browser's last request; cookies[cookie_name] is
    /// the session id.
    std::map<std::string, std::string> cookies;
    bool logged_in = false;
    /// When the login lapses.
    struct timeval expires {};
    /// The token that every form of the session posts back; fixed for the
    /// session's life, and made anew when the session is logged in.
    std::string csrf_token;
    /// Not logged in because another browser logged in after it.
    bool signed_out_elsewhere = false;

    const std::string& id() const { return cookies.at(cookie_name); }
};

/// The page server's login sessions, in memory, at most `capacity` of them,
/// and at most one logged in: logging one in logs every other out. Ids and
/// tokens come from the kernel's random source; a session gets a new id and
/// a new form token whenever it is logged in, so neither an id nor a token
/// that a browser had before it logged in is worth anything afterwards.
///
/// A browser that is not logged in costs the store nothing: its session is
/// made afresh from its cookie at each request, and its form token is an
/// HMAC of its id under a key of this store's own, so no number of strangers'
/// requests can push out the session of a browser that has the login form
/// open. Only logged-in sessions are kept.
class SessionStore {
  public:
    /// Results of checkSession.
    enum Result {
        LOGGED_IN = 0,      ///< the browser's session is logged in; its login was extended
        UNKNOWN = 2,        ///< the cookie names no session of the store
        NOT_LOGGED_IN = 3,  ///< a new session, or one not (or no longer) logged in
        BAD_COOKIE = 4,     ///< the Cookie header is malformed or lacks the wanted cookie
        FULL = 5,           ///< the store has no room for a restored session
        RESTORED = 6,       ///< the session of the restore id was made and logged in
    };
    typedef std::function<struct timeval()> Clock;

    /// restore_id: the id of the session that a restarted installer asked to
    /// keep logged in (from DW_WEB_UI_SESSION_ID); it works once.
    explicit SessionStore(std::string restore_id = std::string(), Clock clock = Clock(),
                          long lifetime_seconds = 3600, std::size_t capacity = 32);
    /// A moved store has no current session (the current one belongs to a
    /// request of the old one).
    SessionStore(SessionStore&& other);
    SessionStore& operator=(SessionStore&& other);
    SessionStore(const SessionStore&) = delete;
    SessionStore& operator=(const SessionStore&) = delete;

    /// Finds the browser's session from its "Cookie" header (null when none)
    /// and makes it the current one, or makes a new session for a browser
    /// without cookies. A cookie of the store's own form that names no kept
    /// session is a session not logged in (NOT_LOGGED_IN), signed out
    /// elsewhere when another login logged it out; any other unknown value is
    /// UNKNOWN, with no current session.
    Result checkSession(const std::string& wanted_cookie, const char* cookie_header);
    /// Whether checkSession would restore the session of the restore id
    /// (RESTORED), changing nothing.
    bool restores(const std::string& wanted_cookie, const char* cookie_header) const;
    /// A new session not logged in, made current. Always true: such a
    /// session takes no room.
    bool createSession(const std::string& cookie_name);
    /// Logs the session in under a new id and every other session out; the
    /// ids of those that were logged in are remembered (the last `capacity`
    /// of them), so that their browsers can be told why.
    void loginSession(Session& session);
    /// Whether the session's login still runs (then it is extended); a
    /// lapsed one is logged out.
    bool touchSession(Session& session);
    void extendSession(Session& session);
    /// Removes the kept session that is not logged in and lapses first; none
    /// when all are logged in.
    void evictSession();

    /// Whether a browser is logged in now (its login has not lapsed).
    bool anyLoggedIn() const;

    Session* current() const { return current_; }
    std::size_t size() const { return sessions_.size(); }
    const Session* find(const std::string& id) const;

    /// Parses a "Cookie" header ("a=1; b=2"); false when it is malformed.
    static bool parseCookies(const char* header, std::map<std::string, std::string>& cookies);

  private:
    Result restoreSession(const std::string& cookie_name, const std::string& id);
    bool makeRoom();
    Session& add(const std::string& cookie_name, const std::string& id);
    Session& anonymous(const std::string& cookie_name, const std::string& id);
    std::string tokenOf(const std::string& cookie_name, const std::string& id) const;
    std::string newId() const;
    struct timeval now() const;

    std::map<std::string, Session> sessions_;
    /// The session of the current request when it is not logged in.
    Session anonymous_;
    /// The key of the form tokens of sessions not logged in.
    std::string tokenKey_;
    Session* current_ = nullptr;
    /// The ids of sessions that another browser's login logged out, oldest
    /// first.
    std::deque<std::string> signedOut_;
    std::string restore_id_;
    Clock clock_;
    long lifetime_;
    std::size_t capacity_;
};
