#pragma once

#include <string>

class TiXmlElement;
struct dwhttpd_arg;

/// "/installer/summary.html", the wizard's home page: one row per product
/// (installed version, upgrades and updates on offer, links to their
/// details and to the product's site) and the three operations, each a
/// link or shown disabled with the reason beside it. Its request hands the browser's session id to
/// the installer, which keeps it for a restart after a self-upgrade; while
/// the installer upgrades itself the page says so and reloads itself every
/// 5 seconds.
void page_summary(dwhttpd_arg* arg);

/// What the rows say about the operations, as bits.
enum SummaryFlags {
    SUMMARY_CAN_INSTALL = 1,  ///< a product can be installed or upgraded
    SUMMARY_CAN_UPDATE = 2,   ///< a product has an update
    SUMMARY_CAN_ADD = 4,      ///< an installed release lacks some of its components
    SUMMARY_CAN_REMOVE = 8,   ///< an installed release can remove components
    SUMMARY_SOME_INSTALLED = 16,  ///< a product is installed
};

/// Appends the table rows of the "products" element's products to rows and
/// sets the bits of SummaryFlags they show. Texts from the installer are
/// escaped; addresses become links only when they are http or https. A
/// product with a release that lacks its id, action, version or codename
/// gives no row, but keeps the bits its earlier releases set.
void product_summary_rows(const TiXmlElement* products, std::string& rows, int& flags);

/// The request of the release list, which also hands the installer the
/// current session's id.
std::string releases_list_request();
