#pragma once

/// What a page request keeps in its handler's state (dwhttpd_arg::state)
/// while it waits for work done elsewhere: a password check, or the
/// installer's answer. The kinds tell each other apart by their type.
class WaitingRequest {
  public:
    virtual ~WaitingRequest() = default;
};
