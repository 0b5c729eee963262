#pragma once

#include <openssl/ssl.h>
#include <sys/types.h>

#include <cstddef>

/// The client's side of a connection: a non-blocking socket, plain or TLS.
/// Owns the descriptor and the TLS session and closes both (without a TLS
/// close notification) when destroyed.
class ClientSocket {
  public:
    /// Results of read and write besides a byte count.
    static const long kWouldBlock = -1;
    static const long kFailed = -2;

    /// Takes fd; with tls a session is made on it and the handshake begun.
    /// ok() is false when the session could not be made.
    ClientSocket(int fd, SSL_CTX* tls);
    ~ClientSocket();
    ClientSocket(const ClientSocket&) = delete;
    ClientSocket& operator=(const ClientSocket&) = delete;

    bool ok() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    bool isTls() const { return ssl_ != nullptr; }

    /// Bytes read (> 0), 0 at the end of the stream, kWouldBlock or kFailed.
    /// A TLS read first finishes the handshake.
    long read(char* buffer, std::size_t size);
    /// Bytes written (> 0), kWouldBlock or kFailed.
    long write(const char* data, std::size_t size);
    /// Whether the TLS layer holds decrypted bytes that poll cannot see.
    bool hasPending() const;
    /// Whether the last kWouldBlock waits for the socket to take output
    /// (a TLS renegotiation or handshake step) rather than for input.
    bool wantsWrite() const { return wantWrite_; }
    /// No more output: a plain socket is shut for writing, so the client
    /// sees the end while what it still sends can be read and dropped.
    void shutdownOutput();
    /// Makes the close a reset: what the kernel still holds for the client
    /// is dropped at once instead of being retried for minutes by a socket
    /// no one owns any more.
    void resetOnClose();
    /// Bounds what the kernel holds of the answers for the client to bytes
    /// (the kernel counts twice that with its own bookkeeping), so that
    /// what a slow client has not taken waits in the server, whose rate
    /// check sees it.
    void limitSendBuffer(int bytes);

  private:
    long tlsResult(int result);
    /// 1 once the handshake is done, else kWouldBlock or kFailed.
    long handshake();

    int fd_;
    SSL* ssl_ = nullptr;
    bool handshakeDone_ = false;
    bool wantWrite_ = false;
};

/// The send buffer to give each client's socket (ClientSocket::limitSendBuffer):
/// 128 KiB, or half the system's largest TCP send buffer when that is
/// smaller, so a connection never holds more than the system would let it.
int clientSendBuffer();
