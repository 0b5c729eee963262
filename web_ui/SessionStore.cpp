#include "web_ui/SessionStore.h"

#include <utility>

#include "common/text/RandomToken.h"

namespace {

const std::size_t id_letters = 28;  // 131 bits
const std::size_t max_cookie_name = 5001;
const std::size_t max_cookie_value = 5000;

bool before(const struct timeval& a, const struct timeval& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_usec < b.tv_usec);
}

/// A random version-4 UUID in its 36-character text form.
std::string random_uuid() {
    std::string hex = random_hex(16);
    hex[12] = '4';
    hex[16] = "89ab"[std::stoi(hex.substr(16, 1), nullptr, 16) & 3];
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
           hex.substr(16, 4) + "-" + hex.substr(20);
}

bool ends_value(char c) { return c == '\0' || c == '\n' || c == '\r' || c == ';'; }

}  // namespace

SessionStore::SessionStore(std::string restore_id, Clock clock, long lifetime_seconds,
                           std::size_t capacity)
    : restore_id_(std::move(restore_id)),
      clock_(std::move(clock)),
      lifetime_(lifetime_seconds),
      capacity_(capacity) {}

struct timeval SessionStore::now() const {
    if (clock_) return clock_();
    struct timeval time;
    ::gettimeofday(&time, nullptr);
    return time;
}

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
        cookies[std::string(name, value - 1)] = std::string(value, at);
        if (*at != ';') return true;
        ++at;
    }
}

SessionStore::Result SessionStore::checkSession(const std::string& wanted_cookie,
                                                const char* cookie_header) {
    current_ = nullptr;
    if (!cookie_header || !*cookie_header)
        return createSession(wanted_cookie) ? NOT_LOGGED_IN : FULL;
    std::map<std::string, std::string> cookies;
    if (!parseCookies(cookie_header, cookies)) return BAD_COOKIE;
    const auto cookie = cookies.find(wanted_cookie);
    if (cookie == cookies.end()) return BAD_COOKIE;
    const auto found = sessions_.find(cookie->second);
    if (found == sessions_.end()) {
        if (!restore_id_.empty() && restore_id_ == cookie->second)
            return restoreSession(wanted_cookie, cookie->second);
        return UNKNOWN;
    }
    Session& session = found->second;
    current_ = &session;
    session.cookie_name = wanted_cookie;
    session.cookies = cookies;
    return session.logged_in && touchSession(session) ? LOGGED_IN : NOT_LOGGED_IN;
}

bool SessionStore::makeRoom() {
    if (sessions_.size() >= capacity_) evictSession();
    return sessions_.size() < capacity_;
}

Session& SessionStore::add(const std::string& cookie_name, const std::string& id) {
    Session session;
    session.cookie_name = cookie_name;
    session.cookies[cookie_name] = id;
    session.csrf_token = random_uuid();
    Session& stored = sessions_[id] = session;
    extendSession(stored);
    current_ = &stored;
    return stored;
}

bool SessionStore::createSession(const std::string& cookie_name) {
    if (!makeRoom()) return false;
    add(cookie_name, newId());
    return true;
}

SessionStore::Result SessionStore::restoreSession(const std::string& cookie_name,
                                                  const std::string& id) {
    if (!makeRoom()) return FULL;
    // The restore id works once; the restored session gets an id of its own.
    restore_id_.clear();
    loginSession(add(cookie_name, id));
    return RESTORED;
}

std::string SessionStore::newId() const {
    std::string id;
    do id = random_letters(id_letters);
    while (sessions_.count(id));
    return id;
}

void SessionStore::loginSession(Session& session) {
    for (auto& entry : sessions_) entry.second.logged_in = false;
    auto node = sessions_.extract(session.id());
    const std::string id = newId();
    node.key() = id;
    node.mapped().cookies[node.mapped().cookie_name] = id;
    Session& moved = sessions_.insert(std::move(node)).position->second;
    moved.logged_in = true;
    extendSession(moved);
    current_ = &moved;
}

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

const Session* SessionStore::find(const std::string& id) const {
    const auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : &found->second;
}
