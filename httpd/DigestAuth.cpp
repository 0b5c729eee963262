// Digest logins of the server: the password file that guards a path, the check of the
// client's answer, the 401 challenge and the keyed nonces.
#include "httpd/DigestAuth.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "httpd/Connection.h"
#include "httpd/FileCache.h"
#include "httpd/ServerContext.h"

namespace {

/// How long a nonce is good for. A browser retries an expired one without
/// asking the user again (stale=true).
const long kNonceSeconds = 300;

std::string hex(const unsigned char* bytes, std::size_t size) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

std::string md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    return hex(digest, size);
}

/// The parameters of a Digest "Authorization" value.
std::map<std::string, std::string> digestParameters(const std::string& value) {
    std::map<std::string, std::string> parameters;
    std::size_t pos = 7;  // after "Digest "
    while (pos < value.size()) {
        while (pos < value.size() && (value[pos] == ' ' || value[pos] == ',')) ++pos;
        const std::size_t equals = value.find('=', pos);
        if (equals == std::string::npos) break;
        const std::string name = value.substr(pos, equals - pos);
        std::string text;
        pos = equals + 1;
        if (pos < value.size() && value[pos] == '"') {
            const std::size_t close = value.find('"', pos + 1);
            if (close == std::string::npos) break;
            text = value.substr(pos + 1, close - pos - 1);
            pos = close + 1;
        } else {
            const std::size_t end = value.find_first_of(" ,", pos);
            text = value.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
            pos = end == std::string::npos ? value.size() : end;
        }
        parameters[name] = text;
    }
    return parameters;
}

/// ha1 of user in realm from a password file, or the empty text.
std::string ha1Of(std::ifstream& file, const std::string& user, const std::string& realm) {
    std::string line;
    while (std::getline(file, line)) {
        const std::size_t first = line.find(':');
        if (first == std::string::npos || first == 0) continue;
        const std::size_t second = line.find(':', first + 1);
        if (second == std::string::npos || second == first + 1) continue;
        if (line.compare(0, first, user) != 0 || first != user.size()) continue;
        if (line.substr(first + 1, second - first - 1) != realm) continue;
        const std::size_t end = line.find_first_of(" \t\r", second + 1);
        return line.substr(second + 1,
                           end == std::string::npos ? std::string::npos : end - second - 1);
    }
    return std::string();
}

std::string joinPresent(std::initializer_list<const std::string*> parts) {
    std::string text;
    for (const std::string* part : parts) {
        if (part->empty()) continue;
        if (!text.empty()) text += ':';
        text += *part;
    }
    return text;
}

void sendChallenge(Connection& connection, bool stale) {
    dwhttpd_ctx* ctx = connection.ctx();
    const std::string header = "WWW-Authenticate: Digest qop=\"auth\", realm=\"" +
                               ctx->options.get(ServerOptions::kAuthRealm) + "\", nonce=\"" +
                               makeNonce(ctx->nonceKey, std::time(nullptr), ++ctx->nonceSerial) + "\"" +
                               (stale ? ", stale=true" : "") + "\r\n";
    connection.sendStatus(401, "Unauthorized", header);
}

bool readable(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

/// Whether path is a regular file that can be read (a folder opens, but
/// holds no passwords).
bool readablePasswordFile(const std::string& path) {
    struct stat facts;
    if (::stat(path.c_str(), &facts) != 0) return false;
    if (!S_ISREG(facts.st_mode)) {
        errno = EISDIR;
        return false;
    }
    return readable(path);
}

/// A password file that was named but cannot be read keeps its folder shut:
/// never open to all for a file that went away.
bool refuseUnreadable(Connection& connection, const std::string& file) {
    dwhttpd_report(connection.ctx(), kReportLog, &connection, "check_auth: cannot open %s: %s",
                   file.c_str(), std::strerror(errno));
    connection.sendStatus(403, "Forbidden");
    return false;
}

/// Whether the request count of an answer with a fresh nonce of ours is new:
/// above every count that nonce was accepted with (an answer without a count
/// is good once). A replayed answer is refused as if its nonce were stale, so
/// that a client that did reuse one asks for a new nonce without a new
/// password. Forgets the counts of nonces too old to be accepted.
bool newRequestCount(dwhttpd_ctx* ctx, const std::string& nonce, const std::string& nc,
                     std::time_t now) {
    unsigned long count = 0;
    if (!nc.empty()) {
        char* end = nullptr;
        count = std::strtoul(nc.c_str(), &end, 16);
        if (nc.size() != 8 || *end != '\0' || count == 0) return false;
    }
    std::lock_guard<std::mutex> lock(ctx->nonceCountsMutex);
    if (ctx->nonceCounts.size() > 4096)
        for (auto at = ctx->nonceCounts.begin(); at != ctx->nonceCounts.end();)
            at = std::atoll(at->first.c_str()) + kNonceSeconds < now ? ctx->nonceCounts.erase(at)
                                                                    : std::next(at);
    const auto seen = ctx->nonceCounts.find(nonce);
    if (seen != ctx->nonceCounts.end() && count <= seen->second) return false;
    ctx->nonceCounts[nonce] = count;
    return true;
}

bool decideByFile(Connection& connection, const std::string& path) {
    if (!readablePasswordFile(path)) return refuseUnreadable(connection, path);
    bool stale = false;
    if (authorizedByFile(connection, path, &stale)) return true;
    sendChallenge(connection, stale);
    return false;
}

}  // namespace

std::string makeNonce(const unsigned char* key, std::time_t now, unsigned long serial) {
    // The serial makes every challenge's nonce its own, so that the request
    // counts of two clients never meet on one nonce.
    const std::string stamp =
        std::to_string(static_cast<long long>(now)) + "." + std::to_string(serial);
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), key, 32, reinterpret_cast<const unsigned char*>(stamp.data()), stamp.size(),
         mac, &size);
    return stamp + "-" + hex(mac, 16);
}

bool nonceIsFresh(const unsigned char* key, const std::string& nonce, std::time_t now, long maxAge,
                  bool* ours) {
    *ours = false;
    const std::size_t dash = nonce.find('-');
    if (dash == std::string::npos || dash == 0 || dash > 40) return false;
    const std::size_t dot = nonce.find('.');
    if (dot == std::string::npos || dot == 0 || dot > 19 || dot > dash) return false;
    char* end = nullptr;
    const long long stamp = std::strtoll(nonce.c_str(), &end, 10);
    if (end != nonce.c_str() + dot) return false;
    const unsigned long serial = std::strtoul(nonce.c_str() + dot + 1, &end, 10);
    if (end != nonce.c_str() + dash) return false;
    const std::string expected = makeNonce(key, static_cast<std::time_t>(stamp), serial);
    *ours = expected.size() == nonce.size() &&
            CRYPTO_memcmp(expected.data(), nonce.data(), nonce.size()) == 0;
    return *ours && stamp <= now && now - stamp <= maxAge;
}

bool authorizedByFile(Connection& connection, const std::string& path, bool* nonceIsStale) {
    *nonceIsStale = false;
    const HttpRequest& request = connection.request();
    const std::string* authorization = request.header("Authorization");
    if (!authorization || authorization->size() <= 20 ||
        strncasecmp(authorization->c_str(), "Digest ", 7) != 0)
        return false;
    std::map<std::string, std::string> p = digestParameters(*authorization);
    const std::string& user = p["username"];
    // The answer must be for this request's URI and made with a nonce of
    // ours: otherwise a recorded answer could be played back for ever.
    if (user.empty() || p["uri"] != request.target || p["response"].size() != 32) return false;
    std::ifstream file(path);
    if (!file) return false;
    dwhttpd_ctx* ctx = connection.ctx();
    const std::string ha1 = ha1Of(file, user, ctx->options.get(ServerOptions::kAuthRealm));
    if (ha1.empty()) return false;
    const std::string ha2 = md5Hex(std::string(methodName(request.method)) + ":" + p["uri"]);
    const std::string expected =
        md5Hex(joinPresent({&ha1, &p["nonce"], &p["nc"], &p["cnonce"], &p["qop"], &ha2}));
    if (CRYPTO_memcmp(expected.data(), p["response"].data(), 32) != 0) return false;
    bool ours = false;
    const std::time_t now = std::time(nullptr);
    if (!nonceIsFresh(ctx->nonceKey, p["nonce"], now, kNonceSeconds, &ours)) {
        *nonceIsStale = ours;
        return false;
    }
    if (!newRequestCount(ctx, p["nonce"], p["nc"], now)) {
        *nonceIsStale = true;
        return false;
    }
    connection.setUser(user);
    return true;
}

bool checkAuthorization(Connection& connection, const std::string& path) {
    dwhttpd_ctx* ctx = connection.ctx();
    for (const std::string& item : ctx->options.list(ServerOptions::kProtect)) {
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos) continue;
        if (connection.uri().compare(0, equals, item, 0, equals) != 0) continue;
        return decideByFile(connection, item.substr(equals + 1));
    }
    if (ctx->options.has(ServerOptions::kAuthGpass))
        return decideByFile(connection, ctx->options.get(ServerOptions::kAuthGpass));
    const std::size_t slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    // Most folders have no password file: that is looked at once a second.
    FileCache& cache = connection.fileCache();
    const std::time_t now = std::time(nullptr);
    const unsigned generation = ctx->generation.load(std::memory_order_relaxed);
    if (cache.knownUnguarded(folder, now, generation)) return true;
    const std::string guard = folder + "/.htpasswd";
    struct stat facts;
    if (::lstat(guard.c_str(), &facts) != 0) {
        cache.rememberUnguarded(folder, now, generation);
        return true;
    }
    return decideByFile(connection, guard);
}

bool checkPutAuthorization(Connection& connection) {
    dwhttpd_ctx* ctx = connection.ctx();
    bool stale = false;
    if (ctx->options.has(ServerOptions::kAuthPut) &&
        authorizedByFile(connection, ctx->options.get(ServerOptions::kAuthPut), &stale))
        return true;
    sendChallenge(connection, stale);
    return false;
}
