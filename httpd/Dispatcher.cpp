// What answers a parsed request: the path decoded, cleaned and aliased, the login checked,
// then a registered page or the file system, password files always refused.
#include "httpd/Dispatcher.h"

#include <string>

#include "httpd/Connection.h"
#include "httpd/DigestAuth.h"
#include "httpd/PageHandler.h"
#include "httpd/PutAndDelete.h"
#include "httpd/ServedFolders.h"
#include "httpd/ServerContext.h"
#include "httpd/StaticFiles.h"
#include "httpd/UriPath.h"

namespace {

/// Root and path together may not be longer than this.
const std::size_t kMaxPath = 16383;

/// The file path of uri: the root followed by it, or the directory of the
/// first alias ("prefix=directory") whose prefix begins it.
std::string filePathOf(const ServerOptions& options, const std::string& uri) {
    for (const std::string& item : options.list(ServerOptions::kAliases)) {
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        const std::string prefix = item.substr(0, equals);
        if (uri.compare(0, prefix.size(), prefix) == 0)
            return item.substr(equals + 1) + uri.substr(prefix.size());
    }
    return options.get(ServerOptions::kRoot) + uri;
}

/// Whether path names a password file: any ".htpasswd", or one of the
/// files the options name as password files (which may lie below the root
/// under any name).
bool isPasswordFile(const ServerOptions& options, const std::string& path) {
    if (path.find(".htpasswd") != std::string::npos) return true;
    std::vector<std::string> files;
    for (ServerOptions::Id id : {ServerOptions::kAuthGpass, ServerOptions::kAuthPut})
        if (options.has(id)) files.push_back(options.get(id));
    for (const std::string& item : options.list(ServerOptions::kProtect)) {
        const std::size_t equals = item.find('=');
        if (equals != std::string::npos) files.push_back(item.substr(equals + 1));
    }
    if (files.empty()) return false;
    const std::string real = realPathOf(path);
    for (const std::string& file : files)
        if (!real.empty() && realPathOf(file) == real) return true;
    return false;
}

const UriRegistration* registeredPage(const dwhttpd_ctx* ctx, const std::string& uri) {
    for (const UriRegistration& registration : ctx->uris)
        if (matchUriPattern(registration.pattern.c_str(), uri.c_str())) return &registration;
    return nullptr;
}

}  // namespace

void dispatchRequest(Connection& connection) {
    dwhttpd_ctx* ctx = connection.ctx();
    std::string uri = connection.request().target;
    const std::size_t question = uri.find('?');
    if (question != std::string::npos) {
        connection.setQuery(uri.substr(question + 1));
        uri.resize(question);
    }
    if (uri.empty() || uri[0] != '/' || !decodeUriPath(&uri)) {
        connection.sendStatus(400, "Bad URI");
        return;
    }
    cleanUriPath(&uri);
    if (ctx->options.get(ServerOptions::kRoot).size() + uri.size() > kMaxPath) {
        connection.sendStatus(400, "URI is too long");
        return;
    }
    connection.setUri(uri);
    const std::string path = filePathOf(ctx->options, uri);
    connection.setFilePath(path);
    if (!checkAuthorization(connection, path)) return;
    if (const UriRegistration* page = registeredPage(ctx, uri)) {
        // A page answers reads and forms; a PUT or DELETE meant for a file
        // must not reach it as if it were one of those.
        const HttpMethod asked = connection.request().method;
        if (asked != HttpMethod::kGet && asked != HttpMethod::kHead && asked != HttpMethod::kPost) {
            connection.sendStatus(405, "Method Not Allowed", "Allow: GET, HEAD, POST\r\n");
            return;
        }
        startPageHandler(connection, *page);
        return;
    }
    if (isPasswordFile(ctx->options, path)) {
        connection.sendStatus(403, "Forbidden");
        return;
    }
    const HttpMethod method = connection.request().method;
    if (method == HttpMethod::kPut || method == HttpMethod::kDelete) {
        // Without a password file no one may change files: a challenge
        // would only invite guesses that nothing can accept.
        if (!ctx->options.has(ServerOptions::kAuthPut)) {
            connection.sendStatus(405, "Method Not Allowed", "Allow: GET, HEAD, POST\r\n");
            return;
        }
        if (!checkPutAuthorization(connection)) return;
        if (method == HttpMethod::kPut)
            servePut(connection);
        else
            serveDelete(connection);
        return;
    }
    serveFileSystem(connection);
}
