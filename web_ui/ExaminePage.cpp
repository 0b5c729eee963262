// The page server's examination page: the problems the examination reported and the
// confirmation to go on despite them.
#include "web_ui/ExaminePage.h"

#include <tinyxml.h>

#include "common/base/Messages.h"
#include "common/text/tinybind.h"
#include "web_ui/FormValues.h"
#include "web_ui/HtmlText.h"
#include "web_ui/PageBackend.h"
#include "web_ui/PageExchange.h"
#include "web_ui/RequestGuard.h"
#include "web_ui/WebTemplates.h"

namespace {

std::string post_examination(dwhttpd_arg* arg) {
    // Only the exact value "true" confirms; a missing checkbox reads as the empty text and counts
    // as no. The request carries one of two fixed words, never the posted text.
    const bool ignore = FormValues::body(arg).get("strong_yes", 1023) == "true";
    return backend_exchange(
        request_text("set_pre_examine", "examine", "ignore", ignore ? "true" : "false"));
}

/// One reported problem: its name and the text of its "error" child with
/// its line breaks and links; the script's other output is not shown.
std::string warning_html(const TiXmlElement* warning) {
    const char* name = warning->Attribute("name");
    std::string html =
        "            <div class=\"warning-name\">" + html_escape(name ? name : "") + "</div>\n";
    // A warning without an "error" child, or with an empty one, shows just its name.
    const TiXmlElement* error_child = warning->FirstChildElement("error");
    const std::string text = error_child ? tinybind::get_text(error_child, true) : std::string();
    if (!text.empty()) html += "            <div>" + text_with_links(text) + "</div>\n";
    return html;
}

std::string warnings_html(PageExchange& exchange) {
    std::string html = "          <div class=\"msg-warning\">\n";
    // The warnings are looked up in the answer's first element only. If that element or its
    // "warnings" child is missing, the pointer is null, the loop does not run and the page gets an
    // empty box.
    const TiXmlElement* warnings =
        exchange.first() ? exchange.first()->FirstChildElement("warnings") : nullptr;
    try {
        for (const TiXmlElement* warning = warnings ? warnings->FirstChildElement("warning")
                                                    : nullptr;
             warning; warning = warning->NextSiblingElement("warning"))
            html += warning_html(warning);
    } catch (const tinybind::err& failure) {
        // A tinybind error in one warning discards the whole list: the failure is noted on the
        // exchange, and html goes back to the opening tag so that the closing tag below still
        // matches it.
        exchange.fail(failure.message);
        html = "          <div class=\"msg-warning\">\n";
    }
    return html + "          </div>\n";
}

}  // namespace

void page_examine(dwhttpd_arg* arg) {
    PageExchange exchange(arg, request_text("get_pre_examine"), post_examination);
    if (exchange.answered()) return;
    PageValues values;
    // Has to run before the page is sent, because it may mark the exchange as failed.
    values["examine_answer"] = warnings_html(exchange);
    // The status "warning" means that the problems still await confirmation: the checkbox label is
    // then styled as an error and the hint to tick it appears.
    const bool unconfirmed = exchange.status() == "warning";
    values["status"] = unconfirmed ? "label form-error" : "label";
    if (unconfirmed)
        values["must_checked_errmsg"] = "<div class=\"error-description\">" +
                                        Messages().get("web_select_checkbox_to_continue") +
                                        "</div>\n";
    values["csrf_token"] = html_escape(getCsrfToken());
    exchange.send_page(examineTemplate(), values);
}
