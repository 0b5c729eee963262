#pragma once

#include <cstddef>
#include <ctime>
#include <map>
#include <string>

/// Slows password guessing down per client network: every address counts as
/// its network (client_network: the /64 of an IPv6 address, an IPv4 address
/// itself), so one holder of a network gains nothing by changing addresses.
/// After a few failed logins each further attempt must wait, twice as long
/// after every new failure, up to a limit. Attempts that come too early are
/// refused without asking PAM. A success forgets the network.
class LoginThrottle {
  public:
    /// free_failures: failures without a wait; first_delay and max_delay in
    /// seconds; capacity: networks remembered (the stalest goes first).
    explicit LoginThrottle(int free_failures = 3, std::time_t first_delay = 2,
                           std::time_t max_delay = 300, std::size_t capacity = 1024);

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
        int failures = 0;
        std::time_t last = 0;
    };
    std::time_t delayAfter(int failures) const;

    /// By network.
    std::map<std::string, Record> records_;
    int free_failures_;
    std::time_t first_delay_;
    std::time_t max_delay_;
    std::size_t capacity_;
};
