#pragma once

class Connection;

/// What makes a response once a request is dispatched: a page handler, a
/// file, a directory listing, a CGI program, an include page. The
/// connection calls produce() while its output buffer has room; the
/// producer appends to Connection::output() and may take request-body bytes
/// through Connection::body()/consumeBody().
class ResponseProducer {
  public:
    enum Step {
        kMore,     ///< call again at the next turn, without waiting
        kWait,     ///< call again when waitFd() (or, with -1, the client) is readable
        kDone,     ///< the response is complete once the output has been sent
        kAbandon,  ///< the response cannot go on: close the connection
    };

    virtual ~ResponseProducer() = default;
    virtual Step produce(Connection& connection) = 0;
    /// A descriptor to wait on while kWait (a CGI program's socket), or -1.
    virtual int waitFd() const { return -1; }
    /// poll() events to wait for on waitFd().
    virtual short waitEvents() const { return 0; }
    /// Called once when the connection ends before kDone.
    virtual void abandon(Connection&) {}
};
