/*
 * Runs a small HTTP server on a thread of its own, so that a test can point a sender at url() and
 * then look at what it sent. The constructor is listening before it returns, so a request may
 * follow at once. The thread takes one connection at a time, reads one request from it, answers,
 * closes it and appends the request to a list that the mutex guards. Test threads get copies of
 * that list.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

/// A report service on 127.0.0.1 for tests: answers every HTTP request with
/// 200 and keeps each request's headers and body. Stops with its owner.
class ReportCollector {
  public:
    struct Request {
        std::string head;
        std::string body;
    };

    ReportCollector() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // Port 0, left by the zeroed address, lets the kernel pick a free port; getsockname() then
        // writes the chosen one into address.
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("the collector cannot listen");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // The shutdown makes the blocked accept4() fail, which ends serve(); the descriptor is closed
    // only after the join, while no thread uses it.
    ~ReportCollector() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    ReportCollector(const ReportCollector&) = delete;
    ReportCollector& operator=(const ReportCollector&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }

    /// Waits until count requests have arrived (a generous bound keeps a
    /// broken sender from hanging the test); answers those that did.
    std::vector<Request> waitFor(std::size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(60),
                          [&] { return requests_.size() >= count; });
        return requests_;
    }
    std::vector<Request> received() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

  private:
    void serve() {
        for (;;) {
            const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) return;
            Request request = readRequest(connection);
            const char answer[] =
                "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            (void)!::write(connection, answer, sizeof answer - 1);
            ::close(connection);
            // Stored after the answer went out, so a sender may be done before its request shows
            // in received(); waitFor() covers that gap.
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(std::move(request));
            arrived_.notify_all();
        }
    }
    static Request readRequest(int connection) {
        std::string data;
        char buffer[65536];
        std::string::size_type headEnd = std::string::npos;
        std::size_t length = 0;
        for (;;) {
            if (headEnd == std::string::npos &&
                (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                // Matched in this exact spelling and only within the head; without it length stays
                // 0 and the head's end completes the request.
                const std::string::size_type field = data.find("Content-Length: ");
                if (field != std::string::npos && field < headEnd)
                    length = std::strtoul(data.c_str() + field + 16, nullptr, 10);
            }
            // The 4 is the blank line's "\r\n\r\n": a head of 120 bytes with "Content-Length: 50"
            // is complete at 174 bytes.
            if (headEnd != std::string::npos && data.size() >= headEnd + 4 + length) break;
            const ssize_t got = ::read(connection, buffer, sizeof buffer);
            if (got <= 0) break;
            data.append(buffer, static_cast<std::size_t>(got));
        }
        if (headEnd == std::string::npos) return {data, ""};
        return {data.substr(0, headEnd), data.substr(headEnd + 4)};
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Request> requests_;
};
