// The web backend's side of the wire format: the answer in preparation with its status and
// the warnings that wait for an answer that can carry them.
#include "common/transport/BackendProtocol.h"

#include <tinyxml.h>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/text/Base64.h"
#include "common/text/XmlText.h"

namespace {

const char kProtocolUnit[] = "common/transport/BackendProtocol";

}  // namespace

const char BackendProtocol::kPasswordPlaceholder[] = "********";

// Both are defined here and not in the header because destroying the answer needs the complete
// TiXmlDocument type, which the header only declares.
BackendProtocol::BackendProtocol() = default;
BackendProtocol::~BackendProtocol() = default;

// Drops the previous answer with its whole tree, so element pointers taken from it must not be
// used afterwards. The queued warnings stay and can still go out with the new answer.
void BackendProtocol::newAnswer() {
    answer_.reset(new TiXmlDocument);
    answer_->InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", "yes"));
    TiXmlElement* root = add_xml_child(*answer_, "deckwright");
    root->SetAttribute("status", "ok");
}

// Call this once the content is in place, because the flush judges the answer by the first element
// it holds at that moment. Calling again is harmless: attached warnings have already left the
// queue.
TiXmlDocument* BackendProtocol::getAnswer() {
    if (!answer_) THROW_INTERNAL_ERROR(kProtocolUnit);
    flushWarnings();
    return answer_.get();
}

TiXmlElement* BackendProtocol::answerRoot() {
    if (!answer_) THROW_INTERNAL_ERROR(kProtocolUnit);
    TiXmlElement* root = answer_->RootElement();
    if (!root) THROW_INTERNAL_ERROR(kProtocolUnit);
    return root;
}

// Reads the root directly instead of through answerRoot(), so asking for the status before
// newAnswer() gives an empty text and not an internal error.
std::string BackendProtocol::status() const {
    const TiXmlElement* root = answer_ ? answer_->RootElement() : nullptr;
    const char* value = root ? root->Attribute("status") : nullptr;
    return value ? value : "";
}

void BackendProtocol::setStatus(const std::string& status) {
    answerRoot()->SetAttribute("status", status);
}

// The details are attributes of the root, so a second call replaces the first error. The status
// also makes flushWarnings() hold its queue back for a later answer.
void BackendProtocol::sendError(const std::string& text, const char* errorClass) {
    Log(Log::DEBUG) << "BackendProtocol::sendError: " << text;
    TiXmlElement* root = answerRoot();
    root->SetAttribute("status", "error");
    set_xml_attribute(*root, "error_message", text);
    set_xml_attribute(*root, "error_class", errorClass ? errorClass : "");
}

void BackendProtocol::sendPrepareSelfUpgrade() { setStatus("prepare_self_upgrade"); }

void BackendProtocol::sendStartSelfUpgrade() { setStatus("start_self_upgrade"); }

void BackendProtocol::sendCurrentPage(const std::string& page) {
    set_xml_attribute(*add_xml_child(*answerRoot(), "page"), "id", page);
}

void BackendProtocol::sendBadPage(const std::string& page) {
    setStatus("bad_page");
    sendCurrentPage(page);
}

void BackendProtocol::addWarning(const std::string& text) { warnings_.push_back(text); }

void BackendProtocol::sendWarning(const std::string& text) {
    // Called only for its check: without an answer it throws before the text is queued.
    answerRoot();
    addWarning(text);
}

void BackendProtocol::flushWarnings() {
    if (warnings_.empty()) return;
    const std::string current = status();
    // An answer already marked "warning" is accepted too, so warnings queued after an earlier
    // flush can still join the same answer.
    if (current != "ok" && current != "warning") return;
    const TiXmlElement* first = answerRoot()->FirstChildElement();
    const std::string name = first ? first->ValueStr() : std::string();
    // An answer without any element counts as unable to carry warnings. With two texts queued, a
    // bare "ok" answer leaves both waiting, while one starting with "options" takes both and
    // becomes "warning".
    if (name.empty() || name == "page" || name == "data" || name == "log") return;
    for (const std::string& text : warnings_) add_xml_text_child(*answerRoot(), "warning", text);
    warnings_.clear();
    setStatus("warning");
}

void BackendProtocol::sendLog(const std::string& text) {
    add_xml_text_child(*answerRoot(), "log", text);
}

void BackendProtocol::sendProductIcon(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) THROW_INTERNAL_ERROR(kProtocolUnit);
    std::string encoded;
    base64Encode(bytes.data(), bytes.size(), encoded);
    TiXmlElement* data = add_xml_text_child(*answerRoot(), "data", encoded);
    data->SetAttribute("encoding", "base64");
}

void BackendProtocol::sendOptions(long progressTimeout, int port) {
    TiXmlElement* options = add_xml_child(*answerRoot(), "options");
    options->SetAttribute("port", std::to_string(port));
    options->SetAttribute("web_progress_info_connection_timeout", std::to_string(progressTimeout));
}
