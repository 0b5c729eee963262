// The messages between the page server and the installer process as either
// side receives them from the other: a frame (its length in decimal, a line
// feed, the text), read by the frame reader; its text as a request, read by
// the installer's request parsers; and as an answer, read by the page
// server's answer readers. A frame reader that calls a frame complete has
// exactly the text its header announced, and no bytes after a broken or
// complete frame make it complete again; the parsers refuse what they cannot read
// with the project's error or the binding layer's, never another failure;
// an answer they build from a request (the preferences refused, with what
// was sent) is XML that the page server can read back.
#include <tinyxml.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "common/base/error.h"
#include "common/transport/BackendProtocol.h"
#include "common/transport/BackendRequest.h"
#include "common/transport/MessageFrame.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzXml.h"
#include "web_ui/ComponentTreeScript.h"
#include "web_ui/ComponentsPage.h"
#include "web_ui/InstallProgressPage.h"
#include "web_ui/PageRequests.h"
#include "web_ui/PageValues.h"
#include "web_ui/PreferencesPage.h"
#include "web_ui/ProductSelectionPage.h"
#include "web_ui/ProgressFeed.h"
#include "web_ui/SettingsForm.h"
#include "web_ui/SummaryPage.h"

namespace {

/// The largest message the fuzzer's frames may announce.
const std::size_t kMaxMessage = 1 << 20;

/// Runs one reader: a refusal in the project's or the binding layer's
/// words is no finding; any other exception escapes and is one.
template <class Read>
void refusedOrRead(Read read) {
    try {
        read();
    } catch (const error&) {
    } catch (const tinybind::err&) {
    }
}

/// The frame reader's promises about buffer.
std::string checkFrame(const std::string& buffer) {
    const FrameState state = frame_state(buffer, kMaxMessage);
    if (state == FrameState::INCOMPLETE) return buffer;
    // Nothing that comes later mends a broken frame or adds to a whole one.
    FUZZ_CHECK(frame_state(buffer + "0", kMaxMessage) == FrameState::BROKEN);
    if (state == FrameState::BROKEN) return buffer;
    // A whole frame: a header of digits that names the text's length.
    const std::string header = buffer.substr(0, buffer.find('\n'));
    const std::string text = frame_payload(buffer);
    FUZZ_CHECK(!header.empty() && header.find_first_not_of("0123456789") == std::string::npos);
    FUZZ_CHECK(text.size() <= kMaxMessage);
    FUZZ_CHECK(std::strtoull(header.c_str(), nullptr, 10) == text.size());
    FUZZ_CHECK(header.size() + 1 + text.size() == buffer.size());
    return text;
}

/// The installer's side: the request and every parser of its elements, as
/// the backend's commands call them.
void readRequest(const std::string& text) {
    std::unique_ptr<BackendRequest> request;
    refusedOrRead([&] { request.reset(new BackendRequest(text)); });
    if (!request) return;
    const TagCursor root = request->root();
    refusedOrRead([&] { BackendProtocol::parseSetLocale(root); });
    refusedOrRead([&] { FUZZ_CHECK(BackendProtocol::parseLogSize(root) >= 1); });
    refusedOrRead([&] { BackendProtocol::parseProductIconRequest(root); });
    refusedOrRead([&] { BackendProtocol::parseProductSelection(root); });
    refusedOrRead([&] { BackendProtocol::parseComponentSelection(root); });
    refusedOrRead([&] { BackendProtocol::parseComponentParams(root); });
    refusedOrRead([&] { BackendProtocol::parseExamineIgnore(root); });
    refusedOrRead([&] {
        BackendProtocol protocol;
        protocol.newAnswer();
        BackendProtocol::Preferences prefs;
        TagCursor preferences = root;
        protocol.parsePreferences(prefs, preferences.child("preferences"),
                                  "http://mirror.example/");
        std::ostringstream answer;
        answer << *protocol.getAnswer();
        bool readBack = false;
        withDocument(answer.str(), [&](tinybind::Document&) { readBack = true; });
        FUZZ_CHECK(readBack);
    });
}

/// The page server's readers of the elements of an answer, by name.
void readAnswerElement(const TiXmlElement* element) {
    const std::string name = element->ValueStr();
    PageValues values;
    if (name == "options") {
        ProgressOptions options;
        read_progress_options(element, options);
    } else if (name == "preferences") {
        PreferencesForm form;
        read_preferences(element, form);
    } else if (name == "products") {
        SelectionValues selection;
        read_selection_products(element, TypeRows::SHOWN, selection);
        std::string rows;
        int flags = 0;
        product_summary_rows(element, rows, flags);
    } else if (name == "product") {
        bool running = false;
        progress_row(element, &running);
        product_config_js(element);
        SettingsForm settings;
        settings.add_product(element);
        settings.store(values);
    } else if (name == "group") {
        std::vector<std::string> texts;
        components_js(element, texts);
    } else if (name == "bestwith_info") {
        bestwith_notice(element);
    } else if (name == "dependencies_info") {
        read_dependencies_info(element, values);
    }
}

/// The page server's side: the answer's root and status, then its readers.
void readAnswer(const std::string& text) {
    std::string errorText, status;
    if (!check_post_answer(text, errorText, status)) return;
    withDocument(text, [](tinybind::Document& document) {
        const TiXmlElement* root = document.RootElement();
        if (!root) return;
        refusedOrRead([&] { progress_feed_json(root->FirstChildElement()); });
        walk(root, [](const TiXmlElement* element) {
            refusedOrRead([&] { readAnswerElement(element); });
        });
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = checkFrame(fuzzText(data, size));
    readRequest(text);
    readAnswer(text);
    return 0;
}
