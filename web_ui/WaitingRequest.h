#pragma once

/// What a page request keeps in its handler's state (dwhttpd_arg::state)
/// while it waits for work done elsewhere. Each kind of wait says what it
/// waits for, so that a handler finds its own kind and leaves the others.
class WaitingRequest {
  public:
    enum class Kind {
        PASSWORD_CHECK,    ///< a login whose password is being checked
        INSTALLER_ANSWER,  ///< a page waiting for the installer's answer
    };
    explicit WaitingRequest(Kind kind) : kind_(kind) {}
    virtual ~WaitingRequest() = default;
    WaitingRequest(const WaitingRequest&) = delete;
    WaitingRequest& operator=(const WaitingRequest&) = delete;

    Kind kind() const { return kind_; }

  private:
    const Kind kind_;
};

/// The wait that a request's handler state holds when it is a Wait (whose
/// Wait::waits_for names its kind); null when the state is empty or holds
/// another kind.
template <class Wait>
Wait* waiting_as(void* state) {
    auto* waiting = static_cast<WaitingRequest*>(state);
    return waiting && waiting->kind() == Wait::waits_for ? static_cast<Wait*>(waiting) : nullptr;
}
