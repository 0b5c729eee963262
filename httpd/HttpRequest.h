#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

/// The methods the server knows, in the order of their numbers.
enum class HttpMethod { kGet = 0, kPost = 1, kPut = 2, kDelete = 3, kHead = 4 };
/// "GET", "POST", "PUT", "DELETE" or "HEAD".
const char* methodName(HttpMethod method);

/// One parsed request head: the request line and the header lines, with the
/// headers the server acts on picked out.
struct HttpRequest {
    HttpMethod method = HttpMethod::kGet;
    std::string requestLine;  ///< without its line end
    std::string target;       ///< the URI as sent, query included
    unsigned major = 0;
    unsigned minor = 0;
    /// Every header line in order: name as sent, value without the blanks
    /// around it.
    std::vector<std::pair<std::string, std::string>> headers;

    bool hasContentLength = false;
    std::uint64_t contentLength = 0;
    bool expectsContinue = false;  ///< "Expect: 100-continue"
    bool hasIfModifiedSince = false;
    std::time_t ifModifiedSince = 0;

    /// The value of the first header called name (case-insensitive), or null.
    const std::string* header(const std::string& name) const;
    /// Whether the connection may stay open after the response: HTTP/1.1
    /// and no "Connection: close".
    bool keepAlive() const;
};

/// What parsing the bytes received so far gave.
struct HttpParseResult {
    enum Kind { kIncomplete, kComplete, kRefused } kind = kIncomplete;
    int status = 0;              ///< with kRefused: the status to answer
    const char* reason = "";     ///< with kRefused: its reason text
    std::size_t headLength = 0;  ///< with kComplete: bytes of the head, blank line included
};

/// Parses a request head from data (the bytes received so far; the body and
/// further requests may follow). One empty line before the request line is
/// skipped (and counted in the head's length). A head longer than maxHead bytes is
/// refused with 431; a head without its blank line is incomplete until
/// maxHead bytes have come. Parsing is strict: control bytes other than tab
/// (which is white space), header lines without a name and colon, folded
/// lines, a version other than "HTTP/" digits "." digits, a bad or repeated
/// "Content-Length" and any "Transfer-Encoding" are refused with the status
/// to send.
HttpParseResult parseHttpRequest(const char* data, std::size_t size, std::size_t maxHead,
                                 HttpRequest* request);

/// Reads an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT" and the older forms)
/// as UTC. False when the text is no date.
bool parseHttpDate(const std::string& text, std::time_t* when);
/// The time as an HTTP date in GMT: "Sun, 06 Nov 1994 08:49:37 GMT".
std::string formatHttpDate(std::time_t when);
/// The time now as an HTTP date, made once a second (per thread).
const std::string& httpDateNow();
