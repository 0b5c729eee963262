#pragma once

#include <string>

class TiXmlElement;
struct dwhttpd_arg;

// The product and release selection page ("/installer/iup.html") and the
// installation-type page ("/installer/installation_types.html"), which
// differ only in their caption. Both show the installer's release list: a
// row per product that offers a release, with its icon, its releases and,
// for a product not installed yet, the installation types of the chosen
// release; the version-compatibility advice; the customer-feedback consent.
// The post sends the ticked products with their release, type and preview
// choice ("product_selection", or "installation_type_selection" when a type
// was chosen). Every text from the installer is escaped for the place it
// goes: HTML text, attribute, or script string.
void page_product_selection(dwhttpd_arg* arg);
void page_installation_types(dwhttpd_arg* arg);

/// The page values that the products of a release list give: the rows,
/// the script parts, and the customer-feedback block.
struct SelectionValues {
    std::string products_list;
    std::string recheck_calls;
    std::string recheck_submit_code;
    std::string install_type_choose;
    std::string install_type_desc_set;
    bool any_product = false;        ///< the answer held a product
    bool feedback_required = false;  ///< it asks for the feedback consent
};

/// Whether the page shows the installation types of the releases it offers.
/// Only the installation-types page does: the product selection is the same
/// page whatever the installer already knows of the chosen release, and the
/// operator always comes to the types on a page of their own.
enum class TypeRows { SHOWN, LEFT_OUT };

/// Renders the products of the answer's "products" element.
void read_selection_products(const TiXmlElement* products, TypeRows types,
                             SelectionValues& values);

/// The version-compatibility advice of a "bestwith_info" element.
std::string bestwith_notice(const TiXmlElement* info);

/// The request of a posted selection form, whose variables are in body
/// (URL-encoded). Throws error (user) for a field too long or a product
/// list that does not split.
std::string selection_request(const std::string& body);
