#pragma once

#include <ostream>
#include <string>

class TiXmlElement;
class TiXmlNode;

/// The answer of a query or of a run's outcome on standard output: status
/// 0 ok, 1 error, 2 busy, with a message and the error's class. Written as
/// text, or with the process-wide XML switch (RunSwitches::xml_output) as
/// one XML status document whose root "deckwright" carries the outcome.
/// Listing reporters derive from it, override put and wrap their own element
/// with putXml.
class Reporter {
  public:
    enum { STATUS_OK = 0, STATUS_ERROR = 1, STATUS_BUSY = 2 };

    Reporter(int status, std::string message, const char* errorClass);
    virtual ~Reporter();

    /// Text: "\nERROR: ", "\nBUSY: " or "\n" by status, the message and a
    /// line end. XML: the status document without content; an error also
    /// writes "ERROR: " and the message to standard error.
    virtual std::ostream& put(std::ostream& out) const;

    /// As put, with a copy of content (may be null) in the XML document;
    /// the text form leaves content out.
    std::ostream& putStatus(std::ostream& out, const TiXmlNode* content) const;

    /// The status document on one line, with a copy of content (may be
    /// null) as the root's only child, then a line end.
    std::ostream& putXml(std::ostream& out, const TiXmlNode* content) const;

    /// "ok", "error", "busy"; empty for any other code.
    static const char* statusText(int status);

    /// Whether what put writes is an error report: the program then ends
    /// as after any other error. A listing decides it from what it lists.
    virtual bool reportsError() const { return status_ == STATUS_ERROR; }

  protected:
    int status_;
    std::string message_;
    std::string error_class_;
};

/// Prints the reporter through its put, with its whole text masked
/// (redact_secrets): registered secrets and the credentials of URLs.
std::ostream& operator<<(std::ostream& out, const Reporter& reporter);

/// Whether the reporters write XML (the process-wide switch).
bool xml_output_enabled();
