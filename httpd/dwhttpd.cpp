// Start-up, the poll loop and the end of a server.
#include "httpd/dwhttpd.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "httpd/AccessList.h"
#include "httpd/ClientSocket.h"
#include "httpd/DescriptorLimit.h"
#include "httpd/ListeningPorts.h"
#include "httpd/OptionSetters.h"
#include "httpd/ServerContext.h"
#include "httpd/TlsSetup.h"
#include "httpd/Worker.h"

namespace {

Worker* leastBusyWorker(dwhttpd_ctx* ctx) {
    Worker* best = ctx->workers.front().get();
    for (const auto& worker : ctx->workers)
        if (worker->connectionCount() < best->connectionCount()) best = worker.get();
    return best;
}

/// Idle connections and slow request bodies cannot lock everyone out: the
/// connection that has waited longest for its request goes. False when none
/// can: every connection is serving a request, or the server's workers run
/// on threads of their own, whose connections this thread cannot reach.
bool closeLongestWaiting(dwhttpd_ctx* ctx) {
    return !ctx->threaded && ctx->workers.front()->closeLongestWaiting();
}

/// A descriptor below the clients' ceiling (clientDescriptorCeiling) for the
/// accepted socket fd: fd itself, or, on a server that has run short of
/// them, one that the connection waiting longest for its request gave up.
/// -1 (fd closed) when there is none.
int descriptorInRange(dwhttpd_ctx* ctx, int fd) {
    const int ceiling = clientDescriptorCeiling();
    if (fd < ceiling) return fd;
    if (closeLongestWaiting(ctx)) {
        const int lower = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        ::close(fd);
        if (lower >= 0 && lower < ceiling) return lower;
        if (lower >= 0) ::close(lower);
        return -1;
    }
    dwhttpd_report(ctx, kReportLog, nullptr, "ctx %p: discarding socket %d, too busy",
                   static_cast<void*>(ctx), fd);
    ::close(fd);
    return -1;
}

/// Whether accept() failed for want of a descriptor and one was freed for
/// the next try.
bool madeRoomAfter(dwhttpd_ctx* ctx, int error) {
    return (error == EMFILE || error == ENFILE) && closeLongestWaiting(ctx);
}

void acceptClients(dwhttpd_ctx* ctx, const Listener& listener) {
    while (true) {
        struct sockaddr_storage peer = {};
        socklen_t length = sizeof peer;
        int fd = ::accept4(listener.fd, reinterpret_cast<sockaddr*>(&peer), &length,
                           SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (madeRoomAfter(ctx, errno)) continue;
            return;
        }
        const std::string network = clientNetworkText(peer);
        if (!ctx->acl.allows(peer)) {
            dwhttpd_report(ctx, kReportLog, nullptr, "%s is not allowed to connect",
                           clientAddressText(peer).c_str());
            ::close(fd);
        } else if (!ctx->perNetwork.take(network, ctx->maxPerNetwork)) {
            dwhttpd_report(ctx, kReportLog, nullptr, "%s has too many connections",
                           network.c_str());
            ::close(fd);
        } else if ((fd = descriptorInRange(ctx, fd)) < 0) {
            ctx->perNetwork.give(network);
        } else {
            leastBusyWorker(ctx)->hand(fd, listener.tls, peer);
        }
    }
}

}  // namespace

struct dwhttpd_ctx* dwhttpd_init(int argc, char* argv[]) {
    dwhttpd_ctx* ctx = new (std::nothrow) dwhttpd_ctx();
    if (!ctx) dwhttpd_report(nullptr, kReportFatal, nullptr, "cannot allocate dwhttpd context");
    std::string problem;
    bool usage = false;
    if (!ctx->options.load(argc, argv, &problem, &usage)) {
        if (usage) {
            std::fputs(ServerOptions::usage(argv[0] ? argv[0] : "dwhttpd").c_str(), stderr);
            std::exit(1);
        }
        dwhttpd_report(ctx, kReportFatal, nullptr, "%s", problem.c_str());
    }
    readLimits(ctx);
    raiseDescriptorLimit();
    ctx->sendBuffer = clientSendBuffer();
    if (ctx->options.has(ServerOptions::kSslCert)) {
        ctx->tls = createTlsContext(ctx->options, &problem);
        if (!ctx->tls) dwhttpd_report(ctx, kReportFatal, nullptr, "%s", problem.c_str());
    }
    applyStartupSetters(ctx);
    ctx->servedFolders.open(ctx->options);
    return ctx;
}

void dwhttpd_fini(struct dwhttpd_ctx* ctx) { delete ctx; }

void dwhttpd_poll(struct dwhttpd_ctx* ctx, int milliseconds) {
    std::vector<struct pollfd> fds;
    for (const Listener& listener : ctx->listeners) fds.push_back({listener.fd, POLLIN, 0});
    int timeout = milliseconds < 0 ? 0 : milliseconds;
    Worker* local = ctx->threaded ? nullptr : ctx->workers.front().get();
    if (local) local->collect(fds, &timeout);
    if (::poll(fds.data(), fds.size(), timeout) < 0) {
        if (errno != EINTR) return;
        for (auto& entry : fds) entry.revents = 0;
    }
    for (std::size_t i = 0; i < ctx->listeners.size(); ++i)
        if (fds[i].revents & POLLIN) acceptClients(ctx, ctx->listeners[i]);
    if (local) local->serve(fds);
}

int dwhttpd_requests_in_progress(struct dwhttpd_ctx* ctx) {
    if (!ctx) return 0;
    int count = 0;
    for (const auto& worker : ctx->workers)
        count += ctx->threaded ? worker->connectionCount() : worker->requestsInProgress();
    return count;
}

void dwhttpd_register_uri(struct dwhttpd_ctx* ctx, const char* pattern, dwhttpd_callback_t handler,
                          void* user_data) {
    if (!ctx || !pattern || !handler) return;
    ctx->uris.push_back({pattern, handler, user_data});
}

int dwhttpd_get_port(struct dwhttpd_ctx* ctx, int index) {
    if (!ctx || index < 0 || static_cast<std::size_t>(index) >= ctx->listeners.size()) return 0;
    return boundPort(ctx->listeners[static_cast<std::size_t>(index)].fd);
}
