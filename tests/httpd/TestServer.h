#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "httpd/dwhttpd.h"

/// A server of the tests on loopback: started from options (name, value
/// pairs; "ports" defaults to free ports on 127.0.0.1 and [::1]), given its
/// pages by setup, and polled on a thread of its own until destroyed.
/// argv[0] lies in an empty folder, so no configuration file is read.
class TestServer {
  public:
    TestServer(const std::string& folder, std::vector<std::pair<std::string, std::string>> options,
               const std::function<void(dwhttpd_ctx*)>& setup = nullptr) {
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
        thread_ = std::thread([this] {
            while (!stop_) dwhttpd_poll(ctx_, 20);
        });
    }
    ~TestServer() {
        stop_ = true;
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

  private:
    std::vector<std::string> args_;
    dwhttpd_ctx* ctx_ = nullptr;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
