/*
 * Runs a server of the web transport on its own thread and answers from files. The constructor
 * makes the socket folder, then the server, then the thread; serve() waits for requests and passes
 * them to answer(), which records each one and picks its file. The folder, the record and the
 * counts are shared with the test's thread and guarded by mutex_. To end, the destructor sets
 * stop_, wakes the thread with a last request and joins it before the server goes.
 */
#include "tests/web_ui/FixtureBackend.h"

#include <tinyxml.h>

#include <fstream>
#include <sstream>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/transport/WebUiTransport.h"
#include "tests/support/TempDir.h"

namespace {

/// The request that ends the serving thread; no page sends it.
const char kStopRequest[] = "<request><command value=\"fixture-backend-stop\"/></request>";

// False when the file cannot be opened, leaving text untouched. An empty file counts as read, and
// answer() then rejects it for having no root element.
bool readWhole(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    *text = out.str();
    return true;
}

}  // namespace

FixtureBackend& FixtureBackend::shared() {
    static FixtureBackend backend;
    return backend;
}

FixtureBackend::FixtureBackend() : socket_folder_(new TempDir("deckwright-fixture-backend")) {
    WebUiTransport::Settings settings;
    settings.socket_path = socket_folder_->path() + "/webui/socket";
    server_.reset(new WebUiTransport(WebUiTransport::SERVER, settings));
    // Started last, because serve() uses server_ at once.
    thread_ = std::thread([this] { serve(); });
}

FixtureBackend::~FixtureBackend() {
    // Set before the request is sent, so that the thread sees it as soon as receive() returns.
    stop_ = true;
    try {
        WebUiTransport client(WebUiTransport::CLIENT);
        client.exchange(kStopRequest);
    } catch (const error&) {
        // The thread ended already.
    }
    thread_.join();
    server_.reset();
}

void FixtureBackend::serve() {
    while (!stop_) {
        try {
            server_->receive();
        } catch (const WebUiTransport::timeout&) {
            continue;
        }
        // The request that woke the thread is answered, so the destructor's exchange() gets its
        // reply, but it is not recorded.
        if (stop_) {
            TiXmlDocument bye;
            bye.Parse("<deckwright status=\"ok\"/>");
            server_->sendAnswer(bye);
            return;
        }
        answer(server_->getRequest());
    }
}

void FixtureBackend::answer(const std::string& request) {
    const std::string command = commandOf(request);
    std::string folder;
    int count = 0;
    {
        // Covers only the shared fields; the folder is copied so that the files are read without
        // holding the lock.
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
        count = ++counts_[command];
        folder = folder_;
    }
    const std::string numbered = folder + "/" + command + "." + std::to_string(count) + ".xml";
    const std::string plain = folder + "/" + command + ".xml";
    std::string text;
    // The plain file is tried only when the numbered one cannot be opened. A numbered file with
    // broken XML gets no answer instead of falling back.
    const bool found = readWhole(numbered, &text) || readWhole(plain, &text);
    TiXmlDocument document;
    document.Parse(text.c_str());
    if (command.empty() || !found || document.Error() || !document.RootElement()) {
        // Left unanswered: the next receive() drops the connection.
        Log(Log::WARNING) << "fixture backend: no answer in " << plain << " for " << request;
        return;
    }
    server_->sendAnswer(document);
}

void FixtureBackend::useFolder(const std::string& folder) {
    // One lock for all three, so a request is counted and answered wholly under the old folder or
    // wholly under the new one.
    std::lock_guard<std::mutex> lock(mutex_);
    folder_ = folder;
    requests_.clear();
    counts_.clear();
}

std::vector<std::string> FixtureBackend::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

// Each step tolerates a null, so broken XML or a missing command element or value attribute gives
// "".
std::string FixtureBackend::commandOf(const std::string& request) {
    TiXmlDocument document;
    document.Parse(request.c_str());
    const TiXmlElement* root = document.RootElement();
    const TiXmlElement* command = root ? root->FirstChildElement("command") : nullptr;
    const char* value = command ? command->Attribute("value") : nullptr;
    return value ? value : "";
}
