// The mirror's location (a URL or an absolute local path) and the parts of a location that
// the downloads and the reports take.
#include "common/system/SourceUrl.h"

#include <unistd.h>

#include <boost/filesystem.hpp>

#include "common/base/Log.h"
#include "common/system/fileops.h"

bool isAbsolutePath(const std::string& location) { return !location.empty() && location[0] == '/'; }

std::string getFileName(const std::string& location) {
    const std::size_t slash = location.rfind('/');
    return slash == std::string::npos ? location : location.substr(slash + 1);
}

std::string getBaseDir(const std::string& location) {
    const std::size_t slash = location.rfind('/');
    return (slash == std::string::npos ? std::string() : location.substr(0, slash)) + "/";
}

namespace {

// A text shorter than the prefix compares as unequal, since compare() takes only the characters
// that are there.
bool startsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The size test comes first because the subtraction would wrap around for a text shorter than the
// suffix.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void SourceUrl::set(const std::string& text) {
    Log(Log::INFO) << "SourceUrl: original source url is " << text;
    url_ = text;
    if (url_.empty()) return;

    if (startsWith(url_, "file://")) {
        url_.erase(0, 7);
        Log(Log::DEBUG) << "DEBUG: SourceUrl: process as local source, 'file://' proto specified.";
        normaliseLocal();
    } else if (!startsWith(url_, "http://") && !startsWith(url_, "ftp://")) {
        if (url_[0] == '/') {
            Log(Log::DEBUG) << "DEBUG: SourceUrl: process as local, '/' at begin is unix path.";
            normaliseLocal();
        } else if (url_.size() >= 3 && url_[1] == ':' && url_[2] == '\\') {
            Log(Log::DEBUG) << "DEBUG: SourceUrl: process as local, <drive> letter and ':\\' at "
                               "begin, seems windows path.";
            // Tried before the network guess, so a relative name such as "mirror" means the local
            // entry when one exists in the working directory, and a host otherwise.
            normaliseLocal();
        } else if (fileops::exists(url_)) {
            Log(Log::DEBUG)
                << "DEBUG: SourceUrl: process as local because 'url' exist in filesystem.";
            normaliseLocal();
        } else {
            Log(Log::DEBUG) << "DEBUG: SourceUrl: process as network with hope on success.";
            normaliseNetwork();
        }
    } else {
        Log(Log::DEBUG) << "DEBUG: SourceUrl: process as network source, 'http://' or 'ftp://' "
                           "proto specified.";
        normaliseNetwork();
    }
    Log(Log::INFO) << "SourceUrl: fixed url is " << url_;
}

void SourceUrl::normaliseLocal() {
    if (url_.empty() || !fileops::exists(url_)) return;
    if (url_[0] != '/') {
        // Joined to the working directory as given: ".." and links are kept.
        url_ = (boost::filesystem::current_path() / url_).string();
    }
    if (fileops::is_directory(url_)) fileops::add_trailing_separator(url_, '/');
}

void SourceUrl::normaliseNetwork() {
    std::size_t scheme = url_.find("://");
    if (scheme == std::string::npos) {
        url_ = "http://" + url_;
        scheme = 4;
    }
    const std::size_t host = scheme + 3;
    if (host >= url_.size()) {
        url_.clear();
        return;
    }
    const bool names_catalogue =
        url_.find('/', host) != std::string::npos && endsWith(url_, ".inf3");
    if (!names_catalogue) fileops::add_trailing_separator(url_, '/');
}
