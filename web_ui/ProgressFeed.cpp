// The JSON feed the progress page polls: each product's progress and the console output
// since the last poll.
#include "web_ui/ProgressFeed.h"

#include <tinyxml.h>

#include <memory>
#include <vector>

#include "common/base/error.h"
#include "common/text/TextEscape.h"
#include "common/text/tinybind.h"
#include "httpd/dwhttpd.h"
#include "web_ui/JsonWriter.h"
#include "web_ui/PageRequests.h"
#include "web_ui/ResponseWriters.h"

namespace {

// Turns the XML elements of the installer's answer into JSON text and sends it to the polling
// page. page_percentage asks for the elements, progress_feed_json walks the siblings and hands
// those it knows to their writers, and the writers append to one shared JsonWriter, so the feed
// keeps the order of the elements. A writer closes the lists and objects it opened before it
// returns. Nothing is kept here from one poll to the next.
bool has_text(const TiXmlElement* element) {
    for (const TiXmlNode* node = element->FirstChild(); node; node = node->NextSibling())
        if (node->ToText()) return true;
    return false;
}

// A product without an id, or whose last progress has no status, is left out rather than sent half
// filled. The percentage goes out as a string, just as the attribute holds it, and its key is
// missing when the attribute is.
void write_feed_products(JsonWriter& json, const TiXmlElement* products) {
    json.begin_array();
    for (const TiXmlElement* product = products->FirstChildElement("product"); product;
         product = product->NextSiblingElement("product")) {
        const char* id = product->Attribute("id");
        const TiXmlElement* progress = last_progress(product);
        const char* status = progress ? progress->Attribute("status") : nullptr;
        if (!id || !status) continue;
        json.begin_object();
        json.key("prodId");
        json.string(id);
        json.key("status");
        json.string(status);
        if (const char* percentage = progress->Attribute("percentage")) {
            json.key("percentage");
            json.string(percentage);
        }
        json.end_object();
    }
    json.end_array();
}

void write_feed_console(JsonWriter& json, const TiXmlElement* console) {
    json.begin_array();
    // Without a text node the list is still written, but empty, so the console keeps its place in
    // the outer list.
    if (has_text(console)) {
        json.begin_object();
        json.key("output");
        json.string(last_line_pieces(script_string_text(first_text(console))));
        json.end_object();
    }
    json.end_array();
}

/// The operator's stop ended the installation: what it left on the system.
void write_feed_stop(JsonWriter& json, const TiXmlElement* stopped) {
    json.begin_array();
    json.begin_object();
    json.key("stopped");
    json.string(first_text(stopped));
    json.end_object();
    json.end_array();
}

char unescaped(char c) {
    switch (c) {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'f':
            return '\f';
        case 'r':
            return '\r';
        case 'b':
            return '\b';
        default:
            return c;
    }
}

}  // namespace

const TiXmlElement* last_progress(const TiXmlElement* product) {
    const TiXmlElement* last = nullptr;
    for (const TiXmlElement* progress = product->FirstChildElement("progress"); progress;
         progress = progress->NextSiblingElement("progress"))
        last = progress;
    return last;
}

std::string first_text(const TiXmlElement* element) {
    const TiXmlNode* node = element->FirstChild();
    while (node && !node->ToText()) node = node->NextSibling();
    return node ? node->ValueStr() : std::string();
}

std::string script_string_text(const std::string& quoted) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return quoted;
    std::string text;
    for (std::size_t at = 1; at + 1 < quoted.size(); ++at) {
        // A backslash right before the closing quote has nothing to escape and is kept. In the
        // five characters "a\n" the backslash at 2 passes the test (4 < 5), and the n after it
        // becomes a line feed; in the four characters "a\" it fails (4 < 4).
        if (quoted[at] == '\\' && at + 2 < quoted.size()) {
            text += unescaped(quoted[++at]);
        } else {
            text += quoted[at];
        }
    }
    return text;
}

// A null first gives "[]", the same text as a failed request. Elements of other names add nothing
// to the list.
std::string progress_feed_json(const TiXmlElement* first) {
    JsonWriter json;
    json.begin_array();
    for (const TiXmlElement* element = first; element; element = element->NextSiblingElement()) {
        if (element->ValueStr() == "products") write_feed_products(json, element);
        if (element->ValueStr() == "console") write_feed_console(json, element);
        if (element->ValueStr() == "stopped") write_feed_stop(json, element);
    }
    json.end_array();
    return json.text();
}

void page_percentage(dwhttpd_arg* arg) {
    std::unique_ptr<tinybind::Document> answer;
    std::string status;
    std::vector<std::string> warnings;
    std::string feed = "[]";
    try {
        const TiXmlElement* first =
            backend_request(arg, answer, request_text("get_progress_delta"), status, warnings);
        if (status == "bad_page") return;
        // Assigned only once the whole text is built: an exception on the way leaves the "[]" from
        // above, never half a feed.
        feed = progress_feed_json(first);
    } catch (const error&) {
        // The page reports a lost connection when the feed stays empty.
    } catch (const tinybind::err&) {
    }
    // The page polls several times a second: with its length the answer
    // keeps the browser's connection for the next poll.
    send_whole(arg,
               "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\n"
               "X-Content-Type-Options: nosniff\r\nPragma: No-cache\r\n"
               "Cache-Control: no-store, no-cache, must-revalidate\r\n",
               feed.data(), feed.size());
}
