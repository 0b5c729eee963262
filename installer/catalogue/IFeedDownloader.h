#pragma once

#include <string>

namespace ExtCatalog {

/// Fetches the raw text of the extension catalogue feed.
class IFeedDownloader {
  public:
    virtual ~IFeedDownloader() = default;
    /// The feed text for the platform and product version, in the feed
    /// service's API version.
    virtual std::string fetch(const std::string& platform, const std::string& version,
                              const std::string& api_version) = 0;
};

}  // namespace ExtCatalog
