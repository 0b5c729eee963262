#include "web_ui/PageBackend.h"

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

PageBackend*& chosen_backend() {
    static PageBackend* backend = nullptr;
    return backend;
}

}  // namespace

void set_page_backend(PageBackend* backend) { chosen_backend() = backend; }

std::string backend_exchange(const std::string& request) {
    static TransportBackend transport;
    PageBackend* backend = chosen_backend();
    return (backend ? *backend : static_cast<PageBackend&>(transport)).exchange(request);
}
