#pragma once

#include <string>
#include <vector>

class TiXmlElement;

// The installer's component tree as the script object that the components
// page draws: every text a double-quoted script string that is also safe
// inside HTML, every flag "true" or "false".

/// The member of the products object for a "product" element: its id, then
/// name, uninstall support and components.
std::string product_config_js(const TiXmlElement* product);
/// Appends the script text of each "group", "alternative_components" and
/// "component" child of element to texts.
void components_js(const TiXmlElement* element, std::vector<std::string>& texts);
std::string group_js(const TiXmlElement* group);
std::string radiogroup_js(const TiXmlElement* group);
std::string component_js(const TiXmlElement* component);

/// The texts with separator between them.
std::string join_strings(const std::vector<std::string>& texts, const std::string& separator);
