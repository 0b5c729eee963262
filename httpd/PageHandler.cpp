// Registered pages as producers of a response, and the calls their handlers make: output,
// form values, headers and environment.
#include "httpd/PageHandler.h"

#include <poll.h>
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "httpd/Connection.h"
#include "httpd/ServerContext.h"
#include "httpd/UriPath.h"

namespace {

/// A page handler as the producer of a response.
class HandlerProducer : public ResponseProducer {
  public:
    explicit HandlerProducer(const UriRegistration& page) : page_(page) {}

    Step produce(Connection& connection) override {
        dwhttpd_arg arg;
        fill(connection, &arg, 0);
        const unsigned waitingForBody = arg.flags & DWHTTPD_MORE_POST_DATA;
        page_.handler(&arg);
        state_ = arg.state;
        const std::size_t written = clamp(arg.out.num_bytes, arg.out.len);
        const std::size_t consumed = clamp(arg.in.num_bytes, arg.in.len);
        const std::size_t head = watchHead(arg.out.buf, written);
        // A HEAD request gets the head alone, whatever the handler wrote
        // after it: a body there would be read as the start of the next
        // response on a kept connection.
        const bool headOnly = connection.request().method == HttpMethod::kHead;
        connection.output().produced(headOnly ? head : written);
        connection.consumeBody(consumed);
        if (arg.flags & DWHTTPD_SUSPEND) connection.suspendOutput();
        if (arg.flags & DWHTTPD_END_OF_OUTPUT) {
            finished_ = true;
            if (status_ > 0) connection.setStatus(status_);
            // A response that says its length and keeps to it lets the
            // connection serve the next request.
            if (declaredLength_ >= 0 && bodyWritten_ == static_cast<std::uint64_t>(declaredLength_))
                connection.markLengthKnown();
            return kDone;
        }
        // A handler that waits for the rest of a form neither writes nor
        // consumes: call it again when more of the body has come, instead
        // of spinning. One that waits for work of another thread names the
        // descriptor that tells when it is done.
        waitFd_ = written == 0 && consumed == 0 ? arg.wait_fd : -1;
        if (waitFd_ >= 0) return kWait;
        if (waitingForBody && written == 0 && consumed == 0) return kWait;
        return kMore;
    }

    int waitFd() const override { return finished_ ? -1 : waitFd_; }
    short waitEvents() const override { return POLLIN; }

    void abandon(Connection& connection) override {
        if (finished_) return;
        finished_ = true;
        dwhttpd_arg arg;
        fill(connection, &arg, DWHTTPD_CONNECTION_ERROR);
        // What the handler writes now goes nowhere.
        static thread_local char discard[4096];
        arg.out.buf = discard;
        arg.out.len = sizeof discard;
        page_.handler(&arg);
    }

  private:
    /// Follows the response head the handler writes: its status and its
    /// "Content-Length", then the body bytes written after it. Returns how
    /// many of the n bytes belong to the head (all of them for a head that
    /// cannot be read).
    std::size_t watchHead(const char* bytes, std::size_t n) {
        if (headSeen_) {
            bodyWritten_ += n;
            return 0;
        }
        head_.append(bytes, n);
        const std::size_t end = head_.find("\r\n\r\n");
        if (end == std::string::npos) {
            if (head_.size() > kMaxHead) {
                headSeen_ = true;  // not a head we can read: the length stays unknown
                head_.clear();
            }
            return n;
        }
        headSeen_ = true;
        bodyWritten_ = head_.size() - (end + 4);
        const std::size_t headBytes = n - static_cast<std::size_t>(bodyWritten_);
        head_.resize(end + 2);
        int status = 0;
        if (std::sscanf(head_.c_str(), "HTTP/1.%*1[01] %3d", &status) == 1) status_ = status;
        int lengths = 0;
        for (std::size_t line = head_.find("\r\n"); line != std::string::npos;
             line = head_.find("\r\n", line + 2)) {
            if (strncasecmp(head_.c_str() + line + 2, "Content-Length:", 15) != 0) continue;
            const char* digits = head_.c_str() + line + 17;
            while (*digits == ' ' || *digits == '\t') ++digits;
            char* after = nullptr;
            const long long length = std::strtoll(digits, &after, 10);
            const bool whole = after != digits && (*after == '\r' || *after == ' ') && length >= 0;
            declaredLength_ = whole ? length : -1;
            ++lengths;
        }
        if (lengths != 1) declaredLength_ = -1;  // none, or several: not to be trusted
        head_.clear();
        return headBytes;
    }

    static std::size_t clamp(int value, int limit) {
        if (value < 0) return 0;
        return static_cast<std::size_t>(value > limit ? limit : value);
    }

    void fill(Connection& connection, dwhttpd_arg* arg, unsigned flags) {
        std::memset(arg, 0, sizeof *arg);
        arg->priv = &connection;
        arg->state = state_;
        arg->user_data = page_.userData;
        arg->in.buf = connection.body();
        arg->in.len = static_cast<int>(connection.bodyAvailable());
        IoBuffer& output = connection.output();
        // The handler writes its page in one call: all the buffer may hold.
        arg->out.buf = output.spaceFor(output.capacity());
        arg->out.len = static_cast<int>(output.room());
        arg->flags = flags;
        arg->wait_fd = -1;
        if (connection.bodyIncomplete()) arg->flags |= DWHTTPD_MORE_POST_DATA;
        if (connection.bodyBufferFull()) arg->flags |= DWHTTPD_POST_BUFFER_FULL;
    }

    static const std::size_t kMaxHead = 16 * 1024;

    const UriRegistration page_;
    void* state_ = nullptr;
    bool finished_ = false;
    int waitFd_ = -1;
    std::string head_;
    bool headSeen_ = false;
    int status_ = 0;
    long long declaredLength_ = -1;
    std::uint64_t bodyWritten_ = 0;
};

Connection& connectionOf(dwhttpd_arg* arg) { return *static_cast<Connection*>(arg->priv); }

}  // namespace

void startPageHandler(Connection& connection, const UriRegistration& page) {
    connection.setStatus(200);
    connection.acceptBody();
    connection.setProducer(std::unique_ptr<ResponseProducer>(new HandlerProducer(page)), false);
}

int dwhttpd_vprintf(struct dwhttpd_arg* arg, const char* format, va_list args) {
    const int space = arg->out.len - arg->out.num_bytes;
    if (space <= 0) return 0;
    char* at = arg->out.buf + arg->out.num_bytes;
    // Mostly the text fits: formatted in place, its NUL in the free space.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(at, static_cast<std::size_t>(space), format, copy);
    va_end(copy);
    if (needed < 0) return 0;
    if (needed < space) {
        arg->out.num_bytes += needed;
        return needed;
    }
    // It fills the space exactly or is too long: as much as fits, formatted
    // aside, so that no NUL byte takes the place of the last one.
    std::string text(static_cast<std::size_t>(needed) + 1, '\0');
    std::vsnprintf(&text[0], text.size(), format, args);
    std::memcpy(at, text.data(), static_cast<std::size_t>(space));
    arg->out.num_bytes += space;
    return space;
}

int dwhttpd_printf(struct dwhttpd_arg* arg, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = dwhttpd_vprintf(arg, format, args);
    va_end(args);
    return n;
}

int dwhttpd_get_var(const char* name, const char* buf, int buf_len, char* dst, int dst_len) {
    if (!name || !buf || buf_len <= 0) return -1;
    const int nameLength = static_cast<int>(std::strlen(name));
    // Field names are compared decoded, as the browser encodes them like the
    // values: a name that decodes to more than nameLength bytes does not fit
    // here and so cannot match.
    std::string fieldName(static_cast<std::size_t>(nameLength) + 2, '\0');
    const char* end = buf + buf_len;
    for (const char* field = buf; field < end;) {
        const char* fieldEnd = static_cast<const char*>(
            std::memchr(field, '&', static_cast<std::size_t>(end - field)));
        if (!fieldEnd) fieldEnd = end;
        const char* equals = static_cast<const char*>(
            std::memchr(field, '=', static_cast<std::size_t>(fieldEnd - field)));
        if (equals && equals - field >= nameLength &&
            decodeFormValue(field, static_cast<int>(equals - field), &fieldName[0],
                            static_cast<int>(fieldName.size())) == nameLength &&
            strncasecmp(fieldName.c_str(), name, static_cast<std::size_t>(nameLength)) == 0) {
            if (!dst || dst_len <= 0) return -2;
            const int decoded =
                decodeFormValue(equals + 1, static_cast<int>(fieldEnd - equals - 1), dst, dst_len);
            return decoded < 0 ? -2 : decoded;
        }
        field = fieldEnd + 1;
    }
    return -1;
}

const char* dwhttpd_get_header(struct dwhttpd_arg* arg, const char* name) {
    const std::string* value = connectionOf(arg).request().header(name);
    return value ? value->c_str() : nullptr;
}

const char* dwhttpd_get_env(struct dwhttpd_arg* arg, const char* name) {
    const Connection& connection = connectionOf(arg);
    const std::string what = name ? name : "";
    if (what == "REQUEST_METHOD") return methodName(connection.request().method);
    if (what == "REQUEST_URI") return connection.uri().c_str();
    if (what == "QUERY_STRING") return connection.hasQuery() ? connection.query().c_str() : nullptr;
    if (what == "REMOTE_USER")
        return connection.user().empty() ? nullptr : connection.user().c_str();
    if (what == "REMOTE_ADDR") return connection.peerAddress().c_str();
    if (what == "HTTPS") return connection.isTls() ? "1" : nullptr;
    return nullptr;
}
