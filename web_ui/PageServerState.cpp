// The page server's state between requests, and the scope through which the
// pages of a thread reach the server they serve.
#include "web_ui/PageServerState.h"

#include <stdexcept>
#include <utility>

#include "web_ui/PasswordChecker.h"

namespace {

/// The server of the page this thread runs (PageServerScope).
thread_local PageServerState* running_server = nullptr;

}  // namespace

PageServerState::PageServerState(SessionStore sessions, Clock clock)
    : sessions_(std::move(sessions)), clock_(std::move(clock)) {}

PageServerState::~PageServerState() = default;

std::time_t PageServerState::now() const { return clock_ ? clock_() : std::time(nullptr); }

PasswordChecker& PageServerState::passwordChecker() {
    if (!checker_) checker_ = own_account_checker();
    return *checker_;
}

PageRegistration& PageServerState::registration(void (*page)(dwhttpd_arg*), PageAccess access) {
    registrations_.push_back(PageRegistration{*this, page, access});
    return registrations_.back();
}

PasswordChecker& password_checker() { return current_page_server().passwordChecker(); }

PageServerScope::PageServerScope(PageServerState& server) : before_(running_server) {
    running_server = &server;
}

PageServerScope::~PageServerScope() { running_server = before_; }

PageServerState& current_page_server() {
    if (!running_server) throw std::logic_error("a page's helper was called outside a page");
    return *running_server;
}
