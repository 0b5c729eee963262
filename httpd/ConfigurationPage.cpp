// The server's configuration page: its options listed and changed one at a time, only
// behind a Digest login and only from a page of the server itself.
#include "httpd/ConfigurationPage.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "httpd/OptionSetters.h"
#include "httpd/ServerContext.h"
#include "httpd/StaticFiles.h"

namespace {

const char kServerVersion[] = "1.41";
const int kMaxNameLength = 20;
const int kMaxValueLength = 8192;

/// Writes a whole response into the handler's output and ends it; a page
/// too large for the output becomes a 500.
void answerPage(dwhttpd_arg* arg, int status, const char* reason, const char* type,
                const std::string& body) {
    char head[256];
    const int n = std::snprintf(head, sizeof head,
                                "HTTP/1.1 %d %s\r\nContent-Type: %s\r\nContent-Length: %zu\r\n"
                                "Cache-Control: no-store\r\n\r\n",
                                status, reason, type, body.size());
    if (static_cast<std::size_t>(n) + body.size() > static_cast<std::size_t>(arg->out.len)) {
        answerPage(arg, 500, "Internal Server Error", "text/plain", "The page is too large.\n");
        return;
    }
    std::memcpy(arg->out.buf, head, static_cast<std::size_t>(n));
    std::memcpy(arg->out.buf + n, body.data(), body.size());
    arg->out.num_bytes = n + static_cast<int>(body.size());
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

/// Whether a post comes from a page of this server: no "Origin" (not a
/// browser's cross-site post), or one that names this server's own scheme
/// and host.
bool postedFromHere(dwhttpd_arg* arg) {
    const char* origin = dwhttpd_get_header(arg, "Origin");
    if (!origin) return true;
    const char* host = dwhttpd_get_header(arg, "Host");
    if (!host) return false;
    const std::string scheme = dwhttpd_get_env(arg, "HTTPS") ? "https://" : "http://";
    return scheme + host == origin;
}

/// Applies the posted change; the notice to show above the table.
std::string applyPostedChange(dwhttpd_ctx* ctx, const dwhttpd_arg* arg) {
    char name[kMaxNameLength + 1];
    std::vector<char> value(kMaxValueLength + 1);
    const int nameLength = dwhttpd_get_var("o", arg->in.buf, arg->in.len, name, sizeof name);
    const int valueLength = dwhttpd_get_var("v", arg->in.buf, arg->in.len, value.data(),
                                            static_cast<int>(value.size()));
    std::string problem;
    if (nameLength < 0 || valueLength == -2) {
        problem = nameLength == -1   ? "the form names no option"
                  : nameLength == -2 ? "no such option"
                                     : "the value is longer than 8192 bytes";
    } else {
        const std::string text(value.data(), valueLength > 0 ? valueLength : 0);
        if (changeOption(ctx, name, text.empty() ? nullptr : &text, &problem))
            return "<p style='color: green'>Saved: " + escapeHtml(name) + "=" + escapeHtml(text) +
                   "</p>";
    }
    return "<p style='color: red'>Not saved: " + escapeHtml(problem) + "</p>";
}

std::string optionTable(const dwhttpd_ctx* ctx, const std::string& notice) {
    std::string html = std::string("<html><body><h1>DWHTTPD v. ") + kServerVersion + "</h1>" +
                       notice +
                       "<table border=1><tr><th>Option</th><th>Description</th>"
                       "<th colspan=2>Value</th></tr>";
    for (const ServerOptions::Row& row : ServerOptions::table()) {
        const std::string name = escapeHtml(row.name);
        const std::string value =
            ctx->options.has(row.id) ? escapeHtml(ctx->options.get(row.id)) : std::string();
        html += "<form method=post><tr><td>" + name + "</td><td>" + escapeHtml(row.description) +
                "</td><input type=hidden name=o value='" + name +
                "'><td><input type=text name=v value='" + value +
                "'></td><td><input type=submit value=save></td></form></tr>";
    }
    return html + "</table></body></html>";
}

void configurationPage(dwhttpd_arg* arg) {
    if (arg->flags & DWHTTPD_CONNECTION_ERROR) return;
    dwhttpd_ctx* ctx = static_cast<dwhttpd_ctx*>(arg->user_data);
    if (!dwhttpd_get_env(arg, "REMOTE_USER")) {
        answerPage(arg, 403, "Forbidden", "text/plain",
                   "The configuration page is offered only behind a password file.\n");
        return;
    }
    std::string notice;
    if (std::strcmp(dwhttpd_get_env(arg, "REQUEST_METHOD"), "POST") == 0) {
        if (arg->flags & DWHTTPD_MORE_POST_DATA) return;  // called again when more has come
        if (!postedFromHere(arg)) {
            answerPage(arg, 403, "Forbidden", "text/plain",
                       "A change must be posted from this server's own page.\n");
            return;
        }
        notice = applyPostedChange(ctx, arg);
        arg->in.num_bytes = arg->in.len;
    }
    answerPage(arg, 200, "OK", "text/html; charset=utf-8", optionTable(ctx, notice));
}

}  // namespace

void registerConfigurationPage(dwhttpd_ctx* ctx, const std::string& uri) {
    ctx->uris.clear();
    dwhttpd_register_uri(ctx, uri.c_str(), configurationPage, ctx);
}
