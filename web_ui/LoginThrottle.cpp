// Slows password guessing per client network: each failure past the free ones doubles the
// wait, up to a limit; a success forgets the network.
#include "web_ui/LoginThrottle.h"

#include <algorithm>

#include "web_ui/ClientNetwork.h"

namespace {

/// The networks that logged in and are remembered as such.
const std::size_t trusted_networks = 16;

}  // namespace

LoginThrottle::LoginThrottle(int free_failures, std::time_t first_delay, std::time_t max_delay,
                             std::size_t capacity, int free_attempts, std::time_t attempt_interval,
                             std::time_t turn_lapse)
    : free_failures_(free_failures),
      first_delay_(first_delay),
      max_delay_(max_delay),
      capacity_(capacity),
      free_attempts_(free_attempts),
      attempt_interval_(attempt_interval),
      turn_lapse_(turn_lapse) {}

// Returns 0 below the free failures, then the first delay doubled for each further failure and
// capped. With the defaults, 3 failures give 2 seconds, 4 give 4, 10 give 256, and 11 would give
// 512 and so give 300.
std::time_t LoginThrottle::delayAfter(int failures) const {
    if (failures < free_failures_) return 0;
    std::time_t delay = first_delay_;
    // Doubling stops once the limit is reached, so a huge failure count can't overflow the delay.
    for (int i = free_failures_; i < failures && delay < max_delay_; ++i) delay *= 2;
    return delay < max_delay_ ? delay : max_delay_;
}

// Looks without marking the network as seen; the pointer holds until the record is forgotten.
const LoginThrottle::Record* LoginThrottle::find(const std::string& network) const {
    const auto found = byNetwork_.find(network);
    return found == byNetwork_.end() ? nullptr : &*found->second;
}

LoginThrottle::Record& LoginThrottle::touch(const std::string& network) {
    const auto found = byNetwork_.find(network);
    if (found != byNetwork_.end()) {
        // Splicing moves the node itself, so the iterator and the key kept in byNetwork_ stay
        // valid.
        records_.splice(records_.begin(), records_, found->second);
        return records_.front();
    }
    // The last record is the one unseen longest. The empty check keeps back() off an empty list
    // when the capacity is 0.
    if (records_.size() >= capacity_ && !records_.empty()) forget(records_.back().network);
    records_.emplace_front();
    records_.front().network = network;
    // The key is a view of the record's own string, not of the argument, which may be gone after
    // the call.
    byNetwork_.emplace(records_.front().network, records_.begin());
    return records_.front();
}

void LoginThrottle::forget(const std::string& network) {
    const auto found = byNetwork_.find(network);
    if (found == byNetwork_.end()) return;
    const Records::iterator record = found->second;
    // The map entry goes first because its key points into the record erased next. The argument
    // may be that record's string too, so it isn't read after this.
    byNetwork_.erase(found);
    records_.erase(record);
}

bool LoginThrottle::trusted(const std::string& network) const {
    return std::find(trusted_.begin(), trusted_.end(), network) != trusted_.end();
}

std::time_t LoginThrottle::waitFor(const std::string& address, std::time_t now) const {
    const Record* record = find(client_network(address));
    if (!record || record->failures == 0) return 0;
    // The later of two limits decides. With the defaults, five attempts at 100 bring attemptsPaid
    // to 105, and 105 - 4 = 101 makes a sixth wait one second.
    const std::time_t afterFailures = record->lastFailure + delayAfter(record->failures);
    // A burst of free attempts, then one every interval.
    const std::time_t afterAttempts = record->attemptsPaid - (free_attempts_ - 1) * attempt_interval_;
    const std::time_t until = std::max(afterFailures, afterAttempts);
    return until > now ? until - now : 0;
}

bool LoginThrottle::allowed(const std::string& address, std::time_t now) const {
    return waitFor(address, now) == 0;
}

std::time_t LoginThrottle::admit(const std::string& address, std::time_t now,
                                 LoginStanding* standing, bool marked) {
    const std::string network = client_network(address);
    const std::time_t wait = marked ? 0 : waitFor(address, now);
    if (wait > 0) {
        // Told to wait, it has no place in the line; it takes a new turn
        // when it comes back.
        Record& record = touch(network);
        // A refused attempt leaves attemptsPaid alone, so coming back too early doesn't lengthen
        // the wait.
        record.turn = 0;
        return wait;
    }
    Record& record = touch(network);
    // Starting from now at the earliest means idle time earns no credit beyond the burst.
    record.attemptsPaid = std::max(record.attemptsPaid, now) + attempt_interval_;
    // A turn is kept only by a network that keeps waiting for it.
    if (record.turn != 0 && now - record.lastAttempt > turn_lapse_) record.turn = 0;
    record.lastAttempt = now;
    // Counting starts at 1, which leaves 0 free to mean no turn.
    if (record.turn == 0) record.turn = ++lastTurn_;
    standing->trusted = marked || trusted(network);
    standing->failures = record.failures;
    standing->turn = record.turn;
    return 0;
}

void LoginThrottle::placed(const std::string& address, std::time_t now) {
    // Counted before the result is known, so attempts made while the check runs already meet this
    // failure.
    failed(address, now);
    touch(client_network(address)).turn = 0;
}

void LoginThrottle::turnedAway(const std::string& address, const LoginStanding& standing) {
    forgive(address);
    // If turn 7 was used and another address has since taken 9, the network goes back to 7.
    Record& record = touch(client_network(address));
    // A turn taken since (by another address of the network) is a later one.
    if (record.turn == 0 || standing.turn < record.turn) record.turn = standing.turn;
}

void LoginThrottle::failed(const std::string& address, std::time_t now) {
    Record& record = touch(client_network(address));
    ++record.failures;
    record.lastFailure = now;
}

void LoginThrottle::forgive(const std::string& address) {
    const std::string network = client_network(address);
    const auto found = byNetwork_.find(network);
    // Stops at zero, and makes no record for a network that was forgotten meanwhile.
    if (found == byNetwork_.end() || found->second->failures == 0) return;
    --found->second->failures;
}

int LoginThrottle::failures(const std::string& address) const {
    const Record* record = find(client_network(address));
    return record ? record->failures : 0;
}

void LoginThrottle::succeeded(const std::string& address) {
    const std::string network = client_network(address);
    forget(network);
    const auto known = std::find(trusted_.begin(), trusted_.end(), network);
    // Removing the old entry first avoids duplicates and makes this network the latest, so the one
    // dropped below is the one whose last success is oldest.
    if (known != trusted_.end()) trusted_.erase(known);
    trusted_.push_back(network);
    if (trusted_.size() > trusted_networks) trusted_.pop_front();
}
