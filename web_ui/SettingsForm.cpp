// The installer's settings answer as an HTML form: a field per setting, refused fields
// marked, and the script that shows sub-settings and chosen branches.
#include "web_ui/SettingsForm.h"

#include <tinyxml.h>

#include <cstdio>

#include "web_ui/HtmlText.h"
#include "web_ui/JsonWriter.h"

namespace {

// A missing attribute reads as the empty text, since a std::string must not be built from a null
// pointer. Code that has to tell missing from empty asks Attribute itself.
std::string attribute_of(const TiXmlElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

/// The text of a child element, or the empty text.
std::string child_text(const TiXmlElement* element, const char* name) {
    const TiXmlElement* child = element->FirstChildElement(name);
    // GetText gives null for an element that is empty or starts with another element, so such a
    // child reads like a missing one.
    const char* text = child ? child->GetText() : nullptr;
    return text ? text : "";
}

// The types drawn as a plain text input. "password" is left out because add_setting gives it an
// input type of its own while sharing the rest of the markup.
bool is_text_field(const std::string& type) {
    static const char* const types[] = {"integer",     "string",    "float", "email",
                                        "domain-name", "host-name", "path",  "url"};
    for (const char* text_type : types)
        if (type == text_type) return true;
    return false;
}

// Leaves the div open for the caller to close: add_setting does so for text and static-text,
// add_boolean and add_enum once their control is written.
std::string label_div(bool marked) {
    return std::string("        <div class=\"label") + (marked ? " form-error" : "") + "\">\n";
}

std::string field_name_span(const std::string& label) {
    return "          <span class=\"field-name\">" + html_text(label) + "</span>\n";
}

/// The reason of a refused field, beside it; the field names it as its description.
std::string error_line(const std::string& field, bool refused, const std::string& error_text) {
    // A refusal without a reason gets no line here, and invalid_attributes leaves out
    // aria-describedby on the same test, so the attribute does not point to an id that is absent.
    // Both must spell the id alike: the field's name and "_error".
    if (!refused || error_text.empty()) return std::string();
    return "        <div class=\"form-error-description\" id=\"" + html_escape(field) +
           "_error\">" + html_text(error_text) + "</div>\n";
}

/// The attributes that tell assistive technology a field was refused and where the reason is.
std::string invalid_attributes(const std::string& field, bool refused,
                               const std::string& error_text) {
    if (!refused) return std::string();
    std::string attributes = " aria-invalid=\"true\"";
    if (!error_text.empty()) attributes += " aria-describedby=\"" + html_escape(field) + "_error\"";
    return attributes;
}

/// getElementById of a field, its id a script string.
std::string element_of(const std::string& id) {
    return "document.getElementById(" + JsonWriter::quote(id) + ")";
}

}  // namespace

// Keeps ASCII letters, digits and "_" and writes any other byte as "$" and two hex digits:
// "p-1_dir" becomes "handleClick_p$2d1_dir". As "$" itself turns into "$24", two different fields
// cannot end up with the same function name.
std::string SettingsForm::handler_name(const std::string& field) {
    std::string name = "handleClick_";
    for (const char c : field) {
        // A plain char may be signed; without the cast a byte above 0x7f would widen to a negative
        // int and print more than two hex digits.
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '_') {
            name += c;
        } else {
            // Room for "$", two hex digits and the closing null.
            char code[4];
            std::snprintf(code, sizeof code, "$%02x", byte);
            name += code;
        }
    }
    return name;
}

std::string SettingsForm::list_value(const std::string& value) {
    // The empty value falls through to the quoting and comes out as a pair of quotes, so it still
    // counts as an entry of the list.
    if (!value.empty() && value.find_first_of(" \t\"'\\") == std::string::npos) return value;
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Takes the prefix from the latest add_product call: with product "db" and setting "port" the
// field is "db_port". The rendering and the script both build names here, which keeps them in
// step.
std::string SettingsForm::field_of(const std::string& setting_id) const {
    return product_id_ + "_" + setting_id;
}

void SettingsForm::add_product(const TiXmlElement* product) {
    const char* id = product->Attribute("id");
    const char* name = product->Attribute("name");
    // Leaves before any member is changed, so a skipped product shows up in neither the form nor
    // the lists.
    if (!id || !name) return;
    product_id_ = id;
    html_ += "      <h3>" + html_text(name) + "</h3>\n";
    product_list_ += list_value(product_id_) + " ";
    std::string setting_ids;
    parameter_lists_ += "        <input type=\"hidden\" name=\"" + html_escape(product_id_) +
                        "_parameters\" value=\"";
    // Marks where this product's ids begin. add_settings appends to the same string while it draws
    // the fields, and only the part behind this mark is escaped at the end, not the markup around
    // it or the lists of earlier products.
    const std::size_t list_start = parameter_lists_.size();
    if (const TiXmlElement* settings = product->FirstChildElement("settings")) {
        html_ += "      <fieldset class=\"no-legend\">\n";
        add_settings(settings);
        html_ += "      </fieldset>\n";
    }
    if (const TiXmlElement* components = product->FirstChildElement("components")) {
        for (const TiXmlElement* component = components->FirstChildElement("component"); component;
             component = component->NextSiblingElement("component")) {
            const TiXmlElement* settings = component->FirstChildElement("settings");
            if (!settings) continue;
            std::string legend = attribute_of(component, "description");
            if (legend.empty()) legend = attribute_of(component, "id");
            html_ += "      <fieldset>\n        <legend>" + html_text(legend) + "</legend>\n";
            add_settings(settings);
            html_ += "      </fieldset>\n";
        }
    }
    // The ids were collected raw; the list is an attribute value.
    parameter_lists_.replace(list_start, std::string::npos,
                             html_escape(parameter_lists_.substr(list_start)));
    parameter_lists_ += "\" />\n";
}

// Walks the children in document order and descends into groups without drawing anything for them,
// so grouped settings appear as if they stood directly in the container. Elements of other names
// are passed over.
void SettingsForm::add_settings(const TiXmlElement* container) {
    for (const TiXmlElement* child = container->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        if (child->ValueStr() == "setting") add_setting(child);
        if (child->ValueStr() == "group") add_settings(child);
    }
}

void SettingsForm::add_setting(const TiXmlElement* setting) {
    const char* type_attribute = setting->Attribute("type");
    const char* id_attribute = setting->Attribute("id");
    if (!type_attribute || !id_attribute) return;
    const std::string type = type_attribute;
    const std::string field = field_of(id_attribute);
    const std::string value = attribute_of(setting, "value");
    std::string label = child_text(setting, "name");
    if (label.empty()) label = id_attribute;
    // The installer names a refused value by an "error" child, with or without a reason.
    const bool refused = setting->FirstChildElement("error") != nullptr;
    const std::string error_text = child_text(setting, "error");
    const std::string invalid = invalid_attributes(field, refused, error_text);
    // Static text has no input and posts nothing, so its id stays off the list of the product's
    // parameters.
    if (type != "static-text") parameter_lists_ += list_value(id_attribute) + " ";

    // The name is what the browser posts; the id is what the script looks up through element_of.
    const std::string name_and_id =
        "name=\"" + html_escape(field) + "\" id=\"" + html_escape(field) + "\"";
    if (is_text_field(type) || type == "password") {
        html_ += label_div(refused) + field_name_span(label) +
                 "          <span class=\"field-value\"><input class=\"input-text\" type=\"" +
                 (type == "password" ? "password" : "text") + "\" " + name_and_id + " value=\"" +
                 html_escape(value) + "\"" + invalid + " /></span>\n        </div>\n" +
                 error_line(field, refused, error_text);
    } else if (type == "static-text") {
        html_ += label_div(false) + field_name_span(label) +
                 "          <span class=\"field-value\"><span class=\"param\">" + html_text(value) +
                 "</span></span>\n        </div>\n";
    } else if (type == "hidden") {
        // Written without an id, so the script cannot find this input; add_sub_setting_ids allows
        // for that.
        html_ += "        <input type=\"hidden\" name=\"" + html_escape(field) + "\" value=\"" +
                 html_escape(value) + "\" />\n";
    } else if (type == "boolean") {
        html_ += label_div(refused) + field_name_span(label);
        add_boolean(setting, field, value == "true", invalid);
        html_ += error_line(field, refused, error_text);
        // The sub-settings follow as ordinary rows after the box's own row and error line. They go
        // through add_settings again, so a box among them may have sub-settings too.
        if (const TiXmlElement* sub_settings = setting->FirstChildElement("settings"))
            add_settings(sub_settings);
    } else if (type == "enum") {
        html_ += label_div(refused) + field_name_span(label);
        add_enum(setting, field, value, invalid);
        html_ += error_line(field, refused, error_text);
    }
}

void SettingsForm::add_boolean(const TiXmlElement* setting, const std::string& field, bool checked,
                               const std::string& invalid) {
    html_ +=
        "          <span class=\"field-value\"><input class=\"chbox\" type=\"checkbox\" name=\"" +
        html_escape(field) + "\" id=\"" + html_escape(field) + "\"  value=\"true\"" + invalid;
    if (checked) html_ += " checked=\"\"";
    const TiXmlElement* sub_settings = setting->FirstChildElement("settings");
    if (sub_settings) {
        const std::string handler = handler_name(field);
        // The handler's name holds only letters, digits, "_" and "$", so it needs no escaping in
        // the attribute or in the script.
        html_ += " onclick=\"" + handler + "(this)\"";
        checking_code_ += "function " + handler + "(ctl)\n{\n\tvar dstatus = !ctl.checked;\n";
        add_sub_setting_ids(sub_settings, checking_code_);
        checking_code_ += "}\n";
        // Passes the same element that onclick passes as "this", so one function serves both a
        // click and the first state of the form: an unticked box starts with its sub-settings
        // disabled.
        initial_code_ += "\t" + handler + "(" + element_of(field) + ");\n";
    }
    html_ += " /></span>\n        </div>\n";
}

// Appends one lookup per setting to the body of the box's function, which must have set dstatus
// before. Groups are opened up, and the sub-settings of a sub-setting are included.
void SettingsForm::add_sub_setting_ids(const TiXmlElement* container, std::string& code) const {
    for (const TiXmlElement* child = container->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        if (child->ValueStr() == "group") add_sub_setting_ids(child, code);
        if (child->ValueStr() != "setting" || !child->Attribute("id")) continue;
        // The script tests the element because a hidden or static-text setting has no element with
        // this id. Declaring "sub" again on each round is allowed for a script "var".
        code += "\tvar sub = " + element_of(field_of(child->Attribute("id"))) +
                ";\n\tif (sub) sub.disabled = dstatus;\n";
        if (const TiXmlElement* deeper = child->FirstChildElement("settings"))
            add_sub_setting_ids(deeper, code);
    }
}

void SettingsForm::add_enum(const TiXmlElement* setting, const std::string& field,
                            const std::string& value, const std::string& invalid) {
    // The function is defined even when no choice has settings, with an empty body, because
    // onchange and the initial code name it in any case.
    const std::string handler = handler_name(field);
    html_ += "          <span class=\"field-value\">\n            <select  name=\"" +
             html_escape(field) + "\" id=\"" + html_escape(field) + "\"" + invalid +
             " onchange=\"" + handler + "()\">\n";
    std::vector<const TiXmlElement*> branches;
    for (const TiXmlElement* choice = setting->FirstChildElement("choice"); choice;
         choice = choice->NextSiblingElement("choice")) {
        const char* choice_id = choice->Attribute("id");
        // A choice without an id ends the list; choices after it are not offered.
        if (!choice_id) break;
        html_ += "              <option value=\"" + html_escape(choice_id) + "\"" +
                 (value == choice_id ? " selected=\"true\"" : "") + ">" +
                 html_text(child_text(choice, "name")) + "</option>\n";
        if (choice->FirstChildElement("settings")) branches.push_back(choice);
    }
    html_ += "            </select>\n          </span>\n        </div>\n";
    initial_code_ += "\t" + handler + "();\n";
    checking_code_ += "function " + handler + "()\n{\n";
    if (!branches.empty()) {
        checking_code_ += "\tvar ctlval = " + element_of(field) + ".value;\n";
        for (const TiXmlElement* choice : branches) {
            // The branch's id is the field, "_" and the choice's id, such as "db_mode_fast" for
            // choice "fast" of field "db_mode". The script puts the same id together from the
            // select's value, so the two must change together.
            const std::string branch = field + "_" + choice->Attribute("id");
            html_ += "        <div style=\"display: none\" id=\"" + html_escape(branch) + "\">\n";
            add_settings(choice->FirstChildElement("settings"));
            html_ += "        </div>\n";
            checking_code_ += "\t" + element_of(branch) + ".style.display='none';\n";
        }
        // A value without settings of its own has no branch to show.
        checking_code_ += "\tvar shown = document.getElementById(" +
                          JsonWriter::quote(field + "_") + " + ctlval);\n" +
                          "\tif (shown) shown.style.display='block';\n";
    }
    checking_code_ += "}\n";
}

void SettingsForm::store(PageValues& values) const {
    values["components_settings"] = html_;
    values["checking_code"] = checking_code_;
    values["initial_recheck_code"] = initial_code_;
    // The product list was gathered raw and is escaped here, once; add_product has already escaped
    // the ids in the parameter lists, and doing it again would garble them.
    values["product_list"] = html_escape(product_list_);
    values["parameter_lists"] = parameter_lists_;
}
