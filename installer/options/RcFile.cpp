// The rc file ".deckwrightrc": NAME = VALUE lines of defaults for every run, read only when
// only root can have written it.
#include "installer/options/RcFile.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/system/Opsys.h"
#include "common/system/fileops.h"
#include "installer/options/OptionValue.h"
#include "installer/options/Options.h"
#include "installer/options/RcLine.h"
#include "installer/options/TrustedFile.h"

// Finds the rc file, has its ownership and permissions judged, and turns its lines into option
// values. Control runs from read through find to readFile, which takes the text from TrustedFile,
// splits it with the shared line grammar and hands each pair to apply. That looks the key up in a
// table of small functions, which write to Options, or to the static Opsys fields for the
// operating system overrides. Lines take effect one by one in file order, so a later line wins and
// an error leaves the earlier ones applied.
const char* const RcFile::kFileName = ".deckwrightrc";

namespace {

// A plain function pointer is enough because the table's lambdas capture nothing; a lambda with a
// capture would not convert to it.
typedef void (*Apply)(Options& options, const std::string& key, const std::string& value);

struct Key {
    const char* name;
    Apply apply;
};

bool yes(const std::string& key, const std::string& value) {
    return OptionValue::yesNo(key, value);
}

// The argument order is swapped on the way, and the error is built up front from the key, even
// when the value turns out to be good.
int positive(const std::string& key, const std::string& value) {
    return OptionValue::positiveInt(value, OptionValue::retryArgError(key));
}

// Every key with its effect, in the order an administrator reads them in the help.
const Key kKeys[] = {
    {"SOURCE", [](Options& o, const std::string&, const std::string& v) { o.source.set(v); }},
    {"USE_VEXON_UPDATES", [](Options&, const std::string& k, const std::string& v) { yes(k, v); }},
    {"TARGET", [](Options& o, const std::string&, const std::string& v) { o.target = v; }},
    {"PROXY_HOST", [](Options& o, const std::string&, const std::string& v) { o.proxy.host = v; }},
    {"PROXY_PORT",
     [](Options& o, const std::string& k, const std::string& v) { o.setProxyPort(k, v); }},
    {"PROXY_USER", [](Options& o, const std::string&, const std::string& v) { o.proxy.user = v; }},
    {"PROXY_PASSWORD",
     [](Options& o, const std::string&, const std::string& v) { o.setProxyPassword(v); }},
    {"REMOVE_PACKAGES_TREE",
     [](Options& o, const std::string& k, const std::string& v) {
         o.forceRemovePackagesTree = yes(k, v);
     }},
    {"SKIP_EXAMINE",
     [](Options& o, const std::string& k, const std::string& v) {
         o.skipComponentsCheck = yes(k, v);
     }},
    {"NOTIFY_EMAIL",
     [](Options& o, const std::string& k, const std::string& v) { o.setNotifyEmail(k, v); }},
    {"CLEAR_SCREEN",
     [](Options& o, const std::string& k, const std::string& v) { o.noClearScreen = !yes(k, v); }},
    {"TRUNCATE_LOG",
     [](Options& o, const std::string& k, const std::string& v) { o.truncateLog = yes(k, v); }},
    {"SEPARATE_LOGS",
     [](Options& o, const std::string& k, const std::string& v) { o.separateLogs = yes(k, v); }},
    {"MAX_STORED_SEPARATE_LOGS",
     [](Options& o, const std::string& k, const std::string& v) {
         o.maxStoredSeparateLogs = positive(k, v);
     }},
    {"STRICT", [](Options& o, const std::string& k, const std::string& v) { o.strict = yes(k, v); }},
    {"DEBUG", [](Options& o, const std::string& k, const std::string& v) { o.debug = yes(k, v); }},
    {"OVERRIDE_OS_NAME",
     [](Options&, const std::string&, const std::string& v) { Opsys::override_name = v; }},
    {"OVERRIDE_OS_VENDOR",
     [](Options&, const std::string&, const std::string& v) { Opsys::override_vendor = v; }},
    {"OVERRIDE_OS_VERSION",
     [](Options&, const std::string&, const std::string& v) { Opsys::override_version = v; }},
    {"OVERRIDE_OS_ARCH",
     [](Options&, const std::string&, const std::string& v) { Opsys::override_arch = v; }},
    {"OVERRIDE_ENVIRONMENT",
     [](Options&, const std::string&, const std::string& v) { Opsys::override_environment = v; }},
    {"RELEASE_TIERS_FILTER",
     [](Options& o, const std::string&, const std::string& v) { o.setTiers(v); }},
    {"SHOW_HIDDEN_COMPONENTS",
     [](Options& o, const std::string& k, const std::string& v) {
         o.showHiddenComponents = yes(k, v);
     }},
    {"SHOW_ALL_RELEASES",
     [](Options& o, const std::string& k, const std::string& v) {
         // "no" does not bring the filter back, it only leaves things as they are. "yes" also
         // empties tiers set by an earlier RELEASE_TIERS_FILTER line; a later one fills the tiers
         // again, but allVersions stays true.
         if (yes(k, v)) o.disableTierFilter();
     }},
    {"SHOW_ALL_VERSIONS",
     [](Options& o, const std::string& k, const std::string& v) {
         if (yes(k, v)) o.disableTierFilter();
     }},
    {"DISABLE_RELEASE_TIERS_FILTER",
     [](Options& o, const std::string& k, const std::string& v) {
         if (yes(k, v)) o.disableTierFilter();
     }},
    {"DOWNLOAD_RETRY_COUNT",
     [](Options& o, const std::string& k, const std::string& v) {
         o.downloadRetryCount = positive(k, v);
     }},
    {"SKIP_GPG_CHECK",
     [](Options& o, const std::string& k, const std::string& v) { o.skipGpgCheck = yes(k, v); }},
    {"SKIP_REPOSITORIES_CHECK",
     [](Options& o, const std::string& k, const std::string& v) {
         o.skipRepositoriesCheck = yes(k, v);
     }},
    {"EXT_CATALOG_URL",
     [](Options& o, const std::string&, const std::string& v) { o.extCatalogUrl = v; }},
    {"SSL_PROTOCOLS", [](Options& o, const std::string&, const std::string& v) { o.sslProtocols = v; }},
    {"SSL_CIPHERS", [](Options& o, const std::string&, const std::string& v) { o.sslCiphers = v; }},
    {"SSL_CIPHER_SERVER_PREFERENCE",
     [](Options& o, const std::string&, const std::string& v) {
         o.sslCipherServerPreference = v;
     }},
    {"WEB_PORT",
     [](Options& o, const std::string& k, const std::string& v) {
         const int port = positive(k, v);
         // The lower bound comes from positive(), the upper one is the largest TCP port: 65535
         // passes, 65536 throws. The test precedes the assignment, so a refused value leaves
         // webPort unchanged.
         if (port > 65535) throw OptionValue::retryArgError(k);
         o.webPort = port;
     }},
    {"WEB_PROGRESS_INFO_CONNECTION_TIMEOUT",
     [](Options& o, const std::string&, const std::string& v) {
         int seconds = 0;
         // Unlike the other numeric keys, a value that gives no number, or one below 1 such as
         // "0", is dropped without an error and the timeout set before stays.
         if (OptionValue::leadingNumber(v, seconds) && seconds >= 1)
             o.webProgressInfoConnectionTimeout = seconds;
     }},
    {"WEB_TRUSTED_PROXY",
     [](Options& o, const std::string& k, const std::string& v) {
         o.webTrustedProxy = OptionValue::ipAddress(k, v);
     }},
};

// Keys of older versions: accepted, warned about and ignored.
const char* const kRetiredKeys[] = {
    "SOURCE_TYPE",
    "CHECK_DISK_SPACE",
    "ALLOW_TO_USE_UP2DATE",
    "USE_YUM",
    "ADDITIONAL_SOURCE",
    "ALLOW_KERNEL_INSTALL",
    "UPGRADE_SYSTEM_PACKAGES",
    "SEND_EXECUTION_SUMMARY",
    "HOLD_PACKAGES",
    "IGNORE_KEY_ERRORS",
};

// Must stay equal to the key in the table: isSecretKey and readFile compare against it to mask the
// value and to register it before logging.
const char kProxyPasswordKey[] = "PROXY_PASSWORD";

// The match is exact and case-sensitive, so "debug" is not DEBUG. The pointer refers to the static
// table and stays valid; null means a retired or unknown key.
const Key* findKey(const std::string& name) {
    for (const Key& key : kKeys)
        if (name == key.name) return &key;
    return nullptr;
}

// Only selects which message apply logs; a retired key is skipped just as an unknown one is.
bool isRetired(const std::string& name) {
    for (const char* retired : kRetiredKeys)
        if (name == retired) return true;
    return false;
}

/// The configuration directory: XDG_CONFIG_HOME when absolute, below the
/// home directory when relative (also when empty), the home directory's
/// .config when unset.
std::string configDirectory(const std::string& home) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (!xdg) return home + "/.config";
    if (xdg[0] == '/') return xdg;
    // With home "/root", "conf" gives "/root/conf". An empty variable gives "/root/", so the first
    // candidate then names the same file as the second.
    return home + "/" + xdg;
}

const RcLine& grammar() {
    // Built once, on first use. Passing isSecretKey lets the grammar hide the value when the
    // equals sign is missing: "PROXY_PASSWORD abc" is reported as "PROXY_PASSWORD ***".
    static const RcLine line(RcLine::OPTION_KEY, &RcFile::isSecretKey);
    return line;
}

}  // namespace

bool RcFile::isSecretKey(const std::string& key) {
    if (key == kProxyPasswordKey) return true;
    // Has to come after the password test, since the proxy password is itself a known key. Retired
    // keys are not in the table, so they go on to the name test below.
    if (findKey(key)) return false;
    // A mistyped key ("PROXY_PASSWD") is not applied, but its value is
    // shown in the error: one whose name speaks of a secret is not.
    std::string upper = key;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char above 127 can have.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The match is deliberately broad: any unknown name containing "PASS" is masked, so "BYPASS_X"
    // loses its value in the log too.
    return upper.find("PASS") != std::string::npos || upper.find("SECRET") != std::string::npos;
}

std::vector<std::string> RcFile::candidates() {
    const std::string home = get_home_dir();
    return {configDirectory(home) + "/" + kFileName, home + "/" + kFileName};
}

// Only one file is ever used, the two are not merged. If the first candidate exists but is then
// refused by readFile, the second is not tried.
std::string RcFile::find() {
    for (const std::string& path : candidates())
        if (fileops::is_file(path)) return path;
    return std::string();
}

void RcFile::read(Options& options) {
    Log(Log::WARNING) << "Try to find rcfile...";
    const std::string path = find();
    if (path.empty()) {
        Log(Log::WARNING) << "Deckwright rcfile not found.";
        return;
    }
    Log(Log::WARNING) << "Deckwright found rcfile at " << path;
    readFile(path, options);
}

// Errors for bad values come from the table's functions and pass through to the caller; an unknown
// or retired key only logs and returns.
void RcFile::apply(Options& options, const std::string& key, const std::string& value) {
    if (const Key* known = findKey(key)) {
        known->apply(options, key, value);
    } else {
        const std::string shown = isSecretKey(key) ? std::string("***") : value;
        Log(Log::OPERATOR) << Messages().get(isRetired(key) ? "err_rc_ignored" : "err_rc_param") << "'"
                        << key << "' = '" << shown << "'";
    }
}

void RcFile::readFile(const std::string& path, Options& options) {
    std::string text, why;
    switch (TrustedFile::read(path, text, why)) {
        case TrustedFile::READ:
            break;
        // A refused file is not fatal: options stay untouched and the run goes on, whereas a file
        // that cannot be opened ends in an exception.
        case TrustedFile::UNTRUSTED:
            Log(Log::WARNING) << "Warning: the rc file " << path << " is not read: " << why << ".";
            return;
        case TrustedFile::OPEN_FAILED: {
            error e = error::system();
            e << format_message("err_rcfile_open", path) << " " << why;
            throw e;
        }
    }

    std::istringstream in(text);
    // Declared outside the try block so that the handler can still read it. The grammar also
    // counts blank and comment lines, so the number matches what an editor shows.
    int line_number = 0;
    std::string name, value;
    try {
        while (grammar().read(in, name, value, line_number)) {
            // The secret is known to the log's redaction before any line holds it;
            // a short one the redaction would not take is left out by hand.
            if (name == kProxyPasswordKey) options.setProxyPassword(value);
            Log(Log::INFO) << "Option from rc file:: '" << name << "' = '"
                           << (isSecretKey(name) ? std::string("***") : value) << "'";
            // For the proxy password this assigns the same value a second time, which leaves
            // proxy.password as it was.
            apply(options, name, value);
        }
    } catch (error& e) {
        // Opens a new entry in the error for the location, so the message of the grammar or the
        // setter is kept. Catching by reference and rethrowing with a bare throw passes on this
        // same, extended object.
        e.push_back();
        e << path << ", line " << line_number << ":";
        throw;
    }
}
