#pragma once

#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "httpd/FileCache.h"

class Connection;
struct dwhttpd_ctx;

/// Serves a set of connections. A worker of a single-worker server has no
/// thread: dwhttpd_poll merges its descriptors into its own poll() and
/// serves it on the caller's thread. Each worker of a server with several
/// runs a thread of its own and receives new sockets through its control
/// channel.
class Worker {
  public:
    enum class Mode { kCallerThread, kOwnThread };

    Worker(dwhttpd_ctx* ctx, Mode mode);
    /// Stops the thread and ends every connection (unfinished handlers get
    /// their last call).
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Takes an accepted socket (its client's network already counted).
    /// On a worker with its own thread the socket travels through the
    /// control channel; call this from the listener's thread.
    void hand(int fd, bool tls, const struct sockaddr_storage& peer);
    int connectionCount() const { return count_.load(); }
    /// The connections serving a request (not waiting for one, nor
    /// closing). Only for a worker without a thread of its own.
    int requestsInProgress() const;
    /// Closes the connection that has waited longest for a request it has
    /// not wholly sent (bodiesOnly: of those that hold a share of the body
    /// budget or wait for one); false when there is none. From another
    /// thread only for a worker without a thread of its own.
    bool closeLongestWaiting(bool bodiesOnly = false);

    /// Adds this worker's descriptors to fds and lowers *timeoutMs to what
    /// its connections need (0 when one can go on at once).
    void collect(std::vector<struct pollfd>& fds, int* timeoutMs);
    /// Serves the connections after poll() filled the revents of the
    /// entries collect() added.
    void serve(const std::vector<struct pollfd>& fds);

  private:
    struct Slot {
        int client = -1;
        int producer = -1;
    };
    /// Makes the connection; false (socket closed) when it cannot be made.
    bool add(int fd, bool tls, const struct sockaddr_storage& peer);
    void run();
    void readControl();
    /// Makes room in the body budget for every connection that waits for
    /// it, by closing the bodies that have waited longest (a waiting one
    /// among them wants no room once closed).
    void makeRoomForBodies();
    void remove(std::size_t index);

    dwhttpd_ctx* ctx_;
    FileCache fileCache_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<Slot> slots_;
    std::atomic<int> count_{0};
    int control_[2] = {-1, -1};  ///< [0] read by the worker, [1] written by the listener
    std::atomic<bool> exit_{false};
    std::thread thread_;
};
