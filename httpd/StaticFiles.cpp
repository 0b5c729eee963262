// Requests answered from the file system: path info, folders (redirect, index file or
// listing), CGI and include pages, and plain files with conditional and range answers.
#include "httpd/StaticFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "common/base/FileDescriptor.h"
#include "common/base/PercentEncode.h"
#include "httpd/CgiProgram.h"
#include "httpd/Connection.h"
#include "httpd/DirectoryListing.h"
#include "httpd/FileCache.h"
#include "httpd/MimeTypes.h"
#include "httpd/ServerContext.h"
#include "httpd/ServerSideInclude.h"

namespace {

/// Sends a file's bytes from its descriptor.
class FileProducer : public ResponseProducer {
  public:
    // Takes over fd and closes it when destroyed. The descriptor must already stand at the first
    // byte to send, as produce reads on from its current position.
    FileProducer(int fd, std::uint64_t length) : fd_(fd), remaining_(length) {}
    ~FileProducer() override { ::close(fd_); }

    Step produce(Connection& connection) override {
        // Covers an empty file and a HEAD answer. Without it the read of zero bytes below would
        // return 0 and abandon the connection.
        if (remaining_ == 0) return kDone;
        IoBuffer& output = connection.output();
        // Reads straight into the free space of the output and never past remaining_, so a file
        // that grows meanwhile does not send more than its Content-Length. The output must have
        // room when this is called.
        std::size_t want = output.room();
        if (want > remaining_) want = static_cast<std::size_t>(remaining_);
        const ssize_t n = ::read(fd_, output.space(), want);
        // The head with the Content-Length is already in the output, so the failure can no longer
        // become an error status.
        if (n <= 0) return kAbandon;  // the file shrank or failed under us
        output.produced(static_cast<std::size_t>(n));
        remaining_ -= static_cast<std::uint64_t>(n);
        return remaining_ == 0 ? kDone : kMore;
    }

  private:
    int fd_;
    std::uint64_t remaining_;
};

/// Sends bytes of a file kept in memory.
class MemoryProducer : public ResponseProducer {
  public:
    // Shares ownership of the bytes, which therefore outlive the cache's own hold on them while a
    // slow client is served. from + length must not exceed their size.
    MemoryProducer(std::shared_ptr<const std::string> bytes, std::size_t from, std::size_t length)
        : bytes_(std::move(bytes)), next_(from), end_(from + length) {}

    Step produce(Connection& connection) override {
        IoBuffer& output = connection.output();
        std::size_t n = output.room();
        // The smaller of the room and what is left. next_ never passes end_, so the subtraction
        // cannot wrap.
        if (n > end_ - next_) n = end_ - next_;
        output.append(bytes_->data() + next_, n);
        next_ += n;
        return next_ == end_ ? kDone : kMore;
    }

  private:
    const std::shared_ptr<const std::string> bytes_;
    std::size_t next_;
    const std::size_t end_;
};

/// A missing path may be a file followed by path info: walks back over the
/// "/" to the first part that exists and is no directory.
bool splitPathInfo(Connection& connection, std::string* path, struct stat* st) {
    // The lowest slash that can end a name below the root. With root "/srv/www" (8 characters) its
    // own slash is at 8, a name starts at 9, and a slash at 10 or later may follow one; the walk
    // never looks at the root itself or above it.
    const std::size_t limit = connection.ctx()->options.get(ServerOptions::kRoot).size() + 2;
    for (std::size_t slash = path->rfind('/'); slash != std::string::npos && slash >= limit;
         slash = path->rfind('/', slash - 1)) {
        const std::string head = path->substr(0, slash);
        // For "/srv/www/cgi/x.cgi/a/b" the head ending in "x.cgi/a" fails, then
        // "/srv/www/cgi/x.cgi" exists. That becomes *path and "a/b", without its leading slash,
        // becomes the path info.
        if (::stat(head.c_str(), st) == 0) {
            // The deepest part that exists is a folder, so the next name is really missing. *path
            // is left unchanged and the caller answers 404.
            if (S_ISDIR(st->st_mode)) return false;
            connection.setPathInfo(path->substr(slash + 1));
            *path = head;
            return true;
        }
        if (slash == 0) break;
    }
    return false;
}

/// The byte range a "Range" header asks for. Returns 0 without a usable
/// single range (whole file), 1 with one (first, length), -1 when it cannot
/// be satisfied.
int parseRange(const std::string& value, std::uint64_t size, std::uint64_t* first,
               std::uint64_t* length) {
    // Other units and lists of several ranges are not served; they get the whole file. On 0 and -1
    // *first and *length stay untouched, so the caller's whole-file values stand.
    if (value.compare(0, 6, "bytes=") != 0 || value.find(',') != std::string::npos) return 0;
    const std::string spec = value.substr(6);
    const std::size_t dash = spec.find('-');
    if (dash == std::string::npos) return 0;
    const std::string a = spec.substr(0, dash), b = spec.substr(dash + 1);
    auto number = [](const std::string& text, std::uint64_t* out) {
        // At most 19 digits: the largest such number is below 2 to the power 64, so strtoull
        // cannot overflow.
        if (text.empty() || text.size() > 19 ||
            text.find_first_not_of("0123456789") != std::string::npos)
            return false;
        *out = std::strtoull(text.c_str(), nullptr, 10);
        return true;
    };
    std::uint64_t from = 0, to = 0;
    // For a size of 1000, "bytes=-300" gives first 700 and length 300, and "bytes=-5000" gives the
    // whole file from 0.
    if (a.empty()) {  // the last n bytes
        if (!number(b, &to)) return 0;
        if (to == 0 || size == 0) return -1;
        *first = to >= size ? 0 : size - to;
        *length = size - *first;
        return 1;
    }
    if (!number(a, &from)) return 0;
    if (!b.empty() && !number(b, &to)) return 0;
    if (!b.empty() && to < from) return -1;
    // Also catches every range on an empty file, so size - 1 below cannot wrap.
    if (from >= size) return -1;
    // An open or too large end is cut to the last byte. For a size of 1000, "bytes=900-" and
    // "bytes=900-5000" both give last 999 and length 100.
    const std::uint64_t last = b.empty() || to >= size ? size - 1 : to;
    *first = from;
    *length = last - from + 1;
    return 1;
}

/// Appends the head of a file's answer (200, or 206 for a range) to the
/// output, or sends the status answer that replaces it (304, 416).
/// Returns false when that status answer is the whole response; else
/// *first and *length say which bytes of the file follow (none for HEAD).
bool startFileAnswer(Connection& connection, const struct stat& st, const std::string& lastModified,
                     const std::string& mimeType, std::uint64_t* first, std::uint64_t* length) {
    const HttpRequest& request = connection.request();
    // Tested before the range, so an unchanged file is answered with 304 even when a part of it
    // was asked for. Both times are in whole seconds, and equal ones count as unchanged.
    if (request.hasIfModifiedSince && request.ifModifiedSince >= st.st_mtime) {
        connection.sendStatus(304, "Not Modified");
        return false;
    }
    const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
    *first = 0;
    *length = size;
    int status = 200;
    // Stays empty for a whole file, so its place in the head below adds nothing.
    char rangeLine[160] = "";
    if (const std::string* range = request.header("Range")) {
        const int kind = parseRange(*range, size, first, length);
        if (kind < 0) {
            // The 416 answer names the file's size, from which the client can choose a range that
            // exists.
            std::snprintf(rangeLine, sizeof rangeLine, "Content-Range: bytes */%" PRIu64 "\r\n",
                          size);
            connection.sendStatus(416, "Requested Range Not Satisfiable", rangeLine);
            return false;
        }
        if (kind > 0) {
            status = 206;
            // The last position is inclusive: first 700 and length 300 of 1000 give "bytes
            // 700-999/1000". A usable range holds at least one byte, so the subtraction cannot
            // wrap.
            std::snprintf(rangeLine, sizeof rangeLine,
                          "Content-Range: bytes %" PRIu64 "-%" PRIu64 "/%" PRIu64 "\r\n", *first,
                          *first + *length - 1, size);
        }
    }
    char head[1024];
    // The Etag joins the modification time and the full size, both in hex, so a size of 1000
    // appears as 3e8. It uses the full size for a range too, and parts and whole carry the same
    // tag. Content-Length is that of the bytes that follow.
    const int n = std::snprintf(
        head, sizeof head,
        "HTTP/1.1 %d %s\r\nDate: %s\r\nLast-Modified: %s\r\nEtag: \"%lx.%" PRIx64
        "\"\r\nContent-Type: %s\r\nContent-Length: %" PRIu64
        "\r\nAccept-Ranges: bytes\r\nX-Content-Type-Options: nosniff\r\nX-Frame-Options: "
        "DENY\r\n%s\r\n",
        status, status == 200 ? "OK" : "Partial Content", httpDateNow().c_str(),
        lastModified.c_str(), static_cast<unsigned long>(st.st_mtime), size, mimeType.c_str(),
        *length, rangeLine);
    // snprintf returns the length it needed, so a value of 1024 or more means that the head was
    // cut. Nothing has been put in the output yet, and a 500 can still replace it.
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof head) {
        connection.sendStatus(500, "Internal Error");
        return false;
    }
    connection.setStatus(status);
    connection.output().append(head, static_cast<std::size_t>(n));
    // Cleared only after the head is written, so a HEAD answer still states the length that GET
    // would send.
    if (request.method == HttpMethod::kHead) *length = 0;
    return true;
}

/// Sends the open file fd (which it takes over).
void sendPlainFile(Connection& connection, int fd, const struct stat& st,
                   const std::string& mimeType) {
    // Holds the descriptor so that the early returns close it. On success release passes it to the
    // FileProducer, which closes it after sending.
    FileDescriptor file(fd);
    std::uint64_t first = 0, length = 0;
    if (!startFileAnswer(connection, st, formatHttpDate(st.st_mtime), mimeType, &first, &length))
        return;
    if (first > 0 && ::lseek(fd, static_cast<off_t>(first), SEEK_SET) < 0) {
        connection.sendStatus(500, "Internal Error");
        return;
    }
    connection.setProducer(
        std::unique_ptr<ResponseProducer>(new FileProducer(file.release(), length)), true);
}

/// Sends a file that the worker keeps in memory.
void sendCachedFile(Connection& connection, const FileCache::File& file,
                    const std::string& mimeType) {
    // The same path as sendPlainFile without a descriptor: the status and dates come from the kept
    // file, and a range becomes an offset into its bytes.
    std::uint64_t first = 0, length = 0;
    if (!startFileAnswer(connection, file.st, file.lastModified, mimeType, &first, &length)) return;
    const std::size_t from = static_cast<std::size_t>(first), n = static_cast<std::size_t>(length);
    // Mostly the whole answer fits at once and needs no producer.
    if (connection.output().append(file.bytes->data() + from, n)) {
        connection.setProducer(nullptr, true);
        return;
    }
    // Starts again at from, so this relies on the refused append having added nothing.
    connection.setProducer(
        std::unique_ptr<ResponseProducer>(new MemoryProducer(file.bytes, from, n)), true);
}

/// A directory: redirect to the URI with "/", an index file, a listing, or 403.
void serveDirectory(Connection& connection, const std::string& path) {
    const ServerOptions& options = connection.ctx()->options;
    const std::string& uri = connection.uri();
    // Without the final slash a browser would resolve the relative links of the page against the
    // parent folder. "/docs" is sent to "/docs/", encoded again because the URI goes into a
    // header.
    if (uri.empty() || uri.back() != '/') {
        connection.sendStatus(301, "Moved Permanently",
                              "Location: " + encodeUriPath(uri) + "/\r\n");
        return;
    }
    // The names are tried in the order of the option, and the first that opens as a regular file
    // wins. A missing name or a folder of that name is passed over, its descriptor closed at the
    // end of the turn.
    for (const std::string& index : options.list(ServerOptions::kIndexFiles)) {
        const std::string candidate = path + "/" + index;
        FileDescriptor file(connection.ctx()->servedFolders.openBeneath(candidate));
        struct stat st;
        // The type is checked on the open descriptor, so it is that of the very file that is sent,
        // even if the name is changed meanwhile.
        if (file.get() >= 0 && ::fstat(file.get(), &st) == 0 && S_ISREG(st.st_mode)) {
            sendPlainFile(connection, file.release(), st,
                          mimeTypeOf(candidate, options.list(ServerOptions::kMimeTypes)));
            return;
        }
    }
    if (!options.flag(ServerOptions::kDirList)) {
        connection.sendStatus(403, "Directory Listing Denied");
        return;
    }
    startDirectoryListing(connection, path);
}

}  // namespace

// Answers a request from the file its path names. The order is the cache, the open file, path
// info, then the kind of file: folder, CGI, include page or plain. Each step that answers returns
// at once.
void serveFileSystem(Connection& connection) {
    dwhttpd_ctx* ctx = connection.ctx();
    const ServerOptions& options = ctx->options;
    std::string path = connection.filePath();
    // Whether the whole path lacks the CGI and include endings. Only such paths are looked up or
    // stored in the cache, since the others are run or expanded and not sent as they are.
    const bool plain = !hasEnding(path, options.list(ServerOptions::kCgiExt)) &&
                       !hasEnding(path, options.list(ServerOptions::kSsiExt));
    // The time and the generation are taken once, before the file is opened, and serve both the
    // lookup and the store. If an include page raises the count meanwhile, the stored entry
    // carries the older count.
    const std::time_t now = std::time(nullptr);
    const unsigned generation = ctx->generation.load(std::memory_order_relaxed);
    if (plain) {
        if (const FileCache::File* file = connection.fileCache().find(path, now, generation)) {
            sendCachedFile(connection, *file,
                           mimeTypeOf(path, options.list(ServerOptions::kMimeTypes)));
            return;
        }
    }
    FileDescriptor file(ctx->servedFolders.openBeneath(path));
    struct stat st;
    // errno must be read directly after the open. ENOTDIR is what a file followed by path info
    // gives; other errors, such as a refused permission, do not start the walk back and end in the
    // 404 below.
    if (file.get() < 0 && (errno == ENOENT || errno == ENOTDIR) &&
        splitPathInfo(connection, &path, &st))
        file.reset(ctx->servedFolders.openBeneath(path));
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0) {
        connection.sendStatus(404, "Not Found");
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        serveDirectory(connection, path);
        return;
    }
    // Devices, sockets and pipes have no fixed length to announce, so only regular files go on.
    if (!S_ISREG(st.st_mode)) {
        connection.sendStatus(403, "Forbidden");
        return;
    }
    // Tested again on path, which splitPathInfo may have shortened: "/cgi/x.cgi/a" does not end
    // like a program, but "/cgi/x.cgi" does.
    if (hasEnding(path, options.list(ServerOptions::kCgiExt))) {
        const HttpMethod method = connection.request().method;
        if (method != HttpMethod::kGet && method != HttpMethod::kPost)
            connection.sendStatus(501, "Bad method ");
        else
            startCgiProgram(connection, path);
        return;
    }
    if (hasEnding(path, options.list(ServerOptions::kSsiExt))) {
        startServerSideInclude(connection, path);
        return;
    }
    const std::string mimeType = mimeTypeOf(path, options.list(ServerOptions::kMimeTypes));
    // A small file named by the whole path (no path info) is kept for the
    // rest of this second.
    if (plain && path == connection.filePath()) {
        // When the cache does not keep the file the result is null, and the file is sent from its
        // descriptor instead.
        if (const FileCache::File* kept =
                connection.fileCache().store(path, file.get(), st, now, generation)) {
            sendCachedFile(connection, *kept, mimeType);
            return;
        }
    }
    sendPlainFile(connection, file.release(), st, mimeType);
}

// Encodes the parts between the slashes one by one and puts the slashes back as they are, so they
// remain separators. "/a b/c" is handled as the parts "", "a b" and "c"; a slash at the end is
// kept, as an empty last part follows it.
std::string encodeUriPath(const std::string& path) {
    std::string encoded;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        encoded += percent_encode(
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        encoded += '/';
        start = slash + 1;
    }
    return encoded;
}

// Makes text fit for HTML content and for attribute values in either kind of quotes. Each
// character of the input is looked at once and the result is not scanned again, so the "&" of a
// replacement is not escaped a second time; a text that is already escaped must not be passed in.
std::string escapeHtml(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}
