#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "web_ui/WaitingRequest.h"

class BackendJob;

/// Where the page server's requests go: the installer process, over the web
/// transport. Tests put a stand-in in its place.
class PageBackend {
  public:
    virtual ~PageBackend() = default;
    /// One request and its answer. Throws error (system) when the installer
    /// cannot be reached or does not answer.
    virtual std::string exchange(const std::string& request) = 0;
};

/// Thrown by backend_exchange when the installer is busy with a step of its
/// own (fetching the catalogue, say) and has not answered within the
/// patience: the page tells the browser that the wizard is refreshing
/// itself instead of holding the page server up.
class BackendBusy : public std::runtime_error {
  public:
    BackendBusy() : std::runtime_error("the installer is busy") {}
};

/// Thrown by backend_exchange inside a page that can wait (a PageWait is in
/// place) when the answer has not come yet: the page gives up this call,
/// its output is dropped, and it runs again from its start once the answer
/// is there. Deliberately of no exception family the pages catch.
struct BackendPending {};

class PageWait;
class BackendCourier;
class WebUiTransport;

/// The installer process, through the client handle that the page server
/// keeps for its whole life (made at the first exchange).
class TransportBackend : public PageBackend {
  public:
    TransportBackend();
    ~TransportBackend() override;
    std::string exchange(const std::string& request) override;

  private:
    std::unique_ptr<WebUiTransport> client_;
};

/// The page server's way to the installer: the backend its pages ask, the
/// courier that carries their exchanges, how long a page waits, and what
/// the page being run waits with. The page server's thread alone uses it
/// (the courier keeps a thread of its own).
class BackendLink {
  public:
    BackendLink();
    ~BackendLink();
    BackendLink(const BackendLink&) = delete;
    BackendLink& operator=(const BackendLink&) = delete;

    /// Makes backend the one the pages ask (a stand-in of a test, which
    /// outlives this link); null puts the installer process back.
    void use(PageBackend* backend) { chosen_ = backend; }
    PageBackend& backend() { return chosen_ ? *chosen_ : transport_; }
    /// Queues the exchange on the courier (made at the first one); null
    /// when its queue is full.
    std::shared_ptr<BackendJob> send(PageBackend& backend, const std::string& request,
                                     bool droppable);

    /// How long a page waits for an answer before it gives up with
    /// BackendBusy.
    std::chrono::milliseconds patience{2000};
    /// True while the server handles a form post (FormPostPatience).
    bool posting = false;
    /// The wait of the page being run, or null (PageWaitScope).
    PageWait* current_wait = nullptr;

  private:
    TransportBackend transport_;
    PageBackend* chosen_ = nullptr;
    /// Last: its thread ends before the backends it carries to go.
    std::unique_ptr<BackendCourier> courier_;
};

/// While it lives (on the page server's thread), the exchanges of a form post
/// wait for the installer's answer however long it takes, also for an
/// exchange still under way, instead of answering that the wizard is busy.
class FormPostPatience {
  public:
    FormPostPatience(BackendLink& link, bool posted);
    ~FormPostPatience();
    FormPostPatience(const FormPostPatience&) = delete;
    FormPostPatience& operator=(const FormPostPatience&) = delete;

  private:
    BackendLink& link_;
    bool before_;
};

/// The installer's answers of one page request, kept between the calls of
/// its handler while the request waits for them, so that nothing of the
/// page server waits: each run of the page asks the same questions in the
/// same order, gets the answers already there at once, and the first one
/// still to come sends its request (BackendPending). The request is answered
/// BackendBusy once the patience has passed without the answer (never a form
/// post). A page must not change anything before its exchanges that a
/// second run would find changed.
class PageWait : public WaitingRequest {
  public:
    static constexpr Kind waits_for = Kind::INSTALLER_ANSWER;
    PageWait(BackendLink& link, bool posted);
    ~PageWait() override;
    PageWait(const PageWait&) = delete;
    PageWait& operator=(const PageWait&) = delete;

    /// backend_exchange within this wait.
    std::string exchange(PageBackend& backend, const std::string& request);
    /// The descriptor that becomes readable when the page should run again.
    int fd() const;
    /// Whether the page should run again now (its answer came, or its
    /// patience ran out); else it goes on waiting for fd().
    bool ready();
    /// A new run of the page: its questions are answered from the first.
    void rewind();

  private:
    struct Answered {
        std::string request;
        std::string answer;
        std::exception_ptr failure;
    };
    std::string replay(std::size_t index);

    BackendLink& link_;
    const bool posted_;
    std::vector<Answered> answered_;
    std::size_t next_ = 0;
    std::shared_ptr<BackendJob> pending_;
    std::chrono::steady_clock::time_point deadline_;
    bool gave_up_ = false;
};

/// While it lives, the backend_exchange calls of the link's pages go
/// through wait.
class PageWaitScope {
  public:
    PageWaitScope(BackendLink& link, PageWait& wait);
    ~PageWaitScope();
    PageWaitScope(const PageWaitScope&) = delete;
    PageWaitScope& operator=(const PageWaitScope&) = delete;

  private:
    BackendLink& link_;
    PageWait* before_;
};

/// One exchange with the backend of the running page's server
/// (current_page_server), carried out on the courier's thread. Inside a page
/// that can wait (PageWaitScope) see PageWait; elsewhere the caller waits at
/// most the patience. Throws what the backend throws, and BackendBusy when no
/// answer came within the patience or the courier's queue is full.
std::string backend_exchange(const std::string& request);

/// A request whose answer nobody needs. Inside a page that can wait it is
/// only queued: it reaches the installer in its turn, before the requests
/// sent after it, and the page does not wait (nor run again) for it.
/// Elsewhere it is backend_exchange with the answer dropped. Throws what
/// backend_exchange throws.
void backend_send(const std::string& request);
