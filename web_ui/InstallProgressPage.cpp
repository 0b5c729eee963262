// The page server's installation progress page: a row per product with its note or gauge,
// and the console output so far.
#include "web_ui/InstallProgressPage.h"

#include <tinyxml.h>

#include <cstring>

#include "common/base/Messages.h"
#include "common/base/PercentEncode.h"
#include "common/text/TextEscape.h"
#include "common/text/tinybind.h"
#include "httpd/dwhttpd.h"
#include "web_ui/HtmlText.h"
#include "web_ui/PageExchange.h"
#include "web_ui/ProgressFeed.h"
#include "web_ui/RequestGuard.h"
#include "web_ui/WebTemplates.h"

namespace {

/// Where the operator reads about the logs and configuration files when
/// the page cannot reach the installer.
const char logs_article_address[] = "https://vexon.example.com/support/installer-logs";

// The leading blank matters: the text goes straight after the closing quote of an id attribute.
const char hidden_style[] = " style=\"display: none\"";

// What the two builders below need to know of a product. progress_row fills it once, with the id
// already escaped, so they can put it into attributes as it stands.
struct RowFacts {
    std::string id;      // escaped for attributes
    std::string status;  // as the installer sent it
};

// The comparison is exact, and a status that none of the callers name hides every note and the
// gauge, which leaves the row with its product heading alone.
const char* hidden_unless(const RowFacts& row, const char* status) {
    return row.status == status ? "" : hidden_style;
}

/// The notes of a row; a finished product's icon has its words beside it.
std::string notes_html(const RowFacts& row) {
    // All five notes are written whatever the status is, each under the product's id plus a
    // suffix, and the style alone decides which one shows. With id "web" and status "started",
    // "web_inprogress" is visible and the other four are hidden; with "in_progress" all five are
    // hidden and the gauge shows instead. The "_stopped" note starts hidden for every status.
    const std::string& id = row.id;
    return "<span class=\"note-wait\" id=\"" + id + "_waiting\"" + hidden_unless(row, "waiting") +
           " >" + Messages().get("web_progress_waiting") + "</span>" +
           "<span class=\"note-ok\" id=\"" + id + "_ok\"" + hidden_unless(row, "completed") +
           " >" + Messages().get("web_products_installed_success") + "</span>\n" +
           "<span class=\"note-error\" id=\"" + id + "_error\"" + hidden_unless(row, "failed") +
           " >" + Messages().get("web_installation_errors_notice") + "</span>\n" +
           "<span class=\"note-error\" id=\"" + id + "_stopped\"" + hidden_style + " >" +
           html_escape(Messages().get("user_canceled")) + "</span>\n" +
           "<span class=\"note-wait\" id=\"" +
           id + "_inprogress\"" + hidden_unless(row, "started") + " >" +
           Messages().get("web_inprogress") + "</span>\n";
}

/// The gauge starts empty; the first poll of the feed sets its width.
std::string gauge_html(const RowFacts& row) {
    // The element ids share the product's id as prefix, so two products with the same id would
    // clash in the page. Each end and each half has an empty and a filled image. The filled ones
    // start hidden, and the widths start at 0% filled and 100% empty.
    const std::string& id = row.id;
    return "          <table width=\"100%\" cellspacing=\"0\" class=\"gauge\" id=\"" + id +
           "_progress\"" + hidden_unless(row, "in_progress") + "><tbody><tr>\n" +
           "             <td><img src=\"/installer/images/gauge/begin-empty.gif\" id=\"" + id +
           "_start_image_empty\" /><img src=\"/installer/images/gauge/begin-filled.gif\" id=\"" +
           id + "_start_image_filled\" style=\"display: none\" /></td>\n" +
           "             <td width=\"0%\" class=\"bar-filled\" id=\"" + id +
           "_filled_part\"><img alt=\"0% completed\" src=\"/installer/images/gauge/empty.gif\" "
           "id=\"" +
           id +
           "_empty_half1\" /><img alt=\"0% completed\" src=\"/installer/images/gauge/fill.gif\" "
           "style=\"display:none\" id=\"" +
           id + "_filled_half1\" /></td>\n" +
           "             <td width=\"100%\" class=\"bar-empty\" id=\"" + id +
           "_empty_part\"><img alt=\"100% to go\" src=\"/installer/images/gauge/empty.gif\" id=\"" +
           id +
           "_empty_half2\" /><img alt=\"100% to go\" src=\"/installer/images/gauge/fill.gif\" "
           "style=\"display:none\" id=\"" +
           id + "_filled_half2\" /></td>\n" +
           "             <td><img src=\"/installer/images/gauge/end-empty.gif\" id=\"" + id +
           "_end_image_empty\" /><img src=\"/installer/images/gauge/end-filled.gif\" "
           "style=\"display:none\"  id=\"" +
           id + "_end_image_filled\" /></td>\n" + "          </tr></tbody></table>\n";
}

/// The console so far: the installer marks its line ends with "<br />";
/// everything else is the output of programs and is escaped here.
std::string console_html(const TiXmlElement* console) {
    // The marks must go before the escaping, or html_text would turn their "<" into an entity and
    // the reader would see the tag as text. "a<br />\nb" becomes "a\nb" here, and html_text then
    // makes "a<br/>\nb" of it. A "<br />" without a line feed after it does not match and is shown
    // as text.
    std::string text = last_line_pieces(first_text(console));
    const std::string mark = "<br />\n";
    // The search goes on just behind the line feed that was put in, so marks that follow each
    // other directly are all found.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
        text.replace(at, mark.size(), "\n");
    return html_text(text);
}

}  // namespace

std::string progress_row(const TiXmlElement* product, bool* running) {
    // The action is required although the row does not show it.
    const char* names[] = {"id", "name", "action", "version", "codename"};
    for (const char* name : names)
        if (!product->Attribute(name)) return std::string();
    // A product without progress and one whose progress lacks a status leave by the same return,
    // before *running is touched.
    const TiXmlElement* progress = last_progress(product);
    const char* status = progress ? progress->Attribute("status") : nullptr;
    if (!status) return std::string();
    const RowFacts row{html_escape(product->Attribute("id")), status};
    // The flag is set and never cleared here, so one unfinished product keeps it true however many
    // finished ones follow. The caller has to start it at false.
    if (row.status == "waiting" || row.status == "started" || row.status == "in_progress")
        *running = true;
    // The address is built from the raw id, not from row.id: an id with "&" would otherwise carry
    // its entity into the query. Percent-encoding comes first because it belongs to the address,
    // and the HTML escaping then covers the attribute around it.
    const std::string icon = html_escape("/installer/get_enabled_product_icon?prod_id=" +
                                         percent_encode(product->Attribute("id")));
    return "      <tr>\n        <th><div class=\"product\"  style=\"background-image: url('" +
           icon + "');\">" + html_escape(product->Attribute("name")) + " " +
           html_escape(product->Attribute("codename")) + " <span>" +
           Messages().get("web_product_version") + " " +
           html_escape(product->Attribute("version")) + "</span></div></th>\n                <td>" +
           notes_html(row) + gauge_html(row) + "</td>\n      </tr>\n";
}

void page_install_progress(dwhttpd_arg* arg) {
    PageExchange exchange(arg, request_text("get_progress"));
    // Once the exchange has answered the request itself, nothing more may be written to it.
    if (exchange.answered()) return;
    PageValues values;
    if (!exchange.failed()) values["progress_caption"] = Messages().get("web_progress_caption");
    // The defaults of ProgressOptions stand when the answer has no "options" element.
    ProgressOptions options;
    bool running = false;
    // The elements may come in any order, and those with other names are skipped. Rows of several
    // "products" elements add up, while a later "console" replaces an earlier one.
    for (const TiXmlElement* element = exchange.first(); element;
         element = element->NextSiblingElement()) {
        if (element->ValueStr() == "products") {
            for (const TiXmlElement* product = element->FirstChildElement("product"); product;
                 product = product->NextSiblingElement("product"))
                values["products_status"] += progress_row(product, &running);
        } else if (element->ValueStr() == "console") {
            values["console_content"] = console_html(element);
        } else if (element->ValueStr() == "options") {
            read_progress_options(element, options);
        }
    }
    // While a product waits or runs, this value hides what the template ties to it; otherwise the
    // value is not set at all.
    if (running) values["successor_visibility"] = "style=\"display:none\"";
    // The presence of the variable decides, not its content.
    values["protocol"] = dwhttpd_get_env(arg, "HTTPS") ? "https" : "http";
    values["port"] = std::to_string(options.port);
    values["web_progress_info_connection_timeout"] = std::to_string(options.connection_timeout);
    values["logs_article_url"] = logs_article_address;
    values["csrf_token"] = html_escape(getCsrfToken());
    exchange.send_page(installProgressTemplate(), values);
}
