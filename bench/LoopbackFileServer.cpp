/*
 * Serves one file over HTTP from a forked child process. The constructor opens the file and a
 * loopback listening socket, then forks; the child loops over accepting, reading a request head
 * and sending the file, while the parent keeps only the port and the child's pid. The child
 * inherits both descriptors, so they must exist before the fork.
 */
#include "bench/LoopbackFileServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace bench {
namespace {

/// Reads the request up to the blank line that ends its head.
bool readRequestHead(int connection) {
    char buffer[4096];
    std::string head;
    // The end marker may be split between two reads, so the whole head is searched each time. A
    // head that reaches 65536 bytes without it also ends the loop and counts as read.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        const ssize_t n = ::read(connection, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        head.append(buffer, std::size_t(n));
    }
    return true;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

void answer(int connection, int file, off_t size) {
    if (!readRequestHead(connection)) return;
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                             "Content-Length: " +
                             std::to_string(size) + "\r\nConnection: close\r\n\r\n";
    if (!writeAll(connection, head)) return;
    // sendfile advances this offset and leaves the descriptor's own position alone, so the next
    // connection starts at byte 0 again.
    off_t offset = 0;
    while (offset < size) {
        const ssize_t n = ::sendfile(connection, file, &offset, std::size_t(size - offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
    }
}

[[noreturn]] void serve(int listener, int file, off_t size) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (;;) {
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            // A client that gave up before being accepted must not end the server.
            if (errno == EINTR || errno == ECONNABORTED) continue;
            ::_exit(1);
        }
        answer(connection, file, size);
        ::shutdown(connection, SHUT_WR);
        ::close(connection);
    }
}

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

LoopbackFileServer::LoopbackFileServer(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) fail("open " + path);
    struct stat facts {};
    ::fstat(file, &facts);
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) fail("socket");
    // The port stays 0, so the kernel picks a free one, which getsockname then reports.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 16) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        fail("listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    // The socket already listens here, so a client may connect before the child first accepts: the
    // connection waits in the backlog.
    child_ = ::fork();
    if (child_ < 0) fail("fork");
    if (child_ == 0) serve(listener, file, facts.st_size);
    ::close(listener);
    ::close(file);
}

LoopbackFileServer::~LoopbackFileServer() {
    ::kill(child_, SIGKILL);
    // RUSAGE_CHILDREN includes the server's CPU time only after this wait.
    int status = 0;
    ::waitpid(child_, &status, 0);
}

std::string LoopbackFileServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

}  // namespace bench
