// The "read-exec-xml-output" detection rule: a command line run and one attribute read from
// the root of the XML it prints.
#include "installer/catalogue/ExecXmlOutputDetector.h"

#include <tinyxml.h>

#include <exception>
#include <sstream>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "common/system/POpen.h"
#include "common/system/ProxyEnvironment.h"

namespace Detecting {

// Turns a rule element into an object, runs its command and hands the attribute's text back up.
// The free detect makes a rule just before trying it and stops at the first that sets found. The
// rule's own detect wraps readValue and turns failures into found being false, so the next rule
// gets its turn; an operator's stop passes through both.
Detector::~Detector() = default;

std::shared_ptr<Detector> createDetector(tinybind::element_handle rule) {
    const std::string name = tinybind::element_name(rule);
    if (name != "read-exec-xml-output") {
        error e = error::internal();
        e << "Unknown detection type '" << name << "' has been occured";
        throw e;
    }
    return std::make_shared<ExecXmlOutputDetector>(tinybind::get_attribute(rule, "command-line"),
                                                   tinybind::get_attribute(rule, "value-attr"));
}

std::string detect(tinybind::element_handle rules, bool& found) {
    found = false;
    for (TiXmlElement* rule : tinybind::children(rules, "")) {
        // Rules are made one at a time, so an element of unknown type placed after a rule that
        // finds a value is not reached, while one placed before it throws.
        const std::string value = createDetector(rule)->detect(found);
        if (found) return value;
    }
    return std::string();
}

ExecXmlOutputDetector::ExecXmlOutputDetector(const std::string& command_line,
                                             const std::string& value_attr)
    : command_line(command_line), value_attr(value_attr) {}

// The output goes into the caller's stream, so detect can still log what was printed when a later
// step throws.
std::string ExecXmlOutputDetector::readValue(std::ostringstream& out) const {
    exec_command(command_line, false, true, &out, nullptr, proxy_variables_without_credentials());
    tinybind::Document document(tinybind::from_text, out.str());
    const TiXmlElement* root = document.RootElement();
    if (root == nullptr) {
        error e = error::system();
        e << "no XML root node in output";
        throw e;
    }
    const char* value = root->Attribute(value_attr.c_str());
    // The text is copied because the pointer belongs to document, which is destroyed on return. A
    // missing attribute gives the same empty text as an empty one, and detect takes both as
    // nothing found.
    return value == nullptr ? std::string() : std::string(value);
}

std::string ExecXmlOutputDetector::detect(bool& found) const {
    found = false;
    std::ostringstream output;
    std::string failure;
    try {
        const std::string value = readValue(output);
        found = !value.empty();
        return value;
    } catch (const error& e) {
        failure = e.message();
    } catch (const tinybind::err& e) {
        failure = e.message;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (const Progress::Interrupted&) {
        throw;  // the operator's stop ends the run, not just this rule
    } catch (...) {
        failure = "unexpected error";
    }
    Log(Log::DEBUG) << "Execution of " << command_line << " failed: " << failure
                    << ". Output: " << output.str();
    return std::string();
}

}  // namespace Detecting
