// send-error-report: delivers one problem report of the installer.
//
//   send-error-report install [--version <product version>]
//
// The report (an XML document) comes on standard input and is read whole
// first, so that a writer never meets a closed pipe. It goes by HTTP(S) POST
// to the endpoint of "send-error-report.conf" beside this program:
//
//   endpoint=https://reports.example/collect   (none: nothing is sent)
//   interval=3600                              (seconds between two sends)
//
// The lock file "send-error-report.lock" beside it keeps the time of the
// last send: one sender at a time, and at most one report per interval.
#include <curl/curl.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

const std::size_t kMaxReport = 64u << 20;

struct SenderSettings {
    std::string endpoint;
    long interval = 3600;
};

std::string ownFolder() {
    char self[4096];
    const ssize_t size = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (size <= 0) return "";
    std::string path(self, static_cast<std::size_t>(size));
    return path.substr(0, path.rfind('/'));
}

/// Reads standard input to its end; false when it is larger than a report
/// can be (the rest is still drained).
bool readReport(std::string& report) {
    char buffer[65536];
    bool fits = true;
    for (;;) {
        const ssize_t got = ::read(0, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return fits && got == 0;
        if (report.size() + static_cast<std::size_t>(got) > kMaxReport) fits = false;
        if (fits) report.append(buffer, static_cast<std::size_t>(got));
    }
}

bool readSettings(const std::string& path, SenderSettings& settings) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const std::string::size_type equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "endpoint") settings.endpoint = value;
        if (key == "interval") {
            char* end = nullptr;
            errno = 0;
            const long number = std::strtol(value.c_str(), &end, 10);
            if (errno != 0 || end == value.c_str() || *end != '\0' || number < 0) return false;
            settings.interval = number;
        }
    }
    return true;
}

bool isVersionWord(const std::string& text) {
    if (text.empty() || text.size() > 64) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_' &&
            c != '+' && c != '~' && c != ':')
            return false;
    return true;
}

/// The lock, held until the process ends; -1 when another sender holds it
/// or it is not our own regular file.
int takeLock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

/// Whether the interval since the last send recorded in the lock has passed;
/// records now when it has.
bool claimTurn(int lock, long interval) {
    char text[32] = {};
    const ssize_t got = ::pread(lock, text, sizeof text - 1, 0);
    const std::time_t now = std::time(nullptr);
    if (got > 0) {
        const long long last = std::strtoll(text, nullptr, 10);
        if (last <= now && now - last < interval) return false;
    }
    const std::string stamp = std::to_string(static_cast<long long>(now));
    return ::ftruncate(lock, 0) == 0 &&
           ::pwrite(lock, stamp.data(), stamp.size(), 0) == static_cast<ssize_t>(stamp.size());
}

size_t discardAnswer(char*, size_t size, size_t count, void*) { return size * count; }

bool post(const SenderSettings& settings, const std::string& report, const std::string& version) {
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: text/xml; charset=UTF-8");
    headers = curl_slist_append(headers, "Expect:");
    if (!version.empty())
        headers = curl_slist_append(headers, ("X-Product-Version: " + version).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, settings.endpoint.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, report.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(report.size()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardAnswer);
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result == CURLE_OK && status >= 200 && status < 300;
}

}  // namespace

int main(int argc, char** argv) {
    std::string report;
    const bool whole = readReport(report);
    std::string version;
    if (argc < 2 || std::string(argv[1]) != "install") return 2;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--version" && i + 1 < argc) {
            version = argv[++i];
        } else {
            return 2;
        }
    }
    if (!whole || report.empty() || (!version.empty() && !isVersionWord(version))) return 3;
    const std::string folder = ownFolder();
    SenderSettings settings;
    if (folder.empty() || !readSettings(folder + "/send-error-report.conf", settings)) return 4;
    if (settings.endpoint.empty()) return 0;  // nowhere to deliver to
    const int lock = takeLock(folder + "/send-error-report.lock");
    if (lock < 0 || !claimTurn(lock, settings.interval)) return 0;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const bool sent = post(settings, report, version);
    curl_global_cleanup();
    return sent ? 0 : 5;
}
