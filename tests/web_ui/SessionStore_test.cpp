/*
 * Checks how a session store turns a browser's Cookie header into a session, and what a login
 * changes. The tests feed headers to checkSession, read the outcome from its result and from
 * current(), and pass that session to loginSession; the cookie helper then builds the header the
 * browser would send next. The stores of a test read the time from the fixture's now_, so a test
 * ages sessions by changing that field. Anonymous sessions are not stored, so what their later
 * requests see has to follow from the id in the cookie.
 */
#include "web_ui/SessionStore.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

/// A store on a clock that the test moves.
class SessionStoreTest : public ::testing::Test {
  protected:
    // The lambda reads now_ at each call, so moving the clock also affects stores already made,
    // and a store must not outlive the fixture. Sessions last 3600 seconds; the capacity matters
    // only to the test that passes a small one.
    SessionStore makeStore(const std::string& restore = std::string(), std::size_t capacity = 32) {
        return SessionStore(
            restore, [this] { return now_; }, 3600, capacity);
    }
    // Takes the id the session has at the moment of the call. A login changes the id, so tests
    // call this again after loginSession.
    std::string cookie(const Session& session) const { return "sessionID=" + session.id(); }

    // An arbitrary fixed start, so that no result depends on the real time.
    struct timeval now_ {
        1000000, 500
    };
};

TEST_F(SessionStoreTest, ABrowserWithoutCookiesGetsAFreshSession) {
    SessionStore store = makeStore();
    EXPECT_EQ(store.checkSession("sessionID_insecure", nullptr), SessionStore::NOT_LOGGED_IN);
    ASSERT_NE(store.current(), nullptr);
    const Session& session = *store.current();
    EXPECT_TRUE(std::regex_match(session.id(), std::regex("[a-z]{28}"))) << session.id();
    // The form of a random UUID: the third group starts with the version digit 4 and the fourth
    // with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(
        session.csrf_token,
        std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << session.csrf_token;
    EXPECT_FALSE(session.logged_in);
    // Copied, because the next check makes another session current and the reference above should
    // not be used after it.
    const std::string first = session.csrf_token;
    // An empty header counts as no cookie at all, not as a malformed one, and gives another new
    // session.
    EXPECT_EQ(store.checkSession("sessionID", ""), SessionStore::NOT_LOGGED_IN);
    EXPECT_NE(store.current()->csrf_token, first);
    // Sessions not logged in are not kept.
    EXPECT_EQ(store.size(), 0u);
}

TEST_F(SessionStoreTest, CookieHeaders) {
    SessionStore store = makeStore();
    store.checkSession("sessionID", nullptr);
    const std::string id = store.current()->id();
    struct Case {
        std::string header;
        SessionStore::Result expected;
    };
    // An id counts as anonymous by its form alone: 28 lowercase letters pass even if this store
    // never issued them, while 27 letters, a capital or a trailing space give UNKNOWN. A value of
    // 5000 characters is still read and only fails that form; 5001 is refused as BAD_COOKIE, as is
    // a pair without an equals sign. A line break ends the value, so the id before it still
    // counts.
    const Case cases[] = {
        {"a=1; sessionID=" + id, SessionStore::NOT_LOGGED_IN},
        {"sessionID=" + id, SessionStore::NOT_LOGGED_IN},
        {"sessionID=" + id + " ; a=1", SessionStore::UNKNOWN},
        {"sessionID=other", SessionStore::UNKNOWN},
        // A store made without a restore id: the empty id restores nothing.
        {"sessionID=", SessionStore::UNKNOWN},
        {"a=1; sessionID_insecure=" + id, SessionStore::BAD_COOKIE},
        {"noequals; sessionID=" + id, SessionStore::BAD_COOKIE},
        {"sessionID=" + std::string(5001, 'x'), SessionStore::BAD_COOKIE},
        {"sessionID=" + std::string(5000, 'x'), SessionStore::UNKNOWN},
        {"sessionID=" + id + "\r\nX: y", SessionStore::NOT_LOGGED_IN},
        {"sessionID=" + std::string(28, 'q'), SessionStore::NOT_LOGGED_IN},
        {"sessionID=" + std::string(27, 'q'), SessionStore::UNKNOWN},
        {"sessionID=" + std::string(27, 'q') + "Q", SessionStore::UNKNOWN},
    };
    // Read before the loop: the last case is UNKNOWN and leaves current() null.
    const std::string token = store.current()->csrf_token;
    for (const Case& c : cases) {
        EXPECT_EQ(store.checkSession("sessionID", c.header.c_str()), c.expected) << c.header;
        // In this table only an accepted id leaves a current session; a refused header must also
        // clear the one from the case before.
        EXPECT_EQ(store.current() != nullptr, c.expected == SessionStore::NOT_LOGGED_IN)
            << c.header;
    }
    // The same id gives the same form token; another id, another one.
    store.checkSession("sessionID", ("sessionID=" + id).c_str());
    EXPECT_EQ(store.current()->csrf_token, token);
    store.checkSession("sessionID", ("sessionID=" + std::string(28, 'q')).c_str());
    EXPECT_NE(store.current()->csrf_token, token);
    // Nothing was stored, so the equal tokens above were not remembered by the store between the
    // requests.
    EXPECT_EQ(store.size(), 0u);
}

TEST_F(SessionStoreTest, LoginGivesANewIdAndLogsEveryOtherOut) {
    SessionStore store = makeStore();
    store.checkSession("sessionID", nullptr);
    Session& first = *store.current();
    const std::string before = cookie(first);
    store.loginSession(first);
    // Read through current() again, since the login has replaced the id that the browser came
    // with.
    const std::string firstCookie = cookie(*store.current());
    EXPECT_NE(firstCookie, before);
    // The id from before the login still has the accepted form, so it gives an anonymous session
    // rather than UNKNOWN, but it does not share in the login.
    EXPECT_EQ(store.checkSession("sessionID", before.c_str()), SessionStore::NOT_LOGGED_IN);
    EXPECT_EQ(store.checkSession("sessionID", firstCookie.c_str()), SessionStore::LOGGED_IN);

    // A second browser without a cookie logs in, which ends the login of the first.
    store.checkSession("sessionID", nullptr);
    store.loginSession(*store.current());
    const std::string secondCookie = cookie(*store.current());
    EXPECT_EQ(store.checkSession("sessionID", secondCookie.c_str()), SessionStore::LOGGED_IN);
    EXPECT_EQ(store.checkSession("sessionID", firstCookie.c_str()), SessionStore::NOT_LOGGED_IN);
}

// A cookie fixed before the login (by the browser's owner or by whoever set
// it) names a session whose form token was shown before the login: the
// logged-in session has a token of its own, which then stays the same for
// its whole life; every login makes another.
TEST_F(SessionStoreTest, ALoginGivesTheSessionANewFormTokenThatItKeeps) {
    SessionStore store = makeStore();
    // Has the form of an id though the store did not make it, so the check accepts it as it
    // stands.
    const std::string fixed = "sessionID=" + std::string(28, 'f');
    ASSERT_EQ(store.checkSession("sessionID", fixed.c_str()), SessionStore::NOT_LOGGED_IN);
    const std::string before = store.current()->csrf_token;
    store.loginSession(*store.current());
    const std::string loggedIn = cookie(*store.current());
    const std::string token = store.current()->csrf_token;
    EXPECT_NE(token, before);
    EXPECT_EQ(token.size(), before.size());
    for (int i = 0; i < 3; ++i) {
        // Three steps of 60 seconds stay far below the 3600 of the session, so only the token is
        // under test here.
        now_.tv_sec += 60;
        ASSERT_EQ(store.checkSession("sessionID", loggedIn.c_str()), SessionStore::LOGGED_IN);
        EXPECT_EQ(store.current()->csrf_token, token) << i;
    }
    // The fixed cookie, now no session of the store, has its old token, and
    // the logged-in session does not take it.
    ASSERT_EQ(store.checkSession("sessionID", fixed.c_str()), SessionStore::NOT_LOGGED_IN);
    EXPECT_EQ(store.current()->csrf_token, before);
    // Logged in again (another login of the same browser): another token.
    ASSERT_EQ(store.checkSession("sessionID", loggedIn.c_str()), SessionStore::LOGGED_IN);
    // This time the session is already logged in, and the login must replace its token all the
    // same.
    store.loginSession(*store.current());
    EXPECT_NE(store.current()->csrf_token, token);
    EXPECT_NE(store.current()->csrf_token, before);
}

TEST_F(SessionStoreTest, ALoginLapsesAnHourAfterTheLastRequest) {
    SessionStore store = makeStore();
    store.checkSession("sessionID", nullptr);
    store.loginSession(*store.current());
    const std::string header = cookie(*store.current());
    now_.tv_sec += 3599;
    EXPECT_EQ(store.checkSession("sessionID", header.c_str()), SessionStore::LOGGED_IN);
    // Now 7198 seconds after the login, which is more than 3600: this passes only because the
    // previous check restarted the period.
    now_.tv_sec += 3599;
    EXPECT_EQ(store.checkSession("sessionID", header.c_str()), SessionStore::LOGGED_IN);
    // Exactly 3600 seconds without a request is already too long; 3599 was not.
    now_.tv_sec += 3600;
    EXPECT_EQ(store.checkSession("sessionID", header.c_str()), SessionStore::NOT_LOGGED_IN);
    EXPECT_FALSE(store.current()->logged_in);
    // The request that found the login lapsed must not have renewed it, so asking again gives the
    // same answer.
    EXPECT_EQ(store.checkSession("sessionID", header.c_str()), SessionStore::NOT_LOGGED_IN);
}

TEST_F(SessionStoreTest, StrangersCannotPushOutAnOpenLoginForm) {
    // A full store that would evict the session whose form a browser has
    // open: no number of cookieless requests changes what its form posts.
    SessionStore store = makeStore(std::string(), 2);
    // This browser has the login form open: its cookie and token are kept here to be compared
    // after the flood of other requests.
    store.checkSession("sessionID", nullptr);
    const std::string browser = cookie(*store.current());
    const std::string token = store.current()->csrf_token;
    for (int i = 0; i < 1000; ++i) {
        // Gives each request its own time. The microseconds go from 500 to 1500, far from the
        // million at which the seconds would have to change.
        now_.tv_usec += 1;
        ASSERT_EQ(store.checkSession("sessionID", nullptr), SessionStore::NOT_LOGGED_IN);
    }
    EXPECT_EQ(store.size(), 0u);
    ASSERT_EQ(store.checkSession("sessionID", browser.c_str()), SessionStore::NOT_LOGGED_IN);
    EXPECT_EQ(store.current()->csrf_token, token);
    store.loginSession(*store.current());
    const std::string loggedIn = cookie(*store.current());
    // Many more requests than the two places of the store: anonymous sessions take none, so they
    // cannot displace the logged-in one.
    for (int i = 0; i < 100; ++i) store.checkSession("sessionID", nullptr);
    EXPECT_EQ(store.checkSession("sessionID", loggedIn.c_str()), SessionStore::LOGGED_IN);

    // Another store (another run of the page server) does not take the
    // token of this one.
    SessionStore other = makeStore();
    // The same id in a second store gives another token, so the token depends on something of the
    // store besides the id.
    other.checkSession("sessionID", browser.c_str());
    EXPECT_NE(other.current()->csrf_token, token);
}

TEST_F(SessionStoreTest, EachAnonymousSessionStartsClean) {
    SessionStore store = makeStore();
    const std::string stranger(28, 'q');
    // The extra cookie marks this request, so that anything left over from it would show up in the
    // next session.
    const std::string header = "theme=dark; sessionID=" + stranger;
    EXPECT_EQ(store.checkSession("sessionID", header.c_str()), SessionStore::NOT_LOGGED_IN);
    ASSERT_NE(store.current(), nullptr);
    EXPECT_EQ(store.current()->cookies.count("theme"), 1u);
    EXPECT_EQ(store.checkSession("sessionID", nullptr), SessionStore::NOT_LOGGED_IN);
    ASSERT_NE(store.current(), nullptr);
    const Session& fresh = *store.current();
    // A new session starts with one cookie entry of its own, so the check is for exactly one and
    // not for an empty map.
    EXPECT_EQ(fresh.cookies.size(), 1u);
    EXPECT_EQ(fresh.cookies.count("theme"), 0u);
    EXPECT_NE(fresh.id(), stranger);
    EXPECT_FALSE(fresh.logged_in);
}

TEST_F(SessionStoreTest, TheRestoreIdLogsInOnce) {
    SessionStore store = makeStore("restoredsessionid");
    // The beginning of the restore id is not enough, and the failed try does not use it up: the
    // full id still works next.
    EXPECT_EQ(store.checkSession("sessionID", "sessionID=restoredsession"), SessionStore::UNKNOWN);
    EXPECT_EQ(store.checkSession("sessionID", "sessionID=restoredsessionid"),
              SessionStore::RESTORED);
    ASSERT_NE(store.current(), nullptr);
    EXPECT_TRUE(store.current()->logged_in);
    // Restoring works like a login in that the session gets a new id, and the browser has to go on
    // with that one.
    const std::string restored = cookie(*store.current());
    EXPECT_NE(restored, "sessionID=restoredsessionid");
    EXPECT_EQ(store.checkSession("sessionID", restored.c_str()), SessionStore::LOGGED_IN);
    // Once used, the restore id is an ordinary value of 17 letters, which lacks the form of a
    // session id and is therefore UNKNOWN, not NOT_LOGGED_IN.
    EXPECT_EQ(store.checkSession("sessionID", "sessionID=restoredsessionid"),
              SessionStore::UNKNOWN);
}

}  // namespace
