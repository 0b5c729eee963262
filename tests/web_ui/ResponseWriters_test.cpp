/*
 * Runs the web UI's response writers against an in-memory OutputBuffer and compares what they
 * wrote byte for byte. A table pairs each writer with its whole expected output and with whether
 * it ends the response; one loop gives each entry a buffer of its own. A second test calls
 * write_body directly on a buffer of ten bytes to pin down what happens at the edge of its room.
 */
#include "web_ui/ResponseWriters.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/base/Messages.h"
#include "tests/web_ui/OutputBuffer.h"

namespace {

struct WriterCase {
    const char* name;
    std::function<void(dwhttpd_arg*)> write;
    // Held as std::string rather than a C string because the png case has a zero byte inside its
    // body, which has to be compared too.
    std::string expected;
    // What OutputBuffer::ended() must return after the write. It is false for the html header
    // alone: that writer leaves the response open, so a page body can follow.
    bool ends;
};

// Builds the part that the three error pages share, up to the opening body tag; each case appends
// its own text. The headers stop at the first empty line, so the third line break in a row before
// the doctype already belongs to the body. The title is inserted as given, without escaping.
std::string error_head(const std::string& status, const std::string& title) {
    return status +
           "\r\nContent-Type: text/html\r\nX-Frame-Options: DENY\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nContent-Security-Policy: default-src 'self'; script-src 'self' 'unsafe-inline' 'unsafe-eval'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; object-src 'none'; base-uri 'self'; form-action 'self'; frame-ancestors 'none'\r\n\r\n\r\n<!DOCTYPE "
           "html><html>\r\n"
           "<head>\r\n  <meta charset=\"utf-8\">\r\n  <title>" +
           title + "</title>\r\n</head>\r\n<body>\r\n";
}

TEST(ResponseWriters, WriteTheirExactBytes) {
    // The binary bodies carry explicit lengths: "\x89PNG\0\1" is six bytes, and a std::string
    // built without the 6 would stop after the G. The internal error case passes "<many>" and
    // expects "&lt;many&gt;", so the message must be escaped; its page goes out with status 200
    // and takes its title from Messages, not from the status.
    const WriterCase cases[] = {
        {"gif", [](dwhttpd_arg* a) { send_gif(a, "GIF89a", 6); },
         "HTTP/1.1 200 OK\r\nContent-Type: image/gif"
         "\r\nX-Content-Type-Options: nosniff\r\nX-Frame-Options: DENY\r\nContent-Length: 6\r\n\r\nGIF89a", true},
        {"png", [](dwhttpd_arg* a) { send_png(a, "\x89PNG\0\1", 6); },
         "HTTP/1.1 200 OK\r\nContent-Type: image/png"
         "\r\nX-Content-Type-Options: nosniff\r\nX-Frame-Options: DENY\r\nContent-Length: 6\r\n\r\n" +
             std::string("\x89PNG\0\1", 6),
         true},
        {"css", [](dwhttpd_arg* a) { send_css(a, "b{}", 3); },
         "HTTP/1.1 200 OK\r\nContent-Type: text/css"
         "\r\nX-Content-Type-Options: nosniff\r\nX-Frame-Options: DENY\r\nContent-Length: 3\r\n\r\nb{}", true},
        {"js", [](dwhttpd_arg* a) { send_javascript(a, "f()", 3); },
         "HTTP/1.1 200 OK\r\nContent-Type: text/javascript"
         "\r\nX-Content-Type-Options: nosniff\r\nX-Frame-Options: DENY\r\nContent-Length: 3\r\n\r\nf()", true},
        {"text", [](dwhttpd_arg* a) { send_text(a, "log\n", 4); },
         "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n\r\nlog\n", true},
        {"html header", [](dwhttpd_arg* a) { send_html_header(a); },
         "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nX-Frame-Options: DENY\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nContent-Security-Policy: default-src 'self'; script-src 'self' 'unsafe-inline' 'unsafe-eval'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; object-src 'none'; base-uri 'self'; form-action 'self'; frame-ancestors 'none'\r\n\r\n", false},
        {"attachment", [](dwhttpd_arg* a) { send_attachment(a, "dw.log", "text/plain", "x\n", 2); },
         "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Disposition: attachment; "
         "filename=dw.log\r\nContent-Length: 2\r\n\r\nx\n",
         true},
        {"refresh", [](dwhttpd_arg* a) { send_refresh_to_summary(a); },
         "\r\n\r\n<!DOCTYPE html><html>\r\n<head>\r\n  <meta charset=\"utf-8\">\r\n"
         "  <meta http-equiv=\"refresh\" content=\"0; "
         "url='/installer/summary.html'\"/></head><body>\r\n"
         "</body></html>\r\n",
         true},
        {"internal error", [](dwhttpd_arg* a) { send_internal_error(a, "Too <many> sessions."); },
         error_head("HTTP/1.1 200 OK", Messages().get("web_caption")) +
             "Internal error occured:<br>\r\nToo &lt;many&gt; "
             "sessions.<br>\r\n<hr>\r\n</body></html>\r\n",
         true},
        {"forbidden", [](dwhttpd_arg* a) { send_forbidden(a, "No."); },
         error_head("HTTP/1.1 403 Forbidden", "403 Forbidden") +
             "<H1>Forbidden</H1>No.<br>\r\n<hr>\r\n</body></html>\r\n",
         true},
        {"unauthorized", [](dwhttpd_arg* a) { send_unauthorized(a); },
         error_head("HTTP/1.1 401 Unauthorized", "401 Unauthorized") +
             "<h1>401 Unauthorized</h1></body></html>\r\n",
         true},
    };
    for (const WriterCase& c : cases) {
        // Made anew for each case, so neither bytes nor the ended state carry over into the next
        // comparison.
        OutputBuffer out;
        c.write(out.arg());
        EXPECT_EQ(out.text(), c.expected) << c.name;
        EXPECT_EQ(out.ended(), c.ends) << c.name;
    }
}

TEST(ResponseWriters, BodyThatDoesNotFitIsLeftOutWhole) {
    OutputBuffer out(10);
    write_body(out.arg(), "0123456789", 10);
    EXPECT_EQ(out.text(), "0123456789");
    OutputBuffer small(10);
    // One byte more than the room: none of the eleven is written, not even the ten that would fit,
    // yet the response still ends.
    write_body(small.arg(), "0123456789A", 11);
    EXPECT_EQ(small.text(), "");
    EXPECT_TRUE(small.ended());
}

}  // namespace
