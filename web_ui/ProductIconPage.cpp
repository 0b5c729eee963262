// The product icons of the selection and progress pages, asked of the installer once and
// kept, the built-in image standing in for any failure.
#include "web_ui/ProductIconPage.h"

#include <tinyxml.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "common/base/error.h"
#include "common/text/Base64.h"
#include "common/text/tinybind.h"
#include "httpd/dwhttpd.h"
#include "web_ui/FormValues.h"
#include "web_ui/PageBackend.h"
#include "web_ui/PageRequests.h"
#include "web_ui/PageServerState.h"
#include "web_ui/ResponseWriters.h"
#include "web_ui/WebAssets.h"

namespace {

/// The longest product id asked for.
const std::size_t max_product_id = 1024;
/// Icons kept at most, and the largest one kept: the catalogue has a handful
/// of products with small icons, and the page server stays small whatever
/// the mirror sends.
const std::size_t max_cached_icons = 64;
// An icon above 262144 bytes is still sent to the browser, but it is not kept, so the next request
// for it asks the installer again.
const std::size_t max_cached_icon_bytes = 256 * 1024;


// The array also holds the closing zero byte, so one is taken off its size and eight bytes are
// compared. Bytes shorter than that compare unequal and count as no PNG.
bool is_png(const std::string& bytes) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    return bytes.compare(0, sizeof signature - 1, signature) == 0;
}

void send_icon(dwhttpd_arg* arg, const std::string& bytes) {
    send_whole(arg,
               "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"
               "Cache-Control: private, max-age=3600\r\nX-Content-Type-Options: nosniff\r\n",
               bytes.data(), bytes.size());
}

std::string icon_request(const std::string& id, bool enabled) {
    TiXmlDocument document;
    // LinkEndChild hands the node over to the document, which deletes it, so nothing made with new
    // here is freed by hand.
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    TiXmlElement* request = new TiXmlElement("request");
    document.LinkEndChild(request);
    TiXmlElement* command = new TiXmlElement("command");
    command->SetAttribute("value", "get_product_icon");
    command->SetAttribute("prod_id", id);
    command->SetAttribute("enabled", enabled ? "true" : "false");
    request->LinkEndChild(command);
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    document.Accept(&printer);
    return printer.Str();
}

/// The icon's bytes from the installer, or the empty text.
std::string fetch_icon(const std::string& id, bool enabled) {
    try {
        const std::string text = backend_exchange(icon_request(id, enabled));
        std::string problem;
        std::string status;
        // Only the status "ok" goes on; an answer that passes the check with another status still
        // gives the empty text.
        if (!check_post_answer(text, problem, status) || status != "ok") return std::string();
        tinybind::Document answer(tinybind::from_text, text);
        const TiXmlElement* data = answer.RootElement()->FirstChildElement("data");
        if (!data || !data->GetText()) return std::string();
        const std::string bytes = base64Decode(data->GetText());
        // The bytes go out as image/png, so anything that does not start like a PNG is dropped
        // here, before it can be sent or kept.
        return is_png(bytes) ? bytes : std::string();
    } catch (const error&) {
        return std::string();
    } catch (const tinybind::err&) {
        return std::string();
    }
}

void page_product_icon(dwhttpd_arg* arg, bool enabled) {
    const std::string& fallback = enabled ? asset_images_icon_default_product_png()
                                          : asset_images_icon_default_product_disabled_png();
    std::string id;
    try {
        // An id longer than 1024 throws error, which ends in the default image like a missing id.
        id = FormValues::query(arg).get("prod_id", max_product_id);
    } catch (const error&) {
        return send_icon(arg, fallback);
    }
    if (id.empty()) return send_icon(arg, fallback);
    ProductIcons& cache = current_page_server().product_icons;
    // The key holds the kind too, so the enabled and the disabled icon of one product are two
    // entries.
    const auto kept = cache.find(std::make_pair(id, enabled));
    if (kept != cache.end()) return send_icon(arg, kept->second);
    const std::string bytes = fetch_icon(id, enabled);
    // A failure is not kept, so a later request for the same icon tries the installer again.
    if (bytes.empty()) return send_icon(arg, fallback);
    if (bytes.size() <= max_cached_icon_bytes) {
        // The map is sorted by id and kind, so the entry that makes room is the first in that
        // order, not the oldest. At 64 entries one goes and the new one brings the count back to
        // 64.
        if (cache.size() >= max_cached_icons) cache.erase(cache.begin());
        cache[std::make_pair(id, enabled)] = bytes;
    }
    send_icon(arg, bytes);
}

}  // namespace

void page_enabled_product_icon(dwhttpd_arg* arg) { page_product_icon(arg, true); }

void page_disabled_product_icon(dwhttpd_arg* arg) { page_product_icon(arg, false); }

