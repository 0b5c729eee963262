// The page server's courier: exchanges carried to the installer one after another on a
// thread of its own, each waiter woken through a timer descriptor.
#include "web_ui/BackendCourier.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <thread>

#include "common/base/error.h"
#include "web_ui/PageBackend.h"

// Runs backend exchanges one at a time on a single thread and tells each waiter through a
// descriptor it can poll. submit() queues a job; run() takes it, calls the backend and passes the
// answer or the exception to finish(), which stores it, sets the timer off and wakes waitFor().
// The waiter then collects the result with answer(). The queue and each job have their own mutex.
BackendJob::BackendJob(PageBackend& backend, std::string request, bool droppable)
    : backend_(backend),
      request_(std::move(request)),
      droppable_(droppable),
      timer_(::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK)) {
    if (timer_.get() < 0)
        throw error::system() << "Cannot make a timer descriptor: " << std::strerror(errno);
}

bool BackendJob::done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

std::string BackendJob::answer() const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (failure_) std::rethrow_exception(failure_);
    return answer_;
}

// Callers hold mutex_, so arm() and finish() cannot overwrite each other's setting halfway. 1500
// ms arrives as 1500000000 ns and becomes 1 s plus 500000000 ns.
void BackendJob::setTimer(long long nanoseconds, long long repeat_nanoseconds) {
    struct itimerspec when = {};
    when.it_value.tv_sec = static_cast<time_t>(nanoseconds / 1000000000);
    when.it_value.tv_nsec = static_cast<long>(nanoseconds % 1000000000);
    when.it_interval.tv_sec = static_cast<time_t>(repeat_nanoseconds / 1000000000);
    when.it_interval.tv_nsec = static_cast<long>(repeat_nanoseconds % 1000000000);
    ::timerfd_settime(timer_.get(), 0, &when, nullptr);
}

void BackendJob::arm(std::chrono::milliseconds after, std::chrono::milliseconds repeat) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A zero time would stop the timer: the shortest there is goes off now.
    const long long at = done_ ? 1 : std::max<long long>(1, after.count() * 1000000LL);
    setTimer(at, done_ ? 0 : repeat.count() * 1000000LL);
}

void BackendJob::disarm() {
    std::uint64_t expirations = 0;
    // Reading resets the expiration count, and the nonblocking descriptor returns at once if there
    // is none. The timer itself keeps running, so a repeating alarm makes fd() readable again.
    if (::read(timer_.get(), &expirations, sizeof expirations) < 0) {
        // Not readable yet: nothing to take back.
    }
}

bool BackendJob::waitFor(std::chrono::milliseconds patience) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return finished_.wait_for(lock, patience, [this] { return done_; });
}

void BackendJob::abandon() {
    std::lock_guard<std::mutex> lock(mutex_);
    abandoned_ = true;
}

bool BackendJob::wanted() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !(abandoned_ && droppable_);
}

void BackendJob::finish(std::string answer, std::exception_ptr failure) {
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
    answer_ = std::move(answer);
    failure_ = failure;
    // Replaces the waiter's own alarm, its repeat included.
    setTimer(1, 0);
    finished_.notify_all();
}

// thread_ is the last member declared, so the mutex, queue and flags exist before run() starts
// using them.
BackendCourier::BackendCourier(std::size_t capacity)
    : capacity_(capacity), thread_(&BackendCourier::run, this) {}

BackendCourier::~BackendCourier() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // Joined with mutex_ released, because run() locks it again after an exchange.
    thread_.join();
}

bool BackendCourier::submit(const std::shared_ptr<BackendJob>& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The running job has left jobs_ but still counts: with a capacity of 64, 63 queued and one
    // running refuse the next.
    if (jobs_.size() + (running_ ? 1 : 0) >= capacity_) return false;
    jobs_.push_back(job);
    wake_.notify_all();
    return true;
}

void BackendCourier::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        const std::shared_ptr<BackendJob> job = jobs_.front();
        jobs_.pop_front();
        // Takes the job's mutex while holding the queue's; taking them in the opposite order
        // elsewhere could deadlock.
        if (!job->wanted()) continue;
        running_ = true;
        // Lets submit() and the destructor proceed during a slow exchange.
        lock.unlock();
        std::string answer;
        std::exception_ptr failure;
        try {
            answer = job->backend().exchange(job->request());
        } catch (...) {
            // An exception leaving the thread would end the process; answer() rethrows it to the
            // waiter instead.
            failure = std::current_exception();
        }
        job->finish(std::move(answer), failure);
        lock.lock();
        running_ = false;
    }
}
