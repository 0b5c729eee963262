#include "web_ui/PageBackend.h"

#include "common/transport/WebUiTransport.h"
#include "web_ui/BackendCourier.h"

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

/// How often a form post that waits for its answer is woken meanwhile: the
/// server sees the request alive and does not close it as idle.
const std::chrono::milliseconds post_wake(10000);

PageBackend*& chosen_backend() {
    static PageBackend* backend = nullptr;
    return backend;
}

PageBackend& current_backend() {
    static TransportBackend transport;
    PageBackend* backend = chosen_backend();
    return backend ? *backend : static_cast<PageBackend&>(transport);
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

/// The wait of the page the page server's thread is running, or null.
PageWait*& current_wait() {
    static PageWait* wait = nullptr;
    return wait;
}

/// A job queued on the courier; null when its queue is full.
std::shared_ptr<BackendJob> send_job(PageBackend& backend, const std::string& request,
                                     bool droppable) {
    std::shared_ptr<BackendJob> job = std::make_shared<BackendJob>(backend, request, droppable);
    return backend_courier().submit(job) ? job : nullptr;
}

}  // namespace

void set_page_backend(PageBackend* backend) { chosen_backend() = backend; }

void set_backend_patience(std::chrono::milliseconds value) { patience() = value; }

FormPostPatience::FormPostPatience(bool posted) : before_(posting()) { posting() = posted; }

FormPostPatience::~FormPostPatience() { posting() = before_; }

PageWait::PageWait(bool posted) : WaitingRequest(waits_for), posted_(posted) {}

PageWait::~PageWait() {
    if (pending_) pending_->abandon();
}

void PageWait::rewind() { next_ = 0; }

int PageWait::fd() const { return pending_ ? pending_->fd() : -1; }

bool PageWait::ready() {
    if (!pending_) return true;
    pending_->disarm();
    return pending_->done() || (!posted_ && std::chrono::steady_clock::now() >= deadline_);
}

std::string PageWait::replay(std::size_t index) {
    next_ = index + 1;
    if (answered_[index].failure) std::rethrow_exception(answered_[index].failure);
    return answered_[index].answer;
}

std::string PageWait::exchange(PageBackend& backend, const std::string& request) {
    if (next_ < answered_.size()) {
        if (answered_[next_].request == request) return replay(next_);
        // The page asks something else this time: the rest is not its.
        answered_.resize(next_);
    }
    if (pending_ && pending_->request() == request) {
        if (pending_->done()) {
            answered_.push_back(Answered());
            answered_.back().request = request;
            try {
                answered_.back().answer = pending_->answer();
            } catch (...) {
                answered_.back().failure = std::current_exception();
            }
            pending_.reset();
            return replay(answered_.size() - 1);
        }
        if (posted_ || std::chrono::steady_clock::now() < deadline_) throw BackendPending();
        // A page that goes on without this answer gets no more this time.
        gave_up_ = true;
    }
    if (pending_) {
        pending_->abandon();
        pending_.reset();
    }
    if (gave_up_) throw BackendBusy();
    pending_ = send_job(backend, request, !posted_);
    if (!pending_) throw BackendBusy();
    deadline_ = std::chrono::steady_clock::now() + patience();
    if (posted_)
        pending_->arm(post_wake, post_wake);
    else
        pending_->arm(patience());
    throw BackendPending();
}

PageWaitScope::PageWaitScope(PageWait& wait) : before_(current_wait()) {
    wait.rewind();
    current_wait() = &wait;
}

PageWaitScope::~PageWaitScope() { current_wait() = before_; }

void backend_send(const std::string& request) {
    if (!current_wait()) {
        backend_exchange(request);
        return;
    }
    if (!send_job(current_backend(), request, false)) throw BackendBusy();
}

std::string backend_exchange(const std::string& request) {
    PageBackend& backend = current_backend();
    if (PageWait* wait = current_wait()) return wait->exchange(backend, request);
    // A posted form is the operator's choice: it is never dropped for a page
    // that only says the wizard is busy, so its exchange waits as long as
    // the installer takes.
    const bool posted = posting();
    const std::shared_ptr<BackendJob> job = send_job(backend, request, !posted);
    if (!job) throw BackendBusy();
    if (!job->waitFor(posted ? std::chrono::hours(24) : patience())) {
        job->abandon();
        throw BackendBusy();
    }
    return job->answer();
}
