// Request heads as the embedded HTTP server receives them from clients, and
// the path of their target as the dispatcher cleans it. The parser must
// never read past what it was given, a complete head is never longer than
// the data, and a cleaned path holds no segment that begins with a dot, so
// it can never climb out of the folder it is appended to.
#include <cstring>

#include "fuzz/FuzzInput.h"
#include "httpd/HttpRequest.h"
#include "httpd/UriPath.h"
#include "httpd/dwhttpd.h"

namespace {

void checkCleanPath(std::string path) {
    if (!decodeUriPath(&path)) return;
    cleanUriPath(&path);
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        if (path[i] == '/' || path[i] == '\\') FUZZ_CHECK(path[i + 1] != '.' && path[i + 1] != '/');
}

void checkForm(const std::string& body) {
    char value[64];
    const int n =
        dwhttpd_get_var("a", body.data(), static_cast<int>(body.size()), value, sizeof value);
    FUZZ_CHECK(n < static_cast<int>(sizeof value));
    if (n >= 0) FUZZ_CHECK(std::strlen(value) <= static_cast<std::size_t>(n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly the input's size, so that a read past it is caught.
    const std::string text = fuzzText(data, size);
    HttpRequest request;
    const HttpParseResult result = parseHttpRequest(text.data(), text.size(), 4096, &request);
    if (result.kind == HttpParseResult::kRefused) {
        FUZZ_CHECK(result.status >= 400 && result.status <= 505);
        return 0;
    }
    if (result.kind != HttpParseResult::kComplete) return 0;
    FUZZ_CHECK(result.headLength <= text.size() && result.headLength <= 4096);
    FUZZ_CHECK(request.major == 1 && request.minor <= 1);
    FUZZ_CHECK(!request.target.empty());
    for (const auto& header : request.headers) {
        std::time_t when;
        parseHttpDate(header.second, &when);
        matchUriPattern(header.second.c_str(), request.target.c_str());
    }
    const std::string target = request.target.substr(0, request.target.find('?'));
    checkCleanPath(target);
    checkForm(text.substr(result.headLength));
    return 0;
}
