#pragma once

#include <sys/types.h>

#include <string>

namespace bench {

/// A server on 127.0.0.1 that answers every HTTP request with one file, sent
/// by the kernel (sendfile), so that it costs a download benchmark next to
/// nothing: the script mirror of the tests reads the whole file into its
/// own memory and writes it in pieces, which limits what it is compared with.
///
/// The server is a child process (made with fork, so create it before any
/// thread starts); it serves one connection at a time, closes each after
/// the answer, and is stopped and reaped by the destructor (it dies with the
/// benchmark too). Throws std::runtime_error when it cannot listen.
class LoopbackFileServer {
  public:
    explicit LoopbackFileServer(const std::string& path);
    ~LoopbackFileServer();
    LoopbackFileServer(const LoopbackFileServer&) = delete;
    LoopbackFileServer& operator=(const LoopbackFileServer&) = delete;

    /// "http://127.0.0.1:<port>/".
    std::string url() const;

  private:
    int port_ = 0;
    pid_t child_ = -1;
};

}  // namespace bench
