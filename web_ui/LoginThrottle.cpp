#include "web_ui/LoginThrottle.h"

#include "web_ui/ClientNetwork.h"

LoginThrottle::LoginThrottle(int free_failures, std::time_t first_delay, std::time_t max_delay,
                             std::size_t capacity)
    : free_failures_(free_failures),
      first_delay_(first_delay),
      max_delay_(max_delay),
      capacity_(capacity) {}

std::time_t LoginThrottle::delayAfter(int failures) const {
    if (failures < free_failures_) return 0;
    std::time_t delay = first_delay_;
    for (int i = free_failures_; i < failures && delay < max_delay_; ++i) delay *= 2;
    return delay < max_delay_ ? delay : max_delay_;
}

std::time_t LoginThrottle::waitFor(const std::string& address, std::time_t now) const {
    const auto found = records_.find(client_network(address));
    if (found == records_.end()) return 0;
    const std::time_t until = found->second.last + delayAfter(found->second.failures);
    return until > now ? until - now : 0;
}

bool LoginThrottle::allowed(const std::string& address, std::time_t now) const {
    return waitFor(address, now) == 0;
}

void LoginThrottle::failed(const std::string& address, std::time_t now) {
    const std::string network = client_network(address);
    if (!records_.count(network) && records_.size() >= capacity_) {
        auto stalest = records_.begin();
        for (auto at = records_.begin(); at != records_.end(); ++at)
            if (at->second.last < stalest->second.last) stalest = at;
        records_.erase(stalest);
    }
    Record& record = records_[network];
    ++record.failures;
    record.last = now;
}

void LoginThrottle::forgive(const std::string& address) {
    const auto found = records_.find(client_network(address));
    if (found == records_.end()) return;
    if (--found->second.failures <= 0) records_.erase(found);
}

int LoginThrottle::failures(const std::string& address) const {
    const auto found = records_.find(client_network(address));
    return found == records_.end() ? 0 : found->second.failures;
}

void LoginThrottle::succeeded(const std::string& address) {
    records_.erase(client_network(address));
}
