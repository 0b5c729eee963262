#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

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

/// Makes backend the one the pages ask; null puts the installer process back.
void set_page_backend(PageBackend* backend);

/// How long backend_exchange waits for an answer before it gives up with
/// BackendBusy (the default: two seconds).
void set_backend_patience(std::chrono::milliseconds patience);

/// While it lives (on the page server's thread), the exchanges of a form post
/// wait for the installer's answer however long it takes, also for an
/// exchange still under way, instead of answering that the wizard is busy.
class FormPostPatience {
  public:
    explicit FormPostPatience(bool posted);
    ~FormPostPatience();
    FormPostPatience(const FormPostPatience&) = delete;
    FormPostPatience& operator=(const FormPostPatience&) = delete;

  private:
    bool before_;
};

/// One exchange with the current backend, carried out on a thread of its own:
/// the caller waits at most the patience. Throws what the backend throws, and
/// BackendBusy when no answer came within the patience or an earlier
/// exchange that gave up is still waiting for its answer (the installer has
/// not got round to it yet).
std::string backend_exchange(const std::string& request);
