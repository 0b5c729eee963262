#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "httpd/ServerContext.h"
#include "httpd/Worker.h"
#include "httpd/dwhttpd.h"

/// A server of the tests on loopback: started from options (name, value
/// pairs; "ports" defaults to free ports on 127.0.0.1 and [::1]), given its
/// pages by setup, and polled on a thread of its own until destroyed.
/// argv[0] lies in an empty folder, so no configuration file is read.
/// Each poll waits up to pollMilliseconds when nothing is due: a long one
/// shows a server that waits on its sockets for what it could do at once
/// (its first listener then on 127.0.0.1, which the end connects to).
class TestServer {
  public:
    TestServer(const std::string& folder, std::vector<std::pair<std::string, std::string>> options,
               const std::function<void(dwhttpd_ctx*)>& setup = nullptr,
               int pollMilliseconds = 20) {
        bool hasPorts = false;
        for (const auto& option : options) hasPorts |= option.first == "ports";
        if (!hasPorts) options.emplace_back("ports", "127.0.0.1:0,[::1]:0");
        args_.push_back(folder + "/deckwright");
        for (const auto& option : options) {
            args_.push_back("-" + option.first);
            args_.push_back(option.second);
        }
        std::vector<char*> argv;
        for (std::string& arg : args_) argv.push_back(&arg[0]);
        argv.push_back(nullptr);
        ctx_ = dwhttpd_init(static_cast<int>(args_.size()), argv.data());
        if (setup) setup(ctx_);
        pollMilliseconds_ = pollMilliseconds;
        thread_ = std::thread([this] {
            while (!stop_) dwhttpd_poll(ctx_, pollMilliseconds_);
        });
    }
    ~TestServer() {
        stop_ = true;
        if (pollMilliseconds_ > 20) wakeUp();
        thread_.join();
        dwhttpd_fini(ctx_);
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    /// The port of the IPv4 listener (0) or of the IPv6 one (1).
    int port(int index = 0) const { return dwhttpd_get_port(ctx_, index); }
    std::string url(const std::string& path, int index = 0) const {
        return std::string(index == 0 ? "http://127.0.0.1:" : "http://[::1]:") +
               std::to_string(port(index)) + path;
    }

    /// The connections the server holds now (any thread may ask).
    int connections() const {
        int count = 0;
        for (const auto& worker : ctx_->workers) count += worker->connectionCount();
        return count;
    }

  private:
    /// A connection to the first listener ends the poll that waits.
    void wakeUp() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return;
        struct sockaddr_in to = {};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port(0)));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(fd, reinterpret_cast<struct sockaddr*>(&to), sizeof to);
        ::close(fd);
    }

    std::vector<std::string> args_;
    dwhttpd_ctx* ctx_ = nullptr;
    int pollMilliseconds_ = 20;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
