#pragma once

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

/// Makes backend the one the pages ask; null puts the installer process back.
void set_page_backend(PageBackend* backend);

/// One exchange with the current backend.
std::string backend_exchange(const std::string& request);
