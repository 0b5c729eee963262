#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "common/system/POpen.h"

/// A plain TCP client of the tests. Reads wait for data or the end of the
/// stream, never for a fixed time; the limit only keeps a broken server from
/// hanging the test.
class RawClient {
  public:
    /// from: the address the client sends from (empty: the system's
    /// choice); any 127.0.0.x address is the loopback's own, an IPv6 one
    /// must be routed to the loopback (a test's private network namespace).
    /// receiveBuffer: the socket's receive buffer in bytes (0: the system's),
    /// small for a client that takes an answer slowly.
    explicit RawClient(int port, const std::string& address = "127.0.0.1",
                       const std::string& from = std::string(), int receiveBuffer = 0) {
        const bool six = address.find(':') != std::string::npos;
        fd_ = ::socket(six ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (receiveBuffer > 0)
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        if (!from.empty() && !bindTo(from)) {
            ::close(fd_);
            throw std::runtime_error("cannot send from " + from);
        }
        int result = -1;
        if (six) {
            sockaddr_in6 to = {};
            to.sin6_family = AF_INET6;
            to.sin6_port = htons(static_cast<uint16_t>(port));
            inet_pton(AF_INET6, address.c_str(), &to.sin6_addr);
            result = ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to);
        } else {
            sockaddr_in to = {};
            to.sin_family = AF_INET;
            to.sin_port = htons(static_cast<uint16_t>(port));
            inet_pton(AF_INET, address.c_str(), &to.sin_addr);
            result = ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to);
        }
        if (result != 0) {
            ::close(fd_);
            throw std::runtime_error("cannot connect to port " + std::to_string(port));
        }
    }
    ~RawClient() { ::close(fd_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    int fd() const { return fd_; }
    /// Sends all of text; false when the server closed.
    bool send(const std::string& text) {
        std::size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t n = ::send(fd_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }
    /// Everything until the server closes.
    std::string readAll() {
        std::string text;
        while (readSome(&text)) {
        }
        return text;
    }
    /// One response: the head and as many body bytes as its Content-Length
    /// says (or all until the close without one).
    std::string readResponse(bool headOnly = false) {
        std::size_t end;
        while ((end = pending_.find("\r\n\r\n")) == std::string::npos)
            if (!readSome(&pending_)) return take(pending_.size());
        const std::string head = pending_.substr(0, end + 4);
        const std::size_t at = headOnly ? std::string::npos : head.find("Content-Length: ");
        if (headOnly) return take(head.size());
        if (at == std::string::npos) {
            while (readSome(&pending_)) {
            }
            return take(pending_.size());
        }
        const std::size_t length = std::strtoul(head.c_str() + at + 16, nullptr, 10);
        while (pending_.size() < head.size() + length)
            if (!readSome(&pending_)) break;
        return take(std::min(pending_.size(), head.size() + length));
    }
    /// Reads until text has come (true) or the stream ends (false).
    bool readUntil(const std::string& text) {
        while (pending_.find(text) == std::string::npos)
            if (!readSome(&pending_)) return false;
        return true;
    }
    /// Takes at most n bytes of what has come, without waiting: the count,
    /// 0 when nothing has come, -1 once the server has closed (or reset)
    /// the connection.
    long takeNow(std::size_t n) {
        char buffer[65536];
        const ssize_t got = ::recv(fd_, buffer, std::min(n, sizeof buffer), MSG_DONTWAIT);
        if (got > 0) {
            pending_.append(buffer, static_cast<std::size_t>(got));
            return got;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
        ended_ = true;
        return -1;
    }
    /// What has come and no read has taken yet.
    const std::string& pending() const { return pending_; }
    /// Whether the server closes the connection: reads to its end, false
    /// when nothing more comes for a long while without the end.
    bool closedByServer() {
        std::string rest;
        while (readSome(&rest)) {
        }
        return ended_;
    }

  private:
    bool bindTo(const std::string& from) {
        if (from.find(':') == std::string::npos) {
            sockaddr_in source = {};
            source.sin_family = AF_INET;
            inet_pton(AF_INET, from.c_str(), &source.sin_addr);
            return ::bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0;
        }
        sockaddr_in6 source = {};
        source.sin6_family = AF_INET6;
        const int one = 1;
        return inet_pton(AF_INET6, from.c_str(), &source.sin6_addr) == 1 &&
               ::setsockopt(fd_, IPPROTO_IP, IP_FREEBIND, &one, sizeof one) == 0 &&
               ::bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0;
    }
    bool readSome(std::string* into) {
        struct pollfd entry = {fd_, POLLIN, 0};
        if (::poll(&entry, 1, 20000) <= 0) return false;  // no answer at all
        char buffer[65536];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            ended_ = true;
            return false;
        }
        into->append(buffer, static_cast<std::size_t>(n));
        return true;
    }
    std::string take(std::size_t n) {
        const std::string text = pending_.substr(0, n);
        pending_.erase(0, n);
        return text;
    }

    int fd_;
    std::string pending_;
    bool ended_ = false;  ///< the server closed (or reset) the connection
};

/// The status code of a response text, or 0.
inline int statusOf(const std::string& response) {
    if (response.compare(0, 9, "HTTP/1.1 ") != 0) return 0;
    return std::atoi(response.c_str() + 9);
}

/// Runs a command line (through the shell) and returns its standard output;
/// *status gets its exit status.
inline std::string runCommand(const std::string& command, int* status = nullptr) {
    std::ostringstream out, err;
    const int code = exec_command(command, false, false, &out, &err);
    if (status) *status = code;
    return out.str();
}
