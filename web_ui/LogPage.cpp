// The page server's log page: the end of the installation log as a plain-text attachment.
#include "web_ui/LogPage.h"

#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/text/tinybind.h"
#include "httpd/dwhttpd.h"
#include "web_ui/KeepWhiteSpace.h"
#include "web_ui/PageRequests.h"
#include "web_ui/ResponseWriters.h"

namespace {

// Asks the installer for the log, picks the "log" element out of the answer and sends its text as
// an attachment. The answer document owns the elements that data, log and text point into, so it
// has to live until the attachment is sent. A failed request ends early with the error's message
// as the answer.
const char log_request[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
    "<request>  <command value=\"get_log\" size=\"1000000\" /></request>";

const TiXmlElement* find_log(const TiXmlElement* element) {
    for (; element; element = element->NextSiblingElement())
        if (element->ValueStr() == "log") return element;
    return nullptr;
}

}  // namespace

void page_log(dwhttpd_arg* arg) {
    std::unique_ptr<tinybind::Document> answer;
    std::string status;
    std::vector<std::string> warnings;
    const TiXmlElement* data = nullptr;
    try {
        // Needed while the answer is parsed; the old setting returns when the try block ends, also
        // on an exception.
        const KeepWhiteSpace keep;
        data = backend_request(arg, answer, log_request, status, warnings);
    } catch (const error& failure) {
        const std::string text = failure.message();
        send_text(arg, text.data(), text.size());
        return;
    }
    if (status == "redirect" || status == "bad_page") return;
    const TiXmlElement* log = find_log(data);
    const TiXmlNode* child = log ? log->FirstChild() : nullptr;
    // ToText gives null for a child that is not text, so a missing or empty log sends no
    // attachment.
    const TiXmlText* text = child ? child->ToText() : nullptr;
    if (text) {
        send_attachment(arg, "vexon-installation-log.txt", "text/plain", text->Value(),
                        text->ValueStr().size());
    }
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}
