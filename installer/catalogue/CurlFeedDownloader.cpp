// The extension catalogue's feed fetched over HTTP or HTTPS with the program's downloader
// (mirrors, retries, proxy).
#include "installer/catalogue/CurlFeedDownloader.h"

#include <memory>
#include <sstream>

#include "common/base/Log.h"
#include "common/base/PercentEncode.h"
#include "common/base/error.h"
#include "common/progress/DownloadFileProgress.h"
#include "common/progress/DownloadProgressRenderer.h"
#include "installer/downloads/Downloader.h"

namespace ExtCatalog {

namespace {
const char* const kUnit = "installer/catalogue/CurlFeedDownloader";

/// The feed is read into memory: it is held to a size far above any real
/// one and to a short time.
Downloader::Limits feedLimits() {
    // Starts from the default limits and replaces two: 16 << 20 is 16,777,216 bytes, or 16 MiB,
    // and the time is two minutes.
    Downloader::Limits limits;
    limits.max_bytes = 16u << 20;
    limits.max_time = std::chrono::minutes(2);
    return limits;
}
}  // namespace

CurlFeedDownloader::CurlFeedDownloader(const std::string& base_url,
                                       const DownloadSettings& downloads)
    : base_url_(base_url), downloads_(downloads) {
    // requestUrl calls back() on the base address, which is undefined for an empty string, so an
    // empty one is refused at construction.
    if (base_url_.empty()) THROW_INTERNAL_ERROR(kUnit);
}

// The address part after the base, without a leading slash. API version "3", platform "x" and
// version "7" give "api/3/packages?platform=x&version=7&dw-compatible". Values are encoded one by
// one before joining, so the separators written here stay as they are. An empty value is an
// internal error.
std::string CurlFeedDownloader::requestTarget(const std::string& platform,
                                              const std::string& version,
                                              const std::string& api_version) {
    if (platform.empty()) THROW_INTERNAL_ERROR(kUnit);
    if (version.empty()) THROW_INTERNAL_ERROR(kUnit);
    if (api_version.empty()) THROW_INTERNAL_ERROR(kUnit);
    return "api/" + percent_encode(api_version) + "/packages?platform=" + percent_encode(platform) +
           "&version=" + percent_encode(version) + "&dw-compatible";
}

std::string CurlFeedDownloader::requestUrl(const std::string& platform, const std::string& version,
                                           const std::string& api_version) const {
    // Adds a slash only where the base lacks one: "feed" and "feed/" both lead to "feed/api/...".
    const std::string separator = base_url_.back() == '/' ? "" : "/";
    return base_url_ + separator + requestTarget(platform, version, api_version);
}

std::string CurlFeedDownloader::fetch(const std::string& platform, const std::string& version,
                                      const std::string& api_version) {
    // The full address serves only the log and the progress display; the downloader gets the
    // target and the base separately.
    const std::string url = requestUrl(platform, version, api_version);
    Log(Log::DEBUG) << "Debug: download extension catalog feed: " << url;
    std::unique_ptr<Downloader> downloader =
        Downloader::create(requestTarget(platform, version, api_version), downloads_);
    // Source and limits must be set before download() starts the transfer.
    downloader->addSource(base_url_);
    downloader->setLimits(feedLimits());
    boost::shared_ptr<DownloadProgressRenderer> renderer = DownloadProgressRenderer::create();
    std::ostringstream text;
    {
        DownloadFileProgress file(renderer, url);
        // The counters are attached before the transfer so that progress can be shown while it
        // runs.
        renderer->attach_transfer(downloader->bytes(), downloader->retries());
        downloader->download(text);
        // Reached only when download() did not throw; a failed transfer leaves the block without
        // being marked completed.
        file.mark_completed();
    }
    return text.str();
}

}  // namespace ExtCatalog
