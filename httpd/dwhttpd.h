#pragma once

// The embedded HTTP(S) server of the web wizard: the interface that the page
// server and its page handlers use.
//
// Order of calls: dwhttpd_init, then dwhttpd_register_uri for each page, then
// dwhttpd_poll in a loop until the process is told to end, then dwhttpd_fini.
// The server never throws: a failure at start-up that leaves nothing to serve
// ends the process with status 1 after saying why on standard error; every
// other problem becomes a status response or a line in the error log.

#include <cstdarg>

struct dwhttpd_ctx;

/// Bits of dwhttpd_arg::flags.
enum {
    /// Set by the handler: the response is complete after this call's output.
    DWHTTPD_END_OF_OUTPUT = 1,
    /// Set by the server on the last call: the connection closes before the
    /// handler finished (client gone, time-out). Release `state` now; output
    /// of this call is discarded.
    DWHTTPD_CONNECTION_ERROR = 2,
    /// Set by the server: the request has a "Content-Length" and not all of
    /// its body has arrived yet. A handler that needs the whole body returns
    /// without output; it is called again when more has arrived.
    DWHTTPD_MORE_POST_DATA = 4,
    /// Set by the server: the unconsumed body bytes fill the whole input
    /// buffer; the handler must consume some (in.num_bytes) to get more.
    DWHTTPD_POST_BUFFER_FULL = 8,
    /// Set by the handler: hold the buffered output back for good.
    DWHTTPD_SUSPEND = 32,
};

/// What a handler is called with. The server fills it before every call and
/// reads back state, in.num_bytes, out.num_bytes and flags afterwards.
struct dwhttpd_arg {
    void* priv;       ///< the connection; only the accessors below use it
    void* state;      ///< the handler's own, null at the first call of a request
    void* user_data;  ///< as registered
    struct {
        char* buf;      ///< request body bytes received and not consumed yet
        int len;        ///< their number (never more than the body holds)
        int num_bytes;  ///< set by the handler: how many of them it consumed
    } in;
    struct {
        char* buf;      ///< free space of the connection's output buffer
        int len;        ///< its size
        int num_bytes;  ///< bytes the handler put there (dwhttpd_printf keeps it)
    } out;
    unsigned int flags;
    /// Set by a handler that wrote nothing and has not ended its output
    /// because it waits for work done elsewhere (another thread): it is
    /// called again when this descriptor is readable, not at every turn.
    /// -1 (the value the server sets before every call): not waiting.
    int wait_fd;
};

/// A page handler. It writes the whole HTTP response (status line, headers,
/// body), possibly over several calls, and sets DWHTTPD_END_OF_OUTPUT with
/// the last piece. The server adds nothing. It closes the connection after
/// the response unless the head says "Content-Length" and the body keeps to
/// it (then an HTTP/1.1 client may send its next request on the same
/// connection). Until the handler ends its
/// output it is called again at every turn of the server's loop without
/// waiting, except while it waits for more of the request body (it consumed
/// nothing and wrote nothing while DWHTTPD_MORE_POST_DATA was set): then it
/// is called again when more body bytes have come; and except while it waits
/// for a descriptor (wait_fd): then the server serves the other connections
/// and calls it again when the descriptor is readable. Each call that names
/// a descriptor to wait for starts the connection's idle time-out again: a
/// handler that waits long makes its descriptor readable now and then.
typedef void (*dwhttpd_callback_t)(struct dwhttpd_arg*);

/// Starts a server from an argument vector: argv[0] the program name, then
/// pairs "-<option>" <value>, and optionally a configuration file last
/// ("dwhttpd.conf" beside argv[0] otherwise, read when present). With argc 0
/// or argv null only the defaults apply. Never returns on a fatal error.
/// The caller owns the context until dwhttpd_fini.
///
/// The defaults serve files, listings, CGI programs and include pages from
/// the working folder. A server that is to answer only its registered pages
/// (the web wizard's) passes "-root" with an empty private folder, "-dir_list"
/// "no", "-cgi_ext" "" and "-ssi_ext" "", and names "/dev/null" as its
/// configuration file, so that no "dwhttpd.conf" of the working folder is
/// read.
struct dwhttpd_ctx* dwhttpd_init(int argc, char* argv[]);

/// Ends every connection (handlers that had not finished get their last
/// call), stops the workers, closes the listeners and logs, frees ctx.
void dwhttpd_fini(struct dwhttpd_ctx* ctx);

/// One turn of the server: waits at most milliseconds for something to do,
/// accepts new clients and, with a single worker, serves the connections on
/// the calling thread (several workers serve theirs on their own threads).
void dwhttpd_poll(struct dwhttpd_ctx* ctx, int milliseconds);

/// How many connections are serving a request (its response not wholly
/// handed to the client's socket yet), for a server that is to end once
/// the answers it has begun are out. A server whose workers run threads of
/// their own cannot look into them: it answers its number of connections.
int dwhttpd_requests_in_progress(struct dwhttpd_ctx* ctx);

/// Registers handler for the URIs that match pattern ("*" matches any run of
/// characters, everything else itself; the whole cleaned URI without its
/// query must match). The first registration that matches wins. Call before
/// the first dwhttpd_poll.
void dwhttpd_register_uri(struct dwhttpd_ctx* ctx, const char* pattern, dwhttpd_callback_t handler,
                          void* user_data);

/// Appends formatted text to arg->out at out.num_bytes. Returns the bytes
/// added. A text that does not fit is cut to the free space less one byte,
/// the last byte of the buffer is a NUL and the free space is counted: the
/// output is full, and the handler should not end its output with it (it
/// carries a NUL); returns the free space then, and 0 when there was none.
int dwhttpd_printf(struct dwhttpd_arg* arg, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
int dwhttpd_vprintf(struct dwhttpd_arg* arg, const char* format, va_list args);

/// Finds the form variable name (case-insensitive, at the start of buf or
/// after "&", followed by "=") in buf/buf_len, comparing the field names
/// URL-decoded as the values are, and URL-decodes its value
/// ("%XX" and "+") into dst, NUL-terminated. Returns the decoded length, or
/// -1 when the name is absent, and -2 when the value does not fit into
/// dst_len - 1 bytes (dst then holds the empty text: a value is never cut).
int dwhttpd_get_var(const char* name, const char* buf, int buf_len, char* dst, int dst_len);

/// The value of the first request header whose name is name
/// (case-insensitive), without leading blanks; null when absent.
const char* dwhttpd_get_header(struct dwhttpd_arg* arg, const char* name);

/// Facts of the request: "REQUEST_METHOD", "REQUEST_URI" (decoded and
/// cleaned, no query), "QUERY_STRING" (as it arrived, or null),
/// "REMOTE_USER" (the authenticated user, or null), "REMOTE_ADDR" (the
/// client's address; an IPv4 client of the dual-stack listener in dotted
/// form), "HTTPS" ("1" when the request came over TLS, else null). Any other
/// name gives null. The texts live as long as the request.
const char* dwhttpd_get_env(struct dwhttpd_arg* arg, const char* name);

/// The port that the index-th listener (in the order of the `ports`
/// option) is bound to, or 0 when there is no such listener. Useful when a
/// port item asked for port 0 (one the system picks).
int dwhttpd_get_port(struct dwhttpd_ctx* ctx, int index);
