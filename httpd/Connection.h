#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "httpd/ClientSocket.h"
#include "httpd/HttpRequest.h"
#include "httpd/IoBuffer.h"
#include "httpd/ResponseProducer.h"

struct dwhttpd_ctx;
class FileCache;

/// One client connection and the request it is serving. Owned by its
/// worker; every call comes from that worker's thread.
///
/// A connection waits for a request head (at most the header time-out from
/// the moment it started waiting, however slowly the bytes come), parses it
/// (its body then has the body time-out from the head's end, and a second
/// more for every minimum rate's worth of bytes that came, but never more
/// than the body time-out ahead: time cannot be bought in advance),
/// lets the dispatcher choose a producer or a status response, moves the
/// body to the producer and the output to the client, and then either waits
/// for the next request (HTTP/1.1 with a known response length; the unread
/// rest of the body is dropped first, never parsed as a request) or closes:
/// output shut, the client's remaining bytes read and dropped for a moment,
/// so that it sees the whole response rather than a reset.
///
/// An answer that waits for its client to take it has a send deadline of
/// its own: the idle time-out from when it began to wait, moved a second on
/// by every minimum send rate's worth of bytes the client takes, but never
/// further than the idle time-out ahead. Only the time the answer waits for
/// the client counts: while the server has nothing to send, the clock
/// stands. A client that reads a little now and then is never idle, but it
/// falls behind this deadline and is closed.
///
/// Its input buffer grows beyond its first block only by what the server's
/// body budget still has; a connection refused that room is starved, and its
/// worker closes the body that has waited longest. A buffer that grew is
/// given back, with its share of the budget, when its request ends.
class Connection {
  public:
    typedef std::chrono::steady_clock Clock;

    Connection(dwhttpd_ctx* ctx, FileCache* fileCache, int fd, bool tls,
               const struct sockaddr_storage& peer, unsigned localPort);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ok() const { return socket_.ok(); }
    int fd() const { return socket_.fd(); }

    /// The poll() events the client socket waits for now.
    short clientEvents() const;
    /// Whether the producer can go on without waiting for any descriptor.
    bool readyWithoutWaiting() const;
    /// The producer's descriptor and events, or -1.
    int producerFd() const;
    short producerEvents() const;
    /// When the connection's current time-out ends: while a body is still
    /// to come, its body deadline at the latest; while an answer waits for
    /// the client, its send deadline at the latest.
    Clock::time_point deadline() const;
    /// Whether the connection waits for a request it has not wholly sent
    /// (its head, or the rest of a body that no handler has begun to take
    /// or answer), or is closing: one the server may close when it runs out
    /// of room.
    bool awaitingRequest() const;
    /// Since when it has been waiting for its request (its head's start).
    Clock::time_point waitingSince() const { return exchange_.headStart; }
    /// Whether its input buffer holds a share of the body budget.
    bool holdsBudget() const { return budgetHeld_ > 0; }
    /// The room in the body budget it awaits: what its buffer grows by next
    /// when it was refused that for a request it still awaits, else 0.
    std::size_t roomWanted() const;

    /// One turn: reads, parses, produces and writes as far as possible.
    /// Returns false when the connection has ended and can be destroyed.
    bool turn(short clientRevents, short producerRevents);
    /// Ends the connection now (server stop): an unfinished producer gets
    /// its last call.
    void abort();

    // For the dispatcher and the producers.
    dwhttpd_ctx* ctx() const { return ctx_; }
    /// What the connection's worker knows of the files in this second.
    FileCache& fileCache() const { return *fileCache_; }
    HttpRequest& request() { return exchange_.request; }
    const HttpRequest& request() const { return exchange_.request; }
    IoBuffer& output() { return output_; }
    /// Request-body bytes received and not consumed (never more than the
    /// body still holds).
    char* body();
    std::size_t bodyAvailable() const;
    /// Whether body bytes are still to come from the client.
    bool bodyIncomplete() const;
    /// Whether the received body bytes fill the whole input buffer.
    bool bodyBufferFull() const;
    void consumeBody(std::size_t n);
    /// Tells a client that waits for leave to send its body ("Expect:
    /// 100-continue") to send it. A request whose client still waits when
    /// its response is complete closes the connection: whether its body
    /// will follow is unknown.
    void acceptBody();

    /// Sends the server's own status answer as the whole response, replacing
    /// any buffered output; extraHeaders are complete header lines ("\r\n"
    /// ended). closeAfter: the connection closes after it.
    void sendStatus(int status, const char* reason, const std::string& extraHeaders = "",
                    bool closeAfter = false);
    /// Starts the response with producer; lengthKnown lets the connection
    /// stay open after it.
    void setProducer(std::unique_ptr<ResponseProducer> producer, bool lengthKnown);
    void setStatus(int status) { exchange_.status = status; }
    /// The response turned out to have a known length after all.
    void markLengthKnown() { exchange_.lengthKnown = true; }
    /// Stop after this response.
    void closeAfterResponse() { exchange_.keepAlive = false; }

    // Request facts, valid while the request is served.
    const std::string& uri() const { return exchange_.uri; }
    void setUri(const std::string& uri) { exchange_.uri = uri; }
    const std::string& query() const { return exchange_.query; }
    bool hasQuery() const { return exchange_.hasQuery; }
    void setQuery(const std::string& query) {
        exchange_.query = query;
        exchange_.hasQuery = true;
    }
    const std::string& filePath() const { return exchange_.filePath; }
    void setFilePath(const std::string& path) { exchange_.filePath = path; }
    const std::string& pathInfo() const { return exchange_.pathInfo; }
    void setPathInfo(const std::string& info) { exchange_.pathInfo = info; }
    const std::string& user() const { return exchange_.user; }
    void setUser(const std::string& user) { exchange_.user = user; }
    const std::string& peerAddress() const { return peerText_; }
    /// The client's network, as the connection cap counts it.
    const std::string& peerNetwork() const { return network_; }
    unsigned peerPort() const;
    unsigned localPort() const { return localPort_; }
    bool isTls() const { return socket_.isTls(); }
    bool requestParsed() const { return phase_ != kHead && phase_ != kLinger; }
    const std::string& requestLine() const { return exchange_.request.requestLine; }
    /// Whether output is held back for good (a handler asked for it).
    void suspendOutput() { exchange_.suspended = true; }

  private:
    enum Phase { kHead, kResponse, kLinger };

    void readClient();
    void parseHead();
    void produce();
    void writeClient();
    void finishResponse();
    bool startNextRequest();
    void startLinger();
    /// Whether the client waits for leave to send a body not sent yet.
    bool clientAwaitsContinue() const;
    void touch(long seconds);
    /// Whether the client's bytes can be read now: there is room, and a
    /// buffer that must grow for it fits the body budget.
    bool canRead() const;
    /// Takes from the body budget what the input buffer grows by next;
    /// false when the budget has no room.
    bool reserveGrowth();
    /// Gives the input buffer, once empty, and its share of the budget back.
    void giveBackInput();
    /// Starts the body deadline (at the end of the head) or moves it on by
    /// what the body bytes that came since have earned, never further than
    /// the body time-out from now.
    void startBodyDeadline();
    void updateBodyDeadline();
    /// Body bytes received so far.
    std::uint64_t bodyReceived() const;
    /// Starts the send deadline when the answer begins to wait for the
    /// client, or lets it run on after the server had nothing to send (the
    /// time it stood is not the client's); stops it when the client has
    /// taken everything.
    void runSendClock();
    void stopSendClock();
    /// Moves the send deadline on by what the bytes the client took since
    /// the last count earned, never further than the idle time-out ahead.
    void updateSendDeadline();
    bool sendClockRunning() const;
    void end();

    dwhttpd_ctx* ctx_;
    FileCache* fileCache_;
    ClientSocket socket_;
    struct sockaddr_storage peer_;
    std::string peerText_;
    std::string network_;
    unsigned localPort_;
    IoBuffer input_;
    IoBuffer output_;
    Phase phase_ = kHead;
    bool clientClosed_ = false;
    bool clientFailed_ = false;
    Clock::time_point deadline_;
    Clock::time_point lingerEnd_;
    /// The client has sent a byte: the first-byte time-out is over.
    bool firstByteSeen_ = false;
    /// The bytes of the body budget that the input buffer holds.
    std::size_t budgetHeld_ = 0;
    /// The input buffer was refused room while the request was awaited.
    bool starved_ = false;

    /// Body bytes of the last request not consumed or dropped yet. Not part
    /// of the request's state: the rest of a body that comes after its
    /// response is dropped while the next head is awaited, never parsed.
    std::uint64_t bodyUnread_ = 0;

    /// What one request and its response hold. Each request of the
    /// connection starts from a new one, so nothing of one request reaches
    /// the next.
    struct Exchange {
        HttpRequest request;
        /// Since when the connection waits for this request's head.
        Clock::time_point headStart = Clock::now();
        std::time_t birth = std::time(nullptr);
        std::size_t bodySeenAtWait = 0;  ///< body bytes there when the producer said kWait
        bool bodyTaken = false;          ///< the producer consumed body bytes
        /// The body bytes whose earned time the deadline holds.
        std::uint64_t bodyCounted = 0;
        Clock::time_point bodyDeadline = Clock::time_point::max();
        /// The answer's send deadline (max: the answer has not waited for
        /// the client yet), since when its clock stands (max: it runs), and
        /// the bytes sent whose earned time the deadline holds.
        Clock::time_point sendDeadline = Clock::time_point::max();
        Clock::time_point sendStoodSince = Clock::time_point::max();
        std::uint64_t sendCounted = 0;
        ResponseProducer::Step lastStep = ResponseProducer::kMore;
        bool responseDone = false;
        bool lengthKnown = false;
        bool keepAlive = false;
        bool suspended = false;
        bool continueSent = false;
        int status = 0;
        std::uint64_t bytesSent = 0;
        std::string uri, query, filePath, pathInfo, user;
        bool hasQuery = false;
    };
    Exchange exchange_;
    /// The response's producer, and one that stepped aside during its own
    /// call (it goes when that call has returned).
    std::unique_ptr<ResponseProducer> producer_;
    std::unique_ptr<ResponseProducer> retired_;
};
