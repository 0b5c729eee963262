// The page server's preferences page: package source, downloads folder, proxy and language,
// the stored proxy password never sent to the page.
#include "web_ui/PreferencesPage.h"

#include <tinyxml.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <vector>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/text/StringUtils.h"
#include "common/text/tinybind.h"
#include "common/transport/BackendProtocol.h"
#include "httpd/dwhttpd.h"
#include "web_ui/FormValues.h"
#include "web_ui/HtmlText.h"
#include "web_ui/PageBackend.h"
#include "web_ui/PageExchange.h"
#include "web_ui/PageRequests.h"
#include "web_ui/RequestGuard.h"
#include "web_ui/WebTemplates.h"

namespace {

// Shows the preferences and sends edited ones to the installer. Both directions meet in
// PreferencesForm: read_preferences fills it from an answer's XML, post_preferences fills it from
// the posted fields, and preferences_request writes it out as XML. page_preferences gives the
// exchange the reading request and the posting function, then renders the preferences element it
// finds. A post with an overlong field is not sent on; refuse_long_fields builds an answer of the
// same shape with error children, which read_preferences understands like the installer's own.
const char preferences_get_request[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
    "<request>  <command value=\"get_preferences\" /></request>";

/// The longest value of a text field.
const std::size_t max_field = 1023;

// The index is the source_type code: 0 is "vexon", 1 "mirror", 2 "local". source_type_code returns
// the same numbers, so the order here must match it.
const char* const source_type_names[] = {"vexon", "mirror", "local"};

// A missing attribute and an empty one both give the empty text; callers that must tell them apart
// test Attribute first.
std::string prefs_attribute(const TiXmlElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

/// Takes the element's "error" child into error_text; false when it has one.
bool read_field_error(const TiXmlElement* element, std::string& error_text, PreferencesForm& form) {
    // An error child without text still makes the field invalid but leaves error_text as it was.
    const TiXmlElement* error = element->FirstChildElement("error");
    if (!error) return true;
    // The message goes through html_text here because error_text holds finished markup, which
    // set_field_values and set_status_values store unchanged.
    if (error->GetText())
        error_text =
            "<div class=\"form-error-description\">" + html_text(error->GetText()) + "</div>\n";
    // Nothing in these readers sets this back to true, so one bad field marks the whole form
    // whatever is read after it.
    form.valid = false;
    return false;
}

void read_source(const TiXmlElement* source, PreferencesForm& form) {
    const char* type = source->Attribute("type");
    // Without a type the whole element is skipped, its lock and paths included, and the form keeps
    // its initial values.
    if (!type) return;
    // An unknown type matches no name and leaves source_type unchanged.
    for (int code = 0; code < 3; ++code)
        if (std::strcmp(type, source_type_names[code]) == 0) form.source_type = code;
    form.locked =
        prefs_attribute(source, "locked") == "true" || prefs_attribute(source, "locked") == "yes";
    for (const TiXmlElement* child = source->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        // The child named "source" carries the local path and is not the outer source element. A
        // child without its attribute is skipped together with any error inside it.
        const std::string name = child->ValueStr();
        if (name == "mirror" && child->Attribute("src")) {
            form.mirror_url = prefs_attribute(child, "src");
            form.mirror_url_valid = read_field_error(child, form.mirror_url_error, form);
        } else if (name == "source" && child->Attribute("path")) {
            form.source_path = prefs_attribute(child, "path");
            form.source_path_valid = read_field_error(child, form.source_path_error, form);
        } else if (name == "target" && child->Attribute("path")) {
            form.target_path = prefs_attribute(child, "path");
            form.target_path_valid = read_field_error(child, form.target_path_error, form);
        }
    }
}

void read_proxy(const TiXmlElement* proxy, PreferencesForm& form) {
    // Absent attributes leave the form's initial values in place.
    if (proxy->Attribute("use")) form.use_proxy = prefs_attribute(proxy, "use") == "true";
    if (proxy->Attribute("host")) form.proxy_host = prefs_attribute(proxy, "host");
    if (proxy->Attribute("port")) form.proxy_port = prefs_attribute(proxy, "port");
    if (const TiXmlElement* auth = proxy->FirstChildElement("auth")) {
        // Unlike the proxy's own "use", a missing one here counts as false.
        form.use_proxy_login = prefs_attribute(auth, "use") == "true";
        if (auth->Attribute("user")) form.proxy_user = prefs_attribute(auth, "user");
        // Whatever the installer sent, a stored password shows as the
        // placeholder, which a post sends back to keep it.
        if (auth->Attribute("password"))
            form.proxy_password = prefs_attribute(auth, "password").empty()
                                      ? ""
                                      : BackendProtocol::kPasswordPlaceholder;
        form.proxy_login_valid = read_field_error(auth, form.proxy_login_error, form);
    }
    // Only direct children are searched, so an error inside auth marks the proxy login and not the
    // proxy itself.
    form.proxy_valid = read_field_error(proxy, form.proxy_error, form);
}

void set_field_values(PageValues& values, const char* name, const std::string& text, bool valid,
                      const std::string& error_text) {
    // One name gives three values: "mirror_url" also sets "mirror_url_status" and
    // "mirror_url_errmsg", which the template must ask for by these names.
    values[name] = html_text(text);
    values[std::string(name) + "_status"] = valid ? "label" : "label form-error";
    values[std::string(name) + "_errmsg"] = valid ? "" : error_text;
}

void set_status_values(PageValues& values, const char* name, bool valid,
                       const std::string& error_text) {
    // For groups whose fields share one status: host and port report under "proxy", user and
    // password under "proxy_auth".
    values[std::string(name) + "_status"] = valid ? "label" : "label form-error";
    values[std::string(name) + "_errmsg"] = valid ? "" : error_text;
}

void set_form_values(PageValues& values, const PreferencesForm& form, bool found) {
    // Listed in the order of the source_type codes, since the loop compares the index with
    // form.source_type.
    const char* selected[] = {"source_type_official_selected", "source_type_mirror_selected",
                              "source_type_local_selected"};
    for (int code = 0; code < 3; ++code)
        values[selected[code]] = code == form.source_type ? "selected" : "";
    // Without a preferences element the fields hold only the form's initial values, so submitting
    // them is switched off.
    values["submit_disabled"] = found ? "" : "disabled";
    values["show_validation_warning"] = form.valid ? "no" : "yes";
    values["language_selector"] = language_selector(false);
    values["source_controls_disabled"] = form.locked ? "disabled" : "";
    set_field_values(values, "mirror_url", form.mirror_url, form.mirror_url_valid,
                     form.mirror_url_error);
    set_field_values(values, "source_path", form.source_path, form.source_path_valid,
                     form.source_path_error);
    set_field_values(values, "target_path", form.target_path, form.target_path_valid,
                     form.target_path_error);
    values["use_proxy"] = form.use_proxy ? "checked" : "";
    values["proxy_host"] = html_text(form.proxy_host);
    values["proxy_port"] = html_text(form.proxy_port);
    set_status_values(values, "proxy", form.proxy_valid, form.proxy_error);
    values["proxy_auth"] = form.use_proxy_login ? "checked" : "";
    values["proxy_user"] = html_text(form.proxy_user);
    // When the answer had a password attribute, read_proxy has already reduced it to the
    // placeholder or the empty text.
    values["proxy_pwd"] = html_text(form.proxy_password);
    set_status_values(values, "proxy_auth", form.proxy_login_valid, form.proxy_login_error);
    values["csrf_token"] = html_escape(getCsrfToken());
}

TiXmlElement* add_child(TiXmlElement& parent, const char* name) {
    // InsertEndChild stores a copy and returns it, so the pointer refers to the element owned by
    // parent, not to the temporary.
    return parent.InsertEndChild(TiXmlElement(name))->ToElement();
}

void add_error(TiXmlElement& element, const std::string& text) {
    add_child(element, "error")->InsertEndChild(TiXmlText(text));
}

/// The posted fields that are too long, each with the element of the
/// request that carries it; an answer refusing them, as the installer
/// would, or the empty text when every field fits.
std::string refuse_long_fields(const FormValues& posted, const PreferencesForm& form) {
    // Writing the form as a request and parsing it back gives the posted values in the layout that
    // read_preferences expects. The lookups below go without null tests because
    // preferences_request writes each of these elements, even when its value is empty.
    std::unique_ptr<tinybind::Document> request(
        new tinybind::Document(tinybind::from_text, preferences_request(form)));
    TiXmlElement* preferences = request->RootElement()->FirstChildElement("preferences");
    TiXmlElement* source = preferences->FirstChildElement("source");
    TiXmlElement* proxy = preferences->FirstChildElement("proxy");
    // Each field is paired with the element where read_source or read_proxy looks for its error,
    // so host and port share proxy, and user and password share auth.
    const struct {
        const char* field;
        TiXmlElement* element;
    } fields[] = {
        {"mirror_url", source->FirstChildElement("mirror")},
        {"source_path", source->FirstChildElement("source")},
        {"target_path", source->FirstChildElement("target")},
        {"proxy_host", proxy},
        {"proxy_port", proxy},
        {"proxy_user", proxy->FirstChildElement("auth")},
        {"proxy_pwd", proxy->FirstChildElement("auth")},
    };
    bool refused = false;
    for (const auto& field : fields) {
        try {
            // Called only for its length test; the value is thrown away. It measures the posted
            // text, not the trimmed copy in form.
            posted.get(field.field, max_field);
        } catch (const error& failure) {
            // An element carries one error at most. If host and port are both too long, the host's
            // message stays, as it comes first in fields.
            if (!field.element->FirstChildElement("error"))
                add_error(*field.element, failure.message());
            refused = true;
        }
    }
    // The empty text tells post_preferences to go on and send the request.
    if (!refused) return std::string();
    TiXmlElement* auth = proxy->FirstChildElement("auth");
    // The request holds the password as typed; it is replaced so that the answer does not carry
    // it. An empty one stays empty, which shows that none was given.
    if (!prefs_attribute(auth, "password").empty())
        auth->SetAttribute("password", BackendProtocol::kPasswordPlaceholder);
    TiXmlDocument answer;
    answer.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    TiXmlElement* root = answer.InsertEndChild(TiXmlElement("deckwright"))->ToElement();
    root->SetAttribute("status", "bad_values");
    // This inserts a copy, so the answer and the parsed request each free their own elements.
    root->InsertEndChild(*preferences);
    std::ostringstream out;
    out << answer;
    return out.str();
}

// "en_US.UTF-8" gives "en_US". Without a dot, find returns npos and substr keeps the whole text.
std::string language_code(const std::string& locale) { return locale.substr(0, locale.find('.')); }

/// Builds the form of a post, and sends it unless the page refuses a field.
std::string post_preferences(dwhttpd_arg* arg) {
    const FormValues posted = FormValues::body(arg);
    PreferencesForm form;
    // A post without the field keeps the form's initial source type.
    if (posted.has("srctype")) form.source_type = source_type_code(posted.get("srctype"));
    form.mirror_url = trim(posted.get("mirror_url"));
    form.source_path = trim(posted.get("source_path"));
    form.target_path = trim(posted.get("target_path"));
    form.proxy_host = trim(posted.get("proxy_host"));
    form.proxy_port = posted.get("proxy_port");
    // User and password are not trimmed, as spaces may belong to them.
    form.proxy_user = posted.get("proxy_user");
    form.proxy_password = posted.get("proxy_pwd");
    // Browsers leave a clear box out of the post, so anything but "true" counts as off.
    form.use_proxy = posted.get("use_proxy") == "true";
    form.use_proxy_login = posted.get("proxy_auth") == "true";
    const std::string locale = language_code(posted.get("login_locale"));
    // Both sides are compared without their encoding, so "en_US" does not cause a switch from
    // "en_US.UTF-8". This runs before the length test, so a refused post still changes the
    // language.
    if (!locale.empty() && locale != language_code(Messages().getLocale())) switch_locale(locale);
    const std::string refused = refuse_long_fields(posted, form);
    if (!refused.empty()) return refused;
    return backend_exchange(preferences_request(form));
}

}  // namespace

int source_type_code(const std::string& text) {
    // Any other text, the empty one included, gives 0, so the result is a valid index into
    // source_type_names.
    if (text == "mirror") return 1;
    if (text == "local") return 2;
    return 0;
}

std::string preferences_request(const PreferencesForm& form) {
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    TiXmlElement* request = document.InsertEndChild(TiXmlElement("request"))->ToElement();
    add_child(*request, "command")->SetAttribute("value", "set_preferences");
    TiXmlElement* preferences = add_child(*request, "preferences");
    TiXmlElement* source = add_child(*preferences, "source");
    // Guards the array index: a source_type of 7 or -1 is sent as code 0.
    const int type = form.source_type >= 0 && form.source_type < 3 ? form.source_type : 0;
    source->SetAttribute("type", source_type_names[type]);
    // All three places are written whichever type is chosen, so switching the type does not drop
    // the others from the request.
    add_child(*source, "mirror")->SetAttribute("src", form.mirror_url);
    add_child(*source, "source")->SetAttribute("path", form.source_path);
    add_child(*source, "target")->SetAttribute("path", form.target_path);
    TiXmlElement* proxy = add_child(*preferences, "proxy");
    proxy->SetAttribute("use", form.use_proxy ? "true" : "false");
    proxy->SetAttribute("host", form.proxy_host);
    proxy->SetAttribute("port", form.proxy_port);
    TiXmlElement* auth = add_child(*proxy, "auth");
    auth->SetAttribute("use", form.use_proxy_login ? "true" : "false");
    auth->SetAttribute("user", form.proxy_user);
    // Sent as the form holds it, either typed text or the placeholder that came back from the
    // page.
    auth->SetAttribute("password", form.proxy_password);
    std::ostringstream out;
    out << document << "\n";
    return out.str();
}

void read_preferences(const TiXmlElement* preferences, PreferencesForm& form) {
    for (const TiXmlElement* child = preferences->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        // Other children are ignored. If an element is repeated, the later one overwrites the
        // values it carries.
        if (child->ValueStr() == "source") read_source(child, form);
        if (child->ValueStr() == "proxy") read_proxy(child, form);
    }
}

void page_preferences(dwhttpd_arg* arg) {
    const PageExchange exchange(arg, preferences_get_request, post_preferences);
    // Nothing more may be sent once the exchange has answered the request itself.
    if (exchange.answered()) return;
    PreferencesForm form;
    const TiXmlElement* preferences = exchange.find("preferences");
    // Without the element the form keeps its initial values, and the null pointer passed on as
    // found disables the submit button.
    if (preferences) read_preferences(preferences, form);
    PageValues values;
    set_form_values(values, form, preferences != nullptr);
    exchange.send_page(preferencesTemplate(), values);
}
