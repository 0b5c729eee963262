// The page server's responses: whole bodies with their length, assets of a fixed type, error
// pages and attachments, each with the header lines every response carries.
#include "web_ui/ResponseWriters.h"

#include <cstring>

#include "common/base/Messages.h"
#include "httpd/dwhttpd.h"
#include "web_ui/HtmlText.h"

// Pages hold secrets of the session (its form token) and must not be kept
// by a cache; the policy lets a page load nothing from another host and be
// framed by no page. The scripts of the pages are inline and the script
// library evaluates the scripts it loads, which the policy allows.
const char* const no_framing_header =
    "X-Frame-Options: DENY\r\n"
    "Cache-Control: no-store\r\n"
    "X-Content-Type-Options: nosniff\r\n"
    "Content-Security-Policy: default-src 'self'; script-src 'self' 'unsafe-inline' "
    "'unsafe-eval'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; object-src 'none'; "
    "base-uri 'self'; form-action 'self'; frame-ancestors 'none'\r\n";

namespace {

/// A stylesheet, script or image: read only as the type it says, framed by
/// no page (as the pages themselves).
void send_asset(dwhttpd_arg* arg, const char* type, const char* bytes, std::size_t length) {
    send_whole(arg,
               std::string("HTTP/1.1 200 OK\r\nContent-Type: ") + type +
                   "\r\nX-Content-Type-Options: nosniff\r\nX-Frame-Options: DENY\r\n",
               bytes, length);
}

void send_error_head(dwhttpd_arg* arg, const char* status, const std::string& title,
                     const char* extra_headers = "") {
    dwhttpd_printf(arg, "%s\r\n", status);
    dwhttpd_printf(arg, "Content-Type: text/html\r\n");
    dwhttpd_printf(arg, "%s", no_framing_header);
    dwhttpd_printf(arg, "%s", extra_headers);
    dwhttpd_printf(arg, "\r\n\r\n");
    dwhttpd_printf(arg, "<!DOCTYPE html><html>\r\n");
    dwhttpd_printf(arg, "<head>\r\n");
    dwhttpd_printf(arg, "  <meta charset=\"utf-8\">\r\n");
    dwhttpd_printf(arg, "  <title>%s</title>\r\n", title.c_str());
    dwhttpd_printf(arg, "</head>\r\n");
    dwhttpd_printf(arg, "<body>\r\n");
}

}  // namespace

void write_body(dwhttpd_arg* arg, const char* bytes, std::size_t length) {
    const int space = arg->out.len - arg->out.num_bytes;
    if (space >= 0 && length <= static_cast<std::size_t>(space)) {
        std::memcpy(arg->out.buf + arg->out.num_bytes, bytes, length);
        arg->out.num_bytes += static_cast<int>(length);
    }
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

void send_whole(dwhttpd_arg* arg, const std::string& head, const char* bytes, std::size_t length) {
    dwhttpd_printf(arg, "%sContent-Length: %zu\r\n\r\n", head.c_str(), length);
    write_body(arg, bytes, length);
}

void send_gif(dwhttpd_arg* arg, const char* bytes, std::size_t length) {
    send_asset(arg, "image/gif", bytes, length);
}

void send_png(dwhttpd_arg* arg, const char* bytes, std::size_t length) {
    send_asset(arg, "image/png", bytes, length);
}

void send_css(dwhttpd_arg* arg, const char* bytes, std::size_t length) {
    send_asset(arg, "text/css", bytes, length);
}

void send_javascript(dwhttpd_arg* arg, const char* bytes, std::size_t length) {
    send_asset(arg, "text/javascript", bytes, length);
}

void send_text(dwhttpd_arg* arg, const char* bytes, std::size_t length) {
    send_whole(arg, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n", bytes, length);
}

void send_html_header(dwhttpd_arg* arg) {
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\n");
    dwhttpd_printf(arg, "Content-Type: text/html\r\n");
    dwhttpd_printf(arg, "%s", no_framing_header);
    dwhttpd_printf(arg, "\r\n");
}

void send_attachment(dwhttpd_arg* arg, const std::string& file_name, const std::string& type,
                     const char* bytes, std::size_t length) {
    send_whole(arg,
               "HTTP/1.1 200 OK\r\nContent-Type: " + type +
                   "\r\nContent-Disposition: attachment; filename=" + file_name + "\r\n",
               bytes, length);
}

void send_refresh_to_summary(dwhttpd_arg* arg) {
    dwhttpd_printf(arg, "\r\n\r\n");
    dwhttpd_printf(arg, "<!DOCTYPE html><html>\r\n");
    dwhttpd_printf(arg, "<head>\r\n");
    dwhttpd_printf(arg, "  <meta charset=\"utf-8\">\r\n");
    dwhttpd_printf(arg, "  <meta http-equiv=\"refresh\" content=\"0; url='%s'\"/>",
                   "/installer/summary.html");
    dwhttpd_printf(arg, "</head><body>\r\n");
    dwhttpd_printf(arg, "</body></html>\r\n");
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

void send_internal_error(dwhttpd_arg* arg, const std::string& text) {
    send_error_head(arg, "HTTP/1.1 200 OK", html_escape(Messages().get("web_caption")));
    dwhttpd_printf(arg, "Internal error occured:<br>\r\n");
    dwhttpd_printf(arg, "%s<br>\r\n", html_text(text).c_str());
    dwhttpd_printf(arg, "<hr>\r\n");
    dwhttpd_printf(arg, "</body></html>\r\n");
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

void send_forbidden(dwhttpd_arg* arg, const std::string& text) {
    send_error_head(arg, "HTTP/1.1 403 Forbidden", "403 Forbidden");
    dwhttpd_printf(arg, "<H1>Forbidden</H1>");
    dwhttpd_printf(arg, "%s<br>\r\n", html_text(text).c_str());
    dwhttpd_printf(arg, "<hr>\r\n");
    dwhttpd_printf(arg, "</body></html>\r\n");
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

void send_unauthorized(dwhttpd_arg* arg, Unauthorized why) {
    send_error_head(arg, "HTTP/1.1 401 Unauthorized", "401 Unauthorized",
                    why == Unauthorized::SIGNED_OUT_ELSEWHERE ? "X-Signed-Out: elsewhere\r\n" : "");
    dwhttpd_printf(arg, "<h1>401 Unauthorized</h1>");
    dwhttpd_printf(arg, "</body></html>\r\n");
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}
