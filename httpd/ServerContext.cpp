// The state of one server: its context, the connection count per client address, the
// memory budget of request bodies, and its reports to standard error and the error log.
#include "httpd/ServerContext.h"

#include <openssl/rand.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <ctime>

#include "httpd/Connection.h"
#include "httpd/Worker.h"

bool NetworkCounter::take(const std::string& network, long cap) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Makes an entry of 0 for a network not seen before. With a cap of 2 the third call finds 2
    // and is refused; a cap of 0 or less means no cap.
    long& count = counts_[network];
    // A network at its cap holds connections: its entry stays.
    if (cap > 0 && count >= cap) return false;
    ++count;
    return true;
}

void NetworkCounter::give(const std::string& network) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = counts_.find(network);
    if (found == counts_.end()) return;
    // Erasing at zero keeps the map no larger than the number of networks now connected.
    if (--found->second <= 0) counts_.erase(found);
}

bool BodyBudget::take(std::size_t n) {
    std::size_t held = held_.load();
    do {
        // Testing n against the limit first keeps limit_ - n from wrapping below zero. With a
        // limit of 100 and 70 held, 40 is refused, as 70 > 60. When another thread changes held_
        // in between, the exchange fails, reloads held and the test runs again.
        if (n > limit_ || held > limit_ - n) return false;
    } while (!held_.compare_exchange_weak(held, held + n));
    return true;
}

dwhttpd_ctx::dwhttpd_ctx() {
    if (RAND_bytes(nonceKey, sizeof nonceKey) != 1) {
        std::fprintf(stderr, "cannot make the key of the Digest nonces\n");
        std::exit(1);
    }
}

dwhttpd_ctx::~dwhttpd_ctx() {
    // The workers go first, as they use the sockets, TLS state and logs released below.
    workers.clear();
    for (const Listener& listener : listeners) ::close(listener.fd);
    if (tls) SSL_CTX_free(tls);
    if (accessLog) std::fclose(accessLog);
    if (errorLog) std::fclose(errorLog);
}

void dwhttpd_report(dwhttpd_ctx* ctx, int flags, const Connection* connection, const char* format,
                    ...) {
    char message[16 * 1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    const bool inetd = ctx && ctx->options.flag(ServerOptions::kInetd);
    // Under inetd standard error may be the client's own socket, so messages about a connection
    // stay off it.
    if (!(connection && inetd)) std::fprintf(stderr, "%s\n", message);
    if (connection && ctx && ctx->errorLog && (flags & (kReportFatal | kReportLog))) {
        const std::time_t now = std::time(nullptr);
        struct tm tm;
        localtime_r(&now, &tm);
        char when[64];
        std::strftime(when, sizeof when, "%a %b %d %H:%M:%S %Y", &tm);
        const std::string& line = connection->requestLine();
        // Taken only once the time is formatted; it keeps the lines of different workers whole.
        std::lock_guard<std::mutex> lock(ctx->logMutex);
        std::fprintf(ctx->errorLog, "[%s] [error] [client %s] \"%s\" %.16000s\n", when,
                     connection->peerAddress().c_str(), line.empty() ? "-" : line.c_str(), message);
        std::fflush(ctx->errorLog);
    }
    if (flags & kReportFatal) std::exit(1);
}
