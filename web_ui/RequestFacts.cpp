// Facts of a request: whether the browser came over HTTPS (a trusted proxy's word counts)
// and whether it is a script's background request.
#include "web_ui/RequestFacts.h"

#include <cstring>

#include "httpd/dwhttpd.h"
#include "web_ui/PageServerState.h"

namespace {

const std::string& trusted_proxy() { return current_page_server().trusted_proxy; }

bool from_trusted_proxy(dwhttpd_arg* arg) {
    const char* remote = dwhttpd_get_env(arg, "REMOTE_ADDR");
    return !trusted_proxy().empty() && remote && trusted_proxy() == remote;
}

}  // namespace

bool is_https_request(dwhttpd_arg* arg) {
    const char* forwarded = dwhttpd_get_header(arg, "X-Forwarded-Proto");
    if (forwarded && from_trusted_proxy(arg)) return std::strcmp(forwarded, "https") == 0;
    return dwhttpd_get_env(arg, "HTTPS") != nullptr;
}

bool is_ajax_request(dwhttpd_arg* arg) {
    const char* requested_with = dwhttpd_get_header(arg, "X-Requested-With");
    return requested_with && std::strcmp(requested_with, "XMLHttpRequest") == 0;
}
