// A worker of the server: its connections polled and served on its own thread or the
// caller's, new sockets taken over its control channel, the longest-waiting closed for room.
#include "httpd/Worker.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "httpd/Connection.h"
#include "httpd/OptionSetters.h"
#include "httpd/ServerContext.h"

namespace {

/// A record of the control channel: command 0 adds a socket, 1 stops.
struct ControlRecord {
    int command;
    int fd;
    int tls;
    // The fixed size of this field keeps all records equally long, so reads of
    // sizeof(ControlRecord) stay aligned on the stream socket.
    struct sockaddr_storage peer;
};

int millisecondsUntil(Connection::Clock::time_point when) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(when - Connection::Clock::now());
    if (left.count() <= 0) return 0;
    // The cast cuts 2.7 ms down to 2; the added 1 makes it 3, so poll() does not wake just before
    // the deadline. The cap keeps the value within an int.
    return left.count() > 1000000 ? 1000000 : static_cast<int>(left.count()) + 1;
}

}  // namespace

Worker::Worker(dwhttpd_ctx* ctx, Mode mode) : ctx_(ctx) {
    // Without a thread, control_ stays at -1 and thread_ is not joinable; hand() and add() tell
    // the two modes apart by that.
    if (mode == Mode::kCallerThread) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, control_) != 0)
        dwhttpd_report(ctx, kReportFatal, nullptr, "Cannot allocate worker");
    thread_ = std::thread(&Worker::run, this);
}

Worker::~Worker() {
    if (thread_.joinable()) {
        // Set before the record is written, so that the loop finds it true when the record wakes
        // its poll().
        exit_ = true;
        const ControlRecord stop = {1, -1, 0, {}};
        if (::write(control_[1], &stop, sizeof stop) < 0) {
        }
        // The thread must have ended before the connections are touched below, since it uses them
        // without a lock.
        thread_.join();
    }
    for (const auto& connection : connections_) {
        connection->abort();
        ctx_->perNetwork.give(connection->peerNetwork());
    }
    connections_.clear();
    for (int fd : control_)
        if (fd >= 0) ::close(fd);
}

void Worker::hand(int fd, bool tls, const struct sockaddr_storage& peer) {
    if (!thread_.joinable()) {
        add(fd, tls, peer);
        return;
    }
    ++count_;  // counted now, so that the next socket goes elsewhere
    const ControlRecord record = {0, fd, tls ? 1 : 0, peer};
    // If the record cannot be sent, the worker never learns of the socket, so everything done for
    // it is undone here: the count, the network's share taken by the listener, and the descriptor.
    if (::write(control_[1], &record, sizeof record) != static_cast<ssize_t>(sizeof record)) {
        --count_;
        ctx_->perNetwork.give(clientNetworkText(peer));
        ::close(fd);
    }
}

bool Worker::add(int fd, bool tls, const struct sockaddr_storage& peer) {
    struct sockaddr_storage local = {};
    socklen_t localLength = sizeof local;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength);
    std::unique_ptr<Connection> connection(
        new Connection(ctx_, &fileCache_, fd, tls, peer, clientPort(local)));
    if (!connection->ok()) {
        // The network's share is given back here, but count_ is left alone: for a socket from the
        // control channel, readControl() takes back what hand() counted.
        ctx_->perNetwork.give(connection->peerNetwork());
        return false;
    }
    // On a worker with a thread, hand() has already counted this connection.
    if (!thread_.joinable()) ++count_;
    connections_.push_back(std::move(connection));
    return true;
}

void Worker::collect(std::vector<struct pollfd>& fds, int* timeoutMs) {
    // slots_ runs parallel to connections_ and holds indexes into fds, because the caller's own
    // entries come first. Behind two listeners, the first connection's client is entry 2 and its
    // producer, if it has one, entry 3.
    slots_.assign(connections_.size(), Slot());
    for (std::size_t i = 0; i < connections_.size(); ++i) {
        const Connection& connection = *connections_[i];
        slots_[i].client = static_cast<int>(fds.size());
        fds.push_back({connection.fd(), connection.clientEvents(), 0});
        if (connection.producerFd() >= 0) {
            slots_[i].producer = static_cast<int>(fds.size());
            fds.push_back({connection.producerFd(), connection.producerEvents(), 0});
        }
        if (connection.readyWithoutWaiting()) *timeoutMs = 0;
        *timeoutMs = std::min(*timeoutMs, millisecondsUntil(connection.deadline()));
    }
}

void Worker::serve(const std::vector<struct pollfd>& fds) {
    // Connections added since collect() have no slot yet: they wait for the
    // next turn.
    std::size_t index = 0;
    // i walks the slots and index the connections, which close up after a removal. If the second
    // of three goes, index steps back to 0 and then to 1 while i becomes 2, where the old third
    // connection now stands. For the first connection, the unsigned index wraps around and the
    // increment brings it back to 0.
    for (std::size_t i = 0; i < slots_.size(); ++i, ++index) {
        const short client = fds[static_cast<std::size_t>(slots_[i].client)].revents;
        const short producer =
            slots_[i].producer >= 0 ? fds[static_cast<std::size_t>(slots_[i].producer)].revents : 0;
        if (!connections_[index]->turn(client, producer)) {
            remove(index);
            --index;
        }
    }
    // Cleared before makeRoomForBodies(), whose removals would otherwise erase entries from slots
    // that no longer match the connections.
    slots_.clear();
    makeRoomForBodies();
}

void Worker::makeRoomForBodies() {
    // Each round closes a connection: it ends.
    for (;;) {
        // Added up afresh in each round, since the connection just closed may itself have been
        // asking for room.
        std::size_t wanted = 0;
        for (const auto& connection : connections_) wanted += connection->roomWanted();
        if (wanted == 0 || ctx_->bodyBudget.fits(wanted) || !closeLongestWaiting(true)) return;
    }
}

int Worker::requestsInProgress() const {
    int count = 0;
    for (const auto& connection : connections_)
        if (connection && !connection->awaitingRequest()) ++count;
    return count;
}

bool Worker::closeLongestWaiting(bool bodiesOnly) {
    // The size stands for "none found yet". The strict comparison below keeps the earlier
    // connection when two have waited equally long.
    std::size_t longest = connections_.size();
    for (std::size_t i = 0; i < connections_.size(); ++i)
        if (connections_[i]->awaitingRequest() &&
            (!bodiesOnly || connections_[i]->holdsBudget() || connections_[i]->roomWanted() > 0) &&
            (longest == connections_.size() ||
             connections_[i]->waitingSince() < connections_[longest]->waitingSince()))
            longest = i;
    if (longest == connections_.size()) return false;
    connections_[longest]->abort();
    // Called between collect() and serve(): the slots keep step with the
    // connections.
    if (longest < slots_.size()) slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(longest));
    remove(longest);
    return true;
}

void Worker::remove(std::size_t index) {
    // Must come before the erase, which destroys the connection that names the network.
    ctx_->perNetwork.give(connections_[index]->peerNetwork());
    connections_.erase(connections_.begin() + static_cast<std::ptrdiff_t>(index));
    --count_;
    // An inetd-mode server serves its one connection and ends.
    if (ctx_->options.flag(ServerOptions::kInetd)) endInetdProcess(ctx_);
}

void Worker::readControl() {
    ControlRecord record;
    // Reads without blocking until the channel is empty, so several sockets handed over during one
    // turn are all taken in.
    while (::recv(control_[0], &record, sizeof record, MSG_DONTWAIT) ==
           static_cast<ssize_t>(sizeof record)) {
        if (record.command != 0) continue;                            // a stop: the loop sees exit_
        if (!add(record.fd, record.tls != 0, record.peer)) --count_;  // hand() counted it
    }
}

void Worker::run() {
    std::vector<struct pollfd> fds;
    while (!exit_) {
        fds.clear();
        // The control channel is always entry 0, ahead of what collect() adds; the check after
        // poll() relies on it.
        fds.push_back({control_[0], POLLIN, 0});
        // The longest wait is a second, so exit_ is looked at again even if no stop record
        // arrives.
        int timeout = 1000;
        collect(fds, &timeout);
        // After an interrupting signal the turn goes on with no events reported, so the
        // connections still get their turn; any other error starts the loop over with a fresh
        // collect().
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) continue;
        if (fds[0].revents & POLLIN) readControl();
        serve(fds);
    }
}
