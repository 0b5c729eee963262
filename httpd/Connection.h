#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstdint>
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
/// more for every minimum rate's worth of bytes that came),
/// lets the dispatcher choose a producer or a status response, moves the
/// body to the producer and the output to the client, and then either waits
/// for the next request (HTTP/1.1 with a known response length; the unread
/// rest of the body is dropped first, never parsed as a request) or closes:
/// output shut, the client's remaining bytes read and dropped for a moment,
/// so that it sees the whole response rather than a reset.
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
    /// to come, its body deadline at the latest.
    Clock::time_point deadline() const;
    /// Whether the connection waits for a request it has not wholly sent
    /// (its head, or the rest of a body that no handler has begun to take
    /// or answer), or is closing: one the server may close when it runs out
    /// of room.
    bool awaitingRequest() const;
    /// Since when it has been waiting for its request (its head's start).
    Clock::time_point waitingSince() const { return headStart_; }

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
    HttpRequest& request() { return request_; }
    const HttpRequest& request() const { return request_; }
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
    void setStatus(int status) { status_ = status; }
    /// The response turned out to have a known length after all.
    void markLengthKnown() { lengthKnown_ = true; }
    /// Stop after this response.
    void closeAfterResponse() { keepAlive_ = false; }

    // Request facts, valid while the request is served.
    const std::string& uri() const { return uri_; }
    void setUri(const std::string& uri) { uri_ = uri; }
    const std::string& query() const { return query_; }
    bool hasQuery() const { return hasQuery_; }
    void setQuery(const std::string& query) {
        query_ = query;
        hasQuery_ = true;
    }
    const std::string& filePath() const { return filePath_; }
    void setFilePath(const std::string& path) { filePath_ = path; }
    const std::string& pathInfo() const { return pathInfo_; }
    void setPathInfo(const std::string& info) { pathInfo_ = info; }
    const std::string& user() const { return user_; }
    void setUser(const std::string& user) { user_ = user; }
    const std::string& peerAddress() const { return peerText_; }
    unsigned peerPort() const;
    unsigned localPort() const { return localPort_; }
    bool isTls() const { return socket_.isTls(); }
    bool requestParsed() const { return phase_ != kHead && phase_ != kLinger; }
    const std::string& requestLine() const { return request_.requestLine; }
    /// Whether output is held back for good (a handler asked for it).
    void suspendOutput() { suspended_ = true; }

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
    /// Starts the body deadline (at the end of the head) or moves it on by
    /// what the body bytes that came have earned.
    void startBodyDeadline();
    void updateBodyDeadline();
    /// Body bytes received so far.
    std::uint64_t bodyReceived() const;
    void end();

    dwhttpd_ctx* ctx_;
    FileCache* fileCache_;
    ClientSocket socket_;
    struct sockaddr_storage peer_;
    std::string peerText_;
    unsigned localPort_;
    IoBuffer input_;
    IoBuffer output_;
    Phase phase_ = kHead;
    bool clientClosed_ = false;
    bool clientFailed_ = false;
    Clock::time_point deadline_;
    Clock::time_point lingerEnd_;
    Clock::time_point headStart_;
    bool firstByteSeen_ = false;

    HttpRequest request_;
    std::uint64_t bodyUnread_ = 0;    ///< body bytes not consumed or dropped yet
    std::size_t bodySeenAtWait_ = 0;  ///< body bytes there when the producer said kWait
    bool bodyTaken_ = false;          ///< the producer consumed body bytes
    Clock::time_point bodyStart_;
    Clock::time_point bodyDeadline_ = Clock::time_point::max();
    std::unique_ptr<ResponseProducer> producer_;
    std::unique_ptr<ResponseProducer> retired_;
    ResponseProducer::Step lastStep_ = ResponseProducer::kMore;
    bool responseDone_ = false;
    bool lengthKnown_ = false;
    bool keepAlive_ = false;
    bool suspended_ = false;
    bool continueSent_ = false;
    int status_ = 0;
    std::uint64_t bytesSent_ = 0;
    std::time_t birth_ = 0;
    std::string uri_, query_, filePath_, pathInfo_, user_;
    bool hasQuery_ = false;
};
