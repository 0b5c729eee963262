#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "common/base/FileDescriptor.h"

class PageBackend;

/// One exchange handed to the courier. The page server's side waits for fd()
/// to become readable: it does once the answer is there, and when the
/// waiter's own alarm (arm) goes off. Either side may drop its handle first.
class BackendJob {
  public:
    /// droppable: the exchange is not sent at all when its waiter gave up
    /// on it before its turn came (a page; never a form's choice). Throws
    /// error (system) when no timer descriptor can be made.
    BackendJob(PageBackend& backend, std::string request, bool droppable);
    BackendJob(const BackendJob&) = delete;
    BackendJob& operator=(const BackendJob&) = delete;

    const std::string& request() const { return request_; }
    int fd() const { return timer_.get(); }
    bool done() const;
    /// The answer; rethrows what the backend threw. Only once done().
    std::string answer() const;
    /// Makes fd() readable after the time given (at once when the answer is
    /// there), and again every repeat when repeat is not zero.
    void arm(std::chrono::milliseconds after,
             std::chrono::milliseconds repeat = std::chrono::milliseconds(0));
    /// Takes back what made fd() readable.
    void disarm();
    /// Waits for the answer at most the time given (the page server's own
    /// thread, outside a page that can wait); whether it came.
    bool waitFor(std::chrono::milliseconds patience) const;
    /// The waiter does not want the answer any more.
    void abandon();

    // The courier's side.
    /// False when the job is not to be sent (abandoned and droppable).
    bool wanted() const;
    void finish(std::string answer, std::exception_ptr failure);
    PageBackend& backend() const { return backend_; }

  private:
    void setTimer(long long nanoseconds, long long repeat_nanoseconds);

    PageBackend& backend_;
    const std::string request_;
    const bool droppable_;
    mutable std::mutex mutex_;
    mutable std::condition_variable finished_;
    bool done_ = false;
    bool abandoned_ = false;
    std::string answer_;
    std::exception_ptr failure_;
    FileDescriptor timer_;
};

/// Carries exchanges to the installer on a thread of its own, one after
/// another in the order they came, so that nothing of the page server waits
/// for an answer. A job whose waiter gave up goes on once it has been sent
/// (the installer answers every request it got); its answer is dropped.
class BackendCourier {
  public:
    /// capacity: the jobs waiting or running at most.
    explicit BackendCourier(std::size_t capacity = 64);
    /// Drops the jobs not sent yet, waits for the running one's answer (an
    /// exchange cannot be cut short) and joins the thread.
    ~BackendCourier();
    BackendCourier(const BackendCourier&) = delete;
    BackendCourier& operator=(const BackendCourier&) = delete;

    /// Queues the job; false when the queue is full.
    bool submit(const std::shared_ptr<BackendJob>& job);

  private:
    void run();

    std::size_t capacity_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<BackendJob>> jobs_;
    bool running_ = false;
    bool stop_ = false;
    std::thread thread_;
};
