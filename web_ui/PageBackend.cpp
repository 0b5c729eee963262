#include "web_ui/PageBackend.h"

#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>

#include "common/transport/WebUiTransport.h"

namespace {

/// The installer process, through the client handle the page server keeps
/// for its whole life.
class TransportBackend : public PageBackend {
  public:
    std::string exchange(const std::string& request) override {
        static WebUiTransport client(WebUiTransport::CLIENT);
        return client.exchange(request);
    }
};

/// Carries exchanges to the backend on a thread of its own, one at a time, so
/// that the page server waits for an answer no longer than it chooses. An
/// exchange given up on goes on until the backend answers; its answer is
/// dropped.
class BackendCourier {
  public:
    BackendCourier() : thread_(&BackendCourier::run, this) { thread_.detach(); }
    BackendCourier(const BackendCourier&) = delete;
    BackendCourier& operator=(const BackendCourier&) = delete;

    /// wait_turn: an exchange still under way is waited for too, within the
    /// patience, instead of answering busy at once.
    std::string exchange(PageBackend& backend, const std::string& request,
                         std::chrono::milliseconds patience, bool wait_turn) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (busy_ && !(wait_turn && done_.wait_for(lock, patience, [this] { return !busy_; })))
            throw BackendBusy();
        backend_ = &backend;
        request_ = request;
        busy_ = true;
        const std::uint64_t ticket = ++asked_;
        wake_.notify_all();
        if (!done_.wait_for(lock, patience, [&] { return answered_ == ticket; }))
            throw BackendBusy();
        if (failure_) std::rethrow_exception(failure_);
        return answer_;
    }

  private:
    /// The thread runs for the life of the process: an exchange cannot be
    /// cut short, and the process may end while one waits.
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return asked_ != answered_; });
            PageBackend* backend = backend_;
            const std::string request = request_;
            const std::uint64_t ticket = asked_;
            lock.unlock();
            std::string answer;
            std::exception_ptr failure;
            try {
                answer = backend->exchange(request);
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            answer_ = std::move(answer);
            failure_ = failure;
            answered_ = ticket;
            busy_ = false;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    PageBackend* backend_ = nullptr;
    std::string request_;
    std::string answer_;
    std::exception_ptr failure_;
    std::uint64_t asked_ = 0;
    std::uint64_t answered_ = 0;
    bool busy_ = false;
    std::thread thread_;
};

PageBackend*& chosen_backend() {
    static PageBackend* backend = nullptr;
    return backend;
}

std::chrono::milliseconds& patience() {
    static std::chrono::milliseconds value(2000);
    return value;
}

/// True while the page server handles a form post (the page server's thread
/// alone sets and reads it).
bool& posting() {
    static bool value = false;
    return value;
}

/// The courier of this process. A process forked from one that had a courier
/// has its object but not its thread: it makes one of its own. Couriers are
/// never deleted, as their threads may wait on them until the process ends.
BackendCourier& courier() {
    static std::mutex guard;
    std::lock_guard<std::mutex> lock(guard);
    static pid_t owner = 0;
    static BackendCourier* made = nullptr;
    if (!made || owner != ::getpid()) {
        made = new BackendCourier();
        owner = ::getpid();
    }
    return *made;
}

}  // namespace

void set_page_backend(PageBackend* backend) { chosen_backend() = backend; }

void set_backend_patience(std::chrono::milliseconds value) { patience() = value; }

FormPostPatience::FormPostPatience(bool posted) : before_(posting()) { posting() = posted; }

FormPostPatience::~FormPostPatience() { posting() = before_; }

std::string backend_exchange(const std::string& request) {
    static TransportBackend transport;
    PageBackend* backend = chosen_backend();
    // A posted form is the operator's choice: it is never dropped for a page
    // that only says the wizard is busy, so its exchange waits as long as
    // the installer takes.
    const bool posted = posting();
    return courier().exchange(backend ? *backend : static_cast<PageBackend&>(transport), request,
                              posted ? std::chrono::hours(24) : patience(), posted);
}
