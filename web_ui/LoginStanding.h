#pragma once

#include <cstdint>

/// Where a client network stands in the line for a password check (see
/// LoginThrottle, which gives it, and PasswordChecker, which serves by it):
/// a network that logged in during this run comes first, then the one with
/// the fewest failed logins, then the one whose turn came first. A network
/// takes its turn at its first attempt after its last check and keeps it
/// while it is refused for want of a place, so however many networks come
/// after it (never seen before, or not failed yet), it is served before
/// them.
struct LoginStanding {
    bool trusted = false;
    int failures = 0;
    /// Lower is earlier; networks without a throttle (tests) may all share 0.
    std::uint64_t turn = 0;
};

/// Whether a is served before b; neither is for equal standings.
inline bool comes_before(const LoginStanding& a, const LoginStanding& b) {
    if (a.trusted != b.trusted) return a.trusted;
    if (a.failures != b.failures) return a.failures < b.failures;
    return a.turn < b.turn;
}
