// The requests the pages send to the installer and the checks of its answers, with the
// redirect or the refused values after a form post.
#include "web_ui/PageRequests.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/text/tinybind.h"
#include "httpd/dwhttpd.h"
#include "web_ui/PageBackend.h"
#include "web_ui/PageServerState.h"

namespace {

const std::string& fixture_folder() { return current_page_server().answer_fixture_folder; }

// Only builds the error; the caller has to throw it, as backend_request does for a broken answer
// and for the status "error".
error backend_error(const std::string& text) {
    return error::system(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_MAYBE) << text;
}

std::string message(const char* key) { return Messages().get(key); }

/// The root of an answer, checked: named "deckwright" with a status. Empty
/// text when it is fine, else why not.
std::string root_problem(const TiXmlElement* root) {
    // The null check must come first, since the checks after it read through root. Once this
    // function answers the empty text, callers may turn the "status" attribute into a std::string
    // without testing it for null.
    if (!root) return message("web_err_pl_responce_no_root");
    if (root->ValueStr() != "deckwright") return message("web_err_pl_responce_wrong_root");
    if (!root->Attribute("status")) return message("web_err_pl_responce_no_status");
    return std::string();
}

// Expects a root that root_problem has passed, so root is not null. The attribute may be missing,
// and a std::string must not be built from a null pointer, hence the fixed text.
std::string error_message_of(const TiXmlElement* root) {
    const char* text = root->Attribute("error_message");
    return text ? text : "Unknown error occured in backend.";
}

std::unique_ptr<tinybind::Document> parse_answer(const std::string& text) {
    try {
        return std::unique_ptr<tinybind::Document>(
            new tinybind::Document(tinybind::from_text, text));
    } catch (const tinybind::err&) {
        // Text that is not XML becomes an empty document instead of an exception. Its
        // RootElement() is null, so root_problem reports it as an answer without a root, and
        // callers never get a null document.
        return std::unique_ptr<tinybind::Document>(new tinybind::Document());
    }
}

/// A plain file name of the fixture folder, or the empty text.
std::string fixture_path(dwhttpd_arg* arg) {
    const char* query = dwhttpd_get_env(arg, "QUERY_STRING");
    if (fixture_folder().empty() || !query) return std::string();
    char name[256];
    if (dwhttpd_get_var("unit", query, static_cast<int>(std::strlen(query)), name, sizeof name) <=
        0)
        return std::string();
    // Only a bare name passes: a leading dot is refused, and a slash is not among the allowed
    // characters. For "a/b.xml" strspn stops after 1 character while the length is 7, so the
    // answer is the empty text and the installer is asked instead.
    if (name[0] == '.' ||
        std::strspn(name, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-") !=
            std::strlen(name))
        return std::string();
    return fixture_folder() + "/" + name;
}

std::unique_ptr<tinybind::Document> load_fixture(const std::string& path) {
    try {
        return std::unique_ptr<tinybind::Document>(new tinybind::Document(path));
    } catch (const tinybind::err&) {
        // Null, unlike the empty document of parse_answer, so that backend_request can tell an
        // unreadable fixture from a loaded one and fall back to the installer.
        return nullptr;
    }
}

bool is_supported_language(const std::string& locale) {
    // The encoding is cut off before the comparison: "de_DE.UTF-8" is looked up as "de_DE".
    // Without a dot, find answers npos and substr keeps the whole text.
    const std::string code = locale.substr(0, locale.find('.'));
    for (const auto& language : Messages::getSupportedLanguages())
        if (language.first == code) return true;
    return false;
}

}  // namespace


std::string request_text(const std::string& command, const std::string& element,
                         const std::string& attribute, const std::string& value) {
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    TiXmlElement* request = new TiXmlElement("request");
    // LinkEndChild hands the element to its parent, which deletes it, so nothing allocated here is
    // freed by hand.
    document.LinkEndChild(request);
    TiXmlElement* commandElement = new TiXmlElement("command");
    commandElement->SetAttribute("value", command);
    request->LinkEndChild(commandElement);
    // With an empty element name, attribute and value are ignored and the request holds the
    // command alone.
    if (!element.empty()) {
        TiXmlElement* extra = new TiXmlElement(element);
        extra->SetAttribute(attribute, value);
        request->LinkEndChild(extra);
    }
    std::ostringstream out;
    out << document << "\n";
    return out.str();
}

// On success error_text ends up empty. A broken root leaves status as the caller had it, while an
// answer with an unaccepted status, such as "error", sets status and still answers false.
bool check_post_answer(const std::string& text, std::string& error_text, std::string& status) {
    const std::unique_ptr<tinybind::Document> answer = parse_answer(text);
    const TiXmlElement* root = answer->RootElement();
    error_text = root_problem(root);
    if (!error_text.empty()) return false;
    status = root->Attribute("status");
    // "bad_values" and "bad_page" pass as well: the installer understood the form, and
    // backend_request goes on to show the refused fields or to redirect.
    if (status == "ok" || status == "warning" || status == "bad_values" || status == "bad_page")
        return true;
    error_text = error_message_of(root);
    return false;
}

// The element returned belongs to answer, so the caller must keep that document for as long as it
// uses the pointer. After an accepted form answer is left untouched and null is returned.
TiXmlElement* backend_request(dwhttpd_arg* arg, std::unique_ptr<tinybind::Document>& answer,
                              const std::string& request, std::string& status,
                              std::vector<std::string>& warnings, const FormPost& form_post) {
    const char* method = dwhttpd_get_env(arg, "REQUEST_METHOD");
    if (form_post && method && std::strcmp(method, "POST") == 0) {
        const std::string text = form_post(arg);
        std::string error_text;
        if (!check_post_answer(text, error_text, status)) throw backend_error(error_text);
        if (status == "ok") {
            redirect_to_current_page(arg);
            status = "redirect";
            return nullptr;
        }
        if (status == "bad_values") warnings.push_back(message("web_bad_fields_values"));
        // Parsed a second time because check_post_answer drops its own document when it returns.
        // From here a form's answer takes the same path as a page's.
        answer = parse_answer(text);
    } else {
        const std::string fixture = fixture_path(arg);
        answer = fixture.empty() ? nullptr : load_fixture(fixture);
        // Reached with a null answer both when no fixture was asked for and when it could not be
        // loaded.
        if (!answer) answer = parse_answer(backend_exchange(request));
    }
    TiXmlElement* root = answer->RootElement();
    const std::string problem = root_problem(root);
    if (!problem.empty()) throw backend_error(problem);
    status = root->Attribute("status");
    // GetText answers null for a warning without text, which is kept as an empty string.
    for (const TiXmlElement* warning = root->FirstChildElement("warning"); warning;
         warning = warning->NextSiblingElement("warning"))
        warnings.push_back(warning->GetText() ? warning->GetText() : "");
    // The first child is not filtered by name, so it can itself be a "warning" element.
    if (status == "ok" || status == "warning" || status == "bad_values")
        return root->FirstChildElement();
    if (status == "error") throw backend_error(error_message_of(root));
    // status stays "bad_page", by which PageExchange::answered() knows that the response is
    // already written.
    if (status == "bad_page") redirect_to_current_page(arg);
    return nullptr;
}

void report_secret_used() {
    try {
        backend_exchange(request_text("secret_used"));
    } catch (const error& failure) {
        Log(Log::WARNING) << "Warning: the installer did not hear that the secret was used: "
                          << failure.message();
    } catch (const BackendBusy&) {
        Log(Log::WARNING) << "Warning: the installer was busy when the secret was used";
    }
}

std::string current_page_url() {
    static const struct {
        const char* id;
        const char* path;
    } pages[] = {
        {"releases", "/installer/iup.html"},
        {"installation-types", "/installer/installation_types.html"},
        {"components", "/installer/select_components.html"},
        {"examine", "/installer/examine.html"},
        {"params", "/installer/cp.html"},
        {"installation", "/installer/install_progress.html"},
        {"update_components", "/installer/update_components.html"},
    };
    const char* summary = "/installer/summary.html";
    std::string text;
    try {
        text = backend_exchange(request_text("get_current_page"));
    } catch (const error&) {
        return summary;
    } catch (const BackendBusy&) {
        return summary;  // which says so once it is asked for
    }
    const std::unique_ptr<tinybind::Document> answer = parse_answer(text);
    const TiXmlElement* root = answer->RootElement();
    // root_problem has to run first, as it rules out a null root and a missing status. Only "ok"
    // counts here; even "warning" leads to the summary page.
    if (!root_problem(root).empty() || std::string(root->Attribute("status")) != "ok")
        return summary;
    const TiXmlElement* page = root->FirstChildElement("page");
    const char* id = page ? page->Attribute("id") : nullptr;
    // strcmp needs a real string, so a missing page element or id ends here; an id that the table
    // lacks falls through to the same summary page.
    if (!id) return summary;
    for (const auto& known : pages)
        if (std::strcmp(known.id, id) == 0) return known.path;
    return summary;
}

void redirect_to_current_page(dwhttpd_arg* arg) {
    dwhttpd_printf(arg, "HTTP/1.1 303 See Other\r\n");
    // This asks the installer when the status line is already in the output. If that throws,
    // run_page empties the output before it waits or writes another answer.
    dwhttpd_printf(arg, "Location: %s\r\n\r\n", current_page_url().c_str());
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

bool switch_locale(const std::string& locale) {
    // Checked before anything is sent, so an unsupported locale changes neither process. The check
    // ignores the encoding, but the installer and Messages both get the locale as it was given.
    if (!is_supported_language(locale)) return false;
    try {
        // Not waited for: the pages asked for after it get their answers
        // in the new language all the same, as the installer takes the
        // requests in turn.
        backend_send(request_text("set_locale", "locale", "name", locale));
    } catch (const error&) {
        // The page server still switches; the installer keeps its language.
    } catch (const BackendBusy&) {
    }
    Messages::setLocale(locale);
    return true;
}

void apply_locale_query(dwhttpd_arg* arg) {
    const char* query = dwhttpd_get_env(arg, "QUERY_STRING");
    if (!query) return;
    char locale[20];
    if (dwhttpd_get_var("locale", query, static_cast<int>(std::strlen(query)), locale,
                        sizeof locale) > 0)
        switch_locale(locale);
}

void read_progress_options(const TiXmlElement* options, ProgressOptions& progress) {
    // Starts from the defaults, so nothing from an earlier reading survives; null options leave
    // port 8447 and a timeout of 30.
    progress = ProgressOptions();
    if (!options) return;
    int value = 0;
    // atoi gives 0 for text without a leading number, so "abc", "0" and "-5" all keep the default,
    // while "9000" replaces it.
    if (const char* port = options->Attribute("port"))
        if ((value = std::atoi(port)) >= 1) progress.port = value;
    if (const char* timeout = options->Attribute("web_progress_info_connection_timeout"))
        if ((value = std::atoi(timeout)) >= 1) progress.connection_timeout = value;
}
