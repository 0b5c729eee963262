// The installer's component tree written as the script objects the components page draws.
#include "web_ui/ComponentTreeScript.h"

#include <tinyxml.h>

#include "common/text/TextEscape.h"

namespace {

/// An attribute as a script string; a missing one is the empty text.
std::string js_attribute(const TiXmlElement* element, const char* name) {
    const char* value = element->Attribute(name);
    // Attribute answers null for a missing name, and a std::string must not be built from null.
    return escape_js(value ? value : "");
}

// Only the exact text "true" counts: a missing attribute, "TRUE" or "1" gives "false". The result
// is a bare script literal without quotes.
const char* js_flag(const TiXmlElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value && std::string(value) == "true" ? "true" : "false";
}

// One step of the recursion: components_js calls group_js or radiogroup_js, these call this
// function for their content, and it calls components_js again, so the nesting follows the
// document's. An element without children gives the empty text.
std::string members_js(const TiXmlElement* element) {
    std::vector<std::string> members;
    components_js(element, members);
    return join_strings(members, ",\n");
}

}  // namespace

std::string join_strings(const std::vector<std::string>& texts, const std::string& separator) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The separator goes before every text but the first, so "a" and "b" with ", " give "a,
        // b", and an empty vector gives the empty text.
        if (i) joined += separator;
        joined += texts[i];
    }
    return joined;
}

std::string product_config_js(const TiXmlElement* product) {
    std::vector<std::string> members;
    // The members of several "components" elements end up in one list.
    for (const TiXmlElement* components = product->FirstChildElement("components"); components;
         components = components->NextSiblingElement("components"))
        components_js(components, members);
    // The quoted id is the key of the object member. No comma follows the closing brace, because
    // products_config puts one between products.
    return js_attribute(product, "id") + ": {\n" + " name: " + js_attribute(product, "name") +
           ",\n" + " uninstall: " + js_flag(product, "uninstall_support") + ",\n" +
           " components: [\n" + join_strings(members, ",\n") + " ]\n" + "}\n";
}

void components_js(const TiXmlElement* element, std::vector<std::string>& texts) {
    for (const TiXmlElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        std::string text;
        if (child->ValueStr() == "group") text = group_js(child);
        if (child->ValueStr() == "alternative_components") text = radiogroup_js(child);
        if (child->ValueStr() == "component") text = component_js(child);
        // The text is still empty for an element of another name, which is skipped with all it
        // contains; each of the three builders returns at least its braces.
        if (!text.empty()) texts.push_back(text);
    }
}

// The script's id comes from the "name" attribute and its name from "description"; only a
// component has its id in "id".
std::string group_js(const TiXmlElement* group) {
    return "  { type: 'group', id: " + js_attribute(group, "name") +
           ", name: " + js_attribute(group, "description") + ", components: [\n" +
           members_js(group) + "  ]\n  }";
}

std::string radiogroup_js(const TiXmlElement* group) {
    return "   { type: 'radiogroup', id: " + js_attribute(group, "name") +
           ", name: " + js_attribute(group, "description") +
           ", selected: " + js_flag(group, "selected") + ", components: [\n" + members_js(group) +
           "  ]\n   }";
}

std::string component_js(const TiXmlElement* component) {
    return "    { type: 'component', id: " + js_attribute(component, "id") +
           ", name: " + js_attribute(component, "description") +
           ", action: " + js_attribute(component, "action") +
           ", installed: " + js_flag(component, "installed") +
           ", required: " + js_flag(component, "required") +
           ", uninstallSupport: " + js_flag(component, "uninstall_support") +
           ", markedForInstall: " + js_flag(component, "markedForInstall") +
           ", markedForRemove: " + js_flag(component, "markedForRemove") + "}";
}
