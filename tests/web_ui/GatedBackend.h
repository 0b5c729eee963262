#pragma once

#include <poll.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "web_ui/PageBackend.h"

/// An installer of the courier tests whose answers the test lets out: a
/// request it holds waits in exchange() until released. Records every request
/// it is sent, in order; each answer names the request and its place, so that
/// a fresh answer differs from an earlier one to the same request. Requests
/// that begin with "slow" take a moment to answer, as a busy installer does.
class GatedBackend : public PageBackend {
  public:
    /// Lets every held request go: nothing waits on a backend that is going.
    ~GatedBackend() override { releaseAll(); }

    std::string exchange(const std::string& request) override {
        std::unique_lock<std::mutex> lock(mutex_);
        seen_.push_back(request);
        const std::size_t place = seen_.size();
        changed_.notify_all();
        changed_.wait(lock, [&] { return held_.count(request) == 0; });
        lock.unlock();
        if (request.compare(0, 4, "slow") == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return answerOf(request, place);
    }

    /// The answer to the request sent as the place-th of all (from 1).
    static std::string answerOf(const std::string& request, std::size_t place) {
        return "answer " + std::to_string(place) + " to " + request;
    }

    void hold(const std::string& request) {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.insert(request);
    }
    void release(const std::string& request) {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.erase(request);
        changed_.notify_all();
    }
    void releaseAll() {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.clear();
        changed_.notify_all();
    }

    /// Waits until the request has reached the installer (at most ten
    /// seconds); whether it did.
    bool waitUntilSent(const std::string& request) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] {
            for (const std::string& sent : seen_)
                if (sent == request) return true;
            return false;
        });
    }

    std::vector<std::string> seen() {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::set<std::string> held_;
    std::vector<std::string> seen_;
};

/// Whether fd becomes readable within the milliseconds given.
inline bool becomes_readable(int fd, int milliseconds) {
    struct pollfd entry = {fd, POLLIN, 0};
    return ::poll(&entry, 1, milliseconds) == 1 && (entry.revents & POLLIN);
}
