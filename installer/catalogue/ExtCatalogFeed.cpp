// The extension catalogue's JSON feed: read with a depth limit, its items checked, the newest
// of each extension kept.
#include "installer/catalogue/ExtCatalogFeed.h"

#include <boost/make_shared.hpp>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <sstream>
#include <stdexcept>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "installer/catalogue/CatalogueValueChecks.h"
#include "installer/catalogue/CurlFeedDownloader.h"

namespace ExtCatalog {

namespace {

/// Deeper documents are refused before the JSON reader, which recurses.
const int kMaxJsonDepth = 64;

/// Refuses a text whose arrays and objects nest deeper than kMaxJsonDepth.
void checkJsonDepth(const std::string& text) {
    // The scan tracks strings because brackets inside them do not nest: the text ["[{"] reaches
    // depth 1, not 3. A backslash in a string marks the next character as escaped, so the quote in
    // \" does not end the string. Whether brackets match is left to the JSON reader.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The depth is raised before the test, so 64 open brackets pass and the 65th throws.
            if (++depth > kMaxJsonDepth) throw std::runtime_error("nesting too deep");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

boost::property_tree::ptree readJson(const std::string& text) {
    boost::property_tree::ptree tree;
    try {
        // This must run before read_json, whose recursion it bounds. Its exception and the
        // reader's are caught below alike and leave as one kind of error.
        checkJsonDepth(text);
        std::istringstream in(text);
        boost::property_tree::read_json(in, tree);
    } catch (const std::exception& failure) {
        error e = error::system();
        e << format_message("err_ext_catalog_feed_parse", failure.what());
        throw e;
    }
    return tree;
}

/// The text member of an item; a missing one throws.
std::string member(const boost::property_tree::ptree& item, const char* name) {
    const auto found = item.find(name);
    if (found == item.not_found())
        throw std::runtime_error(std::string("no member '") + name + "'");
    // The property tree keeps the contents of an object or array as children, so a node with
    // children is not a text. Numbers and booleans are stored as text and pass: a version written
    // as 5 without quotes is read as "5".
    if (!found->second.empty())
        throw std::runtime_error(std::string("member '") + name + "' is not a text");
    return found->second.data();
}

/// One item, checked; throws std::runtime_error naming what is wrong.
std::pair<std::string, FeedItem> readItem(const boost::property_tree::ptree& item) {
    const std::string release = member(item, "release");
    const std::string version = member(item, "version");
    const std::string url = member(item, "download_url");
    const std::string name = member(item, "name");
    const std::string code = member(item, "code");
    // The code is checked first, so the later messages can name the item by a valid code. An empty
    // release is accepted below, an empty version is not.
    if (!isExtensionCode(code)) throw std::runtime_error("bad extension code '" + code + "'");
    if (!isPackageVersionText(version) || !(release.empty() || isPackageVersionText(release)))
        throw std::runtime_error("bad version '" + version + "-" + release + "' of '" + code + "'");
    if (!isDownloadAddress(url)) throw std::runtime_error("bad download address of '" + code + "'");
    // The Version constructor can throw the program's own error type, which is why parse has a
    // second catch clause beside the one for std::exception.
    return {code, FeedItem{name, url, Version(version, release)}};
}

// The comparison is strict, so of two equal versions the first one read stays. With 1.0, 2.0 and
// 1.5 under one code, 2.0 replaces 1.0 and 1.5 is dropped without a log line.
void keepNewer(Feed::items_t& items, std::pair<std::string, FeedItem> item) {
    auto found = items.find(item.first);
    if (found == items.end()) {
        items.insert(std::move(item));
    } else if (found->second.version < item.second.version) {
        Log(Log::INFO) << format_text(
            "Duplicate of extension (\"code\": \"%s\") has been detected, switched versions: %s -> "
            "%s",
            item.first, found->second.version.toString(), item.second.version.toString());
        // The old entry has to go first, because insert on a map leaves an existing key unchanged.
        // The log line above still reads the old entry, so it comes before the erase.
        items.erase(found);
        items.insert(std::move(item));
    }
}

}  // namespace

Feed::Feed(const std::string& base_url, const DownloadSettings& downloads)
    : downloader_(boost::make_shared<CurlFeedDownloader>(base_url, downloads)) {}

Feed::Feed(boost::shared_ptr<IFeedDownloader> downloader) : downloader_(std::move(downloader)) {
    if (!downloader_) THROW_INTERNAL_ERROR("installer/catalogue/ExtCatalogFeed");
}

Feed::items_t Feed::getPackages(const std::string& platform, const std::string& version) {
    Log(Log::OPERATOR) << Messages().get("download_ext_catalog_feed");
    // With CurlFeedDownloader the last argument becomes part of the path, "api/v4/packages". The
    // format that readItem expects belongs to this API version, so the two change together.
    return parse(downloader_->fetch(platform, version, "v4"));
}

Feed::items_t Feed::parse(const std::string& text) {
    const boost::property_tree::ptree tree = readJson(text);
    items_t items;
    // The keys of the top level are ignored, so an array and an object of items are read alike,
    // and an empty one gives an empty map. The try block sits inside the loop so that a bad item
    // costs only itself, while a failure of readJson ends the whole parse.
    for (const auto& member : tree) {
        try {
            keepNewer(items, readItem(member.second));
        } catch (const std::exception& failure) {
            Log(Log::INFO) << format_message("err_ext_catalog_feed_parse_item", failure.what());
        } catch (const error& failure) {
            Log(Log::INFO) << format_message("err_ext_catalog_feed_parse_item", failure.message());
        }
    }
    return items;
}

}  // namespace ExtCatalog
