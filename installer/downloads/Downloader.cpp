// Fetches one file of a package source from its mirrors in rotation, with the retries and
// waits of the run's download settings.
#include "installer/downloads/Downloader.h"

#include <boost/filesystem.hpp>

#include "common/base/FormatMessage.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/Sleep.h"
#include "installer/downloads/CurlDownloader.h"
#include "installer/downloads/FileTarget.h"
#include "installer/downloads/StreamTarget.h"

namespace {

/// Seconds to wait after the failed attempt with this retry number.
int waitSeconds(unsigned long retry) { return retry == 0 ? 3 : retry == 1 ? 7 : 15; }

}  // namespace

void Downloader::makeFolderFor(const std::string& path) {
    const boost::filesystem::path folder = boost::filesystem::path(path).parent_path();
    if (folder.empty()) return;
    try {
        boost::filesystem::create_directories(folder);
    } catch (const boost::filesystem::filesystem_error& e) {
        // The path as the file-system library writes it, in double quotes.
        throw error::system() << format_message(
            "err_download_mkdir", "\"" + e.path1().string() + "\" " + e.code().message());
    }
}

Downloader::Limits Downloader::Limits::forCatalogueSize(std::uint64_t size) {
    Limits limits;
    if (size == 0) return limits;
    limits.max_bytes = size;
    limits.catalogue_size = true;
    limits.max_time += std::chrono::seconds(size / (kKiBPerSecondFloor * 1024));
    return limits;
}

std::unique_ptr<Downloader> Downloader::create(const std::string& target,
                                               const DownloadSettings& settings) {
    return std::unique_ptr<Downloader>(new CurlDownloader(target, settings));
}

Downloader::Downloader(const std::string& target, const DownloadSettings& settings)
    : settings_(settings),
      target_(target),
      retries_(new Value(0, settings.retries)),
      bytes_(new Value(0, 0)) {
    // Whoever set the proxy registered its password; a downloader never
    // shows one that slipped through either.
    register_secret(settings_.proxy.password);
}

Downloader::~Downloader() = default;

void Downloader::addSource(const std::string& base) {
    std::string mirror = base;
    if (mirror.empty() || mirror.back() != '/') mirror += '/';
    mirrors_.push_back(mirror);
}

void Downloader::setCredentials(const std::string& user, const std::string& password) {
    register_secret(password);
    user_ = user;
    password_ = password;
}

void Downloader::downloadToFile(const std::string& path) {
    makeFolderFor(path);
    FileTarget file(path);
    fetch(file);
    if (!file.close()) throw error::system() << format_message("err_no_space2");
}

void Downloader::download(std::ostream& out) {
    StreamTarget stream(out);
    fetch(stream);
}

void Downloader::countdown(const std::string& error_text) {
    for (int second = waitSeconds(retries_->value()); second > 0; --second) {
        retries_->set_message(format_message("download_retry", error_text, second));
        retries_->notify(false);
        Progress::interruption_point();
        sleep_milliseconds(static_cast<int>(settings_.countdownTick.count()));
    }
}
