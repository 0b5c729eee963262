#pragma once

#include <string>

#include "web_ui/PageValues.h"

class TiXmlElement;
struct dwhttpd_arg;

/// The three pages on which the operator chooses components: mode 0 those
/// of the products being installed or upgraded, mode 1 updates of the
/// installed components, mode 2 adding and removing components of the
/// installed products. The page draws the installer's component tree with
/// its script, posts the choices as "component_selection" and shows the
/// dependencies that the installer answers a choice with.
void page_components(dwhttpd_arg* arg, int mode);
void page_select_components(dwhttpd_arg* arg);
void page_update_components(dwhttpd_arg* arg);
void page_add_components(dwhttpd_arg* arg);

/// The dependency lists of a "dependencies_info" element as page values
/// (descriptions escaped, joined with ", "); any list sets
/// "show_dependencies_warning".
void read_dependencies_info(const TiXmlElement* info, PageValues& values);

/// The "component_selection" request of the posted form: per product of
/// "product_list" its components of "<product>_components" with the state
/// of their fields "<product>_<component>"; an empty state is left out.
std::string component_selection_request(dwhttpd_arg* arg);
