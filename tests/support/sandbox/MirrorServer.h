#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"

namespace sandbox {

struct CertificateFiles;

/// What the mirror does to one request of a path. Make one with the named
/// constructors and combine fields where it makes sense
/// (MirrorFault::body("x").withStatus(500)).
struct MirrorFault {
    int status = 0;         ///< answer with this status; 0: the usual one
    bool has_body = false;  ///< serve `body_text` instead of the file
    std::string body_text;
    std::string redirect_to;     ///< Location header (status 302 unless given)
    long cut_after = -1;         ///< send this many body bytes, then drop the connection
    std::size_t drip_bytes = 0;  ///< send the body in pieces of this size ...
    int drip_pause_ms = 0;       ///< ... with this pause between them
    std::vector<std::pair<std::string, std::string>> headers;  ///< added to the answer
    bool no_length = false;  ///< no Content-Length: the body ends with the connection
    int delay_ms = 0;        ///< wait this long before the answer goes out
    long hold_after = -1;    ///< send this many body bytes, then wait for releaseHolds()

    static MirrorFault withStatusOnly(int status);
    static MirrorFault body(const std::string& text);
    static MirrorFault redirect(const std::string& location);
    static MirrorFault cut(long bytes);
    static MirrorFault drip(std::size_t bytes, int pause_ms);
    /// The usual answer, sent once pause_ms have passed (a slow mirror).
    static MirrorFault delay(int pause_ms);
    /// The first `bytes` of the body, then nothing until the test calls
    /// MirrorServer::releaseHolds() (a download held in its middle).
    static MirrorFault hold(long bytes);
    /// The file as it is, no fault (for sequences that end well).
    static MirrorFault none();

    MirrorFault withStatus(int code) const;
    MirrorFault withHeader(const std::string& name, const std::string& value) const;
    MirrorFault withoutLength() const;
};

/// One request the mirror saw.
struct MirrorRequest {
    std::string method;
    std::string target;  ///< path and query as sent
    std::string scheme;  ///< "http" or "https"
    int status = 0;      ///< the status it answered with
    long long answered_ms = 0;  ///< when the answer went out (wall clock)
    std::vector<std::pair<std::string, std::string>> headers;

    /// The value of a request header (name compared without case); empty
    /// when absent.
    std::string header(const std::string& name) const;
};

/// A package mirror on 127.0.0.1 for tests: serves a folder over HTTP on a
/// free port, and over HTTPS on another when given certificates, with
/// scriptable faults per path and a log of every request.
///
/// The server is a Python script (mirror_server.py beside this file) run as
/// a child of the test; the constructor returns once it listens, the
/// destructor stops it, and it dies with a killed test. Paths are those of
/// the URL ("/dists/stable/Release"), compared without "." segments and
/// repeated slashes; nothing outside the folder is served.
///
///     sandbox::MirrorServer mirror(repo_dir);
///     mirror.setFaults("/pool/a.deb", {MirrorFault::withStatusOnly(503), MirrorFault::none()});
///     ... fetch mirror.httpUrl("/pool/a.deb") twice ...
///     EXPECT_EQ(2u, mirror.requestsFor("/pool/a.deb").size());
class MirrorServer {
  public:
    /// Starts the server for `root`; `tls` (may be null) adds HTTPS with that
    /// certificate (TestCertificates::server(), or one it issued). Throws
    /// std::runtime_error with the server's error output when it cannot start.
    explicit MirrorServer(const std::string& root, const CertificateFiles* tls = nullptr);
    ~MirrorServer();
    MirrorServer(const MirrorServer&) = delete;
    MirrorServer& operator=(const MirrorServer&) = delete;

    int httpPort() const { return http_port_; }
    int httpsPort() const { return https_port_; }  ///< 0 without TLS
    /// "http://127.0.0.1:<port>" + path.
    std::string httpUrl(const std::string& path = "/") const;
    /// "https://127.0.0.1:<port>" + path.
    std::string httpsUrl(const std::string& path = "/") const;

    /// From the next request of `path` on, request n gets
    /// faults[min(n, size - 1)]; an empty list removes the faults. Counting
    /// starts again with every call. A path "*<suffix>" ("*.deb") stands
    /// for every path that ends with the suffix and has no faults of its
    /// own; its requests are counted together.
    void setFaults(const std::string& path, const std::vector<MirrorFault>& faults);
    void clearFaults();
    /// Lets every held answer (MirrorFault::hold) go on, and later ones pass
    /// without a wait, until the next setFaults() or clearFaults() arms the
    /// holds again.
    void releaseHolds();

    /// Every request seen so far, in order. A request is logged before its
    /// answer is sent, so a client that has its answer finds it here.
    std::vector<MirrorRequest> requests() const;
    /// The requests whose path (without query) is `path`.
    std::vector<MirrorRequest> requestsFor(const std::string& path) const;
    /// What the server wrote to standard error (failed handshakes, ...).
    std::string errorText() const;
    /// The folder of the fault table, the request log and the error output.
    const std::string& workDirectory() const { return dir_.path(); }

  private:
    void writeFaults() const;

    TempDir dir_;
    std::map<std::string, std::pair<int, std::vector<MirrorFault>>> faults_;
    int generation_ = 0;
    std::unique_ptr<ChildProcess> process_;
    int http_port_ = 0;
    int https_port_ = 0;
};

}  // namespace sandbox
