// The mirror that stopped answering while apt-get fetched the packages, read from apt's
// "Failed to fetch" lines, for the advice of a failed run.
#include "installer/install/AptFetchFailure.h"

#include <cctype>
#include <sstream>

namespace {

const char kFailedToFetch[] = "E: Failed to fetch ";

/// apt's reasons for a file that no answer brought (acquire-method texts).
const char* const kNoAnswer[] = {
    "Could not connect",     "Connection failed",   "Connection refused",
    "Connection timed out",  "Unable to connect",   "Error reading from server",
    "Could not resolve",     "Temporary failure resolving", "Undetermined Error",
};

bool starts_with_status(const std::string& reason) {
    return reason.size() > 3 && std::isdigit(static_cast<unsigned char>(reason[0])) &&
           std::isdigit(static_cast<unsigned char>(reason[1])) &&
           std::isdigit(static_cast<unsigned char>(reason[2])) && reason[3] == ' ';
}

bool unanswered(const std::string& reason) {
    if (starts_with_status(reason)) return false;
    for (const char* text : kNoAnswer)
        if (reason.find(text) != std::string::npos) return true;
    return false;
}

/// "scheme://authority" of url, or the empty text.
std::string mirror_of(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return std::string();
    return url.substr(0, url.find('/', scheme + 3));
}

}  // namespace

std::string apt_unanswering_mirror(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, sizeof kFailedToFetch - 1, kFailedToFetch) != 0) continue;
        const std::string rest = line.substr(sizeof kFailedToFetch - 1);
        // apt puts two blanks between the address and the reason.
        const std::size_t gap = rest.find("  ");
        if (gap == std::string::npos) continue;
        if (unanswered(rest.substr(gap + 2))) return mirror_of(rest.substr(0, gap));
    }
    return std::string();
}
