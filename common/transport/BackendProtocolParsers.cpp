// The parsers of the page server's requests to the web backend: selections, settings,
// preferences, locale, icons and examination answers.
#include <tinyxml.h>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/text/StringUtils.h"
#include "common/text/XmlText.h"
#include "common/text/tinybind.h"
#include "common/transport/BackendProtocol.h"

namespace {

const char kParsersUnit[] = "common/transport/BackendProtocolParsers";

using tinybind::child_element;
using tinybind::children;
using tinybind::get_attribute_or_empty;
using tinybind::get_bool_attribute;

/// Whether name is one of the offered languages: its code, optionally with
/// "-" for "_" and a character set after a dot ("pt-BR", "de_DE.UTF-8").
bool is_supported_locale(const std::string& name) {
    // Without a dot, find() gives npos and substr() keeps the whole name. "de_DE.UTF-8" becomes
    // "de_DE" and "pt-BR" becomes "pt_BR" before the comparison; the character set itself is not
    // checked.
    std::string base = name.substr(0, name.find('.'));
    for (char& c : base)
        if (c == '-') c = '_';
    for (const auto& language : Messages::getSupportedLanguages())
        if (language.first == base) return true;
    return false;
}

error user_refusal(const std::string& text) {
    error e = error::user();
    e << text;
    return e;
}

/// The proxy port of a request: a whole decimal number 1-65535, else -1.
int proxy_port_of(const std::string& text) {
    // The length limit comes first so that std::stol, reached with one to five digits only, can
    // neither overflow nor throw. "65536" passes this test and fails the range below; "00080"
    // gives 80, and "+80" is refused for its sign.
    if (text.empty() || text.size() > 5) return -1;
    for (char c : text)
        if (c < '0' || c > '9') return -1;
    const long port = std::stol(text);
    return port >= 1 && port <= 65535 ? static_cast<int>(port) : -1;
}

}  // namespace

std::string BackendProtocol::parseSetLocale(TagCursor root) {
    // The lookup moves the cursor, so it works on a copy, which then also holds the error text
    // used below.
    TagCursor locale = root;
    locale.child("locale");
    if (!locale.valid()) {
        error e = internal_error(kParsersUnit, __LINE__);
        e.push_back();
        e << "Invalid 'set_locale' request: " << locale.error;
        throw e;
    }
    const std::string name = get_attribute_or_empty(locale.node, "name");
    // A missing "name" arrives here as an empty text and takes the same refusal path as an unknown
    // one. The accepted name is returned as submitted, so "pt-BR" keeps its hyphen and callers
    // must not expect the normalized form.
    if (!is_supported_locale(name)) throw user_refusal("Unsupported locale: " + name);
    return name;
}

long BackendProtocol::parseLogSize(TagCursor root) {
    const std::string text = get_attribute_or_empty(child_element(root.node, "command"), "size");
    // An absent "size" and an empty one look alike here. A missing "command" has already thrown
    // notfound in child_element().
    if (text.empty()) THROW_INTERNAL_ERROR(kParsersUnit);
    // A size that is no number is refused as one below 1 is: str_to_long
    // leaves the class of its error to the caller, which knows the source.
    long size = 0;
    try {
        size = str_to_long(text);
    } catch (const error&) {
    }
    // When the conversion throws, size is still 0, so "abc" and "0" both end in this refusal with
    // the submitted text quoted.
    if (size < 1) throw user_refusal("Invalid log size: " + text);
    return size;
}

// The two attributes differ in strictness: an absent "prod_id" gives an empty id, while an absent
// or malformed "enabled" throws.
BackendProtocol::IconRequest BackendProtocol::parseProductIconRequest(TagCursor root) {
    const tinybind::element_handle command = child_element(root.node, "command");
    IconRequest request;
    request.prod_id = get_attribute_or_empty(command, "prod_id");
    request.enabled = get_bool_attribute(command, "enabled");
    return request;
}

BackendProtocol::ProductChoice BackendProtocol::parseProductSelection(TagCursor root) {
    const tinybind::element_handle products = child_element(root.node, "products");
    ProductChoice choice;
    // get_bool_attribute() throws for a missing attribute, so presence is tested first to make it
    // optional. A value that is present but not a boolean still throws.
    if (products.element->Attribute("customer_feedback_enabled")) {
        choice.feedback_given = true;
        choice.feedback_enabled = get_bool_attribute(products, "customer_feedback_enabled");
    }
    for (TiXmlElement* product : children(products, "product")) {
        ProductSelection selection;
        selection.id = get_attribute_or_empty(product, "id");
        selection.release_id = get_attribute_or_empty(product, "release_id");
        selection.installation_type = get_attribute_or_empty(product, "installation_type");
        if (product->Attribute("customize"))
            selection.customize = get_bool_attribute(product, "customize");
        choice.products.push_back(selection);
    }
    return choice;
}

std::vector<BackendProtocol::ComponentSelection> BackendProtocol::parseComponentSelection(
    TagCursor root) {
    std::vector<ComponentSelection> result;
    // The range holds an element pointer and its own copy of the name, so the temporary handle may
    // go away before the loop runs; the elements belong to the request document.
    for (TiXmlElement* product : children(child_element(root.node, "products"), "product")) {
        ComponentSelection selection;
        selection.id = get_attribute_or_empty(product, "id");
        for (TiXmlElement* component :
             children(child_element(product, "components"), "component")) {
            const std::string id = get_attribute_or_empty(component, "id");
            const std::string state = get_attribute_or_empty(component, "state");
            if (state == "install") {
                selection.install.push_back(id);
            } else if (state == "remove") {
                selection.remove.push_back(id);
            } else {
                Log(Log::DEBUG)
                    << "DEBUG: BackendProtocol::parseComponentSelection : ignored state (" << state
                    << ") of component " << id;
            }
        }
        // A product whose "components" is empty still gets an entry, with both lists empty.
        result.push_back(selection);
    }
    return result;
}

BackendProtocol::ComponentParams BackendProtocol::parseComponentParams(TagCursor root) {
    TagCursor products = root;
    // The cursor is used instead of child_element() so that a missing element becomes an internal
    // error and not notfound.
    if (!products.child("products").valid()) THROW_INTERNAL_ERROR(kParsersUnit);
    ComponentParams params;
    for (TiXmlElement* product : children(products.node, "product")) {
        const std::string id = get_attribute_or_empty(product, "id");
        TagCursor settings(product);
        if (!settings.child("settings").valid()) THROW_INTERNAL_ERROR(kParsersUnit);
        // The entry is created even when no setting follows. Two "product" elements with the same
        // id share one map: a=1 in the first, then a=2 and b=3 in the second, gives a=2 and b=3.
        std::map<std::string, std::string>& values = params[id];
        for (TiXmlElement* setting : children(settings.node, "setting"))
            values[get_attribute_or_empty(setting, "id")] =
                get_attribute_or_empty(setting, "value");
    }
    return params;
}

bool BackendProtocol::parsePreferences(Preferences& prefs, TagCursor preferences,
                                       const std::string& defaultMirror) {
    // All changes go into a copy that replaces prefs only at the very end, so a refusal or an
    // exception midway leaves the caller's values whole. Fields the request does not give keep
    // their current values.
    Preferences parsed = prefs;
    bool refused = false;
    TiXmlElement* element = preferences.node;
    if (!element) throw tinybind::err(0, "no element pointer");
    if (TiXmlElement* source = element->FirstChildElement("source")) {
        const std::string type = get_attribute_or_empty(source, "type");
        if (type == "vexon") {
            parsed.source_url = defaultMirror;
        } else if (type == "mirror") {
            parsed.source_url = tinybind::get_attribute(child_element(source, "mirror"), "src");
        } else if (type == "local") {
            parsed.source_url = tinybind::get_attribute(child_element(source, "source"), "path");
        } else {
            // The error element goes into the request's own tree, beside the refused value, so
            // that the copy made below carries it. Parsing continues, and one answer can therefore
            // report a bad source and a bad port together.
            add_xml_text_child(
                *source, "error",
                type.empty() ? "Attribute 'type' is empty" : "Invalid source type: " + type);
            refused = true;
        }
        // Required whenever "source" is present, even if its type was just refused; a missing
        // target throws.
        parsed.target_path = tinybind::get_attribute(child_element(source, "target"), "path");
    }
    TiXmlElement* proxy = element->FirstChildElement("proxy");
    if (proxy && get_attribute_or_empty(proxy, "use") == "true") {
        parsed.proxy_host = get_attribute_or_empty(proxy, "host");
        const std::string port = get_attribute_or_empty(proxy, "port");
        parsed.proxy_port = proxy_port_of(port);
        // The -1 never reaches prefs, because refused stops the final assignment. An absent port
        // is refused as well and does not fall back to the current one.
        if (parsed.proxy_port < 0) {
            add_xml_text_child(*proxy, "error", "Invalid proxy port: " + port);
            refused = true;
        }
        TiXmlElement* auth = proxy->FirstChildElement("auth");
        if (auth && get_attribute_or_empty(auth, "use") == "true") {
            parsed.proxy_user = get_attribute_or_empty(auth, "user");
            const std::string password = get_attribute_or_empty(auth, "password");
            // With "secret" stored, a submitted placeholder leaves "secret" in place, whereas an
            // empty or absent password replaces it with an empty text.
            if (password != kPasswordPlaceholder) parsed.proxy_password = password;
        }
    }
    if (refused) {
        // This path needs newAnswer() to have been called, or setStatus() throws an internal
        // error. A fully accepted request does not touch the answer.
        setStatus("bad_values");
        // The submitted values go back to the page, except a password.
        TiXmlElement* copy = answerRoot()->InsertEndChild(*element)->ToElement();
        make_xml_safe(*copy);
        // InsertEndChild() cloned the element, so masking changes the answer and leaves the
        // request's own tree alone. The attribute is replaced only where it was submitted, so none
        // is added to the copy.
        if (TiXmlElement* auth = TagCursor(copy).child("proxy").child("auth").node)
            if (auth->Attribute("password")) auth->SetAttribute("password", kPasswordPlaceholder);
        return false;
    }
    prefs = parsed;
    return true;
}

bool BackendProtocol::parseExamineIgnore(TagCursor root) {
    TagCursor examine = root;
    if (!examine.child("examine").valid()) THROW_INTERNAL_ERROR(kParsersUnit);
    // A missing or malformed "ignore" throws tinybind::err, unlike the missing element above, so
    // callers meet two kinds of failure.
    return get_bool_attribute(examine.node, "ignore");
}
