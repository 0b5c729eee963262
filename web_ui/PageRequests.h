#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TiXmlElement;
struct dwhttpd_arg;
namespace tinybind {
class Document;
}

// The page side of the exchange with the installer process: each page asks
// with one request and renders the answer.

/// Builds, sends and answers the request of a form post.
typedef std::function<std::string(dwhttpd_arg*)> FormPost;

/// The text of a request with the command and, when given, one more element
/// with one attribute (a locale's name, say); values are escaped by the XML
/// library.
std::string request_text(const std::string& command, const std::string& element = std::string(),
                         const std::string& attribute = std::string(),
                         const std::string& value = std::string());

/// Asks the installer for a page's data and answers the first child element
/// of the answer's root, or null. A form post (method POST with a builder)
/// sends the form's request instead: an accepted form ("ok") answers the
/// browser with a 303 to the installer's current page, sets status to
/// "redirect" and answers null; "bad_values" adds the warning about the
/// fields and renders the answer. The warnings of the answer are appended to
/// warnings. A broken answer or the status "error" throws error (system,
/// repeat may help) with the reason; "bad_page" redirects to the current
/// page.
TiXmlElement* backend_request(dwhttpd_arg* arg, std::unique_ptr<tinybind::Document>& answer,
                              const std::string& request, std::string& status,
                              std::vector<std::string>& warnings,
                              const FormPost& form_post = FormPost());

/// Checks the answer to a form post; on failure error_text says why.
bool check_post_answer(const std::string& text, std::string& error_text, std::string& status);

/// Tells the installer that a browser logged in with the one-time secret, so
/// that no page server it starts later is given the secret again. A failure
/// is only logged.
void report_secret_used();

/// The address of the page the installer is on; the summary page when it
/// cannot tell.
std::string current_page_url();
/// A 303 to current_page_url(); the response ends.
void redirect_to_current_page(dwhttpd_arg* arg);

/// Switches both processes to the language of locale, when it is one of the
/// supported languages; answers whether it was.
bool switch_locale(const std::string& locale);
/// switch_locale with the query variable "locale", when the request has one.
void apply_locale_query(dwhttpd_arg* arg);

/// The progress page's connection settings from the answer's "options".
struct ProgressOptions {
    int port = 8447;
    int connection_timeout = 30;
};
void read_progress_options(const TiXmlElement* options, ProgressOptions& progress);
