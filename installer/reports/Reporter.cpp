// The status document every report starts from: status, message and error class, in text or
// XML, masked like the log.
#include "installer/reports/Reporter.h"

#include <tinyxml.h>

#include <iostream>
#include <sstream>

#include "common/base/Redact.h"
#include "installer/options/RunSwitches.h"
#include "common/text/XmlText.h"

Reporter::Reporter(int status, std::string message, const char* errorClass)
    : status_(status), message_(std::move(message)), error_class_(errorClass ? errorClass : "") {}

Reporter::~Reporter() = default;

const char* Reporter::statusText(int status) {
    switch (status) {
        case STATUS_OK:
            return "ok";
        case STATUS_ERROR:
            return "error";
        case STATUS_BUSY:
            return "busy";
        default:
            return "";
    }
}

std::ostream& Reporter::put(std::ostream& out) const { return putStatus(out, nullptr); }

std::ostream& Reporter::putStatus(std::ostream& out, const TiXmlNode* content) const {
    if (xml_output_enabled()) {
        if (status_ == STATUS_ERROR)
            std::cerr << "ERROR: " << redact_secrets(message_) << std::endl;
        return putXml(out, content);
    }
    const char* prefix = status_ == STATUS_ERROR  ? "\nERROR: "
                         : status_ == STATUS_BUSY ? "\nBUSY: "
                                                  : "\n";
    return out << prefix << message_ << std::endl;
}

std::ostream& Reporter::putXml(std::ostream& out, const TiXmlNode* content) const {
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", "yes"));
    TiXmlElement* root = add_xml_child(document, "deckwright");
    const char* status = statusText(status_);
    set_xml_attribute(*root, "status", *status ? RunSwitches::status_prefix + status : "");
    if (!message_.empty()) {
        set_xml_attribute(*root, "error_message", message_);
        if (!error_class_.empty()) set_xml_attribute(*root, "error_class", error_class_);
    }
    if (content) root->InsertEndChild(*content);
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    document.Accept(&printer);
    return out << printer.Str() << std::endl;
}

std::ostream& operator<<(std::ostream& out, const Reporter& reporter) {
    // The whole report is masked, whatever the reporter put in it: a message,
    // a source's configuration, a name read from the mirror.
    // What a reporter printed before it failed is still shown.
    std::ostringstream text;
    try {
        reporter.put(text);
    } catch (...) {
        out << redact_secrets(text.str()) << std::flush;
        throw;
    }
    return out << redact_secrets(text.str()) << std::flush;
}

bool xml_output_enabled() { return RunSwitches::xml_output; }
