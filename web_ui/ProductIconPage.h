#pragma once

#include <map>
#include <string>
#include <utility>

struct dwhttpd_arg;

// The product icons of the selection and progress pages:
// "/installer/get_enabled_product_icon?prod_id=<id>" and its disabled
// counterpart. The installer fetches the icon from the address the
// catalogue gives (http or https only) and sends it in Base64; the page
// answers it as a PNG image. Every failure (no product id, no answer, an
// error answer, bytes that are no PNG image) answers the built-in default
// image of the kind, never an error status. Icons are for logged-in
// browsers only; each is asked of the installer once and then kept, and the
// browser may keep it for an hour.
void page_enabled_product_icon(dwhttpd_arg* arg);
void page_disabled_product_icon(dwhttpd_arg* arg);

/// The icons kept by the page server, by product id and kind (enabled).
typedef std::map<std::pair<std::string, bool>, std::string> ProductIcons;
