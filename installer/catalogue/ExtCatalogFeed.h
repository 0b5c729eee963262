#pragma once

#include <boost/shared_ptr.hpp>
#include <map>
#include <string>

#include "common/packages/Version.h"
#include "installer/catalogue/IFeedDownloader.h"

struct DownloadSettings;

namespace ExtCatalog {

/// One extension of the feed.
struct FeedItem {
    std::string name;          ///< display name
    std::string download_url;  ///< http or https, without blanks
    Version version;           ///< from the item's "version" and "release"
};

/// The extension catalogue feed: the JSON list of the extensions available
/// for one product version, asked of the extension catalogue service.
///
/// Each top-level member of the document is one item with the text members
/// "code", "name", "version", "release" and "download_url". An item that
/// cannot be used (a member missing, an empty or malformed version, a code
/// outside [A-Za-z0-9][A-Za-z0-9._-]*, a download address that is not http
/// or https or holds blanks) is skipped with an info line; the others are
/// kept. Of two items with one code the higher version stays.
class Feed {
  public:
    typedef std::map<std::string, FeedItem> items_t;

    /// The feed of the service at base_url, fetched with CurlFeedDownloader
    /// and downloads.
    Feed(const std::string& base_url, const DownloadSettings& downloads);
    /// The feed that downloader fetches; an empty pointer is an internal error.
    explicit Feed(boost::shared_ptr<IFeedDownloader> downloader);
    /// Virtual: a test's feed is destroyed through the base class.
    virtual ~Feed() = default;

    /// The items by code (ascending byte order). Download errors pass
    /// unchanged; a text that is not JSON throws error::system()
    /// "err_ext_catalog_feed_parse".
    virtual items_t getPackages(const std::string& platform, const std::string& version);

    /// The items of a feed text, as getPackages reads them.
    static items_t parse(const std::string& text);

  private:
    boost::shared_ptr<IFeedDownloader> downloader_;
};

}  // namespace ExtCatalog
