// The client's side of a connection: a non-blocking socket, plain or TLS, read and written
// without ever waiting.
#include "httpd/ClientSocket.h"

#include <openssl/err.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

// Owns fd from the start, even on failure: it is then closed and set to -1, which is what ok()
// tests.
ClientSocket::ClientSocket(int fd, SSL_CTX* tls) : fd_(fd) {
    if (!tls) return;
    ssl_ = SSL_new(tls);
    if (!ssl_ || SSL_set_fd(ssl_, fd) != 1) {
        if (ssl_) SSL_free(ssl_);
        ssl_ = nullptr;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // Output is handed over in pieces from a buffer that moves.
    SSL_set_mode(ssl_, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // Selects the server's role only; the handshake itself advances inside later read and write
    // calls.
    SSL_set_accept_state(ssl_);
}

ClientSocket::~ClientSocket() {
    // SSL_set_fd does not hand the descriptor to the session, so it is closed separately.
    if (ssl_) SSL_free(ssl_);
    if (fd_ >= 0) ::close(fd_);
}

// SSL_get_error must come before the queue is cleared. The queue belongs to the thread, so an
// error left in it could be blamed on the next connection.
long ClientSocket::tlsResult(int result) {
    if (result > 0) return result;
    const int code = SSL_get_error(ssl_, result);
    ERR_clear_error();
    wantWrite_ = code == SSL_ERROR_WANT_WRITE;
    if (code == SSL_ERROR_WANT_READ || code == SSL_ERROR_WANT_WRITE) return kWouldBlock;
    if (code == SSL_ERROR_ZERO_RETURN) return 0;
    return kFailed;
}

long ClientSocket::handshake() {
    if (handshakeDone_) return 1;
    const long result = tlsResult(SSL_accept(ssl_));
    if (result > 0) handshakeDone_ = true;
    // A handshake ended by the client becomes kFailed, because read would pass a 0 on as an
    // ordinary end of stream.
    return result > 0 ? 1 : (result == 0 ? kFailed : result);
}

long ClientSocket::read(char* buffer, std::size_t size) {
    // Cleared first, as the plain path never sets it.
    wantWrite_ = false;
    if (ssl_) {
        const long shaken = handshake();
        if (shaken != 1) return shaken;
        return tlsResult(SSL_read(ssl_, buffer, static_cast<int>(size)));
    }
    const ssize_t n = ::recv(fd_, buffer, size, 0);
    if (n >= 0) return n;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? kWouldBlock : kFailed;
}

long ClientSocket::write(const char* data, std::size_t size) {
    wantWrite_ = false;
    if (ssl_) {
        const long shaken = handshake();
        if (shaken != 1) return shaken;
        const long n = tlsResult(SSL_write(ssl_, data, static_cast<int>(size)));
        // write has no end-of-stream result, so a closed TLS session counts as a failure.
        return n == 0 ? kFailed : n;
    }
    // Without the flag, a client that has gone would raise SIGPIPE in the server.
    const ssize_t n = ::send(fd_, data, size, MSG_NOSIGNAL);
    if (n > 0) return n;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return kWouldBlock;
    return kFailed;
}

bool ClientSocket::hasPending() const { return ssl_ && SSL_pending(ssl_) > 0; }

void ClientSocket::shutdownOutput() { ::shutdown(fd_, SHUT_WR); }

void ClientSocket::resetOnClose() {
    // Lingering switched on with zero seconds makes close discard unsent data and send a reset.
    const struct linger reset = {1, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
}

void ClientSocket::limitSendBuffer(int bytes) {
    if (bytes > 0) ::setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
}

int clientSendBuffer() {
    const int wanted = 128 * 1024;
    FILE* limits = std::fopen("/proc/sys/net/ipv4/tcp_wmem", "re");
    if (!limits) return wanted;
    long least = 0, initial = 0, most = 0;
    const bool read = std::fscanf(limits, "%ld %ld %ld", &least, &initial, &most) == 3;
    std::fclose(limits);
    // A largest size of 4194304 leaves the 131072 wanted; one of 131072 gives 65536. Unreadable
    // limits also give the wanted size.
    return read && most / 2 < wanted ? static_cast<int>(most / 2) : wanted;
}
