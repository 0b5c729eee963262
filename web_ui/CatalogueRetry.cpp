// The web wizard's catalogue error: the next try counted down, the button that tries at once,
// and the failure's reason said while the next reading runs.
#include "web_ui/CatalogueRetry.h"

#include <tinyxml.h>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "web_ui/HtmlText.h"
#include "web_ui/PageServerState.h"
#include "web_ui/RequestGuard.h"

namespace {

/// "The next try is in N seconds.", N in an element that the script counts
/// down; the text's own words escaped.
std::string next_try_html(const std::string& seconds) {
    const std::string text = Messages().get("web_catalogue_next_try");
    const std::size_t at = text.find("%s");
    const std::string count = "<span id=\"catalogue_countdown\">" + seconds + "</span>";
    if (at == std::string::npos) return html_escape(text) + " " + count;
    return html_escape(text.substr(0, at)) + count + html_escape(text.substr(at + 2));
}

std::string retry_html(const std::string& seconds) {
    return "\t<form id=\"catalogue_retry\" class=\"note\" action=\"/installer/clear.html\" "
           "method=\"post\">\n\t  <input type=\"hidden\" name=\"csrf_token\" value=\"" +
           html_escape(getCsrfToken()) + "\">\n\t  <span>" + next_try_html(seconds) +
           "</span>\n\t  <input type=\"submit\" id=\"catalogue_try_now\" value=\"" +
           html_escape(Messages().get("web_catalogue_try_now")) +
           "\">\n\t</form>\n"
           "\t<script type=\"text/javascript\">\n"
           "\t(function() {\n"
           "\t  var shown = document.getElementById('catalogue_countdown');\n"
           "\t  var left = parseInt(shown.textContent, 10);\n"
           "\t  function tick() {\n"
           "\t    if (left <= 0) return window.location.reload();\n"
           "\t    shown.textContent = --left;\n"
           "\t    window.setTimeout(tick, 1000);\n"
           "\t  }\n"
           "\t  window.setTimeout(tick, 1000);\n"
           "\t})();\n"
           "\t</script>\n";
}

/// Whole seconds, as the installer sent them; empty when the text is none.
std::string seconds_of(const char* text) {
    if (!text || !*text) return std::string();
    for (const char* c = text; *c; ++c)
        if (*c < '0' || *c > '9') return std::string();
    return text;
}

}  // namespace

void add_catalogue_retry(PageValues& values, const TiXmlElement* answer, bool failed) {
    std::string& failure = current_page_server().catalogue_failure;
    const std::string seconds =
        failed && answer ? seconds_of(answer->Attribute("catalogue_retry_in")) : std::string();
    if (seconds.empty()) {
        if (!failed) failure.clear();
        return;
    }
    const char* reason = answer->Attribute("catalogue_failure");
    failure = reason ? reason : "";
    add_to_message_banner(values, retry_html(seconds));
}

std::string catalogue_retrying_note() {
    const std::string& failure = current_page_server().catalogue_failure;
    if (failure.empty()) return std::string();
    return "<p id=\"catalogue_retrying\">" +
           html_text(format_message("web_catalogue_retrying", failure)) + "</p>";
}
