/*
 * Runs a Python mirror server as a child process and talks to it through files in a temporary
 * folder. Faults go out as a JSON table that is rewritten whole on each change, a marker file
 * releases held answers, and requests come back as lines of a log that is parsed anew on each
 * query. The constructor writes the first table before it starts the child, then reads the ports
 * from the child's output. Paths are normalised both when faults are set and when requests are
 * looked up, so different spellings of a path meet.
 */
#include "tests/support/sandbox/MirrorServer.h"

#include <strings.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "tests/support/Base64.h"
#include "tests/support/TextFiles.h"
#include "tests/support/sandbox/TestCertificates.h"

#ifndef DECKWRIGHT_SANDBOX_DIR
#error "DECKWRIGHT_SANDBOX_DIR must name the folder of mirror_server.py"
#endif

namespace sandbox {
namespace {

const char kPython[] = "/usr/bin/python3";

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Writes just the fields that differ from their defaults, so MirrorFault::none() becomes "{}" and
// drip(10, 50) becomes {"drip": [10, 50]}.
std::string faultJson(const MirrorFault& fault) {
    std::ostringstream out;
    out << "{";
    const char* separator = "";
    // Writes the separator and the name, then hands back the stream for the value. The separator
    // is empty for the first key alone.
    auto key = [&out, &separator](const char* name) -> std::ostringstream& {
        out << separator << "\"" << name << "\": ";
        separator = ", ";
        return out;
    };
    if (fault.status != 0) key("status") << fault.status;
    // has_body decides, not the text, so an empty body can be served too. Base64 carries bytes
    // that jsonString would turn into other characters.
    if (fault.has_body) key("body") << jsonString(base64_lines(fault.body_text));
    if (!fault.redirect_to.empty()) key("redirect") << jsonString(fault.redirect_to);
    // Zero is a real value here and for hold_after: drop or wait before the first body byte.
    // Negative means unset.
    if (fault.cut_after >= 0) key("cut") << fault.cut_after;
    if (fault.no_length) key("no_length") << "true";
    if (fault.delay_ms > 0) key("delay") << fault.delay_ms;
    if (fault.hold_after >= 0) key("hold") << fault.hold_after;
    if (fault.drip_bytes > 0)
        key("drip") << "[" << fault.drip_bytes << ", " << fault.drip_pause_ms << "]";
    if (!fault.headers.empty()) {
        key("headers") << "{";
        for (std::size_t i = 0; i < fault.headers.size(); ++i)
            out << (i ? ", " : "") << jsonString(fault.headers[i].first) << ": "
                << jsonString(fault.headers[i].second);
        out << "}";
    }
    out << "}";
    return out.str();
}

std::string percentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs two characters after the sign, so a "%" or "%4" at the end is copied as it is.
        // std::stoi throws when the two do not start a hex number.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

/// The path without "." segments and repeated slashes (as the server
/// matches faults).
std::string normalPath(const std::string& path) {
    // "//dists/./stable/" becomes "/dists/stable/": a closing slash is kept, and ".." segments are
    // not resolved. A path with no real segment, the empty one included, becomes "/".
    std::string normal;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".") normal += "/" + part;
        start = end + 1;
    }
    if (normal.empty()) return "/";
    return path.back() == '/' ? normal + "/" : normal;
}

MirrorRequest parseLogLine(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    // Splits at tabs first and decodes afterwards, so a tab sent as "%09" stays inside its field.
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(percentDecoded(field));
    MirrorRequest request;
    // A line needs method, target, scheme, status and time; a shorter one gives a default request
    // with status 0. The fields after these five are headers.
    if (fields.size() < 5) return request;
    request.method = fields[0];
    request.target = fields[1];
    request.scheme = fields[2];
    request.status = std::stoi(fields[3]);
    request.answered_ms = std::stoll(fields[4]);
    for (std::size_t i = 5; i < fields.size(); ++i) {
        // Cuts at the first ": ", so a value may contain the same two characters. A field without
        // them is dropped.
        const std::size_t colon = fields[i].find(": ");
        if (colon != std::string::npos)
            request.headers.emplace_back(fields[i].substr(0, colon), fields[i].substr(colon + 2));
    }
    return request;
}

}  // namespace

MirrorFault MirrorFault::withStatusOnly(int code) {
    MirrorFault fault;
    fault.status = code;
    return fault;
}

MirrorFault MirrorFault::body(const std::string& text) {
    MirrorFault fault;
    fault.has_body = true;
    fault.body_text = text;
    return fault;
}

MirrorFault MirrorFault::redirect(const std::string& location) {
    MirrorFault fault;
    fault.redirect_to = location;
    return fault;
}

MirrorFault MirrorFault::cut(long bytes) {
    MirrorFault fault;
    fault.cut_after = bytes;
    return fault;
}

MirrorFault MirrorFault::drip(std::size_t bytes, int pause_ms) {
    MirrorFault fault;
    fault.drip_bytes = bytes;
    fault.drip_pause_ms = pause_ms;
    return fault;
}

MirrorFault MirrorFault::delay(int pause_ms) {
    MirrorFault fault;
    fault.delay_ms = pause_ms;
    return fault;
}

MirrorFault MirrorFault::hold(long bytes) {
    MirrorFault fault;
    fault.hold_after = bytes;
    return fault;
}

MirrorFault MirrorFault::none() { return MirrorFault(); }

// The with... methods change a copy and leave the original alone, so they can be chained and a
// shared fault can be reused.
MirrorFault MirrorFault::withStatus(int code) const {
    MirrorFault fault = *this;
    fault.status = code;
    return fault;
}

MirrorFault MirrorFault::withoutLength() const {
    MirrorFault fault = *this;
    fault.no_length = true;
    return fault;
}

MirrorFault MirrorFault::withHeader(const std::string& name, const std::string& value) const {
    MirrorFault fault = *this;
    fault.headers.emplace_back(name, value);
    return fault;
}

// Returns the first match when a header was sent more than once.
std::string MirrorRequest::header(const std::string& name) const {
    for (const auto& entry : headers)
        if (::strcasecmp(entry.first.c_str(), name.c_str()) == 0) return entry.second;
    return std::string();
}

MirrorServer::MirrorServer(const std::string& root, const CertificateFiles* tls)
    : dir_("deckwright-mirror") {
    // The command below names faults.json, so the table has to exist before the child starts.
    writeFaults();
    std::vector<std::string> command = {kPython,    DECKWRIGHT_SANDBOX_DIR "/mirror_server.py",
                                        "--root",   root,
                                        "--faults", dir_.file("faults.json"),
                                        "--log",    dir_.file("requests.log")};
    if (tls) command.insert(command.end(), {"--cert", tls->certificate, "--key", tls->key});
    ChildOptions options;
    options.error_file = dir_.file("server.err");
    process_.reset(new ChildProcess(command, options));
    // The server prints its ports, then "ready" once both listen.
    std::string line;
    bool ready = false;
    while (!ready && process_->readLine(&line)) {
        // The space in "http " keeps the line "https 8443" from being taken for the HTTP port.
        if (line.compare(0, 5, "http ") == 0) http_port_ = std::stoi(line.substr(5));
        if (line.compare(0, 6, "https ") == 0) https_port_ = std::stoi(line.substr(6));
        ready = line == "ready";
    }
    // Reached without "ready" when the output ends early. A server that reports ready but gave no
    // HTTP port counts as failed too.
    if (!ready || http_port_ == 0) {
        process_->stop();
        throw std::runtime_error("the mirror server did not start:\n" + errorText());
    }
}

// Members are destroyed in reverse order of declaration: process_ goes before dir_, so the child's
// owner is gone before the folder the child works in. Keep that order in the class.
MirrorServer::~MirrorServer() = default;

std::string MirrorServer::httpUrl(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(http_port_) + path;
}

std::string MirrorServer::httpsUrl(const std::string& path) const {
    if (https_port_ == 0) throw std::logic_error("the mirror server has no HTTPS");
    return "https://127.0.0.1:" + std::to_string(https_port_) + path;
}

void MirrorServer::setFaults(const std::string& path, const std::vector<MirrorFault>& faults) {
    const std::string key = !path.empty() && path[0] == '*' ? path : normalPath(path);
    if (faults.empty()) {
        faults_.erase(key);
    } else {
        // Each call takes a new number, even for the same list, which tells the server to count
        // from the start. clearFaults leaves generation_ alone, so a number does not come back
        // later.
        faults_[key] = std::make_pair(++generation_, faults);
    }
    writeFaults();
}

void MirrorServer::clearFaults() {
    faults_.clear();
    writeFaults();
}

// The file's presence is the signal, not its content; the next writeFaults removes it.
void MirrorServer::releaseHolds() { writeFile(dir_.file("released"), ""); }

void MirrorServer::writeFaults() const {
    // A new table holds its answers again.
    std::remove(dir_.file("released").c_str());
    // After setFaults("/pool/a.deb", {withStatusOnly(503), none()}) as the first call, the table
    // reads {"/pool/a.deb": {"generation": 1, "faults": [{"status": 503}, {}]}}.
    std::ostringstream json;
    json << "{";
    const char* separator = "";
    for (const auto& entry : faults_) {
        json << separator << jsonString(entry.first) << ": {\"generation\": " << entry.second.first
             << ", \"faults\": [";
        for (std::size_t i = 0; i < entry.second.second.size(); ++i)
            json << (i ? ", " : "") << faultJson(entry.second.second[i]);
        json << "]}";
        separator = ", ";
    }
    json << "}\n";
    // Replaced in one step: the server reads it for every request and must
    // never see half a table.
    const std::string temporary = dir_.file("faults.json.new");
    writeFile(temporary, json.str());
    if (std::rename(temporary.c_str(), dir_.file("faults.json").c_str()) != 0)
        throw std::runtime_error("cannot replace " + dir_.file("faults.json"));
}

std::vector<MirrorRequest> MirrorServer::requests() const {
    std::vector<MirrorRequest> found;
    std::istringstream lines(readFile(dir_.file("requests.log")));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) found.push_back(parseLogLine(line));
    return found;
}

std::vector<MirrorRequest> MirrorServer::requestsFor(const std::string& path) const {
    std::vector<MirrorRequest> found;
    // Without a "?" find gives npos and substr keeps the whole target. The log is read once per
    // call, so later requests need a new call.
    for (const MirrorRequest& request : requests())
        if (normalPath(request.target.substr(0, request.target.find('?'))) == normalPath(path))
            found.push_back(request);
    return found;
}

std::string MirrorServer::errorText() const { return readFile(dir_.file("server.err")); }

}  // namespace sandbox
