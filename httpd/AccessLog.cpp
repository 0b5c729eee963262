// The server's access-log line of a request, its quoted header values escaped so that a
// client cannot forge log lines.
#include "httpd/AccessLog.h"

#include <cinttypes>
#include <cstdio>
#include <mutex>
#include <string>

#include "httpd/Connection.h"
#include "httpd/ServerContext.h"

namespace {

/// A header value for the log: in double quotes, with quotes, backslashes
/// and control bytes escaped so that a client cannot forge log lines; "-"
/// when absent.
std::string quotedOrDash(const std::string* value) {
    if (!value) return "-";
    std::string text = "\"";
    for (char c : *value) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

}  // namespace

void writeAccessLog(const Connection& connection, int status, std::uint64_t bytes,
                    std::time_t started) {
    dwhttpd_ctx* ctx = connection.ctx();
    if (!ctx->accessLog) return;
    struct tm tm;
    localtime_r(&started, &tm);
    char when[64];
    std::strftime(when, sizeof when, "%d/%b/%Y:%H:%M:%S", &tm);
    const std::string& line = connection.requestLine();
    const HttpRequest& request = connection.request();
    std::lock_guard<std::mutex> lock(ctx->logMutex);
    std::fprintf(ctx->accessLog, "%s - %s [%s %+05d] \"%s\" %d %" PRIu64 " %s %s\n",
                 connection.peerAddress().c_str(),
                 connection.user().empty() ? "-" : connection.user().c_str(), when, 0,
                 line.empty() ? "-" : line.c_str(), status, bytes,
                 quotedOrDash(request.header("Referer")).c_str(),
                 quotedOrDash(request.header("User-Agent")).c_str());
    std::fflush(ctx->accessLog);
}
