// The setters behind the server's options: ports, logs, access list, user, inetd mode and
// workers at start-up, and the options changed while the server runs.
#include "httpd/OptionSetters.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "httpd/ConfigurationPage.h"
#include "httpd/ListeningPorts.h"
#include "httpd/ServerContext.h"
#include "httpd/Worker.h"

namespace {

bool setPorts(dwhttpd_ctx* ctx, ListenerProblem* problem) {
    std::vector<Listener> opened;
    if (!openListenerSet(ctx->options.list(ServerOptions::kPorts), ctx->tls != nullptr, &opened,
                         problem))
        return false;
    closeListeners(&ctx->listeners);
    ctx->listeners = std::move(opened);
    return true;
}

void setPortsAtStart(dwhttpd_ctx* ctx) {
    ListenerProblem problem;
    if (setPorts(ctx, &problem)) return;
    if (problem.kind == ListenerProblem::kCannotOpen) {
        dwhttpd_report(ctx, kReportLog, nullptr, "open_listening_port(%d): %s", problem.port,
                       problem.text.c_str());
        dwhttpd_report(ctx, kReportFatal, nullptr, "cannot open port %d", problem.port);
    }
    dwhttpd_report(ctx, kReportFatal, nullptr, "%s", problem.text.c_str());
}

/// Opens the log named by option id in place of *slot; false with *problem
/// (the old log kept) when it cannot be opened.
bool setLog(dwhttpd_ctx* ctx, ServerOptions::Id id, std::FILE** slot, std::string* problem) {
    std::FILE* file = nullptr;
    if (ctx->options.has(id)) {
        const std::string& path = ctx->options.get(id);
        file = std::fopen(path.c_str(), "ae");
        if (!file) {
            *problem = "cannot open log file " + path + ": " + std::strerror(errno);
            return false;
        }
    }
    std::lock_guard<std::mutex> lock(ctx->logMutex);
    if (*slot) std::fclose(*slot);
    *slot = file;
    return true;
}

bool setAcl(dwhttpd_ctx* ctx, std::string* problem) {
    AccessList rules;
    if (ctx->options.has(ServerOptions::kAcl) &&
        !rules.parse(ctx->options.get(ServerOptions::kAcl), problem))
        return false;
    ctx->acl = rules;
    return true;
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

/// inetd mode: the client is the socket on standard input (and output),
/// and standard error, which inetd may have joined to it, goes to
/// /dev/null. Returns the client's descriptor, a copy above the standard
/// ones.
int takeInetdClient(dwhttpd_ctx* ctx) {
    int type = 0;
    socklen_t length = sizeof type;
    if (::getsockopt(0, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM)
        dwhttpd_report(ctx, kReportFatal, nullptr, "inetd: standard input is not a stream socket");
    const int fd = ::fcntl(0, F_DUPFD_CLOEXEC, 3);
    if (fd < 0) dwhttpd_report(ctx, kReportFatal, nullptr, "inetd: %s", std::strerror(errno));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    // Should /dev/null not open, standard error stays as it was: the
    // reporter writes nothing about connections there in this mode anyway.
    static_cast<void>(std::freopen("/dev/null", "a", stderr));
    return fd;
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

/// Hands the inetd client to the first worker, or ends the process when
/// the access list refuses it.
void serveInetdClient(dwhttpd_ctx* ctx, int fd) {
    struct sockaddr_storage peer = {};
    socklen_t length = sizeof peer;
    ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length);
    if (!ctx->acl.allows(peer)) {
        dwhttpd_report(ctx, kReportLog, nullptr, "%s is not allowed to connect",
                       clientAddressText(peer).c_str());
        endInetdProcess(ctx);
    }
    ctx->perNetwork.take(clientNetworkText(peer), 0);
    ctx->workers.front()->hand(fd, false, peer);
}

/// Options whose setter only start-up runs: they decide what the process
/// is (its mode, user, workers, TLS context, this page).
bool fixedAtStart(ServerOptions::Id id) {
    switch (id) {
        case ServerOptions::kInetd:
        case ServerOptions::kUid:
        case ServerOptions::kThreads:
        case ServerOptions::kCfgUri:
        case ServerOptions::kSslCert:
        case ServerOptions::kSslProtocols:
        case ServerOptions::kSslCiphers:
        case ServerOptions::kSslCipherServerPreference:
            return true;
        default:
            return false;
    }
}

/// The setter of option id on a running server.
bool runSetter(dwhttpd_ctx* ctx, ServerOptions::Id id, std::string* problem) {
    switch (id) {
        case ServerOptions::kPorts: {
            ListenerProblem failure;
            if (setPorts(ctx, &failure)) return true;
            *problem =
                failure.kind == ListenerProblem::kCannotOpen
                    ? "cannot open port " + std::to_string(failure.port) + ": " + failure.text
                    : failure.text;
            return false;
        }
        case ServerOptions::kAccessLog:
            return setLog(ctx, id, &ctx->accessLog, problem);
        case ServerOptions::kErrorLog:
            return setLog(ctx, id, &ctx->errorLog, problem);
        case ServerOptions::kAcl:
            return setAcl(ctx, problem);
        case ServerOptions::kRoot:
        case ServerOptions::kAliases:
            ctx->servedFolders.open(ctx->options);
            return true;
        default:
            readLimits(ctx);
            return true;
    }
}

}  // namespace

void readLimits(dwhttpd_ctx* ctx) {
    const ServerOptions& options = ctx->options;
    ctx->headerTimeout = options.number(ServerOptions::kHeaderTimeout, 30);
    ctx->idleTimeout = options.number(ServerOptions::kIdleTimeout, 30);
    ctx->firstByteTimeout = options.number(ServerOptions::kFirstByteTimeout, 10);
    ctx->bodyTimeout = options.number(ServerOptions::kBodyTimeout, 30);
    // The options refuse a rate of 0 (ServerOptions::check); what is left
    // without a value is the default.
    ctx->minBodyRate = options.number(ServerOptions::kMinBodyRate, 500);
    ctx->minSendRate = options.number(ServerOptions::kMinSendRate, 4096);
    ctx->maxPerNetwork = options.number(ServerOptions::kMaxConnsPerNetwork, 32);
    ctx->maxBody = static_cast<std::size_t>(options.number(ServerOptions::kMaxBodySize, 1 << 20));
    ctx->maxPut = static_cast<std::uint64_t>(options.number(ServerOptions::kMaxPutSize, 64L << 20));
    ctx->bodyBudget.setLimit(
        static_cast<std::size_t>(options.number(ServerOptions::kBodyBufferBudget, 16L << 20)));
}

void applyStartupSetters(dwhttpd_ctx* ctx) {
    ServerOptions& options = ctx->options;
    const bool inetd = options.flag(ServerOptions::kInetd);
    // An inetd-mode server listens on no port: inetd holds it.
    if (inetd) options.clear(ServerOptions::kPorts);
    if (options.has(ServerOptions::kPorts)) setPortsAtStart(ctx);
    if (options.has(ServerOptions::kCfgUri)) {
        // The page changes options that the workers read: with one worker
        // it runs on the thread that reads them.
        if (options.number(ServerOptions::kThreads, 1) > 1)
            dwhttpd_report(ctx, kReportFatal, nullptr,
                           "cfg_uri: the configuration page needs a single worker (threads 1)");
        registerConfigurationPage(ctx, options.get(ServerOptions::kCfgUri));
    }
    const int inetdClient = inetd ? takeInetdClient(ctx) : -1;
    if (options.has(ServerOptions::kUid)) switchUser(ctx, options.get(ServerOptions::kUid));
    std::string problem;
    if (!setLog(ctx, ServerOptions::kAccessLog, &ctx->accessLog, &problem) ||
        !setLog(ctx, ServerOptions::kErrorLog, &ctx->errorLog, &problem) || !setAcl(ctx, &problem))
        dwhttpd_report(ctx, kReportFatal, nullptr, "%s", problem.c_str());
    startWorkers(ctx);
    if (inetdClient >= 0) serveInetdClient(ctx, inetdClient);
}

bool changeOption(dwhttpd_ctx* ctx, const std::string& name, const std::string* value,
                  std::string* problem) {
    const ServerOptions::Row* row = ServerOptions::find(name);
    if (!row) {
        *problem = "no such option: [" + name + "]";
        return false;
    }
    if (fixedAtStart(row->id)) {
        *problem = name + " is set when the server starts and cannot change while it runs";
        return false;
    }
    if (value && !ServerOptions::check(row->id, *value, problem)) return false;
    ServerOptions& options = ctx->options;
    const bool had = options.has(row->id);
    const std::string old = options.get(row->id);
    if (value)
        options.set(row->id, *value);
    else
        options.clear(row->id);
    ++ctx->generation;
    if (runSetter(ctx, row->id, problem)) return true;
    if (had)
        options.set(row->id, old);
    else
        options.clear(row->id);
    return false;
}

void endInetdProcess(dwhttpd_ctx* ctx) {
    {
        std::lock_guard<std::mutex> lock(ctx->logMutex);
        if (ctx->accessLog) std::fflush(ctx->accessLog);
        if (ctx->errorLog) std::fflush(ctx->errorLog);
    }
    // Nothing else is to be done: the process ends here, from whichever
    // thread served the connection, without running destructors under the
    // other threads' feet.
    ::_exit(0);
}
