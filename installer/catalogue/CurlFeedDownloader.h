#pragma once

#include <string>

#include "installer/catalogue/IFeedDownloader.h"
#include "installer/downloads/DownloadSettings.h"

namespace ExtCatalog {

/// The feed fetched from the extension catalogue service over HTTP or HTTPS
/// with the program's downloader (mirror rotation, retries, proxy).
class CurlFeedDownloader : public IFeedDownloader {
  public:
    /// An empty base URL is an internal error. The fetch goes with downloads.
    CurlFeedDownloader(const std::string& base_url, const DownloadSettings& downloads);

    /// The request address: the base URL, "/" unless it ends with one, then
    /// "api/<api_version>/packages?platform=<platform>&version=<version>
    /// &dw-compatible" with platform and version URL-encoded. Empty
    /// arguments are internal errors; download errors pass unchanged.
    std::string fetch(const std::string& platform, const std::string& version,
                      const std::string& api_version) override;

    /// The request address of fetch, without fetching.
    std::string requestUrl(const std::string& platform, const std::string& version,
                           const std::string& api_version) const;

  private:
    /// The part after the base URL.
    static std::string requestTarget(const std::string& platform, const std::string& version,
                                     const std::string& api_version);

    std::string base_url_;
    DownloadSettings downloads_;
};

}  // namespace ExtCatalog
