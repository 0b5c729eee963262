#pragma once

// What the tests of the downloads share: a loopback mirror in a fixture that
// keeps the run's progress block and lock private, short retry waits, and
// recorders of the progress values.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/make_shared.hpp>
#include <chrono>
#include <cstdlib>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/progress/ProgressValue.h"
#include "installer/downloads/Downloader.h"
#include "tests/common/progress/RecordingObserver.h"
#include "tests/support/ProcessTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"
#include "tests/support/sandbox/MirrorServer.h"

using sandbox::MirrorFault;

/// A test against a mirror on 127.0.0.1 serving `root_`. The downloads'
/// settings (downloads_) start from their defaults, but with retry waits of
/// a millisecond per countdown second; proxy variables of the environment
/// are removed so that nothing leaves the loopback.
class DownloadTest : public ::testing::Test, protected PrivateRunTest {
  protected:
    void SetUp() override {
        REQUIRE_PRIVATE_IPC();
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                 "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"})
            ::unsetenv(name);
        downloads_.countdownTick = std::chrono::milliseconds(1);
        Log::file_level = Log::DEBUG;
    }

    /// The paths of the requests the mirror saw, in order.
    std::vector<std::string> requestedPaths() const {
        std::vector<std::string> paths;
        for (const sandbox::MirrorRequest& request : mirror_.requests())
            paths.push_back(request.target);
        return paths;
    }

    DownloadSettings downloads_;
    TempDir root_{"deckwright-mirror-root"};
    sandbox::MirrorServer mirror_{root_.path()};
};

/// Records the countdown seconds a retry value shows ("... Will retry in 7
/// second(s)...") and runs an optional action at the first of them.
class CountdownRecorder : public ProgressValueObserver {
  public:
    explicit CountdownRecorder(const Downloader::ValuePtr& retries) : retries_(retries) {}

    void update() override {
        std::smatch match;
        const std::string message = retries_->message();
        if (!std::regex_search(message, match, std::regex(" in ([0-9]+) second"))) return;
        seconds.push_back(std::stoi(match[1]));
        if (seconds.size() == 1 && on_first) on_first();
    }

    std::vector<int> seconds;
    std::function<void()> on_first;

  private:
    Downloader::ValuePtr retries_;
};

/// The countdown seconds of waits of 3, 7 and 15 seconds, as many as given.
inline std::vector<int> countdownOf(std::initializer_list<int> waits) {
    std::vector<int> seconds;
    for (int wait : waits)
        for (int s = wait; s > 0; --s) seconds.push_back(s);
    return seconds;
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A TCP listener on 127.0.0.1 that never accepts: connections complete in
/// its backlog and then hear nothing. Shows whether a client connected, and
/// plays a server that never answers.
class SilentListener {
  public:
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd_, 8) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return port_; }
    /// Whether a connection waits in the backlog.
    bool connected() const {
        pollfd ready{fd_, POLLIN, 0};
        return ::poll(&ready, 1, 0) == 1;
    }

  private:
    int fd_ = -1;
    int port_ = 0;
};
