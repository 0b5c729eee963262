// The page server's login sessions in memory: random ids and form tokens, at most one
// session logged in, a new id at login.
#include "web_ui/SessionStore.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "common/base/error.h"
#include "common/text/RandomToken.h"

namespace {

// Keeps the sessions in a map by id and finds the one that a Cookie header names. checkSession
// sets current_, which points either into sessions_ or at the single anonymous_ slot, so whatever
// erases or replaces those must reset it. Browsers not logged in normally live in anonymous_
// alone, with a form token computed from their cookie, and take no room in the map. loginSession
// moves a session into the emptied map under a new id, and later requests extend its lifetime
// until it runs out.
const std::size_t id_letters = 28;  // 131 bits
const std::size_t max_cookie_name = 5001;
const std::size_t max_cookie_value = 5000;

// Strictly earlier: for equal times it is false, so a session is already over at the very moment
// it expires.
bool before(const struct timeval& a, const struct timeval& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_usec < b.tv_usec);
}

/// 16 bytes (32 hexadecimal digits) in the text form of a version-4 UUID.
std::string uuid_form(std::string hex) {
    hex[12] = '4';
    // The digit's two low bits pick one of the four variant digits: e is 14, 14 & 3 is 2, which
    // gives a.
    hex[16] = "89ab"[std::stoi(hex.substr(16, 1), nullptr, 16) & 3];
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
           hex.substr(16, 4) + "-" + hex.substr(20);
}

/// A random version-4 UUID in its 36-character text form.
std::string random_uuid() { return uuid_form(random_hex(16)); }

/// Whether value has the form of the ids the store makes.
bool looks_like_id(const std::string& value) {
    if (value.size() != id_letters) return false;
    for (char c : value)
        if (c < 'a' || c > 'z') return false;
    return true;
}

bool ends_value(char c) { return c == '\0' || c == '\n' || c == '\r' || c == ';'; }

}  // namespace

SessionStore::SessionStore(std::string restore_id, Clock clock, long lifetime_seconds,
                           std::size_t capacity)
    : restore_id_(std::move(restore_id)),
      clock_(std::move(clock)),
      lifetime_(lifetime_seconds),
      capacity_(capacity) {
    // Drawn anew for each store, so an anonymous form token from one store does not fit another.
    tokenKey_ = random_hex(32);
}

// anonymous_ and current_ are not taken over: current_ may point at the other store's own
// anonymous_, which stays where it is.
SessionStore::SessionStore(SessionStore&& other)
    : sessions_(std::move(other.sessions_)),
      tokenKey_(std::move(other.tokenKey_)),
      signedOut_(std::move(other.signedOut_)),
      restore_id_(std::move(other.restore_id_)),
      clock_(std::move(other.clock_)),
      lifetime_(other.lifetime_),
      capacity_(other.capacity_) {
    other.current_ = nullptr;
}

SessionStore& SessionStore::operator=(SessionStore&& other) {
    sessions_ = std::move(other.sessions_);
    tokenKey_ = std::move(other.tokenKey_);
    signedOut_ = std::move(other.signedOut_);
    restore_id_ = std::move(other.restore_id_);
    clock_ = std::move(other.clock_);
    lifetime_ = other.lifetime_;
    capacity_ = other.capacity_;
    // Both stores' sessions have just been replaced or moved away, so neither pointer may be kept.
    current_ = other.current_ = nullptr;
    return *this;
}

// The same cookie name and id give the same token for as long as the store keeps its key, so an
// anonymous browser's form can be checked on its next request although nothing was stored for it.
// The first 16 bytes of the HMAC-SHA256 are used.
std::string SessionStore::tokenOf(const std::string& cookie_name, const std::string& id) const {
    const std::string text = cookie_name + "=" + id;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), tokenKey_.data(), static_cast<int>(tokenKey_.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length) ||
        length < 16)
        throw error::system() << "Cannot make a form token";
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < 16; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return uuid_form(hex);
}

// There is one slot for all anonymous browsers: the next call overwrites it, so the returned
// reference holds for the current request only.
Session& SessionStore::anonymous(const std::string& cookie_name, const std::string& id) {
    anonymous_ = Session();
    anonymous_.cookie_name = cookie_name;
    anonymous_.cookies[cookie_name] = id;
    anonymous_.csrf_token = tokenOf(cookie_name, id);
    extendSession(anonymous_);
    current_ = &anonymous_;
    return anonymous_;
}

struct timeval SessionStore::now() const {
    if (clock_) return clock_();
    struct timeval time;
    ::gettimeofday(&time, nullptr);
    return time;
}

// Splits "a=1; b=2" into a → 1 and b → 2; blanks are skipped before a name only. A part without
// "=" makes the whole header fail, though cookies read before it are already in the map. Of two
// cookies with one name the later wins.
bool SessionStore::parseCookies(const char* header, std::map<std::string, std::string>& cookies) {
    const char* at = header;
    for (;;) {
        while (*at == ' ' || *at == '\t') ++at;
        const char* name = at;
        while (*at != '=') {
            if (ends_value(*at)) return false;
            ++at;
        }
        if (static_cast<std::size_t>(at - name) > max_cookie_name) return false;
        const char* value = ++at;
        while (!ends_value(*at)) ++at;
        if (static_cast<std::size_t>(at - value) > max_cookie_value) return false;
        // value - 1 is the "=", the end of the name.
        cookies[std::string(name, value - 1)] = std::string(value, at);
        if (*at != ';') return true;
        ++at;
    }
}

SessionStore::Result SessionStore::checkSession(const std::string& wanted_cookie,
                                                const char* cookie_header) {
    // UNKNOWN and BAD_COOKIE return with no current session; the caller has to create one before
    // it uses current().
    current_ = nullptr;
    if (!cookie_header || !*cookie_header)
        return createSession(wanted_cookie) ? NOT_LOGGED_IN : FULL;
    std::map<std::string, std::string> cookies;
    if (!parseCookies(cookie_header, cookies)) return BAD_COOKIE;
    const auto cookie = cookies.find(wanted_cookie);
    if (cookie == cookies.end()) return BAD_COOKIE;
    const auto found = sessions_.find(cookie->second);
    if (found == sessions_.end()) {
        // Asked before the form of the id is checked, so the restore id need not look like one of
        // the store's own.
        if (!restore_id_.empty() && restore_id_ == cookie->second)
            return restoreSession(wanted_cookie, cookie->second);
        if (!looks_like_id(cookie->second)) return UNKNOWN;
        Session& anonymous_session = anonymous(wanted_cookie, cookie->second);
        anonymous_session.cookies = cookies;
        // Lets the guard tell a browser signed out by another login from one that was never logged
        // in.
        anonymous_session.signed_out_elsewhere =
            std::find(signedOut_.begin(), signedOut_.end(), cookie->second) != signedOut_.end();
        return NOT_LOGGED_IN;
    }
    Session& session = found->second;
    current_ = &session;
    session.cookie_name = wanted_cookie;
    session.cookies = cookies;
    // An expired session becomes NOT_LOGGED_IN here but stays the current one.
    return session.logged_in && touchSession(session) ? LOGGED_IN : NOT_LOGGED_IN;
}

// Makes the same decision as checkSession but changes nothing, so the restore id is not used up by
// asking.
bool SessionStore::restores(const std::string& wanted_cookie, const char* cookie_header) const {
    if (restore_id_.empty() || !cookie_header) return false;
    std::map<std::string, std::string> cookies;
    if (!parseCookies(cookie_header, cookies)) return false;
    const auto cookie = cookies.find(wanted_cookie);
    return cookie != cookies.end() && cookie->second == restore_id_ &&
           sessions_.find(cookie->second) == sessions_.end();
}

// At most one session is evicted, and never a logged-in one, so this is false when only logged-in
// sessions fill the store.
bool SessionStore::makeRoom() {
    if (sessions_.size() >= capacity_) evictSession();
    return sessions_.size() < capacity_;
}

Session& SessionStore::add(const std::string& cookie_name, const std::string& id) {
    Session session;
    session.cookie_name = cookie_name;
    session.cookies[cookie_name] = id;
    session.csrf_token = random_uuid();
    // The reference is to the map's copy; current_ must not point at the local session, which ends
    // with this call.
    Session& stored = sessions_[id] = session;
    extendSession(stored);
    current_ = &stored;
    return stored;
}

// Nothing enters the map, so this succeeds even when the store is at its capacity.
bool SessionStore::createSession(const std::string& cookie_name) {
    anonymous(cookie_name, newId());
    return true;
}

SessionStore::Result SessionStore::restoreSession(const std::string& cookie_name,
                                                  const std::string& id) {
    if (!makeRoom()) return FULL;
    // The restore id works once; the restored session gets an id of its own.
    restore_id_.clear();
    // The entry under the old id is only a step: loginSession copies it, clears the map and files
    // it under a new id.
    loginSession(add(cookie_name, id));
    return RESTORED;
}

std::string SessionStore::newId() const {
    std::string id;
    do id = random_letters(id_letters);
    while (sessions_.count(id));
    return id;
}

// session may itself lie in the map that is cleared here, hence the copy first. The caller's
// reference may be dead afterwards; go on with current().
void SessionStore::loginSession(Session& session) {
    // Every other session is logged out, and a logged-out session need not
    // be kept: its cookie still names a session not logged in.
    Session kept = session;
    for (const auto& other : sessions_)
        if (other.second.logged_in && other.first != kept.id()) signedOut_.push_back(other.first);
    while (signedOut_.size() > capacity_) signedOut_.pop_front();
    // Reset before the clear, which may destroy the session it points at.
    current_ = nullptr;
    sessions_.clear();
    const std::string id = newId();
    kept.cookies[kept.cookie_name] = id;
    kept.logged_in = true;
    kept.signed_out_elsewhere = false;
    // A token shown before the login (to a cookie that someone else may
    // have fixed) is worth nothing after it.
    kept.csrf_token = random_uuid();
    Session& stored = sessions_[id] = kept;
    extendSession(stored);
    current_ = &stored;
}

// Each request in time starts the lifetime afresh: with 600 seconds, a request at 1000 moves the
// end to 1600. A late one logs the session out but leaves its entry in the map.
bool SessionStore::touchSession(Session& session) {
    if (before(now(), session.expires)) {
        extendSession(session);
        return true;
    }
    session.logged_in = false;
    return false;
}

void SessionStore::extendSession(Session& session) {
    session.expires = now();
    session.expires.tv_sec += lifetime_;
}

// Picks the session not logged in that expires first; without one, nothing is removed.
void SessionStore::evictSession() {
    auto oldest = sessions_.end();
    for (auto at = sessions_.begin(); at != sessions_.end(); ++at)
        if (!at->second.logged_in &&
            (oldest == sessions_.end() || before(at->second.expires, oldest->second.expires)))
            oldest = at;
    if (oldest == sessions_.end()) return;
    if (current_ == &oldest->second) current_ = nullptr;
    sessions_.erase(oldest);
}

// Compares the times too, because an expired session keeps its logged_in mark until its next
// request.
bool SessionStore::anyLoggedIn() const {
    for (const auto& kept : sessions_)
        if (kept.second.logged_in && before(now(), kept.second.expires)) return true;
    return false;
}

// Neither extends the session nor makes it current. The pointer is good until the entry is evicted
// or a login clears the map.
const Session* SessionStore::find(const std::string& id) const {
    const auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : &found->second;
}
