/*
 * Hands the proxy settings to the downloader and, through FTP_PROXY and HTTP_PROXY, to child
 * processes; three flags remember what was set here, so that a later call with an empty host takes
 * it back.
 */
#include "installer/run/ProxyExport.h"

#include <cstdlib>
#include <string>

#include "common/system/ProxySettings.h"
#include "installer/downloads/Downloader.h"

namespace driver {

namespace {

bool proxyApplied = false;
bool authApplied = false;
bool environmentOwned = false;

void exportAddress(const std::string& address) {
    // One variable set from outside is enough to leave both alone; once written here, both follow
    // each new address.
    if (environmentOwned || (!std::getenv("FTP_PROXY") && !std::getenv("HTTP_PROXY"))) {
        setenv("FTP_PROXY", address.c_str(), 1);
        setenv("HTTP_PROXY", address.c_str(), 1);
        environmentOwned = true;
    }
}

void withdraw() {
    if (environmentOwned) {
        unsetenv("FTP_PROXY");
        unsetenv("HTTP_PROXY");
        environmentOwned = false;
    }
    Downloader::setProxyAuth("", "");
    Downloader::setProxy("", 0);
    proxyApplied = authApplied = false;
}

}  // namespace

void apply_proxy(const ProxySettings& proxy) {
    if (proxy.host.empty()) {
        if (proxyApplied || authApplied) withdraw();
        return;
    }
    proxyApplied = true;
    Downloader::setProxy(proxy.host, proxy.port);
    exportAddress(proxy.host + ":" + std::to_string(proxy.port));
    if (!proxy.user.empty()) {
        authApplied = true;
        Downloader::setProxyAuth(proxy.user, proxy.password);
    } else if (authApplied) {
        // Without this, the credentials of the earlier proxy would stay set for the new one.
        authApplied = false;
        Downloader::setProxyAuth("", "");
    }
}

}  // namespace driver
