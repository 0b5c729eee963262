// "Cookie" headers as browsers (or anyone) send them to the page server. The
// parser must never read past the header's end, every cookie it accepts
// lies whole in the header with its name and value within the limits, and
// the session store gives a browser whose header it refuses no session.
#include <cstring>
#include <map>

#include "fuzz/FuzzInput.h"
#include "web_ui/SessionStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The header as the server hands it over: a C text that ends at its
    // first NUL, in a buffer of exactly that size.
    const std::string text = fuzzText(data, size);
    const std::string header(text.c_str());
    std::map<std::string, std::string> cookies;
    if (SessionStore::parseCookies(header.c_str(), cookies)) {
        FUZZ_CHECK(!cookies.empty());
        for (const auto& cookie : cookies) {
            FUZZ_CHECK(cookie.first.size() <= 5001 && cookie.second.size() <= 5000);
            FUZZ_CHECK(header.find(cookie.first + "=" + cookie.second) != std::string::npos);
            FUZZ_CHECK(cookie.second.find_first_of(";\r\n") == std::string::npos);
        }
    }
    SessionStore store;
    const SessionStore::Result result = store.checkSession("sessionID", header.c_str());
    if (result == SessionStore::BAD_COOKIE || result == SessionStore::UNKNOWN)
        FUZZ_CHECK(store.current() == nullptr);
    return 0;
}
