// The parser of a request head: the request line and the header lines, refusing with a
// status whatever no head may hold.
#include "httpd/HttpRequest.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

namespace {

// The index is the numeric value of HttpMethod: matchMethod casts from it and methodName casts to
// it, so both orders must change together.
const char* const kMethodNames[] = {"GET", "POST", "PUT", "DELETE", "HEAD"};
const std::size_t kShortestHead = 16;

HttpParseResult refused(int status, const char* reason) {
    HttpParseResult result;
    result.kind = HttpParseResult::kRefused;
    result.status = status;
    result.reason = reason;
    return result;
}

/// Length of the head including its blank line; 0 while incomplete, -1 for
/// a byte that no head may hold (a control byte other than tab, CR, LF).
long headLength(const char* data, std::size_t size) {
    // Scanning stops at the first blank line, so body bytes behind it may hold anything. Both LF
    // LF and LF CR LF end a head: "GET / HTTP/1.0" with two bare LFs gives 16, just enough for
    // kShortestHead. A CR elsewhere passes here and is refused by parseHead.
    for (std::size_t i = 0; i < size; ++i) {
        // Unsigned, so that bytes from 0x80 up are not taken for negative numbers and refused as
        // control bytes.
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') return -1;
        if (c == 0x7f) return -1;
        if (c != '\n') continue;
        if (i + 1 < size && data[i + 1] == '\n') return static_cast<long>(i + 2);
        if (i + 2 < size && data[i + 1] == '\r' && data[i + 2] == '\n')
            return static_cast<long>(i + 3);
    }
    return 0;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

/// Splits the head into lines without their line ends; the blank line that
/// ends it is left out.
std::vector<std::string> headLines(const char* data, std::size_t length) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (data[i] != '\n') continue;
        std::size_t end = i;
        if (end > start && data[end - 1] == '\r') --end;
        lines.emplace_back(data + start, end - start);
        start = i + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Accepts digits only, with no sign, blank or comma. Nineteen digits are the most that fit 64 bits
// whatever they are; a twentieth could overflow. The value is written only on success.
bool parseDecimal(const std::string& text, std::uint64_t* value) {
    if (text.empty() || text.size() > 19) return false;
    std::uint64_t result = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        result = result * 10 + static_cast<unsigned>(c - '0');
    }
    *value = result;
    return true;
}

bool parseVersion(const std::string& text, unsigned* major, unsigned* minor) {
    if (text.compare(0, 5, "HTTP/") != 0) return false;
    const std::size_t dot = text.find('.', 5);
    if (dot == std::string::npos) return false;
    std::uint64_t a = 0, b = 0;
    if (!parseDecimal(text.substr(5, dot - 5), &a) || !parseDecimal(text.substr(dot + 1), &b))
        return false;
    // The bound makes the casts to unsigned lossless; which versions are served is decided in
    // parseRequestLine.
    if (a > 1000 || b > 1000) return false;
    *major = static_cast<unsigned>(a);
    *minor = static_cast<unsigned>(b);
    return true;
}

bool matchMethod(const std::string& line, HttpMethod* method, std::size_t* length) {
    for (int i = 0; i < 5; ++i) {
        const std::size_t n = std::strlen(kMethodNames[i]);
        // The space must follow directly, so "GETX /" matches nothing and neither does "get /", as
        // case counts.
        if (line.compare(0, n, kMethodNames[i]) == 0 && line.size() > n && line[n] == ' ') {
            *method = static_cast<HttpMethod>(i);
            *length = n;
            return true;
        }
    }
    return false;
}

/// The request line: method, one or more blanks, the target, blanks, the
/// version and nothing after it.
HttpParseResult parseRequestLine(const std::string& line, HttpRequest* request) {
    // A result of kIncomplete means here that nothing was refused, and parseHead goes on to the
    // header lines. "GET /a" has no version and is refused with 400, as is anything behind the
    // version, because parseVersion gets the whole rest of the line.
    std::size_t pos = 0;
    if (!matchMethod(line, &request->method, &pos)) return refused(501, "Method Not Implemented");
    while (pos < line.size() && line[pos] == ' ') ++pos;
    const std::size_t targetEnd = line.find_first_of(" \t", pos);
    request->target =
        line.substr(pos, targetEnd == std::string::npos ? std::string::npos : targetEnd - pos);
    pos = targetEnd == std::string::npos ? line.size() : targetEnd;
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    if (!parseVersion(line.substr(pos), &request->major, &request->minor))
        return refused(400, "Bad HTTP version");
    if (request->major != 1 || request->minor > 1)
        return refused(505, "HTTP version not supported");
    // Reached with an empty target when a tab follows the space after the method, since only
    // spaces are skipped there.
    if (request->target.empty()) return refused(400, "Bad URI");
    return HttpParseResult();
}

HttpParseResult takeHeader(const std::string& line, HttpRequest* request) {
    // A line beginning with a blank would continue the header before it; such folding is refused
    // rather than joined.
    if (line.empty() || isBlank(line[0])) return refused(400, "Bad request");  // folded
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string::npos) return refused(400, "Bad request");
    const std::string name = line.substr(0, colon);
    // A blank within the name or before the colon, as in "Host : a", is refused, so that no header
    // goes unrecognized because of it.
    if (name.find_first_of(" \t") != std::string::npos) return refused(400, "Bad request");
    const std::string value = trimmed(line.substr(colon + 1));
    if (strcasecmp(name.c_str(), "Content-Length") == 0) {
        std::uint64_t length = 0;
        if (!parseDecimal(value, &length)) return refused(400, "Bad request");
        // A repeated length is accepted if it is the same number; two different ones would leave
        // the end of the body in doubt.
        if (request->hasContentLength && length != request->contentLength)
            return refused(400, "Bad request");
        request->hasContentLength = true;
        request->contentLength = length;
    } else if (strcasecmp(name.c_str(), "Expect") == 0) {
        request->expectsContinue = strcasecmp(value.c_str(), "100-continue") == 0;
    } else if (strcasecmp(name.c_str(), "If-Modified-Since") == 0) {
        // A date that cannot be read only leaves the flag false; the request itself is not
        // refused.
        request->hasIfModifiedSince = parseHttpDate(value, &request->ifModifiedSince);
    }
    request->headers.emplace_back(name, value);
    return HttpParseResult();
}

const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int monthNumber(const char* name) {
    for (int i = 0; i < 12; ++i)
        if (std::strcmp(name, kMonthNames[i]) == 0) return i;
    return -1;
}

/// The head at the start of data, as parseHttpRequest reads it after an
/// empty line it skipped.
HttpParseResult parseHead(const char* data, std::size_t size, std::size_t maxHead,
                          HttpRequest* request) {
    // The cap keeps the scan short however much data has arrived. A head slightly over maxHead may
    // still be found and is refused below by its length.
    const long length = headLength(data, size < maxHead + 3 ? size : maxHead + 3);
    if (length < 0) return refused(400, "Bad request");
    if (length == 0) {
        // A head that fits would have ended within these maxHead bytes, so waiting for more cannot
        // help.
        if (size >= maxHead) return refused(431, "Request Header Fields Too Large");
        return HttpParseResult();
    }
    if (static_cast<std::size_t>(length) > maxHead)
        return refused(431, "Request Header Fields Too Large");
    if (static_cast<std::size_t>(length) < kShortestHead) return refused(400, "Bad request");
    *request = HttpRequest();
    const std::vector<std::string> lines = headLines(data, static_cast<std::size_t>(length));
    if (lines.empty()) return refused(400, "Bad request");
    // Stored before the checks that follow, so that a head they refuse still has its request line.
    request->requestLine = lines[0];
    // A CR anywhere but before its LF is no line end here, and may be one
    // to a proxy in front: such a head is refused, never read two ways.
    for (const std::string& line : lines)
        if (line.find('\r') != std::string::npos) return refused(400, "Bad request");
    HttpParseResult result = parseRequestLine(lines[0], request);
    // The loop ends at the first refusal, whose status and reason become the answer.
    for (std::size_t i = 1; result.kind == HttpParseResult::kIncomplete && i < lines.size(); ++i)
        result = takeHeader(lines[i], request);
    if (result.kind == HttpParseResult::kRefused) return result;
    // HTTP/1.1 names its host exactly once; no version may name two.
    std::size_t hosts = 0;
    for (const auto& entry : request->headers)
        hosts += strcasecmp(entry.first.c_str(), "Host") == 0;
    // HTTP/1.0 may leave the host out; the major version is already known to be 1.
    if (hosts > 1 || (hosts == 0 && request->major == 1 && request->minor >= 1))
        return refused(400, "Bad request");
    // No transfer coding is decoded, so the body's length can come from Content-Length alone. Both
    // together are refused as contradictory.
    if (request->header("Transfer-Encoding")) {
        if (request->hasContentLength) return refused(400, "Bad request");
        return refused(501, "Transfer-Encoding Not Implemented");
    }
    result.kind = HttpParseResult::kComplete;
    result.headLength = static_cast<std::size_t>(length);
    return result;
}

}  // namespace

const char* methodName(HttpMethod method) { return kMethodNames[static_cast<int>(method)]; }

// The first header of that name wins, in any case of letters. The pointer is valid only while
// headers is unchanged.
const std::string* HttpRequest::header(const std::string& name) const {
    for (const auto& entry : headers)
        if (strcasecmp(entry.first.c_str(), name.c_str()) == 0) return &entry.second;
    return nullptr;
}

// HTTP/1.0 requests are never kept alive, whatever their Connection header says.
bool HttpRequest::keepAlive() const {
    const std::string* connection = header("Connection");
    const bool close = connection && strncasecmp(connection->c_str(), "close", 5) == 0;
    return major == 1 && minor >= 1 && !close;
}

HttpParseResult parseHttpRequest(const char* data, std::size_t size, std::size_t maxHead,
                                 HttpRequest* request) {
    // One empty line before the request line (a line end a client left after
    // the request before) is no part of the head.
    std::size_t skipped = 0;
    if (size >= 1 && data[0] == '\n') skipped = 1;
    if (size >= 2 && data[0] == '\r' && data[1] == '\n') skipped = 2;
    // A lone CR may be the first half of an empty line, so its LF is awaited before deciding.
    if (size == 1 && data[0] == '\r') return HttpParseResult();
    HttpParseResult result = parseHead(data + skipped, size - skipped, maxHead, request);
    // The skipped line end counts as part of the head, so that headLength leads from data to the
    // first byte of the body.
    if (result.kind == HttpParseResult::kComplete) result.headLength += skipped;
    return result;
}

// Tries each layout until one fills all six fields; the weekday is read but not counted. "Sun, 06
// Nov 1994 08:49:37 GMT" fits the third and gives 784111777. Text behind the seconds is ignored,
// and the time is taken as UTC.
bool parseHttpDate(const std::string& text, std::time_t* when) {
    static const char* const kFormats[] = {"%d/%3s/%d %d:%d:%d", "%d %3s %d %d:%d:%d",
                                           "%*3s, %d %3s %d %d:%d:%d", "%d-%3s-%d %d:%d:%d"};
    for (const char* format : kFormats) {
        char month[4] = {0};
        int day = 0, year = 0, hour = 0, minute = 0, second = 0;
        if (std::sscanf(text.c_str(), format, &day, month, &year, &hour, &minute, &second) != 6)
            continue;
        const int monthIndex = monthNumber(month);
        if (monthIndex < 0) return false;
        struct tm tm = {};
        tm.tm_mday = day;
        tm.tm_mon = monthIndex;
        // tm_year counts from 1900: 1994 gives 94 and 2024 gives 124. Two-digit years up to 69
        // belong to the 2000s, so 24 gives 124 too, while 94 stays 94.
        tm.tm_year = year > 1900 ? year - 1900 : (year <= 69 ? year + 100 : year);
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_sec = second;
        *when = timegm(&tm);
        return true;
    }
    return false;
}

std::string formatHttpDate(std::time_t when) {
    // Names of their own rather than strftime's, which follow the locale.
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    struct tm tm;
    gmtime_r(&when, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[tm.tm_wday],
                  tm.tm_mday, kMonthNames[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min,
                  tm.tm_sec);
    return text;
}

// Each thread formats the date at most once per second and needs no lock. The returned reference
// is to the thread's own string, which a later call may overwrite.
const std::string& httpDateNow() {
    thread_local std::time_t second = -1;
    thread_local std::string text;
    const std::time_t now = std::time(nullptr);
    if (now != second) {
        text = formatHttpDate(now);
        second = now;
    }
    return text;
}
