// The page server's clear page: the wizard's choices forgotten only on a logged-in form post
// with the session's token; a plain visit gets the form that posts it.
#include "web_ui/ClearPage.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/text/tinybind.h"
#include "httpd/dwhttpd.h"
#include "web_ui/HtmlText.h"
#include "web_ui/PageRequests.h"
#include "web_ui/RequestGuard.h"
#include "web_ui/ResponseWriters.h"

namespace {

const char clear_request[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
    "<request>  <command value=\"clear\" /></request>";

/// The answer to a visit: a form that posts the clearing with the session's
/// token at once, so that a link can still cancel the wizard while only a
/// post of this site changes anything.
void send_clear_form(dwhttpd_arg* arg) {
    send_html_header(arg);
    dwhttpd_printf(arg,
                   "<!DOCTYPE html><html>\r\n<head>\r\n  <meta charset=\"utf-8\">\r\n"
                   "  <title>%s</title>\r\n</head>\r\n<body>\r\n"
                   "<form id=\"clear_form\" action=\"/installer/clear.html\" method=\"post\">\r\n"
                   "  <input type=\"hidden\" name=\"csrf_token\" value=\"%s\">\r\n"
                   "  <input type=\"submit\" value=\"%s\">\r\n</form>\r\n"
                   "<script type=\"text/javascript\">"
                   "document.getElementById('clear_form').submit();</script>\r\n"
                   "</body></html>\r\n",
                   html_escape(Messages().get("web_caption")).c_str(),
                   html_escape(getCsrfToken()).c_str(),
                   html_escape(Messages().get("web_continue")).c_str());
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

}  // namespace

void page_clear(dwhttpd_arg* arg) {
    const char* method = dwhttpd_get_env(arg, "REQUEST_METHOD");
    if (!method || std::strcmp(method, "POST") != 0) return send_clear_form(arg);
    std::unique_ptr<tinybind::Document> answer;
    std::string status;
    std::vector<std::string> warnings;
    try {
        backend_request(arg, answer, clear_request, status, warnings);
    } catch (const error&) {
        // The browser goes to the summary page all the same.
    }
    if (status == "bad_page") return;
    send_html_header(arg);
    send_refresh_to_summary(arg);
}
