// The proxy variables of the process's environment that carry credentials, registered as
// secrets so that no log line shows them.
#include "common/system/ProxyEnvironment.h"

#include <cstdlib>

// Cuts the user and password out of proxy URLs and collects the proxy variables that this changes,
// under their own names with the shortened value. Unset variables are skipped.
std::string strip_url_credentials(const std::string& url) {
    const std::size_t scheme = url.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t end = url.find_first_of("/?#", start);
    const std::size_t at = url.rfind('@', end == std::string::npos ? url.size() : end);
    if (at == std::string::npos || at < start) return url;
    return url.substr(0, start) + url.substr(at + 1);
}

ShellExec::Variables proxy_variables_without_credentials() {
    static const char* const names[] = {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy",
                                        "HTTP_PROXY", "HTTPS_PROXY", "FTP_PROXY", "ALL_PROXY"};
    ShellExec::Variables variables;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value == nullptr) continue;
        const std::string stripped = strip_url_credentials(value);
        if (stripped != value) variables.emplace_back(name, stripped);
    }
    return variables;
}
