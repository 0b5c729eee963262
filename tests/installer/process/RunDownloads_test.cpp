// The run's downloads made from the options: every field of the proxy and
// the retries reach the program's own downloads, and the proxy's address
// the environment of its children.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "installer/downloads/DownloadSettings.h"
#include "installer/options/Options.h"
#include "installer/process/ProxyExport.h"

namespace run_downloads_test {

/// Clears the proxy variables before and after, and takes back what the
/// program exported.
class ProxyVariables {
  public:
    ProxyVariables() { clear(); }
    ~ProxyVariables() {
        driver::apply_proxy(ProxySettings());
        clear();
    }
    static void clear() {
        for (const char* name : {"HTTP_PROXY", "FTP_PROXY"}) unsetenv(name);
    }
    static std::string get(const char* name) {
        const char* value = std::getenv(name);
        return value ? value : "<unset>";
    }
};

Options withProxy(const std::string& user, const std::string& password, int retries) {
    Options options;
    options.proxy.host = "proxy.example";
    options.proxy.port = 8118;
    options.proxy.user = user;
    options.proxy.password = password;
    options.downloadRetryCount = retries;
    return options;
}

std::string fields(const DownloadSettings& downloads) {
    return downloads.proxy.user + ":" + downloads.proxy.password + "@" + downloads.proxy.host +
           ":" + std::to_string(downloads.proxy.port) +
           " retries=" + std::to_string(downloads.retries) + " ca=" + downloads.caCertificates;
}

TEST(RunDownloads, EachFieldOfTheOptionsReachesTheDownloads) {
    const struct {
        const char* what;
        Options options;
        std::string downloads;
        std::string exported;  ///< HTTP_PROXY and FTP_PROXY afterwards
    } rows[] = {
        {"a proxy with credentials and retries", withProxy("ops", "s3cret", 7),
         "ops:s3cret@proxy.example:8118 retries=7 ca=", "proxy.example:8118"},
        {"a password without a user is not sent", withProxy("", "s3cret", 1),
         ":@proxy.example:8118 retries=1 ca=", "proxy.example:8118"},
        {"a run without options", Options(), ":@:3128 retries=3 ca=", "<unset>"},
    };
    for (const auto& row : rows) {
        ProxyVariables variables;
        EXPECT_EQ(row.downloads, fields(driver::run_downloads(row.options))) << row.what;
        EXPECT_EQ(row.exported, ProxyVariables::get("HTTP_PROXY")) << row.what;
        EXPECT_EQ(row.exported, ProxyVariables::get("FTP_PROXY")) << row.what;
    }
}

}  // namespace run_downloads_test
