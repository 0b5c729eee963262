// One client connection: the request head awaited within its time-outs, parsed, dispatched,
// the body and the output moved, then kept for the next request or closed.
#include "httpd/Connection.h"

#include <poll.h>

#include <cstdio>

#include "httpd/AccessLog.h"
#include "httpd/Dispatcher.h"
#include "httpd/ServerContext.h"

namespace {

/// Output buffer of a connection: a page handler's whole page must fit.
const std::size_t kOutputSize = 1024 * 1024;
/// How long a closing connection reads and drops what the client still
/// sends, so that the client reads the response before the close.
const std::chrono::seconds kLingerTime(2);
/// A rest of an unread body up to this size is read and dropped to keep the
/// connection; a longer one closes it.
const std::uint64_t kMaxBodyToDrop = 64 * 1024;
/// Header lines of the server's own answers: no browser reads them as
/// another type than they say or shows them in a frame; an error is not
/// kept by a cache either.
const char kContentGuards[] = "X-Content-Type-Options: nosniff\r\nX-Frame-Options: DENY\r\n";
const char kErrorGuards[] =
    "X-Content-Type-Options: nosniff\r\nX-Frame-Options: DENY\r\nCache-Control: no-store\r\n";

}  // namespace

Connection::Connection(dwhttpd_ctx* ctx, FileCache* fileCache, int fd, bool tls,
                       const struct sockaddr_storage& peer, unsigned localPort)
    : ctx_(ctx),
      fileCache_(fileCache),
      socket_(fd, tls ? ctx->tls : nullptr),
      peer_(peer),
      peerText_(clientAddressText(peer)),
      network_(clientNetworkText(peer)),
      localPort_(localPort),
      input_(ctx->maxHead + ctx->maxBody),
      output_(kOutputSize),
      deadline_(Clock::now() + std::chrono::seconds(ctx->firstByteTimeout < ctx->headerTimeout
                                                        ? ctx->firstByteTimeout
                                                        : ctx->headerTimeout)) {
    socket_.limitSendBuffer(ctx->sendBuffer);
}

Connection::~Connection() {
    if (producer_ && !exchange_.responseDone) producer_->abandon(*this);
    ctx_->bodyBudget.give(budgetHeld_);
}

unsigned Connection::peerPort() const { return clientPort(peer_); }

short Connection::clientEvents() const {
    short events = 0;
    if (canRead()) events |= POLLIN;
    if (phase_ == kResponse && !exchange_.suspended && !output_.empty()) events |= POLLOUT;
    if (socket_.wantsWrite()) events |= POLLOUT;
    return events;
}

bool Connection::readyWithoutWaiting() const {
    if (socket_.hasPending() && canRead()) return true;
    return phase_ == kResponse && producer_ && !exchange_.responseDone &&
           exchange_.lastStep == ResponseProducer::kMore && output_.room() > 0;
}

int Connection::producerFd() const {
    return producer_ && !exchange_.responseDone ? producer_->waitFd() : -1;
}

short Connection::producerEvents() const { return producer_ ? producer_->waitEvents() : 0; }

char* Connection::body() { return input_.empty() ? nullptr : input_.data(); }

std::size_t Connection::bodyAvailable() const {
    return input_.size() < bodyUnread_ ? input_.size() : static_cast<std::size_t>(bodyUnread_);
}

bool Connection::bodyIncomplete() const { return bodyUnread_ > input_.size(); }

bool Connection::bodyBufferFull() const { return input_.full() && bodyUnread_ >= input_.size(); }

void Connection::consumeBody(std::size_t n) {
    if (n > bodyAvailable()) n = bodyAvailable();
    if (n > 0 && phase_ == kResponse) exchange_.bodyTaken = true;
    input_.consume(n);
    bodyUnread_ -= n;
}

bool Connection::clientAwaitsContinue() const {
    return exchange_.request.expectsContinue && !exchange_.continueSent && bodyUnread_ > 0;
}

void Connection::acceptBody() {
    if (!clientAwaitsContinue() || exchange_.request.minor == 0) return;
    static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
    output_.append(kContinue, sizeof kContinue - 1);
    exchange_.continueSent = true;
}

void Connection::touch(long seconds) { deadline_ = Clock::now() + std::chrono::seconds(seconds); }

bool Connection::canRead() const {
    if (clientClosed_ || input_.room() == 0) return false;
    const std::size_t growth = input_.growthBeyondFirstBlock();
    return growth == 0 || ctx_->bodyBudget.fits(growth);
}

bool Connection::reserveGrowth() {
    const std::size_t growth = input_.growthBeyondFirstBlock();
    if (growth == 0) return true;
    if (!ctx_->bodyBudget.take(growth)) return false;
    budgetHeld_ += growth;
    return true;
}

std::size_t Connection::roomWanted() const {
    return starved_ && awaitingRequest() ? input_.growthBeyondFirstBlock() : 0;
}

void Connection::giveBackInput() {
    if (!input_.empty()) return;
    input_.release();
    ctx_->bodyBudget.give(budgetHeld_);
    budgetHeld_ = 0;
}


Connection::Clock::time_point Connection::deadline() const {
    Clock::time_point when = deadline_;
    if (phase_ == kResponse && bodyIncomplete() && exchange_.bodyDeadline < when)
        when = exchange_.bodyDeadline;
    if (sendClockRunning() && exchange_.sendDeadline < when) when = exchange_.sendDeadline;
    return when;
}

bool Connection::awaitingRequest() const {
    if (phase_ != kResponse) return true;
    // The rest of a body that no handler has taken any of, nor answered.
    return bodyIncomplete() && !exchange_.bodyTaken && exchange_.bytesSent == 0 &&
           output_.empty() && !exchange_.responseDone;
}

std::uint64_t Connection::bodyReceived() const {
    return exchange_.request.contentLength - (bodyUnread_ - bodyAvailable());
}

void Connection::startBodyDeadline() {
    // What came with the head earns nothing: the time-out is all it has.
    exchange_.bodyCounted = bodyReceived();
    exchange_.bodyDeadline = Clock::now() + std::chrono::seconds(ctx_->bodyTimeout);
}

void Connection::updateBodyDeadline() {
    // The time the bytes since the last count earned, in milliseconds, from
    // the totals so that no fraction is lost; a body's length is far below
    // what could overflow it.
    const std::uint64_t rate = static_cast<std::uint64_t>(ctx_->minBodyRate);
    const std::uint64_t received = bodyReceived();
    const std::chrono::milliseconds earned(
        static_cast<std::int64_t>(received * 1000 / rate - exchange_.bodyCounted * 1000 / rate));
    exchange_.bodyCounted = received;
    // Earned time is never banked beyond the time-out from now: a body that
    // came at once and then drips ends a time-out after its burst.
    const Clock::time_point furthest = Clock::now() + std::chrono::seconds(ctx_->bodyTimeout);
    exchange_.bodyDeadline =
        exchange_.bodyDeadline > furthest - earned ? furthest : exchange_.bodyDeadline + earned;
}

bool Connection::sendClockRunning() const {
    return phase_ == kResponse && exchange_.sendDeadline != Clock::time_point::max() &&
           exchange_.sendStoodSince == Clock::time_point::max();
}

void Connection::runSendClock() {
    const Clock::time_point now = Clock::now();
    const Clock::time_point furthest = now + std::chrono::seconds(ctx_->idleTimeout);
    if (exchange_.sendDeadline == Clock::time_point::max()) {
        exchange_.sendDeadline = furthest;
        exchange_.sendCounted = exchange_.bytesSent;
    } else if (exchange_.sendStoodSince != Clock::time_point::max()) {
        // The time it stood is given back, but nothing is banked by it.
        const Clock::duration stood = now - exchange_.sendStoodSince;
        exchange_.sendDeadline =
            exchange_.sendDeadline > furthest - stood ? furthest : exchange_.sendDeadline + stood;
    }
    exchange_.sendStoodSince = Clock::time_point::max();
}

void Connection::stopSendClock() {
    if (exchange_.sendDeadline != Clock::time_point::max() &&
        exchange_.sendStoodSince == Clock::time_point::max())
        exchange_.sendStoodSince = Clock::now();
}

void Connection::updateSendDeadline() {
    // As the body's deadline: from the totals, so that no fraction is lost.
    const std::uint64_t rate = static_cast<std::uint64_t>(ctx_->minSendRate);
    const std::chrono::milliseconds earned(static_cast<std::int64_t>(
        exchange_.bytesSent * 1000 / rate - exchange_.sendCounted * 1000 / rate));
    exchange_.sendCounted = exchange_.bytesSent;
    const Clock::time_point furthest = Clock::now() + std::chrono::seconds(ctx_->idleTimeout);
    exchange_.sendDeadline = exchange_.sendDeadline > furthest - earned
                                 ? furthest
                                 : exchange_.sendDeadline + earned;
}

bool Connection::turn(short clientRevents, short /*producerRevents*/) {
    if ((clientRevents & (POLLIN | POLLHUP | POLLERR)) || socket_.hasPending() ||
        (socket_.wantsWrite() && (clientRevents & POLLOUT)))
        readClient();
    if (phase_ == kLinger) return !(clientClosed_ || clientFailed_ || Clock::now() >= lingerEnd_);
    if (phase_ == kHead) parseHead();
    if (phase_ == kResponse) {
        produce();
        writeClient();
        if (exchange_.responseDone && output_.empty() && !clientFailed_) finishResponse();
    }
    // A client that closed before its whole body came will send no more:
    // a producer waiting for the rest would wait until the time-out.
    const bool bodyLost =
        phase_ == kResponse && clientClosed_ && !exchange_.responseDone && bodyIncomplete();
    if (clientFailed_ || bodyLost || (phase_ == kHead && clientClosed_ && input_.empty())) {
        end();
        return false;
    }
    if (phase_ == kLinger) return !clientClosed_;
    if (Clock::now() >= deadline()) {
        // Too slow with its request or its answer: what the kernel still
        // holds for it goes with the connection.
        if (phase_ == kResponse) socket_.resetOnClose();
        end();
        return false;
    }
    return true;
}

void Connection::readClient() {
    starved_ = false;
    while (!clientClosed_ && input_.room() > 0) {
        if (!reserveGrowth()) {
            // The worker makes room by closing the body that has waited
            // longest (perhaps this one); a request being served waits.
            starved_ = true;
            break;
        }
        const long n = socket_.read(input_.space(), input_.room());
        if (n > 0) {
            const bool filled = static_cast<std::size_t>(n) == input_.room();
            input_.produced(static_cast<std::size_t>(n));
            if (phase_ == kLinger) input_.clear();
            if (phase_ == kHead && !firstByteSeen_) {
                // A client that has begun its request gets the whole
                // header time-out, counted from its start.
                firstByteSeen_ = true;
                deadline_ = exchange_.headStart + std::chrono::seconds(ctx_->headerTimeout);
            }
            // A body byte keeps the connection from idling, but moves its
            // body deadline on by no more than the byte earns.
            if (phase_ == kResponse) touch(ctx_->idleTimeout);
            if (phase_ == kResponse && bodyIncomplete()) updateBodyDeadline();
            // A short read took all the socket had; TLS may hold more.
            if (!filled && !socket_.isTls()) break;
            continue;
        }
        if (n == 0) clientClosed_ = true;
        if (n == ClientSocket::kFailed) clientFailed_ = true;
        break;
    }
    if (phase_ == kHead && bodyUnread_ > 0) consumeBody(bodyAvailable());
}

void Connection::parseHead() {
    if (input_.empty() || bodyUnread_ > 0) return;
    const HttpParseResult result =
        parseHttpRequest(input_.data(), input_.size(), ctx_->maxHead, &exchange_.request);
    if (result.kind == HttpParseResult::kIncomplete) {
        if (clientClosed_) input_.clear();
        return;
    }
    phase_ = kResponse;
    touch(ctx_->idleTimeout);
    if (result.kind == HttpParseResult::kRefused) {
        sendStatus(result.status, result.reason, "", true);
        return;
    }
    input_.consume(result.headLength);
    exchange_.keepAlive = exchange_.request.keepAlive();
    bodyUnread_ = exchange_.request.contentLength;
    startBodyDeadline();
    // A body flows through the input buffer in pieces; what is capped is
    // what a handler may wait for whole, or what an upload may store.
    const std::uint64_t cap =
        exchange_.request.method == HttpMethod::kPut ? ctx_->maxPut : ctx_->maxBody;
    if (exchange_.request.contentLength > cap) {
        sendStatus(413, "Request Entity Too Large", "", true);
        return;
    }
    dispatchRequest(*this);
}

void Connection::produce() {
    retired_.reset();
    if (exchange_.responseDone || output_.room() == 0) return;
    if (!producer_) {  // the head alone was the response
        exchange_.responseDone = true;
        return;
    }
    // A producer waiting for the client is called again when body bytes
    // came or the body is complete, not at every turn.
    if (exchange_.lastStep == ResponseProducer::kWait && producer_->waitFd() < 0 &&
        bodyAvailable() == exchange_.bodySeenAtWait && bodyIncomplete())
        return;
    exchange_.lastStep = producer_->produce(*this);
    if (!producer_) return;  // it sent a status response instead
    // A producer that waits for work of another thread is not idle: each
    // call while it waits starts the idle time-out again.
    if (exchange_.lastStep == ResponseProducer::kWait && producer_->waitFd() >= 0)
        touch(ctx_->idleTimeout);
    exchange_.bodySeenAtWait = bodyAvailable();
    if (exchange_.lastStep == ResponseProducer::kDone ||
        exchange_.lastStep == ResponseProducer::kAbandon) {
        if (exchange_.lastStep == ResponseProducer::kAbandon) {
            exchange_.keepAlive = false;
            clientFailed_ = output_.empty();
        }
        exchange_.responseDone = true;
        producer_.reset();
    }
}

void Connection::writeClient() {
    if (exchange_.suspended || output_.empty()) {
        stopSendClock();  // nothing waits for the client
        return;
    }
    runSendClock();
    while (!exchange_.suspended && !output_.empty() && !clientFailed_) {
        const long n = socket_.write(output_.data(), output_.size());
        if (n == ClientSocket::kFailed) clientFailed_ = true;
        if (n <= 0) break;
        output_.consume(static_cast<std::size_t>(n));
        exchange_.bytesSent += static_cast<std::uint64_t>(n);
        touch(ctx_->idleTimeout);
    }
    updateSendDeadline();
    if (output_.empty()) stopSendClock();
}

void Connection::finishResponse() {
    writeAccessLog(*this, exchange_.status, exchange_.bytesSent, exchange_.birth);
    if (exchange_.keepAlive && exchange_.lengthKnown && !clientClosed_ && startNextRequest())
        return;
    startLinger();
}

bool Connection::startNextRequest() {
    consumeBody(bodyAvailable());
    if (bodyUnread_ > kMaxBodyToDrop || clientAwaitsContinue()) return false;
    // The buffers go back while the connection waits (a page's output is
    // up to a mebibyte); a pipelined request keeps the input.
    giveBackInput();
    output_.release();
    phase_ = kHead;
    exchange_ = Exchange();
    touch(ctx_->headerTimeout);
    parseHead();
    return true;
}

void Connection::startLinger() {
    phase_ = kLinger;
    socket_.shutdownOutput();
    input_.clear();
    giveBackInput();
    output_.clear();
    output_.release();
    lingerEnd_ = Clock::now() + kLingerTime;
    deadline_ = lingerEnd_;
}

void Connection::end() {
    if (producer_ && !exchange_.responseDone) {
        producer_->abandon(*this);
        producer_.reset();
    }
    if (phase_ == kResponse && !exchange_.responseDone)
        writeAccessLog(*this, exchange_.status, exchange_.bytesSent, exchange_.birth);
}

void Connection::abort() { end(); }

void Connection::sendStatus(int status, const char* reason, const std::string& extraHeaders,
                            bool closeAfter) {
    if (closeAfter || clientAwaitsContinue()) exchange_.keepAlive = false;
    // A producer may be the caller: it goes when its call has returned.
    retired_ = std::move(producer_);
    output_.clear();
    exchange_.status = status;
    // A 304 carries no body (HTTP says so, and a kept connection would
    // take one for the start of the next response).
    const bool withBody =
        status != 304 && (exchange_.request.method != HttpMethod::kHead || phase_ != kResponse);
    // The error text is no page to frame, sniff for markup or keep.
    const char* const guards = status >= 400 ? kErrorGuards : kContentGuards;
    char text[512];
    const int n = std::snprintf(
        text, sizeof text, "HTTP/1.1 %d %s\r\n%s%s%s%s\r\n", status, reason, extraHeaders.c_str(),
        guards, exchange_.keepAlive ? "" : "Connection: close\r\n",
        status == 304 ? "" : "Content-Type: text/plain\r\nContent-Length: 12\r\n");
    if (n > 0 && static_cast<std::size_t>(n) < sizeof text) {
        output_.append(text, static_cast<std::size_t>(n));
    } else {
        const std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n" +
                                 extraHeaders + guards +
                                 "Connection: close\r\nContent-Type: text/plain\r\n"
                                 "Content-Length: 12\r\n\r\n";
        exchange_.keepAlive = false;
        output_.append(head.data(), head.size());
    }
    if (withBody) {
        std::snprintf(text, sizeof text, "Error: %03d\r\n", status % 1000);
        output_.append(text, 12);
    }
    exchange_.lengthKnown = true;
    exchange_.responseDone = true;
}

void Connection::setProducer(std::unique_ptr<ResponseProducer> producer, bool lengthKnown) {
    producer_ = std::move(producer);
    exchange_.lengthKnown = lengthKnown;
    exchange_.responseDone = false;
    exchange_.lastStep = ResponseProducer::kMore;
}
