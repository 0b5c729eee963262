// CGI programs of the server: their environment, the request body on their input, their
// output as the response, and their process group stopped when the client goes.
#include "httpd/CgiProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "httpd/Connection.h"
#include "httpd/HttpRequest.h"
#include "httpd/ServerContext.h"

namespace {

/// The most a program's header block may hold.
const std::size_t kMaxCgiHead = 16 * 1024;

// Takes what follows the last slash: "/srv/cgi/a.pl" gives "a.pl", and a path without a slash
// comes back whole.
std::string baseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The counterpart of baseName, with a result that chdir can always be given: "/srv/cgi/a.pl" gives
// "/srv/cgi", "/a.pl" gives "/" and "a.pl" gives ".".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Accepts ASCII-style names of letters, digits, "-" and "_". An "=" or a space in a header's name
// would otherwise end up inside the name part of an environment entry.
bool isToken(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

/// Stops the program's process group and reaps it: SIGTERM, a short grace,
/// then SIGKILL.
void stopProgram(pid_t pid) {
    int status = 0;
    // A program that has already exited is reaped here without a signal. Once waitpid has returned
    // pid, the number may belong to another process, so each successful reap returns at once.
    if (::waitpid(pid, &status, WNOHANG) == pid) return;
    ::kill(-pid, SIGTERM);
    // Polls 50 times, 10 ms apart, so the caller is held for about half a second at most before
    // the group is killed outright.
    for (int i = 0; i < 50; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(-pid, SIGKILL);
    // Only an interrupted wait is repeated; any other failure, such as no child left to wait for,
    // ends the loop.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

/// The CGI program as the producer of the response.
class CgiProducer : public ResponseProducer {
  public:
    // Takes over fd and the child pid, which the destructor closes and reaps; generation is
    // borrowed and must outlive the producer.
    CgiProducer(int fd, pid_t pid, std::atomic<unsigned>* generation)
        : fd_(fd), pid_(pid), generation_(generation) {}
    ~CgiProducer() override {
        ::close(fd_);
        // The socket is closed before this, so a program that is still reading or writing meets a
        // closed peer even before the signal arrives. The counter moves after the reaping, when
        // the program itself can write no more files.
        stopProgram(pid_);
        ++*generation_;  // the program may have changed files
    }

    // A descriptor of 0 or more tells Connection::produce to call again on every turn, and to
    // restart the idle time-out whenever the step is kWait.
    int waitFd() const override { return fd_; }
    short waitEvents() const override {
        // Room for writing is asked for only while body remains to be sent; a socket is nearly
        // always writable, so polling for it later would wake the worker for nothing.
        return static_cast<short>(POLLIN | (sendBody_ ? POLLOUT : 0));
    }

    // Each call moves body bytes towards the program and then makes one read of its output. Until
    // the header block is complete the bytes gather in head_, because the status line must precede
    // them; afterwards they are received straight into the connection's output buffer.
    Step produce(Connection& connection) override {
        passBody(connection);
        IoBuffer& output = connection.output();
        char* into = headDone_ ? output.space() : nullptr;
        char scratch[4096];
        // Connection::produce makes no call when the output has no room, so this is above zero and
        // a recv result of 0 can only mean that the program closed its output.
        const std::size_t room = headDone_ ? output.room() : sizeof scratch;
        const ssize_t n = ::recv(fd_, headDone_ ? into : scratch, room, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return kWait;
        if (n <= 0) {
            // After the headers, the end of the stream is the normal end of the response. Before
            // them nothing has been sent for the program yet, so a 500 can still be given, for
            // instance when the exec failed.
            if (headDone_) return kDone;
            // sendStatus moves this producer into the connection's retired_ member instead of
            // destroying it, so returning from here is still valid.
            connection.sendStatus(500, "Error running CGI", "", true);
            return kDone;
        }
        if (headDone_) {
            output.produced(static_cast<std::size_t>(n));
            // Answers kWait even if more output is ready: poll on waitFd reports the rest, while
            // kMore would keep the worker turning without waiting.
            return kWait;
        }
        head_.append(scratch, static_cast<std::size_t>(n));
        return takeHead(connection);
    }

  private:
    /// Hands the received request body to the program's standard input,
    /// and ends that input once the whole body went over.
    void passBody(Connection& connection) {
        if (!sendBody_) return;
        // One socket serves as both input and output of the program, so sending must not block: a
        // program that writes before it has read everything would otherwise deadlock with the
        // server.
        const std::size_t available = connection.bodyAvailable();
        if (available > 0) {
            const ssize_t n =
                ::send(fd_, connection.body(), available, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n > 0) connection.consumeBody(static_cast<std::size_t>(n));
            // A lasting send error, such as a program that closed its input early, ends only the
            // body transfer; its output is still read.
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                sendBody_ = false;
        }
        // Asked afresh after consumeBody. A request without a body gets here on the first call, so
        // its program sees end of input at once.
        if (connection.bodyAvailable() == 0 && !connection.bodyIncomplete()) sendBody_ = false;
        // Shuts only the sending half, leaving the program's output readable. The early return
        // above keeps this from running twice.
        if (!sendBody_) ::shutdown(fd_, SHUT_WR);
    }

    Step takeHead(Connection& connection) {
        const std::size_t end = headEnd();
        if (end == std::string::npos) {
            // The limit is checked after each piece of up to 4096 bytes, so head_ can pass it by
            // nearly one piece before the program is refused.
            if (head_.size() < kMaxCgiHead) return kWait;
            connection.sendStatus(500, "Bad headers sent", "", true);
            return kDone;
        }
        // Only the header part is examined; bytes after end belong to the body and may be binary.
        for (std::size_t i = 0; i < end; ++i) {
            const unsigned char c = static_cast<unsigned char>(head_[i]);
            if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7f) {
                dwhttpd_report(connection.ctx(), kReportLog, &connection,
                               "CGI script sent invalid headers: [%.*s]", static_cast<int>(end),
                               head_.data());
                connection.sendStatus(500, "Bad headers sent", "", true);
                return kDone;
            }
        }
        const std::string statusLine = statusLineOf(head_.substr(0, end), connection);
        IoBuffer& output = connection.output();
        output.append(statusLine.data(), statusLine.size());
        // head_ may already hold the first body bytes behind the blank line, so all of it is
        // passed on, not just the part up to end.
        output.append(head_.data(), head_.size());
        head_.clear();
        headDone_ = true;
        return kWait;
    }

    /// Index just past the blank line that ends the program's headers.
    std::size_t headEnd() const {
        // Whichever blank line comes first wins, since a body may contain the other form. "A:
        // b\n\nxy" has its match at 4 and gives 6; "A: b\r\n\r\nxy" has it at 5 and gives 8, in
        // both cases the index of "x".
        const std::size_t lf = head_.find("\n\n");
        const std::size_t crlf = head_.find("\n\r\n");
        if (lf == std::string::npos && crlf == std::string::npos) return std::string::npos;
        if (crlf == std::string::npos || (lf != std::string::npos && lf < crlf)) return lf + 2;
        return crlf + 3;
    }

    // Walks the header lines to choose the status and also records it in the connection, which the
    // access log reads later.
    static std::string statusLineOf(const std::string& head, Connection& connection) {
        int status = 200;
        std::string reason = "OK";
        std::size_t start = 0;
        while (start < head.size()) {
            std::size_t end = head.find('\n', start);
            if (end == std::string::npos) end = head.size();
            std::string line = head.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (strncasecmp(line.c_str(), "Status:", 7) == 0) {
                int code = 0;
                char text[128] = "";
                // The reason text is optional, hence a count of 1 is enough: "Status: 404 Not
                // Found" gives 404 and "Not Found". A number outside 100 to 999 leaves the status
                // as it was.
                if (std::sscanf(line.c_str() + 7, " %3d %127[^\r\n]", &code, text) >= 1 &&
                    code >= 100 && code <= 999) {
                    status = code;
                    if (text[0]) reason = text;
                }
            } else if (strncasecmp(line.c_str(), "Location:", 9) == 0 && status == 200) {
                // Applies only while the status is 200, so the order of the headers does not
                // matter for a redirect status: a 301 seen earlier stays, and one seen later
                // replaces the 302.
                status = 302;
            }
            start = end + 1;
        }
        connection.setStatus(status);
        // Large enough for the longest line: 9 bytes of version, 3 of status, a space, 127 of
        // reason and the line end make 142.
        char text[160];
        std::snprintf(text, sizeof text, "HTTP/1.1 %3d %s\r\n", status, reason.c_str());
        return text;
    }

    int fd_;
    // Also the id of the program's process group, which is why stopProgram can signal -pid.
    pid_t pid_;
    std::atomic<unsigned>* generation_;
    std::string head_;
    bool headDone_ = false;
    // Starts true even for a request without a body, so that passBody gets to shut the program's
    // input.
    bool sendBody_ = true;
};

void addVariable(std::vector<std::string>& environment, const std::string& name,
                 const std::string& value) {
    environment.push_back(name + "=" + value);
}

// Maps "Accept-Language" to "HTTP_ACCEPT_LANGUAGE". The prefix keeps a client's header from
// replacing variables such as PATH.
std::string headerVariable(const std::string& name) {
    std::string variable = "HTTP_";
    for (char c : name)
        variable += c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return variable;
}

}  // namespace

std::vector<std::string> cgiEnvironment(const Connection& connection, const std::string& path) {
    const ServerOptions& options = connection.ctx()->options;
    const HttpRequest& request = connection.request();
    const std::string& root = options.get(ServerOptions::kRoot);
    std::vector<std::string> env;
    addVariable(env, "GATEWAY_INTERFACE", "CGI/1.1");
    addVariable(env, "SERVER_PROTOCOL", "HTTP/1.1");
    // PHP's CGI binary by default refuses to run a script unless this variable is set.
    addVariable(env, "REDIRECT_STATUS", "200");
    addVariable(env, "SERVER_PORT", std::to_string(connection.localPort()));
    addVariable(env, "SERVER_NAME", options.get(ServerOptions::kAuthRealm));
    addVariable(env, "SERVER_ROOT", root);
    addVariable(env, "DOCUMENT_ROOT", root);
    addVariable(env, "REQUEST_METHOD", methodName(request.method));
    addVariable(env, "REMOTE_ADDR", connection.peerAddress());
    addVariable(env, "REMOTE_PORT", std::to_string(connection.peerPort()));
    addVariable(env, "REQUEST_URI", connection.uri());
    // With root "/srv/www", the path "/srv/www/cgi/a.pl" becomes "/cgi/a.pl"; a path outside the
    // root is given whole.
    addVariable(env, "SCRIPT_NAME",
                path.compare(0, root.size(), root) == 0 ? path.substr(root.size()) : path);
    // The bare name is enough to open the script because startCgiProgram makes its folder the
    // working folder.
    addVariable(env, "SCRIPT_FILENAME", baseName(path));
    addVariable(env, "PATH_TRANSLATED", path);
    if (const std::string* type = request.header("Content-Type"))
        addVariable(env, "CONTENT_TYPE", *type);
    if (connection.hasQuery()) addVariable(env, "QUERY_STRING", connection.query());
    if (!connection.pathInfo().empty()) addVariable(env, "PATH_INFO", "/" + connection.pathInfo());
    if (request.contentLength > 0)
        addVariable(env, "CONTENT_LENGTH", std::to_string(request.contentLength));
    // The program inherits nothing else from the server's own environment, as execve replaces it
    // with this list.
    for (const char* name : {"PATH", "LD_LIBRARY_PATH", "PERLLIB"})
        if (const char* value = std::getenv(name)) addVariable(env, name, value);
    if (!connection.user().empty()) {
        addVariable(env, "REMOTE_USER", connection.user());
        addVariable(env, "AUTH_TYPE", "Digest");
    }
    // These entries go in unchanged, so each has to be in NAME=value form already.
    for (const std::string& item : options.list(ServerOptions::kCgiEnv)) env.push_back(item);
    for (const auto& header : request.headers) {
        if (!isToken(header.first) || strcasecmp(header.first.c_str(), "Proxy") == 0) continue;
        addVariable(env, headerVariable(header.first), header.second);
    }
    return env;
}

void startCgiProgram(Connection& connection, const std::string& path) {
    dwhttpd_ctx* ctx = connection.ctx();
    const ServerOptions& options = ctx->options;
    // Everything the child needs is made before fork.
    const std::vector<std::string> environment = cgiEnvironment(connection, path);
    // The pointers borrow the strings of environment, which must stay alive and unchanged until
    // the fork.
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    const std::string base = baseName(path);
    const std::string folder = folderOf(path);
    // With an interpreter the arguments are its path and "a.pl"; without one the program is
    // "./a.pl". Either is used after chdir, so a relative path is resolved from the script's
    // folder.
    const std::string program = options.has(ServerOptions::kCgiInterp)
                                    ? options.get(ServerOptions::kCgiInterp)
                                    : "./" + base;
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    if (options.has(ServerOptions::kCgiInterp)) argv.push_back(const_cast<char*>(base.c_str()));
    argv.push_back(nullptr);
    int pair[2];
    // Close-on-exec keeps both ends out of other programs the server starts, where a stray copy
    // would hold back the end of the stream. The dup2 copies on 0 and 1 do not carry the flag.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        connection.sendStatus(500, "Cannot exec CGI");
        return;
    }
    const int errorFd =
        ctx->errorLog ? ::fileno(ctx->errorLog) : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The child of a threaded process may make only async-signal-safe calls before exec, since
    // another thread could have held the allocator's lock at the fork. Both sides call setpgid, so
    // the group exists whichever runs first.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        // The exit leaves the socket without a writer; the producer then reads an end before any
        // header and answers 500.
        if (::chdir(folder.c_str()) != 0) ::_exit(127);
        ::dup2(pair[1], 0);
        ::dup2(pair[1], 1);
        if (errorFd >= 0) ::dup2(errorFd, 2);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    // Only the descriptor opened above is closed; the error log stays with the context. The
    // parent's copy of pair[1] must go as well, or recv would never report the program's end.
    if (!ctx->errorLog && errorFd >= 0) ::close(errorFd);
    ::close(pair[1]);
    if (pid < 0) {
        ::close(pair[0]);
        dwhttpd_report(ctx, kReportLog, &connection, "redirect: fork: %s", std::strerror(errno));
        connection.sendStatus(500, "Cannot exec CGI");
        return;
    }
    ::setpgid(pid, pid);
    ::fcntl(pair[0], F_SETFL, ::fcntl(pair[0], F_GETFL) | O_NONBLOCK);
    // A provisional status, replaced once the program's headers have been read.
    connection.setStatus(200);
    // The length of the output is not known in advance, so closing the connection marks its end.
    connection.closeAfterResponse();
    connection.setProducer(std::unique_ptr<ResponseProducer>(
                               new CgiProducer(pair[0], pid, &connection.ctx()->generation)),
                           false);
}
