// Where the page server's requests go: the installer over the web transport, a page's wait
// for its answer, and the busy answer when it takes too long.
#include "web_ui/PageBackend.h"

#include "common/transport/WebUiTransport.h"
#include "web_ui/BackendCourier.h"
#include "web_ui/PageServerState.h"

namespace {

/// How often a form post that waits for its answer is woken meanwhile: the
/// server sees the request alive and does not close it as idle.
const std::chrono::milliseconds post_wake(10000);

}  // namespace

TransportBackend::TransportBackend() = default;

TransportBackend::~TransportBackend() = default;

std::string TransportBackend::exchange(const std::string& request) {
    if (!client_) client_.reset(new WebUiTransport(WebUiTransport::CLIENT));
    return client_->exchange(request);
}

BackendLink::BackendLink() = default;

BackendLink::~BackendLink() = default;

std::shared_ptr<BackendJob> BackendLink::send(PageBackend& backend, const std::string& request,
                                              bool droppable) {
    if (!courier_) courier_.reset(new BackendCourier());
    std::shared_ptr<BackendJob> job = std::make_shared<BackendJob>(backend, request, droppable);
    return courier_->submit(job) ? job : nullptr;
}

FormPostPatience::FormPostPatience(BackendLink& link, bool posted)
    : link_(link), before_(link.posting) {
    link_.posting = posted;
}

FormPostPatience::~FormPostPatience() { link_.posting = before_; }

PageWait::PageWait(BackendLink& link, bool posted)
    : WaitingRequest(waits_for), link_(link), posted_(posted) {}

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
    pending_ = link_.send(backend, request, !posted_);
    if (!pending_) throw BackendBusy();
    deadline_ = std::chrono::steady_clock::now() + link_.patience;
    if (posted_)
        pending_->arm(post_wake, post_wake);
    else
        pending_->arm(link_.patience);
    throw BackendPending();
}

PageWaitScope::PageWaitScope(BackendLink& link, PageWait& wait)
    : link_(link), before_(link.current_wait) {
    wait.rewind();
    link_.current_wait = &wait;
}

PageWaitScope::~PageWaitScope() { link_.current_wait = before_; }

void backend_send(const std::string& request) {
    BackendLink& link = current_page_server().backend;
    if (!link.current_wait) {
        backend_exchange(request);
        return;
    }
    if (!link.send(link.backend(), request, false)) throw BackendBusy();
}

std::string backend_exchange(const std::string& request) {
    BackendLink& link = current_page_server().backend;
    PageBackend& backend = link.backend();
    if (PageWait* wait = link.current_wait) return wait->exchange(backend, request);
    // A posted form is the operator's choice: it is never dropped for a page
    // that only says the wizard is busy, so its exchange waits as long as
    // the installer takes.
    const bool posted = link.posting;
    const std::shared_ptr<BackendJob> job = link.send(backend, request, !posted);
    if (!job) throw BackendBusy();
    if (!job->waitFor(posted ? std::chrono::hours(24) : link.patience)) {
        job->abandon();
        throw BackendBusy();
    }
    return job->answer();
}
