#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <deque>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "web_ui/LoginStanding.h"

/// Slows password guessing down per client network: every address counts as
/// its network (client_network: the /64 of an IPv6 address, an IPv4 address
/// itself), so one holder of a network gains nothing by changing addresses.
/// After a few failed logins each further attempt must wait, twice as long
/// after every new failure, up to a limit. The attempts of a network that has
/// failed are limited too, whatever their outcome: after a burst of them it
/// may try once a second, so that it cannot keep its place in the line by
/// posting again and again. A network without failures is never told to
/// wait: it has had no check yet that it could repeat (each check counts as
/// a failure until it succeeds). Attempts that come too early are refused
/// without asking PAM. A success forgets the network, and ranks it first for
/// the rest of the run.
///
/// The throttle also gives each network its standing in the line for a
/// check (LoginStanding): its turn is taken at its first attempt after its
/// last check, kept while the network finds no place and comes back within
/// a few seconds (a turn is worth something only while its network waits for
/// it now: turns cannot be banked), and given up when the network is told to
/// wait. A browser marked by an earlier login comes first, whatever its
/// network's record.
class LoginThrottle {
  public:
    /// free_failures: failures without a wait; first_delay and max_delay in
    /// seconds; capacity: networks remembered (the one unseen longest goes
    /// first); free_attempts: attempts at once, after which a network may
    /// try once every attempt_interval seconds.
    /// turn_lapse: seconds after its last attempt that a network's turn
    /// lapses.
    explicit LoginThrottle(int free_failures = 3, std::time_t first_delay = 2,
                           std::time_t max_delay = 300, std::size_t capacity = 8192,
                           int free_attempts = 5, std::time_t attempt_interval = 1,
                           std::time_t turn_lapse = 3);
    LoginThrottle(const LoginThrottle&) = delete;
    LoginThrottle& operator=(const LoginThrottle&) = delete;
    LoginThrottle(LoginThrottle&&) = default;
    LoginThrottle& operator=(LoginThrottle&&) = default;

    /// A login attempt of the address's network at now. When the network
    /// must wait, answers the seconds, counts nothing and takes the
    /// network's turn back. Otherwise counts the attempt, fills in *standing
    /// (a turn taken now when the network had none, or when its last attempt
    /// is older than the lapse of a turn) and answers 0. marked: the browser
    /// carries the mark of an earlier login; it never waits, and comes first.
    std::time_t admit(const std::string& address, std::time_t now, LoginStanding* standing,
                      bool marked = false);
    /// The attempt got a place among the checks: it counts as a failure
    /// until its check says otherwise, and the network's turn is used.
    void placed(const std::string& address, std::time_t now);
    /// The attempt lost its place to a network in better standing before it
    /// was checked: its failure is taken back and its turn given back.
    void turnedAway(const std::string& address, const LoginStanding& standing);

    /// Whether the address's network may try a password at now.
    bool allowed(const std::string& address, std::time_t now) const;
    void failed(const std::string& address, std::time_t now);
    /// Takes back one failure of the address's network: a login counted as
    /// failed before its check, which was then never checked.
    void forgive(const std::string& address);
    void succeeded(const std::string& address);
    /// Seconds the address's network still has to wait at now (0: none).
    std::time_t waitFor(const std::string& address, std::time_t now) const;
    /// The failed logins of the address's network that count.
    int failures(const std::string& address) const;

  private:
    struct Record {
        std::string network;
        int failures = 0;
        std::time_t lastFailure = 0;
        /// When the attempts counted so far are paid for, at one every
        /// attempt interval.
        std::time_t attemptsPaid = 0;
        std::uint64_t turn = 0;  ///< 0: none
        std::time_t lastAttempt = 0;
    };
    /// Most recently seen first.
    typedef std::list<Record> Records;

    std::time_t delayAfter(int failures) const;
    const Record* find(const std::string& network) const;
    /// The network's record, made (and the one unseen longest forgotten
    /// when full) when there is none, and marked as seen now.
    Record& touch(const std::string& network);
    void forget(const std::string& network);
    bool trusted(const std::string& network) const;

    Records records_;
    std::unordered_map<std::string_view, Records::iterator> byNetwork_;
    /// The networks that logged in during this run, the latest last.
    std::deque<std::string> trusted_;
    std::uint64_t lastTurn_ = 0;
    int free_failures_;
    std::time_t first_delay_;
    std::time_t max_delay_;
    std::size_t capacity_;
    int free_attempts_;
    std::time_t attempt_interval_;
    std::time_t turn_lapse_;
};
