// The server's option table with its defaults, filled from the argument vector and the
// configuration file, the client limits checked as whole numbers in range.
#include "httpd/ServerOptions.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

const char kVersion[] = "1.41";

// Takes off both characters of a "\r\n" ending, so files with either kind of line end read alike.
std::string stripLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

/// Splits a configuration line as "%s %[^\n#]" does: the first word, then
/// the value from the next non-blank up to a "#" or the line's end (blanks
/// before a "#" stay in the value).
bool splitConfigLine(const std::string& line, std::string* name, std::string* value) {
    // "ports 8080 # main" gives the name "ports" and the value "8080 " with its blank. A name
    // without a value is refused, and so is one followed directly by "#".
    const char* blanks = " \t\r\n\v\f";
    const std::size_t start = line.find_first_not_of(blanks);
    if (start == std::string::npos) return false;
    const std::size_t nameEnd = line.find_first_of(blanks, start);
    if (nameEnd == std::string::npos) return false;
    const std::size_t valueStart = line.find_first_not_of(blanks, nameEnd);
    if (valueStart == std::string::npos || line[valueStart] == '#') return false;
    *name = line.substr(start, nameEnd - start);
    *value = line.substr(valueStart, line.find('#', valueStart) - valueStart);
    *value = stripLineEnd(*value);
    return true;
}

// The file is looked for beside the program: "/opt/web/server" gives "/opt/web/dwhttpd.conf",
// while a bare "server" gives "dwhttpd.conf" in the working folder.
std::string defaultConfigPath(const std::string& program) {
    const std::size_t slash = program.rfind('/');
    return (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) +
           "dwhttpd.conf";
}

}  // namespace

// The one source of names, defaults and help texts: the constructor, find() and usage() all walk
// it. A default of nullptr leaves the option unset, whereas "" sets it to an empty value, as for
// ssl_protocols. It is built at the first call and lives to the end of the process, so pointers to
// its rows stay valid.
const std::vector<ServerOptions::Row>& ServerOptions::table() {
    static const std::vector<Row> rows = {
        {kRoot, "root", "\tWeb root directory", "."},
        {kIndexFiles, "index_files", "Index files", "index.html,index.htm,index.php,index.cgi"},
        {kSslCert, "ssl_cert", "SSL certificate file", nullptr},
        {kSslProtocols, "ssl_protocols", "SSL protocols (if empty, enable TLS 1.2 and later only)",
         ""},
        // TLS 1.2: forward secrecy and AEAD ciphers only (TLS 1.3 has its own).
        {kSslCiphers, "ssl_ciphers", "SSL ciphers list",
         "ECDHE+AESGCM:ECDHE+CHACHA20:DHE+AESGCM:DHE+CHACHA20:!aNULL"},
        {kSslCipherServerPreference, "ssl_cipher_server_preference",
         "SSL ciphers server's preference", "true"},
        {kPorts, "ports", "Listening ports", "80"},
        {kDirList, "dir_list", "Directory listing", "yes"},
        {kCfgUri, "cfg_uri", "Config uri", nullptr},
        {kProtect, "protect", "URI to htpasswd mapping", nullptr},
        {kCgiExt, "cgi_ext", "CGI extensions", "cgi,pl,php"},
        {kCgiInterp, "cgi_interp", "CGI interpreter", nullptr},
        {kCgiEnv, "cgi_env", "Additional CGI env vars", nullptr},
        {kSsiExt, "ssi_ext", "SSI extensions", "shtml,shtm"},
        {kAuthRealm, "auth_realm", "Authentication domain name", "deckwright.local"},
        {kAuthGpass, "auth_gpass", "Global passwords file", nullptr},
        {kAuthPut, "auth_PUT", "PUT,DELETE auth file", nullptr},
        {kInetd, "inetd", "Inetd mode", "no"},
        {kUid, "uid", "\tRun as user", nullptr},
        {kAccessLog, "access_log", "Access log file", nullptr},
        {kErrorLog, "error_log", "Error log file", nullptr},
        {kMimeTypes, "mime_types", "Additional mime types list", nullptr},
        {kAliases, "aliases", "Path=URI mappings", nullptr},
        {kAcl, "acl", "\tAllow/deny IP addresses/subnets", nullptr},
        {kThreads, "threads", "Number of worker threads", "1"},
        {kHeaderTimeout, "header_timeout", "Seconds a client may take to send a request head",
         "30"},
        {kIdleTimeout, "idle_timeout", "Seconds a connection may stay idle", "30"},
        {kMaxConnsPerNetwork, "max_conns_per_ip",
         "Connections one client network (an IPv4 address, an IPv6 /64) may hold", "32"},
        {kMaxBodySize, "max_body_size", "Largest request body in bytes", "1048576"},
        {kMaxPutSize, "max_put_size", "Largest file that PUT stores, in bytes", "67108864"},
        {kFirstByteTimeout, "first_byte_timeout",
         "Seconds a new connection may take to send its first byte (TLS handshake included)", "10"},
        {kBodyTimeout, "body_timeout",
         "Seconds a request body may go without bringing what its rate asks (no more can be "
         "earned in advance)",
         "30"},
        {kMinBodyRate, "min_body_rate",
         "Bytes of a request body that earn it a second more, up to the body time-out ahead",
         "500"},
        {kMinSendRate, "min_send_rate",
         "Bytes of an answer that its client must take each second: each such second earns the "
         "answer a second more, up to the idle time-out ahead (a slower client is closed)",
         "4096"},
        {kBodyBufferBudget, "body_buffer_budget",
         "Bytes that the buffers of request bodies of all connections may hold beyond their "
         "first 16 KiB (the body waiting longest is closed to make room)",
         "16777216"},
    };
    return rows;
}

namespace {

/// The limits and the whole numbers each takes. A time-out or a rate of 0
/// would let a client hold its connection for ever (or divide by zero).
struct NumberRange {
    ServerOptions::Id id;
    // Both ends belong to the range.
    long least;
    long most;
};
const long kNoMost = 1L << 40;
// An option without a row here is not checked at all: check() takes any text for it. A new numeric
// limit needs a row here as well as one in table().
const NumberRange kRanges[] = {
    {ServerOptions::kHeaderTimeout, 1, 86400},
    {ServerOptions::kIdleTimeout, 1, 86400},
    {ServerOptions::kFirstByteTimeout, 1, 86400},
    {ServerOptions::kBodyTimeout, 1, 86400},
    {ServerOptions::kMinBodyRate, 1, kNoMost},
    {ServerOptions::kMinSendRate, 1, kNoMost},
    {ServerOptions::kMaxConnsPerNetwork, 1, 1000000},
    {ServerOptions::kMaxBodySize, 0, 1L << 30},
    {ServerOptions::kMaxPutSize, 0, kNoMost},
    {ServerOptions::kBodyBufferBudget, 0, kNoMost},
};

/// A whole decimal number without a sign, or false.
bool wholeNumber(const std::string& text, long* value) {
    // strtol alone would let leading blanks, a sign or trailing letters pass, so "+5", " 5" and
    // "5s" are refused here first.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtol reports an overflow only through errno and does not clear it on success, so an old
    // error would otherwise refuse a good number.
    errno = 0;
    *value = std::strtol(text.c_str(), nullptr, 10);
    return errno == 0;
}

}  // namespace

// For header_timeout the value "0" is refused with "header_timeout: [0] is not a whole number from
// 1 to 86400". problem is written only on failure.
bool ServerOptions::check(Id id, const std::string& value, std::string* problem) {
    for (const NumberRange& range : kRanges) {
        if (range.id != id) continue;
        long number = 0;
        if (wholeNumber(value, &number) && number >= range.least && number <= range.most)
            return true;
        // The row is needed only for the option's name in the message.
        const Row* row = nullptr;
        for (const Row& each : table())
            if (each.id == id) row = &each;
        *problem = std::string(row ? row->name : "option") + ": [" + value +
                   "] is not a whole number from " + std::to_string(range.least) + " to " +
                   std::to_string(range.most);
        return false;
    }
    return true;
}

// The way in for names and values from outside, the file and the command line alike. The value is
// checked before it is stored, so a refused one leaves the option as it was.
bool ServerOptions::setNamed(const std::string& name, const std::string& value,
                             std::string* problem) {
    const Row* row = find(name);
    if (!row) {
        *problem = "no such option: [" + name + "]";
        return false;
    }
    if (!check(row->id, value, problem)) return false;
    set(row->id, value);
    return true;
}

const ServerOptions::Row* ServerOptions::find(const std::string& name) {
    for (const Row& row : table())
        if (name == row.name) return &row;
    return nullptr;
}

// The three vectors are indexed by Id and so need kOptionCount places before the first set().
// Defaults go through set() like given values, so set_ does not tell whether the user named an
// option; they do not pass check().
ServerOptions::ServerOptions()
    : values_(kOptionCount), set_(kOptionCount, false), lists_(kOptionCount) {
    for (const Row& row : table())
        if (row.defaultValue) set(row.id, row.defaultValue);
}

// Keeps the text, the set mark and the split list in step; code that changed one of them alone
// would make the getters disagree. It does not check the value, which is setNamed()'s part.
void ServerOptions::set(Id id, const std::string& value) {
    values_[id] = value;
    set_[id] = true;
    lists_[id] = splitOptionList(value);
}

// Leaves the option unset and does not bring its default back: flag() is then false and number()
// gives its fallback.
void ServerOptions::clear(Id id) {
    values_[id].clear();
    set_[id] = false;
    lists_[id].clear();
}

// An unset option and a word that isTruthWord() does not know both read as false.
bool ServerOptions::flag(Id id) const { return set_[id] && isTruthWord(values_[id]); }

// Never reports an error: an unset, empty, negative, overflowing or partly numeric value such as
// "4x" gives the fallback. The sign is tested as a character too, as "-0" would otherwise pass as
// 0.
long ServerOptions::number(Id id, long fallback) const {
    if (!set_[id] || values_[id].empty()) return fallback;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(values_[id].c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < 0 || values_[id][0] == '-' || values_[id][0] == '+')
        return fallback;
    return value;
}

// Settings take effect line by line, so when a line is refused those before it are already in
// force. The caller should therefore give up on false rather than go on with the options.
bool ServerOptions::loadFile(const std::string& path, bool missingIsError, std::string* problem) {
    std::ifstream in(path);
    if (!in) {
        // The default file may be missing; one that the user named may not.
        if (!missingIsError) return true;
        *problem = "cannot open config file " + path + ": " + std::strerror(errno);
        return false;
    }
    // A device such as /dev/null, which the page server names so that no
    // configuration of its working folder is read, holds no settings: saying
    // that it was loaded at every start is only noise for the operator.
    struct stat status;
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        std::fprintf(stderr, "Loading config file %s\n", path.c_str());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A comment must start in the first column. The lone "\r" is an empty line of a file with
        // "\r\n" endings; a line of blanks alone is not skipped and ends as invalid.
        if (line.empty() || line[0] == '#' || line == "\r") continue;
        std::string name, value;
        if (!splitConfigLine(line, &name, &value)) {
            *problem = "line " + std::to_string(number) + " in " + path + " is invalid";
            return false;
        }
        if (!setNamed(name, value, problem)) return false;
    }
    return true;
}

// Gathers the arguments first, then reads the file, and only then applies the arguments, so that
// the command line wins: with "ports 8080" in the file and "-ports 9090" given, the port is 9090.
// On false, either usage is set and problem left alone, or problem holds the reason.
bool ServerOptions::load(int argc, char* argv[], std::string* problem, bool* usage) {
    *usage = false;
    // Without arguments the options keep their defaults and no configuration file is read, not
    // even the default one.
    if (argc <= 0 || !argv) return true;
    const std::string program = argv[0] ? argv[0] : "dwhttpd";
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string configFile;
    bool named = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.empty() || arg[0] != '-') {
            // A word without a dash is the configuration file and must come last, as in "-ports
            // 8080 my.conf"; anywhere else it asks for the usage text.
            if (i != argc - 1) {
                *usage = true;
                return false;
            }
            configFile = arg;
            named = true;
        } else if (i + 1 >= argc) {
            *usage = true;
            return false;
        } else {
            // The value is taken whatever it looks like, even with a leading dash, and the
            // increment keeps the loop from reading it as an option.
            pairs.emplace_back(arg.substr(1), argv[++i]);
        }
    }
    if (!named) configFile = defaultConfigPath(program);
    if (!loadFile(configFile, named, problem)) return false;
    // A name given twice is applied twice, and the later value stays.
    for (const auto& pair : pairs)
        if (!setNamed(pair.first, pair.second, problem)) return false;
    return true;
}

std::string ServerOptions::usage(const std::string& program) {
    std::string text = std::string("deckwright embedded web server version ") + kVersion + "\n";
    text += "usage: " + program + " [options] [config_file]\n";
    text += "  -A <htpasswd_file> <realm> <user> <passwd>\n";
    // The list follows the order of table(). The extra tab at the start of some descriptions lines
    // up the rows with short names.
    for (const Row& row : table()) {
        text += std::string("  -") + row.name + "\t" + row.description;
        if (row.defaultValue) text += std::string(" (default: ") + row.defaultValue + ")";
        text += "\n";
    }
    return text;
}

// Case counts, so "Yes" and "on" are both false.
bool isTruthWord(const std::string& text) {
    return text == "1" || text == "yes" || text == "true" || text == "jawohl";
}

// Runs of separators count as one, so "80, 443,,8443" gives three items and none is empty; a text
// of separators alone gives an empty list.
std::vector<std::string> splitOptionList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t pos = 0;
    const char* separators = " \t\r\n,";
    while ((pos = text.find_first_not_of(separators, pos)) != std::string::npos) {
        // For the last item end may be npos: substr then takes the rest of the text, and the next
        // search from npos finds nothing and ends the loop.
        const std::size_t end = text.find_first_of(separators, pos);
        items.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return items;
}
