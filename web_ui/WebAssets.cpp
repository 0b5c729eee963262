// The wizard's stylesheets, scripts and images, registered on the page server and answered
// with their type.
#include "web_ui/WebAssets.h"

#include <cstring>
#include <string>

#include "httpd/dwhttpd.h"
#include "web_ui/ResponseWriters.h"

namespace {

// The list in WebAssets.inc expands here into table rows and in the header into function
// declarations, so one entry there yields both. The third field stores the function itself; no
// bytes are fetched until it is called.
const WebAsset assets[] = {
#define WEB_ASSET(address, type, name) {address, type, name},
#include "web_ui/WebAssets.inc"
#undef WEB_ASSET
};

}  // namespace

// Writes through count unchecked, so it must not be null.
const WebAsset* web_assets(std::size_t* count) {
    *count = sizeof assets / sizeof assets[0];
    return assets;
}

// Compares whole addresses, case included: "/css/style.css" matches, "/installer/css/style.css"
// does not. A new login page image must be added to this list too.
bool login_page_asset(const WebAsset& asset) {
    static const char* const shown[] = {
        "/css/style.css",           "/js/prototype.js",         "/images/company_logo.png",
        "/images/header_main_bg.png", "/images/header_login_bg.png", "/images/error.png",
        "/images/att_small.png",
    };
    for (const char* address : shown)
        if (std::strcmp(asset.address, address) == 0) return true;
    return false;
}

// The returned pointer refers to the static table, so callers must not free it.
const WebAsset* find_web_asset(const std::string& address) {
    for (const WebAsset& asset : assets)
        if (address == asset.address) return &asset;
    return nullptr;
}

void send_web_asset(dwhttpd_arg* arg) {
    if (arg->flags & DWHTTPD_CONNECTION_ERROR) return;
    send_asset(arg, *static_cast<const WebAsset*>(arg->user_data));
}

void send_asset(dwhttpd_arg* arg, const WebAsset& asset) {
    const std::string& bytes = asset.bytes();
    // As a std::string, the type is compared by its text, not by pointer.
    const std::string type = asset.type;
    // Any type not named here goes out as JavaScript, so a new kind of asset needs its own branch.
    if (type == "image/gif")
        send_gif(arg, bytes.data(), bytes.size());
    else if (type == "image/png")
        send_png(arg, bytes.data(), bytes.size());
    else if (type == "text/css")
        send_css(arg, bytes.data(), bytes.size());
    else
        send_javascript(arg, bytes.data(), bytes.size());
}
