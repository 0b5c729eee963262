#pragma once

#include <cstddef>
#include <ctime>
#include <map>
#include <string>

/// Slows password guessing down per client address: after a few failed
/// logins each further attempt must wait, twice as long after every new
/// failure, up to a limit. Attempts that come too early are refused without
/// asking PAM. A success forgets the address.
class LoginThrottle {
  public:
    /// free_failures: failures without a wait; first_delay and max_delay in
    /// seconds; capacity: addresses remembered (the stalest goes first).
    explicit LoginThrottle(int free_failures = 3, std::time_t first_delay = 2,
                           std::time_t max_delay = 300, std::size_t capacity = 1024);

    /// Whether the address may try a password at now.
    bool allowed(const std::string& address, std::time_t now) const;
    void failed(const std::string& address, std::time_t now);
    void succeeded(const std::string& address);
    /// Seconds the address still has to wait at now (0: none).
    std::time_t waitFor(const std::string& address, std::time_t now) const;

  private:
    struct Record {
        int failures = 0;
        std::time_t last = 0;
    };
    std::time_t delayAfter(int failures) const;

    std::map<std::string, Record> records_;
    int free_failures_;
    std::time_t first_delay_;
    std::time_t max_delay_;
    std::size_t capacity_;
};
