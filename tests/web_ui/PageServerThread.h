#pragma once

#include <signal.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "tests/httpd/RawClient.h"
#include "web_ui/PageServer.h"

/// The real page server of the web wizard on a thread of the test, on a free
/// loopback port, over plain HTTP unless the settings name a certificate.
/// The constructor returns once the server listens; the destructor stops it
/// and waits for its thread. The pages ask the backend that the settings name
/// (a StandInBackend), or the installer over the web transport
/// (FixtureBackend) when they name none. The server's state is a fresh one
/// of this object's own (state()).
///
/// Like its own process, the server reaps every child of the process as it
/// ends (SIGCHLD): while it runs, the test cannot wait for a program it
/// started (use a client in the test's own process). The destructor puts the
/// test's own SIGCHLD action back.
class PageServerThread {
  public:
    /// document_root: an empty folder of the test's; web_secret: the secret
    /// of the one-time link (empty: none), handed over as the launcher does;
    /// settings: anything else the test wants (a certificate, a trusted proxy,
    /// the backend); sessions: the server's store of login sessions.
    explicit PageServerThread(const std::string& document_root,
                              const std::string& web_secret = std::string(),
                              PageServerSettings settings = PageServerSettings(),
                              SessionStore sessions = SessionStore())
        : state_(std::move(sessions)) {
        ::sigaction(SIGCHLD, nullptr, &old_child_action_);
        if (web_secret.empty())
            ::unsetenv("WEB_SECRET");
        else
            ::setenv("WEB_SECRET", web_secret.c_str(), 1);
        settings.port = 0;
        settings.document_root = document_root;
        settings.stop_flag = &stop_;
        settings.poll_milliseconds = 20;
        settings.ready = [this](int port) {
            std::lock_guard<std::mutex> lock(mutex_);
            port_ = port;
            started_.notify_all();
        };
        thread_ = std::thread([this, settings] { status_ = run_web_server(settings, state_); });
        std::unique_lock<std::mutex> lock(mutex_);
        started_.wait(lock, [this] { return port_ != 0; });
    }
    ~PageServerThread() {
        stop_ = true;
        thread_.join();
        ::sigaction(SIGCHLD, &old_child_action_, nullptr);
    }
    PageServerThread(const PageServerThread&) = delete;
    PageServerThread& operator=(const PageServerThread&) = delete;

    /// Tells the server to stop, as SIGTERM does in its own process, and
    /// returns at once: it finishes the requests it has begun first.
    void requestStop() { stop_ = true; }

    int port() const { return port_; }
    /// The server's state; the test reads it (or changes it) only while no
    /// request is under way.
    PageServerState& state() { return state_; }
    /// The address of path on this server, for a browser.
    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// The whole answer to a GET of path with the extra header lines given
    /// (each ending "\r\n").
    std::string get(const std::string& path, const std::string& headers = std::string()) const {
        RawClient client(port_);
        client.send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                    headers + "\r\n");
        return client.readAll();
    }

  private:
    struct sigaction old_child_action_ {};
    PageServerState state_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable started_;
    int port_ = 0;
    int status_ = 0;
    std::thread thread_;
};
