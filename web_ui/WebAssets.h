#pragma once

#include <cstddef>
#include <string>

struct dwhttpd_arg;

// The images, style sheet and scripts of the web wizard, compiled in. Each
// asset_<name>() answers the bytes of one of them.
#define WEB_ASSET(address, type, name) const std::string& name();
#include "web_ui/WebAssets.inc"
#undef WEB_ASSET

/// One asset: its address (without the "/installer" prefix), its content
/// type and its bytes.
struct WebAsset {
    const char* address;
    const char* type;
    const std::string& (*bytes)();
};

/// Every asset, in the order of registration.
const WebAsset* web_assets(std::size_t* count);

/// Whether the asset is one the login page shows (its style sheet, script
/// and images): only those are open to a browser that has not logged in.
bool login_page_asset(const WebAsset& asset);

/// The asset at address (without the "/installer" prefix and the query),
/// or null.
const WebAsset* find_web_asset(const std::string& address);

/// The handler of an asset, registered with its WebAsset as the data:
/// answers its bytes with their type and length.
void send_web_asset(dwhttpd_arg* arg);
/// Answers the asset's bytes with their type and length.
void send_asset(dwhttpd_arg* arg, const WebAsset& asset);
