// The channel between the installer process and the page server: one request and one answer
// per connection of a Unix socket in a folder only root can enter.
#include "common/transport/WebUiTransport.h"

#include <tinyxml.h>

#include "common/base/Log.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/transport/WebUiTransportTcp.h"

namespace {

const char kTransportUnit[] = "common/transport/WebUiTransport";

WebUiTransport::rep* g_object = nullptr;
// Live handles of this process. With two handles, the first destructor leaves 1 and keeps the
// object; the second reaches 0 and deletes it.
int g_handles = 0;

std::string compact(const TiXmlNode& node) {
    TiXmlPrinter printer;
    // Stream printing leaves out indentation and line breaks.
    printer.SetStreamPrinting();
    node.Accept(&printer);
    return printer.Str();
}

}  // namespace

std::string WebUiTransport::defaultSocketPath() { return "/run/deckwright_webui/socket"; }

WebUiTransport::WebUiTransport(int mode, const Settings& settings) {
    // Mode and settings count only while no object exists; a later handle's are ignored. If tcp's
    // constructor throws, g_object stays null and the handle is not counted, so a later handle can
    // try again.
    if (!g_object) g_object = new tcp(mode, settings);
    ++g_handles;
}

WebUiTransport::WebUiTransport(int mode) : WebUiTransport(mode, Settings()) {}

WebUiTransport::~WebUiTransport() {
    if (--g_handles > 0) return;
    delete g_object;
    g_object = nullptr;
}

WebUiTransport::rep* WebUiTransport::object() {
    if (!g_object) THROW_INTERNAL_ERROR(kTransportUnit);
    return g_object;
}

void WebUiTransport::receive() { object()->receive(); }

std::string WebUiTransport::getRequest() { return object()->getPayload(); }

void WebUiTransport::sendAnswer(const TiXmlDocument& answer) {
    rep* transport = object();
    // Masked before send() frames the text, because masking can change the length that the frame's
    // header announces.
    const std::string text = redact_secrets(compact(answer));
    if (Log::admits(Log::DEBUG)) {
        const TiXmlElement* root = answer.RootElement();
        Log(Log::DEBUG) << "answer sent: " << (root ? compact(*root) : std::string());
    }
    transport->send(text);
}

std::string WebUiTransport::exchange(const std::string& request) {
    return object()->exchange(request);
}
