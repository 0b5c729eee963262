#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "httpd/AccessList.h"
#include "httpd/ServedFolders.h"
#include "httpd/ServerOptions.h"
#include "httpd/dwhttpd.h"

class Connection;
class Worker;

/// A registered page: pattern, handler and the caller's data.
struct UriRegistration {
    std::string pattern;
    dwhttpd_callback_t handler;
    void* userData;
};

/// A listening socket and whether it speaks TLS.
struct Listener {
    int fd;
    bool tls;
};

/// Flags of dwhttpd_report.
enum { kReportFatal = 1, kReportLog = 2 };

/// Counts the connections of each client network (clientNetworkText), for
/// the cap per network: one holder of an IPv6 /64 has as many places as one
/// IPv4 address, however many of its addresses it sends from. A connection
/// takes its place when it is accepted and gives it back when it ends, not
/// at the end of each of its requests. Shared by the listener thread and the
/// workers.
class NetworkCounter {
  public:
    /// Counts one more for network; false (and nothing counted) at the cap.
    bool take(const std::string& network, long cap);
    void give(const std::string& network);

  private:
    std::mutex mutex_;
    std::map<std::string, long> counts_;
};

/// The memory that request bodies hold in the input buffers of all
/// connections together, beyond each buffer's first block: a buffer grows
/// only by what the budget still has. Shared by the workers.
class BodyBudget {
  public:
    void setLimit(std::size_t limit) { limit_ = limit; }
    /// Takes n bytes; false (nothing taken) when they would go over the limit.
    bool take(std::size_t n);
    /// Whether n bytes could be taken now.
    bool fits(std::size_t n) const { return n <= limit_ && held_.load() <= limit_ - n; }
    void give(std::size_t n) { held_ -= n; }
    std::size_t held() const { return held_.load(); }

  private:
    std::atomic<std::size_t> limit_{16 * 1024 * 1024};
    std::atomic<std::size_t> held_{0};
};

/// One server: its options and what start-up made of them. Owned by the
/// caller from dwhttpd_init to dwhttpd_fini. Workers read it and change
/// nothing in it but the counters and the logs, which lock.
struct dwhttpd_ctx {
    dwhttpd_ctx();
    ~dwhttpd_ctx();

    ServerOptions options;
    SSL_CTX* tls = nullptr;
    std::vector<UriRegistration> uris;
    AccessList acl;
    ServedFolders servedFolders;
    std::vector<Listener> listeners;
    std::vector<std::unique_ptr<Worker>> workers;
    bool threaded = false;  ///< workers run on threads of their own
    std::FILE* accessLog = nullptr;
    std::FILE* errorLog = nullptr;
    std::mutex logMutex;
    NetworkCounter perNetwork;
    BodyBudget bodyBudget;
    /// Changes with every change the server makes to the files it serves
    /// or to its options: the workers' file caches forget what they knew.
    std::atomic<unsigned> generation{0};
    /// Key of the Digest nonces: a nonce is a time and its keyed digest.
    unsigned char nonceKey[32];
    /// The highest request count ("nc") each nonce was accepted with: a
    /// count not above it is a replayed request. Workers share it.
    std::atomic<unsigned long> nonceSerial{0};
    std::mutex nonceCountsMutex;
    std::map<std::string, unsigned long> nonceCounts;

    // Limits, read from the options at start-up.
    std::size_t maxHead = 16 * 1024;
    std::size_t maxBody = 1024 * 1024;
    std::uint64_t maxPut = 64 * 1024 * 1024;
    long headerTimeout = 30;
    long idleTimeout = 30;
    /// How long a new connection may take to send its first request byte
    /// (its TLS handshake included); then the header time-out counts on.
    long firstByteTimeout = 10;
    /// How long a request body may go without what its rate asks: its
    /// deadline starts this long after the end of its head, and every
    /// minBodyRate bytes that come move it a second on, but never further
    /// than this long ahead of now. Time cannot be bought in advance: a body
    /// that came nearly whole and then drips ends this long after its burst.
    long bodyTimeout = 30;
    long minBodyRate = 500;
    /// The bytes of an answer a second that its client must take while the
    /// answer waits for it: the answer's send deadline starts the idle
    /// time-out after it began to wait, and every minSendRate bytes the
    /// client takes move it a second on, never further than the idle
    /// time-out ahead. A client that reads a little now and then (and so is
    /// never idle) cannot hold its connection for ever.
    long minSendRate = 4096;
    long maxPerNetwork = 32;
    /// The kernel's send buffer of each client socket (clientSendBuffer).
    int sendBuffer = 0;
};

/// The error reporter of the server: the message on standard error and,
/// with kReportFatal or kReportLog and a connection, as a line in the error
/// log; kReportFatal then ends the process with status 1.
void dwhttpd_report(dwhttpd_ctx* ctx, int flags, const Connection* connection, const char* format,
                    ...) __attribute__((format(printf, 4, 5)));
