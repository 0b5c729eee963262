// Makes the options' proxy effective for the run: the downloads' settings and the proxy's
// address, without credentials, exported to the environment.
#include "installer/process/ProxyExport.h"

#include <cstdlib>
#include <string>

#include "common/system/ProxySettings.h"
#include "installer/options/Options.h"

namespace driver {

namespace {

bool environmentOwned = false;

void exportAddress(const std::string& address) {
    if (environmentOwned || (!std::getenv("FTP_PROXY") && !std::getenv("HTTP_PROXY"))) {
        setenv("FTP_PROXY", address.c_str(), 1);
        setenv("HTTP_PROXY", address.c_str(), 1);
        environmentOwned = true;
    }
}

void withdraw() {
    if (!environmentOwned) return;
    unsetenv("FTP_PROXY");
    unsetenv("HTTP_PROXY");
    environmentOwned = false;
}

}  // namespace

DownloadSettings apply_proxy(const ProxySettings& proxy) {
    DownloadSettings downloads;
    if (proxy.host.empty()) {
        withdraw();
        return downloads;
    }
    downloads.proxy.host = proxy.host;
    downloads.proxy.port = proxy.port;
    exportAddress(proxy.host + ":" + std::to_string(proxy.port));
    // A password without a user is not sent.
    if (!proxy.user.empty()) {
        downloads.proxy.user = proxy.user;
        downloads.proxy.password = proxy.password;
    }
    return downloads;
}

DownloadSettings run_downloads(const Options& options) {
    DownloadSettings downloads = apply_proxy(options.proxy);
    downloads.retries = static_cast<unsigned int>(options.downloadRetryCount);
    return downloads;
}

}  // namespace driver
