// Start-up, the poll loop and the end of a server.
#include "httpd/dwhttpd.h"

#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "httpd/AccessList.h"
#include "httpd/ListeningPorts.h"
#include "httpd/ServerContext.h"
#include "httpd/TlsSetup.h"
#include "httpd/Worker.h"

namespace {

/// Accepted descriptors from this number on are refused: the server is too
/// busy.
const int kMaxDescriptor = 1024;

void openListeners(dwhttpd_ctx* ctx) {
    for (const Listener& listener : ctx->listeners) ::close(listener.fd);
    ctx->listeners.clear();
    for (const std::string& item : ctx->options.list(ServerOptions::kPorts)) {
        PortItem port;
        if (!parsePortItem(item, &port))
            dwhttpd_report(ctx, kReportFatal, nullptr, "bad port [%s]", item.c_str());
        std::string problem;
        const int fd = openListeningSocket(port, &problem);
        if (fd < 0) {
            dwhttpd_report(ctx, kReportLog, nullptr, "open_listening_port(%d): %s", port.port,
                           problem.c_str());
            dwhttpd_report(ctx, kReportFatal, nullptr, "cannot open port %d", port.port);
        }
        if (port.tls && !ctx->tls) {
            ::close(fd);
            dwhttpd_report(ctx, kReportFatal, nullptr,
                           "cannot add SSL socket, please specify certificate file");
        }
        ctx->listeners.push_back({fd, port.tls});
    }
}

/// Runs as the named user from now on: supplementary groups, group, user,
/// in this order (the groups can no longer be changed after the user).
void switchUser(dwhttpd_ctx* ctx, const std::string& name) {
    const struct passwd* user = ::getpwnam(name.c_str());
    if (!user)
        dwhttpd_report(ctx, kReportFatal, nullptr, "%s: unknown user [%s]", "set_uid",
                       name.c_str());
    if (::initgroups(name.c_str(), user->pw_gid) != 0 && ::setgroups(0, nullptr) != 0)
        dwhttpd_report(ctx, kReportFatal, nullptr, "%s: setgroups(%s): %s", "set_uid", name.c_str(),
                       std::strerror(errno));
    if (::setgid(user->pw_gid) != 0)
        dwhttpd_report(ctx, kReportFatal, nullptr, "%s: setgid(%s): %s", "set_uid", name.c_str(),
                       std::strerror(errno));
    if (::setuid(user->pw_uid) != 0)
        dwhttpd_report(ctx, kReportFatal, nullptr, "%s: setuid(%s): %s", "set_uid", name.c_str(),
                       std::strerror(errno));
}

std::FILE* openLog(dwhttpd_ctx* ctx, std::FILE* old, const std::string& path) {
    if (old) std::fclose(old);
    std::FILE* file = std::fopen(path.c_str(), "ae");
    if (!file)
        dwhttpd_report(ctx, kReportFatal, nullptr, "cannot open log file %s: %s", path.c_str(),
                       std::strerror(errno));
    return file;
}

void startWorkers(dwhttpd_ctx* ctx) {
    long count = ctx->options.number(ServerOptions::kThreads, 1);
    if (count < 1) count = 1;
    if (count > 256) count = 256;
    ctx->threaded = count >= 2;
    for (long i = 0; i < count; ++i)
        ctx->workers.emplace_back(new Worker(
            ctx, ctx->threaded ? Worker::Mode::kOwnThread : Worker::Mode::kCallerThread));
}

/// The setters of the options that have one, in table order.
void applySetters(dwhttpd_ctx* ctx) {
    const ServerOptions& options = ctx->options;
    // Neither is offered: the configuration page would let any client
    // change the server's options, and nothing here runs from inetd. Said
    // rather than silently ignored.
    if (options.has(ServerOptions::kCfgUri))
        dwhttpd_report(ctx, kReportFatal, nullptr,
                       "cfg_uri: the configuration page is not offered");
    if (options.flag(ServerOptions::kInetd))
        dwhttpd_report(ctx, kReportFatal, nullptr, "inetd: inetd mode is not offered");
    if (options.has(ServerOptions::kPorts)) openListeners(ctx);
    if (options.has(ServerOptions::kUid)) switchUser(ctx, options.get(ServerOptions::kUid));
    if (options.has(ServerOptions::kAccessLog))
        ctx->accessLog = openLog(ctx, ctx->accessLog, options.get(ServerOptions::kAccessLog));
    if (options.has(ServerOptions::kErrorLog))
        ctx->errorLog = openLog(ctx, ctx->errorLog, options.get(ServerOptions::kErrorLog));
    if (options.has(ServerOptions::kAcl)) {
        std::string problem;
        if (!ctx->acl.parse(options.get(ServerOptions::kAcl), &problem))
            dwhttpd_report(ctx, kReportFatal, nullptr, "%s", problem.c_str());
    }
    startWorkers(ctx);
}

void readLimits(dwhttpd_ctx* ctx) {
    const ServerOptions& options = ctx->options;
    ctx->headerTimeout = options.number(ServerOptions::kHeaderTimeout, 30);
    ctx->idleTimeout = options.number(ServerOptions::kIdleTimeout, 30);
    ctx->maxPerAddress = options.number(ServerOptions::kMaxConnsPerAddress, 32);
    ctx->maxBody = static_cast<std::size_t>(options.number(ServerOptions::kMaxBodySize, 1 << 20));
    ctx->maxPut = static_cast<std::uint64_t>(options.number(ServerOptions::kMaxPutSize, 64L << 20));
}

Worker* leastBusyWorker(dwhttpd_ctx* ctx) {
    Worker* best = ctx->workers.front().get();
    for (const auto& worker : ctx->workers)
        if (worker->connectionCount() < best->connectionCount()) best = worker.get();
    return best;
}

void acceptClients(dwhttpd_ctx* ctx, const Listener& listener) {
    while (true) {
        struct sockaddr_storage peer = {};
        socklen_t length = sizeof peer;
        const int fd = ::accept4(listener.fd, reinterpret_cast<sockaddr*>(&peer), &length,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        const std::string address = clientAddressText(peer);
        if (fd >= kMaxDescriptor) {
            dwhttpd_report(ctx, kReportLog, nullptr, "ctx %p: discarding socket %d, too busy",
                           static_cast<void*>(ctx), fd);
            ::close(fd);
        } else if (!ctx->acl.allows(peer)) {
            dwhttpd_report(ctx, kReportLog, nullptr, "%s is not allowed to connect",
                           address.c_str());
            ::close(fd);
        } else if (!ctx->perAddress.take(address, ctx->maxPerAddress)) {
            dwhttpd_report(ctx, kReportLog, nullptr, "%s has too many connections",
                           address.c_str());
            ::close(fd);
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
    if (ctx->options.has(ServerOptions::kSslCert)) {
        ctx->tls = createTlsContext(ctx->options, &problem);
        if (!ctx->tls) dwhttpd_report(ctx, kReportFatal, nullptr, "%s", problem.c_str());
    }
    applySetters(ctx);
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

void dwhttpd_register_uri(struct dwhttpd_ctx* ctx, const char* pattern, dwhttpd_callback_t handler,
                          void* user_data) {
    if (!ctx || !pattern || !handler) return;
    ctx->uris.push_back({pattern, handler, user_data});
}

int dwhttpd_get_port(struct dwhttpd_ctx* ctx, int index) {
    if (!ctx || index < 0 || static_cast<std::size_t>(index) >= ctx->listeners.size()) return 0;
    return boundPort(ctx->listeners[static_cast<std::size_t>(index)].fd);
}
