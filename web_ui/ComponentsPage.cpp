// The page server's three components pages (install, update, add and remove): the tree, the
// posted selection and the dependencies the installer answers it with.
#include "web_ui/ComponentsPage.h"

#include <tinyxml.h>

#include <sstream>
#include <vector>

#include "common/base/Messages.h"
#include "web_ui/ComponentTreeScript.h"
#include "web_ui/FormFields.h"
#include "web_ui/FormValues.h"
#include "web_ui/HtmlText.h"
#include "web_ui/JsonWriter.h"
#include "web_ui/PageBackend.h"
#include "web_ui/PageExchange.h"
#include "web_ui/RequestGuard.h"
#include "web_ui/WebTemplates.h"

namespace {

/// What differs between the three pages.
struct ComponentsMode {
    // The installer command that fetches the component tree, made into a request by request_text.
    const char* command;
    // A message key, looked up in set_mode_values, as are cancel_text, cancel_confirm and caption;
    // the other texts reach the page values as they stand.
    const char* intro;
    const char* back_button;
    const char* header_class;
    const char* cancel_text;
    const char* cancel_confirm;
    const char* legend;
    // When false, "show_legend_updates" is not set at all, unlike show_legend, which is set to
    // "no".
    bool legend_updates;
    // "true" or "false" as text, because page values are strings; the same holds for
    // update_by_default.
    const char* update_mode;
    const char* update_by_default;
    const char* caption;
};

// The row's position is the mode number that the three page functions pass, so rows must keep
// their order. The values are matched to the fields by position: a new field needs its value at
// the same place in each row.
const ComponentsMode components_modes[] = {
    {"get_components_list", "web_short_or_intro", "inline", "install_upgrade_product",
     "web_cancel_installation", "web_iup_cancel_confirm", "yes", true, "false", "true",
     "web_components_intro"},
    {"get_components_for_update", "web_update_components_intro", "none", "update_components",
     "web_cancel_updating", "web_uc_cancel_confirm", "no", false, "true", "true",
     "web_components_update"},
    {"get_components_for_update", "web_add_components_intro", "none", "add_remove_components",
     "web_cancel_modifying", "web_ac_cancel_confirm", "yes", false, "false", "false",
     "web_components_add"},
};

std::string message_text(const char* key) { return Messages().get(key); }

/// A confirmation text of the catalogue as a script string: its "\n" marks
/// are line breaks of the dialog.
std::string confirm_js(const char* key) {
    std::string text = message_text(key);
    // The search is for two characters, a backslash and an "n", and puts one line break in their
    // place. This has to happen before quoting, which makes the text a script string. The search
    // can resume at the same position because a line break does not match again.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return JsonWriter::quote(text);
}

// The parent takes ownership of the new element and frees it with the tree, so callers must not
// delete the pointer they get.
TiXmlElement* add_element(TiXmlNode* parent, const char* name) {
    return parent->LinkEndChild(new TiXmlElement(name))->ToElement();
}

std::string post_component_selection(dwhttpd_arg* arg) {
    return backend_exchange(component_selection_request(arg));
}

void set_mode_values(const ComponentsMode& mode, bool failed, PageValues& values) {
    values["select_components_intro"] = message_text(mode.intro);
    values["back_button_visibility"] = mode.back_button;
    values["header_class"] = mode.header_class;
    values["web_cancel_something"] = message_text(mode.cancel_text);
    values["cancel_confirm"] = confirm_js(mode.cancel_confirm);
    values["show_legend"] = mode.legend;
    if (mode.legend_updates) values["show_legend_updates"] = "yes";
    values["var_updateComponentsMode"] = mode.update_mode;
    values["var_updateComponentsByDefault"] = mode.update_by_default;
    // After a failure the submit control gets "disabled" and the caption stays unset, so that a
    // selection cannot be posted from a tree that was not fetched properly.
    if (failed)
        values["allow_submit"] = "disabled";
    else
        values["web_components_caption"] = message_text(mode.caption);
}

std::string products_config(const PageExchange& exchange) {
    std::vector<std::string> texts;
    // Goes through the answer's first element and its siblings, since "products" may stand beside
    // others such as "dependencies_info".
    for (const TiXmlElement* element = exchange.first(); element;
         element = element->NextSiblingElement()) {
        if (element->ValueStr() != "products") continue;
        for (const TiXmlElement* product = element->FirstChildElement("product"); product;
             product = product->NextSiblingElement("product")) {
            const std::string text = product_config_js(product);
            if (!text.empty()) texts.push_back(text);
        }
    }
    // Without products this gives an empty script object, which the page's script can still parse.
    return "{\n" + join_strings(texts, ",\n") + "}";
}

}  // namespace

void read_dependencies_info(const TiXmlElement* info, PageValues& values) {
    static const struct {
        const char* type;
        const char* value;
    } lists[] = {
        {"install", "dependencies_also_add_list"},
        {"remove", "dependencies_also_remove_list"},
        {"denied-remove", "dependencies_denied_remove_list"},
        {"conflict", "dependencies_conflict_list"},
    };
    // One pass over the components for each list, so the descriptions in a list keep the
    // installer's order. A component whose type is none of the four appears nowhere.
    for (const auto& list : lists) {
        std::vector<std::string> descriptions;
        for (const TiXmlElement* component = info->FirstChildElement("component"); component;
             component = component->NextSiblingElement("component")) {
            const char* type = component->Attribute("type");
            const char* description = component->Attribute("description");
            // The attributes are tested for null before they are compared. A component without a
            // description is left out, as it would only add an empty entry between two commas.
            if (type && description && *description && std::string(type) == list.type)
                descriptions.push_back(html_text(description));
        }
        // An empty list leaves its page value unset and does not raise the warning by itself.
        if (descriptions.empty()) continue;
        values[list.value] = join_strings(descriptions, ", ");
        values["show_dependencies_warning"] = "yes";
    }
}

std::string component_selection_request(dwhttpd_arg* arg) {
    const FormValues form = FormValues::body(arg);
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    TiXmlElement* request = add_element(&document, "request");
    add_element(request, "command")->SetAttribute("value", "component_selection");
    TiXmlElement* products = add_element(request, "products");
    // Each listed product gets an element, even when none of its components has a state; its
    // "components" element is then empty.
    for (const std::string& product_id : form_list(form, "product_list")) {
        TiXmlElement* product = add_element(products, "product");
        product->SetAttribute("id", product_id);
        TiXmlElement* components = add_element(product, "components");
        // The field names are built from the posted ids: for product "p1" with component "c2", the
        // list is read from "p1_components" and the state from "p1_c2".
        for (const std::string& component_id : form_list(form, product_id + "_components")) {
            // A state is "install", "remove" or "leave"; the installer judges it.
            const std::string state = form.get(product_id + "_" + component_id, 63);
            // A missing field and an empty one both read as the empty text. A state of more than
            // 63 bytes never gets here, because get throws.
            if (state.empty()) continue;
            TiXmlElement* component = add_element(components, "component");
            component->SetAttribute("id", component_id);
            component->SetAttribute("state", state);
        }
    }
    std::ostringstream out;
    // TinyXML encodes the special characters of attribute values as it prints, so a posted id
    // containing a quote or "<" stays inside its attribute.
    out << document << "\n";
    return out.str();
}

void page_components(dwhttpd_arg* arg, int mode_number) {
    // mode_number must be 0, 1 or 2, a row of components_modes.
    const ComponentsMode& mode = components_modes[mode_number];
    PageExchange exchange(arg, request_text(mode.command), post_component_selection);
    // The exchange has already given the browser its answer, so nothing more may be written.
    if (exchange.answered()) return;
    PageValues values;
    // Only the status "warning" brings the dependency lists; with another status their values stay
    // unset.
    if (exchange.status() == "warning")
        if (const TiXmlElement* info = exchange.find("dependencies_info"))
            read_dependencies_info(info, values);
    set_mode_values(mode, exchange.failed(), values);
    values["var_products_config"] = products_config(exchange);
    // The template engine escapes nothing, so the token is escaped before it is stored.
    values["csrf_token"] = html_escape(getCsrfToken());
    exchange.send_page(componentsTemplate(), values);
}

void page_select_components(dwhttpd_arg* arg) { page_components(arg, 0); }
void page_update_components(dwhttpd_arg* arg) { page_components(arg, 1); }
void page_add_components(dwhttpd_arg* arg) { page_components(arg, 2); }
