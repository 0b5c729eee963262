#pragma once

#include <cstddef>
#include <string>

struct dwhttpd_arg;

// The fixed responses of the page server. Each writes into the handler's
// output; those that end the response set DWHTTPD_END_OF_OUTPUT. Every HTML
// response tells the browser never to show it inside a frame of another page.

/// The header lines every HTML response carries: no framing, no caching,
/// no type sniffing, and a policy that lets the page load nothing from another
/// host.
extern const char* const no_framing_header;

/// The bytes, when they all fit in the space left; otherwise nothing. Either
/// way the response ends.
void write_body(dwhttpd_arg* arg, const char* bytes, std::size_t length);

/// A response whose body is known whole: the head lines (the status line and
/// headers, each ending in "\r\n"), "Content-Length" and the body; the
/// response ends. The length lets the server keep the connection for the
/// browser's next request. A body too large for the output is left out: the
/// server, which sees fewer bytes than the length says, then closes the
/// connection and the client sees the answer cut short, never complete.
void send_whole(dwhttpd_arg* arg, const std::string& head, const char* bytes, std::size_t length);

/// An asset with its type and length; the response ends.
void send_gif(dwhttpd_arg* arg, const char* bytes, std::size_t length);
void send_png(dwhttpd_arg* arg, const char* bytes, std::size_t length);
void send_css(dwhttpd_arg* arg, const char* bytes, std::size_t length);
void send_javascript(dwhttpd_arg* arg, const char* bytes, std::size_t length);
/// A plain text with its length; the response ends.
void send_text(dwhttpd_arg* arg, const char* bytes, std::size_t length);

/// The head of an HTML page; the page writes its body and ends.
void send_html_header(dwhttpd_arg* arg);
/// A download with its file name, type and length; the response ends.
void send_attachment(dwhttpd_arg* arg, const std::string& file_name, const std::string& type,
                     const char* bytes, std::size_t length);
/// A page that sends the browser on to the summary page (body only: the
/// caller has written the head); the response ends.
void send_refresh_to_summary(dwhttpd_arg* arg);

/// The error pages (status 200, 403 and 401); the text is escaped.
void send_internal_error(dwhttpd_arg* arg, const std::string& text);
void send_forbidden(dwhttpd_arg* arg, const std::string& text);
/// Why a background request is refused: its browser is not logged in, or
/// was logged in until another browser's login signed it out.
enum class Unauthorized { NOT_LOGGED_IN, SIGNED_OUT_ELSEWHERE };
/// The second also names itself in the header "X-Signed-Out: elsewhere",
/// so that the page's script sends the browser to the login page, which
/// tells why, rather than call the connection lost.
void send_unauthorized(dwhttpd_arg* arg, Unauthorized why = Unauthorized::NOT_LOGGED_IN);
