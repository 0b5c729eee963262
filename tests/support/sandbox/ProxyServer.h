#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"

namespace sandbox {

/// What the proxy is made with.
struct ProxyOptions {
    /// Basic authentication: clients must give this user and password
    /// (none when the user is empty).
    std::string user;
    std::string password;
    /// Host names that only the proxy can resolve, each with its address:
    /// the proxy runs in a private mount namespace with its own /etc/hosts.
    std::vector<std::pair<std::string, std::string>> hosts;
};

/// A forward HTTP proxy (tinyproxy) on 127.0.0.1 for tests, on a free port,
/// with its configuration, pid file and log in a temporary folder of its
/// own. The constructor returns once the proxy accepts connections; the
/// destructor stops it, and it dies with a killed test.
///
///     sandbox::ProxyServer proxy({"joe", "secret", {{"mirror.test", "127.0.0.1"}}});
///     curl -x proxy.url() --proxy-user joe:secret http://mirror.test:<port>/x
///
/// tinyproxy refuses port 0, so a free port is picked first and another is
/// tried when someone takes it meanwhile. With hosts, the proxy sees its
/// own /etc/hosts (bind-mounted in a private mount namespace): those names
/// resolve for the proxy only, never for the test, and never through DNS.
/// Unauthenticated or wrongly authenticated requests get tinyproxy's 401.
class ProxyServer {
  public:
    /// Throws std::runtime_error with the proxy's output when it cannot start.
    explicit ProxyServer(const ProxyOptions& options);
    ~ProxyServer();
    ProxyServer(const ProxyServer&) = delete;
    ProxyServer& operator=(const ProxyServer&) = delete;

    int port() const { return port_; }
    /// "http://127.0.0.1:<port>".
    std::string url() const;
    /// The proxy's log (connections and the requests it forwarded).
    std::string logText() const;

  private:
    /// Starts the proxy on port; false when the port was taken meanwhile.
    bool start(const ProxyOptions& options, int port);
    void writeConfiguration(const ProxyOptions& options, int port) const;

    TempDir dir_;
    std::unique_ptr<ChildProcess> process_;
    int port_ = 0;
};

}  // namespace sandbox
