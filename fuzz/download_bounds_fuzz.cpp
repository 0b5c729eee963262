// The bounds of a download: the input (after its first byte) is what a
// server on 127.0.0.1 answers, byte for byte, to every request; with bit 0
// of the first byte the server then keeps the connection open instead of
// closing it. Whatever the answer, the download must end within its time
// and never hand more than its size limit to its target.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "common/base/error.h"
#include "fuzz/FuzzInput.h"
#include "installer/downloads/Downloader.h"

namespace {

/// Answers every connection with the current answer. Made once; its thread
/// lives as long as the process.
class LoopbackServer {
  public:
    LoopbackServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        FUZZ_CHECK(listener_ >= 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        FUZZ_CHECK(::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0);
        FUZZ_CHECK(::listen(listener_, 8) == 0);
        FUZZ_CHECK(::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0);
        port_ = ntohs(address.sin_port);
        std::thread([this] { serve(); }).detach();
    }

    int port() const { return port_; }

    void setAnswer(const std::string& answer, bool keep_open) {
        std::lock_guard<std::mutex> guard(mutex_);
        answer_ = answer;
        keep_open_ = keep_open;
    }

  private:
    void serve() {
        for (;;) {
            const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            std::string answer;
            bool keep_open;
            {
                std::lock_guard<std::mutex> guard(mutex_);
                answer = answer_;
                keep_open = keep_open_;
            }
            readRequest(connection);
            for (std::size_t sent = 0; sent < answer.size();) {
                const ssize_t n =
                    ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            if (keep_open) waitForClose(connection);
            ::close(connection);
        }
    }

    /// Reads up to the end of the request's header (or what comes within
    /// a second).
    static void readRequest(int connection) {
        std::string request;
        char buffer[4096];
        pollfd readable = {connection, POLLIN, 0};
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 &&
               ::poll(&readable, 1, 1000) > 0) {
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
    }

    /// Holds the connection until the client closes it (at most 10 s).
    static void waitForClose(int connection) {
        char buffer[4096];
        pollfd readable = {connection, POLLIN, 0};
        while (::poll(&readable, 1, 10000) > 0 &&
               ::recv(connection, buffer, sizeof buffer, 0) > 0) {
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::string answer_;
    bool keep_open_ = false;
};

LoopbackServer& server() {
    static LoopbackServer* instance = [] {
        // Nothing may leave the loopback: no proxy from the environment.
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            ::unsetenv(name);
        return new LoopbackServer;
    }();
    return *instance;
}

/// One retry with a short countdown, and no proxy.
DownloadSettings quickDownloads() {
    DownloadSettings downloads;
    downloads.retries = 1;
    downloads.countdownTick = std::chrono::milliseconds(1);
    return downloads;
}

constexpr std::uint64_t kMaxBytes = 4096;
constexpr int kMaxSeconds = 1;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    server().setAnswer(fuzzText(data + 1, size - 1), (data[0] & 1) != 0);
    std::unique_ptr<Downloader> downloader = Downloader::create("file", quickDownloads());
    downloader->addSource("http://127.0.0.1:" + std::to_string(server().port()) + "/");
    Downloader::Limits limits;
    limits.max_bytes = kMaxBytes;
    limits.max_time = std::chrono::seconds(kMaxSeconds);
    downloader->setLimits(limits);
    std::ostringstream body;
    const auto start = std::chrono::steady_clock::now();
    try {
        downloader->download(body);
    } catch (const error&) {
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    FUZZ_CHECK(body.str().size() <= kMaxBytes);
    // Two attempts of at most a second each, the wait between them and
    // the connections.
    FUZZ_CHECK(took.count() < 2 * kMaxSeconds + 5);
    return 0;
}
